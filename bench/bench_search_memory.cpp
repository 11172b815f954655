// Peak heap memory of one word search on the default dictionaries, for every word length
// 2..30 with a pattern of blanks (everything of that length fits) and with two letters.
//
// This program replaces malloc and its relatives with counting wrappers around glibc's own
// allocator, so every byte the search takes is seen, whether it comes from operator new, the
// memory streams' realloc or ICU. A live byte is a byte of a block not yet freed, as
// malloc_usable_size reports the block. "peak_bytes" is the highest number of live bytes
// during FindWords above the number live before it; "kept_bytes" what stays live after it
// (the found lines and the word list, held until the next search). One search runs first so
// that the collation's tables, built once per process, are not counted.
//
// The dictionaries are those of $LEXIGRID_DICTIONS, default run/Dictions.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "search/core/DictionaryFolder.h"
#include "search/core/Entry.h"
#include "bench/DefaultDictionaries.h"
#include "search/core/FindWords.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Taken(void* block) {
    if (!block)
        return;
    const long long now = liveBytes += static_cast<long long>(malloc_usable_size(block));
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void Released(void* block) {
    if (block)
        liveBytes -= static_cast<long long>(malloc_usable_size(block));
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    Taken(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    Taken(block);
    return block;
}

void* realloc(void* block, size_t size) {
    const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    if (moved || size == 0) {
        liveBytes -= before;
        Taken(moved);
    }
    return moved;
}

void free(void* block) {
    Released(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    Taken(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return 22;  // EINVAL
    void* block = memalign(alignment, size);
    if (!block)
        return 12;  // ENOMEM
    *out = block;
    return 0;
}

}  // extern "C"

namespace {

std::string Pattern(int length, bool twoLetters) {
    std::string pattern(static_cast<std::size_t>(length), kPatternBlank);
    if (twoLetters) {
        pattern.front() = Utf8ToCp1251("К")[0];
        pattern.back() = Utf8ToCp1251("А")[0];
    }
    return pattern;
}

void BM_SearchPeakMemory(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const bool twoLetters = state.range(1) != 0;
    const std::string pattern = Pattern(length, twoLetters);
    long long peak = 0;
    long long kept = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        // Each search starts from empty lists, as the first search of a word choice does.
        TStringList foundLines;
        TStringList words;
        const long long before = liveBytes.load();
        peakBytes = before;
        FindWords(pattern, Dictionaries(), foundLines, words,
                  [&](const std::string& text) { state.SkipWithError(Cp1251ToUtf8(text).c_str()); });
        peak = peakBytes.load() - before;
        kept = liveBytes.load() - before;
        lines = foundLines.Count();
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["kept_bytes"] = static_cast<double>(kept);
    state.counters["lines"] = static_cast<double>(lines);
    state.SetLabel(twoLetters ? "two letters" : "blanks");
}

BENCHMARK(BM_SearchPeakMemory)
    ->ArgNames({"length", "two_letters"})
    ->ArgsProduct({benchmark::CreateDenseRange(2, 30, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!HaveDictionaries())
        return 1;
    {
        // The collation's tables are built on first use and live to the end of the process.
        TStringList foundLines;
        TStringList words;
        FindWords(Pattern(5, false), Dictionaries(), foundLines, words, nullptr);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
