#include "interview/script.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <unordered_map>

#include "interview/answer.h"
#include "interview/conseils.h"
#include "text/text.h"

namespace {

constexpr std::string_view kMarqueur = "\\*";
constexpr size_t kAucuneLigne = static_cast<size_t>(-1);

enum Section { Introduction, Dialogue, Conclusion, Positif, Negatif };

// A Dialogue number as the key entries are matched by: digits only, leading
// zeros dropped, so that "03" and "3" are one number; anything else bears no
// number and yields an empty key.
std::string_view CleNumero(std::string_view numero) {
    if (numero.empty()) return {};
    for (char c : numero)
        if (c < '0' || c > '9') return {};
    const size_t debut = numero.find_first_not_of('0');
    return debut == std::string_view::npos ? std::string_view("0") : numero.substr(debut);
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

namespace {

// The section walk, which only looks for the end markers: every section is a
// run of lines, so the readers take its entries where they stand.
PlanSections Plan(const LineList& script) {
    PlanSections plan;
    size_t ligne = 1;
    for (size_t s = 0; s < plan.debut.size(); ++s) {
        plan.debut[s] = ligne;
        plan.atteinte[s] = ligne < script.size();
        while (ligne < script.size())
            if (script[ligne++] == kMarqueur) {
                plan.fermee[s] = true;
                break;
            }
        plan.nombre[s] = ligne - plan.debut[s] - (plan.fermee[s] ? 1 : 0);
    }
    plan.suite = std::min(ligne, script.size());
    return plan;
}

std::span<const std::string> Entrees(const LineList& script, const PlanSections& plan, size_t s) {
    if (plan.nombre[s] == 0) return {};
    return std::span<const std::string>(script).subspan(plan.debut[s], plan.nombre[s]);
}

// An entry line's text as a view into the line (see TexteEntree).
std::string_view VueTexteEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    const size_t debut = tiret == std::string_view::npos ? 0 : tiret + 1;
    return Text::trimView(ligne.substr(debut, kLongueurTexte));
}

std::string_view VueNumeroEntree(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    return tiret == std::string_view::npos ? std::string_view()
                                           : CleNumero(Text::trimView(ligne.substr(0, tiret)));
}

}  // namespace

SectionsScript DecoupeSections(const LineList& script, PlanSections* plan) {
    const PlanSections lu = Plan(script);
    SectionsScript sections;
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto entrees = Entrees(script, lu, s);
        sections[s].assign(entrees.begin(), entrees.end());
    }
    if (plan) *plan = lu;
    return sections;
}

std::string TexteEntree(std::string_view ligne) { return std::string(VueTexteEntree(ligne)); }

bool TexteEntreeCoupe(std::string_view ligne) {
    const size_t tiret = ligne.find('-');
    return CoupeSensible(ligne.substr(tiret == std::string_view::npos ? 0 : tiret + 1), kLongueurTexte);
}

std::string NumeroEntree(std::string_view ligne) { return std::string(VueNumeroEntree(ligne)); }

std::string MotScore(std::string_view ligne) {
    std::string mot = TexteEntree(ligne);
    Text::lowerAsciiInPlace(mot);
    return mot;
}

