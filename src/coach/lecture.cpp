/*
 * Builds a Lecture from an answer's text. The steps run in order: cut into words, tag the words,
 * mark repetitions, find the lists' entries, then work out negation, denied qualities, negative
 * entries left standing, an omitted "ne", the words that count, and lists. Later steps read what
 * earlier ones filled: compteMots needs repete and qualitesNiees, and chercheListes needs compte,
 * so the calls in Lis must keep this order. Results are kept either as one flag per word or as
 * ranges of words.
 */
#include "coach/lecture.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace {

bool parmi(const std::string& mot, std::initializer_list<std::string_view> liste) {
    return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

bool negateur(const std::string& plie) {
    return parmi(plie, {"pas", "jamais", "aucun", "aucune", "sans", "ni", "peu", "guere", "nullement"});
}

bool sujet(const std::string& plie) {
    return parmi(plie, {"je", "j", "tu", "il", "elle", "on", "c", "ca", "nous", "vous", "ils", "elles"});
}

// Turns word ranges [premier, fin) into one flag per word; overlapping ranges simply mark a word
// twice.
std::vector<bool> marques(size_t n, const std::vector<Occurrence>& occurrences) {
    std::vector<bool> dedans(n, false);
    for (const auto& o : occurrences)
        for (size_t k = o.premier; k < o.fin; ++k) dedans[k] = true;
    return dedans;
}

// Each negator outside a positive negation denies up to three words after it in its clause, but
// not itself. "pas du tout motivé" marks "du", "tout" and "motivé". A negator inside a positive
// range is skipped; words it shields can still be marked by a negator before that range.
std::vector<bool> negations(const std::vector<Mot>& mots, const std::vector<bool>& positive) {
    std::vector<bool> nie(mots.size(), false);
    for (size_t j = 0; j < mots.size(); ++j) {
        if (positive[j] || !negateur(mots[j].plie)) continue;
        if (mots[j].plie == "peu" && j > 0 && mots[j - 1].plie == "un")
            continue;  // "un peu trop" denies nothing
        for (size_t k = j + 1; k < mots.size() && k <= j + 3 && mots[k].proposition == mots[j].proposition;
             ++k)
            nie[k] = true;
    }
    return nie;
}

// "je sais pas": a subject at most three words before "pas", "jamais" or "rien",
// and no "ne" between them.
std::vector<Occurrence> neOmis(const std::vector<Mot>& mots, const std::vector<bool>& positive) {
    std::vector<Occurrence> trouves;
    // Starts at 1 because a subject must come before the negating word.
    for (size_t j = 1; j < mots.size(); ++j) {
        if (positive[j] || !parmi(mots[j].plie, {"pas", "jamais", "rien"})) continue;
        // Looks back at most three words within the clause, and the first "ne", "n" or subject met
        // decides. "je sais pas": from "pas" (j=2), "sais" is passed and "je" at 0 is a subject,
        // giving the occurrence {0, 3}.
        for (size_t p = j; p-- > 0 && p + 3 >= j && mots[p].proposition == mots[j].proposition;) {
            if (mots[p].plie == "ne" || mots[p].plie == "n") break;
            if (sujet(mots[p].plie)) {
                trouves.push_back({p, j + 1});
                break;
            }
        }
    }
    return trouves;
}

// Runs of three qualities or more with nothing but "et", "ou" or "très" between them.
void suitesDeQualites(const Lecture& l, std::vector<Occurrence>& listes) {
    const auto& qualites = l[Liste::Qualites];
    // Two consecutive entries of the qualities list join when only "et", "ou", "tres" or "aussi"
    // fill the gap between them. Any other word in the gap ends the run, and a then restarts at b,
    // so each entry joins at most one run.
    for (size_t a = 0; a < qualites.size();) {
        size_t b = a + 1;
        while (b < qualites.size()) {
            size_t k = qualites[b - 1].fin;
            while (k < qualites[b].premier && parmi(l.mots[k].plie, {"et", "ou", "tres", "aussi"})) ++k;
            if (k != qualites[b].premier) break;
            ++b;
        }
        if (b - a >= 3) listes.push_back({qualites[a].premier, qualites[b - 1].fin});
        a = b;
    }
}

// Sentences without a subject, made of three pieces or more between commas,
// nearly all of one or two words: "Sympa, cool, tranquille."
void piecesCourtes(const std::vector<Mot>& mots, std::vector<Occurrence>& listes) {
    // Works sentence by sentence. Any subject word rules a sentence out. Each clause is one piece,
    // and a piece is long when it has more than two words. A list needs at least three pieces,
    // with at most a quarter of them long: 4 pieces with 1 long passes (4 ≤ 4), but 3 pieces with
    // 1 long fails (4 > 3).
    for (size_t debut = 0; debut < mots.size();) {
        size_t fin = debut;
        bool sujets = false;
        while (fin < mots.size() && mots[fin].phrase == mots[debut].phrase) sujets |= sujet(mots[fin++].plie);
        size_t pieces = 0, longues = 0;
        for (size_t k = debut; k < fin;) {
            size_t e = k;
            while (e < fin && mots[e].proposition == mots[k].proposition) ++e;
            ++pieces;
            if (e - k > 2) ++longues;
            k = e;
        }
        if (!sujets && pieces >= 3 && longues * 4 <= pieces) listes.push_back({debut, fin});
        debut = fin;
    }
}

// Clauses are numbered in order, so the clauses that deny a quality are marked
// once and each word looks its clause up: linear in the answer's length.
void compteMots(Lecture& l) {
    l.compte.assign(l.mots.size(), true);
    // Sized from the last word's clause number, the largest since clauses are numbered in order;
    // an empty answer gives an empty vector.
    std::vector<bool> niee(l.mots.empty() ? 0 : static_cast<size_t>(l.mots.back().proposition) + 1, false);
    // A denied quality takes its whole clause out of the count, not just the quality's words.
    for (const auto& q : l.qualitesNiees) niee[static_cast<size_t>(l.mots[q.premier].proposition)] = true;
    for (size_t k = 0; k < l.mots.size(); ++k)
        if (niee[static_cast<size_t>(l.mots[k].proposition)] || l.repete[k]) l.compte[k] = false;
    for (size_t k = 0; k < l.mots.size(); ++k) {
        // Elided words ("j'") are left out of both totals.
        l.motsDits += !l.mots[k].elide;
        l.motsComptes += l.compte[k] && !l.mots[k].elide;
    }
}

// A sentence said before, whole, or a run of kLongueurRepetee words said
// before: hashed once each, so that the cost stays linear.
constexpr size_t kLongueurRepetee = 6;

std::vector<bool> Repetes(const std::vector<Mot>& mots, std::vector<Occurrence>& repetitions) {
    std::vector<bool> repete(mots.size(), false);
    // marque flags the words. It then extends the last recorded range when the new one starts at
    // or before that range's end, and otherwise appends a new range.
    const auto marque = [&](size_t debut, size_t fin) {
        for (size_t k = debut; k < fin; ++k) repete[k] = true;
        if (!repetitions.empty() && repetitions.back().fin >= debut)
            repetitions.back().fin = std::max(repetitions.back().fin, fin);
        else
            repetitions.push_back({debut, fin});
    };
    // Sentences, then clauses of three words or more ("je reste calme, je reste calme").
    std::unordered_set<std::string> phrases, propositions, suites;
    for (size_t debut = 0; debut < mots.size();) {
        size_t fin = debut;
        std::string phrase;
        while (fin < mots.size() && mots[fin].phrase == mots[debut].phrase) phrase += mots[fin++].plie + ' ';
        // A sentence of three words or more, said again word for word in folded form, marks every
        // copy after the first; the first copy is never marked.
        if (fin - debut >= 3 && !phrases.insert(phrase).second) marque(debut, fin);
        debut = fin;
    }
    for (size_t debut = 0; debut < mots.size();) {
        size_t fin = debut;
        std::string proposition;
        while (fin < mots.size() && mots[fin].proposition == mots[debut].proposition)
            proposition += mots[fin++].plie + ' ';
        // Clauses whose first word is already marked, typically inside a repeated sentence, are
        // not marked again.
        if (fin - debut >= 3 && !propositions.insert(proposition).second && !repete[debut])
            marque(debut, fin);
        debut = fin;
    }
    // Every window of six words is hashed, so a repeated run longer than six words shows up as
    // overlapping windows that marque joins. An answer of fewer than six words skips this pass.
    for (size_t i = 0; i + kLongueurRepetee <= mots.size(); ++i) {
        std::string suite;
        for (size_t k = i; k < i + kLongueurRepetee; ++k) suite += mots[k].plie + ' ';
        if (!suites.insert(suite).second && !repete[i]) marque(i, i + kLongueurRepetee);
    }
    return repete;
}

void chercheListes(Lecture& l) {
    suitesDeQualites(l, l.listes);
    piecesCourtes(l.mots, l.listes);
    const std::vector<bool> enListe = marques(l.mots.size(), l.listes);
    // Counts only words that count and are not elided, the same rule as motsComptes, so the two
    // totals can be compared.
    for (size_t k = 0; k < l.mots.size(); ++k) l.motsEnListe += enListe[k] && l.compte[k] && !l.mots[k].elide;
}

}  // namespace

