// Decode throughput of the archive reader's decoders, in bytes of output per second (of CPU
// time), on 1 MB each of: real dictionary text (the Russian thesaurus, when installed),
// synthetic text (random Cyrillic words, always: it has fewer long matches than real text),
// and incompressible random bytes. Each iteration expands one member from memory into a fresh
// memory stream, as a word search does. Target: LZH at least 60 MB/s on text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "basics/Cp1251.h"
#include "tests/archive/SampleData.h"

namespace {

constexpr std::size_t InputSize = 1 << 20;

// Entry lines "word synonym|synonym..." from the Russian thesaurus of Debian's mythes package
// when it is installed (real dictionary text), else the synthetic sample of the tests.
std::string DictionaryText(bool* real) {
    std::ifstream in("/usr/share/mythes/th_ru_RU_v2.dat", std::ios::binary);
    std::string text;
    std::string line;
    std::string word;
    while (text.size() < InputSize && std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] != '(' ) {
            word = line.substr(0, line.find('|'));
            continue;
        }
        bool ok = false;
        const std::string entry = Utf8ToCp1251(word + " " + line.substr(line.find('|') + 1), &ok);
        if (ok)
            text += entry + "\r\n";
    }
    *real = text.size() >= InputSize;
    if (!*real)
        return sample::DictionaryText(InputSize);
    text.resize(InputSize);
    return text;
}

bool realText = false;

enum InputKind { kText = 0, kRandom = 1, kSynthetic = 2 };

const std::string& Input(int kind) {
    static const std::string text = DictionaryText(&realText);
    static const std::string random = sample::RandomBytes(InputSize);
    static const std::string synthetic = sample::DictionaryText(InputSize);
    return kind == kText ? text : kind == kRandom ? random : synthetic;
}

std::string InputName(int kind) {
    if (kind == kText)
        return realText ? " thesaurus text" : " synthetic text";
    return kind == kRandom ? " random" : " synthetic text";
}

void BM_Decode(benchmark::State& state) {
    const auto method = static_cast<TCompressionMethod>(state.range(0));
    const std::string& input = Input(static_cast<int>(state.range(1)));
    const std::string packed = PackData(method, input);
    TMemoryStream in;
    in.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
    for (auto _ : state) {
        in.SetPosition(0);
        TMemoryStream out;
        std::int32_t checksum = 0;
        TCompress().ProcessStreams(out, in, static_cast<std::int32_t>(packed.size()),
                                   static_cast<std::int32_t>(input.size()), method, checksum);
        if (checksum != ByteChecksum(input))
            state.SkipWithError("wrong checksum");
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
    state.SetLabel(std::string(CompressionCodes[method]) + InputName(static_cast<int>(state.range(1))) +
                   ", packed " + std::to_string(packed.size() * 100 / input.size()) + "%");
}

BENCHMARK(BM_Decode)
    ->ArgNames({"method", "input"})
    ->ArgsProduct({{coRLE, coLZH, coLZH5}, {kText, kSynthetic, kRandom}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
