#include "interview/nouveau.h"

#include <gtest/gtest.h>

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
    Outcome show(const std::function<void(TNouveau&)>& person) {
        modals.people.push_back([&](QDialog& d) { person(static_cast<TNouveau&>(d)); });
        modals.run(dialog);
        Outcome out{"ancien", "prenom avant", "titre avant"};
        dialog.Result(out.nom, out.prenom, out.titre);
        return out;
    }

    FakeMessages messages;
    FakeModalRunner modals;
    TNouveau dialog{messages};
};

TEST_F(NouveauTest, OkAndEnterAcceptTrimmedTexts) {
    const std::function<void(TNouveau&)> accept[] = {
        [](TNouveau& d) { QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton); },
        [](TNouveau& d) { QTest::keyClick(&enfant<QLineEdit>(d, "Edit1"), Qt::Key_Return); },
        [](TNouveau& d) { QTest::keyClick(&enfant<QLineEdit>(d, "Edit2"), Qt::Key_Enter); },
        [](TNouveau& d) {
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
    EXPECT_EQ(messages.informations(), QStringList{QStringLiteral("Il manque le nom")});
    EXPECT_EQ(titleAfter, QStringLiteral("Monsieur"));
    EXPECT_EQ(out.nom, "");
    EXPECT_EQ(out.prenom, "Jean");
}

TEST_F(NouveauTest, TypedNamesAreOfferedAgainAndTheTitleIsReset) {
    show([](TNouveau& d) {
        EXPECT_EQ(enfant<QComboBox>(d, "ComboBox1").count(), 3);
        EXPECT_EQ(enfant<QComboBox>(d, "ComboBox1").itemText(1), QStringLiteral("Madame"));
        enfant<QLineEdit>(d, "Edit1").setText(QStringLiteral("Martin"));
        enfant<QComboBox>(d, "ComboBox1").setCurrentIndex(2);
        QTest::mouseClick(&enfant<QPushButton>(d, "Button2"), Qt::LeftButton);
    });
    dialog.FormActivate();  // what the next showing does
    EXPECT_EQ(enfant<QLineEdit>(dialog, "Edit1").text(), QStringLiteral("Martin"));
    EXPECT_EQ(enfant<QComboBox>(dialog, "ComboBox1").currentText(), QStringLiteral("Monsieur"));
}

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
    EXPECT_EQ(tips, (QStringList{tip, tip, tip}));
    // The score line is the name, a tab and the score: a tab in a name would break it.
    EXPECT_EQ(out.nom, Cp1252::fromUtf8("Dvoák B"));
    EXPECT_EQ(out.prenom, Cp1252::fromUtf8("Dvoák B"));
    EXPECT_EQ(out.titre, Cp1252::fromUtf8("Dvoák B"));
}

}  // namespace
