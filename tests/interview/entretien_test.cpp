/*
 * Drives the interview engine Entretien through scripted doubles: a random source that hands out
 * queued values and logs the range of each draw, a view that records what the engine shows, and a
 * score sink that logs offers or throws on demand. Each test prepares and starts an interview
 * through the fixture, feeds answers through Repond, and checks the draws, the view's transcript,
 * the counters and the state. Prepare must run before Commence. The queued draws must match the
 * order in which the engine asks for them: the answer count first, then the opening.
 */
#include "interview/entretien.h"

#include <gtest/gtest.h>

#include <deque>

#include "interview/answer.h"
#include "interview/vue_enregistree.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

// Turns a UTF-8 literal into Windows-1252 bytes, the form in which the engine compares answers and
// script lines, so accented expectations match byte for byte.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Draws from a scripted sequence, recording the size of every draw.
class HasardScripte : public Hasard {
public:
    std::deque<int> valeurs;
    std::vector<int> tailles;

    // Returns 0 after flagging the test when the queue runs dry, so an unplanned draw is reported
    // without stopping the test.
    int Tirage(int n) override {
        tailles.push_back(n);
        if (valeurs.empty()) {
            ADD_FAILURE() << "unexpected draw over " << n;
            return 0;
        }
        const int v = valeurs.front();
        valeurs.pop_front();
        return v;
    }
};

// Logs each best-score offer as a name and a score; with echoue set it throws before logging, so a
// failed offer leaves no entry.
class OffreEnregistree : public OffreScore {
public:
    std::vector<std::pair<std::string, int>> offres;
    bool echoue = false;

    void MeilleurScore(const std::string& nom, int score) override {
        if (echoue) throw VocarelError("Points invalides");
        offres.emplace_back(nom, score);
    }
};

// The C++ escape makes this the two characters backslash and star, the line that closes each
// section of the script.
const std::string M = "\\*";
const std::string Q1 = "Quel salaire demandez-vous ?";
const std::string Q2 = w("Aimez-vous travailler en équipe ?");
const std::string Q3 = "Travaillez-vous le week-end ?";
const std::string C1 = "Nous vous rappellerons.";
const std::string C2 = "Merci, au revoir.";

// The sections come in order: recruiter line, openings, keyword questions, conclusions, Positif
// words, Négatif words. A question line gives its keywords, separated by commas, then a slash and
// the text. The court entry does not reach the question list, as the Questions check in the
// opening test shows.
const LineList kScript{"Recruteur des ventes",
                       "0 - Bonjour [TITRE], asseyez-vous.",
                       "1 - Entrez donc, [TITRE] [TITRE].",
                       M,
                       "0 - salaire,prime/" + Q1,
                       w("1 - Equipe,équipe/") + Q2,
                       "2 - court/Trop court",
                       "3 - week-end/" + Q3,
                       M,
                       "0 - " + C1,
                       "1 - " + C2,
                       M,
                       "0 - motiv",
                       "1 - Dynamique",
                       M,
                       "0 - paresse",
                       M};

// Mirrors the four-line score block the engine appends: a blank line, the heading, the points and
// the mean number of words per answer.
LineList lignesScore(int score, int moyenne) {
    return {"", "Votre score", w("Vous avez réalisé ") + std::to_string(score) + " points",
            w("Longueur moyenne d'une réponse : ") + std::to_string(moyenne) + " mots"};
}

// Returns the last n lines of the transcript, or all of it when it holds fewer, so a short
// transcript never builds an iterator before its beginning.
LineList fin(const LineList& transcript, size_t n) {
    return LineList(transcript.end() - static_cast<long>(std::min(n, transcript.size())), transcript.end());
}

class EntretienTest : public ::testing::Test {
protected:
    HasardScripte hasard;
    VueEnregistree vue;
    OffreEnregistree offre;
    // Declared after the three doubles so that they are constructed first; the engine is handed
    // references to them.
    Entretien entretien{hasard, vue, offre};

