/*
 * Tests of the main frame, each driving the whole program built by the fixture. SetUp writes a
 * simple script and places the SQLite history in the temporary folder before starting the program.
 * Each test then triggers actions, tool buttons or keys. Modal dialogs, file dialogs and message
 * boxes are answered by fakes whose answers must be queued before the call that asks for them. The
 * tests check the status bar, the files written and what a second start reads back after
 * `app.reset()`. The last test builds an `Application` by hand with a real help window and runs
 * the real event loop.
 */
#include "app/mainform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "app/programme.h"
#include "editor/editscp.h"
#include "editor/verificateurwindow.h"
#include "help/helpwindow.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "scores/palmareswindow.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"
#include "speech/fake_synthese.h"
#include "text/cp1252.h"
#include "text/textfile.h"
#include "utilities/clock_fakes.h"

namespace {

// The program keeping its history in the temporary folder.
class MainFormTest : public ProgrammeTest {
protected:
    // The script is written and the history path set before `start()`, so the new program finds
    // both when it shows; the test at showing checks that `scriptText()` equals `kScriptSimple`.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ecritScript(kScriptSimple);
        historique = dir.filePath(QStringLiteral("donnees/historique.sqlite"));
        start();
    }
};

// Each action is found by its object name and must carry exactly the caption, status tip and
// shortcut in its row. The menu bar's top-level titles are then compared in order.
TEST_F(MainFormTest, MenusCarryTheirCaptionsHintsAndShortcuts) {
    struct Row {
        const char* name;
        const char* caption;
        const char* status;
        const char* shortcut;
    };
    const Row rows[] = {
        {"Nouveau1", "&Nouveau", "Nouveau script", ""},
        {"OpenItem", "&Ouvrir...", "Ouvrir un fichier", "Ctrl+O"},
        {"SaveItem", "&Enregistrer", "Enregistrer le fichier en cours", "Ctrl+S"},
        {"Enregistrersous1", "Enregistrer &sous...", "Enregistrer sous un autre nom", ""},
        {"ExitItem", "&Quitter", "Quitter l'application", "Alt+X"},
        {"Copier1", "&Copier", "Copier", "Ctrl+C"},
        {"Coller1", "Co&ller", "Coller", "Ctrl+V"},
        {"Commencerdialogue1", "&Commencer dialogue", "Commencer dialogue", "F2"},
        {"Terminerdialogue1", "&Terminer dialogue", "Termine le dialogue", ""},
        {"Top101", "To&p10", "Meilleurs du top 10", ""},
        {"Progres1", "P&rogrès", "Progrès au fil des entretiens", ""},
        {"Script1", "&Script", "Script", ""},
        {"Verifierlescript1", "&Vérifier le script", "Vérifier le script", ""},
        {"Calendrier1", "&Calendrier", "Calendrier", ""},
        {"Calculatrice1", "C&alculatrice", "Calculatrice", ""},
        {"Horloge1", "&Horloge", "Horloge", ""},
        {"Dialogue1", "&Dialogue", "Dialogue", ""},
        {"Rcapitulatif1", "&Récapitulatif", "Récapitulatif", ""},
        {"Sommaire1", "&Sommaire", "Sommaire de l'aide", ""},
        {"Rechercher1", "&Rechercher", "Rechercher", ""},
        {"Utiliserlaide1", "&Utiliser l'aide", "Utiliser l'aide", ""},
        {"About1", "&A propos", "Informations sur le logiciel, la version", ""},
    };
    // `ASSERT_TRUE` stops the loop on a missing action, because the checks after it would
    // dereference null.
    for (const Row& r : rows) {
        QAction* a = action(r.name);
        ASSERT_TRUE(a) << r.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.name;
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(r.status)) << r.name;
        // An empty shortcut string gives an empty `QKeySequence`, so rows such as "Nouveau1"
        // require that the action has no shortcut at all, not just any one.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut))) << r.name;
    }
    QStringList titles;
    // `menuBar()->actions()` returns the menus in bar order, so the list comparison also checks
    // their order.
    for (QAction* a : app->MainForm->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Fichier", "&Edition", "&Dialogue", "&Utilitaires",
                                   QString::fromUtf8("Fe&nêtre"), "&Aide"}));
}

