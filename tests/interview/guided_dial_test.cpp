// « Entraînement guidé » in the windows: the choice in Nouveau dialogue, kept
// between runs, and the dialogue window's question counter and timer.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "interview/dial.h"
#include "interview/dial_doubles.h"
#include "interview/nouveau.h"
#include "shell/fakes.h"
#include "text/cp1252.h"

namespace {

template <class T>
T* child(QWidget& parent, const char* name) {
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The person fills the identity dialog, sets the kind of interview and closes it with `bouton`.
std::function<void(QDialog&)> choisit(int mode, int limite, bool minuteur = false,
                                      const char* bouton = "Button2") {
    return [=](QDialog& d) {
        child<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Martin"));
        child<QComboBox>(d, "ComboMode")->setCurrentIndex(mode);
        child<QComboBox>(d, "ComboLimite")->setCurrentIndex(limite);
        child<QCheckBox>(d, "CaseMinuteur")->setChecked(minuteur);
        QTest::mouseClick(child<QPushButton>(d, bouton), Qt::LeftButton);
    };
}

class GuidedTest : public ::testing::Test, protected ServicesDial {
protected:
    void SetUp() override { ASSERT_TRUE(settings.isValid()); }
    void TearDown() override { expectNoWindowLeftOpen(); }

    ScopedSettingsFolder settings;  // before the dialogs, which read it
};

// Each dialog stands for a new run of the program: it reads the settings afresh.
TEST_F(GuidedTest, TheChoiceIsKeptBetweenRunsWhenAccepted) {
    {
        TNouveau premier(messages);
        EXPECT_EQ(premier.Choix(), ChoixEntretien()) << "the classic interview by default, no timer";
        modals.people.push_back(choisit(1, 2));
        modals.run(premier);
        EXPECT_EQ(premier.Choix(), (ChoixEntretien{true, 120, false}));
    }
    {
        TNouveau suivant(messages);
        EXPECT_EQ(suivant.Choix(), (ChoixEntretien{true, 120, false}));
        EXPECT_FALSE(child<QCheckBox>(suivant, "CaseMinuteur")->isEnabled()) << "a guided interview is timed";
        modals.people.push_back(choisit(0, 3, true, "Button1"));  // Annuler keeps nothing
        modals.run(suivant);
    }
    {
        TNouveau suivant(messages);
        EXPECT_EQ(suivant.Choix(), (ChoixEntretien{true, 120, false}));
        modals.people.push_back(choisit(0, 1, true));
        modals.run(suivant);
    }
    TNouveau dernier(messages);
    EXPECT_EQ(dernier.Choix(), (ChoixEntretien{false, 60, true}));
    EXPECT_TRUE(dernier.Choix().chronometre());
}

// A settings file that cannot be read leaves the defaults, and accepting the
// dialog neither fails nor writes there.
TEST_F(GuidedTest, AnUnreadableSettingsFileLeavesTheDefaults) {
    ASSERT_TRUE(QDir(settings.path()).mkpath(QStringLiteral("Vocarel/Vocarel.conf")));
    TNouveau dialog(messages);
    EXPECT_EQ(dialog.Choix(), ChoixEntretien());
    modals.people.push_back(choisit(1, 1));
    modals.run(dialog);
    EXPECT_EQ(dialog.Choix(), (ChoixEntretien{true, 60, false}));
    EXPECT_TRUE(QFileInfo(settings.path() + QStringLiteral("/Vocarel/Vocarel.conf")).isDir());
}

class GuidedDialTest : public GuidedTest {
protected:
    void demarre(int mode, int limite, bool minuteur = false) {
        dial.setScriptText(kScriptDial);
        modals.people.push_back(choisit(mode, limite, minuteur));
        dial.Nouveaudial();
        ASSERT_TRUE(dial.entretien().reponseOuverte());
    }
    void tape(const QString& texte) { typeText(child<QPlainTextEdit>(dial, "Memo2"), texte); }
    void repond(const QString& texte) {
        tape(texte);
        QTest::keyClick(child<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);
    }
    QString texte(const char* label) { return child<QLabel>(dial, label)->text(); }
    bool montre(const char* label) { return !child<QLabel>(dial, label)->isHidden(); }

    struct Constant : Hasard {
        int Tirage(int) override { return 0; }
    } hasard;
    OffreEnregistree offre;
    QDateTime maintenant = maintenantFixe();
    qint64 chronometre = 0;
    TDial dial{messages,    files,          modals, hasard,
               offre,       nouveau,        parole, [this] { return maintenant; },
               EditeurMuet, sansHistorique, bilan,  [&]() -> const Coach& { return coach; }};
};

// The opening asks for a presentation: the drill and its two minutes, whatever
// limit was chosen; past a limit the count turns orange and the answer is
// taken all the same; a vague answer is followed up, and that is the next
// question of the count.
TEST_F(GuidedDialTest, TheCounterAndTheTimerAreShownAndNeverBlock) {
    dial.setChronometre([this] { return chronometre; });
    demarre(1, 1);
    const QString sur = QStringLiteral(" sur %1").arg(dial.entretien().MaxReponses + 1);
    EXPECT_TRUE(montre("Compteur"));
    EXPECT_TRUE(montre("Chrono"));
    EXPECT_EQ(texte("Compteur"), QStringLiteral("Question 1") + sur);
    EXPECT_EQ(texte("Chrono"),
              QStringLiteral("Présentez-vous en deux minutes. Temps : 0:00 · à l'oral : 0:00 · "
                             "limite : 2:00"));

    // Timed on a clock that only goes forward, not by the local time, which
    // may be set back (or forward) while the answer is typed.
    maintenant = maintenant.addSecs(-3600);
    tape(QStringLiteral("J"));
    EXPECT_TRUE(texte("Chrono").contains(QStringLiteral("Temps : 0:00 ·"))) << texte("Chrono").toStdString();
    maintenant = maintenant.addSecs(7200);
    chronometre += 150'000;
    tape(QStringLiteral("e suis motivé"));  // each key refreshes the count
    EXPECT_TRUE(texte("Chrono").contains(QStringLiteral("Temps : 2:30 · à l'oral : 0:01")))
        << texte("Chrono").toStdString();
    EXPECT_TRUE(child<QLabel>(dial, "Chrono")->property("depasse").toBool());
    QTest::keyClick(child<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);

    EXPECT_EQ(dial.entretien().NbReponses, 1) << "an answer past the limit is taken";
    EXPECT_EQ(child<QPlainTextEdit>(dial, "Memo1")->toPlainText(),
              QStringLiteral("Pouvez-vous me donner un exemple précis ?"));
    EXPECT_EQ(texte("Compteur"), QStringLiteral("Question 2") + sur);
    EXPECT_EQ(texte("Chrono"), QStringLiteral("Temps : 0:00 · à l'oral : 0:00 · limite : 1:00"));
    EXPECT_FALSE(child<QLabel>(dial, "Chrono")->property("depasse").toBool());

    while (dial.entretien().reponseOuverte())
        repond(QStringLiteral("L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées."));
    EXPECT_EQ(child<QPlainTextEdit>(dial, "Memo1")->toPlainText(),
              QStringLiteral("Merci, nous vous rappellerons."));
    EXPECT_FALSE(montre("Compteur"));
    EXPECT_FALSE(montre("Chrono"));
    EXPECT_EQ(dial.entretien().NbReponses, dial.entretien().MaxReponses + 1);
}

TEST_F(GuidedDialTest, TheClassicInterviewShowsNeitherUnlessTheTimerIsAsked) {
    demarre(0, 2);
    EXPECT_FALSE(montre("Compteur"));
    EXPECT_FALSE(montre("Chrono"));
    dial.Terminer();

    demarre(0, 2, true);
    EXPECT_FALSE(montre("Compteur"));
    EXPECT_TRUE(montre("Chrono"));
    EXPECT_EQ(texte("Chrono"), QStringLiteral("Temps : 0:00 · à l'oral : 0:00 · limite : 2:00"))
        << "no drill in the classic interview";
    dial.Terminer();
}

}  // namespace