Lecture Lis(std::string_view texte, const Repertoire& repertoire, const Racineur& racineur,
            const MotsOutils& outils, const Lexique* lexique) {
    Lecture l;
    l.mots = Decoupe(texte, racineur);
    l.etiquettes = Etiquette(l.mots, texte, outils, lexique);
    l.repete = Repetes(l.mots, l.repetitions);
    l.trouves = repertoire.trouve(l.mots);
    // Words inside a positive negation are shielded: their negators deny nothing, and they start
    // neither a denied quality nor a negative entry.
    const std::vector<bool> positive = marques(l.mots.size(), l[Liste::NegationsPositives]);
    l.nie = negations(l.mots, positive);
    // A quality is denied when its first word is marked in nie.
    for (const auto& q : l[Liste::Qualites])
        if (l.nie[q.premier] && !positive[q.premier]) l.qualitesNiees.push_back(q);
    for (Liste liste : {Liste::Negatif, Liste::Critiques})
        for (const auto& n : l[liste])
            if (!l.nie[n.premier] && !positive[n.premier]) l.negatifs.push_back(n);
    // Negatif and Critiques entries are merged, so they are sorted again by first word.
    std::sort(l.negatifs.begin(), l.negatifs.end(), [](auto a, auto b) { return a.premier < b.premier; });
    l.neOmis = neOmis(l.mots, positive);
    compteMots(l);
    chercheListes(l);
    return l;
}
