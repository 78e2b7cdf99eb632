#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/linelist.h"

// The coach's word lists: plain text files of data/coach/, one entry a line
// (a word or a phrase, matched by stems, accents optional), "#" starting a
// comment line, so that a careers adviser can edit them.
enum class Liste {
    Remplissage,         // "euh", "du coup"
    Hesitations,         // "je pense que peut-être"
    Familier,            // "boulot", "truc"
    Negatif,             // criticism, lack of motivation, "viré"
    NegationsPositives,  // "je ne lâche jamais rien": a negation that is not negative
    Qualites,            // what a list pasted as an answer is made of
    VerbesAction,        // "organiser", "négocier"
    VerbesChangement,    // "réduire", "augmenter": a figure after one is a result
    Resultats,           // "ce qui a permis", "au final"
    Situations,          // an example, a moment, a task: "par exemple", "l'an dernier", "il fallait"
    Nombres,             // figures in words: "trois", "vingt", "moitié"
    DemandesQuestions,   // in a question, what asks the candidate for questions
    Generiques,          // nouns that name nothing precise: "méthode", "résultats"
    Locutions,           // set phrases whose nouns name nothing: "mettre en place"
    Issues,              // outcomes beyond the verbs of change: "tomber", "autonome", "satisfait"
    NonActions,          // verbs of being, thinking, wanting: "être", "penser", "vouloir"
    Etiquettes,          // the labels of a story: "Situation", "Résultat"
    Marqueurs,           // what announces an example: "par exemple", "concrètement"
    Unites,              // what a figure measures with no other noun: "euros", "jours"
    Vantardises,         // claims with nothing behind them: "le meilleur", "jamais d'erreur"
    Evaluatifs,          // judgements in place of facts: "efficace", "excellents"
    Critiques,           // criticism of a former employer, colleagues or clients: "incompétent"
    Formules,            // what is recited, not answered: a cover letter's formulas, a quotation, a plea
};
inline constexpr size_t NombreListes = 23;

// One follow-up phrase for a criterion whose answer fell short
// (data/coach/relances.txt, lines "critère : phrase").
struct Relance {
    std::string critere, phrase;
};

struct ListesCoach {
    std::array<LineList, NombreListes> entrees;
    LineList motsCourants;  // words too common to show that an answer relates to its question
    LineList motsOutils;    // the closed classes of French, by kind (coach/mots-outils.txt)
    LineList intentions;    // what questions ask for (coach/intentions.txt)
    std::vector<Relance> relances;

    const LineList& operator[](Liste l) const { return entrees[static_cast<size_t>(l)]; }
    LineList& operator[](Liste l) { return entrees[static_cast<size_t>(l)]; }
};

// The file each list is read from, relative to the data folder
// ("coach/remplissage.txt", "mots-courants.txt" for the common words).
std::string FichierListe(Liste liste);
inline constexpr const char* ListeRelances = "coach/relances.txt";
inline constexpr const char* ListeMotsCourants = "mots-courants.txt";
inline constexpr const char* ListeMotsOutils = "coach/mots-outils.txt";
inline constexpr const char* ListeIntentions = "coach/intentions.txt";

// Reads every list through `lis`, which gives a file's lines or nothing when
// no folder holds it; a list that is missing stays empty and its file's name
// goes to *manquants.
using LecteurListe = std::function<std::optional<LineList>(const std::string& fichier)>;
ListesCoach LitListes(const LecteurListe& lis, std::vector<std::string>* manquants = nullptr);

// "critère : phrase" lines; a line without " : " is left out.
std::vector<Relance> LitRelances(const LineList& lignes);
