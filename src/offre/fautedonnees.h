#pragma once

#include <string>
#include <string_view>

#include "text/error.h"

// A fault in one of the offer's data files, told with its file and line so
// that the adviser who edited it finds it: "Le fichier offre/banque-questions.txt
// est incorrect", and as detail "ligne 12 : " and the reason (Windows-1252).
VocarelError FauteDonnees(const std::string& fichier, size_t ligne, const std::string& raison);

// The program's own French texts, written in UTF-8 in the sources, as Windows-1252.
std::string Fr(std::string_view utf8);
