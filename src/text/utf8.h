#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Utf8 {

void append(std::string& out, char32_t code);

// The code point of the sequence that starts at text[i], and its length; 0
// when the bytes there are not well-formed UTF-8.
size_t sequenceAt(std::string_view text, size_t i, char32_t& code);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValid(std::string_view text);

// True when the text holds at least one byte of 0x80 or more.
bool hasNonAscii(std::string_view text);

// Calls sink for each code point of well-formed UTF-8; invalid bytes give U+FFFD.
void decode(std::string_view text, const std::function<void(char32_t)>& sink);

}  // namespace Utf8