    // Starts an interview of maxReponses answers (15 to 24) on the opening drawn.
    void demarre(int maxReponses = 20, int intro = 0, const LineList& script = kScript) {
        // Queued in the order the engine draws: the answer count drawn over 10 (0 gives 15), then
        // the index of the opening.
        hasard.valeurs = {maxReponses - 15, intro};
        ASSERT_TRUE(entretien.Prepare(script));
        ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "Monsieur", script));
        // Clears the draw log so each test sees only the draws its own answers cause.
        hasard.tailles.clear();
    }

    // An answer that calls up no question, with the fall-back draw given.
    void repondSansMotCle(int tirage = 0) {
        // Queues the fall-back draw; the four-word answer holds no keyword, so the engine picks a
        // question at random.
        hasard.valeurs.push_back(tirage);
        entretien.Repond("Je ne sais pas");
    }
};

TEST_F(EntretienTest, PrepareNeedsThreeLinesAndResetsTheCounters) {
    entretien.Score = 7;
    // A script shorter than three lines is refused before any draw or reset, so the score set
    // above survives.
    EXPECT_FALSE(entretien.Prepare({"Recruteur", M}));
    EXPECT_EQ(entretien.Score, 7);
    EXPECT_TRUE(hasard.tailles.empty());

    entretien.NbReponses = entretien.TotalMots = 3;
    // Drawn over 10, the value 9 gives 15 + 9 = 24 answers; three empty lines are enough for
    // Prepare.
    hasard.valeurs = {9};
    EXPECT_TRUE(entretien.Prepare({"", "", ""}));
    EXPECT_EQ(hasard.tailles, (std::vector<int>{10}));
    EXPECT_EQ(entretien.MaxReponses, 24);
    EXPECT_EQ(entretien.Score, 100);
    EXPECT_EQ(entretien.NbReponses, 0);
    EXPECT_EQ(entretien.TotalMots, 0);
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Aucun);
}

TEST_F(EntretienTest, OpeningPutsTheTitleInPlaceOfTheFirstPlaceholder) {
    vue.transcript = {"ancien"};
    // 0 gives 15 answers; 1 picks the second of the two openings, drawn over 2.
    hasard.valeurs = {0, 1};
    ASSERT_TRUE(entretien.Prepare(kScript));
    ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "Madame", kScript));
    EXPECT_EQ(hasard.tailles, (std::vector<int>{10, 2}));
    EXPECT_EQ(entretien.etat(), Entretien::Etat::EnCours);
    EXPECT_TRUE(entretien.reponseOuverte());
    // Only the first placeholder is replaced, and only in the shown copy: the stored opening still
    // holds both.
    EXPECT_EQ(vue.recruteur, "Entrez donc, Madame [TITRE].");
    // The old line is gone: starting clears the transcript, then writes the first name and surname
    // before the opening.
    EXPECT_EQ(vue.transcript, (LineList{"Jean Dupont", "Entrez donc, Madame [TITRE]."}));
    EXPECT_EQ(entretien.listes().Intros[1], "Entrez donc, [TITRE] [TITRE].");
    EXPECT_EQ(entretien.listes().Questions, (LineList{Q1, Q2, Q3}));

    hasard.valeurs = {15, 0};
    ASSERT_TRUE(entretien.Prepare(kScript));
    ASSERT_TRUE(entretien.Commence("Martin", "Paul", "Monsieur", kScript));
    EXPECT_EQ(vue.transcript, (LineList{"Paul Martin", "Bonjour Monsieur, asseyez-vous."}));
    EXPECT_EQ(entretien.listes().Intros.size(), 2u);  // the lists are read afresh
}

TEST_F(EntretienTest, KeywordsCallUpTheirQuestionsOnce) {
    demarre();
    // Both SALAIRE and week-end match, so the draw runs over the 2 questions found and 1 picks Q3.
    hasard.valeurs = {1};
    entretien.Repond("Mon SALAIRE, et le week-end ?");
    EXPECT_EQ(vue.echo, "Mon SALAIRE, et le week-end ?");
    EXPECT_EQ(entretien.trouvees(), (LineList{Q1, Q3}));
    EXPECT_EQ(hasard.tailles, (std::vector<int>{2}));
    EXPECT_EQ(vue.recruteur, Q3);
    EXPECT_EQ(fin(vue.transcript, 2), (LineList{"Mon SALAIRE, et le week-end ?", Q3}));
    // Every question called up gets a leading star, whether it was shown or not; the star keeps it
    // from being called up again.
    EXPECT_EQ(entretien.listes().Questions, (LineList{"*" + Q1, Q2, "*" + Q3}));

    // A used question is not called up again; the fall-back may draw it, shown without its mark.
    hasard.valeurs = {0};
    entretien.Repond("le salaire encore");
    EXPECT_TRUE(entretien.trouvees().empty());
    EXPECT_EQ(vue.recruteur, Q1);
    EXPECT_EQ(entretien.listes().Questions, (LineList{"*" + Q1, Q2, "*" + Q3}));

    // Accents folded in the answer; both keywords of the entry found, one question called up.
    hasard.valeurs = {0};
    // The folded answer matches the Equipe and équipe keywords of the same entry, which yields a
    // single question.
    entretien.Repond(w("L'équipe"));
    EXPECT_EQ(entretien.trouvees(), (LineList{Q2}));
    EXPECT_EQ(vue.recruteur, Q2);
}

