/*
 * Tests the guided interview: a Guide built from the coach is attached to an Entretien with
 * Guidage, and each interview is prepared and started from a script, answered with Repond, then
 * judged by its per-answer analyses, the recorded transcript and its state. Other tests call the
 * Guide's Relance and Ignore directly, and check DemandePresentation, the MinuteurReponse timer,
 * the mode that Termine reports and the EssaieEntretienGuide dry run. The fixture keeps one
 * Entretien for a whole test. It reseeds by assigning to the hasard member the interview was built
 * with, and calls demarre again for each new interview.
 */
#include "interview/guide.h"

#include <gtest/gtest.h>

#include <set>

#include "coach/coach_fixture.h"
#include "interview/entretien.h"
#include "interview/entretientermine.h"
#include "interview/essaiguide.h"
#include "interview/minuteur.h"
#include "interview/vue_enregistree.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

// Accented literals go through w so that they are compared in CP1252; plain ASCII strings such as
// kTravail are used as they are.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Counts MeilleurScore calls and does nothing else, so a test can check whether the interview
// itself offered a best score.
class OffreComptee : public OffreScore {
public:
    int offres = 0;
    void MeilleurScore(const std::string&, int) override { ++offres; }
};

// These strings appear both in kScript and as the expected replique of analyses, so a mismatch in
// either place shows up in the assertions.
const std::string kEquipe = w("Aimez-vous le travail en équipe ?");
const std::string kTravail = "Que cherchez-vous dans un travail ?";
const std::string kSalaire = "Quel salaire souhaitez-vous obtenir ?";
const std::string kConclusion = "Merci, nous vous rappellerons.";

// « travail » is one of the common words, « travail en equipe » is made of them.
const LineList kScript{
    "Recruteuse",
    w("0 - Bonjour [TITRE], présentez-vous."),
    "\\*",
    "0 - travail/" + kTravail,
    "1 - travail en equipe/" + kEquipe,
    "2 - salaire/" + kSalaire,
    w("3 - Quelle est votre plus grande qualité ?"),
    w("4 - Pourquoi avoir quitté votre dernier poste ?"),
    w("5 - Comment réagissez-vous sous la pression ?"),
    "\\*",
    "0 - " + kConclusion,
    "\\*",
    "0 - motiv",
    "\\*",
    "0 - paresse",
    "\\*",
};

// Answers of every kind: vague, concrete without a result, complete, too
// short, with a keyword of one common word or of several.
const std::vector<std::string> kReponses{
    w("Je suis quelqu'un de sérieux et motivé."),
    w("Par exemple, l'an dernier, j'ai organisé le planning de l'équipe de nuit."),
    w("L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées."),
    "Ok",  // too short: « Je vous écoute... »
    w("J'aime le travail bien fait, c'est important pour moi."),
    w("Le travail en equipe me plaît : en 2023 j'ai réduit nos délais de 20 %."),
    w("Mon salaire actuel est de 2 000 euros, j'ai augmenté mes ventes de 15 %."),
    w("Je ne sais pas trop, ça dépend des jours."),
};

// The constructor attaches the guide before any test body runs, so every interview is guided
// unless a test calls Guidage(nullptr).
class GuideTest : public ::testing::Test {
protected:
    GuideTest() { entretien.Guidage(&guide); }

    // ASSERT in this void helper only returns from the helper, so a test that calls it keeps
    // running after a failed Prepare or Commence.
    void demarre(const LineList& script = kScript) {
        ASSERT_TRUE(entretien.Prepare(script));
        ASSERT_TRUE(entretien.Commence("Dupont", "Jean", "Monsieur", script));
    }

    // entretien is declared last so that guide, hasard, vue and offre, which it is built from, are
    // constructed before it.
    const Guide guide{CoachDuDepot()};
    HasardHorloge hasard{1};
    // Records what the interview shows; tests read transcript for the whole exchange and recruteur
    // for the latest recruiter line.
    VueEnregistree vue;
    OffreComptee offre;
    Entretien entretien{hasard, vue, offre};
};

