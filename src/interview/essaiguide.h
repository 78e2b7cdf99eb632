#pragma once

#include <string>
#include <vector>

#include "interview/analyse.h"
#include "text/linelist.h"

class Coach;
class Guide;

// vocarel --essayer: a guided interview on a script, answered by a list of
// answers one after the other, drawn from a fixed seed so that a script
// author can run it again after an edit and compare (a regression run).

struct ReponseEssayee {
    AnalyseReponse analyse;  // keywords found, what the recruiter did and said next
    int note = 0;            // the coach's note of the answer to its question
};

struct EssaiGuide {
    int questions = 0;                     // phrases of the interview before its conclusion
    std::vector<ReponseEssayee> reponses;  // one per answer given before the interview closed
    size_t ignorees = 0;                   // answers left once it had closed
    int score = 0;
};

// Throws VocarelError when the script cannot carry an interview (ManquesEntretien).
EssaiGuide EssaieEntretienGuide(const LineList& script, const LineList& reponses, const Coach& coach,
                                unsigned graine = 1);

// The run told in French, one line per answer: the coach's note, how the
// recruiter's next phrase came (the keywords that called it up, as typed) and
// that phrase; then the score.
LineList LignesEssaiGuide(const EssaiGuide& essai);
