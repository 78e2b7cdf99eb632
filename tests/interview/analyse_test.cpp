/*
 * Checks the per-answer analysis rows that Entretien keeps as an interview runs. A fixture wires
 * scripted draws, a recording view and a muted offer into one Entretien, and each Repond appends
 * an AnalyseReponse. The rows record the prepared length and its band points, the positive and
 * negative words found, the score change and what the recruiter did next. Hand-traced short
 * interviews fix exact rows and length bands. Random generated scripts then check that every row
 * agrees with the engine's score, with its own parts and with a plain reference word search.
 */
#include "interview/analyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "interview/answer.h"
#include "interview/bilan.h"
#include "interview/entretien.h"
#include "interview/entretientermine.h"
#include "interview/muted.h"
#include "interview/plain_rules.h"
#include "interview/vue_enregistree.h"
#include "text/cp1252.h"

namespace {

// Converts UTF-8 literals to Windows-1252, the encoding every script, answer and expected text
// here is compared in.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Draws the given values, then 0.
class HasardScripte : public Hasard {
public:
    std::deque<int> valeurs;
    // A queued value above n-1 is clamped to the last choice, and an empty queue always draws the
    // first.
    int Tirage(int n) override {
        if (valeurs.empty()) return 0;
        const int v = std::min(valeurs.front(), n - 1);
        valeurs.pop_front();
        return v;
    }
};

const std::string M = "\\*";
const std::string Q1 = "Quel salaire demandez-vous ?";
const std::string Q2 = w("Aimez-vous travailler en équipe ?");
const std::string C1 = "Nous vous rappellerons.";
const std::string kEcoute = w("Je vous écoute...");

// The first line is the recruiter's name, and M closes each section. Judged by the rows below, the
// sections are the greeting, the keyword/question lines, the conclusion, the positive words and
// then the negative ones. "motiv" is listed twice as a positive, so it scores 20.
const LineList kScript{"Recruteur",
                       "0 - Bonjour [TITRE].",
                       M,
                       "0 - salaire,prime/" + Q1,
                       w("1 - équipe/") + Q2,
                       M,
                       "0 - " + C1,
                       M,
                       "0 - motiv",
                       "1 - dynamique",
                       "2 - motiv",
                       M,
                       "0 - paresse",
                       "1 - jamais",
                       M};

class AnalyseTest : public ::testing::Test {
protected:
    HasardScripte hasard;
    VueEnregistree vue;
    OffreMuette offre;
    Entretien entretien{hasard, vue, offre};

    // Queues maxReponses - 15 as the first draw before Prepare and Commence, so the interview's
    // length follows the offset from 15; demarre(15) queues 0.
    void demarre(int maxReponses) {
        hasard.valeurs = {maxReponses - 15};
        ASSERT_TRUE(entretien.Prepare(kScript));
        ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "Monsieur", kScript));
    }
};

// Fills an expected row positionally, in the field order of AnalyseReponse.
AnalyseReponse ligne(int numero, std::string question, std::string reponse, int longueur, int pointsLongueur,
                     std::vector<MotTrouve> positifs, std::vector<MotTrouve> negatifs, int mots, int ecart,
                     int score, SuiteReponse suite, std::vector<std::string> motsCles, std::string replique) {
    return {numero,
            std::move(question),
            std::move(reponse),
            longueur,
            pointsLongueur,
            std::move(positifs),
            std::move(negatifs),
            mots,
            ecart,
            score,
            suite,
            std::move(motsCles),
            std::move(replique)};
}

