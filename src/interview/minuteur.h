#pragma once

#include <string>
#include <string_view>

class Entretien;

// The timer of one answer, as the dialogue window shows it: the seconds spent
// since the question appeared, the time the typed answer would take said
// aloud (140 words a minute), and a soft limit that is shown, never enforced.
struct Minuteur {
    int ecoulees = 0;      // seconds
    int parole = 0;        // seconds
    int limite = 0;        // seconds; 0 for none
    std::string consigne;  // the opening drill, « Présentez-vous en deux minutes », or empty

    // Past the limit, by the clock or by the speaking time.
    bool depasse() const { return limite > 0 && (ecoulees > limite || parole > limite); }
    // « Temps : 1:05 · à l'oral : 0:48 · limite : 2:00 » (Windows-1252), after the drill.
    std::string texte() const;
};

// The opening drill's limit, whatever limit was chosen.
inline constexpr int kLimitePresentation = 120;

// The timer of the answer the interview waits for: `limite` is the one
// chosen (0 for none); the opening phrase of a guided interview that asks
// for a presentation sets the drill and its two minutes.
Minuteur MinuteurReponse(const Entretien& entretien, int ecoulees, std::string_view tapee, int limite);

// "1:05"
std::string Duree(int secondes);
