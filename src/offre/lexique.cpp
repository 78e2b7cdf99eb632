/*
 * Parses a lexicon file line by line. A "=" line opens an entry, and the "*", "+" and phrase lines
 * that follow attach to the entry opened last. Ferme checks that the entry just left has at least
 * one phrase. It runs before each new entry and once after the last line, so every entry is
 * checked. Parsing stops at the first fault, which is thrown with its file and line.
 */
#include "offre/lexique.h"

#include <algorithm>

#include "offre/fautedonnees.h"
#include "text/text.h"

namespace {

// Splits on commas, trims each piece and drops the empty ones: « accueil, , écoute, » gives
// accueil and écoute. The loop runs while debut ≤ size so that the piece after the last comma is
// read; debut = size + 1 ends it.
std::vector<std::string> Virgules(const std::string& texte) {
    std::vector<std::string> mots;
    size_t debut = 0;
    while (debut <= texte.size()) {
        const size_t fin = std::min(texte.find(',', debut), texte.size());
        if (std::string mot = Text::trim(texte.substr(debut, fin - debut)); !mot.empty())
            mots.push_back(std::move(mot));
        debut = fin + 1;
    }
    return mots;
}

EntreeLexique Ouvre(const std::string& ligne, size_t numero, const std::string& fichier) {
    // substr(1) drops the "=". Only the first colon splits, so a label may itself contain colons.
    const std::string reste = Text::trim(ligne.substr(1));
    const size_t deux = reste.find(':');
    EntreeLexique e;
    e.ligne = numero;
    if (deux != std::string::npos) {
        e.id = Text::trim(reste.substr(0, deux));
        e.libelle = Text::trim(reste.substr(deux + 1));
    }
    if (e.id.empty() || e.libelle.empty())
        throw FauteDonnees(fichier, numero, Fr("une entrée s'écrit « = identifiant : libellé »"));
    return e;
}

void Ferme(const LexiqueOffre& lexique, const std::string& fichier) {
    if (!lexique.empty() && lexique.back().expressions.empty())
        throw FauteDonnees(fichier, lexique.back().ligne,
                           Fr("l'entrée « ") + lexique.back().id + Fr(" » n'a aucune expression"));
}

}  // namespace

LexiqueOffre LitLexique(const LineList& lignes, const std::string& fichier) {
    LexiqueOffre lexique;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::string ligne = Text::trim(lignes[i]);
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne[0] == '=') {
            Ferme(lexique, fichier);
            // Numbers are i + 1 because faults are reported with lines counted from 1.
            EntreeLexique e = Ouvre(ligne, i + 1, fichier);
            if (Cherche(lexique, e.id))
                throw FauteDonnees(fichier, i + 1, Fr("l'identifiant « ") + e.id + Fr(" » est déjà donné"));
            lexique.push_back(std::move(e));
        } else if (lexique.empty()) {
            throw FauteDonnees(fichier, i + 1,
                               Fr("une expression avant toute entrée « = identifiant : libellé »"));
        } else if (ligne[0] == '*') {
            // Only "transversale" may follow the "*".
            if (Text::trim(ligne.substr(1)) != "transversale")
                throw FauteDonnees(fichier, i + 1, Fr("« * » n'est suivi que de « transversale »"));
            lexique.back().transversale = true;
        } else if (ligne[0] == '+') {
            for (auto& mot : Virgules(ligne.substr(1)))
                lexique.back().positifs.push_back(Text::lowerAscii(mot));
        } else {
            lexique.back().expressions.push_back(ligne);
        }
    }
    Ferme(lexique, fichier);
    return lexique;
}

// Linear search returning the first match. The pointer stays valid only while the vector is not
// changed.
const EntreeLexique* Cherche(const LexiqueOffre& lexique, const std::string& id) {
    const auto it =
        std::find_if(lexique.begin(), lexique.end(), [&](const EntreeLexique& e) { return e.id == id; });
    return it == lexique.end() ? nullptr : &*it;
}
