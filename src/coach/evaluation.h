#pragma once

#include <cmath>
#include <string>
#include <vector>

// The coach's assessment of one answer. Texts are Windows-1252, as everywhere
// in the program; positions count bytes of the answer as typed, which are its
// characters, so a window highlights exactly the words the candidate wrote.

// Words of the answer that earned or cost points.
struct Preuve {
    size_t debut = 0, longueur = 0;
    std::string texte;  // the answer's bytes at [debut, debut + longueur)

    bool operator==(const Preuve&) const = default;
};

struct Critere {
    std::string id;   // "concret", "structure", "resultat"...: for files and programs
    std::string nom;  // "Concret", "Structure", "Résultat"...: for people
    int points = 0;
    int max = 0;          // 0 when the criterion does not apply to this question
    std::string constat;  // what was found, in one sentence
    std::vector<Preuve> preuves;
    std::string conseil;  // one piece of advice, also when every point was earned

    bool operator==(const Critere&) const = default;
};

// The time `mots` words take said aloud at 140 words a minute, in seconds.
inline constexpr int kMotsParMinute = 140;
inline int SecondesDeParole(int mots) { return static_cast<int>(std::lround(mots * 60.0 / kMotsParMinute)); }

struct Evaluation {
    int version = 0;  // of the coach that made it (kVersionCoach): older ones are made again
    int note = 0;     // 0 to 100
    std::vector<Critere> criteres;
    // The faults found, the one a recruiter notices first first (bareme.h): empty when there is none.
    std::vector<std::string> conseils;
    int mots = 0;      // words of the answer
    int secondes = 0;  // its speaking time at 140 words a minute

    bool operator==(const Evaluation&) const = default;
};
