#pragma once

#include <string>
#include <string_view>

// The text rules every part of the program counts by: one byte is one
// Windows-1252 character, and only A-Z have a case.
namespace Text {

std::string lowerAscii(std::string_view text);
std::string upperAscii(std::string_view text);

// Removes characters of code 32 or less at both ends.
std::string trim(std::string_view text);

// Plain, case-sensitive substring test.
bool contains(std::string_view text, std::string_view part);

std::string toString(long long value);

}  // namespace Text
