/*
 * Tests EssaieReponse, which runs one trial answer against a script and returns an Essai: the
 * prepared answer, an AnalyseReponse splitting the score change into length points and word
 * points, the keyword calls and the recruiter's reply. LignesEssai turns an Essai, with an
 * optional coach Evaluation, into the French lines the editor shows. The last test draws random
 * answers over the shipped script and checks each analysis against a real Entretien. That
 * Entretien uses a draw that always returns 0, so its reply should match the first question the
 * trial names.
 */
#include "editor/essai.h"

#include <gtest/gtest.h>

#include <random>

#include "interview/answer.h"
#include "interview/entretien.h"
#include "interview/muted.h"
#include "text/cp1252.h"
#include "text/textfile.h"

namespace {

// Literals are written in UTF-8 here, and w converts them to CP1252, the form scripts and answers
// are compared in.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// The marker line that closes a section; kScript and the failing scripts below are built around
// it.
const std::string M = "\\*";
const std::string Salaire = "Parlons de votre salaire actuel.";
const std::string Diplome = w("Quel diplôme avez-vous obtenu ?");

// The opening paragraph is the Introduction, then two Dialogue entries sharing the keyword
// "prime", a Conclusion, then Positif with "rigueur" twice and Négatif holding "motivé", which
// Positif also lists.
const LineList kScript{"Recruteur",
                       "0 - Bonjour [TITRE], asseyez-vous.",
                       M,
                       "0 - salaire,prime/" + Salaire,
                       "1 - diplome,prime/" + Diplome,
                       M,
                       "0 - Merci, nous vous rappellerons.",
                       M,
                       w("0 - motivé"),
                       "1 - rigueur",
                       "2 - rigueur",
                       M,
                       "0 - paresse",
                       w("1 - motivé"),
                       M};

TEST(Essai, ReplyAndScoreChangeWithTheirParts) {
    struct Cas {
        const char* reponse;
        int longueur, pointsLongueur;
        std::vector<MotTrouve> positifs, negatifs;
        int ecart;
        SuiteReponse suite;
        std::vector<AppelMotCle> appels;
        std::string replique;
    };
    // The expected length is two more than the answer: "Oui" has 3 characters and gives 5. The
    // last case adds up to 25: 15 for its length, +10 and +20 for its Positif words, and -10 and
    // -10 for its Négatif words.
    const Cas cas[] = {
        {"", 2, -5, {}, {}, -5, SuiteReponse::Ecoute, {}, w("Je vous écoute...")},
        {"Oui", 5, -5, {}, {}, -5, SuiteReponse::Hasard, {}, Salaire},
        {"Mon SALAIRE me convient.", 26, 5, {}, {}, 5, SuiteReponse::MotCle, {{"salaire", Salaire}}, Salaire},
        // A keyword of two entries calls up both questions; the first draw takes the first.
        {"Une prime, le diplôme.",
         24,
         5,
         {},
         {},
         5,
         SuiteReponse::MotCle,
         {{"prime", Salaire}, {"diplome", Diplome}, {"prime", Diplome}},
         Salaire},
        // A word written twice in Positif counts twice; one in both lists cancels out.
        {"Je suis motivé et d'une grande rigueur, sans paresse.",
         55,
         15,
         {{w("motivé"), 10}, {"rigueur", 20}},
         {{w("motivé"), -10}, {"paresse", -10}},
         25,
         SuiteReponse::Hasard,
         {},
         Salaire},
    };
    for (const auto& c : cas) {
        // The answer goes through w before EssaieReponse so its accented words match the CP1252
        // script.
        const Essai essai = EssaieReponse(kScript, w(c.reponse));
        const AnalyseReponse& a = essai.analyse;
        EXPECT_EQ(essai.preparee, PrepareReponse(w(c.reponse))) << c.reponse;
        EXPECT_EQ(a.question, "Bonjour [TITRE], asseyez-vous.") << c.reponse;
        EXPECT_EQ(a.reponse, w(c.reponse));
        EXPECT_EQ(a.longueur, c.longueur) << c.reponse;
        EXPECT_EQ(a.pointsLongueur, c.pointsLongueur) << c.reponse;
        EXPECT_EQ(a.positifs, c.positifs) << c.reponse;
        EXPECT_EQ(a.negatifs, c.negatifs) << c.reponse;
        EXPECT_EQ(a.ecart, c.ecart) << c.reponse;
        // Each case is the first answer of an interview, so the score is 100 plus the change; for
        // the last case that is 125.
        EXPECT_EQ(a.score, 100 + c.ecart) << c.reponse;
        EXPECT_EQ(a.suite, c.suite) << c.reponse;
        EXPECT_EQ(essai.appels, c.appels) << c.reponse;
        EXPECT_EQ(a.replique, c.replique) << c.reponse;
    }
}

TEST(Essai, AScriptTheInterviewCannotRunSaysWhy) {
    // A script that is only the title line has no section, and the trial reports it as not loaded.
    EXPECT_EQ(LignesEssai(EssaieReponse({"Recruteur"}, "Bonjour")), LineList{w("Aucun script n'est chargé")});
    // Without an opening or a question the interview cannot reply, so it
    // neither counts nor scores the answer: nor does the try.
    const Essai essai = EssaieReponse({"Recruteur", M, M, M, "0 - motiv", M, M}, w("Très motivée"));
    EXPECT_EQ(essai.analyse.question, "");
    EXPECT_EQ(essai.erreur, w("Le script ne contient aucune question."));
    EXPECT_EQ(essai.analyse.longueur, 14);
    EXPECT_EQ(essai.analyse.ecart, 0);
    EXPECT_EQ(LignesEssai(essai),
              (LineList{w("Réponse préparée : « très motivée » (14 caractères, 2 mots)"),
                        w("Le recruteur ne peut pas répondre : Le script ne contient aucune question.")}));
}

TEST(Essai, ToldInFrench) {
    struct Cas {
        const char* reponse;
        std::vector<const char*> lignes;
    };
    // The word count follows the plural ("1 mot", "5 mots"). Punctuation becomes blanks in the
    // prepared text. The word points are listed after the length points in the score line.
    const Cas cas[] = {
        {"Ok",
         {"Réponse préparée : « ok » (4 caractères, 1 mot)",
          "Score : -5 (longueur -5), soit 95 après cette première réponse",
          "Trop courte : le recruteur répond « Je vous écoute... »"}},
        {"Une prime ? Je suis motivé.",
         {"Réponse préparée : « une prime   je suis motivé  » (29 caractères, 5 mots)",
          "Score : +5 (longueur +5 ; « motivé » +10 ; « motivé » -10), soit 105 après cette première réponse",
          "Mots-clés trouvés :", "    « prime » appelle « Parlons de votre salaire actuel. »",
          "    « prime » appelle « Quel diplôme avez-vous obtenu ? »",
          "Le recruteur pose l'une de ces questions, par exemple « Parlons de votre salaire actuel. »"}},
        {"Mon salaire ?",
         {"Réponse préparée : « mon salaire   » (15 caractères, 2 mots)",
          "Score : 0 (longueur 0), soit 100 après cette première réponse",
          "Mots-clés trouvés :", "    « salaire » appelle « Parlons de votre salaire actuel. »",
          "Le recruteur pose donc « Parlons de votre salaire actuel. »"}},
    };
    for (const auto& c : cas) {
        LineList attendu;
        for (const char* l : c.lignes) attendu.push_back(w(l));
        // Each expected line is converted with w so the comparison is done in CP1252, the same as
        // the output.
        EXPECT_EQ(LignesEssai(EssaieReponse(kScript, w(c.reponse))), attendu) << c.reponse;
    }
}

// The coach's note of the answer stands right under the score, with its first advice.
TEST(Essai, TheCoachsNoteBesideTheScore) {
    const Essai essai = EssaieReponse(kScript, w("Mon salaire ?"));
    Evaluation note;
    note.note = 38;
    note.conseils = {w("Donnez un exemple précis.")};
    // Passing the note adds one line at index 2 and leaves the lines before it unchanged.
    const LineList lignes = LignesEssai(essai, &note);
    const LineList sans = LignesEssai(essai);
    ASSERT_EQ(lignes.size(), sans.size() + 1);
    EXPECT_EQ(lignes[1], sans[1]);
    EXPECT_EQ(lignes[2], w("Note du coach : 38/100 ; conseil : Donnez un exemple précis."));
    note.conseils.clear();
    // With no advice, the note line ends at the score out of 100.
    EXPECT_EQ(LignesEssai(essai, &note)[2], w("Note du coach : 38/100"));
    // No note where the recruiter could not reply.
    EXPECT_EQ(LignesEssai(EssaieReponse({"Recruteur", M, M, M, "0 - motiv", M, M}, w("Très motivée")), &note)
                  .size(),
              2u);
}

// Over the shipped script and generated answers, the parts add up to the
// change the engine makes, and the reply is the one the interview shows.
TEST(Essai, AgreesWithTheInterviewOnTheShippedScript) {
    // The script is read from the source data folder and parsed once, to gather the words that can
    // move the score or call a question.
    const LineList script = TextFile::readLines(VOCAREL_SOURCE_DATA "/Recrut.scp");
    ListesEntretien listes;
    LitScriptEntretien(script, listes);
    std::vector<std::string> mots{"je", "suis", "oui", "et", "!", "vraiment"};
    for (const auto* liste : {&listes.MotsPositifs, &listes.MotsNegatifs})
        mots.insert(mots.end(), liste->begin(), liste->end());
    // Each keyword index entry is cut between its first character and its last " -", keeping only
    // the keyword.
    for (const auto& entree : listes.IndexMotsCles) mots.push_back(entree.substr(1, entree.rfind(" -") - 1));

    // The fixed seed makes the 300 answers the same on every run; each answer has 0 to 40 words
    // with a trailing blank.
    std::mt19937 alea(7);
    for (int n = 0; n < 300; ++n) {
        std::string reponse;
        for (int m = std::uniform_int_distribution<int>(0, 40)(alea); m > 0; --m)
            reponse += mots[std::uniform_int_distribution<size_t>(0, mots.size() - 1)(alea)] + " ";
        const Essai essai = EssaieReponse(script, reponse);

        class Premier : public Hasard {
        public:
            // Always drawing 0 makes the interview pick the first of several called questions,
            // which is the reply the trial shows.
            int Tirage(int) override { return 0; }
        } hasard;
        class Vue : public VueMuette {
        public:
            // Records the recruiter's last line, so after Repond it holds the reply to the answer.
            void AfficheRecruteur(const std::string& phrase) override { recruteur = phrase; }
            std::string recruteur;
        } vue;
        OffreMuette offre;
        Entretien entretien(hasard, vue, offre);
        // Prepare, then Commence, then Repond: the interview has to be started before it can take
        // the answer.
        entretien.Prepare(script);
        entretien.Commence("Dupont", "Jean", "Monsieur", script);
        entretien.Repond(reponse);

        const AnalyseReponse& a = essai.analyse;
        EXPECT_EQ(a.score, entretien.Score) << reponse;
        int parties = a.pointsLongueur;
        for (const auto& mot : a.positifs) parties += mot.points;
        for (const auto& mot : a.negatifs) parties += mot.points;
        // The length points and each word's points must add up exactly to the change; no part may
        // be left out.
        EXPECT_EQ(parties, a.ecart) << reponse;
        EXPECT_EQ(a.replique, vue.recruteur) << reponse;
        EXPECT_EQ(a.mots, entretien.TotalMots) << reponse;
    }
}

}  // namespace
