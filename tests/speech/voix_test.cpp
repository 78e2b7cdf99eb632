/*
 * Drives the voice dialog TVoix against a fake speech engine, checking what its widgets show and
 * what it asks of the engine. Each test first sets the fake or the Lecteur's kept settings, then
 * opens the dialog through ouvre, whose lambda inspects and acts on the widgets while the dialog
 * runs; checks after ouvre see the state once it has closed. Widgets are found by object name
 * through enfant. The fake's journal records engine calls as text lines ("regle", "dit", "tais"),
 * so their order can be compared.
 */
#include "speech/voix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "shell/enfant.h"
#include "shell/fakes.h"
#include "speech/fake_synthese.h"
#include "speech/lecteur.h"

namespace {

class VoixTest : public ::testing::Test {
protected:
    // Stops the test at once if the scoped settings folder is not valid.
    void SetUp() override { ASSERT_TRUE(settings.isValid()); }
    // Checked after every test, so a test that leaves a window open fails.
    void TearDown() override { expectNoWindowLeftOpen(); }

    // Opens the dialog, lets the person act, and returns what the boxes said.
    void ouvre(const FakeModalRunner::Person& person) {
        // Queued before run, since the fake runner hands the dialog to the person while running
        // it; each ouvre queues exactly one person.
        modals.people.push_back(person);
        modals.run(dialog);
    }
    QStringList libelles() const {
        QStringList out;
        // The combo is looked up again on each pass; separators come back as empty strings, which
        // is how the expected lists mark a line between countries.
        for (int i = 0; i < enfant<QComboBox>(dialog, "ComboBox1").count(); ++i)
            out << enfant<QComboBox>(dialog, "ComboBox1").itemText(i);
        return out;
    }

    ScopedSettingsFolder settings;
    FakeMessages messages;
    FakeModalRunner modals;
    // Declared before lecteur and dialog, which are built from it and from messages: members are
    // built in declaration order and destroyed in reverse, so the dialog goes first.
    FakeSynthese synthese;
    Lecteur lecteur{synthese};
    TVoix dialog{messages, lecteur};
};

TEST_F(VoixTest, TheVoicesAreListedWhenTheEngineHasFoundThem) {
    // With no answer at start-up, the dialog stays in its search state until repond() is called,
    // which lets the test see what it shows while waiting.
    synthese.repondAuDemarrage = false;
    ouvre([&](QDialog&) {
        EXPECT_EQ(synthese.demarrages, 1);
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").count(), 0);
        EXPECT_FALSE(enfant<QComboBox>(dialog, "ComboBox1").isEnabled());
        EXPECT_FALSE(enfant<QPushButton>(dialog, "Button1").isEnabled());
        EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(),
                  QStringLiteral("Recherche des voix françaises..."));

        // The fake answers now, inside the lambda, and the dialog fills the list and enables its
        // controls at once.
        synthese.repond();
        // The engine's variant (Annie) only on demand; a line between countries.
        EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Français (France)"), QString(),
                                           QStringLiteral("Français (Belgique)")}));
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentIndex(), 0);
        EXPECT_TRUE(enfant<QComboBox>(dialog, "ComboBox1").isEnabled());
        EXPECT_TRUE(enfant<QPushButton>(dialog, "Button1").isEnabled());
        // The count is of voices, not rows: 2 voices over 3 rows, the empty separator not counted.
        EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(), QStringLiteral("2 voix françaises trouvées."));
        // TrackBar1 holds the rate and TrackBar2 the volume; Label6 follows the volume with a
        // percent sign.
        EXPECT_EQ(enfant<QSlider>(dialog, "TrackBar1").value(), 0);
        EXPECT_EQ(enfant<QSlider>(dialog, "TrackBar2").value(), 100);
        EXPECT_EQ(enfant<QLabel>(dialog, "Label6").text(), QStringLiteral("100 %"));
    });
}