// Each tool button must show its full hint as tooltip, send its status part to the first panel
// when the pointer enters, and draw the icon from its own SVG resource.
TEST_F(MainFormTest, ToolButtonsSplitTheirHintsAndShowTheStatusPart) {
    struct Row {
        const char* name;
        const char* tooltip;
        const char* status;
        const char* icon;
    };
    const Row rows[] = {{"SpeedButton1", "Nouveau script", "Nouveau script", "nouveau"},
                        {"OpenBtn", "Ouvrir", "", "ouvrir"},
                        {"SaveBtn", "Enregistrer", "", "enregistrer"},
                        {"SpeedButton2", "Nouveau dialogue", "Nouveau dialogue", "chrono"},
                        {"SpeedButton3", "Terminer dialogue", "Terminer dialogue", "porte"},
                        {"SpeedButton4", "Récapitulatif", "Récapitulatif", "question"},
                        {"SpeedButton7", "Progrès", "Progrès", "progres"},
                        {"SpeedButton5", "Script", "Script", "script"}};
    // `QIcon` has no equality, so both icons are rendered at 24×24 and converted to one pixel
    // format; only then can equal drawings compare equal.
    const auto image = [](const QIcon& icon) {
        return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const Row& r : rows) {
        QToolButton* b = tool(r.name);
        ASSERT_TRUE(b) << r.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(r.tooltip));
        // Drawn while the frame was built, each icon is its own SVG's.
        const QString svg = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(r.icon));
        EXPECT_EQ(image(b->icon()), image(QIcon(svg))) << r.name;
        // The panel is set to "avant" before each Enter. An empty expected status, as for OpenBtn,
        // then proves the hint cleared the panel rather than left the previous text.
        enfant<QLabel>(app->MainForm, "StatusPanel0").setText(QStringLiteral("avant"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), QString::fromUtf8(r.status))
            << r.name;
    }
    // SpeedButton6 is checked for its icon only, since it has no row of hints in the table.
    EXPECT_EQ(image(tool("SpeedButton6")->icon()), image(QIcon(QStringLiteral(":/icons/voix.svg"))));
    // The timer slot is called directly instead of waiting for the timer. The second panel then
    // shows the clock's time as hh:mm:ss, here 14:05:09.
    app->MainForm->Timer1Timer();
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel1").text(), QStringLiteral("14:05:09"));
}

// `RepDepart` is the current folder when the frame is shown, and the help file is looked for there
// as Vocarel.hlp.
TEST_F(MainFormTest, ShowingRemembersTheStartFolderAndLoadsTheScript) {
    EXPECT_EQ(app->MainForm->RepDepart, QDir::currentPath());
    EXPECT_EQ(help.file, QDir(dir.path()).filePath("Vocarel.hlp"));
    EXPECT_EQ(app->Dial->scriptText(), kScriptSimple);
    EXPECT_TRUE(app->Dial->isVisible());
}

// Keys sent to a box of the dialogue window must still reach the frame's shortcuts: F2, Ctrl+O,
// Ctrl+S, F1 and Alt+X are each typed into Memo2.
TEST_F(MainFormTest, KeysOfTheFrameWorkWhileTheDialogueWindowHasTheFocus) {
    enfant<QPlainTextEdit>(app->Dial, "Memo2").setFocus();
    // The handler is queued before F2 because the identity dialog runs modally inside the key
    // press; Escape dismisses it.
    modals.people.push_back([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_F2);
    EXPECT_EQ(modals.runs, 1);  // the identity dialog was asked
    // `std::nullopt` answers the open dialog as if the user cancelled it, so only the filters it
    // was given are recorded.
    files.openAnswers.push_back(std::nullopt);
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_O, Qt::ControlModifier);
    // Scripts and transcripts are shown together first.
    EXPECT_EQ(files.filters, QStringList{QStringLiteral("Scripts et entretiens (*.scp *.dia);;Fichiers "
                                                        "dialogue (*.dia);;Fichiers script (*.scp)")});
    // Nothing modified: Ctrl+S says so.
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(files.saveCalls, 0);
    EXPECT_TRUE(enfant<QLabel>(app->MainForm, "StatusPanel0")
                    .text()
                    .startsWith(QStringLiteral("Rien à enregistrer")));
    // F1 with no menu open asks the help for context 2, which differs from the context asked from
    // an open menu.
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_F1);
    EXPECT_EQ(help.calls, QStringList{QStringLiteral("context:2")});
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(app->MainForm->isVisible());
}