namespace {

// Calls mot(piece) for each keyword of a keyword text, as written: cut at
// commas, trimmed, empty pieces left out. Lowering and folding change neither
// commas nor blanks, so a piece folded is the keyword LitMotsCles gives.
template <class F>
void PourMotsCles(std::string_view texte, F&& mot) {
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find(',', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view piece = Text::trimView(texte.substr(debut, fin - debut));
        if (!piece.empty()) mot(piece);
        debut = fin + 1;
    }
}

// A keyword as the interview indexes it: lowered and folded.
std::string MotCle(std::string_view piece) {
    std::string mot = SansAccents(piece);
    Text::lowerAsciiInPlace(mot);
    return mot;
}

// One Dialogue line's parts, as views into the line (see LigneDialogue).
struct PartiesDialogue {
    std::string_view phrase;
    bool phraseCoupee = false;
    bool barre = false;
    bool tiret = false;
    std::string_view numero;
    std::string_view motsCles;  // after the "-" of the part before the "/", uncut; when both stand there
};

PartiesDialogue Parties(std::string_view ligne) {
    PartiesDialogue lu;
    const size_t barre = ligne.find('/');
    lu.barre = barre != std::string_view::npos;
    const std::string_view tete = lu.barre ? ligne.substr(0, barre) : ligne;
    if (lu.barre) {
        const std::string_view reste = ligne.substr(barre + 1);
        lu.phrase = Text::trimView(reste.substr(0, kLongueurTexte));
        lu.phraseCoupee = CoupeSensible(reste, kLongueurTexte);
    } else {
        lu.phrase = VueTexteEntree(ligne);
        lu.phraseCoupee = TexteEntreeCoupe(ligne);
    }
    // A line without "/" still bears a number, which keywords of later lines
    // may refer to.
    const size_t tiret = tete.find('-');
    if (tiret == std::string_view::npos) return lu;
    lu.tiret = true;
    lu.numero = VueNumeroEntree(tete);
    if (lu.barre) lu.motsCles = tete.substr(tiret + 1);
    return lu;
}

}  // namespace

std::vector<std::string> LitMotsCles(std::string_view texte) {
    std::vector<std::string> mots;
    PourMotsCles(texte, [&mots](std::string_view piece) { mots.push_back(MotCle(piece)); });
    return mots;
}

namespace {

LigneDialogue LitParties(const PartiesDialogue& parties) {
    LigneDialogue lu;
    lu.phrase = parties.phrase;
    lu.phraseCoupee = parties.phraseCoupee;
    lu.barre = parties.barre;
    lu.tiret = parties.tiret;
    lu.numero = parties.numero;
    if (lu.barre && lu.tiret) {
        const std::string_view texte = parties.motsCles;
        lu.motsCles = LitMotsCles(texte.substr(0, kLongueurMotsCles));
        lu.motsClesCoupes = texte.size() > kLongueurMotsCles && LitMotsCles(texte) != lu.motsCles;
    }
    return lu;
}

}  // namespace

LigneDialogue LitLigneDialogue(std::string_view ligne) { return LitParties(Parties(ligne)); }

namespace {

// The first line bearing each number. Scripts number their lines from 0
// upwards, so small numbers go in a table and only the others in a map. Line
// indexes fit in 32 bits (a script file holds at most 16 MB), which keeps the
// table, touched whole, small.
class PremieresLignes {
public:
    explicit PremieresLignes(size_t nbLignes) : table_(nbLignes + 64, kAucune) {}

    // The first line bearing numero (digits, leading zeros dropped); ligne when it is the first.
    size_t Retient(std::string_view numero, size_t ligne) {
        if (numero.size() < 10) {
            size_t n = 0;
            for (char c : numero) n = n * 10 + static_cast<size_t>(c - '0');
            if (n < table_.size()) {
                if (table_[n] == kAucune) table_[n] = static_cast<uint32_t>(ligne);
                return table_[n];
            }
        }
        return autres_.try_emplace(std::string(numero), ligne).first->second;
    }

private:
    static constexpr uint32_t kAucune = UINT32_MAX;
    std::vector<uint32_t> table_;
    std::unordered_map<std::string, size_t> autres_;
};

// Walks the Dialogue entries in order, handing each to lit with its parts,
// its place in Questions (from 1; 0 for a phrase of 20 characters or fewer)
// and the line whose question its keywords call up: the first bearing the
// same number, which may be the line itself (npos when it bears none).
template <class Lignes, class F>
void ParcourtDialogue(const Lignes& lignes, F&& lit) {
    PremieresLignes premiere(lignes.size());
    size_t questions = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const PartiesDialogue parties = Parties(lignes[i]);
        const size_t place = parties.phrase.size() > 20 ? ++questions : 0;
        const size_t titulaire = parties.numero.empty() ? kAucuneLigne : premiere.Retient(parties.numero, i);
        lit(parties, place, titulaire);
    }
}

}  // namespace

