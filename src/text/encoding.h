#pragma once

#include <string>
#include <string_view>

// Turns the bytes of a file into Windows-1252 text. A file that begins with
// the UTF-8 byte-order mark, or that is well-formed UTF-8 holding multi-byte
// sequences, is decoded as UTF-8 (the mark is dropped); anything else is
// taken as Windows-1252 already. Throws VocarelError, naming the character and
// its line, when UTF-8 text holds a character Windows-1252 cannot represent.
std::string decodeFileText(std::string_view bytes);
// The same for bytes handed over: text taken as it stands keeps their buffer.
std::string decodeHandedText(std::string bytes);
