#pragma once

#include <vector>

#include "coach/lecture.h"

class EnsembleRacines;

// What an answer says, beyond the words it uses: the things it names, the
// actions of the candidate on them, the figures that measure something, the
// outcomes, and the empty shells a candidate may put in their place ("Résultat :",
// "par exemple", "j'ai obtenu de bons résultats", "+40 %").
struct Contenu {
    // A verb with its subject and what follows it, up to the next verb or the sentence's end.
    struct Groupe {
        size_t debut = 0, tete = 0, fin = 0;  // words [debut, fin); tete: the verb that carries the meaning
        enum class Sujet { Aucun, Je, Nous, On, Tiers, Indefini } sujet = Sujet::Aucun;
        bool tiersNomme = false;  // its subject is a thing or a person named ("le rayon", "la cliente")
        bool contenu = false;     // what follows the verb names something or measures it
        bool action = false;      // a verb of doing, not of being, thinking or wanting
        bool issue = false;       // a verb or an attribute of outcome
        bool imparfait = false;
        bool passe = false;   // a compound past: "j'ai organisé"
        bool mesure = false;  // what follows the verb holds a figure that measures something
    };
    std::vector<Groupe> groupes;  // those that count: said once, in no clause that denies a quality or boasts
    std::vector<bool>
        precis;  // by word: a noun that names something precise (not generic, not the question's)
    std::vector<Occurrence> choses;           // distinct precise nouns, first time said
    std::vector<Occurrence> actions;          // the candidate's own actions on something named
    std::vector<Occurrence> actionsNous;      // the same with "nous"
    std::vector<Occurrence> actionsVides;     // "je l'ai résolu", "j'ai organisé"
    std::vector<Occurrence> mesures;          // figures that measure something named
    std::vector<Occurrence> chiffresVides;    // figures that measure nothing named
    std::vector<Occurrence> chiffresDouteux;  // stacked or implausible figures
    std::vector<Occurrence> issues;           // outcomes of something named or measured
    std::vector<Occurrence> reperes;          // an example placed in time or place, with content
    std::vector<Occurrence> contexte;    // what a story opens on: a sentence naming things before any action
    std::vector<Occurrence> etiquettes;  // "Situation :", "Résultat :": labels of a story told as a form
    std::vector<Occurrence> etiquettesVides;  // "Résultat :" with nothing named behind
    std::vector<Occurrence> marqueursVides;   // "par exemple" with nothing named behind
    std::vector<Occurrence> vantardises;      // "je suis le meilleur": nothing in their sentence counts
    size_t generiques = 0;                    // generic nouns said: what an answer says in place of facts
    size_t jugements = 0;                     // judgements said ("efficace", "excellents")
    // At least one verb with its subject and something named: sentences that say something.
    bool enPhrases = false;
};

// Lists of single words by their stems, and the question's nouns, that the reading needs.
struct ReperesContenu {
    const EnsembleRacines& nonActions;
    const EnsembleRacines& issues;  // verbs of change and of outcome, attributes of outcome
    const Lecture* question;        // nouns of the question are not the answer's own content
};

Contenu LisContenu(std::string_view texte, const Lecture& l, const ReperesContenu& r);