std::vector<LigneDialogue> LitDialogue(const std::vector<std::string_view>& lignes) {
    std::vector<LigneDialogue> dialogue;
    dialogue.reserve(lignes.size());
    ParcourtDialogue(lignes, [&dialogue](const PartiesDialogue& parties, size_t place, size_t titulaire) {
        LigneDialogue& lu = dialogue.emplace_back(LitParties(parties));
        lu.place = place;
        lu.titulaire = titulaire;
    });
    return dialogue;
}

namespace {

// Each list's entries in one step, the lists reserved at their size: a script
// is read once per process, and a first read pays for every page it touches.
template <class F>
void AjouteEntrees(std::span<const std::string> lignes, LineList& liste, F&& lit) {
    liste.reserve(liste.size() + lignes.size());
    for (const auto& ligne : lignes) liste.push_back(lit(ligne));
}

// The Dialogue entries straight into Questions and the keyword index, with no
// value kept per line but its place, which later lines' keywords may call up.
void LitDialogueEntretien(std::span<const std::string> lignes, ListesEntretien& listes) {
    std::vector<uint32_t> places;
    places.reserve(lignes.size());
    listes.Questions.reserve(listes.Questions.size() + lignes.size());
    listes.IndexMotsCles.reserve(listes.IndexMotsCles.size() + lignes.size());
    std::string reference;
    ParcourtDialogue(lignes, [&](const PartiesDialogue& parties, size_t place, size_t titulaire) {
        places.push_back(static_cast<uint32_t>(place));
        if (place != 0) listes.Questions.emplace_back(parties.phrase);
        if (!parties.barre || !parties.tiret || titulaire == kAucuneLigne) return;
        const size_t appel = places[titulaire];
        if (appel == 0) return;
        reference = " -" + Text::toString(static_cast<long long>(appel));
        PourMotsCles(parties.motsCles.substr(0, kLongueurMotsCles), [&](std::string_view piece) {
            const std::string mot = MotCle(piece);
            std::string& entree = listes.IndexMotsCles.emplace_back();
            entree.reserve(1 + mot.size() + reference.size());
            entree.append(1, ' ').append(mot).append(reference);
        });
    });
}

}  // namespace

void LitScriptEntretien(const LineList& script, ListesEntretien& listes) {
    const PlanSections plan = Plan(script);
    AjouteEntrees(Entrees(script, plan, Introduction), listes.Intros, TexteEntree);
    AjouteEntrees(Entrees(script, plan, Conclusion), listes.Conclusions, TexteEntree);
    AjouteEntrees(Entrees(script, plan, Positif), listes.MotsPositifs, MotScore);
    AjouteEntrees(Entrees(script, plan, Positif), listes.PositifsEcrits, TexteEntree);
    AjouteEntrees(Entrees(script, plan, Negatif), listes.MotsNegatifs, MotScore);
    LitDialogueEntretien(Entrees(script, plan, Dialogue), listes);
}

ScriptEdition LitScriptEdition(const LineList& script) {
    ScriptEdition edition;
    if (script.empty()) return edition;
    edition.Qualite = script[0];
    const PlanSections plan = Plan(script);
    LineList* cibles[] = {&edition.Debuts, &edition.Corps, &edition.Fins, &edition.Positifs,
                          &edition.Negatifs};
    for (size_t s = 0; s < plan.debut.size(); ++s)
        AjouteEntrees(Entrees(script, plan, s), *cibles[s], TexteEntree);
    edition.Conseils = LitConseils(script);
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
    const size_t conseils = std::min(script.Conseils.size(), script.Corps.size());
    bool un = false;
    for (size_t n = 0; n < conseils; ++n) {
        if (script.Conseils[n].vide()) continue;
        lignes.push_back(LigneConseil(n, script.Conseils[n]));
        origine(Dialogue, n);
        un = true;
    }
    if (un) {
        lignes.emplace_back(kMarqueur);
        origine(-1, 0);
    }
    return lignes;
}