// Over many draws and answer orders: every interview asks each question once
// before any twice, follows up at most once a question, asks exactly the
// questions it announced and closes on a conclusion with the score lines.
TEST_F(GuideTest, NeverRepeatsFollowsUpOnceAndAlwaysConcludes) {
    // The six questions of the script's question section; the opening and the conclusion are not
    // in it.
    const std::set<std::string> questions{kTravail,
                                          kEquipe,
                                          kSalaire,
                                          w("Quelle est votre plus grande qualité ?"),
                                          w("Pourquoi avoir quitté votre dernier poste ?"),
                                          w("Comment réagissez-vous sous la pression ?")};
    // Summed over all seeds, so the check at the end covers the 40 interviews together.
    int relances = 0;
    for (unsigned graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        hasard = HasardHorloge(graine);
        demarre();
        // The counter reads « Question N sur MaxReponses + 1 », and the interview must give
        // exactly that many analyses.
        const int annoncees = entretien.MaxReponses + 1;
        // The answer index mixes i and the seed. With seed 4: (i*4 + 1) % 8 gives 1, 5, 1, 5… With
        // seed 8: (i*8 + 2) % 8 is always 2, the complete answer.
        for (size_t i = 0; entretien.reponseOuverte(); ++i)
            entretien.Repond(kReponses[(i * graine + graine / 3) % kReponses.size()]);

        const auto& analyses = entretien.analyses();
        ASSERT_EQ(static_cast<int>(analyses.size()), annoncees);
        std::set<std::string> posees;
        bool relancee = false;  // the phrase answered is a follow-up
        // Hasard and MotCle analyses are freshly drawn questions; a question may come back only
        // once posees already holds all six.
        for (const auto& a : analyses) {
            if (a.suite == SuiteReponse::Hasard || a.suite == SuiteReponse::MotCle) {
                ASSERT_TRUE(questions.count(a.replique)) << a.replique;
                if (posees.count(a.replique)) {
                    EXPECT_EQ(posees.size(), questions.size()) << a.replique;
                }
                posees.insert(a.replique);
            }
            if (a.suite == SuiteReponse::Relance) {
                EXPECT_FALSE(relancee) << "two follow-ups in a row at answer " << a.numero;
                ++relances;
            }
            // An Ecoute reply leaves the flag unchanged, so follow-up, too-short answer, follow-up
            // still fails as two in a row.
            if (a.suite != SuiteReponse::Ecoute) relancee = a.suite == SuiteReponse::Relance;
        }
        EXPECT_EQ(analyses.back().suite, SuiteReponse::Conclusion);
        EXPECT_EQ(analyses.back().replique, kConclusion);
        // Checks only two of the last five transcript lines: the conclusion at the fifth from the
        // end and the score heading at the third from the end.
        ASSERT_GE(vue.transcript.size(), 5u);
        EXPECT_EQ(vue.transcript[vue.transcript.size() - 5], kConclusion);
        EXPECT_EQ(vue.transcript[vue.transcript.size() - 3], "Votre score");
        EXPECT_EQ(entretien.etat(), Entretien::Etat::Clos);
    }
    // More than 40 over 40 seeds means more than one follow-up per interview on average.
    EXPECT_GT(relances, 40);     // the table does call them up
    EXPECT_EQ(offre.offres, 0);  // offered by Terminer, as in a classic interview
}

