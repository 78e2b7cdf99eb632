/*
 * Builds, in Windows-1252, the texts the interview feedback shows: the typed form of a score word
 * or keyword, the answer cut into pieces marked with points, a feedback line per answer, the text
 * of what the recruiter did next, and FaitBilan's summary of the whole interview. Words are
 * searched in the prepared answer from PrepareReponse; place i of that text matches place debut +
 * i - 1 of the typed answer once its leading blanks are skipped, which is how a match leads back
 * to the typed letters. FaitBilan picks the best and weakest answers, then adds one piece of
 * advice for each rule that an answer broke.
 */
#include "interview/bilan.h"

#include <algorithm>

#include "interview/answer.h"
#include "interview/entretien.h"
#include "text/cp1252.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// Turns the UTF-8 literals of this source into the Windows-1252 the core texts use.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// ASCII letters of either case pass via the 0x20 bit; any other byte counts as a letter when
// Letters::fold gives something other than the byte itself.
bool lettre(char c) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet < 0x80) return (octet | 0x20) >= 'a' && (octet | 0x20) <= 'z';
    return Letters::fold(octet) != std::string_view(&c, 1);
}

// A mark spreads to the letters around it, up to the ends of the typed word.
void EtendAuxMots(const std::string& brute, std::vector<int>& marques) {
    // A mark moves only onto an unmarked letter next to a marked letter, so it stops at blanks and
    // signs.
    const auto etend = [&](size_t vers, size_t depuis) {
        if (marques[vers] == 0 && marques[depuis] != 0 && lettre(brute[vers]) && lettre(brute[depuis]))
            marques[vers] = marques[depuis];
    };
    // A forward pass and then a backward one carry a mark to both ends of its typed word: a match
    // on the start of a longer word marks the rest of that word.
    for (size_t i = 1; i < brute.size(); ++i) etend(i, i - 1);
    for (size_t i = brute.size(); i-- > 1;) etend(i - 1, i);
}

// French quotation marks with a blank inside each.
std::string guillemets(const std::string& mot) { return w("« ") + mot + w(" »"); }

// "1 réponse", "3 réponses".
std::string nombre(int n, std::string_view singulier, std::string_view pluriel) {
    // Only n above 1 takes the plural, so 0 and 1 give "0 mot" and "1 mot".
    return Text::toString(n) + " " + w(n > 1 ? pluriel : singulier);
}

// The words of the typed answer around the first place where cherchee holds
// motif; cherchee is the prepared answer or a letter-for-letter form of it.
std::string tapes(const std::string& brute, const std::string& cherchee, std::string_view motif) {
    // Leading bytes up to 32 are skipped, as the prepared answer starts just after them, past its
    // framing blank.
    size_t debut = 0;
    while (debut < brute.size() && static_cast<unsigned char>(brute[debut]) <= 32) ++debut;
    // An empty motif matches nothing, so the caller falls back to the script's word.
    const size_t at = motif.empty() ? std::string::npos : cherchee.find(motif);
    if (at == std::string::npos) return {};
    // Framing blanks are cut from the match, which is then widened to whole words of cherchee: "
    // je suis motive " searched for "motiv" widens to "motive".
    size_t a = at, b = at + motif.size();
    while (a < b && cherchee[a] == ' ') ++a;
    while (b > a && cherchee[b - 1] == ' ') --b;
    while (a > 0 && cherchee[a - 1] != ' ') --a;
    while (b < cherchee.size() && cherchee[b] != ' ') ++b;
    // The blanks that frame the prepared answer are never part of a word.
    if (a == b || a == 0 || debut + b - 1 > brute.size()) return {};
    // A start of at least 1 keeps debut + a - 1 inside the typed answer.
    return brute.substr(debut + a - 1, b - a);
}

}  // namespace

// When the word cannot be traced to the typed answer, the script's word is shown as it is.
std::string MotTape(const AnalyseReponse& a, const std::string& mot) {
    std::string tape = tapes(a.reponse, PrepareReponse(a.reponse), mot);
    return tape.empty() ? mot : tape;
}

