#pragma once
// Shared by the fuzz targets: the input as text, logging kept quiet, and a check that stops
// the run with a message the fuzzer shows next to the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Errors about bad input are expected by the thousand: scripts/fuzz runs with -close_fd_mask=2,
// which closes the target's stderr and keeps the fuzzer's own reports.
inline void Quiet() {}

#define FUZZ_CHECK(cond)                                                            \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stdout, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

}  // namespace fuzz
