/*
 * Tests reading aloud across the whole program, with a FakeSynthese as the engine, driven through
 * ProgrammeTest's start, restart, stop, commence and repond. Each test writes kScript first, then
 * works the real window: the action Lireavoixhaute1, its tool button, the Voix dialog, and the
 * answer box Memo2. It checks what the recording engine was asked to say against the text shown in
 * the recruiter box Memo1. It also checks what is kept in the settings folder and what the status
 * panel says. Fault cases cover an engine that cannot speak and a settings file that cannot be
 * read or written.
 */
#include "speech/lecteur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/mainform.h"
#include "app/programme.h"
#include "interview/dial.h"
#include "interview/nouveau.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "speech/fake_synthese.h"
#include "speech/voix.h"
#include "text/cp1252.h"
#include "text/textfile.h"
#include "utilities/clock_fakes.h"

namespace {

// The answer kAnglais contains "anglais", and the tests expect that to bring "Parlez-vous anglais
// couramment ?" as the next question.
const LineList kScript{Cp1252::fromUtf8("Directrice des ressources humaines"),
                       "0 - Bonjour [TITRE], parlez-moi de vous.",
                       "\\*",
                       "0 - salaire/Quel salaire souhaitez-vous obtenir ?",
                       Cp1252::fromUtf8("1 - anglais/Parlez-vous anglais couramment ?"),
                       "\\*",
                       "0 - Merci, nous vous rappellerons.",
                       "\\*",
                       "\\*",
                       "\\*"};

const QString kAnglais = QStringLiteral("Je parle anglais depuis longtemps");

// Reading aloud in the whole program, on a recording engine.
class LecteurTest : public ProgrammeTest {
protected:
    // An ASSERT failing in SetUp stops the test before its body runs, so no test writes its script
    // into a folder that does not exist.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(settings.isValid());
        ecritScript(kScript);
    }
    // enfant returns a reference, so its address is taken to get a pointer that can be compared
    // with the button's default action.
    QAction* lire() { return &enfant<QAction>(app->MainForm, "Lireavoixhaute1"); }
    QAction* voix() { return &enfant<QAction>(app->MainForm, "Voix1"); }
    QToolButton* bouton() { return tool("SpeedButton6"); }
    // The recap button is used only as a button with a status text of its own ("Récapitulatif").
    QToolButton* recap() { return tool("SpeedButton4"); }
    QString recruteur() { return enfant<QPlainTextEdit>(app->Dial, "Memo1").toPlainText(); }
};

TEST_F(LecteurTest, OffByDefaultTheEngineIsNotEvenStartedAndNothingIsSaid) {
    start();
    ASSERT_TRUE(lire() && voix() && bouton());
    EXPECT_EQ(lire()->text(), QStringLiteral("&Lire à voix haute"));
    EXPECT_EQ(lire()->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_TRUE(lire()->isCheckable());
    EXPECT_FALSE(lire()->isChecked());
    EXPECT_EQ(voix()->text(), QStringLiteral("V&oix..."));
    EXPECT_TRUE(lire()->isEnabled() && voix()->isEnabled());
    auto* menu = &enfant<QMenu>(app->MainForm, "Dialogue2");
    EXPECT_TRUE(menu->actions().contains(lire()) && menu->actions().contains(voix()));
    // The tool button is the command itself.
    EXPECT_EQ(bouton()->defaultAction(), lire());
    EXPECT_FALSE(bouton()->icon().isNull());

    commence(QStringLiteral("Dupont"), QStringLiteral("Madame"));
    repond(kAnglais);
    // Shows that, with reading off, the recruiter box still changes while the engine gets nothing.
    repond(QStringLiteral("ok"));  // too short: the recruiter listens
    EXPECT_EQ(recruteur(), QStringLiteral("Je vous écoute..."));
    // While the option is off, the engine is never even started.
    EXPECT_EQ(synthese().demarrages, 0);
    EXPECT_TRUE(synthese().dits.isEmpty());
}

TEST_F(LecteurTest, EveryPhraseOfTheRecruiterBoxIsSaidAsItAppears) {
    start();
    // The key goes to the answer box, so the test shows that the window's shortcut reaches the
    // action from inside the interview.
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_L,
                    Qt::ControlModifier);  // the command's shortcut
    ASSERT_TRUE(lire()->isChecked());
    // Turning the option on starts the engine once.
    EXPECT_EQ(synthese().demarrages, 1);

    QStringList montrees;
    commence(QStringLiteral("Dupont"), QStringLiteral("Maître"));
    montrees << recruteur();
    repond(kAnglais);  // a keyword: its question
    montrees << recruteur();
    repond(QStringLiteral("ok"));  // too short
    montrees << recruteur();
    // Fourteen long answers are taken as enough to reach the closing line. The check on Memo2
    // being read-only below confirms the interview really ended.
    for (int i = 0; i < 14; ++i) {  // up to the conclusion (no keyword: questions drawn)
        repond(QStringLiteral("Une réponse assez longue pour compter"));
        montrees << recruteur();
    }
    EXPECT_TRUE(enfant<QPlainTextEdit>(app->Dial, "Memo2").isReadOnly());  // the interview is over

    // Comparing the whole lists shows that each shown phrase is said exactly once and in order,
    // including a repeated "Je vous écoute...".
    EXPECT_EQ(synthese().dits, montrees);
    ASSERT_GE(montrees.size(), 4);
    EXPECT_EQ(montrees[0], QStringLiteral("Bonjour Maître, parlez-moi de vous."));
    EXPECT_EQ(montrees[1], QStringLiteral("Parlez-vous anglais couramment ?"));
    EXPECT_EQ(montrees[2], QStringLiteral("Je vous écoute..."));
    EXPECT_EQ(montrees.back(), QStringLiteral("Merci, nous vous rappellerons."));
}

