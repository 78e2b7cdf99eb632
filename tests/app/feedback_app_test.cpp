/*
 * Drives the whole application through the ProgrammeTest fixture to check the feedback features:
 * the new File and Section menu entries, the analysis page and its help topic, the coach's
 * assessment shown after each answer, and entry in the score table after the closing phrase. SetUp
 * writes kScript with ecritScript before start, so every test begins with that script in place.
 * The coach tests compute the expected evaluation themselves with Coach and ChargeListesCoach,
 * then look for its HTML line in the dialog's Retour label, so they compare the application
 * against the library rather than against fixed numbers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include "app/listescoach.h"
#include "app/mainform.h"
#include "app/programme.h"
#include "coach/coach.h"
#include "help/helpfile.h"
#include "interview/analysewindow.h"
#include "interview/bilanwindow.h"
#include "interview/coachhtml.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"
#include "speech/fake_synthese.h"
#include "text/cp1252.h"
#include "text/textfile.h"
#include "utilities/clock_fakes.h"

namespace {

// Sections end with \*; the third holds the closing phrase, and the second question is called up
// by the keyword salaire.
const LineList kScript{"Recruteur", "0 - Bonjour [TITRE].",
                       "\\*",       "0 - salaire/Quel salaire souhaitez-vous ?",
                       "\\*",       "0 - Au revoir et merci.",
                       "\\*",       "0 - motiv",
                       "\\*",       "0 - paresse",
                       "\\*"};

class FeedbackAppTest : public ProgrammeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ecritScript(kScript);
        start();
    }
    // Only rows with a candidate name count, so empty rows of the table are not taken for entries.
    int inscrits() const {
        int n = 0;
        for (const auto& entree : app->MainForm->palmares.Entrees) n += entree.Candidat.empty() ? 0 : 1;
        return n;
    }
};

TEST_F(FeedbackAppTest, NewMenuEntries) {
    struct Row {
        const char* menu;
        const char* name;
        const char* caption;
        const char* status;
    };
    // Each row names the menu that must hold the action, its caption with its & shortcut, and its
    // status tip.
    const Row rows[] = {
        {"FileMenu", "Exporterbilan1", "E&xporter le bilan...",
         "Exporter le bilan de l'entretien (page web ou PDF)"},
        {"FileMenu", "Imprimerbilan1", "&Imprimer le bilan...", "Imprimer le bilan de l'entretien"},
        {"Section1", "Analyse1", "&Analyse", "Analyse des réponses"},
    };
    for (const Row& r : rows) {
        QAction* a = action(r.name);
        ASSERT_TRUE(a) << r.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(r.status));
        EXPECT_TRUE(enfant<QMenu>(app->MainForm, r.menu).actions().contains(a)) << r.name;
    }
    // After two answers the analysis model is expected to hold 2 rows.
    interview(QStringLiteral("Dupont"), 2);
    action("Analyse1")->trigger();
    EXPECT_EQ(enfant<QStackedWidget>(app->Dial, "Notebook1").currentWidget(),
              &enfant<TAnalyse>(app->Dial, "PageAnalyse"));
    EXPECT_EQ(enfant<ModeleAnalyse>(app->Dial, "Modele").rowCount(), 2);

    // F1 on the page asks for its topic, which the shipped help file has.
    enfant<QTableView>(app->Dial, "TableAnalyse").setFocus();
    // The key goes to the table that has focus, so the page's own help handler, not the main
    // window's, sends the request.
    QTest::keyClick(&enfant<QTableView>(app->Dial, "TableAnalyse"), Qt::Key_F1);
    // Exactly one call, carrying the analysis context number; a second or a different request
    // would fail here.
    EXPECT_EQ(help.calls, QStringList{QStringLiteral("context:%1").arg(kContexteAnalyse)});
    // Loading the shipped help file checks that this context number really leads to the "bilan"
    // topic.
    const HelpFile shipped = loadHelpFile(VOCAREL_SOURCE_DATA "/Vocarel.hlp");
    ASSERT_NE(shipped.byContext(kContexteAnalyse), nullptr);
    EXPECT_EQ(shipped.byContext(kContexteAnalyse)->Id, "bilan");
}

// The coach is built at the first answer assessed, with the lists of the
// folder the program started in, wherever the current folder is by then.
TEST_F(FeedbackAppTest, TheCoachTakesTheListsOfTheFolderTheProgramStartedIn) {
    // "visite" is familiar only in this folder's list, so it can shift the note computed with this
    // folder's lists.
    TextFile::writeLines("familier.txt", {"visite"});  // a familiar word here, not in the shipped list
    // The restart lets the program start in the folder that now holds familier.txt.
    restart();
    // The start folder is taken before ailleurs changes the current folder for the rest of the
    // test.
    const QString depart = QDir::currentPath();
    ScopedCurrentFolder ailleurs;
    commence();
    const std::string question = fromQString(enfant<QPlainTextEdit>(app->Dial, "Memo1").toPlainText());
    const std::string reponse = Cp1252::fromUtf8(
        "L'an dernier, un client voulait partir. J'ai analysé ses commandes sur trois ans, j'ai proposé un "
        "contrat de deux ans et j'ai organisé une visite. Au final, nous avons gardé le client.");
    repond(toQString(reponse));

    const std::shared_ptr<const Lexique> lexique = Lexique::ChargeSysteme();
    const Evaluation locale = Coach(ChargeListesCoach(depart), lexique).evalue(question, reponse);
    const Evaluation installee = Coach(ChargeListesCoach(ailleurs.path()), lexique).evalue(question, reponse);
    // If both lists gave the same note, the label check below could not tell which folder's lists
    // the coach used.
    ASSERT_NE(locale.note, installee.note) << "the start folder's list must count";
    const QString retour = enfant<QLabel>(app->Dial, "Retour").text();
    EXPECT_TRUE(retour.contains(QString::fromUtf8(LigneCoachHtml(locale)))) << retour.toStdString();
}

// Without the French dictionary the status bar says so, and the coach still
// assesses every answer, by its lists alone.
TEST_F(FeedbackAppTest, WithoutTheDictionaryTheCoachStillAssesses) {
    // A factory that gives a null lexicon stands for a dictionary that cannot be found.
    lexique = [] { return std::shared_ptr<Lexique>(); };
    restart();
    app->prepareLexique();
    const QLabel& statut = enfant<QLabel>(*app->MainForm, "StatusPanel0");
    // The status text is waited for rather than read at once, since it may appear only after
    // prepareLexique returns.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return statut.text().contains(QStringLiteral("Dictionnaire français introuvable"));
    })) << statut.text().toStdString();
    commence();
    const std::string question = fromQString(enfant<QPlainTextEdit>(app->Dial, "Memo1").toPlainText());
    const std::string reponse = Cp1252::fromUtf8(
        "L'an dernier, j'ai repris le planning des caisses avec la responsable : les attentes sont passées "
        "de douze à cinq minutes en deux mois.");
    repond(toQString(reponse));
    // Coach is built without a lexicon here, matching what the application had to do, and its note
    // must still be above 0.
    const Evaluation sans = Coach(ChargeListesCoach(QDir::currentPath())).evalue(question, reponse);
    EXPECT_GT(sans.note, 0);
    const QString retour = enfant<QLabel>(app->Dial, "Retour").text();
    EXPECT_TRUE(retour.contains(QString::fromUtf8(LigneCoachHtml(sans)))) << retour.toStdString();
    // A missing dictionary is only shown in the status bar, never as an error message.
    EXPECT_TRUE(messages.errors().isEmpty());
}

TEST_F(FeedbackAppTest, InscrireAuPalmaresAfterTheClosingEntersTheTableOnce) {
    interview(QStringLiteral("Dupont"), 16);
    // Return in Memo2 after the closing phrase is what moves the dialog to the summary page.
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_Return);  // after the closing phrase
    ASSERT_EQ(enfant<QStackedWidget>(app->Dial, "Notebook1").currentWidget(),
              &enfant<TBilan>(app->Dial, "PageBilan"));
    EXPECT_EQ(inscrits(), 0);
    QTest::mouseClick(&enfant<QPushButton>(app->Dial, "BoutonPalmares"), Qt::LeftButton);
    EXPECT_EQ(inscrits(), 1);
    // The name is stored with a trailing space, and the points are the interview's score written
    // as text.
    EXPECT_EQ(app->MainForm->palmares.Rang(1).Candidat, "Dupont ");
    EXPECT_EQ(app->MainForm->palmares.Rang(1).Points, std::to_string(app->Dial->entretien().Score));
    // The button hides after one use, and ending the dialog below must not add a second row.
    EXPECT_TRUE(enfant<QPushButton>(app->Dial, "BoutonPalmares").isHidden());
    action("Terminerdialogue1")->trigger();
    EXPECT_EQ(inscrits(), 1);
    EXPECT_TRUE(messages.errors().isEmpty());
}

}  // namespace