TEST_F(EntretienTest, KeywordsMatchWholeWordsOnly) {
    struct Case {
        std::string reponse;
        bool trouve;
    };
    // Matching ignores plain capitals and looks at whole words. A final full stop and either
    // apostrophe separate words. A parenthesis, a trailing s and a hyphenated prefix do not, and a
    // capital É does not match.
    const Case cases[] = {
        {"salaire", true},           {"Salaire.", true}, {"(salaire)", false},  {"salaires", false},
        {"le super-salaire", false}, {"week-end", true}, {"week", false},       {w("équipe"), true},
        {w("Équipe"), false},        {"l'equipe", true}, {w("l’équipe"), true},
    };
    for (const auto& c : cases) {
        demarre();
        hasard.valeurs = {0};
        entretien.Repond(c.reponse);
        EXPECT_EQ(!entretien.trouvees().empty(), c.trouve) << c.reponse;
    }
}

TEST_F(EntretienTest, ShortAnswersAreListenedTo) {
    demarre();
    // An empty answer costs 5 points and counts as an answer with no words. It draws nothing: the
    // recruiter only says he is listening.
    entretien.Repond("");
    EXPECT_EQ(vue.recruteur, w("Je vous écoute..."));
    EXPECT_EQ(fin(vue.transcript, 2), (LineList{"", w("Je vous écoute...")}));
    EXPECT_EQ(entretien.Score, 95);
    EXPECT_EQ(entretien.TotalMots, 0);
    EXPECT_EQ(entretien.NbReponses, 1);

    // Trimmed to ok, this answer is still too short for a question, yet its single word counts.
    entretien.Repond(" ok\t");
    EXPECT_EQ(vue.recruteur, w("Je vous écoute..."));
    EXPECT_TRUE(hasard.tailles.empty());  // no draw for a short answer
    EXPECT_EQ(entretien.TotalMots, 1);

    // Three letters are enough to go on: with no keyword, the fall-back draw of 2 shows Q3.
    hasard.valeurs = {2};
    entretien.Repond("oui");
    EXPECT_EQ(vue.recruteur, Q3);
    EXPECT_EQ(entretien.NbReponses, 3);
}

TEST_F(EntretienTest, ClosingAnswerDrawsAConclusionThenScoreLines) {
    // With MaxReponses at 15, the closing comes with the 16th answer.
    demarre(15);
    for (int i = 0; i < 15; ++i) repondSansMotCle();
    EXPECT_TRUE(entretien.reponseOuverte());
    // Each of the 15 fall-back answers draws over the 3 questions of kScript.
    EXPECT_EQ(hasard.tailles, std::vector<int>(15, 3));
    EXPECT_EQ(entretien.Score, 100);  // 16 characters: no change

    // The 16th answer exceeds MaxReponses, so the draw runs over the 2 conclusions and 1 picks C2.
    // The Positif word lifts the score by 10, to 110.
    hasard.valeurs = {1};
    entretien.Repond("Je suis dynamique");  // 19 characters and a Positif word
    EXPECT_EQ(hasard.tailles.back(), 2);
    EXPECT_EQ(vue.recruteur, C2);
    EXPECT_FALSE(entretien.reponseOuverte());
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Clos);
    EXPECT_EQ(entretien.NbReponses, 16);
    // 15 answers of 4 words and one of 3: 63 / 16 = 3.9
    EXPECT_EQ(fin(vue.transcript, 6),
              (LineList{"Je suis dynamique", C2, "", "Votre score", w("Vous avez réalisé 110 points"),
                        w("Longueur moyenne d'une réponse : 4 mots")}));

    const size_t lignes = vue.transcript.size();
    // Once the interview is closed, Repond neither echoes nor counts.
    entretien.Repond("encore");  // the box is locked
    EXPECT_EQ(vue.transcript.size(), lignes);
    EXPECT_EQ(entretien.NbReponses, 16);
}

