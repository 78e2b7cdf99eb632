#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "coach/decoupage.h"
#include "coach/grammaire.h"
#include "coach/repertoire.h"

// One answer as the coach reads it, before any point is given: its words, the
// lists' entries found in it, and what negation does to them.
struct Lecture {
    std::vector<Mot> mots;
    std::vector<MotEtiquete> etiquettes;  // each word's part of speech in its sentence
    // Words said again: a sentence said before, or a run of six words or more
    // said before. They count once, for content and for length.
    std::vector<bool> repete;
    std::vector<Occurrence> repetitions;
    Occurrences trouves;
    // A word is denied when "pas", "jamais", "aucun", "sans", "ni", "peu"...
    // stands at most three words before it in its clause, outside a negation
    // that means something positive ("je ne lâche jamais rien").
    std::vector<bool> nie;
    // A quality denied ("pas motivé", "jamais rigoureux").
    std::vector<Occurrence> qualitesNiees;
    // Negative content that is not itself denied ("viré", "je sais pas").
    std::vector<Occurrence> negatifs;
    // "ne" left out of a negation: "j'ai pas", "c'est pas" (familiar).
    std::vector<Occurrence> neOmis;
    // Words that count for the candidate: those of clauses that deny no quality, said once.
    std::vector<bool> compte;
    size_t motsComptes = 0;  // words that count, elided ones ("j'") left out
    size_t motsDits = 0;     // every word, elided ones left out
    // Words that make up a list rather than sentences: a run of three
    // qualities or more, or three short pieces or more between commas.
    std::vector<Occurrence> listes;
    size_t motsEnListe = 0;  // of those that count

    const std::vector<Occurrence>& operator[](Liste l) const { return trouves[static_cast<size_t>(l)]; }
    // The occurrence begins with a word that counts and is not denied.
    bool valable(const Occurrence& o) const { return compte[o.premier] && !nie[o.premier]; }
};

// The dictionary may be missing: the grammar then reads by the closed classes alone.
Lecture Lis(std::string_view texte, const Repertoire& repertoire, const Racineur& racineur,
            const MotsOutils& outils, const Lexique* lexique);
