#pragma once

#include <string>
#include <string_view>

// Bringing a typed answer to the form the script's keywords are written in.
std::string SignesEnBlancs(std::string_view text);
std::string SansAccents(std::string_view text);
int CompteMots(std::string_view text);

// Lower case (A-Z only), trimmed, framed by blanks, signs turned to blanks.
std::string PrepareReponse(std::string_view typed);