// A short interview, answer by answer: each counted answer leaves one row
// that says what moved the score and what the recruiter did next.
TEST_F(AnalyseTest, RowsOfAnInterview) {
    demarre(15);
    const std::string filler = "Je ne sais pas";  // 16 characters, no word: 0
    struct Cas {
        std::string tape;
        AnalyseReponse attendu;
    };
    // The score starts at 100. Row 1: "" prepares to two blanks, so the length is 2, in the -5
    // band, giving 95. Row 3: 40 characters plus the two padding blanks make 42, worth 10; motiv
    // +20, jamais -10 and paresse -10 give +10, for 100. Row 5: 19+2 = 21, worth 5, plus dynamique
    // 10, giving 120. The folded keyword "equipe" calls Q2.
    const Cas cas[] = {
        {"", ligne(1, "Bonjour Monsieur.", "", 2, -5, {}, {}, 0, -5, 95, SuiteReponse::Ecoute, {}, kEcoute)},
        {" ok\t", ligne(2, kEcoute, " ok\t", 4, -5, {}, {}, 1, -5, 90, SuiteReponse::Ecoute, {}, kEcoute)},
        // A word listed twice counts twice, a word found twice in the answer once;
        // the words come in the order they end in the answer.
        {w("Motivé, très motivé ; jamais paresseux !"),
         ligne(3, kEcoute, w("Motivé, très motivé ; jamais paresseux !"), 42, 10, {{"motiv", 20}},
               {{"jamais", -10}, {"paresse", -10}}, 5, 10, 100, SuiteReponse::Hasard, {}, Q1)},
        // Both keywords of one question are named; the question is called up once.
        {"Mon salaire et ma prime", ligne(4, Q1, "Mon salaire et ma prime", 25, 5, {}, {}, 5, 5, 105,
                                          SuiteReponse::MotCle, {"salaire", "prime"}, Q1)},
        {w("L'équipe, dynamique"), ligne(5, Q1, w("L'équipe, dynamique"), 21, 5, {{"dynamique", 10}}, {}, 3,
                                         15, 120, SuiteReponse::MotCle, {"equipe"}, Q2)},
        // A used question called up again by its keyword: the fall-back draws.
        {"le salaire", ligne(6, Q2, "le salaire", 12, 0, {}, {}, 2, 0, 120, SuiteReponse::Hasard, {}, Q1)},
    };
    for (const auto& c : cas) {
        entretien.Repond(c.tape);
        ASSERT_FALSE(entretien.analyses().empty());
        EXPECT_EQ(entretien.analyses().back(), c.attendu) << c.tape;
    }
    // Each filler prepares to 16 characters, in the 0 band, with no listed word, so the score
    // stays at 120 through answer 15.
    for (int i = 7; i <= 15; ++i) entretien.Repond(filler);
    entretien.Repond("Je suis dynamique");  // the closing answer
    // 17+2 = 19 is in the 0 band; dynamique adds 10, giving 130, and the recruiter concludes with
    // C1.
    EXPECT_EQ(entretien.analyses().back(), ligne(16, Q1, "Je suis dynamique", 19, 0, {{"dynamique", 10}}, {},
                                                 3, 10, 130, SuiteReponse::Conclusion, {}, C1));
    EXPECT_EQ(entretien.analyses().size(), 16u);
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Clos);

    // Locked: nothing more is analysed. A new start forgets the old rows.
    entretien.Repond("encore une fois");
    EXPECT_EQ(entretien.analyses().size(), 16u);
    // Preparing again clears the rows of the closed interview.
    ASSERT_TRUE(entretien.Prepare(kScript));
    EXPECT_TRUE(entretien.analyses().empty());
}

TEST_F(AnalyseTest, LengthBandBounds) {
    struct Cas {
        size_t tape;  // characters typed, after trimming
        int longueur, points;
    };
    // The prepared length is the typed length plus 2 padding blanks. The bands are: up to 10 gives
    // -5, 11-20 gives 0, 21-30 gives 5, 31-50 gives 10, 51-70 gives 15, 71-999 gives 20, and 1000
    // gives 0.
    const Cas cas[] = {{8, 10, -5},  {9, 11, 0},   {18, 20, 0},    {19, 21, 5},
                       {28, 30, 5},  {29, 31, 10}, {48, 50, 10},   {49, 51, 15},
                       {68, 70, 15}, {69, 71, 20}, {997, 999, 20}, {998, 1000, 0}};
    demarre(24);
    for (const auto& c : cas) {
        const int avant = entretien.Score;
        // A run of 'x' holds none of kScript's listed words, so only the length band moves the
        // score.
        entretien.Repond(std::string(c.tape, 'x'));
        const AnalyseReponse& a = entretien.analyses().back();
        EXPECT_EQ(a.longueur, c.longueur) << c.tape;
        EXPECT_EQ(a.pointsLongueur, c.points) << c.tape;
        EXPECT_EQ(a.ecart, c.points) << c.tape;
        EXPECT_EQ(a.score, avant + c.points) << c.tape;
    }
}

// An answer whose reply cannot be drawn is not counted: no row either.
TEST_F(AnalyseTest, AnAnswerThatFailsLeavesNoRow) {
    // One question, reached only through the keyword "salaire", and a single queued draw.
    const LineList script{"R", "0 - Bonjour", M, "0 - salaire/Court", M, "0 - " + C1, M};
    hasard.valeurs = {0};
    ASSERT_TRUE(entretien.Prepare(script));
    ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "", script));
    // The answer has no keyword and prepares longer than 4 characters, so a reply must be drawn.
    // That draw throws, and the answer is neither counted nor given a row.
    EXPECT_ANY_THROW(entretien.Repond("Je ne sais pas du tout"));
    EXPECT_TRUE(entretien.analyses().empty());
    // " ok " is 4 characters, so the recruiter only listens, and the row takes number 1 because
    // the failed answer took no number.
    entretien.Repond("ok");  // listened to: no draw
    ASSERT_EQ(entretien.analyses().size(), 1u);
    EXPECT_EQ(entretien.analyses()[0].numero, 1);
    EXPECT_EQ(entretien.analyses()[0].question, "Bonjour");
}

