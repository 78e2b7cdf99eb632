/*
 * Folds Windows-1252 text for comparison through one 256-entry table built on first use, each byte
 * mapped to the one or two bytes it becomes. Both fold overloads read that table, and the string
 * overload concatenates the results.
 */
#include "text/letters.h"

#include <array>
#include <initializer_list>

namespace Letters {

namespace {

using Table = std::array<std::string, 256>;

Table makeTable() {
    Table t;
    // Every byte starts as itself, so any byte not set below, such as digits and punctuation, is
    // kept as it is.
    for (int b = 0; b < 256; ++b) t[b] = std::string(1, static_cast<char>(b));
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = std::string(1, static_cast<char>(b - 'A' + 'a'));
    const auto set = [&t](std::initializer_list<int> bytes, const char* letters) {
        for (int b : bytes) t[b] = letters;
    };
    set({0x8A, 0x9A}, "s");
    set({0x8E, 0x9E}, "z");
    set({0x8C, 0x9C}, "oe");
    set({0x9F, 0xDD, 0xFD, 0xFF}, "y");
    set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "a");
    set({0xC6, 0xE6}, "ae");
    set({0xC7, 0xE7}, "c");
    set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "e");
    set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "i");
    set({0xD0, 0xF0}, "d");
    set({0xD1, 0xF1}, "n");
    set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "o");
    set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "u");
    set({0xDF}, "ss");
    // Thorn has no base letter: both cases fold to the small one.
    set({0xDE, 0xFE}, "\xFE");
    return t;
}

const Table& table() {
    // The function-local static is built once, on the first call, even when several threads make
    // that call at the same time.
    static const Table table = makeTable();
    return table;
}

}  // namespace

// The view points into the static table, so it stays valid for the whole run of the program.
std::string_view fold(unsigned char c) { return table()[c]; }

std::string fold(std::string_view text) {
    const Table& t = table();
    std::string out;
    out.reserve(text.size());
    // Nearly every character folds to one: pushed as such, it costs no string append.
    for (char c : text) {
        const std::string& f = t[static_cast<unsigned char>(c)];
        if (f.size() == 1)
            out.push_back(f[0]);
        else
            out += f;
    }
    return out;
}

}  // namespace Letters
