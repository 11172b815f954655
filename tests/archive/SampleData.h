#pragma once
// Deterministic sample inputs for round trips and benchmarks (header-only, also used by bench/).
#include <cstdint>
#include <random>
#include <string>

namespace sample {

// Dictionary-like Windows-1251 text: lines of a small Cyrillic word and a definition made of
// words from a limited vocabulary, as in the dictionaries the reader expands.
inline std::string DictionaryText(std::size_t size, std::uint32_t seed = 1) {
    std::mt19937 rng(seed);
    std::vector<std::string> vocabulary;
    for (int w = 0; w < 3000; ++w) {
        std::string word;
        const int len = 2 + static_cast<int>(rng() % 10);
        for (int k = 0; k < len; ++k)
            word.push_back(static_cast<char>(0xE0 + rng() % 32));
        vocabulary.push_back(word);
    }
    std::string text;
    while (text.size() < size) {
        text += vocabulary[rng() % vocabulary.size()];
        const int words = static_cast<int>(rng() % 8);
        for (int k = 0; k < words; ++k)
            text += " " + vocabulary[rng() % 600];
        text += "\r\n";
    }
    text.resize(size);
    return text;
}

inline std::string RandomBytes(std::size_t size, std::uint32_t seed = 2) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(rng() & 0xFF);
    return bytes;
}

// Runs of every length from 1 to `longest` of changing bytes, the RLE escape 0x94 among them.
inline std::string Runs(std::size_t longest) {
    std::string out;
    for (std::size_t len = 1; len <= longest; ++len)
        out.append(len, static_cast<char>(len % 7 == 0 ? 0x94 : (len * 37) & 0xFF));
    return out;
}

} // namespace sample
