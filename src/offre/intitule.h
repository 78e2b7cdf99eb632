#pragma once

#include <string>
#include <string_view>

// The job title an offer gives, as a phrase that follows « au poste de »:
// from a line « Poste : ... » or « Intitulé du poste : ... », else the offer's
// first line when it reads as a title, else from « nous recrutons un(e) ... »
// or « recherche un(e) ... ». Gender marks (H/F), the
// contract after a dash and the final punctuation are dropped; the first
// letter is lowered unless the word is an acronym. Empty when none is found.
// Windows-1252 in and out.
std::string Intitule(std::string_view offre);
