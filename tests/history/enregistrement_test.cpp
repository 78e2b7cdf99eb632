/*
 * Checks that the dialogue window keeps each interview in a real SQLite history exactly once, with
 * its transcript, its per-answer analyses and the coach's assessments. The interview must have at
 * least one answer, whether it is closed by the script, by Terminer, or left by starting another
 * interview or quitting. The fixture writes the script into a temporary current folder and shows
 * the window. `commence` queues a handler that fills the new-interview dialog before opening it,
 * and `repond` types an answer and presses Return. The window reaches the history through a
 * `Relais` whose target a test can swap. The members are built in declaration order, and each one
 * refers to the one before it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "history/basehistorique.h"
#include "history/enregistreur.h"
#include "history/history_fixture.h"
#include "interview/dial.h"
#include "interview/dial_doubles.h"
#include "interview/exportbilan.h"
#include "interview/muted.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"
#include "text/textfile.h"

namespace {

// Each block of the script ends with "\*", and its first line is the recruiter's quality. The
// tests rely on [TITRE] becoming the candidate's title in the question. They also rely on the
// "salaire/" line giving the reply that an answer containing that word receives.
const LineList kScript{
    "Recruteur", "0 - Bonjour [TITRE], parlez-moi de vous.",
    "\\*",       "0 - salaire/Quel salaire souhaitez-vous obtenir ?",
    "\\*",       "0 - Merci, nous vous rappellerons.",
    "\\*",       "0 - motiv",
    "\\*",       "0 - paresse",
    "\\*",
};

// Transcripts are LineList, so they are converted for comparison with the QStringList snapshots
// the tests take.
QStringList lignesQt(const LineList& lignes) {
    QStringList out;
    for (const auto& l : lignes) out << toQString(l);
    return out;
}

// Hands the interviews to the history a test names.
class Relais : public HistoriqueEntretiens {
public:
    explicit Relais(HistoriqueEntretiens* cible) : cible(cible) {}
    void Enregistre(const EntretienTermine& e) override { cible->Enregistre(e); }
    // The target is public so that a test can send the interviews to another recorder after the
    // window is built.
    HistoriqueEntretiens* cible;
};

// The dialogue window keeping its interviews in a real history file.
class EnregistrementTest : public ::testing::Test, protected ServicesDial {
protected:
    // The script file lies in the current folder, so the interview records its script as the bare
    // name "Recrut.scp".
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TextFile::writeLines("Recrut.scp", kScript);
        dial.FormShow();
    }
    void TearDown() override { expectNoWindowLeftOpen(); }

    // The handler is queued before Nouveaudial because the modal runner hands the dialog to queued
    // handlers when it opens. Edit1 takes the surname and Edit2 the first name, so the candidate
    // comes back as first name then surname.
    void commence(const QString& nom) {
        modals.people.push_back([nom](QDialog& d) {
            auto& n = static_cast<TNouveau&>(d);
            enfant<QLineEdit>(n, "Edit1").setText(nom);
            enfant<QLineEdit>(n, "Edit2").setText(QStringLiteral("Léa"));
            QTest::mouseClick(&enfant<QPushButton>(n, "Button2"), Qt::LeftButton);
        });
        dial.Nouveaudial();
    }
    void repond(const QString& texte) {
        typeText(&enfant<QPlainTextEdit>(dial, "Memo2"), texte);
        QTest::keyClick(&enfant<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);
    }
    // Reading goes through `echec`, so a failing history becomes a test failure and an empty list
    // rather than an escaping exception.
    std::vector<LigneHistorique> lignes() {
        std::vector<LigneHistorique> l;
        EXPECT_EQ(echec([&] { l = base.lignes(); }), QString());
        return l;
    }

    ScopedCurrentFolder dir;
    HasardZero hasard;
    OffreEnregistree offre;
    HorlogeManuelle horloge;
    AvisNotes avis;
    // The history file sits in a subfolder that the test never creates.
    BaseHistorique base{dir.filePath(QStringLiteral("donnees/historique.sqlite")), std::ref(horloge),
                        std::ref(avis)};
    // The lambda defers reaching `dial`, which is declared and built after the recorder.
    EnregistreurHistorique enregistreur{base, messages, [this] { return &dial; }};
    Relais historique{&enregistreur};
    // The window is given `historique`, the relay, so redirecting `historique.cible` changes where
    // the window's interviews go.
    TDial dial{messages,    files,      modals, hasard,
               offre,       nouveau,    parole, maintenantFixe,
               EditeurMuet, historique, bilan,  [&]() -> const Coach& { return coach; }};
};

// MaxReponses is 15: the sixteenth answer closes the interview, which is kept
// then; "Terminer dialogue" afterwards keeps nothing more.
TEST_F(EnregistrementTest, AnInterviewClosedByTheRecruiterIsKeptOnceWithItsAnswers) {
    commence(QStringLiteral("Durand"));
    repond(QStringLiteral("Mon salaire, bien sûr."));
    repond(QStringLiteral("ok"));
    // This loop gives answers three to fifteen, and after fifteen answers nothing has been kept
    // yet.
    for (int i = 2; i < 15; ++i) repond(QStringLiteral("Je suis motivé par ce poste"));
    EXPECT_TRUE(lignes().empty());
    // The sixteenth answer closes the interview, which makes Memo2 read-only.
    repond(QStringLiteral("Une dernière réponse motivée"));
    ASSERT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());

    auto l = lignes();
    ASSERT_EQ(l.size(), 1u);
    // This is the transcript as it stands at closing, which is what the stored copy must equal
    // even after the two Terminer calls.
    const QStringList transcriptALaCloture = [&] {
        QStringList t;
        for (const auto& ligne : dial.transcript()) t << toQString(ligne);
        return t;
    }();
    dial.Terminer();
    dial.Terminer();
    l = lignes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].candidat(), QStringLiteral("Léa Durand"));
    EXPECT_EQ(l[0].script, QStringLiteral("Recrut.scp"));
    EXPECT_EQ(l[0].qualite, QStringLiteral("Recruteur"));
    EXPECT_EQ(l[0].reponses, 16);
    EXPECT_EQ(l[0].date, QDateTime(QDate(2026, 3, 2), QTime(9, 30)));

    const auto garde = base.entretien(l[0].id);
    ASSERT_TRUE(garde);
    EXPECT_EQ(lignesQt(garde->transcript), transcriptALaCloture);
    EXPECT_EQ(garde->transcript[garde->transcript.size() - 3], "Votre score");
    ASSERT_EQ(garde->analyses.size(), 16u);
    // Analyses are numbered from 1 in the order the answers were given.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(garde->analyses[i].numero, static_cast<int>(i) + 1);
    const AnalyseReponse& premiere = garde->analyses.front();
    EXPECT_EQ(toQString(premiere.question), QStringLiteral("Bonjour Monsieur, parlez-moi de vous."));
    EXPECT_EQ(toQString(premiere.reponse), QStringLiteral("Mon salaire, bien sûr."));
    EXPECT_EQ(premiere.suite, SuiteReponse::MotCle);
    EXPECT_EQ(toQString(premiere.replique), QStringLiteral("Quel salaire souhaitez-vous obtenir ?"));
    EXPECT_EQ(garde->analyses[1].suite, SuiteReponse::Ecoute);
    // A bare "ok" is scored as a listening answer that costs 5 points.
    EXPECT_EQ(garde->analyses[1].ecart, -5);
    EXPECT_EQ(garde->analyses.back().suite, SuiteReponse::Conclusion);
    // The score after the last answer is the interview's.
    EXPECT_EQ(garde->analyses.back().score, l[0].score);
    // The interview's score is 100 plus every answer's delta, and the last analysis's score equals
    // it.
    int total = 100;
    for (const auto& a : garde->analyses) total += a.ecart;
    EXPECT_EQ(total, l[0].score);
    EXPECT_TRUE(messages.informations().isEmpty());
}

TEST_F(EnregistrementTest, AnInterviewEndedByTerminerIsKeptOnceAndOneWithoutAnswerIsNot) {
    // Ending an interview that has no answer keeps nothing.
    commence(QStringLiteral("Vide"));
    dial.Terminer();
    EXPECT_TRUE(lignes().empty());

    commence(QStringLiteral("Martin"));
    repond(QStringLiteral("Je suis motivé par ce poste"));
    repond(QStringLiteral("Je n'aime pas la paresse"));
    dial.Terminer();
    // This snapshot is taken after the first Terminer, whose score lines are the ones the stored
    // transcript must hold.
    QStringList transcript;
    for (const auto& ligne : dial.transcript()) transcript << toQString(ligne);
    dial.Terminer();
    const auto l = lignes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nom, QStringLiteral("Martin"));
    EXPECT_EQ(l[0].reponses, 2);
    const auto garde = base.entretien(l[0].id);
    ASSERT_TRUE(garde);
    ASSERT_EQ(garde->analyses.size(), 2u);
    EXPECT_EQ(toQString(garde->analyses[1].reponse), QStringLiteral("Je n'aime pas la paresse"));
    EXPECT_EQ(garde->analyses[1].score, l[0].score);
    // The coach's assessment of each answer, as the window made it, and the interview's note, their mean.
    ASSERT_EQ(garde->evaluations.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(garde->evaluations[i],
                  coach.evalue(garde->analyses[i].question, garde->analyses[i].reponse));
    // The interview's note is the mean of the answers' notes, rounded half up. For example, notes
    // 60 and 71 give (60 + 71 + 1) / 2 = 66.
    EXPECT_EQ(l[0].note, (garde->evaluations[0].note + garde->evaluations[1].note + 1) / 2);
    EXPECT_FALSE(l[0].criteres.empty());
    EXPECT_EQ(garde->mode, ModeEntretien::Classique);
    // With the score lines of the first Terminer, not those of the second.
    EXPECT_EQ(lignesQt(garde->transcript), transcript);
    EXPECT_EQ(garde->transcript[garde->transcript.size() - 3], "Votre score");
}

TEST_F(EnregistrementTest, AnUnusableFileLeavesTheInterviewAsItWas) {
    // "Recrut.scp" is a regular file, so a database beneath it cannot be opened.
    BaseHistorique ailleurs(dir.filePath(QStringLiteral("Recrut.scp/historique.sqlite")), std::ref(horloge),
                            std::ref(avis));
    EnregistreurHistorique autre(ailleurs, messages, [this] { return &dial; });
    historique.cible = &autre;
    commence(QStringLiteral("Martin"));
    repond(QStringLiteral("Je suis motivé par ce poste"));
    const LineList avant = dial.transcript();
    dial.Terminer();
    // The failure is reported as one information message, not as an error.
    EXPECT_EQ(messages.informations().size(), 1);
    EXPECT_TRUE(messages.errors().isEmpty());
    // Terminer still adds its four closing lines, and the answer box still locks, as if the save
    // had worked.
    EXPECT_EQ(dial.transcript().size(), avant.size() + 4);
    EXPECT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
}

// Left for another interview or by quitting, an interview with an answer is
// kept, marked, with its answers so far; the best-scores table hears nothing.
TEST_F(EnregistrementTest, AnInterviewLeftBeforeItsEndIsKeptInterrupted) {
    commence(QStringLiteral("Martin"));
    repond(QStringLiteral("Je suis motivé par ce poste"));
    repond(QStringLiteral("ok"));
    const LineList transcript = dial.transcript();
    // Starting a new interview keeps the previous one, marked as interrupted.
    commence(QStringLiteral("Durand"));
    auto l = lignes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nom, QStringLiteral("Martin"));
    EXPECT_TRUE(l[0].interrompu);
    EXPECT_EQ(l[0].reponses, 2);
    const auto garde = base.entretien(l[0].id);
    ASSERT_TRUE(garde);
    EXPECT_TRUE(garde->interrompu);
    EXPECT_EQ(garde->transcript, transcript);
    ASSERT_EQ(garde->analyses.size(), 2u);
    EXPECT_EQ(garde->analyses[1].score, l[0].score);

    repond(QStringLiteral("Je n'aime pas la paresse"));
    // Quitting twice keeps the interview only once.
    dial.Quitte();
    dial.Quitte();
    l = lignes();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].nom, QStringLiteral("Durand"));
    EXPECT_TRUE(l[1].interrompu);
    EXPECT_EQ(l[1].reponses, 1);

    // Without an answer, or once ended, there is nothing more to keep.
    commence(QStringLiteral("Vide"));
    commence(QStringLiteral("Fini"));
    repond(QStringLiteral("Je suis motivé par ce poste"));
    // An interview already kept by Terminer is not kept again by Quitte.
    dial.Terminer();
    dial.Quitte();
    l = lignes();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].nom, QStringLiteral("Fini"));
    EXPECT_FALSE(l[2].interrompu);
    // Only the finished interview is offered to the best-scores table, with its full name and
    // score. Interrupted interviews never reach it.
    EXPECT_EQ(offre.offres, (std::vector<std::pair<std::string, int>>{{"Fini L\xe9"
                                                                       "a",
                                                                       l[2].score}}));
}

// The summary of a past interview, exported from the history, gives the same
// advice as the window gave at its end.
TEST_F(EnregistrementTest, APastInterviewExportedGivesAllItsAdvice) {
    commence(QStringLiteral("Martin"));
    repond(QStringLiteral("Je n'aime pas la paresse, vraiment pas du tout"));
    dial.Terminer();
    // This queues the path that the window's save dialog will return.
    files.saveAnswers = {dir.filePath(QStringLiteral("direct.html"))};
    dial.ExporterBilan();
    const auto garde = base.entretien(lignes().at(0).id);
    ASSERT_TRUE(garde);
    EcritBilan(dir.filePath(QStringLiteral("passe.html")), FormatBilan::Html, *garde);
    EXPECT_TRUE(messages.errors().isEmpty());

    // Returns the page from the "Conseils" heading up to the next "</ul>", or an empty string when
    // the heading is missing.
    const auto conseils = [this](const char* nom) {
        const std::string page = TextFile::readBytes(dir.filePath(QString::fromLatin1(nom)).toStdString());
        const size_t debut = page.find("<h3>Conseils</h3>");
        return debut == std::string::npos ? std::string()
                                          : page.substr(debut, page.find("</ul>", debut) - debut);
    };
    // The stored interview's advice names the word it flagged, with its count.
    EXPECT_NE(conseils("passe.html").find("\xC2\xAB paresse \xC2\xBB (1 fois)"), std::string::npos)
        << conseils("passe.html");
    EXPECT_EQ(conseils("passe.html"), conseils("direct.html"));
}

}  // namespace
