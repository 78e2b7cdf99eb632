#pragma once

#include <string_view>
#include <unordered_set>

#include "coach/evaluation.h"
#include "coach/lecture.h"

// The nine criteria of the coach (weights in coach.h), each from the answer
// as read and, for Pertinence, the question.
struct Contexte {
    std::string_view texte;  // the answer as typed
    const Lecture& reponse;
    const Lecture* question;  // nothing for an answer to no particular question
    bool attendQuestions;     // the question asks for the candidate's questions
    const std::unordered_set<std::string>& courants;
    double part;  // share of Ton, Aisance and Liste earned by the answer's length (up to 20 words)
};

Critere Concret(const Contexte& c);
Critere Structure(const Contexte& c);
Critere Resultat(const Contexte& c);
Critere Engagement(const Contexte& c);
Critere Pertinence(const Contexte& c);
Critere Ton(const Contexte& c);
Critere Aisance(const Contexte& c);
Critere Longueur(const Contexte& c);
Critere EnListe(const Contexte& c);
