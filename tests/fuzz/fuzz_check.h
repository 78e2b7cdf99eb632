#pragma once

// What every fuzz target shares: a check that stops the run with a message
// (libFuzzer then keeps the input), and a way to cut one input into parts.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace fuzz {

inline std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input's pieces between '\n' bytes (a trailing empty piece included), so
// that a seed can be written as a plain text file.
inline std::vector<std::string> pieces(std::string_view text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t nl = text.find('\n', from);
        out.emplace_back(text.substr(from, nl == std::string_view::npos ? nl : nl - from));
        if (nl == std::string_view::npos) return out;
        from = nl + 1;
    }
}

}  // namespace fuzz