// A folder named with the .dia extension gets past the name choice but cannot be read as a file.
// The error box names the full path, and the frame stays visible.
TEST_F(MainFormTest, AFailingCommandShowsTheErrorBoxAndTheProgramGoesOn) {
    QDir(dir.path()).mkdir("dossier.dia");
    files.openAnswers.push_back(dir.filePath("dossier.dia"));
    action("OpenItem")->trigger();
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(messages.errors()[0],
              QStringLiteral("Ne peut ouvrir le fichier %1.").arg(dir.filePath("dossier.dia")));
    EXPECT_TRUE(app->MainForm->isVisible());
    // Switching Notebook1 to page 1 after the error shows that the commands still run.
    action("Rcapitulatif1")->trigger();
    EXPECT_EQ(enfant<QStackedWidget>(app->Dial, "Notebook1").currentIndex(), 1);
}

// After an interview ends, the Top 10 dialog shows the candidate, and a restarted program reads
// the same name and score back as rank 1.
TEST_F(MainFormTest, AnEndedInterviewEntersTheTopTenAndIsReadBackAtTheNextStart) {
    interview(QStringLiteral("Dupont"), 2);
    action("Terminerdialogue1")->trigger();
    QString shownName, shownScore;
    modals.people.push_back([&](QDialog& d) {
        shownName = enfant<QLabel>(d, "Label1").text();
        shownScore = enfant<QLabel>(d, "Label2").text();
    });
    action("Top101")->trigger();
    // The candidate's name is kept with a trailing space, as the fixture's other checks of "Dupont
    // " also expect.
    EXPECT_EQ(shownName, QStringLiteral("Dupont "));
    EXPECT_FALSE(shownScore.isEmpty());

    // The frame is closed before `reset()` so that closing writes the scores. `start()` then
    // builds a new program in the same folder, which must read them from disk.
    app->MainForm->close();
    app.reset();
    start();
    EXPECT_EQ(toQString(app->MainForm->palmares.Rang(1).Points), shownScore);
    EXPECT_EQ(toQString(app->MainForm->palmares.Rang(1).Candidat), QStringLiteral("Dupont "));
}

