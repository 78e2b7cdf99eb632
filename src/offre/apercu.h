#pragma once

#include <string>
#include <string_view>

#include "offre/referentiel.h"

// What Vocarel reads from an offer, said in French for the person who pasted
// it, before the script is built: the job, its family, the skills asked for;
// or why no job can be read from it yet. Windows-1252.
std::string ApercuOffre(std::string_view texte, const Referentiel& referentiel);