// Blanks around the key allow only whole-word matches, and SansAccents changes one byte for one
// byte, so places still line up with the typed answer.
std::string CleTapee(const AnalyseReponse& a, const std::string& cle) {
    std::string tape = tapes(a.reponse, SansAccents(PrepareReponse(a.reponse)), " " + cle + " ");
    return tape.empty() ? cle : tape;
}

std::string Joint(const std::vector<Morceau>& morceaux) {
    std::string out;
    for (const auto& m : morceaux) out += m.texte;
    return out;
}

// Positive values get a plus and negative ones keep their minus: 5 gives "+5", -10 gives "-10", 0
// gives "0".
std::string Signe(int n) {
    std::string out = n > 0 ? "+" : "";
    return out += Text::toString(n);
}

// Only the score-word pieces carry points, so a renderer can colour them; the framing pieces are
// given none.
std::vector<Morceau> LigneRetour(const AnalyseReponse& a) {
    std::vector<Morceau> out;
    out.push_back({w("Réponse ") + Text::toString(a.numero) + " : " + Signe(a.ecart) + " (longueur " +
                   Signe(a.pointsLongueur)});
    for (const auto* liste : {&a.positifs, &a.negatifs})
        for (const auto& mot : *liste) {
            out.push_back({", "});
            out.push_back({guillemets(MotTape(a, mot.mot)) + " " + Signe(mot.points), mot.points});
        }
    out.push_back({w(") — score ") + Text::toString(a.score)});
    return out;
}

// The answer is cut into runs of bytes with equal marks, and the runs joined back give the typed
// answer unchanged.
std::vector<Morceau> ReponseMarquee(const AnalyseReponse& a) {
    const std::string& brute = a.reponse;
    size_t debut = 0, fin = brute.size();
    while (debut < fin && static_cast<unsigned char>(brute[debut]) <= 32) ++debut;
    while (fin > debut && static_cast<unsigned char>(brute[fin - 1]) <= 32) --fin;
    // Place i of the prepared answer is place debut + i - 1 of the typed one.
    const std::string preparee = PrepareReponse(brute);
    std::vector<int> marques(brute.size(), 0);
    // Marks are placed only when the prepared answer is exactly the trimmed answer plus its two
    // framing blanks, so places map one to one: "  Bonjour " has 7 bytes between debut 2 and fin
    // 9, and " bonjour " has 9. Otherwise the whole answer stays one unmarked piece.
    if (preparee.size() == fin - debut + 2) {
        for (const auto* liste : {&a.positifs, &a.negatifs})
            for (const auto& mot : *liste) {
                if (mot.mot.empty()) continue;
                // Every occurrence is marked, overlapping ones included, and the bounds keep the
                // framing blanks out.
                for (size_t at = preparee.find(mot.mot); at != std::string::npos;
                     at = preparee.find(mot.mot, at + 1))
                    for (size_t i = std::max<size_t>(at, 1);
                         i < std::min(at + mot.mot.size(), preparee.size() - 1); ++i) {
                        int& marque = marques[debut + i - 1];
                        // A negative mark is never overwritten, and negative words come after
                        // positive ones, so where they overlap the negative wins.
                        if (marque >= 0) marque = mot.points;
                    }
            }
        EtendAuxMots(brute, marques);
    }
    std::vector<Morceau> out;
    // An empty answer gives no pieces.
    for (size_t i = 0; i < brute.size(); ++i) {
        if (out.empty() || out.back().points != marques[i]) out.push_back({"", marques[i]});
        out.back().texte += brute[i];
    }
    return out;
}

// The keywords are shown as typed, with the plural label only for more than one.
std::string TexteSuite(const AnalyseReponse& a) {
    switch (a.suite) {
        case SuiteReponse::Ecoute:
            return w("Réponse trop courte : « Je vous écoute... »");
        case SuiteReponse::MotCle: {
            std::vector<std::string> cles;
            for (const auto& cle : a.motsCles) cles.push_back(guillemets(CleTapee(a, cle)));
            return w(a.motsCles.size() > 1 ? "Mots-clés " : "Mot-clé ") + Text::enumerate(cles) +
                   w(" : question appelée");
        }
        case SuiteReponse::Hasard:
            return w("Question tirée au hasard");
        case SuiteReponse::Conclusion:
            return w("Conclusion de l'entretien");
        case SuiteReponse::Relance:
            return w("Relance : il manquait un exemple précis ou un résultat");
    }
    // Reached only by a value outside the enumeration: no text.
    return {};
}