TEST_F(LecteurTest, ANewPhraseCutsShortTheOneBeingSaidAndEscapeStops) {
    start();
    lire()->trigger();
    commence(QStringLiteral("Dupont"), QStringLiteral("Madame"));
    const QString accueil = recruteur();
    // The fake engine never ends a phrase unless finit() is called, so the opening is still being
    // said when the next phrase arrives.
    repond(kAnglais);  // before the opening has been said to its end
    EXPECT_EQ(synthese().interrompues, QStringList{accueil});
    EXPECT_EQ(synthese().enCours, recruteur());

    // Escape in the answer box silences the engine but does not end the interview.
    QTest::keyClick(&enfant<QPlainTextEdit>(app->Dial, "Memo2"), Qt::Key_Escape);
    EXPECT_TRUE(synthese().enCours.isEmpty());
    EXPECT_EQ(synthese().journal.back(), QStringLiteral("tais"));
    EXPECT_FALSE(enfant<QPlainTextEdit>(app->Dial, "Memo2").isReadOnly());  // the interview goes on

    repond(QStringLiteral("Une réponse assez longue pour compter"));
    EXPECT_EQ(synthese().enCours, recruteur());
    // FakeSynthese records an interruption only while parle() is true, so after tais() the new
    // phrase cuts nothing short.
    EXPECT_EQ(synthese().interrompues, QStringList{accueil});  // nothing was being said

    // Off: the next phrases are not said, and what was being said stops.
    bouton()->click();
    EXPECT_FALSE(lire()->isChecked());
    EXPECT_TRUE(synthese().enCours.isEmpty());
    const int dits = synthese().dits.size();
    repond(QStringLiteral("Une autre réponse assez longue"));
    EXPECT_EQ(synthese().dits.size(), dits);
}

TEST_F(LecteurTest, TheOptionAndTheVoiceAreKeptBetweenRunsInTheUsersSettings) {
    start();
    lire()->trigger();
    // modals.people holds a handler that is run on the next modal dialog. Index 2 is the third of
    // voixTrouvees, "French (Belgium)".
    modals.people.push_back([](QDialog& d) {
        auto& dialog = static_cast<TVoix&>(d);
        enfant<QComboBox>(dialog, "ComboBox1").setCurrentIndex(2);
        enfant<QSlider>(dialog, "TrackBar1").setValue(3);
        enfant<QSlider>(dialog, "TrackBar2").setValue(60);
        QTest::mouseClick(&enfant<QPushButton>(dialog, "Button2"), Qt::LeftButton);  // OK
    });
    voix()->trigger();
    // The fields are voice, debit and volume, in the same order as the fake's "regle %1 %2 %3"
    // journal line.
    const Synthese::Reglages choisis{QStringLiteral("French (Belgium)"), 3, 60};
    EXPECT_EQ(synthese().reglages, choisis);

    restart();
    EXPECT_TRUE(lire()->isChecked());
    EXPECT_EQ(synthese().demarrages, 1);
    ASSERT_FALSE(synthese().journal.isEmpty());
    // The settings must reach the engine before its first phrase, or that phrase would be said
    // with the default voice.
    EXPECT_EQ(synthese().journal.first(),
              QStringLiteral("regle French (Belgium) 3 60"));  // before anything is said
    commence(QStringLiteral("Dupont"), QStringLiteral("Madame"));
    EXPECT_EQ(synthese().dits, QStringList{QStringLiteral("Bonjour Madame, parlez-moi de vous.")});

    // Kept in the configuration folder, not beside the scripts.
    QStringList gardes;
    // Exactly one file under the configuration folder proves that nothing else is written there.
    for (QDirIterator it(settings.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        gardes << it.next();
    ASSERT_EQ(gardes.size(), 1);
    EXPECT_TRUE(gardes[0].endsWith(QStringLiteral("/Vocarel/Vocarel.conf"))) << gardes[0].toStdString();
    stop();
    // This relative path is checked in the working directory, where the scores file sits.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Vocarel.ini"))) << "nor in the scores file";

    start();
    // Triggering again turns the option off. The restart then shows both the off state and the
    // unchanged voice are read back.
    lire()->trigger();  // off, and kept so
    restart();
    EXPECT_FALSE(lire()->isChecked());
    EXPECT_EQ(synthese().demarrages, 0);
    EXPECT_EQ(synthese().reglages, choisis);
}

// The settings are the user's own: a new file is theirs alone, an old one keeps its mode.
TEST_F(LecteurTest, ANewSettingsFileIsTheUsersAlone) {
    const auto mode = [](const QString& f) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(f).constData(), &info), 0);
        // The mask keeps the permission bits, including setuid, setgid and sticky, and drops the
        // file type.
        return info.st_mode & 07777;
    };
    // Under umask 022 an ordinary new file would be 0644, so 0600 shows the program narrows the
    // mode itself.
    const mode_t avant = ::umask(022);
    start();
    lire()->trigger();
    const QString fichier = settings.path() + QStringLiteral("/Vocarel/Vocarel.conf");
    EXPECT_EQ(mode(fichier), 0600u);
    // Widening the mode by hand and then saving again checks that an existing file keeps the mode
    // it has.
    ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0644), 0);
    lire()->trigger();
    EXPECT_EQ(mode(fichier), 0644u);
    EXPECT_NE(TextFile::readBytes(fichier.toStdString()).find("active=false"), std::string::npos);
    ::umask(avant);
}

