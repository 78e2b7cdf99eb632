/*
 * Converts between Windows-1252 bytes and Unicode code points through one 32-entry table for the
 * bytes 0x80 to 0x9F, every other byte standing for the code point of equal value. The UTF-8
 * conversions pass each byte or decoded code point through toUnicode or fromUnicode, and Utf8 does
 * the encoding and decoding.
 */
#include "text/cp1252.h"

#include "text/utf8.h"

namespace {

// 0x80-0x9F; the undefined bytes keep their C1 value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

namespace Cp1252 {

char32_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

// Code points below 0x80 and from 0xA0 to 0xFF map to themselves. Anything else is found only by a
// linear search of the 32 entries, and a miss gives nullopt.
std::optional<unsigned char> fromUnicode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == code) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Most text is ASCII, which is the same in both.
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            Utf8::append(out, toUnicode(c));
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    Utf8::decode(utf8, [&](char32_t code) {
        auto byte = fromUnicode(code);
        out.push_back(static_cast<char>(byte ? *byte : '?'));
    });
    return out;
}

}  // namespace Cp1252