TEST_F(EntretienTest, AtTheClosingAKeywordOrAShortAnswerWinsWithoutScoreLines) {
    // At the closing, a keyword answer and a short answer each keep their own reply, yet the
    // answer box still closes.
    for (const std::string reponse : {"parlons salaire", "ah"}) {
        demarre(15);
        for (int i = 0; i < 15; ++i) repondSansMotCle();
        hasard.valeurs = {0};
        entretien.Repond(reponse);
        EXPECT_FALSE(entretien.reponseOuverte()) << reponse;
        EXPECT_EQ(vue.transcript.back(), reponse == "ah" ? w("Je vous écoute...") : Q1) << reponse;
        EXPECT_NE(vue.transcript.end()[-2], "Votre score");
        hasard.valeurs.clear();
    }
}

TEST_F(EntretienTest, LengthBands) {
    struct Case {
        size_t tape;  // characters typed, after trimming
        int ecart;
    };
    // Bands by trimmed length: 0 to 8 costs 5, 9 to 18 is neutral, 19 to 28 gives 5, 29 to 48
    // gives 10, 49 to 68 gives 15, 69 to 997 gives 20, and 998 or more gives nothing.
    const Case cases[] = {{0, -5},  {8, -5},  {9, 0},   {18, 0},  {19, 5},   {28, 5},  {29, 10},
                          {48, 10}, {49, 15}, {68, 15}, {69, 20}, {997, 20}, {998, 0}, {5000, 0}};
    demarre();
    for (const auto& c : cases) {
        const int avant = entretien.Score;
        // Calls the scorer directly on the prepared text, bypassing Repond, so no draw is needed.
        entretien.CalculScore(PrepareReponse(std::string(c.tape, 'x')));
        EXPECT_EQ(entretien.Score - avant, c.ecart) << c.tape;
    }
}

TEST_F(EntretienTest, WordRules) {
    struct Case {
        std::string reponse;
        int ecart;  // beside the length band of 11 to 20 characters, which is 0
    };
    // A Positif word found anywhere, even inside another word, adds 10 once per answer; a Négatif
    // word takes away 10, so one of each cancels out.
    const Case cases[] = {
        {"je suis motive", 10},      {"motivation motive", 10},  // once per answer however often
        {"Je suis DYNAMIQUE", 10},    // the script's capital is lowered, and so is the answer's
        {w("très motivé, pas"), 10},  // inside a word
        {"xx paresseux xx", -10},    {"motiv paresse ok", 0},
        {w("Très dynamiqué"), 0},  // no folding for the words
        {"rien de tel ici", 0},
    };
    demarre();
    for (const auto& c : cases) {
        const std::string p = PrepareReponse(c.reponse);
        ASSERT_GE(p.size(), 11u) << c.reponse;
        ASSERT_LE(p.size(), 20u) << c.reponse;
        const int avant = entretien.Score, mots = entretien.TotalMots;
        entretien.CalculScore(p);
        EXPECT_EQ(entretien.Score - avant, c.ecart) << c.reponse;
        // The word total grows by CompteMots of the prepared text, whatever the points.
        EXPECT_EQ(entretien.TotalMots - mots, CompteMots(p)) << c.reponse;
    }
}

TEST_F(EntretienTest, MeanRoundsHalvesToEven) {
    struct Case {
        int total, reponses, moyenne;
    };
    // The mean is the total over the answers, with halves going to the even neighbour: 5/2 gives
    // 2, 7/2 gives 4, 9/2 gives 4 and 11/4 gives 3. With no answers it is 0, whatever the total.
    const Case cases[] = {{0, 0, 0},  {7, 0, 0},  {5, 2, 2}, {7, 2, 4}, {10, 4, 2},
                          {14, 4, 4}, {11, 4, 3}, {1, 3, 0}, {2, 3, 1}, {9, 2, 4}};
    for (const auto& c : cases) {
        entretien.TotalMots = c.total;
        entretien.NbReponses = c.reponses;
        EXPECT_EQ(entretien.MoyenneMots(), c.moyenne) << c.total << "/" << c.reponses;
        EXPECT_EQ(entretien.TotalMots, c.total);
    }
    // A negative score is printed as it stands; 7 words over 2 answers rounds 3.5 up to 4.
    entretien.Score = -15;
    entretien.TotalMots = 7;
    entretien.NbReponses = 2;
    EXPECT_EQ(entretien.LignesScore(), lignesScore(-15, 4));
}

