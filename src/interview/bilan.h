#pragma once

#include <string>
#include <vector>

#include "coach/evaluation.h"
#include "interview/analyse.h"
#include "interview/entretien.h"
#include "text/linelist.h"

// What the program tells the candidate about the analyses of an interview:
// the feedback line after an answer, the answer with its score words marked,
// and the summary with its advice. Texts are Windows-1252.

// A piece of a text; a found score word is marked with its points (+10 for a
// Positif word, -10 for a Négatif one), plain text with 0.
struct Morceau {
    std::string texte;
    int points = 0;

    bool operator==(const Morceau&) const = default;
};

std::string Joint(const std::vector<Morceau>& morceaux);

// "+15", "-5", "0".
std::string Signe(int n);

// « Réponse 7 : +25 (longueur +15, « motiv » +10) — score 185 », the words
// found as marked pieces.
std::vector<Morceau> LigneRetour(const AnalyseReponse& analyse);

// The answer as typed, cut around the typed words that hold a found score
// word: « motivée » whole for « motiv », so that no stem is shown. The words
// were found in the prepared answer, which keeps the typed answer's places
// once trimmed; a character inside both kinds of word is marked Négatif.
std::vector<Morceau> ReponseMarquee(const AnalyseReponse& analyse);

// The words of the answer as the candidate typed them, whole, where the
// engine found a score word (a Positif or Négatif word, searched in the
// prepared answer) or a keyword (searched between blanks in the folded
// answer): « Responsabilités » for « responsabilit », « références » for
// « references ». The word itself when the answer does not hold it.
std::string MotTape(const AnalyseReponse& analyse, const std::string& mot);
std::string CleTapee(const AnalyseReponse& analyse, const std::string& cle);

// What the recruiter did next, in words: « Question tirée au hasard »...
std::string TexteSuite(const AnalyseReponse& analyse);

// The advice rules, each with its own threshold; the help topic "bilan" says
// the same in the user's words. None urges the candidate to use the script's
// words: the coach's advice says what a stronger answer holds.
enum class Regle {
    Courtes,      // answers in the -5 band
    Longues,      // answers past the last band, which earn nothing for their length
    Negatifs,     // Négatif words used, and how often
    Listes,       // answers that are little more than a list of Positif words
    Moyenne,      // a mean below kMoyenneConseillee words
    RienARedire,  // none of the above, and the coach found no fault either
    VoirCoach,    // none of the above, but the coach found faults: its advice says what
};

// An answer is "a list of words" when it holds at least kListeMinimum
// Positif words and has at most kMotsParMotListe words per Positif word.
constexpr int kListeMinimum = 2;
constexpr int kMotsParMotListe = 2;
constexpr int kMoyenneConseillee = 10;

struct Conseil {
    Regle regle;
    std::string texte;

    bool operator==(const Conseil&) const = default;
};

// The best and the weakest answers are those of the highest and the lowest
// note of the coach; between equal notes, the larger change of score for the
// best and the smaller for the weakest, then the earlier answer. Without the
// coach's assessments (an interview the history kept without them), they are
// those of the largest and the smallest change, the earlier of equal ones.
struct Bilan {
    int score = 0;
    int reponses = 0;
    int moyenneMots = 0;
    int meilleure = -1;      // place in the analyses; -1 when none
    int plusFaible = -1;     // -1 when every answer is as good as the best
    std::vector<int> notes;  // the coach's note of each analysis; empty: chosen by the change of score
    std::vector<Conseil> conseils;
};

// score and moyenneMots are the engine's, so that the summary says what the
// transcript says; evaluations[i] assesses analyses[i] (ignored unless there
// is one for each); the advice on lengths quotes the engine's bands.
Bilan FaitBilan(const std::vector<AnalyseReponse>& analyses, const std::vector<Evaluation>& evaluations,
                int score, int moyenneMots, std::span<const PalierLongueur> paliers = kPaliersLongueur);
