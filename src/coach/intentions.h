#pragma once

#include <string>
#include <vector>

#include "coach/lecture.h"
#include "text/linelist.h"

class Racineur;

// What a question asks for, read from data/coach/intentions.txt: its
// intention (presentation, motivation, a failure...), the form a good answer
// takes, and the words by which an answer shows that it answers it.
enum class Forme { Recit, Methode, Parcours, Motivation, Defaut, Factuel, Questions, Libre };

// A phrase as its words' stems, in parts that other words may separate ("pourquoi ... notre").
using Tournure = std::vector<std::vector<std::string>>;

struct Intention {
    std::string nom;  // "presentation", "salaire"...
    Forme forme = Forme::Libre;
    std::vector<Tournure> questions;
    std::vector<Tournure> attendus;
    bool issuesAttendues = false;  // "contenu : issues": an outcome told answers it too (a success)
};

class Intentions {
public:
    Intentions(const LineList& lignes, const Racineur& racineur);

    // The first intention one of whose phrases the question holds; none for another question.
    const Intention* de(const Lecture& question) const;
    // The distinct expected phrases of `intention` the answer holds, where they stand; for
    // the forms that answer at once (motivation, factuel), in its first two sentences.
    std::vector<Occurrence> attendus(const Intention& intention, const Lecture& reponse) const;

private:
    std::vector<Intention> intentions_;
};

// The form a section's name gives ("recit", "methode"...); Libre for another.
Forme FormeNommee(const std::string& nom);
