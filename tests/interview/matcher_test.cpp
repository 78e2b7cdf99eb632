/*
 * Checks the keyword matching against the plain reference rules of plain_rules.h. It covers the
 * multi-pattern automaton, the index that maps answer text to questions, the positive and negative
 * word counts, and whole interviews run through Entretien. Generateur draws index entries, words
 * and answers from a seeded mt19937, so every run replays the same cases. A failing ASSERT stops a
 * loop at the first case that disagrees and prints the trial and the text.
 */
#include "interview/matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <set>

#include "interview/answer.h"
#include "interview/entretien.h"
#include "interview/muted.h"
#include "interview/plain_rules.h"
#include "text/text.h"

namespace {

// Keeps each occurrence's entry and question in order, so the result compares directly with the
// pairs that plain::cles returns.
std::vector<std::pair<int, int>> paires(const std::vector<IndexReponses::Occurrence>& occurrences) {
    std::vector<std::pair<int, int>> out;
    for (const auto& o : occurrences) out.emplace_back(o.entree, o.question);
    return out;
}

// Small alphabets make keys overlap, nest and repeat; the accented and high
// bytes make sure no byte is treated as a sign.
class Generateur {
public:
    // A fixed seed gives the same draws on every run, so a failure can be replayed.
    explicit Generateur(unsigned graine) : alea_(graine) {}

    // Both bounds are inclusive, so entier(0, 3) == 0 is a one-in-four draw.
    int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

    // The length can be 0, so empty words, and empty keys built from them, are drawn as well.
    std::string mot(int longueurMax) {
        // The letters a and b appear twice, so each is drawn twice as often as any other byte. The
        // hyphen lets a word contain a hyphen without a blank before it.
        static const std::string lettres = "abab\xE9\xE8\xFF\x80\x92-";
        std::string m;
        const int n = entier(0, longueurMax);
        for (int i = 0; i < n; ++i) m += lettres[entier(0, static_cast<int>(lettres.size()) - 1)];
        return m;
    }

    // Draws 0 to 4 give references the plain rules reject: empty, not digits, zero, one past the
    // last question, and a number too large for from_chars. Draw 5 gives a valid number with a
    // leading zero, such as "03" for question 3. The other four draws in ten give a plain valid
    // number. nbQuestions must be at least 1 for the range to be valid.
    std::string reference(size_t nbQuestions) {
        switch (entier(0, 9)) {
            case 0:
                return "";
            case 1:
                return "x" + std::to_string(entier(1, 3));
            case 2:
                return "0";
            case 3:
                return std::to_string(nbQuestions + 1);
            case 4:
                return "99999999999999999999999";
            case 5:
                return "0" + std::to_string(entier(1, static_cast<int>(nbQuestions)));
            default:
                return std::to_string(entier(1, static_cast<int>(nbQuestions)));
        }
    }

    // A word holds no blank, so the one-in-twenty branch never contains " -". In the hyphen
    // branch, " ab" gives " ab - -2", whose last " -" makes the key " ab - ".
    std::string entreeIndex(size_t nbQuestions) {
        if (entier(0, 19) == 0) return mot(6);  // no " -" at all
        std::string cle = " " + mot(4);
        if (entier(0, 3) == 0) cle += " " + mot(3);  // two words
        if (entier(0, 5) == 0) cle += " -";          // a hyphen inside the key
        return cle + " -" + reference(nbQuestions);
    }