// The history outlives the run too, and Progrès shows it from the menu and the tool bar.
TEST_F(MainFormTest, AnEndedInterviewIsInProgresAfterTheNextStart) {
    interview(QStringLiteral("Dupont"), 2);
    action("Terminerdialogue1")->trigger();
    // The live interview is exported first, so that its HTML can be compared with the export made
    // from the history after the restart.
    const QString direct = dir.filePath(QStringLiteral("direct.html"));
    files.saveAnswers.push_back(direct);
    action("Exporterbilan1")->trigger();
    const QString htmlDirect = QString::fromUtf8(TextFile::readBytes(direct.toStdString()));
    app->MainForm->close();
    app.reset();
    start();

    QStringList shown;
    // The handler reads columns 0 and 1 of the Progrès table, giving date and time then candidate,
    // for example "15/12/2026 14:05 Dupont".
    const auto person = [&](QDialog& d) {
        const auto* table = &enfant<QTableView>(d, "Table");
        for (int r = 0; r < table->model()->rowCount(); ++r)
            shown << table->model()->index(r, 0).data().toString() + QLatin1Char(' ') +
                         table->model()->index(r, 1).data().toString();
    };
    modals.people.push_back(person);
    action("Progres1")->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("15/12/2026 14:05 Dupont")});
    modals.people.push_back(person);
    tool("SpeedButton7")->click();
    EXPECT_EQ(modals.runs, 3);  // the identity dialog, then Progrès twice
    EXPECT_EQ(shown.size(), 2);

    // Opened from there, it exports as the current interview does, answers included.
    const QString page = dir.filePath(QStringLiteral("dupont.html"));
    files.saveAnswers.push_back(page);
    // This handler selects the first row and queues the handler for the next dialog before
    // clicking Ouvrir. That dialog runs modally inside the click, so its handler must already be
    // waiting; it clicks Exporter, which takes `page` from `saveAnswers`.
    modals.people.push_back([&](QDialog& d) {
        enfant<QTableView>(d, "Table").selectRow(0);
        modals.people.push_back([](QDialog& e) { enfant<QPushButton>(e, "ExporterBtn").click(); });
        enfant<QPushButton>(d, "OuvrirBtn").click();
    });
    tool("SpeedButton7")->click();
    // Five runs are the three counted above, this Progrès dialog and the interview window that
    // Ouvrir opened.
    EXPECT_EQ(modals.runs, 5);
    const QString html = QString::fromUtf8(TextFile::readBytes(page.toStdString()));
    EXPECT_TRUE(html.contains(QStringLiteral("Candidat : <b>Dupont</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("15 décembre 2026, 14:05")));
    // The answers where the live export shows them: summary, coach's advice, table and transcript.
    EXPECT_TRUE(html.contains(QStringLiteral("Les conseils du coach")));
    // The live export repeats the answer at least five times. The export from the history must
    // repeat it as often, so that no place where an answer shows is dropped.
    EXPECT_GE(htmlDirect.count(QStringLiteral("Une réponse assez longue")), 5);
    EXPECT_EQ(html.count(QStringLiteral("Une réponse assez longue")),
              htmlDirect.count(QStringLiteral("Une réponse assez longue")));
    EXPECT_TRUE(messages.informations().isEmpty());
    EXPECT_TRUE(messages.errors().isEmpty());
}

// Quitting in the middle of an interview keeps it, marked interrupted, and
// a cancelled quit keeps nothing yet; the best scores hear nothing of it.
TEST_F(MainFormTest, AnInterviewLeftByQuittingIsInProgresAsInterrupted) {
    // The first quit is cancelled, so the frame stays and one more answer is given. The second
    // close then ends the run with the interview still open.
    interview(QStringLiteral("Dupont"), 1);
    messages.answers = {QMessageBox::Cancel};
    app->MainForm->close();
    ASSERT_TRUE(app->MainForm->isVisible());
    repond(QStringLiteral("Une seconde réponse"));
    app->MainForm->close();  // unscripted, the transcript is not saved
    app.reset();
    start();

    QStringList shown;
    modals.people.push_back([&](QDialog& d) {
        const auto* table = &enfant<QTableView>(d, "Table");
        for (int r = 0; r < table->model()->rowCount(); ++r)
            shown << table->model()->index(r, 1).data().toString() + QLatin1Char(' ') +
                         table->model()->index(r, 4).data().toString() + QLatin1Char(' ') +
                         table->model()->index(r, 6).data().toString();
    });
    action("Progres1")->trigger();
    // Only one row appears, so the cancelled quit stored nothing. Columns 1, 4 and 6 give the
    // candidate, the value 2 and the state "Interrompu".
    EXPECT_EQ(shown, QStringList{QStringLiteral("Dupont 2 Interrompu")});
    // The interrupted interview must not enter the best scores.
    EXPECT_NE(toQString(app->MainForm->palmares.Rang(1).Candidat), QStringLiteral("Dupont "));
    EXPECT_TRUE(messages.informations().isEmpty());
}

// Another program in the same folder closed first: its score stays beside this run's.
TEST_F(MainFormTest, ClosingEntersThisRunsScoresIntoWhatAnotherProgramWrote) {
    // The score of this run is taken from rank 1 before another file replaces Vocarel.ini on disk.
    interview(QStringLiteral("Dupont"), 2);
    action("Terminerdialogue1")->trigger();
    const EntreePalmares dupont = app->MainForm->palmares.Rang(1);
    ASSERT_EQ(dupont.Candidat, "Dupont ");
    // A line of the score file is a name, a tab and the points, ended by CR LF; `Remplit` reads it
    // back as the pair checked below.
    TextFile::writeBytesAtomic("Vocarel.ini", "Autre programme\t100000\r\n");

    // Closing re-reads the file, enters this run's score into it and writes the merge. The other
    // program's 100000 points rank first and Dupont second, and the lock file is gone afterwards.
    app->MainForm->close();
    Palmares lu;
    lu.Remplit(TextFile::readBytes("Vocarel.ini"));
    EXPECT_EQ(lu.Rang(1), (EntreePalmares{"Autre programme", "100000"}));
    EXPECT_EQ(lu.Rang(2), dupont);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Vocarel.ini.lock")));
}

// F1 sent to the open Utilitaires menu asks for that menu's context 6. Typing a character outside
// CP1252 into Memo4 keeps only "ok" and names the refused code point in the status bar.
TEST_F(MainFormTest, HelpForAnOpenMenuAndWordsForARefusedCharacter) {
    auto* menu = &enfant<QMenu>(app->MainForm, "Utilitaires1");
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(menu, &f1);
    EXPECT_EQ(help.calls, QStringList{QStringLiteral("context:6")});

    app->Dial->Recap();
    typeText(&enfant<QPlainTextEdit>(app->Dial, "Memo4"), QString::fromUtf8("ok中"));
    EXPECT_EQ(enfant<QPlainTextEdit>(app->Dial, "Memo4").toPlainText(), QStringLiteral("ok"));
    EXPECT_TRUE(enfant<QLabel>(app->MainForm, "StatusPanel0").text().contains(QStringLiteral("U+4E2D")));
}

// The script is opened from a subfolder, which becomes the current folder. It is edited through
// the script editor and saved to its own path. The copy of the script in the start folder stays as
// it was.
TEST_F(MainFormTest, AScriptOpenedEditedAndSavedHoldsTheEdit) {
    QDir(dir.path()).mkdir("ailleurs");
    const QString other = dir.filePath("ailleurs/autre.scp");
    TextFile::writeLines(QFile::encodeName(other).toStdString(), kScriptSimple);
    files.openAnswers.push_back(other);
    action("OpenItem")->trigger();
    // Opening a file makes its folder the current one, which is why later checks use full paths.
    EXPECT_EQ(QDir::currentPath(), dir.filePath("ailleurs"));

    modals.people.push_back([](QDialog& d) {
        auto& editor = static_cast<TEditScp&>(d);
        enfant<QLineEdit>(editor, "Edit7").setText(QStringLiteral("Chef du personnel"));
        QTest::mouseClick(&enfant<QPushButton>(editor, "Button1"), Qt::LeftButton);  // OK
    });
    action("Script1")->trigger();
    files.saveAnswers.push_back(std::nullopt);  // no transcript name: the save dialog is cancelled
    action("SaveItem")->trigger();
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(),
              QString::fromUtf8("Script enregistré dans %1").arg(other));

    const LineList saved = TextFile::readLines(QFile::encodeName(other).toStdString());
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0], "Chef du personnel");
    // The save went to the opened file's path and not to the start folder's Recrut.scp, which
    // still holds the simple script.
    EXPECT_EQ(TextFile::readLines(QFile::encodeName(dir.filePath("Recrut.scp")).toStdString()),
              kScriptSimple);

    // Closing goes back to the start folder: a new score is written there.
    interview(QStringLiteral("Dupont"), 2);
    // The score file must be written in the start folder even though the current folder is now
    // "ailleurs".
    action("Terminerdialogue1")->trigger();
    app->MainForm->close();
    EXPECT_TRUE(QFile::exists(dir.filePath("Vocarel.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("ailleurs/Vocarel.ini")));
}

// Copy and paste act on whichever box has the focus. All of "abc" is copied and pasted at the end,
// which gives "abcabc".
TEST_F(MainFormTest, CopyAndPasteWorkInTheFocusedBox) {
    app->Dial->Recap();
    auto* memo = &enfant<QPlainTextEdit>(app->Dial, "Memo4");
    memo->setPlainText(QStringLiteral("abc"));
    memo->setFocus();
    memo->selectAll();
    action("Copier1")->trigger();
    memo->moveCursor(QTextCursor::End);
    action("Coller1")->trigger();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcabc"));
}

// A script with errors is told in the status bar without a box, its findings
// are listed, and a finding opens the editor on its entry.
TEST_F(MainFormTest, TheScriptCheckToldListedAndFollowedIntoTheEditor) {
    const LineList faux{"Recruteur",
                        "0 - Bonjour [TITRE].",
                        "\\*",
                        "0 - salaire/Court",
                        "1 - prime/Quelle prime attendez-vous ?",
                        "\\*",
                        "\\*",
                        "0 - motivation",
                        "\\*",
                        "0 - paresse",
                        "\\*"};
    // The program is closed and rebuilt so that the faulty Recrut.scp is loaded at start. The
    // check is told only in the status bar, with no information box.
    app->MainForm->close();
    app.reset();
    TextFile::writeLines("Recrut.scp", faux);
    start();
    const QString annonce =
        QString::fromUtf8("Le script contient 1 erreur : Dialogue > Vérifier le script la montre.");
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), annonce);
    // A hint replaces the announcement while it stands. An empty hint brings the announcement back
    // instead of blanking the panel.
    app->MainForm->ShowHint(QStringLiteral("Ouvrir"));
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), QStringLiteral("Ouvrir"));
    app->MainForm->ShowHint(QString());
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), annonce)
        << "where no hint stands, the errors are told";
    EXPECT_TRUE(messages.informations().isEmpty());

    action("Verifierlescript1")->trigger();
    QTreeWidget* constats = &enfant<QTreeWidget>(app->Verification, "Constats");
    ASSERT_TRUE(app->Verification->isVisible());
    ASSERT_EQ(constats->topLevelItemCount(), 2);
    EXPECT_EQ(constats->topLevelItem(0)->text(0), QStringLiteral("4"));
    EXPECT_EQ(constats->topLevelItem(0)->text(1), QStringLiteral("Dialogue 1"));
    EXPECT_EQ(constats->topLevelItem(1)->text(2), QStringLiteral("erreur"));

    // The editor must open on TabSheet2 at entry 1, with "Court" as its text. That is the first
    // finding's entry, which the handler replaces with a full question before OK.
    modals.people.push_back([](QDialog& d) {
        auto& editor = static_cast<TEditScp&>(d);
        EXPECT_EQ(enfant<QTabWidget>(editor, "PageControl1").currentWidget(),
                  &enfant<QWidget>(editor, "TabSheet2"));
        EXPECT_EQ(enfant<QLabel>(editor, "Label15").text(), QStringLiteral("1"));
        EXPECT_EQ(enfant<QPlainTextEdit>(editor, "Memo2").toPlainText(), QStringLiteral("Court"));
        enfant<QPlainTextEdit>(editor, "Memo2").setPlainText(QStringLiteral("Quel salaire souhaitez-vous ?"));
        QTest::mouseClick(&enfant<QToolButton>(editor, "SpeedButton5"), Qt::LeftButton);  // Suivant stores it
        QTest::mouseClick(&enfant<QPushButton>(editor, "Button1"), Qt::LeftButton);       // OK
    });
    const int avant = modals.runs;
    QApplication::processEvents();  // the list lays its rows out once shown
    const QPoint ligne = constats->visualItemRect(constats->topLevelItem(0)).center();
    // A single click selects the row and the double click opens the editor. The run count must
    // rise by exactly one, and the list is then rebuilt from the edited script.
    QTest::mouseClick(constats->viewport(), Qt::LeftButton, {}, ligne);
    QTest::mouseDClick(constats->viewport(), Qt::LeftButton, {}, ligne);
    EXPECT_EQ(modals.runs, avant + 1);
    ASSERT_EQ(constats->topLevelItemCount(), 1) << "the list shows the script as the editor left it";
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), annonce);

    // A script without error, opened, ends the telling.
    TextFile::writeLines("bon.scp", kScriptSimple);
    // Opening a script without errors clears the announcement, so the first panel becomes empty.
    files.openAnswers.push_back(dir.filePath("bon.scp"));
    action("OpenItem")->trigger();
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), QString());
    // The check window is not modal and stays open, so the test closes it itself.
    app->Verification->close();
}

