#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "coach/racineur.h"
#include "offre/banque.h"
#include "offre/lexique.h"
#include "offre/reperage.h"
#include "text/linelist.h"

// What a script is built from, as the data files give it.
struct DonneesOffre {
    LexiqueOffre competences;  // data/offre/lexique-competences.txt
    LexiqueOffre familles;     // data/offre/familles-metiers.txt
    Banque banque;             // data/offre/banque-questions.txt
    LineList negatifs;         // data/offre/negatifs-offre.txt: the script's Négatif words
    LineList courants;         // data/mots-courants.txt: never a keyword
};

// The files, relative to a data folder, in the order LitDonneesOffre reads them.
inline constexpr const char* kFichierCompetences = "offre/lexique-competences.txt";
inline constexpr const char* kFichierFamilles = "offre/familles-metiers.txt";
inline constexpr const char* kFichierQuestions = "offre/banque-questions.txt";
inline constexpr const char* kFichierNegatifs = "offre/negatifs-offre.txt";
inline constexpr const char* kFichierCourants = "mots-courants.txt";

// Gives a file's lines, or nothing when no folder holds it.
using LecteurDonnees = std::function<std::optional<LineList>(const std::string& fichier)>;

// Throws VocarelError when a file is missing or has a fault.
DonneesOffre LitDonneesOffre(const LecteurDonnees& lis);

// The data made ready to read offers with: phrases stemmed once, the bank
// checked. Throws VocarelError on the bank's first finding (verifbanque.h), so
// that no script is ever built from a question that should not be asked.
class Referentiel {
public:
    explicit Referentiel(DonneesOffre donnees);

    const DonneesOffre& donnees() const { return donnees_; }
    const Racineur& racineur() const { return racineur_; }
    const Reperage& competences() const { return competences_; }
    const Reperage& familles() const { return familles_; }
    // Case and accents ignored.
    bool courant(const std::string& mot) const;
    // A word whose stem stands in the phrases of one skill at most: « caisse »
    // is, « sens » (du contact, de l'organisation...) is not, and would call up
    // a question on the wrong skill.
    bool distinctif(const std::string& mot) const;
    // The stems of the n-th question of the bank.
    const std::unordered_set<std::string>& racinesQuestion(size_t n) const { return racinesQuestions_[n]; }

private:
    DonneesOffre donnees_;
    Racineur racineur_;
    Reperage competences_;
    Reperage familles_;
    std::unordered_set<std::string> courants_;  // folded
    std::unordered_map<std::string, size_t> competencesParRacine_;
    std::vector<std::unordered_set<std::string>> racinesQuestions_;
};
