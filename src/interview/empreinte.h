#pragma once

#include <string>
#include <string_view>

#include "text/linelist.h"

// The SHA-256 of a script text as its file holds it (each line ending CR LF),
// in lower-case hexadecimal: what the history keeps to tell two versions of a
// script apart.
std::string Empreinte(const LineList& script);
std::string Sha256Hex(std::string_view octets);