// Quitting with a modified transcript asks once per attempt, whether from the close box or Alt+X.
// Cancel keeps the program, and no score file exists since no interview ended.
TEST_F(MainFormTest, QuittingAsksAboutTheModifiedTranscript) {
    interview(QStringLiteral("Dupont"), 1);
    const QString question = QString::fromUtf8("Enregistrer les modifications du récapitulatif ?");

    messages.answers = {QMessageBox::Cancel};
    app->MainForm->close();  // the close box
    EXPECT_TRUE(app->MainForm->isVisible());
    messages.answers = {QMessageBox::Cancel};
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(app->MainForm->isVisible());
    EXPECT_EQ(messages.questions, (QStringList{question, question}));
    EXPECT_FALSE(QFile::exists(dir.filePath("Vocarel.ini")));

    // Oui on a name that cannot be written: the error is shown and the program stays.
    QDir(dir.path()).mkdir("dossier.dia");
    // With no transcript file set yet, Oui asks for a name. A folder name cannot be written, so
    // one error is shown and the frame stays.
    files.saveAnswers = {dir.filePath("dossier.dia")};
    messages.answers = {QMessageBox::Yes};
    action("ExitItem")->trigger();
    EXPECT_TRUE(app->MainForm->isVisible());
    EXPECT_EQ(messages.errors().size(), 1);

    // Once a transcript file is set, Oui saves there without asking for a name. The file has 4
    // lines, the first " Dupont", and the question now names entretien.dia.
    app->Dial->FichierDialogue = dir.filePath("entretien.dia");
    messages.answers = {QMessageBox::Yes};
    action("ExitItem")->trigger();
    EXPECT_FALSE(app->MainForm->isVisible());
    const LineList saved =
        TextFile::readLines(QFile::encodeName(dir.filePath("entretien.dia")).toStdString());
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0], " Dupont");
    EXPECT_FALSE(QFile::exists(dir.filePath("Vocarel.ini"))) << "no interview ended: no new score";
    EXPECT_EQ(messages.questions.last(), QStringLiteral("Enregistrer les modifications d'entretien.dia ?"));
}