struct Panne {
    const char* nom;
    bool auDemarrage;  // found when the engine starts, not before
};

class LecteurEnPanneTest : public LecteurTest, public ::testing::WithParamInterface<Panne> {};

TEST_P(LecteurEnPanneTest, TheCommandsSayWhyTheyAreDisabledAndTheInterviewGoesOn) {
    const QString raison = QStringLiteral("Lecture à voix haute indisponible : installez espeak-ng.");
    // In this case the kept setting makes start() launch the engine, which then reports its fault.
    // In the other case the engine is already EnPanne before the program is built and is never
    // started.
    if (GetParam().auDemarrage) {
        // Left on at the last run: the engine is started with the program and fails.
        QSettings kept(QSettings::NativeFormat, QSettings::UserScope, "Vocarel", "Vocarel");
        kept.setValue("LectureAVoixHaute/active", true);
        synthese().panneAuDemarrage = raison;
    } else {
        synthese().casse(raison);
    }
    start();
    EXPECT_EQ(synthese().demarrages, GetParam().auDemarrage ? 1 : 0);
    for (QAction* a : {lire(), voix()}) {
        EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(a->toolTip(), raison);
        EXPECT_EQ(a->statusTip(), raison);
    }
    EXPECT_FALSE(lire()->isChecked());
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), raison);
    EXPECT_FALSE(bouton()->isEnabled());
    EXPECT_EQ(bouton()->toolTip(), raison);
    // Under the pointer, the button tells why; elsewhere the status bar keeps saying it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(recap(), &enter);
    // Hovering a button with its own status text replaces the reason for a while.
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), QStringLiteral("Récapitulatif"));
    QApplication::sendEvent(bouton(), &enter);
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), raison);
    QApplication::sendEvent(&enfant<QPlainTextEdit>(app->Dial, "Memo1"), &enter);
    // Memo1 has no status text, so the panel goes back to the reason.
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), raison);
    // The fault is shown only in tooltips and the status panel, never in a message box.
    EXPECT_TRUE(messages.informations().isEmpty());
    EXPECT_TRUE(messages.errors().isEmpty());

    commence(QStringLiteral("Dupont"), QStringLiteral("Madame"));
    repond(kAnglais);
    EXPECT_EQ(recruteur(), QStringLiteral("Parlez-vous anglais couramment ?"));
    EXPECT_TRUE(synthese().dits.isEmpty());
}

// The name generator turns each case's nom into the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Lecteur, LecteurEnPanneTest,
                         ::testing::Values(Panne{"SansModule", false}, Panne{"SansVoix", true}),
                         [](const ::testing::TestParamInfo<Panne>& p) { return std::string(p.param.nom); });