// What the candidate reads names the words as typed, never the script's
// stems or the folded keywords, and the script's own words as it writes them.
TEST_F(AnalyseTest, TheSummaryNamesWordsAsTypedAndTheScriptsAsWritten) {
    const LineList script{"Recruteur",
                          "0 - Bonjour.",
                          M,
                          w("0 - références,collègues/Qui pourrions-nous contacter à votre sujet ?"),
                          M,
                          "0 - " + C1,
                          M,
                          "0 - responsabilit",
                          "1 - Dynamisme",
                          "2 - motiv",
                          M,
                          "0 - ennuy",
                          M};
    hasard.valeurs = {0};
    ASSERT_TRUE(entretien.Prepare(script));
    ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "", script));
    // Plain ASCII lowering lets "Responsabilités" hold the stem "responsabilit", yet the row's
    // text names the word as typed.
    entretien.Repond(w("J'aime les Responsabilités ; je m'ennuyais avant."));
    // The accented keywords match after folding and are recorded folded (checked below), while the
    // suite text quotes them as the script writes them.
    entretien.Repond(w("Mes références et mes collègues, c'était ennuyeux parfois"));
    // The capitals count toward the same « ennuyais » as the first answer, so the advice says 2
    // times; three negatives at -10 each make -30.
    entretien.Repond(w("je m'ENNUYAIS"));
    const auto& analyses = entretien.analyses();
    ASSERT_EQ(analyses.size(), 3u);

    // Keeps the texts of LigneRetour's marks that carry points, dropping the neutral ones.
    const auto marques = [](const AnalyseReponse& a) {
        std::vector<std::string> out;
        for (const auto& m : LigneRetour(a))
            if (m.points != 0) out.push_back(m.texte);
        return out;
    };
    EXPECT_EQ(marques(analyses[0]),
              (std::vector<std::string>{w("« Responsabilités » +10"), w("« ennuyais » -10")}));
    EXPECT_EQ(marques(analyses[1]), (std::vector<std::string>{w("« ennuyeux » -10")}));
    EXPECT_EQ(TexteSuite(analyses[1]), w("Mots-clés « références » et « collègues » : question appelée"));

    std::vector<std::string> conseils;
    const Bilan bilan = FaitBilan(entretien.analyses(), {}, entretien.Score, entretien.MoyenneMots());
    for (const auto& c : bilan.conseils) conseils.push_back(c.texte);
    EXPECT_EQ(conseils[0],
              w("Mots négatifs employés : « ennuyais » (2 fois) et « ennuyeux » (1 fois), -30 points en "
                "tout. Tournez ces idées de façon positive."));
    // No advice names the script's Positif words, those never used included.
    for (const auto& c : conseils)
        for (const char* mot : {"motiv", "Dynamisme", "responsabilit"})
            EXPECT_EQ(c.find(mot), std::string::npos) << c;
    // The engine's own record is the script's words, lowered.
    EXPECT_EQ(analyses[0].positifs, (std::vector<MotTrouve>{{"responsabilit", 10}}));
    EXPECT_EQ(analyses[1].motsCles, (std::vector<std::string>{"references", "collegues"}));
}