// Started and quit with no new score, the program writes nothing at all: not
// even into a score file that is a link to the user's notes.
TEST_F(MainFormTest, QuittingWithoutANewScoreWritesNoFile) {
    // The program is stopped first so that the link is in place before it starts and reads the
    // scores through it.
    stop();
    const std::string notes = "Mes notes\nsur deux lignes\n";
    TextFile::writeBytesAtomic("notes.txt", notes);
    // `QFile::link` makes Vocarel.ini a symbolic link to notes.txt in the current folder, which
    // the relative names here share with `dir`.
    ASSERT_TRUE(QFile::link(QStringLiteral("notes.txt"), QStringLiteral("Vocarel.ini")));
    start();
    // The folder listing and the notes' modification time are taken after the start. Any file
    // written at the stop then shows up as a difference.
    const QStringList avant =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QDateTime modifie = QFileInfo(dir.filePath("notes.txt")).lastModified();
    stop();
    EXPECT_EQ(TextFile::readBytes("notes.txt"), notes);
    EXPECT_EQ(QFileInfo(dir.filePath("notes.txt")).lastModified(), modifie);
    EXPECT_TRUE(QFileInfo(dir.filePath("Vocarel.ini")).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant)
        << "no lock, no temporary";
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join('\n').toStdString();
}

