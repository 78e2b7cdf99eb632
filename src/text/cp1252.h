#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 <-> Unicode for all 256 byte values. The five bytes that the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// controls of the same value, so every byte survives a round trip.
namespace Cp1252 {

char32_t toUnicode(unsigned char byte);
std::optional<unsigned char> fromUnicode(char32_t code);

// UTF-8 text of a Windows-1252 string (for messages and tests).
std::string toUtf8(std::string_view text);

// Windows-1252 string of UTF-8 text; characters the code page cannot hold
// become '?'. Only for program texts known to be representable.
std::string fromUtf8(std::string_view utf8);

}  // namespace Cp1252
