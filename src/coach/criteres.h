#pragma once

#include <string_view>
#include <unordered_set>

#include "coach/bareme.h"
#include "coach/contenu.h"
#include "coach/evaluation.h"
#include "coach/intentions.h"
#include "coach/lecture.h"

// What shows that an answer answers its question: the content its question's
// intention expects, the question's own words, the script's guidance.
struct SignesPertinence {
    std::vector<Occurrence> attendus, question, consignes;
    std::vector<Occurrence> forme;  // the answer takes the form the question asks for (a story, steps)
    bool horsSujet = false;
    size_t nombre() const { return attendus.size() + question.size() + consignes.size() + forme.size(); }
};

// The nine criteria of the coach (points and texts in bareme.h), each from the
// answer as read and what it says.
struct Contexte {
    std::string_view texte;  // the answer as typed
    const Lecture& reponse;
    const Contenu& contenu;
    bool question;  // the answer replies to a question
    Forme forme;
    const SignesPertinence& pertinence;
    double part;  // share of Ton, Aisance and Liste earned by the answer's length and content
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

// Conditionals after a subject: "j'aimerais", "je pourrais", "on pourrait".
std::vector<Occurrence> Conditionnels(const Lecture& l);
