#include "interview/script.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "interview/answer.h"
#include "text/text.h"

namespace {

constexpr std::string_view kMarqueur = "\\*";
constexpr size_t kLongueurTexte = 1024;
constexpr size_t kLongueurMotsCles = 255;

enum Section { Introduction, Dialogue, Conclusion, Positif, Negatif };

struct Bornes {
    size_t debut, fin;  // a section's entry lines, script[debut .. fin)
};

// Where each section's entries lie, without copying them.
std::array<Bornes, 5> BornesSections(const LineList& script) {
    std::array<Bornes, 5> bornes{};
    size_t ligne = std::min<size_t>(1, script.size());
    for (auto& b : bornes) {
        b.debut = ligne;
        while (ligne < script.size() && script[ligne] != kMarqueur) ++ligne;
        b.fin = ligne;
        if (ligne < script.size()) ++ligne;  // the marker
    }
    return bornes;
}

// Keywords are matched lowered and folded, as answers are: one table does both.
const std::array<char, 256>& TablePliage() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = SansAccents(Text::lowerAscii(std::string(1, static_cast<char>(c))))[0];
        return t;
    }();
    return table;
}

std::string_view SansBlancs(std::string_view texte) {
    auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

// The place in Questions called up by each Dialogue number, 0 when that
// entry's phrase was dropped. Scripts number their entries from 0 upwards,
// so small numbers go in a table and the others in a map.
class PlacesNumeros {
public:
    explicit PlacesNumeros(size_t nbEntrees) : table_(2 * nbEntrees + 64, kAucune) {}

    // The place of the first entry bearing the number; this one's when it is the first.
    size_t Retient(std::string_view chiffres, size_t place) {
        const std::string_view cle =
            chiffres.substr(std::min(chiffres.find_first_not_of('0'), chiffres.size()));
        if (cle.size() < 10) {
            size_t n = 0;
            for (char c : cle) n = n * 10 + static_cast<size_t>(c - '0');
            if (n < table_.size()) {
                // A place counts lines held in memory: far below 2^32.
                if (table_[n] == kAucune) table_[n] = static_cast<uint32_t>(place);
                return table_[n];
            }
        }
        return autres_.try_emplace(std::string(cle), place).first->second;
    }

private:
    static constexpr uint32_t kAucune = UINT32_MAX;
    std::vector<uint32_t> table_;
    std::unordered_map<std::string, size_t> autres_;
};

// Digits only, or no number at all.
bool EstNumero(std::string_view numero) {
    if (numero.empty()) return false;
    for (char c : numero)
        if (c < '0' || c > '9') return false;
    return true;
}

// Each keyword of texte, cut at commas, trimmed and folded, indexed as
// " keyword -place".
void AjouteMotsCles(std::string_view texte, size_t place, LineList& index) {
    const auto& pliage = TablePliage();
    const std::string reference = " -" + Text::toString(static_cast<long long>(place));
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find(',', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view mot = SansBlancs(texte.substr(debut, fin - debut));
        if (!mot.empty()) {
            std::string& entree = index.emplace_back();
            entree.reserve(1 + mot.size() + reference.size());
            entree += ' ';
            for (char c : mot) entree += pliage[static_cast<unsigned char>(c)];
            entree += reference;
        }
        debut = fin + 1;
    }
}

// Splits a text at CR LF, CR or LF; every piece is a line, an empty text one
// empty line.
void AjouteLignes(std::string_view texte, LineList& lignes) {
    size_t debut = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\r' && texte[i] != '\n') continue;
        lignes.emplace_back(texte.substr(debut, i - debut));
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    lignes.emplace_back(texte.substr(debut));
}

}  // namespace

SectionsScript DecoupeSections(const LineList& script) {
    SectionsScript sections;
    const auto bornes = BornesSections(script);
    for (size_t s = 0; s < sections.size(); ++s)
        sections[s].assign(script.begin() + bornes[s].debut, script.begin() + bornes[s].fin);
    return sections;
}

std::string TexteEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    const size_t debut = tiret == std::string_view::npos ? 0 : tiret + 1;
    return Text::trim(ligne.substr(debut, kLongueurTexte));
}

void LitScriptEntretien(const LineList& script, ListesEntretien& listes) {
    const auto bornes = BornesSections(script);
    auto lignes = [&](Section s) {
        return std::span(script.begin() + bornes[s].debut, script.begin() + bornes[s].fin);
    };
    for (const auto& ligne : lignes(Introduction)) listes.Intros.push_back(TexteEntree(ligne));
    for (const auto& ligne : lignes(Conclusion)) listes.Conclusions.push_back(TexteEntree(ligne));
    for (const auto& ligne : lignes(Positif))
        listes.MotsPositifs.push_back(Text::lowerAscii(TexteEntree(ligne)));
    for (const auto& ligne : lignes(Negatif))
        listes.MotsNegatifs.push_back(Text::lowerAscii(TexteEntree(ligne)));

    // A keyword calls up the question of the first entry bearing its entry's
    // number: that entry is this one or an earlier one, so one pass resolves it.
    const auto dialogue = lignes(Dialogue);
    listes.Questions.reserve(listes.Questions.size() + dialogue.size());
    listes.IndexMotsCles.reserve(listes.IndexMotsCles.size() + dialogue.size());
    PlacesNumeros places(dialogue.size());
    for (const std::string_view ligne : dialogue) {
        const size_t barre = ligne.find('/');
        const std::string_view tete = barre == std::string_view::npos ? ligne : ligne.substr(0, barre);
        const size_t tiret = tete.find('-');
        const std::string_view phrase =
            SansBlancs(barre == std::string_view::npos
                           ? ligne.substr(tiret == std::string_view::npos ? 0 : tiret + 1, kLongueurTexte)
                           : ligne.substr(barre + 1, kLongueurTexte));
        size_t place = 0;
        if (phrase.size() > 20) {
            listes.Questions.emplace_back(phrase);
            place = listes.Questions.size();
        }
        if (tiret == std::string_view::npos) continue;
        const std::string_view numero = SansBlancs(tete.substr(0, tiret));
        if (!EstNumero(numero)) continue;
        place = places.Retient(numero, place);
        if (barre != std::string_view::npos && place != 0)
            AjouteMotsCles(tete.substr(tiret + 1, kLongueurMotsCles), place, listes.IndexMotsCles);
    }
}

ScriptEdition LitScriptEdition(const LineList& script) {
    ScriptEdition edition;
    if (script.empty()) return edition;
    edition.Qualite = script[0];
    const SectionsScript sections = DecoupeSections(script);
    LineList* cibles[] = {&edition.Debuts, &edition.Corps, &edition.Fins, &edition.Positifs,
                          &edition.Negatifs};
    for (size_t s = 0; s < sections.size(); ++s)
        for (auto ligne : sections[s]) cibles[s]->push_back(TexteEntree(ligne));
    return edition;
}

LineList EcritScript(const ScriptEdition& script) {
    LineList lignes;
    AjouteLignes(script.Qualite, lignes);
    for (const LineList* section :
         {&script.Debuts, &script.Corps, &script.Fins, &script.Positifs, &script.Negatifs}) {
        for (size_t n = 0; n < section->size(); ++n)
            AjouteLignes(Text::toString(static_cast<long long>(n)) + " - " + (*section)[n], lignes);
        lignes.emplace_back(kMarqueur);
    }
    return lignes;
}
