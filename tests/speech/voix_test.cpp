#include "speech/voix.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "shell/fakes.h"
#include "speech/fake_synthese.h"
#include "speech/lecteur.h"

namespace {

class VoixTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(settings.isValid()); }
    void TearDown() override { expectNoWindowLeftOpen(); }

    // Opens the dialog, lets the person act, and returns what the boxes said.
    void ouvre(const FakeModalRunner::Person& person) {
        modals.people.push_back(person);
        modals.run(dialog);
    }
    QStringList libelles() const {
        QStringList out;
        for (int i = 0; i < dialog.ComboBox1->count(); ++i) out << dialog.ComboBox1->itemText(i);
        return out;
    }

    ScopedSettingsFolder settings;
    FakeMessages messages;
    FakeModalRunner modals;
    FakeSynthese synthese;
    Lecteur lecteur{synthese};
    TVoix dialog{messages, lecteur};
};

TEST_F(VoixTest, TheVoicesAreListedWhenTheEngineHasFoundThem) {
    synthese.repondAuDemarrage = false;
    ouvre([&](QDialog&) {
        EXPECT_EQ(synthese.demarrages, 1);
        EXPECT_EQ(dialog.ComboBox1->count(), 0);
        EXPECT_FALSE(dialog.ComboBox1->isEnabled());
        EXPECT_FALSE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Label4->text(), QStringLiteral("Recherche des voix françaises..."));

        synthese.repond();
        EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Français (France)"),
                                           QStringLiteral("Français (France) — Annie"),
                                           QStringLiteral("Français (Belgique)")}));
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(dialog.ComboBox1->isEnabled());
        EXPECT_TRUE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Label4->text(), QStringLiteral("3 voix françaises trouvées."));
        EXPECT_EQ(dialog.TrackBar1->value(), 0);
        EXPECT_EQ(dialog.TrackBar2->value(), 100);
        EXPECT_EQ(dialog.Label6->text(), QStringLiteral("100 %"));
    });
}

TEST_F(VoixTest, TesterSpeaksWithTheChoicesAndAnnulerGoesBackToTheKeptOnes) {
    lecteur.setReglages({QStringLiteral("French (Belgium)"), -2, 70});
    ouvre([&](QDialog&) {
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Français (Belgique)"));
        EXPECT_EQ(dialog.TrackBar1->value(), -2);
        EXPECT_EQ(dialog.Label5->text(), QStringLiteral("-2"));
        EXPECT_EQ(dialog.Label6->text(), QStringLiteral("70 %"));

        dialog.ComboBox1->setCurrentIndex(1);
        dialog.TrackBar1->setValue(5);
        dialog.TrackBar2->setValue(40);
        EXPECT_EQ(dialog.Label5->text(), QStringLiteral("+5"));
        synthese.journal.clear();
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        EXPECT_EQ(synthese.journal, (QStringList{QStringLiteral("regle French (France)+Annie 5 40"),
                                                 QStringLiteral("dit ") + TVoix::PhraseTest}));
        synthese.journal.clear();
        QTest::mouseClick(dialog.Button3, Qt::LeftButton);  // Annuler
    });
    EXPECT_EQ(synthese.journal,
              (QStringList{QStringLiteral("tais"), QStringLiteral("regle French (Belgium) -2 70")}));
    EXPECT_EQ(lecteur.reglages(), (Synthese::Reglages{QStringLiteral("French (Belgium)"), -2, 70}));

    // Shown again, it holds the kept choices, not those tried.
    ouvre([&](QDialog&) {
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Français (Belgique)"));
        EXPECT_EQ(dialog.TrackBar1->value(), -2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(VoixTest, AKeptVoiceNoLongerFoundGivesTheFirstAndABrokenEngineSaysWhy) {
    lecteur.setReglages({QStringLiteral("French (France)+Disparue"), 0, 100});
    ouvre([&](QDialog&) { EXPECT_EQ(dialog.ComboBox1->currentIndex(), 0); });

    synthese.casse(QStringLiteral("Lecture à voix haute indisponible : installez espeak-ng."));
    ouvre([&](QDialog&) {
        EXPECT_EQ(dialog.ComboBox1->count(), 0);
        EXPECT_FALSE(dialog.Button1->isEnabled());
        EXPECT_EQ(dialog.Label4->text(),
                  QStringLiteral("Lecture à voix haute indisponible : installez espeak-ng."));
        // OK keeps the rate and volume, and the voice that was kept.
        dialog.TrackBar2->setValue(50);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(lecteur.reglages(), (Synthese::Reglages{QStringLiteral("French (France)+Disparue"), 0, 50}));
}

}  // namespace