// Each case starts a fresh interview on the same entretien, and its single answer replies to the
// opening.
TEST_F(GuideTest, FollowsUpAVagueAnswerOrOneWithoutAResult) {
    struct Cas {
        const char* reponse;
        const char* relance;  // nullptr: the interview goes on
    };
    const Cas cas[] = {
        {"Je suis quelqu'un de sérieux et motivé.", "Pouvez-vous me donner un exemple précis ?"},
        // The question (« Que cherchez-vous dans un travail ? ») asks for no story: no result is asked for.
        {"Par exemple, l'an dernier, j'ai organisé le planning de l'équipe de nuit.", nullptr},
        {"L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées.", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        demarre();
        entretien.Repond(w(c.reponse));
        const AnalyseReponse& a = entretien.analyses().back();
        if (c.relance) {
            EXPECT_EQ(a.suite, SuiteReponse::Relance);
            EXPECT_EQ(vue.recruteur, w(c.relance));
            // Counted as a question; its answer, however vague, gets none.
            EXPECT_EQ(CompteQuestions(entretien),
                      "Question 2 sur " + std::to_string(entretien.MaxReponses + 1));
            // The same vague answer again must not bring a second follow-up in a row.
            entretien.Repond(w(c.reponse));
            EXPECT_NE(entretien.analyses().back().suite, SuiteReponse::Relance);
        } else {
            EXPECT_NE(a.suite, SuiteReponse::Relance);
        }
    }
}

// What a good interviewer does not ask: an example after a yes or no, a fact,
// the candidate's own questions or a precise example; after criticism of a
// former employer, what was learnt.
TEST_F(GuideTest, FollowsUpOnlyWhereAnExampleAnswersTheQuestion) {
    const std::string vague = w("Je suis quelqu'un de sérieux et motivé, vraiment.");
    struct Cas {
        const char* question;
        std::string reponse;
        // An empty string means Relance returns an empty phrase; w("") keeps it empty.
        const char* relance;  // "" : none
    };
    const Cas cas[] = {
        {"Quelle est votre plus grande qualité ?", vague, "Pouvez-vous me donner un exemple précis ?"},
        {"Êtes-vous disponible rapidement ?", vague, ""},
        {"À partir de quand pourriez-vous commencer ?", w("Dès le mois prochain, je suis sérieux et motivé."),
         ""},
        {"Avez-vous le permis B ?", w("Oui, je l'ai depuis longtemps et je suis motivé."), ""},
        {"Aimez-vous le travail en équipe ?", vague, ""},
        {"Avez-vous un exemple de conflit, et comment l'avez-vous réglé ?", vague,
         "Pouvez-vous me donner un exemple précis ?"},
        {"Quelle est votre plus grande qualité ?",
         w("Je suis motivée. Est-ce que le poste comprend des week-ends ? Qui serait mon responsable ?"), ""},
        {"Parlez-moi d'une difficulté que vous avez surmontée.",
         w("En 2022, au magasin de Lyon, j'ai tenu seule la caisse centrale pendant les soldes."),
         "Et quel a été le résultat ?"},
        {"Pourquoi avoir quitté votre dernier poste ?",
         w("Mon ancien patron était incompétent et la direction était désorganisée, c'était horrible."),
         "Qu'avez-vous appris de cette expérience ?"},
    };
    // Relance is called with only a question and an answer, with no list of phrases already said.
    for (const Cas& c : cas)
        EXPECT_EQ(guide.Relance(w(c.question), c.reponse), w(c.relance)) << c.question << " / " << c.reponse;
}

// A criterion's phrases come in turn, none twice while another remains, the
// one said longest ago once all were said.
TEST_F(GuideTest, FollowUpsAreVariedWithinAnInterview) {
    const std::string question = w("Quelle est votre plus grande qualité ?");
    const std::string vague = w("Je suis quelqu'un de sérieux et motivé, vraiment.");
    std::vector<std::string> dites;
    // Each call is given every phrase said before it, so the fifth call sees four phrases to
    // avoid.
    for (int i = 0; i < 5; ++i) dites.push_back(guide.Relance(question, vague, dites));
    EXPECT_EQ(std::set<std::string>(dites.begin(), dites.end()).size(), 5u);
    EXPECT_EQ(dites[0], w("Pouvez-vous me donner un exemple précis ?"));
    // Once all five are said, the one said longest ago comes back: the sixth call repeats dites[0]
    // and the seventh repeats dites[1].
    dites.push_back(guide.Relance(question, vague, dites));
    EXPECT_EQ(dites.back(), dites[0]);
    dites.push_back(guide.Relance(question, vague, dites));
    EXPECT_EQ(dites.back(), dites[1]);

    // Over whole interviews: no phrase twice while another of its kind remained unsaid.
    for (unsigned graine = 1; graine <= 20; ++graine) {
        hasard = HasardHorloge(graine);
        demarre();
        while (entretien.reponseOuverte()) entretien.Repond(vague);
        std::vector<std::string> relances;
        for (const auto& a : entretien.analyses())
            if (a.suite == SuiteReponse::Relance) relances.push_back(a.replique);
        ASSERT_GE(relances.size(), 3u) << graine;
        const std::set<std::string> differentes(relances.begin(), relances.end());
        // With five phrases, 3 follow-ups must be 3 different phrases and 7 follow-ups must be 5.
        EXPECT_EQ(differentes.size(), std::min<size_t>(relances.size(), 5)) << graine;
    }
}

// The script's « Avez-vous des questions ? » is the guided interview's last
// question, never a follow-up, and asked nowhere before; the candidate's
// questions are taken note of.
TEST_F(GuideTest, TheLastQuestionIsTheCandidatesTurnToAsk) {
    LineList script = kScript;
    const std::string fin = "Avez-vous des questions ?";
    // Index 9 is the separator after the sixth question, so the insert makes « Avez-vous des
    // questions ? » a seventh entry of the question section.
    script.insert(script.begin() + 9, "6 - questions/" + fin);
    // The answer is vague and mentions questions, so neither property can explain why this
    // question is placed last.
    const std::string vague = w("Je suis quelqu'un de sérieux et motivé, vraiment. J'ai des questions.");
    for (unsigned graine = 1; graine <= 20; ++graine) {
        SCOPED_TRACE(graine);
        hasard = HasardHorloge(graine);
        demarre(script);
        while (entretien.reponseOuverte()) entretien.Repond(vague);
        const auto& analyses = entretien.analyses();
        ASSERT_GE(analyses.size(), 2u);
        // The analysis just before the conclusion answers the final question.
        const AnalyseReponse& avantDerniere = analyses[analyses.size() - 2];
        EXPECT_EQ(avantDerniere.replique, fin);
        EXPECT_NE(avantDerniere.suite, SuiteReponse::Relance);
        for (size_t i = 0; i + 2 < analyses.size(); ++i) EXPECT_NE(analyses[i].replique, fin) << i;
    }

    demarre(script);
    // A question from the candidate in an early answer is acknowledged, and the rest of the reply
    // follows the fixed prefix, which ends with a space.
    entretien.Repond(w("Je suis motivé. Est-ce que le poste est en équipe ?"));
    const std::string accueil = w("C'est une bonne question : nous y reviendrons à la fin de l'entretien. ");
    EXPECT_EQ(vue.recruteur.substr(0, accueil.size()), accueil) << vue.recruteur;
    EXPECT_NE(entretien.analyses().back().suite, SuiteReponse::Relance);
}

TEST_F(GuideTest, ACommonOneWordKeywordCallsUpNothingButKeywordsOfSeveralWordsDo) {
    // Every case shares this concrete result, so the suite depends only on the keyword at the
    // start of the answer.
    const std::string complete =
        w(" : l'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées.");
    struct Cas {
        Guide const* guide;
        std::string reponse;
        std::string appelee;  // empty: no keyword calls up a question
    };
    const Cas cas[] = {
        {&guide, "Le travail" + complete, ""},
        {nullptr, "Le travail" + complete, kTravail},
        {&guide, "Le travail en equipe" + complete, kEquipe},
        {&guide, "Le salaire" + complete, kSalaire},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse + (c.guide ? " (guided)" : " (classic)"));
        // The guide is switched per case before demarre; after the loop the last case leaves the
        // interview guided.
        entretien.Guidage(c.guide);
        demarre();
        entretien.Repond(c.reponse);
        const AnalyseReponse& a = entretien.analyses().back();
        if (c.appelee.empty()) {
            EXPECT_EQ(a.suite, SuiteReponse::Hasard);
        } else {
            EXPECT_EQ(a.suite, SuiteReponse::MotCle);
            EXPECT_EQ(a.replique, c.appelee);
        }
    }
    // Ignore gives the same verdict when the phrase has spaces around it.
    EXPECT_TRUE(guide.Ignore(" travail "));
    EXPECT_FALSE(guide.Ignore("travail en equipe"));
    EXPECT_FALSE(guide.Ignore("salaire"));
}

