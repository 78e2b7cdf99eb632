#pragma once

#include <string>
#include <string_view>

#include "interview/dateheure.h"

// The name a save box offers for a file of one interview, which the candidate
// finds again among others: « bilan-sophie-lefevre-2026-12-18.pdf » for
// sorte « bilan », the candidate « Sophie Lefèvre », that date and « .pdf ».
// Letters lower case without accents, every other run of characters one
// hyphen, so that the name means the same on any system; a part that is
// empty (no name, no date) is left out.
std::string NomFichierEntretien(std::string_view sorte, std::string_view candidat, const DateHeure& date,
                                std::string_view extension);
