#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "interview/entretien.h"

// The table of the ten best interview results and its score file.
//
// The frame owns one Palmares for the whole run and uses it this way:
//   at first show:  Palmares.Chargeini(RepDepart + "/" + FichierScores);
//                   a throw here is shown once; the lines read so far stay
//   an interview:   Entretien(hasard, vue, Palmares)  (Palmares is the OffreScore;
//                   TMainForm::MeilleurScore may equally forward to it)
//   "To&p10":       RemplitMeilleurs(Meilleurs, Palmares) (scores/palmareswindow.h),
//                   then show Meilleurs modally
//   at closing:     SauveiniVerrouille(Palmares, RepDepart + "/" + FichierScores)
//                   (scores/verrou.h), when a score changed the table; a throw
//                   here leaves the old file whole
//
// All texts are Windows-1252 bytes. Entries are kept as text: Points holds
// either what MeilleurScore wrote or exactly what the file held.

inline constexpr const char* FichierScores = "Vocarel.ini";

struct EntreePalmares {
    std::string Candidat;
    std::string Points;  // empty counts as 0 when a new score is compared with it

    bool operator==(const EntreePalmares&) const = default;
};

class Palmares : public OffreScore {
public:
    static constexpr int NbRangs = 10;

    // Rank 1 (best) to 10; Entrees[0] is rank 1.
    std::array<EntreePalmares, NbRangs> Entrees;

    EntreePalmares& Rang(int rang) { return Entrees.at(static_cast<size_t>(rang - 1)); }
    const EntreePalmares& Rang(int rang) const { return Entrees.at(static_cast<size_t>(rang - 1)); }

    // Enters the score above the first entry it equals or beats (an empty
    // Points counts as 0), moving the lower entries down and dropping the
    // tenth; a score beating none leaves the table as it is. A stored Points
    // that is not a whole number, met before the rank is found, throws
    // VocarelError "'%s' n'est pas une valeur entière correcte" and changes
    // nothing.
    void MeilleurScore(const std::string& nom, int score) override;

    // Reads the score file into the table, which is expected empty (start-up):
    // line k fills rank k when it holds a TAB and is left alone otherwise. No
    // file: nothing happens. A file that exists but cannot be read throws
    // VocarelError "Ne peut ouvrir le fichier %s" after the complete lines read
    // so far have been entered.
    void Chargeini(const std::string& chemin);

    // Replaces the score file with the ten entries, atomically: on failure the
    // old file stays whole and VocarelError "Ne peut créer le fichier %s" is
    // thrown.
    void Sauveini(const std::string& chemin) const;

    // Another program running at the same time may have written the file since
    // Chargeini. The table becomes what `contenu` holds with this run's offers
    // entered into it again, in their order and by the same rule (an offer that
    // meets a stored score that is not a number changes nothing, as it would
    // have in this run). When the file still holds what Chargeini read, the
    // table is left exactly as it was.
    void Fusionne(std::string_view contenu);

    // Sauveini for closing: the file read again and Fusionne'd first. A file
    // that has gone or cannot be read again gets the table as it stands. The
    // file is written only when its table would change: a run that offered no
    // score, or none that enters, leaves it alone (it may be a link to another
    // file, or be written by another program meanwhile). The caller holds the
    // file's lock meanwhile, so that two programs closing at once take turns.
    void SauveiniPartage(const std::string& chemin);

    // Whether this run offered a score: without one, closing writes nothing.
    bool AOffert() const { return !offres_.empty(); }

    // The file's contents, without the file: what Chargeini and Sauveini read
    // and write.
    void Remplit(std::string_view contenu);
    std::string Texte() const;

    bool operator==(const Palmares& autre) const { return Entrees == autre.Entrees; }

private:
    // MeilleurScore without noting the offer.
    void Entre(const std::string& nom, int score);

    struct Offre {
        std::string nom;
        int score;
    };
    std::vector<Offre> offres_;  // this run's offers that did not throw, oldest first
};
