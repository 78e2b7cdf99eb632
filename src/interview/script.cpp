#include "interview/script.h"

#include <iterator>
#include <unordered_map>

#include "interview/answer.h"
#include "text/text.h"

namespace {

constexpr std::string_view kMarqueur = "\\*";

enum Section { Introduction, Dialogue, Conclusion, Positif, Negatif };

// A Dialogue number as the key entries are matched by: digits only, leading
// zeros dropped, so that "03" and "3" are one number; anything else bears no
// number and yields an empty key.
std::string CleNumero(std::string_view numero) {
    if (numero.empty()) return {};
    for (char c : numero)
        if (c < '0' || c > '9') return {};
    const size_t debut = numero.find_first_not_of('0');
    return debut == std::string_view::npos ? std::string("0") : std::string(numero.substr(debut));
}

void AjouteMotsCles(std::string_view texte, const std::string& numero,
                    std::vector<std::pair<std::string, std::string>>& motsCles) {
    const std::string plie = SansAccents(Text::lowerAscii(texte));
    size_t debut = 0;
    while (debut <= plie.size()) {
        size_t fin = plie.find(',', debut);
        if (fin == std::string::npos) fin = plie.size();
        std::string mot = Text::trim(std::string_view(plie).substr(debut, fin - debut));
        if (!mot.empty()) motsCles.emplace_back(std::move(mot), numero);
        debut = fin + 1;
    }
}

// A text as the lines a text box shows it in: every piece between line ends
// is a line, a last empty one included, so an empty text is one empty line.
void AjouteLignes(std::string_view texte, LineList& lignes) {
    LineList pieces = Lines::split(texte);
    if (texte.empty() || texte.back() == '\r' || texte.back() == '\n') pieces.emplace_back();
    lignes.insert(lignes.end(), std::make_move_iterator(pieces.begin()),
                  std::make_move_iterator(pieces.end()));
}

}  // namespace

SectionsScript DecoupeSections(const LineList& script) {
    SectionsScript sections;
    size_t ligne = 1;
    for (auto& section : sections) {
        while (ligne < script.size()) {
            const std::string& texte = script[ligne++];
            if (texte == kMarqueur) break;
            section.emplace_back(texte);
        }
    }
    return sections;
}

std::string TexteEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    const size_t debut = tiret == std::string_view::npos ? 0 : tiret + 1;
    return Text::trim(ligne.substr(debut, kLongueurTexte));
}

void LitScriptEntretien(const LineList& script, ListesEntretien& listes) {
    const SectionsScript sections = DecoupeSections(script);
    for (auto ligne : sections[Introduction]) listes.Intros.push_back(TexteEntree(ligne));
    for (auto ligne : sections[Conclusion]) listes.Conclusions.push_back(TexteEntree(ligne));
    for (auto ligne : sections[Positif]) listes.MotsPositifs.push_back(Text::lowerAscii(TexteEntree(ligne)));
    for (auto ligne : sections[Negatif]) listes.MotsNegatifs.push_back(Text::lowerAscii(TexteEntree(ligne)));

    // A keyword calls up the question of the first entry bearing its entry's
    // number, which may come later in the section: numbers are gathered first,
    // keywords resolved after.
    std::unordered_map<std::string, size_t> placeParNumero;     // 0: that entry's phrase was dropped
    std::vector<std::pair<std::string, std::string>> motsCles;  // keyword, number key
    for (auto ligne : sections[Dialogue]) {
        const size_t barre = ligne.find('/');
        const std::string_view tete = barre == std::string_view::npos ? ligne : ligne.substr(0, barre);
        const std::string phrase = barre == std::string_view::npos
                                       ? TexteEntree(ligne)
                                       : Text::trim(ligne.substr(barre + 1, kLongueurTexte));
        size_t place = 0;
        if (phrase.size() > 20) {
            listes.Questions.push_back(phrase);
            place = listes.Questions.size();
        }
        const size_t tiret = tete.find('-');
        if (tiret == std::string_view::npos) continue;
        const std::string numero = CleNumero(Text::trim(tete.substr(0, tiret)));
        if (numero.empty()) continue;
        placeParNumero.try_emplace(numero, place);
        if (barre != std::string_view::npos)
            AjouteMotsCles(tete.substr(tiret + 1, kLongueurMotsCles), numero, motsCles);
    }
    for (const auto& [mot, numero] : motsCles) {
        const size_t place = placeParNumero.at(numero);
        if (place != 0) listes.IndexMotsCles.push_back(" " + mot + " -" + Text::toString(place));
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