class HasardAleatoire : public Hasard {
public:
    explicit HasardAleatoire(unsigned graine) : alea_(graine) {}
    // Draws uniformly in [0, n-1] from a seeded generator, so each trial replays the same way.
    int Tirage(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

private:
    std::mt19937 alea_;
};

// The words of a list found in the prepared answer the plain way, each once
// with its points for every time the list holds it, in the order of the words.
std::vector<MotTrouve> motsPlain(const LineList& liste, const std::string& preparee, int points) {
    std::vector<MotTrouve> out;
    for (const auto& mot : liste) {
        if (mot.empty() || !Text::contains(preparee, mot)) continue;
        const auto deja =
            std::find_if(out.begin(), out.end(), [&](const MotTrouve& m) { return m.mot == mot; });
        if (deja == out.end())
            out.push_back({mot, points});
        else
            deja->points += points;
    }
    std::sort(out.begin(), out.end(), [](const MotTrouve& x, const MotTrouve& y) { return x.mot < y.mot; });
    return out;
}

// Sorts by word, because the engine lists words in the order they end in the answer while the
// reference sorts them.
std::vector<MotTrouve> tries(std::vector<MotTrouve> mots) {
    std::sort(mots.begin(), mots.end(), [](const MotTrouve& x, const MotTrouve& y) { return x.mot < y.mot; });
    return mots;
}

// Whole interviews on generated scripts with random draws: after every
// answer the analysis holds the engine's score, its parts add up to the
// change, and the words are those the plain rules find.
TEST(Analyse, ScoreIsTheEnginesOverGeneratedInterviews) {
    // The fixed seed makes every generated script and answer the same on each run.
    std::mt19937 alea(314159);
    auto entier = [&alea](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    auto mot = [&](int longueurMax) {
        // A few letters, two high bytes, a comma and a blank, so generated keywords and words
        // often overlap and punctuation turns into blanks.
        static const std::string lettres = "abab\xE9\xE8, ";
        std::string m;
        for (int i = entier(1, longueurMax); i > 0; --i) m += lettres[static_cast<size_t>(entier(0, 7))];
        return m;
    };
    for (int essai = 0; essai < 80; ++essai) {
        std::vector<std::string> amorces;
        LineList script{"Recruteur", "0 - Bonjour", M};
        for (int e = entier(1, 8); e > 0; --e) {
            const std::string cle = mot(3);
            // The keyword is spaced so that, pasted into an answer, it stands apart from its
            // neighbours.
            amorces.push_back(" " + cle + " ");
            script.push_back(std::to_string(entier(0, 5)) + " - " + cle + "/Une question assez longue " +
                             mot(4));
        }
        script.insert(script.end(), {M, "0 - " + C1, M});
        // The positive and then the negative words also go into amorces, so answers often contain
        // them.
        for (int i = entier(0, 6); i > 0; --i) {
            amorces.push_back(mot(3));
            script.push_back("0 - " + amorces.back());
        }
        script.push_back(M);
        for (int i = entier(0, 6); i > 0; --i) {
            amorces.push_back(mot(3));
            script.push_back("0 - " + amorces.back());
        }
        script.push_back(M);

        HasardAleatoire hasard(static_cast<unsigned>(essai));
        VueEnregistree vue;
        OffreMuette offre;
        Entretien entretien(hasard, vue, offre);
        ASSERT_TRUE(entretien.Prepare(script));
        ASSERT_TRUE(entretien.Commence("Nom", "Prenom", "", script));
        int totalMots = 0;
        // Answers until the engine stops taking them, which covers the conclusion.
        while (entretien.reponseOuverte()) {
            std::string brute;
            for (int i = entier(0, 40); i > 0; --i)
                brute += entier(0, 2) ? amorces[entier(0, static_cast<int>(amorces.size()) - 1)] : mot(6);
            const std::string preparee = PrepareReponse(brute);
            // The recruiter's last line, read before answering, is what the row must name as its
            // question.
            const std::string question = vue.recruteur;
            const int avant = entretien.Score;
            entretien.Repond(brute);

            // One row per counted answer, so the row count tracks NbReponses.
            ASSERT_EQ(entretien.analyses().size(), static_cast<size_t>(entretien.NbReponses)) << essai;
            const AnalyseReponse& a = entretien.analyses().back();
            ASSERT_EQ(a.score, entretien.Score) << essai << " [" << brute << "]";
            ASSERT_EQ(a.ecart, entretien.Score - avant) << essai << " [" << brute << "]";
            int parts = a.pointsLongueur;
            for (const auto* liste : {&a.positifs, &a.negatifs})
                for (const auto& m : *liste) parts += m.points;
            // The length band and every word's points must add up exactly to the score change.
            ASSERT_EQ(parts, a.ecart) << essai << " [" << brute << "]";
            ASSERT_EQ(tries(a.positifs), motsPlain(entretien.listes().MotsPositifs, preparee, 10))
                << essai << " [" << brute << "]";
            ASSERT_EQ(tries(a.negatifs), motsPlain(entretien.listes().MotsNegatifs, preparee, -10))
                << essai << " [" << brute << "]";
            totalMots += a.mots;
            ASSERT_EQ(totalMots, entretien.TotalMots);
            ASSERT_EQ(a.numero, entretien.NbReponses);
            ASSERT_EQ(a.reponse, brute);
            ASSERT_EQ(a.question, question);
            ASSERT_EQ(a.replique, vue.recruteur);
            // The recruiter only listens exactly when the prepared text is at most 4 characters,
            // blanks included.
            ASSERT_EQ(a.suite == SuiteReponse::Ecoute, preparee.size() <= 4);
            ASSERT_EQ(a.suite == SuiteReponse::MotCle, !a.motsCles.empty());
        }
        entretien.Terminer();
        // The summary and the transcript's last score line say the analysis's score.
        EXPECT_EQ(Termine(entretien, {}, {}, {}).bilan().score, entretien.analyses().back().score);
        // The second-to-last transcript line states the final score.
        EXPECT_EQ(vue.transcript.end()[-2],
                  w("Vous avez réalisé ") + std::to_string(entretien.analyses().back().score) + " points");
    }
}

}  // namespace