TEST_F(EntretienTest, MeanOverAnInterview) {
    demarre();
    repondSansMotCle();  // 4 words
    hasard.valeurs.push_back(0);
    // Twenty-five characters fall in the 19 to 28 band, which adds 5, giving 105.
    entretien.Repond("un deux trois quatre cinq");
    // Terminer writes the score block even while the box is still open.
    entretien.Terminer();
    EXPECT_EQ(fin(vue.transcript, 4), lignesScore(105, 4));  // 9 words / 2 = 4.5
}

TEST_F(EntretienTest, ACancelledStartKeepsTheRunningInterview) {
    demarre(20);
    hasard.valeurs = {1};
    entretien.Repond("salaire et week-end");
    const ListesEntretien listes = entretien.listes();
    const LineList transcript = vue.transcript;

    // Prepare alone resets the counters and draws 3, for 18 answers, before the start is refused.
    hasard.valeurs = {3};
    ASSERT_TRUE(entretien.Prepare(kScript));
    // An empty surname makes Commence fail, leaving the previous candidate, lists and transcript
    // in place.
    EXPECT_FALSE(entretien.Commence("", "Pierre", "Madame", kScript));
    EXPECT_EQ(entretien.etat(), Entretien::Etat::EnCours);
    EXPECT_EQ(entretien.MaxReponses, 18);
    EXPECT_EQ(entretien.NbReponses, 0);
    EXPECT_EQ(entretien.Score, 100);
    EXPECT_EQ(entretien.Prenom, "Jean");
    EXPECT_EQ(entretien.listes().Questions, listes.Questions);
    EXPECT_EQ(entretien.listes().IndexMotsCles, listes.IndexMotsCles);
    EXPECT_EQ(vue.transcript, transcript);
    // Only the first start cleared the view; the refused one did not.
    EXPECT_EQ(vue.vidages, 1);

    hasard.valeurs = {0};
    // The star on Q1 survived the refused start, and the answer count restarts from the reset 0.
    entretien.Repond("le salaire");  // already used: the interview goes on with its marks
    EXPECT_TRUE(entretien.trouvees().empty());
    EXPECT_EQ(entretien.NbReponses, 1);
}

TEST_F(EntretienTest, CancelledFirstStartLeavesNothingRunning) {
    hasard.valeurs = {0};
    ASSERT_TRUE(entretien.Prepare(kScript));
    EXPECT_FALSE(entretien.Commence("", "Jean", "Monsieur", kScript));
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Aucun);
    EXPECT_TRUE(vue.transcript.empty());
    // After a refused first start, Repond does nothing. Terminer still prints a score block for
    // 100 points and no answers, but offers nothing.
    entretien.Repond("salaire");
    EXPECT_TRUE(vue.echo.empty());
    entretien.Terminer();
    EXPECT_EQ(vue.transcript, lignesScore(100, 0));
    EXPECT_TRUE(offre.offres.empty());
}

TEST_F(EntretienTest, MissingIntroductionStopsTheStartAfterTheFirstLine) {
    const LineList script{"Recruteur", M, "0 - salaire/" + Q1, M, "0 - " + C1, M};
    hasard.valeurs = {0};
    ASSERT_TRUE(entretien.Prepare(script));
    // Commence writes the candidate line and loads the lists before it finds no opening and
    // throws; the box stays open.
    try {
        entretien.Commence("Dupont", "Jean", "Monsieur", script);
        FAIL() << "no error";
    } catch (const VocarelError& e) {
        EXPECT_EQ(e.what(), w("Le script ne contient aucune phrase d'introduction."));
    }
    EXPECT_TRUE(entretien.reponseOuverte());
    EXPECT_EQ(vue.transcript, (LineList{"Jean Dupont"}));
    EXPECT_EQ(entretien.listes().Questions, (LineList{Q1}));
    EXPECT_TRUE(vue.recruteur.empty());
    hasard.valeurs = {0};
    entretien.Repond("le salaire");  // the interview runs all the same
    EXPECT_EQ(vue.recruteur, Q1);
}