    // Builds up to 12 pieces. One piece in three is a key or word from amorces, so matches really
    // occur; the rest are random words. Each piece is followed by one blank, or two in one case of
    // four, so a text always ends with a blank unless it is empty.
    std::string texte(const std::vector<std::string>& amorces) {
        std::string t;
        const int morceaux = entier(0, 12);
        for (int i = 0; i < morceaux; ++i) {
            if (!amorces.empty() && entier(0, 2) == 0)
                t += amorces[entier(0, static_cast<int>(amorces.size()) - 1)];
            else
                t += mot(5);
            t += entier(0, 3) == 0 ? "  " : " ";
        }
        return t;
    }

private:
    std::mt19937 alea_;
};

// Each pattern is reported at most once per search, however often it occurs: "hehehe she" holds he
// four times but yields one he. Patterns may also nest or overlap.
TEST(Automate, FindsEveryPatternOnceIncludingNestedAndOverlapping) {
    Automate a;
    const int he = a.Ajoute("he"), she = a.Ajoute("she"), his = a.Ajoute("his"), hers = a.Ajoute("hers");
    EXPECT_EQ(a.Ajoute("he"), he);  // equal patterns share an id
    // An empty pattern is refused with -1 and is not counted.
    EXPECT_EQ(a.Ajoute(""), -1);
    const int e = a.Ajoute("e");
    // All patterns are added before Construit; the searches run after it. The five distinct
    // patterns are he, she, his, hers and e; the repeated "he" is not counted twice.
    a.Construit();
    EXPECT_EQ(a.NombreMotifs(), 5u);

    auto cherche = [&](std::string_view texte) {
        std::multiset<int> ids;
        a.Cherche(texte, [&](int id) { ids.insert(id); });
        return ids;
    };
    EXPECT_EQ(cherche("ushers"), (std::multiset<int>{she, he, e, hers}));
    EXPECT_EQ(cherche("hehehe she"), (std::multiset<int>{he, e, she}));
    // A blank between "hi" and "s" keeps "his" from matching.
    EXPECT_EQ(cherche("hi s"), (std::multiset<int>{}));
    EXPECT_EQ(cherche("this"), (std::multiset<int>{his}));
    EXPECT_EQ(cherche(""), (std::multiset<int>{}));
}

// With 2 questions, entries 3 (not digits), 4 (above 2), 6 (no " -") and 9 (zero) never match. "
// salaire -01" reads as question 1. Entry 8, " -1", has a single blank as its key, so it matches
// any text that contains a blank.
TEST(Matcher, KeywordIndexEdgeCases) {
    const LineList index{" salaire -1",  " salaire -2", " savoir-faire -1", " prime -x", " bonus -3",
                         " salaire -01", "sans tiret",  " a b -2",          " -1",       " bonus -0"};
    IndexReponses r;
    r.Construit(index, 2);
    using P = std::vector<std::pair<int, int>>;
    // " mon salaire " holds the key " salaire ", so entries 0, 1 and 5 match, and the lone-blank
    // entry 8 matches too.
    EXPECT_EQ(paires(r.Cherche(" mon salaire ")), (P{{0, 0}, {1, 1}, {5, 0}, {8, 0}}));
    EXPECT_EQ(paires(r.Cherche(" savoir-faire ")), (P{{2, 0}, {8, 0}}));
    EXPECT_EQ(paires(r.Cherche(" savoir ")), (P{{8, 0}}));
    // " salaires " does not contain " salaire " with its closing blank, and the prime and bonus
    // entries are rejected, so only entry 8 is left.
    EXPECT_EQ(paires(r.Cherche(" salaires prime bonus ")), (P{{8, 0}}));
    EXPECT_EQ(paires(r.Cherche(" a b ")), (P{{7, 1}, {8, 0}}));
    // An empty text holds no blank, so even entry 8 is absent.
    EXPECT_EQ(paires(r.Cherche("")), P{});
}

// Keys a script gives begin and end with a blank and are looked up whole; any
// other key must still be found wherever it occurs, alongside them.
TEST(Matcher, KeysNotBoundedByBlanksAgreeWithThePlainRules) {
    // These keys are "salaire ", "prime ", "x  " and "  ": in "x  -1" the last " -" follows the
    // second blank, so the key is "x  ". There is also a duplicate key and one made of high bytes.
    const LineList index{" salaire -1", "salaire -2", "prime -1", " a b-c -2",  "x  -1",
                         " -2",         "  -1",       " bon- -2", "salaire -1", "\xE9t\xE9 -2"};
    IndexReponses r;
    r.Construit(index, 2);
    for (const std::string texte : {" mon salaire ", "salaire", " une prime ", "primes", "xx  y", " a b-c ",
                                    "", " ", "  ", "bon- bon-", " \xE9t\xE9 ", "\xE9t\xE9"}) {
        EXPECT_EQ(paires(r.Cherche(texte)), plain::cles(index, 2, texte)) << "[" << texte << "]";
        // The same text asked a second time must give the same pairs, so no state may carry over
        // from one search to the next.
        EXPECT_EQ(paires(r.Cherche(texte)), plain::cles(index, 2, texte)) << "asked again [" << texte << "]";
    }
}

// 300 trials with up to 40 entries and 8 questions each. Every trial checks 20 texts against both
// the index and the word counts.
TEST(Matcher, AgreesWithThePlainRulesOnGeneratedLists) {
    Generateur g(20240611);
    for (int essai = 0; essai < 300; ++essai) {
        const size_t nbQuestions = static_cast<size_t>(g.entier(1, 8));
        LineList index, positifs, negatifs;
        std::vector<std::string> amorces;
        for (int i = g.entier(0, 40); i > 0; --i) {
            index.push_back(g.entreeIndex(nbQuestions));
            // The prefix ends at the key's closing blank. For an entry without " -", rfind gives
            // npos, and npos + 1 wraps to 0, so the prefix is empty.
            amorces.push_back(index.back().substr(0, index.back().rfind(" -") + 1));
        }
        for (int i = g.entier(0, 15); i > 0; --i) positifs.push_back(g.mot(4));
        for (int i = g.entier(0, 15); i > 0; --i) negatifs.push_back(g.mot(4));
        // A word in both lists must be counted as positive and as negative.
        if (!positifs.empty()) negatifs.push_back(positifs.front());  // a word in both lists
        amorces.insert(amorces.end(), positifs.begin(), positifs.end());

        IndexReponses rapide;
        rapide.Construit(index, nbQuestions);
        MotsScore mots;
        mots.Construit(positifs, negatifs);
        for (int r = 0; r < 20; ++r) {
            const std::string texte = g.texte(amorces);
            ASSERT_EQ(paires(rapide.Cherche(texte)), plain::cles(index, nbQuestions, texte))
                << "essai " << essai << " texte [" << texte << "]";
            const MotsScore::Compte compte = mots.Cherche(texte);
            ASSERT_EQ(compte.positifs, plain::compte(positifs, texte)) << essai << " [" << texte << "]";
            ASSERT_EQ(compte.negatifs, plain::compte(negatifs, texte)) << essai << " [" << texte << "]";
        }
    }
}

// Tirage(n) always returns n - 1, so every draw the interview makes is fixed and each trial
// repeats exactly.
class HasardFixe : public Hasard {
public:
    int Tirage(int n) override { return n - 1; }
};

// The length bonus: up to 10 characters gives -5, 11 to 20 gives 0, up to 30 gives 5, up to 50
// gives 10, up to 70 gives 15, and up to 999 gives 20. Longer answers get 0. For example, a length
// of 25 gives 5.
int bandePlain(size_t longueur) {
    const std::pair<size_t, int> bandes[] = {{10, -5}, {20, 0}, {30, 5}, {50, 10}, {70, 15}, {999, 20}};
    for (auto [jusqua, ecart] : bandes)
        if (longueur <= jusqua) return ecart;
    return 0;
}

// Whole interviews on generated scripts: the engine's Trouvees, marks and
// score follow the plain rules answer after answer.
TEST(Matcher, EngineAgreesWithThePlainRulesOnGeneratedScripts) {
    Generateur g(77);
    HasardFixe hasard;
    VueMuette vue;
    OffreMuette offre;
    for (int essai = 0; essai < 60; ++essai) {
        std::vector<std::string> amorces;
        // The script has a quality line, an intro, then Dialogue. It opens with an entry numbered
        // 99 whose phrase has no keywords.
        LineList script{"Recruteur", "0 - Bonjour", "\\*", "99 - /Une question toujours gardée"};
        for (int e = g.entier(1, 12); e > 0; --e) {
            std::string mots;
            for (int k = g.entier(0, 4); k > 0; --k) {
                const std::string mot = g.mot(4);
                mots += (mots.empty() ? "" : ",") + mot;
                // The answer pieces are bounded by blanks, as the keys the script reader builds
                // are.
                amorces.push_back(" " + mot + " ");
            }
            // Numbers repeat and some phrases are dropped (20 characters or fewer).
            script.push_back(std::to_string(g.entier(0, 6)) + " - " + mots + "/Question " +
                             std::to_string(e) + std::string(g.entier(0, 1) ? 12 : 2, '.'));
        }
        // After Dialogue come the Conclusions, then the positive and then the negative words, each
        // section closed by a marker.
        script.insert(script.end(), {"\\*", "0 - Au revoir", "\\*"});
        for (int i = g.entier(0, 8); i > 0; --i) {
            script.push_back("0 - " + g.mot(3));
            amorces.push_back(g.mot(3));
        }
        script.push_back("\\*");
        for (int i = g.entier(0, 8); i > 0; --i) script.push_back("0 - " + g.mot(3));
        script.push_back("\\*");

        Entretien entretien(hasard, vue, offre);
        // Prepare and Commence must both succeed before any answer is given; the title passed is
        // empty.
        ASSERT_TRUE(entretien.Prepare(script));
        ASSERT_TRUE(entretien.Commence("Nom", "Prenom", "", script));
        // A copy of the questions on which the expected "*" marks are applied as answers find
        // them.
        LineList questions = entretien.listes().Questions;
        int score = entretien.Score;
        // Each answer's expected results are worked out from the state before Repond, then
        // compared with the engine's state after it.
        while (entretien.reponseOuverte()) {
            const std::string brute = g.texte(amorces);
            const std::string preparee = PrepareReponse(brute);
            LineList trouvees;
            // Keys are looked up only in answers longer than 4 characters, and only in their
            // accent-free form.
            if (preparee.size() > 4) {
                for (auto [entree, q] :
                     plain::cles(entretien.listes().IndexMotsCles, questions.size(), SansAccents(preparee))) {
                    // A question already marked "*" is found once only. Because the mark is set
                    // inside the loop, a second entry for the same question in the same answer is
                    // skipped too.
                    if (questions[q].starts_with('*')) continue;
                    trouvees.push_back(questions[q]);
                    questions[q] = "*" + questions[q];
                }
            }
            // The words are counted in the prepared answer with its accents, not in the folded
            // one. For example, a 25-character answer with one positive word adds 5 + 10 = 15.
            score += bandePlain(preparee.size()) +
                     10 * plain::compte(entretien.listes().MotsPositifs, preparee) -
                     10 * plain::compte(entretien.listes().MotsNegatifs, preparee);
            entretien.Repond(brute);
            if (preparee.size() > 4) {
                // For short answers the found list is not checked.
                ASSERT_EQ(entretien.trouvees(), trouvees) << essai << " [" << brute << "]";
            }
            ASSERT_EQ(entretien.listes().Questions, questions) << essai << " [" << brute << "]";
            ASSERT_EQ(entretien.Score, score) << essai << " [" << brute << "]";
        }
    }
}

}  // namespace
