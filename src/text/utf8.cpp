/*
 * Checks, decodes and encodes UTF-8 one code point at a time. sequenceAt is the one validator:
 * isValid walks the text with it and jumps over ASCII runs through skipAscii, and decode hands
 * each code point, or U+FFFD for each bad byte, to the caller's sink. append writes code points
 * back as 1 to 4 bytes, depending on their size.
 */
#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace {

// Where the first byte of 0x80 or more is at or after i; text.size() when none.
// Eight bytes at a time, since most of a French text is ASCII.
size_t skipAscii(std::string_view text, size_t i) {
    // memcpy reads the eight bytes because text.data() + i need not be aligned. A high bit in any
    // of them stops the fast loop, and the byte loop then finds which byte it was and also covers
    // the last 0 to 7 bytes.
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

}  // namespace

namespace Utf8 {

size_t sequenceAt(std::string_view text, size_t i, char32_t& code) {
    // The caller must keep i below text.size(), because text[i] is read unchecked.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    size_t length;
    char32_t minimum;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms. F5 and
    // above, and stray continuation bytes 80-BF, fall to the else branch and give 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, minimum = 0x80, code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, minimum = 0x800, code = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, minimum = 0x10000, code = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms that the lead-byte ranges let through: E0 80 80 decodes
    // to 0, which is below 0x800. F4 90 80 80 exceeds 0x10FFFF, and ED A0 80 gives the surrogate
    // 0xD800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool isValid(std::string_view text) {
    char32_t code;
    // After each sequence the loop jumps to the next non-ASCII byte, so only multi-byte sequences
    // reach sequenceAt.
    for (size_t i = skipAscii(text, 0); i < text.size(); i = skipAscii(text, i)) {
        const size_t length = sequenceAt(text, i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool hasNonAscii(std::string_view text) { return skipAscii(text, 0) < text.size(); }

void decode(std::string_view text, const std::function<void(char32_t)>& sink) {
    char32_t code;
    for (size_t i = 0; i < text.size();) {
        const size_t length = sequenceAt(text, i, code);
        // Each bad byte gets its own U+FFFD, and the bytes after it are tried again as starts. A
        // truncated E2 82 at the end therefore gives two replacements.
        if (length == 0) {
            sink(0xFFFD);
            ++i;
        } else {
            sink(code);
            i += length;
        }
    }
}

}  // namespace Utf8
