#pragma once
// A gettext catalogue (.mo) in the layout msgfmt writes, for tests of its reader: the header,
// the table of originals, the table of translations, then the texts, each ended by a NUL.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline void AppendCatalogWord(std::string& out, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// Originals with a context are written "context\4text"; little-endian unless bigEndian.
inline std::string MessageCatalogBytes(const std::vector<std::pair<std::string, std::string>>& pairs, bool bigEndian = false) {
    const auto count = static_cast<std::uint32_t>(pairs.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    const std::uint32_t textAt = translations + 8 * count;
    std::string tables, texts;
    std::string translationTable;
    for (const auto& [original, translation] : pairs) {
        AppendCatalogWord(tables, static_cast<std::uint32_t>(original.size()), bigEndian);
        AppendCatalogWord(tables, textAt + static_cast<std::uint32_t>(texts.size()), bigEndian);
        texts += original + '\0';
    }
    for (const auto& [original, translation] : pairs) {
        AppendCatalogWord(translationTable, static_cast<std::uint32_t>(translation.size()), bigEndian);
        AppendCatalogWord(translationTable, textAt + static_cast<std::uint32_t>(texts.size()), bigEndian);
        texts += translation + '\0';
    }
    std::string out;
    for (const std::uint32_t word : {0x950412deu, 0u, count, originals, translations, 0u, 0u})
        AppendCatalogWord(out, word, bigEndian);
    return out + tables + translationTable + texts;
}