TEST_F(EntretienTest, MissingQuestionOrConclusionStopsTheAnswerBeforeTheScoring) {
    struct Case {
        LineList script;
        int avant;  // answers before the failing one
        const char* message;
    };
    // In the first case the only question does not reach the list, so the first fall-back fails;
    // in the second there is no conclusion, so the closing answer fails.
    const Case cases[] = {
        {{"R", "0 - Bonjour", M, "0 - salaire/Court", M, "0 - " + C1, M},
         0,
         "Le script ne contient aucune question."},
        {{"R", "0 - Bonjour", M, "0 - /" + Q1, M, M}, 15, "Le script ne contient aucune conclusion."},
    };
    for (const auto& c : cases) {
        demarre(15, 0, c.script);
        for (int i = 0; i < c.avant; ++i) repondSansMotCle();
        const int score = entretien.Score, mots = entretien.TotalMots;
        try {
            entretien.Repond("Je ne sais pas du tout");
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const VocarelError& e) {
            EXPECT_EQ(e.what(), w(c.message));
        }
        // The answer is echoed and logged before the error, but the count, score and word total
        // stay as they were.
        EXPECT_EQ(vue.echo, "Je ne sais pas du tout");
        EXPECT_EQ(vue.transcript.back(), "Je ne sais pas du tout");
        EXPECT_EQ(entretien.NbReponses, c.avant) << c.message;
        EXPECT_EQ(entretien.Score, score) << c.message;
        EXPECT_EQ(entretien.TotalMots, mots) << c.message;
        EXPECT_TRUE(entretien.reponseOuverte()) << c.message;
    }
}

TEST_F(EntretienTest, TerminerOffersTheScoreOncePerInterview) {
    demarre();
    // A two-letter answer costs 5, leaving 95 over one answer.
    entretien.Repond("ah");
    entretien.Terminer();
    EXPECT_EQ(fin(vue.transcript, 4), lignesScore(95, 1));
    // The offer names the surname first, then the first name.
    EXPECT_EQ(offre.offres, (std::vector<std::pair<std::string, int>>{{"Dupont Jean", 95}}));
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Clos);

    // A second Terminer repeats the score block without a second offer.
    entretien.Terminer();
    EXPECT_EQ(fin(vue.transcript, 8), [] {
        LineList deux = lignesScore(95, 1);
        const LineList encore = lignesScore(95, 1);
        deux.insert(deux.end(), encore.begin(), encore.end());
        return deux;
    }());
    EXPECT_EQ(offre.offres.size(), 1u);

    // A new start allows one new offer.
    demarre();
    entretien.Terminer();
    EXPECT_EQ(offre.offres.back(), (std::pair<std::string, int>{"Dupont Jean", 100}));
    EXPECT_EQ(offre.offres.size(), 2u);
}

TEST_F(EntretienTest, AnOfferThatFailsKeepsTheInterviewRunningAndIsMadeAgain) {
    demarre();
    // A failing offer throws after the score block is written and leaves the box open, so Terminer
    // can be retried.
    offre.echoue = true;
    EXPECT_THROW(entretien.Terminer(), VocarelError);
    EXPECT_EQ(fin(vue.transcript, 4), lignesScore(100, 0));
    EXPECT_TRUE(entretien.reponseOuverte());

    offre.echoue = false;
    entretien.Terminer();
    EXPECT_EQ(offre.offres, (std::vector<std::pair<std::string, int>>{{"Dupont Jean", 100}}));
    EXPECT_FALSE(entretien.reponseOuverte());
}

// Sixteen answers against 15 close the interview and print a block; Terminer prints a second one,
// and only one offer is made in all.
TEST_F(EntretienTest, AfterTheAutomaticClosingTerminerAddsASecondBlock) {
    demarre(15);
    for (int i = 0; i < 16; ++i) repondSansMotCle();
    ASSERT_FALSE(entretien.reponseOuverte());
    entretien.Terminer();
    LineList deux = lignesScore(100, 4);
    const LineList encore = lignesScore(100, 4);
    deux.insert(deux.end(), encore.begin(), encore.end());
    EXPECT_EQ(fin(vue.transcript, 8), deux);
    EXPECT_EQ(offre.offres.size(), 1u);
}

}  // namespace
