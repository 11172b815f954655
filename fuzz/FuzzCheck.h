#pragma once
// A property every input must keep. A broken one aborts, so that libFuzzer keeps the input as
// a crash and a corpus replay fails, with the property named on standard error.
#include <cstdio>
#include <cstdlib>

inline void FuzzCheck(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}
