#pragma once

// The harnesses' one way to fail: say what broke and abort, which libFuzzer reports as a crash
// and keeps the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace lumora::fuzz {

inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace lumora::fuzz