TEST_F(GuideTest, AShortLastAnswerStillGetsTheConclusionAndTheEndedInterviewSaysGuided) {
    demarre();
    const std::string complete =
        w("L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées.");
    while (entretien.NbReponses < entretien.MaxReponses) entretien.Repond(complete);
    EXPECT_EQ(CompteQuestions(entretien), "Question " + std::to_string(entretien.MaxReponses + 1) + " sur " +
                                              std::to_string(entretien.MaxReponses + 1));
    // An « Ok » that elsewhere gets a listening reply still closes the interview here.
    entretien.Repond("Ok");  // too short for a reply, not for the conclusion
    EXPECT_EQ(entretien.analyses().back().suite, SuiteReponse::Conclusion);
    EXPECT_EQ(entretien.etat(), Entretien::Etat::Clos);
    // Once the interview is closed, the counter shows nothing.
    EXPECT_EQ(CompteQuestions(entretien), "");
    EXPECT_EQ(Termine(entretien, {}, {}, vue.transcript).mode, ModeEntretien::Guide);

    // Guidage(nullptr) then demarre makes the next interview classic, which is what Termine must
    // report.
    entretien.Guidage(nullptr);
    demarre();
    EXPECT_EQ(Termine(entretien, {}, {}, vue.transcript).mode, ModeEntretien::Classique);
}

TEST(Presentation, AskedInTheUsualWords) {
    const std::pair<const char*, bool> cas[] = {
        {"Bonjour Madame, présentez-vous en quelques mots.", true},
        {"Pour commencer, PRESENTEZ-VOUS.", true},
        {"Bonjour, asseyez-vous. Parlez-moi de votre parcours.", true},
        {"Pourriez-vous vous présenter ?", true},
        {"Bonjour. Pourquoi ce poste vous intéresse-t-il ?", false},
        {"Présentez-nous votre dernier projet.", false},
    };
    // The request is found regardless of case and in other wordings (« parlez-moi de votre
    // parcours », « vous présenter »), but « Présentez-nous » about a project is not one.
    for (const auto& [phrase, attendu] : cas) EXPECT_EQ(DemandePresentation(w(phrase)), attendu) << phrase;
}

