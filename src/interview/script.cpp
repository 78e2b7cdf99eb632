#include "interview/script.h"

#include <algorithm>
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

// True when what stands past a cut holds more than blanks.
bool CoupeSensible(std::string_view reste, size_t longueur) {
    return reste.size() > longueur && !Text::trim(reste.substr(longueur)).empty();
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

SectionsScript DecoupeSections(const LineList& script, PlanSections* plan) {
    SectionsScript sections;
    size_t ligne = 1;
    for (size_t s = 0; s < sections.size(); ++s) {
        if (plan) {
            plan->debut[s] = ligne;
            plan->atteinte[s] = ligne < script.size();
        }
        while (ligne < script.size()) {
            const std::string& texte = script[ligne++];
            if (texte == kMarqueur) {
                if (plan) plan->fermee[s] = true;
                break;
            }
            sections[s].emplace_back(texte);
        }
    }
    if (plan) plan->suite = std::min(ligne, script.size());
    return sections;
}

std::string TexteEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    const size_t debut = tiret == std::string_view::npos ? 0 : tiret + 1;
    return Text::trim(ligne.substr(debut, kLongueurTexte));
}

bool TexteEntreeCoupe(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    return CoupeSensible(ligne.substr(tiret == std::string_view::npos ? 0 : tiret + 1), kLongueurTexte);
}

std::string NumeroEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    return tiret == std::string_view::npos ? std::string() : CleNumero(Text::trim(ligne.substr(0, tiret)));
}

std::string MotScore(std::string_view ligne) { return Text::lowerAscii(TexteEntree(ligne)); }

std::vector<std::string> LitMotsCles(std::string_view texte) {
    std::vector<std::string> mots;
    const std::string plie = SansAccents(Text::lowerAscii(texte));
    size_t debut = 0;
    while (debut <= plie.size()) {
        size_t fin = plie.find(',', debut);
        if (fin == std::string::npos) fin = plie.size();
        std::string mot = Text::trim(std::string_view(plie).substr(debut, fin - debut));
        if (!mot.empty()) mots.push_back(std::move(mot));
        debut = fin + 1;
    }
    return mots;
}

LigneDialogue LitLigneDialogue(std::string_view ligne) {
    LigneDialogue lu;
    const size_t barre = ligne.find('/');
    lu.barre = barre != std::string_view::npos;
    const std::string_view tete = lu.barre ? ligne.substr(0, barre) : ligne;
    if (lu.barre) {
        const std::string_view reste = ligne.substr(barre + 1);
        lu.phrase = Text::trim(reste.substr(0, kLongueurTexte));
        lu.phraseCoupee = CoupeSensible(reste, kLongueurTexte);
    } else {
        lu.phrase = TexteEntree(ligne);
        lu.phraseCoupee = TexteEntreeCoupe(ligne);
    }
    // A line without "/" still bears a number, which keywords of later lines
    // may refer to.
    const size_t tiret = tete.find('-');
    if (tiret == std::string_view::npos) return lu;
    lu.tiret = true;
    lu.numero = NumeroEntree(tete);
    if (lu.barre) {
        const std::string_view texte = tete.substr(tiret + 1);
        lu.motsCles = LitMotsCles(texte.substr(0, kLongueurMotsCles));
        lu.motsClesCoupes = texte.size() > kLongueurMotsCles && LitMotsCles(texte) != lu.motsCles;
    }
    return lu;
}

namespace {

// The first line bearing each number. Scripts number their lines from 0
// upwards, so small numbers go in a table and only the others in a map.
class PremieresLignes {
public:
    explicit PremieresLignes(size_t nbLignes) : table_(2 * nbLignes + 64, kAucune) {}

    // The first line bearing numero (digits, leading zeros dropped); ligne when it is the first.
    size_t Retient(const std::string& numero, size_t ligne) {
        if (numero.size() < 10) {
            size_t n = 0;
            for (char c : numero) n = n * 10 + static_cast<size_t>(c - '0');
            if (n < table_.size()) {
                if (table_[n] == kAucune) table_[n] = ligne;
                return table_[n];
            }
        }
        return autres_.try_emplace(numero, ligne).first->second;
    }

private:
    static constexpr size_t kAucune = static_cast<size_t>(-1);
    std::vector<size_t> table_;
    std::unordered_map<std::string, size_t> autres_;
};

}  // namespace

std::vector<LigneDialogue> LitDialogue(const std::vector<std::string_view>& lignes) {
    std::vector<LigneDialogue> dialogue;
    dialogue.reserve(lignes.size());
    // A keyword calls up the question of the first line bearing its line's
    // number, which may come later in the section.
    PremieresLignes premiere(lignes.size());
    size_t questions = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        LigneDialogue lu = LitLigneDialogue(lignes[i]);
        if (lu.phrase.size() > 20) lu.place = ++questions;
        if (!lu.numero.empty()) lu.titulaire = premiere.Retient(lu.numero, i);
        dialogue.push_back(std::move(lu));
    }
    return dialogue;
}

void LitScriptEntretien(const LineList& script, ListesEntretien& listes) {
    const SectionsScript sections = DecoupeSections(script);
    for (auto ligne : sections[Introduction]) listes.Intros.push_back(TexteEntree(ligne));
    for (auto ligne : sections[Conclusion]) listes.Conclusions.push_back(TexteEntree(ligne));
    for (auto ligne : sections[Positif]) {
        listes.MotsPositifs.push_back(MotScore(ligne));
        listes.PositifsEcrits.push_back(TexteEntree(ligne));
    }
    for (auto ligne : sections[Negatif]) listes.MotsNegatifs.push_back(MotScore(ligne));

    std::vector<LigneDialogue> dialogue = LitDialogue(sections[Dialogue]);
    for (const auto& lu : dialogue) {
        const size_t appel = lu.appel(dialogue);
        if (appel == 0) continue;
        const std::string reference = " -" + Text::toString(appel);
        for (const auto& mot : lu.motsCles) {
            std::string& entree = listes.IndexMotsCles.emplace_back();
            entree.reserve(1 + mot.size() + reference.size());
            entree.append(1, ' ').append(mot).append(reference);
        }
    }
    for (auto& lu : dialogue)
        if (lu.place != 0) listes.Questions.push_back(std::move(lu.phrase));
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

LineList EcritScript(const ScriptEdition& script, std::vector<OrigineLigne>* origines) {
    LineList lignes;
    auto origine = [&](int section, size_t entree) {
        if (origines) origines->resize(lignes.size(), {section, entree});
    };
    AjouteLignes(script.Qualite, lignes);
    origine(-1, 0);
    int s = 0;
    for (const LineList* section :
         {&script.Debuts, &script.Corps, &script.Fins, &script.Positifs, &script.Negatifs}) {
        for (size_t n = 0; n < section->size(); ++n) {
            AjouteLignes(Text::toString(static_cast<long long>(n)) + " - " + (*section)[n], lignes);
            origine(s, n);
        }
        lignes.emplace_back(kMarqueur);
        origine(-1, 0);
        ++s;
    }
    return lignes;
}