namespace {

// The best answer has the greatest key, the weakest the smallest, the earlier
// of equal ones; the weakest is left out when its key's first part is the best's.
template <typename Cle>
void choisit(Bilan& b, size_t n, Cle cle) {
    // Strict comparisons keep the earliest answer on ties, and the pairs compare first part first.
    size_t meilleure = 0, plusFaible = 0;
    for (size_t i = 1; i < n; ++i) {
        if (cle(i) > cle(meilleure)) meilleure = i;
        if (cle(i) < cle(plusFaible)) plusFaible = i;
    }
    b.meilleure = static_cast<int>(meilleure);
    // When the weakest's first part equals the best's, for instance when all notes are equal,
    // plusFaible is not set.
    if (cle(plusFaible).first < cle(meilleure).first) b.plusFaible = static_cast<int>(plusFaible);
}

void meilleureEtPlusFaible(Bilan& b, const std::vector<AnalyseReponse>& analyses) {
    // Without notes the key is the score change alone; with notes it is the note, then the change
    // on equal notes: notes 70, 70, 40 with changes 5, 12, -3 make answer 1 the best and answer 2
    // the weakest.
    if (b.notes.empty())
        choisit(b, analyses.size(), [&](size_t x) { return std::pair(analyses[x].ecart, 0); });
    else
        choisit(b, analyses.size(), [&](size_t x) { return std::pair(b.notes[x], analyses[x].ecart); });
}

}  // namespace

