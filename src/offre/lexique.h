#pragma once

#include <string>
#include <vector>

#include "text/linelist.h"

// A list of named entries, each with the phrases by which a job offer names
// it: the skills lexicon (data/offre/lexique-competences.txt) and the job families
// (data/offre/familles-metiers.txt), UTF-8 files a careers adviser edits.
//     = relation-client : la relation client
//     + accueil, courtois, écoute
//     sens du contact
//     aisance relationnelle
// "= id : label" opens an entry; "+" lines give the words the script counts
// as positive when the offer asks for it; "* transversale" marks a quality
// that every job asks for, said or not (rigour, organisation); every other
// line is a phrase. Blank lines and lines starting with "#" are left out.
struct EntreeLexique {
    std::string id;
    std::string libelle;
    std::vector<std::string> positifs;
    std::vector<std::string> expressions;
    bool transversale = false;
    size_t ligne = 0;  // of its "=" line, from 1
};

using LexiqueOffre = std::vector<EntreeLexique>;

// Throws VocarelError naming the file and the line of the first fault: a
// phrase before any entry, an entry without id, label or phrase, an id given twice.
LexiqueOffre LitLexique(const LineList& lignes, const std::string& fichier);

// The entry of that id; null when there is none.
const EntreeLexique* Cherche(const LexiqueOffre& lexique, const std::string& id);