// After every save and export the status bar says what was written where.
TEST_F(MainFormTest, EverySaveAndExportIsToldInTheStatusBar) {
    // Save as with a bare name adds ".dia", and export adds ".html". Each is told in the first
    // panel with the full path, and the new transcript gets no group or other read or write
    // permission.
    interview(QStringLiteral("Dupont"), 1);
    files.saveAnswers = {dir.filePath("dupont")};  // Enregistrer sous a bare name
    action("Enregistrersous1")->trigger();
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(),
              QString::fromUtf8("Entretien enregistré dans %1").arg(dir.filePath("dupont.dia")));
    EXPECT_TRUE(QFile::exists(dir.filePath("dupont.dia")));
    // Names and answers: a new transcript is the user's alone.
    const QFileDevice::Permissions autres =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(dir.filePath("dupont.dia")) & autres, QFileDevice::Permissions());
    // The pointer moving over the window, where no hint stands, keeps it said.
    QEvent enter(QEvent::Enter);
    // Entering Memo1, which has no hint, must leave the save message in place rather than clear
    // it.
    QApplication::sendEvent(&enfant<QPlainTextEdit>(app->Dial, "Memo1"), &enter);
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(),
              QString::fromUtf8("Entretien enregistré dans %1").arg(dir.filePath("dupont.dia")));

    files.saveAnswers = {dir.filePath("bilan")};
    action("Exporterbilan1")->trigger();
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(),
              QString::fromUtf8("Bilan exporté dans %1").arg(dir.filePath("bilan.html")));

    // A name of neither kind: the box says why, nothing is written, nothing else is asked.
    files.saveAnswers = {dir.filePath("notes.txt")};
    action("Enregistrersous1")->trigger();
    EXPECT_EQ(messages.informations().size(), 1);
    // Three save dialogs were shown in all, so the refused name did not lead to a second one.
    EXPECT_EQ(files.saveCalls, 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("notes.txt")));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join('\n').toStdString();
}