TEST_F(GuideTest, TheTimerShowsTheDrillOnlyForTheOpeningPresentation) {
    demarre();  // the opening asks for a presentation
    const std::string cent = [] {
        std::string t;
        for (int i = 0; i < 140; ++i) t += "mot ";
        return t;
    }();
    // Arguments: 65 s elapsed, the typed text and a 60 s limit. For the opening the limit becomes
    // kLimitePresentation, so 1:05 stays under 2:00. The 140 words count as 60 s spoken.
    Minuteur m = MinuteurReponse(entretien, 65, cent, 60);
    EXPECT_EQ(m.consigne, w("Présentez-vous en deux minutes"));
    EXPECT_EQ(m.limite, kLimitePresentation);
    EXPECT_EQ(m.parole, 60);
    EXPECT_FALSE(m.depasse());
    EXPECT_EQ(m.texte(), w("Présentez-vous en deux minutes. Temps : 1:05 · à l'oral : 1:00 · limite : 2:00"));

    entretien.Repond(w("L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées."));
    // After the opening the chosen 60 s limit applies, and 65 s exceeds it.
    m = MinuteurReponse(entretien, 65, cent, 60);
    EXPECT_EQ(m.consigne, "");
    EXPECT_TRUE(m.depasse());
    EXPECT_EQ(m.texte(), w("Temps : 1:05 · à l'oral : 1:00 · limite : 1:00"));
    // A limit of 0 means no limit, even after an hour.
    EXPECT_FALSE(MinuteurReponse(entretien, 3600, cent, 0).depasse());      // no limit
    // Twice the 140 words count as more than 60 s spoken, so the limit is passed after only 5 s.
    EXPECT_TRUE(MinuteurReponse(entretien, 5, cent + cent, 60).depasse());  // too long to say

    entretien.Guidage(nullptr);  // the classic interview has no drill
    demarre();
    // Without a guide there is no drill, even for an opening that asks for a presentation.
    EXPECT_EQ(MinuteurReponse(entretien, 0, "", 0).consigne, "");
}

TEST(EssaiGuide, TheSameAnswersGiveTheSameRun) {
    // kReponses four times over, 32 answers, more than the run can use.
    LineList reponses(kReponses.begin(), kReponses.end());
    for (int i = 0; i < 3; ++i) reponses.insert(reponses.end(), kReponses.begin(), kReponses.end());
    const EssaiGuide essai = EssaieEntretienGuide(kScript, reponses, CoachDuDepot());
    const LineList lignes = LignesEssaiGuide(essai);
    // A second run on the same inputs must give the same lines, so the run depends only on its
    // inputs.
    EXPECT_EQ(lignes, LignesEssaiGuide(EssaieEntretienGuide(kScript, reponses, CoachDuDepot())));

    ASSERT_EQ(static_cast<int>(essai.reponses.size()), essai.questions);
    // Answers left over once the interview is closed are counted as ignored.
    EXPECT_EQ(essai.ignorees, reponses.size() - essai.reponses.size());
    EXPECT_EQ(essai.reponses.back().analyse.suite, SuiteReponse::Conclusion);
    // The dry run answers the opening with « Madame » in place of [TITRE], and it scores the first
    // answer with the same coach evaluation.
    EXPECT_EQ(essai.reponses[0].note,
              CoachDuDepot().evalue(w("Bonjour Madame, présentez-vous."), reponses[0]).note);
    EXPECT_EQ(lignes[0], w("Entretien guidé de ") + std::to_string(essai.questions) + " questions");
    EXPECT_EQ(lignes[1],
              w("Réponse 1 : note du coach ") + std::to_string(essai.reponses[0].note) +
                  w("/100 ; Relance : il manquait un exemple précis ou un résultat ; « Pouvez-vous me "
                    "donner un exemple précis ? »"));
    EXPECT_EQ(lignes.back(), "Score : " + std::to_string(essai.score) + " points");

    // A script whose sections are all empty makes the dry run throw.
    EXPECT_THROW(EssaieEntretienGuide({"Recruteur", "\\*", "\\*", "\\*"}, reponses, CoachDuDepot()),
                 VocarelError);
}

}  // namespace
