#pragma once

#include <string>
#include <vector>

#include "coach/evaluation.h"
#include "interview/analyse.h"
#include "text/linelist.h"

// "Essayer une réponse": what one answer would do as the first answer of an
// interview on a script. The interview engine itself runs the answer, so the
// reply and the score change are the interview's; the parts of the change
// come from the engine's matchers.

struct AppelMotCle {
    std::string motCle;    // as indexed: lowered, accents folded
    std::string question;  // the question it calls up

    bool operator==(const AppelMotCle&) const = default;
};

struct Essai {
    std::string preparee;    // the answer as the interview prepares it
    AnalyseReponse analyse;  // as the interview records a counted answer; with erreur, the length only
    std::vector<AppelMotCle> appels;  // when the reply follows a keyword: each keyword found and its question
    std::string erreur;               // why the recruiter could not reply, when it could not
};

Essai EssaieReponse(const LineList& script, const std::string& reponse);

// The essay told in French, a few lines, for the editor's pane; with the
// coach's assessment of the answer, its note and first advice beside the score.
LineList LignesEssai(const Essai& essai, const Evaluation* coach = nullptr);
