/*
 * Applies the editor pages' rules to their data without any widget: moving a place (pos) over a
 * phrase list, splitting a Dialogue entry into five keyword boxes and a phrase and joining them
 * back, building row titles, matching searches, and ordering the word lists. The Phrases functions
 * share the bounds test in Montre, so a place outside the list reads nothing and stores nothing,
 * while Precedent and Supprime keep the place at 0 or above. AvantMot gives the order. PlaceMot
 * and TrieMots both put equal words after the ones already there, so inserting one word at a time
 * and sorting the whole list give the same result.
 */
#include "editor/pages.h"

#include <algorithm>

#include "interview/script.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// This is the only range test behind Entree, Stocke, Ajoute and Supprime; a negative place fails
// it too.
bool Montre(const LineList& liste, int32_t pos) {
    return pos >= 0 && static_cast<size_t>(pos) < liste.size();
}

}  // namespace

namespace Phrases {

const std::string* Entree(const LineList& liste, int32_t pos) {
    return Montre(liste, pos) ? &liste[static_cast<size_t>(pos)] : nullptr;
}

void Stocke(LineList& liste, int32_t pos, std::string texte) {
    if (Montre(liste, pos)) liste[static_cast<size_t>(pos)] = std::move(texte);
}

void Precedent(int32_t& pos) {
    if (pos > 0) --pos;
}

void Suivant(const LineList& liste, int32_t& pos) {
    // The bound is computed in 64 bits so that an empty list gives -1 instead of wrapping around,
    // and pos stays unchanged.
    if (static_cast<int64_t>(pos) < static_cast<int64_t>(liste.size()) - 1) ++pos;
}

void Ajoute(LineList& liste, int32_t& pos) {
    // Example: with 3 entries at place 1, the new entry goes to 2 and the place moves there; at
    // place 5, past the end, it is added at 3.
    const size_t place = Montre(liste, pos) ? static_cast<size_t>(pos) + 1 : liste.size();
    liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(place), std::string());
    pos = static_cast<int32_t>(place);
}

void Supprime(LineList& liste, int32_t& pos) {
    if (Montre(liste, pos)) liste.erase(liste.begin() + pos);
    // Example: with entries a and b at place 1, b is erased and the place moves back to 0. On an
    // empty list the place drops to -1, and the next line sets it to 0.
    if (static_cast<int64_t>(pos) > static_cast<int64_t>(liste.size()) - 1) --pos;
    if (pos < 0) pos = 0;
}

std::string Compteur(int32_t pos) { return Text::toString(static_cast<long long>(pos) + 1); }

}  // namespace Phrases

EntreeDialogue DecoupeDialogue(std::string_view entree) {
    EntreeDialogue resultat;
    const size_t barre = entree.find('/');
    // Without "/" the keyword text is empty, so the first box gets "" and the loop stops at once.
    std::string_view mots = barre == std::string_view::npos ? std::string_view() : entree.substr(0, barre);
    const std::string_view phrase = barre == std::string_view::npos ? entree : entree.substr(barre + 1);
    resultat.Phrase = Text::trim(phrase.substr(0, kLongueurTexte));

    // Example: " a,b, c/Bonjour " gives the boxes " a", "b", " c", "", "" and the phrase
    // "Bonjour". Anything after the fifth box is dropped, and only the text after a comma is cut
    // to kLongueurMotsCles.
    for (auto& mot : resultat.Mots) {
        const size_t virgule = mots.find(',');
        mot = std::string(mots.substr(0, virgule));
        if (virgule == std::string_view::npos) break;
        mots = mots.substr(virgule + 1, kLongueurMotsCles);
    }
    return resultat;
}

std::string AssembleDialogue(const MotsCles& mots, std::string_view phrase) {
    // The first box is kept even when it is empty, but later empty boxes are skipped, so {"a", "",
    // "c", "", ""} with "Q" gives "a,c/Q".
    std::string texte = mots[0];
    for (size_t i = 1; i < mots.size(); ++i)
        if (!mots[i].empty()) texte += "," + mots[i];
    texte += '/';
    texte += phrase;
    return texte;
}

std::string TitreEntree(std::string_view entree, size_t place) {
    const EntreeDialogue vue = DecoupeDialogue(entree);
    // place is 0-based, so place 11 reads "12. ".
    std::string titre = Text::toString(static_cast<long long>(place) + 1) + ". ";
    if (!vue.Phrase.empty()) return titre + vue.Phrase;
    for (const auto& mot : vue.Mots)
        if (!mot.empty()) titre += (titre.back() == ' ' ? "" : ", ") + mot;
    return titre;
}

bool EntreeTrouvee(std::string_view entree, std::string_view recherche) {
    const std::string texte = Letters::fold(entree);
    const std::string cherche = Letters::fold(recherche);
    size_t debut = 0;
    // The search is split on single blanks, and empty pieces from doubled blanks are skipped. Each
    // piece is looked for anywhere in the whole folded entry, "/" included.
    while (debut < cherche.size()) {
        const size_t fin = std::min(cherche.find(' ', debut), cherche.size());
        if (fin > debut && texte.find(cherche.substr(debut, fin - debut)) == std::string::npos) return false;
        debut = fin + 1;
    }
    return true;
}

bool AvantMot(std::string_view a, std::string_view b) {
    const std::string ca = Letters::fold(a), cb = Letters::fold(b);
    // Bytes are compared as unsigned, so folded bytes above 127 sort after ASCII whatever the
    // signedness of char.
    return std::lexicographical_compare(ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

size_t PlaceMot(const LineList& mots, std::string_view mot) {
    size_t place = 0;
    while (place < mots.size() && !AvantMot(mot, mots[place])) ++place;
    return place;
}

LineList TrieMots(LineList mots) {
    std::stable_sort(mots.begin(), mots.end(),
                     [](const std::string& a, const std::string& b) { return AvantMot(a, b); });
    return mots;
}