// paliers must hold at least one band, as its first and last bands are read once any answer
// exists.
Bilan FaitBilan(const std::vector<AnalyseReponse>& analyses, const std::vector<Evaluation>& evaluations,
                int score, int moyenneMots, std::span<const PalierLongueur> paliers) {
    Bilan b;
    b.score = score;
    b.reponses = static_cast<int>(analyses.size());
    b.moyenneMots = moyenneMots;
    // With no answers the summary holds only the counts, without advice.
    if (analyses.empty()) return b;
    // Notes are taken only when every answer has an assessment; otherwise the choice rests on the
    // changes alone.
    if (evaluations.size() == analyses.size())
        for (const auto& e : evaluations) b.notes.push_back(e.note);
    meilleureEtPlusFaible(b, analyses);

    // Négatif words by the form the candidate typed, one entry for each form.
    std::vector<std::string> courtes, longues, listes, negatifs, formesNegatifs;
    std::vector<int> fois;
    int pointsNegatifs = 0;
    for (const auto& a : analyses) {
        // An answer is too short when its length band took points off.
        if (a.pointsLongueur < 0) courtes.push_back(Text::toString(a.numero));
        // An answer is too long when its prepared length passes the last band's bound.
        if (a.longueur > paliers.back().jusqua) longues.push_back(Text::toString(a.numero));
        const int positifs = static_cast<int>(a.positifs.size());
        // An answer is a list when it has enough positive words and few words for each of them.
        if (positifs >= kListeMinimum && a.mots <= kMotsParMotListe * positifs)
            listes.push_back(Text::toString(a.numero));
        for (const auto& mot : a.negatifs) {
            pointsNegatifs += mot.points;
            const std::string tape = MotTape(a, mot.mot);
            // Typed forms are told apart ignoring ASCII case; the first spelling met is the one
            // shown.
            const std::string forme = Text::lowerAscii(tape);
            const auto place =
                std::find(formesNegatifs.begin(), formesNegatifs.end(), forme) - formesNegatifs.begin();
            if (static_cast<size_t>(place) == formesNegatifs.size()) {
                formesNegatifs.push_back(forme);
                negatifs.push_back(tape);
                fois.push_back(0);
            }
            // Counts each use of a form, across all answers.
            ++fois[static_cast<size_t>(place)];
        }
    }
    const auto ajoute = [&b](Regle regle, std::string texte) {
        b.conseils.push_back({regle, std::move(texte)});
    };
    const auto reponses = [](const std::vector<std::string>& numeros) {
        return w(numeros.size() > 1 ? "Les réponses " : "La réponse ") + Text::enumerate(numeros);
    };
    if (!courtes.empty()) {
        // Band bounds count the framing blanks of the prepared length, so kCadreReponse is taken
        // off to speak of typed characters.
        const std::string courte = "(" + Text::toString(paliers.front().jusqua - kCadreReponse) +
                                   w(" caractères ou moins) : ") + Text::toString(paliers.front().points) +
                                   " points";
        // The band paying the most points, the first one among equals.
        const PalierLongueur& meilleur = *std::max_element(
            paliers.begin(), paliers.end(), [](const auto& x, const auto& y) { return x.points < y.points; });
        // A band starts one past the previous band's bound, or at 1 for the first: bands up to 20
        // and then 60 make the second start at 21.
        const int debutMeilleur = &meilleur == paliers.data() ? 1 : (&meilleur - 1)->jusqua + 1;
        ajoute(Regle::Courtes,
               reponses(courtes) +
                   (courtes.size() > 1 ? w(" étaient trop courtes ") + courte + " chacune."
                                       : w(" était trop courte ") + courte + ".") +
                   w(" Développez : une réponse de ") + Text::toString(debutMeilleur - kCadreReponse) +
                   w(" caractères ou plus rapporte ") + Text::toString(meilleur.points) + " points.");
    }
    if (!longues.empty()) {
        // Beyond the last bound a length earns nothing, hence this advice.
        const std::string limite = Text::toString(paliers.back().jusqua - kCadreReponse);
        ajoute(Regle::Longues,
               reponses(longues) +
                   (longues.size() > 1 ? w(" dépassaient ") + limite +
                                             w(" caractères et n'ont rien rapporté pour leur longueur")
                                       : w(" dépassait ") + limite +
                                             w(" caractères et n'a rien rapporté pour sa longueur")) +
                   w(" : plusieurs réponses de quelques phrases valent mieux qu'un long monologue."));
    }
    // Each form appears once with its count, and the total adds up the points of every use.
    if (!negatifs.empty()) {
        std::vector<std::string> mots;
        for (size_t i = 0; i < negatifs.size(); ++i)
            mots.push_back(guillemets(negatifs[i]) + " (" + Text::toString(fois[i]) + " fois)");
        ajoute(Regle::Negatifs,
               w(negatifs.size() > 1 ? "Mots négatifs employés : " : "Mot négatif employé : ") +
                   Text::enumerate(mots) + ", " + Text::toString(pointsNegatifs) +
                   w(" points en tout. Tournez ces idées de façon positive."));
    }
    if (!listes.empty())
        ajoute(Regle::Listes,
               reponses(listes) +
                   w(listes.size() > 1 ? " ne sont guère qu'une liste" : " n'est guère qu'une liste") +
                   w(" de mots positifs : le recruteur attend des phrases, des faits, des exemples."));
    // The mean is checked even when no other rule fired.
    if (b.moyenneMots < kMoyenneConseillee)
        ajoute(Regle::Moyenne, w("Vos réponses comptent en moyenne ") + nombre(b.moyenneMots, "mot", "mots") +
                                   w(" : visez deux ou trois phrases, de 12 à 30 mots."));
    // « Rien à redire » would contradict the coach's advice printed beside it.
    const bool fautesCoach = evaluations.size() == analyses.size() &&
                             std::any_of(evaluations.begin(), evaluations.end(),
                                         [](const Evaluation& e) { return !e.conseils.empty(); });
    // Exactly one of these closes the advice, and only when no rule above fired; the coach's own
    // advice must be present for the first.
    if (b.conseils.empty() && fautesCoach)
        ajoute(Regle::VoirCoach, w("Longueur des réponses et mots du script : rien à signaler. Ce qui peut "
                                   "s'améliorer est dans les conseils du coach."));
    else if (b.conseils.empty())
        ajoute(Regle::RienARedire, w("Rien à redire : des réponses développées, sans mot négatif."));
    // The advice comes in rule order: short, long, negative words, lists, mean, then the closing
    // line.
    return b;
}
