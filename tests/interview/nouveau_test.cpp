/*
 * Drives the new-interview dialog TNouveau the way a user would. It covers the ways to accept or
 * cancel, trimming, the empty-name check, the values kept between showings, the tab order, the
 * choice of recruiter by job, and the refusal of characters. show queues a scripted user on
 * FakeModalRunner, runs the dialog modally, then reads Result into an Outcome. The dialog is one
 * object shared by all the showings in a test, so what one showing leaves behind is seen by the
 * next.
 */
#include "interview/nouveau.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"

namespace {

struct Outcome {
    std::string nom, prenom, titre;
};

class NouveauTest : public ::testing::Test {
protected:
    // The person callback runs while the dialog is shown and must close it. Result is read
    // afterwards.
    Outcome show(const std::function<void(TNouveau&)>& person) {
        modals.people.push_back([&](QDialog& d) { person(static_cast<TNouveau&>(d)); });
        modals.run(dialog);
        // The fields start with sentinel values, so a field Result does not write keeps its
        // sentinel: a cancel empties the name and leaves the other two fields untouched.
        Outcome out{"ancien", "prenom avant", "titre avant"};
        dialog.Result(out.nom, out.prenom, out.titre);
        return out;
    }

    FakeMessages messages;
    FakeModalRunner modals;
    // Declared after messages, so messages is built first and exists when the dialog receives it.
    TNouveau dialog{messages};
};

TEST_F(NouveauTest, OkAndEnterAcceptTrimmedTexts) {
    // Each of the four ways to accept must give the same trimmed texts and hide the dialog.
    const std::function<void(TNouveau&)> accept[] = {
        [](TNouveau& d) { QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton); },
        [](TNouveau& d) { QTest::keyClick(&enfant<QLineEdit>(d, "Edit1"), Qt::Key_Return); },
        [](TNouveau& d) { QTest::keyClick(&enfant<QLineEdit>(d, "Edit2"), Qt::Key_Enter); },
        [](TNouveau& d) {
            // The combo box gets the focus first, so the Return key reaches it.
            enfant<QComboBox>(d, "ComboBox1").setFocus();
            QTest::keyClick(&enfant<QComboBox>(d, "ComboBox1"), Qt::Key_Return);
        },
    };
    for (const auto& how : accept) {
        const Outcome out = show([&](TNouveau& d) {
            enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("  Dupont "));
            enfant<QLineEdit>(d, "Edit2").setText(QStringLiteral("\tJean"));
            enfant<QComboBox>(d, "ComboBox1").setEditText(QStringLiteral(" Docteur "));
            how(d);
        });
        EXPECT_EQ(out.nom, "Dupont");
        EXPECT_EQ(out.prenom, "Jean");
        EXPECT_EQ(out.titre, "Docteur");
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(NouveauTest, CancelEmptiesOnlyTheName) {
    // The close box is reached by close(), which must act like Annuler.
    const std::function<void(TNouveau&)> cancel[] = {
        [](TNouveau& d) { QTest::mouseClick(&enfant<QPushButton>(d, "Button1"), Qt::LeftButton); },
        [](TNouveau& d) { QTest::keyClick(&enfant<QLineEdit>(d, "Edit1"), Qt::Key_Escape); },
        [](TNouveau& d) { d.close(); },  // the title bar's close box
    };
    for (const auto& how : cancel) {
        const Outcome out = show([&](TNouveau& d) {
            enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Dupont"));
            how(d);
        });
        EXPECT_EQ(out.nom, "");
        EXPECT_EQ(out.prenom, "prenom avant");
        EXPECT_EQ(out.titre, "titre avant");
        EXPECT_FALSE(dialog.isVisible());
    }
}

// The first OK with no name shows one message and leaves the dialog open with its texts. A name of
// blanks then passes the dialog's check but trims to an empty name.
TEST_F(NouveauTest, AnEmptyNameKeepsTheDialogOpen) {
    bool stillOpen = false;
    QString titleAfter;
    const Outcome out = show([&](TNouveau& d) {
        enfant<QLineEdit>(d, "Edit2").setText(QStringLiteral("Jean"));
        enfant<QComboBox>(d, "ComboBox1").setEditText(QStringLiteral("Madame"));
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
        stillOpen = d.isVisible();
        titleAfter = enfant<QComboBox>(d, "ComboBox1").currentText();
        enfant<QLineEdit>(d, "Edit1")
            .setText(QStringLiteral("  "));  // blanks pass the dialog, then trim to nothing
        QTest::keyClick(&enfant<QLineEdit>(d, "Edit2"), Qt::Key_Return);
    });
    EXPECT_TRUE(stillOpen);
    // One message only, from the first click; the blank name raises none.
    EXPECT_EQ(messages.informations(), QStringList{QStringLiteral("Il manque le nom")});
    EXPECT_EQ(titleAfter, QStringLiteral("Madame"));  // kept, as the names are
    EXPECT_EQ(out.nom, "");
    EXPECT_EQ(out.prenom, "Jean");
}

// « Mademoiselle » is no longer offered (a title typed is still taken as it is).
TEST_F(NouveauTest, TypedNamesAndTheTitleAreOfferedAgain) {
    // The second showing of the same dialog must offer the name and title typed in the first.
    show([](TNouveau& d) {
        auto& titres = enfant<QComboBox>(d, "ComboBox1");
        // Only two titles are offered, and "Madame" is the second.
        EXPECT_EQ(titres.count(), 2);
        EXPECT_EQ(titres.findText(QStringLiteral("Mademoiselle")), -1);
        EXPECT_EQ(titres.itemText(1), QStringLiteral("Madame"));
        enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Martin"));
        titres.setCurrentIndex(1);
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    const Outcome out = show([](TNouveau& d) {
        EXPECT_EQ(enfant<QLineEdit>(d, "Edit1").text(), QStringLiteral("Martin"));
        EXPECT_EQ(enfant<QComboBox>(d, "ComboBox1").currentText(), QStringLiteral("Madame"));
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    EXPECT_EQ(out.titre, "Madame");
}

// Tab goes through the boxes as they are read, then OK, then Annuler; Entrée
// presses the button that has the focus.
TEST_F(NouveauTest, TabFollowsTheReadingOrderAndEnterPressesTheFocusedButton) {
    // Records the focused widget before each Tab. Nine presses give nine names, from the name box
    // to Annuler.
    QStringList ordre;
    Outcome out = show([&](TNouveau& d) {
        enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Dupont"));
        enfant<QLineEdit>(d, "Edit1").setFocus();
        for (int i = 0; i < 9; ++i) {
            // An empty name is recorded when no widget has the focus.
            ordre << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        enfant<QPushButton>(d, "Button2").setFocus();
        QTest::keyClick(&enfant<QPushButton>(d, "Button2"), Qt::Key_Return);
    });
    EXPECT_EQ(ordre, (QStringList{"Edit1", "Edit2", "ComboBox1", "ComboRecruteur", "ComboMode", "ComboLimite",
                                  "CaseMinuteur", "Button2", "Button1"}));
    EXPECT_EQ(out.nom, "Dupont");
    // Return on a focused Annuler cancels, so the name comes back empty.
    out = show([&](TNouveau& d) {
        enfant<QPushButton>(d, "Button1").setFocus();
        QTest::keyClick(&enfant<QPushButton>(d, "Button1"), Qt::Key_Return);
    });
    EXPECT_EQ(out.nom, "");
}

// The recruiter is chosen by the job the scripts' first lines name.
TEST_F(NouveauTest, TheRecruiterIsChosenByJob) {
    // Each job pairs the name shown in the list with the path of its script.
    const std::vector<ScriptMetier> metiers{
        {QStringLiteral("Aide-soignant"), QStringLiteral("/s/aide.scp")},
        {QStringLiteral("Vendeur en boutique"), QStringLiteral("/s/vente.scp")}};
    // The current recruiter is found in the list by its entry, so its path becomes the choice
    // before the dialog is shown.
    dialog.MetRecruteurs(metiers, {QStringLiteral("Vendeur en boutique"), QStringLiteral("/s/vente.scp")});
    EXPECT_EQ(dialog.Recruteur(), QStringLiteral("/s/vente.scp"));
    show([](TNouveau& d) {
        auto& recruteurs = enfant<QComboBox>(d, "ComboRecruteur");
        EXPECT_EQ(recruteurs.count(), 2);
        EXPECT_EQ(recruteurs.itemText(0), QStringLiteral("Aide-soignant"));
        recruteurs.setCurrentIndex(0);
        enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Dupont"));
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Recruteur(), QStringLiteral("/s/aide.scp"));
    // A script of its own, outside the list, is offered first and chosen.
    dialog.MetRecruteurs(metiers, {QStringLiteral("Ma banque"), QStringLiteral("/ailleurs/banque.scp")});
    EXPECT_EQ(enfant<QComboBox>(dialog, "ComboRecruteur").itemText(0), QStringLiteral("Ma banque"));
    EXPECT_EQ(dialog.Recruteur(), QStringLiteral("/ailleurs/banque.scp"));
}

// Each of the three boxes, the title's editor included, is checked the same way: typed text with a
// refused character, then a paste of a tab and a line end.
TEST_F(NouveauTest, EveryBoxSaysWhyACharacterIsRefusedAndHoldsOneLine) {
    QStringList tips;
    const Outcome out = show([&](TNouveau& d) {
        for (QLineEdit* box : {&enfant<QLineEdit>(d, "Edit1"), &enfant<QLineEdit>(d, "Edit2"),
                               enfant<QComboBox>(d, "ComboBox1").lineEdit()}) {
            box->setFocus();
            box->clear();
            typeText(box, QString::fromUtf8("Dvořák"));
            tips << takeToolTip();
            QGuiApplication::clipboard()->setText(QStringLiteral("\tB\r\n"));
            box->paste();
        }
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    const QString tip =
        QString::fromUtf8("Le caractère « ř » (U+0159) ne peut pas être enregistré dans un fichier Vocarel.");
    // The refused character is skipped and explained in the same tooltip in every box.
    EXPECT_EQ(tips, (QStringList{tip, tip, tip}));
    // The score line is the name, a tab and the score: a tab in a name would break it.
    EXPECT_EQ(out.nom, Cp1252::fromUtf8("Dvoák B"));
    EXPECT_EQ(out.prenom, Cp1252::fromUtf8("Dvoák B"));
    EXPECT_EQ(out.titre, Cp1252::fromUtf8("Dvoák B"));
}

}  // namespace