TEST_F(LecteurTest, AnEngineThatFailsWhileOnTurnsTheCommandsOffForThisRunOnly) {
    start();
    lire()->trigger();
    // The engine fails after the option was turned on.
    synthese().casse(QStringLiteral("Lecture à voix haute indisponible : le service s'est arrêté."));
    EXPECT_FALSE(lire()->isChecked());
    EXPECT_FALSE(lire()->isEnabled());
    EXPECT_EQ(enfant<QLabel>(app->MainForm, "StatusPanel0").text(), app->lecteur->raison());
    stop();
    const QSettings kept(QSettings::NativeFormat, QSettings::UserScope, "Vocarel", "Vocarel");
    // The fault is not saved as "off", so the next run tries the engine again.
    EXPECT_TRUE(kept.value("LectureAVoixHaute/active").toBool());
}

TEST_F(LecteurTest, SettingsThatCannotBeWrittenAreSaidAndHoldForThisRun) {
    // A plain file is made where the settings path expects a folder.
    QFile obstacle(settings.path() + QStringLiteral("/fichier"));
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    // A folder that cannot be made, even by an administrator.
    ScopedSettingsFolder::setPath(obstacle.fileName() + QStringLiteral("/config"));
    start();
    lire()->trigger();
    // The option still holds in memory for this run even though it could not be saved.
    EXPECT_TRUE(lire()->isChecked());
    EXPECT_TRUE(enfant<QLabel>(app->MainForm, "StatusPanel0")
                    .text()
                    .startsWith(QStringLiteral(
                        "Les réglages de la lecture à voix haute n'ont pas pu être enregistrés dans ")))
        << enfant<QLabel>(app->MainForm, "StatusPanel0").text().toStdString();
    // The failure to save is shown only in the status panel; no error box is raised.
    EXPECT_TRUE(messages.errors().isEmpty());
    commence(QStringLiteral("Dupont"), QStringLiteral("Madame"));
    EXPECT_EQ(synthese().dits.size(), 1);
}

// The settings file gets the checks of every file the program reads: one it
// refuses is not opened (a pipe would hold the program at its start for ever,
// a huge file fill its memory); the defaults hold, one message says why, and
// the file is left as it is when a choice is made.
TEST_F(LecteurTest, ARefusedSettingsFileLeavesTheDefaultsAndSaysWhy) {
    struct Cas {
        const char* quoi;
        std::function<void(const QString&)> fait;
        const char* cause;
    };
    const Cas cas[] = {
        {"pipe", [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
         "C'est un tube nommé, pas un fichier ordinaire."},
        {"34 Mo",
         [](const QString& f) {
             QFile grand(f);
             ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
             grand.write("[LectureAVoixHaute]\nactive=true\n");
             // 34 × 1024 × 1024 = 35651584 bytes, past the 16 MiB limit the message names, even
             // though its start is a valid settings text.
             ASSERT_TRUE(grand.resize(34 * 1024 * 1024));  // sparse: takes no room
         },
         "Le fichier est trop grand : Vocarel ne lit pas de fichier de plus de 16 Mio."},
        {"folder", [](const QString& f) { ASSERT_TRUE(QDir().mkpath(f)); },
         "C'est un dossier, pas un fichier."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case gets a fresh settings folder of its own.
        ScopedSettingsFolder dossier;
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Vocarel")));
        const QString fichier = dossier.path() + QStringLiteral("/Vocarel/Vocarel.conf");
        c.fait(fichier);
        // Taken before start() so that the file can be shown to be untouched after the run.
        const QFileInfo avant(fichier);
        start();
        EXPECT_FALSE(lire()->isChecked());
        // Default-constructed settings show nothing from the refused file was applied.
        EXPECT_EQ(synthese().reglages, Synthese::Reglages{});
        EXPECT_EQ(
            enfant<QLabel>(app->MainForm, "StatusPanel0").text(),
            QStringLiteral("Ne peut ouvrir le fichier %1 : %2 La lecture à voix haute garde ses réglages "
                           "par défaut.")
                .arg(fichier, QString::fromUtf8(c.cause)));
        EXPECT_TRUE(messages.errors().isEmpty());
        EXPECT_TRUE(messages.informations().isEmpty());

        lire()->trigger();  // holds for this run, and is not written there
        EXPECT_TRUE(lire()->isChecked());
        EXPECT_TRUE(enfant<QLabel>(app->MainForm, "StatusPanel0")
                        .text()
                        .startsWith(QStringLiteral(
                            "Les réglages de la lecture à voix haute n'ont pas pu être enregistrés dans ")));
        stop();
        const QFileInfo apres(fichier);
        EXPECT_EQ(apres.isFile(), avant.isFile());
        EXPECT_EQ(apres.size(), avant.size());
        EXPECT_EQ(apres.lastModified(), avant.lastModified());
        // These resets run between cases: errors are cleared and a new FakeSynthese is made, so
        // the next case's engine checks start from its defaults.
        messages.errors.clear();
        moteur = std::make_unique<FakeSynthese>();
    }
}

}  // namespace
