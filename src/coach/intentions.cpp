/*
 * Reads the intentions file into Intention records and matches the words of questions and answers
 * against their phrases. Each phrase list is split on "|" into alternatives, and each alternative
 * on "..." into parts. Decoupe cuts each part into words, which are kept as stems, so all matching
 * compares stems. de picks the intention a question shows; attendus then lists which of that
 * intention's expected phrases an answer holds.
 */
#include "coach/intentions.h"

#include "coach/racineur.h"
#include "text/text.h"

namespace {

// Splits at every separator and keeps empty pieces: "a||b" on "|" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> morceaux(const std::string& texte, const std::string& separateur) {
    std::vector<std::string> v;
    size_t debut = 0;
    while (true) {
        const size_t fin = texte.find(separateur, debut);
        v.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) return v;
        debut = fin + separateur.size();
    }
}

// A part that cuts into no words is dropped, and so is a phrase left with no part, so an empty
// piece between two "|" adds nothing.
std::vector<Tournure> tournures(const std::string& liste, const Racineur& racineur) {
    std::vector<Tournure> v;
    for (const auto& phrase : morceaux(liste, "|")) {
        Tournure t;
        for (const auto& partie : morceaux(phrase, "...")) {
            std::vector<std::string> racines;
            for (const Mot& m : Decoupe(partie, racineur)) racines.push_back(m.racine);
            if (!racines.empty()) t.push_back(std::move(racines));
        }
        if (!t.empty()) v.push_back(std::move(t));
    }
    return v;
}

// The words of one part from word i, within one sentence.
bool a(const std::vector<Mot>& mots, size_t i, const std::vector<std::string>& partie) {
    // A part that would run past the last word fails at once, so the loop never reads beyond mots.
    // Every word of the part must share word i's sentence.
    if (i + partie.size() > mots.size()) return false;
    for (size_t k = 0; k < partie.size(); ++k)
        if (mots[i + k].phrase != mots[i].phrase || !mots[i + k].aPourRacine(partie[k])) return false;
    return true;
}

// Where the phrase starts in words [0, fin), its parts in order; npos when it is not there.
size_t cherche(const std::vector<Mot>& mots, size_t fin, const Tournure& t, const std::vector<bool>* compte) {
    // Tries each start in order and returns the first that completes. Each later part is searched
    // for from where the previous part ended, skipping any words between, but only while the
    // part's start is before fin. Example "pourquoi ... notre": "pourquoi" found at word 2, then
    // words from 3 on are scanned for "notre".
    for (size_t i = 0; i < fin; ++i) {
        // With compte given, a phrase may only start on a word that counts. The later parts are
        // not checked against compte.
        if ((compte && !(*compte)[i]) || !a(mots, i, t[0])) continue;
        size_t suite = i + t[0].size();
        bool tout = true;
        for (size_t p = 1; p < t.size() && tout; ++p) {
            while (suite < fin && !a(mots, suite, t[p])) ++suite;
            tout = suite < fin;
            suite += t[p].size();
        }
        if (tout) return i;
    }
    return std::string::npos;
}

// Forms whose answer must come at once; attendus searches only the first two sentences for them.
bool repondTout(Forme f) { return f == Forme::Motivation || f == Forme::Factuel; }

}  // namespace

// An empty or unknown name gives Libre.
Forme FormeNommee(const std::string& nom) {
    static const std::pair<const char*, Forme> formes[] = {
        {"recit", Forme::Recit},           {"methode", Forme::Methode}, {"parcours", Forme::Parcours},
        {"motivation", Forme::Motivation}, {"defaut", Forme::Defaut},   {"factuel", Forme::Factuel},
        {"questions", Forme::Questions}};
    for (const auto& [n, f] : formes)
        if (nom == n) return f;
    return Forme::Libre;
}

// A "[nom forme]" line opens a new intention, and the "cle : valeur" lines after it fill that
// latest one. Such lines met before any header are ignored.
Intentions::Intentions(const LineList& lignes, const Racineur& racineur) {
    for (const auto& ligne : Lines::entries(lignes)) {
        if (ligne.front() == '[' && ligne.back() == ']') {
            const std::string entete = Text::trim(ligne.substr(1, ligne.size() - 2));
            const size_t blanc = entete.find(' ');
            Intention i;
            i.nom = entete.substr(0, blanc);
            // The form is the text after the first space; a header with no space gets Libre
            // through the empty name.
            i.forme = FormeNommee(blanc == std::string::npos ? "" : Text::trim(entete.substr(blanc)));
            intentions_.push_back(std::move(i));
            continue;
        }
        const size_t deux = ligne.find(':');
        if (intentions_.empty() || deux == std::string::npos) continue;
        const std::string cle = Text::trim(ligne.substr(0, deux));
        // contenu sets the flag only when its value is exactly "issues". The line still goes
        // through the phrase parsing below, whose result is then thrown away.
        if (cle == "contenu")
            intentions_.back().issuesAttendues = Text::trim(ligne.substr(deux + 1)) == "issues";
        auto v = tournures(ligne.substr(deux + 1), racineur);
        // question lines add to questions and attendu lines to attendus. Any other key is parsed
        // and discarded.
        auto& cible = cle == "question" ? intentions_.back().questions : intentions_.back().attendus;
        if (cle == "question" || cle == "attendu") cible.insert(cible.end(), v.begin(), v.end());
    }
}

// Intentions are tried in file order, so when a question holds phrases of two intentions the
// earlier one wins.
const Intention* Intentions::de(const Lecture& question) const {
    for (const auto& intention : intentions_)
        for (const auto& t : intention.questions)
            if (cherche(question.mots, question.mots.size(), t, nullptr) != std::string::npos)
                return &intention;
    return nullptr;
}

std::vector<Occurrence> Intentions::attendus(const Intention& intention, const Lecture& reponse) const {
    size_t fin = reponse.mots.size();
    // fin drops to the first word whose sentence number is 2 or more; setting fin to i also ends
    // the loop.
    if (repondTout(intention.forme))
        for (size_t i = 0; i < fin; ++i)
            if (reponse.mots[i].phrase >= 2) fin = i;
    std::vector<Occurrence> trouves;
    // Each expected phrase counts once, at its first match, and the occurrence covers only the
    // words of its first part.
    for (const auto& t : intention.attendus)
        if (const size_t i = cherche(reponse.mots, fin, t, &reponse.compte); i != std::string::npos)
            trouves.push_back({i, i + t[0].size()});
    return trouves;
}
