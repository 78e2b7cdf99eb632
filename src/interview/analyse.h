#pragma once

#include <string>
#include <vector>

// What one counted answer did: the parts of its score change and what the
// recruiter did next. The engine fills it while it scores, so the score shown
// here is the score it keeps. Texts are Windows-1252, like every core text.

// A score word found in the answer and the points it gave: +10 (Positif) or
// -10 (Négatif) for each time the script lists it, so usually +10 or -10.
struct MotTrouve {
    std::string mot;
    int points = 0;

    bool operator==(const MotTrouve&) const = default;
};

// What the recruiter did after the answer.
enum class SuiteReponse {
    Ecoute,      // "Je vous écoute...": the answer was too short to reply to
    MotCle,      // a question called up by a keyword of the answer
    Hasard,      // a question drawn at random
    Conclusion,  // a closing phrase
    Relance,     // a follow-up asking for what the answer lacked (guided interview)
};

struct AnalyseReponse {
    int numero = 0;          // 1 for the first counted answer
    std::string question;    // the recruiter phrase the answer replied to
    std::string reponse;     // the answer as typed
    int longueur = 0;        // prepared length, framing blanks included
    int pointsLongueur = 0;  // the length band's change
    std::vector<MotTrouve> positifs;
    std::vector<MotTrouve> negatifs;
    int mots = 0;   // words counted for the mean
    int ecart = 0;  // the whole change of this answer
    int score = 0;  // the score after it
    SuiteReponse suite = SuiteReponse::Ecoute;
    std::vector<std::string> motsCles;  // keywords found, when suite is MotCle
    std::string replique;               // the recruiter's next phrase

    bool operator==(const AnalyseReponse&) const = default;
};
