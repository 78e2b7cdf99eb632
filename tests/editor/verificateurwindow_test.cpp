#include "editor/verificateurwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "editor/editscp_fixture.h"
#include "shell/cp1252edit.h"
#include "shell/fakes.h"
#include "text/cp1252.h"

// The script editor's "Vérifier" and "Essayer" on the script as it is being edited.

namespace {

const LineList kScript =
    S({"Recruteur", "0 - Bonjour [TITRE].", M, "0 - salaire/Quel salaire souhaitez-vous ?",
       "1 - prime/Quelle prime attendez-vous donc ?", M, "0 - Au revoir et merci.", M, "0 - motivé",
       "1 - dynamique", "2 - Motivé", M, "0 - paresse", M});

class VerificationTest : public EditScpTest {
protected:
    // The findings' rows as "line | entry | level | message".
    QStringList Lignes() const {
        QStringList lignes;
        const QTreeWidget* liste = EditScp.Verification->Constats;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = liste->topLevelItem(i);
            lignes << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(" | ");
        }
        return lignes;
    }

    void DoubleClic(int ligne) {
        QTreeWidget* liste = EditScp.Verification->Constats;
        QApplication::processEvents();  // the list lays its rows out once shown
        const QRect rect = liste->visualItemRect(liste->topLevelItem(ligne));
        ASSERT_FALSE(rect.isEmpty());
        // A person's double-click: a click, then the second press.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(VerificationTest, VerifierListsTheFindingsOfTheEditedScriptAndGoesToTheirEntries) {
    LineList script = kScript;
    Ouvre(script, [&] {
        // A phrase typed over the shown entry counts before it is stored.
        Onglet(1);
        EditScp.Memo2->setPlainText(QStringLiteral("Trop court"));
        QTest::mouseClick(EditScp.Button7, Qt::LeftButton);
        ASSERT_TRUE(EditScp.Verification->isVisible());
        EXPECT_EQ(Lignes(),
                  (QStringList{
                      Q("4 | Dialogue 1 | avertissement | Question de 10 caractère(s), « Trop court » : il "
                        "en faut plus de 20, elle est ignorée, et ses mots-clés n'appellent aucune question"),
                      Q("11 | Positif 3 | avertissement | « motivé » est déjà à la ligne 10 de la section "
                        "Positif : il compte une fois de plus")}));
        EXPECT_TRUE(EditScp.Verification->Bilan->text().startsWith(Q("Aucune erreur, 2 avertissements.")));

        // The word lists are sorted: the finding names the row of the word.
        DoubleClic(1);
        EXPECT_EQ(EditScp.PageControl1->currentWidget(), EditScp.TabSheet4);
        EXPECT_EQ(EditScp.ListBox1->currentRow(), 2);
        EXPECT_EQ(EditScp.Edit6->text(), Q("Motivé"));

        Onglet(1);
        EditScp.Memo2->setPlainText(QStringLiteral("Trop court"));
        QTest::mouseClick(EditScp.SpeedButton5, Qt::LeftButton);  // Suivant stores it
        EXPECT_EQ(EditScp.Label15->text(), QStringLiteral("2"));
        QTest::mouseClick(EditScp.Button7, Qt::LeftButton);
        DoubleClic(0);
        EXPECT_EQ(EditScp.PageControl1->currentWidget(), EditScp.TabSheet2);
        EXPECT_EQ(EditScp.Label15->text(), QStringLiteral("1"));
        EXPECT_EQ(EditScp.Memo2->toPlainText(), QStringLiteral("Trop court"));
        EXPECT_EQ(EditScp.Edit1->text(), QStringLiteral("salaire"));

        // Mended, the entry leaves the list at the next check.
        EditScp.Memo2->setPlainText(QStringLiteral("Quel salaire souhaitez-vous vraiment ?"));
        QTest::mouseClick(EditScp.SpeedButton5, Qt::LeftButton);
        QTest::mouseClick(EditScp.Button7, Qt::LeftButton);
        EXPECT_EQ(Lignes().size(), 1);
        QTest::mouseClick(EditScp.Button1, Qt::LeftButton);
    });
    EXPECT_FALSE(EditScp.Verification->isVisible()) << "the list goes with the editor";
    EXPECT_EQ(script[3], "0 - salaire/Quel salaire souhaitez-vous vraiment ?");
}

TEST_F(VerificationTest, EssayerShowsWhatAnAnswerWouldDoOnTheScriptAsEdited) {
    LineList script = kScript;
    const int hauteur = EditScp.height();
    Ouvre(script, [&] {
        QTest::mouseClick(EditScp.Button8, Qt::LeftButton);
        ASSERT_TRUE(EditScp.PanneauEssai->isVisible());
        EXPECT_GT(EditScp.height(), hauteur);
        EXPECT_EQ(EditScp.PageControl1->height(), hauteur) << "the pages keep their size above the pane";
        EXPECT_TRUE(EditScp.Edit9->hasFocus());

        typeText(EditScp.Edit9, Q("Mon salaire ? Je suis motivé."));
        EXPECT_EQ(EditScp.Memo4->toPlainText(),
                  Q("Réponse préparée : « mon salaire   je suis motivé  » (31 caractères, 5 mots)\n"
                    "Score : +30 (longueur +10 ; « motivé » +20), soit 130 après cette première "
                    "réponse\n"
                    "Mots-clés trouvés :\n"
                    "    « salaire » appelle « Quel salaire souhaitez-vous ? »\n"
                    "Le recruteur pose donc « Quel salaire souhaitez-vous ? »"));

        // A keyword typed in its box counts at once, before it is stored.
        Onglet(1);
        EditScp.Edit1->setText(QStringLiteral("paie"));
        EditScp.Edit9->setText(QStringLiteral("Et ma paie ?"));
        EXPECT_TRUE(
            EditScp.Memo4->toPlainText().contains(Q("« paie » appelle « Quel salaire souhaitez-vous ? »")))
            << EditScp.Memo4->toPlainText().toStdString();

        QTest::mouseClick(EditScp.Button8, Qt::LeftButton);
        EXPECT_FALSE(EditScp.PanneauEssai->isVisible());
        EXPECT_EQ(EditScp.height(), hauteur);
        QTest::mouseClick(EditScp.Button2, Qt::LeftButton);
    });
}

}  // namespace
