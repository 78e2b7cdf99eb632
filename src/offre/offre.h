#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "offre/referentiel.h"

// What Vocarel reads from a job offer: the job, the skills and conditions it
// asks for (with the offer's own words for each) and the job families it
// belongs to, most likely first.
struct CompetenceDemandee {
    size_t entree = 0;              // in the skills lexicon
    size_t fois = 0;                // phrases naming it, the title's counting thrice
    size_t premiere = 0;            // word where it is first named
    std::vector<std::string> mots;  // the offer's words that named it, lowered, each once
};

struct OffreLue {
    std::string intitule;
    std::vector<CompetenceDemandee> competences;  // most asked first
    std::vector<std::string> familles;            // ids, most likely first
    size_t principales = 0;                       // the first ones, named at least half as much as the first
    std::vector<std::string> motsIntitule;        // the title's own words, lowered
};

// The fewest words from which a job is read.
inline constexpr size_t kMotsOffreMin = 12;

// Throws VocarelError with a French message when the text is too short to
// read a job from, or names no job.
OffreLue LitOffre(std::string_view texte, const Referentiel& referentiel);

// Lower case of Windows-1252 letters, accented ones too (« É » as « é »).
std::string Minuscules(std::string_view texte);
