#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text rules every part of the program counts by: one byte is one
// Windows-1252 character, and only A-Z have a case.
namespace Text {

std::string lowerAscii(std::string_view text);
void lowerAsciiInPlace(std::string& text);
std::string upperAscii(std::string_view text);

// Removes characters of code 32 or less at both ends.
std::string trim(std::string_view text);
std::string_view trimView(std::string_view text);

// Plain, case-sensitive substring test.
bool contains(std::string_view text, std::string_view part);

std::string toString(long long value);

// A whole number as the program's conversions read it: leading blanks, an
// optional sign, decimal digits, nothing after, within 32 bits. Anything else
// throws VocarelError "'%s' n'est pas une valeur entière correcte".
int toInteger(const std::string& text);

// French enumeration: "4", "4 et 9", "2, 4 et 9".
std::string enumerate(const std::vector<std::string>& items);

// A short French word ending in "e" ("de", "le", "que") before the next one, as
// French writes it: elided before a vowel or a mute h ("d'entretien",
// "d'Hélène"), whole otherwise ("de Martin", "de haricot", "de yaourt", "de
// 2026"). Windows-1252; an accented vowel counts as its vowel.
std::string elide(std::string_view word, std::string_view next);
// Whether such a word is elided before `next`.
bool elidesBefore(std::string_view next);

// &, <, > and " as HTML entities; every other byte as it is.
std::string escapeHtml(std::string_view text);

}  // namespace Text