TEST_F(VoixTest, TesterSpeaksWithTheChoicesAndAnnulerGoesBackToTheKeptOnes) {
    // Kept settings as voice name, rate and volume; the dialog shows the voice by its French label
    // on opening.
    lecteur.setReglages({QStringLiteral("French (Belgium)"), -2, 70});
    ouvre([&](QDialog&) {
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(),
                  QStringLiteral("Français (Belgique)"));
        EXPECT_EQ(enfant<QSlider>(dialog, "TrackBar1").value(), -2);
        EXPECT_EQ(enfant<QLabel>(dialog, "Label5").text(), QStringLiteral("-2"));
        EXPECT_EQ(enfant<QLabel>(dialog, "Label6").text(), QStringLiteral("70 %"));

        // Showing the variants adds rows but leaves the chosen voice selected.
        enfant<QCheckBox>(dialog, "CheckBox1").setChecked(true);
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(),
                  QStringLiteral("Français (Belgique)"));
        enfant<QComboBox>(dialog, "ComboBox1")
            .setCurrentIndex(
                enfant<QComboBox>(dialog, "ComboBox1").findText(QStringLiteral("Français (France) — Annie")));
        enfant<QSlider>(dialog, "TrackBar1").setValue(5);
        enfant<QSlider>(dialog, "TrackBar2").setValue(40);
        // Positive rates carry a sign: 5 shows as "+5", -2 as "-2".
        EXPECT_EQ(enfant<QLabel>(dialog, "Label5").text(), QStringLiteral("+5"));
        synthese.journal.clear();
        // Tester applies the trial settings before speaking: voice, rate 5 and volume 40 go in one
        // "regle" line, then the test phrase is said; nothing is kept yet.
        QTest::mouseClick(&enfant<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        EXPECT_EQ(synthese.journal, (QStringList{QStringLiteral("regle French (France)+Annie 5 40"),
                                                 QStringLiteral("dit ") + TVoix::PhraseTest}));
        synthese.journal.clear();
        // Annuler stops the speech and gives the engine back the kept settings, as the journal
        // checked below shows.
        QTest::mouseClick(&enfant<QPushButton>(dialog, "Button3"), Qt::LeftButton);  // Annuler
    });
    // "tais" comes before "regle", so the engine is quiet before the kept voice returns.
    EXPECT_EQ(synthese.journal,
              (QStringList{QStringLiteral("tais"), QStringLiteral("regle French (Belgium) -2 70")}));
    // The tried settings never reach the Lecteur's kept ones.
    EXPECT_EQ(lecteur.reglages(), (Synthese::Reglages{QStringLiteral("French (Belgium)"), -2, 70}));

    // Shown again, it holds the kept choices, not those tried.
    ouvre([&](QDialog&) {
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(),
                  QStringLiteral("Français (Belgique)"));
        EXPECT_EQ(enfant<QSlider>(dialog, "TrackBar1").value(), -2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// What espeak-ng gives through speech-dispatcher: a few voices and, for each,
// a hundred effects, in no order.
TEST_F(VoixTest, RealVoicesComeFirstByCountryAndSortedTheVariantsOnDemand) {
    // One engine voice: its name, its French label, and whether it is an engine variant shown only
    // on demand.
    const auto voix = [](const char* nom, const char* libelle, bool variante = false) {
        return Synthese::Voix{QString::fromUtf8(nom), QString::fromUtf8(libelle), variante};
    };
    // Real voices and variants are mixed and in no order, so the test can check the sorting.
    synthese.voixTrouvees = {voix("French (France)", "Français (France)"),
                             voix("French (France)+croak", "Français (France) — croak", true),
                             voix("French (France)+Demonic", "Français (France) — Demonic", true),
                             voix("french-mbrola-4", "Français (France) — french-mbrola-4"),
                             voix("French (Switzerland)", "Français (Suisse)"),
                             voix("french-mbrola-1", "Français (France) — french-mbrola-1"),
                             voix("French (Belgium)+whisper", "Français (Belgique) — whisper", true),
                             voix("French (Belgium)", "Français (Belgique)")};
    // Expected rows: France's base voice, then its mbrola voices in name order, then Belgique,
    // then Suisse, with an empty row between countries.
    const QStringList voixReelles{QStringLiteral("Français (France)"),
                                  QStringLiteral("Français (France) — french-mbrola-1"),
                                  QStringLiteral("Français (France) — french-mbrola-4"),
                                  QString(),
                                  QStringLiteral("Français (Belgique)"),
                                  QString(),
                                  QStringLiteral("Français (Suisse)")};
    // Variants come after the real voices, behind a separator and grouped by country the same way.
    const QStringList variantes{QString(), QStringLiteral("Français (France) — croak"),
                                QStringLiteral("Français (France) — Demonic"), QString(),
                                QStringLiteral("Français (Belgique) — whisper")};
    ouvre([&](QDialog&) {
        EXPECT_EQ(libelles(), voixReelles);
        // 5 counts the real voices only (3 for France, 1 for Belgique, 1 for Suisse); the 3
        // variants are counted in the check box's text instead.
        EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(), QStringLiteral("5 voix françaises trouvées."));
        EXPECT_TRUE(enfant<QCheckBox>(dialog, "CheckBox1").isVisible());
        EXPECT_EQ(enfant<QCheckBox>(dialog, "CheckBox1").text(),
                  QStringLiteral("Afficher aussi les va&riantes du moteur (3)"));
        // Index 2 is french-mbrola-4; the toggles below must keep it selected while rows are added
        // and removed after it.
        enfant<QComboBox>(dialog, "ComboBox1").setCurrentIndex(2);
        enfant<QCheckBox>(dialog, "CheckBox1").setChecked(true);
        EXPECT_EQ(libelles(), voixReelles + variantes);
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(),
                  QStringLiteral("Français (France) — french-mbrola-4"));
        enfant<QCheckBox>(dialog, "CheckBox1").setChecked(false);
        EXPECT_EQ(libelles(), voixReelles);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // A kept variant is shown with the variants.
    lecteur.setReglages({QStringLiteral("French (Belgium)+whisper"), 0, 100});
    ouvre([&](QDialog&) {
        // A kept variant cannot be shown with the variants hidden, so the box is checked on
        // opening.
        EXPECT_TRUE(enfant<QCheckBox>(dialog, "CheckBox1").isChecked());
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(),
                  QStringLiteral("Français (Belgique) — whisper"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// Tester says that the phrase is being read, until it ends or is stopped,
// and that nothing will be heard when no sound output was found.
TEST_F(VoixTest, TesterShowsThatItIsReadingAndWhenNoSoundCanComeOut) {
    const QString sansSon = QStringLiteral("Aucune sortie son n'a été trouvée.");
    // Runs once with sound output and once without, with the same steps each time.
    for (const QString& absente : {QString(), sansSon}) {
        synthese.sortieAbsente = absente;
        // Without output, the cause follows the status on a new line and stays there through every
        // state the label takes.
        const QString suite = absente.isEmpty() ? QString() : QLatin1Char('\n') + absente;
        ouvre([&](QDialog&) {
            EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(),
                      QStringLiteral("2 voix françaises trouvées.") + suite);
            QTest::mouseClick(&enfant<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            // The fake holds the phrase being said until finit() ends it.
            EXPECT_EQ(synthese.enCours, TVoix::PhraseTest);
            EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(), QStringLiteral("Lecture en cours...") + suite);
            EXPECT_EQ(enfant<QPushButton>(dialog, "Button1").text(), QStringLiteral("Arrê&ter"));
            synthese.finit();
            EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(),
                      QStringLiteral("2 voix françaises trouvées.") + suite);
            EXPECT_EQ(enfant<QPushButton>(dialog, "Button1").text(), QStringLiteral("&Tester"));

            // The first click starts reading again. The second, on the same button now named
            // Arrêter, only stops it: the journal gets "tais" and no new "dit".
            QTest::mouseClick(&enfant<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            synthese.journal.clear();
            QTest::mouseClick(&enfant<QPushButton>(dialog, "Button1"), Qt::LeftButton);  // Arrêter
            EXPECT_EQ(synthese.journal, QStringList{QStringLiteral("tais")});
            EXPECT_EQ(enfant<QPushButton>(dialog, "Button1").text(), QStringLiteral("&Tester"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }
}

// The rate's 0 says it is the normal rate; a long message is shown whole,
// the window as tall as its lines need.
TEST_F(VoixTest, TheNormalRateIsNamedAndALongMessageIsNotCut) {
    // A message long enough to wrap over several lines at the dialog's width.
    synthese.sortieAbsente = QStringLiteral(
        "Aucune sortie son n'a été trouvée (ni carte son, ni serveur de son) : la lecture ne s'entendra "
        "pas. Branchez un casque ou des haut-parleurs, puis relancez Vocarel pour entendre le recruteur.");
    lecteur.setReglages({QString(), 0, 100});
    ouvre([&](QDialog&) {
        // Lets pending layout events run so the label's size is final before it is measured.
        QApplication::processEvents();
        EXPECT_EQ(enfant<QLabel>(dialog, "Label5").text(), QStringLiteral("0 (normal)"));
        const QLabel& etat = enfant<QLabel>(dialog, "Label4");
        EXPECT_TRUE(etat.text().contains(synthese.sortieAbsente));
        // The label is at least as tall as its wrapped text needs at its current width, so no line
        // is cut.
        EXPECT_GE(etat.height(), etat.heightForWidth(etat.width())) << etat.width();
        // The label must also lie wholly inside the dialog, so the dialog grew with it.
        EXPECT_TRUE(dialog.rect().contains(etat.geometry()));
        enfant<QSlider>(dialog, "TrackBar1").setValue(3);
        EXPECT_EQ(enfant<QLabel>(dialog, "Label5").text(), QStringLiteral("+3"));
    });
}

TEST_F(VoixTest, AKeptVoiceNoLongerFoundGivesTheFirstAndABrokenEngineSaysWhy) {
    // A kept voice the engine no longer offers; the dialog falls back to the first row.
    lecteur.setReglages({QStringLiteral("French (France)+Disparue"), 0, 100});
    ouvre([&](QDialog&) { EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentIndex(), 0); });

    // From here on, the fake reports the engine as broken with this cause, for the next opening.
    synthese.casse(QStringLiteral("Lecture à voix haute indisponible : installez espeak-ng."));
    ouvre([&](QDialog&) {
        EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").count(), 0);
        EXPECT_FALSE(enfant<QPushButton>(dialog, "Button1").isEnabled());
        EXPECT_EQ(enfant<QLabel>(dialog, "Label4").text(),
                  QStringLiteral("Lecture à voix haute indisponible : installez espeak-ng."));
        // OK keeps the rate and volume, and the voice that was kept.
        enfant<QSlider>(dialog, "TrackBar2").setValue(50);
        // OK (Button2) is pressed while no voice is listed at all.
        QTest::mouseClick(&enfant<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    });
    // Volume 50 is saved, while the missing voice name and rate 0 stay as they were kept, since no
    // voice could be chosen.
    EXPECT_EQ(lecteur.reglages(), (Synthese::Reglages{QStringLiteral("French (France)+Disparue"), 0, 50}));
}

}  // namespace
