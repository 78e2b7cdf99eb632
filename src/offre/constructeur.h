#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interview/script.h"
#include "offre/offre.h"
#include "offre/referentiel.h"

// A recruiter script for the job an offer names: openings and closings naming
// the job; the classic questions (presentation, motivation, closing) and, for
// each skill or condition the offer asks for, questions of the bank that probe
// it, each with keywords taken from the offer's own words and the bank's
// guidance; the Positif words of the skills asked for and the Négatif words of
// the general list. Deterministic: one offer always gives the same script.

// Tuning, in one place.
struct ReglageScript {
    size_t presentations = 2;
    size_t motivations = 3;
    size_t conclusions = 2;
    size_t parCompetence = 2;  // questions probing one skill, at most
    size_t insistance = 4;     // times an offer names a skill it insists on (the title counting thrice)
    size_t parCompetenceInsistee = 3;  // questions probing such a skill, at most
    size_t plancher = 22;              // questions, at least, when the bank has enough for the job
    size_t plafond = 28;               // questions, at most
    size_t motsCles = 5;               // the editor keeps five
    size_t positifs = 30;
};

struct QuestionRetenue {
    const QuestionBanque* question = nullptr;
    std::string competence;  // id of the skill it was chosen for; empty for a classic question
    std::vector<std::string> motsCles;
};

struct ScriptOffre {
    OffreLue offre;
    std::vector<QuestionRetenue> questions;  // in the script's order
    ScriptEdition script;
};

// Throws VocarelError as LitOffre does.
ScriptOffre ConstruitScript(std::string_view texteOffre, const Referentiel& referentiel,
                            const ReglageScript& reglage = {});
