#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/linelist.h"

// The script checker: what the interview and the editor will make of a script,
// said line by line before anyone runs an interview. Every finding follows from
// the readers of interview/script.h, called as the interview calls them.

enum class Niveau { Erreur, Avertissement };

struct Constat {
    size_t ligne = 1;  // from 1, as the file counts
    Niveau niveau = Niveau::Avertissement;
    std::string message;  // French, Windows-1252, without a final full stop
    // The entry it is about, for the editor: a section from 0 (Introduction)
    // to 4 (Négatif) and an entry from 0; -1 when it is about no entry.
    int section = -1;
    size_t entree = 0;

    bool operator==(const Constat&) const = default;
};

// The words so common in answers that a keyword among them would call up its
// question at almost every answer (data/mots-courants.txt).
class MotsCourants {
public:
    MotsCourants() = default;
    // One word a line, read as a keyword is; blank lines and lines starting
    // with "#" are left out.
    explicit MotsCourants(const LineList& lignes);

    bool contient(const std::string& motCle) const { return mots_.count(motCle) != 0; }
    size_t taille() const { return mots_.size(); }

private:
    std::unordered_set<std::string> mots_;
};

// The findings on a script text, in line order.
std::vector<Constat> VerifieScript(const LineList& script, const MotsCourants& courants = MotsCourants());

// The findings on a script file's bytes, read as the program reads a file: a
// file the text layer refuses gives one error, on the line it names.
std::vector<Constat> VerifieOctets(std::string_view octets, const MotsCourants& courants = MotsCourants());

size_t NombreErreurs(const std::vector<Constat>& constats);

// "erreur" or "avertissement".
std::string NomNiveau(Niveau niveau);

// The form compilers use, which editors jump from: "FICHIER:LIGNE: niveau: message".
std::string LigneConstat(const std::string& fichier, const Constat& constat);