// Opening a file of the same kind as a modified one asks whether to save it, and opening a file of
// the other kind does not. Cancel keeps the edited script and the current folder, and Oui saves
// the script to its start-folder path before the new one loads.
TEST_F(MainFormTest, OpeningAFileOfTheSameKindAsksAboutTheModifiedOne) {
    QDir(dir.path()).mkdir("ailleurs");
    const QString other = dir.filePath("ailleurs/autre.scp");
    const QString transcriptFile = dir.filePath("ailleurs/vieux.dia");
    TextFile::writeLines(QFile::encodeName(other).toStdString(), {"Chef de projet", "\\*"});
    TextFile::writeLines(QFile::encodeName(transcriptFile).toStdString(), {"Vieux"});
    modals.people.push_back([](QDialog& d) {
        auto& editor = static_cast<TEditScp&>(d);
        enfant<QLineEdit>(editor, "Edit7").setText(QStringLiteral("Chef du personnel"));
        QTest::mouseClick(&enfant<QPushButton>(editor, "Button1"), Qt::LeftButton);  // OK
    });
    action("Script1")->trigger();
    ASSERT_TRUE(app->Dial->scriptModifie());

    // A transcript is of the other kind: nothing is asked.
    files.openAnswers = {transcriptFile};
    action("OpenItem")->trigger();
    EXPECT_TRUE(messages.questions.isEmpty());
    // Opening the transcript moved the current folder to "ailleurs", so it is set back before the
    // next open.
    QDir::setCurrent(dir.path());

    files.openAnswers = {other};
    messages.answers = {QMessageBox::Cancel};
    action("OpenItem")->trigger();
    EXPECT_EQ(messages.questions,
              QStringList{QStringLiteral("Enregistrer les modifications de Recrut.scp ?")});
    EXPECT_EQ(app->Dial->scriptText()[0], "Chef du personnel");
    EXPECT_EQ(QDir::currentPath(), dir.path());

    // Oui writes the script where it came from, before the open dialog's folder becomes current.
    files.openAnswers = {other};
    messages.answers = {QMessageBox::Yes};
    action("OpenItem")->trigger();
    EXPECT_EQ(TextFile::readLines(QFile::encodeName(dir.filePath("Recrut.scp")).toStdString())[0],
              "Chef du personnel");
    // The edit went to Recrut.scp in the start folder and not into the open dialog's folder. The
    // newly loaded script is then unmodified.
    EXPECT_FALSE(QFile::exists(dir.filePath("ailleurs/Recrut.scp")));
    EXPECT_EQ(app->Dial->scriptText()[0], "Chef de projet");
    EXPECT_FALSE(app->Dial->scriptModifie());
}

// The real help window, open when the frame closes, does not keep the
// program's event loop running.
TEST(ProgramEnd, ClosingTheFrameEndsTheProgramWhileHelpIsOpen) {
    // The `Application` is built by hand with the fakes, a real `HelpWindow` and the history in
    // the scoped folder, so that the real event loop runs.
    ScopedCurrentFolder dir;
    FakeMessages messages;
    FakeFileDialogs files;
    FakeModalRunner modals;
    // With a null parent the help window is a top-level window, so it is visible apart from the
    // frame while the loop runs.
    HelpWindow help(nullptr, QStringList{});
    HasardZero hasard;
    FakeClockReader clock{ClockTime{2026, 12, 15, 14, 5, 9}};
    RecordingClockSetter clockSetter;
    FakeSynthese synthese;
    GreffonDirect greffon;
    Application app({messages, files, modals, help, hasard, clock, clockSetter, synthese,
                     dir.filePath(QStringLiteral("historique.sqlite")), greffon});
    app.MainForm->show();
    help.contents();
    ASSERT_TRUE(help.isVisible());

    bool stuck = false;
    // A zero-delay timer runs the close once `exec()` has started, so the frame closes inside the
    // running loop.
    QTimer::singleShot(0, app.MainForm.get(), [&] { app.MainForm->close(); });
    // If the loop is still running after ten seconds, the watchdog marks the test stuck and closes
    // the help. `exec()` can then return and the check can fail instead of hanging.
    QTimer::singleShot(10000, &help, [&] {
        stuck = true;
        help.close();  // lets the loop end so that the test can fail
    });
    QApplication::exec();
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(app.MainForm->isVisible());
    // The help window is closed again after the loop, since it may still be visible.
    help.close();
}

}  // namespace
