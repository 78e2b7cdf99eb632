#pragma once

#include <string>
#include <vector>

#include "interview/script.h"
#include "text/linelist.h"

// The question bank (data/offre/banque-questions.txt), UTF-8 text a careers adviser
// edits: one block a question, blocks apart by blank lines.
//     question : Racontez-moi une fois où vous avez calmé un client mécontent.
//     compétences : relation-client, gestion-stress
//     familles : commerce, restauration
//     genre : comportementale
//     cherche : Du calme, une écoute réelle, une solution trouvée.
//     exemple : Une cliente criait parce que...
// "familles : toutes" suits every job; "{poste}" in a question stands for the
// offer's job title. Lines starting with "#" are left out.
enum class Genre { Presentation, Motivation, Comportementale, Situationnelle, Technique, Conclusion };

// The name a block gives a kind ("présentation", "comportementale"...).
const char* NomGenre(Genre genre);

struct QuestionBanque {
    std::string texte;
    std::vector<std::string> competences;
    std::vector<std::string> familles;
    Genre genre = Genre::Comportementale;
    ConseilQuestion conseil;
    size_t ligne = 0;  // of its "question" line, from 1

    bool pourToutes() const;
    bool pourFamille(const std::string& famille) const;
    bool sonde(const std::string& competence) const;
    // Asked of every candidate, whatever the offer: presentation, motivation, closing.
    bool classique() const;
};

using Banque = std::vector<QuestionBanque>;

// Throws VocarelError naming the file and the line of the first fault that
// keeps a block from being read: an unknown field, a field without ":", a
// block without question or kind, an unknown kind, a field given twice.
Banque LitBanque(const LineList& lignes, const std::string& fichier);
