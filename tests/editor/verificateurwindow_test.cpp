/*
 * Drives the script editor's check and try-out features on a small script opened through the
 * fixture's Ouvre, and asserts what the findings list and the try-out pane show. The fixture adds
 * two helpers: one reads the findings tree back as text rows, the other double-clicks a row to
 * jump to its entry. The first test checks that unstored edits are checked, that a finding leads
 * to the right page, row and entry, and that a mended entry leaves the list and reaches the
 * script. The second opens the try-out pane, types answers and checks the report and the window
 * height.
 */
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
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"

// The script editor's "Vérifier" and "Essayer" on the script as it is being edited.

namespace {

const LineList kScript =
    S({"Recruteur", "0 - Bonjour [TITRE].", M, "0 - salaire/Quel salaire souhaitez-vous ?",
       "1 - prime/Quelle prime attendez-vous donc ?", M, "0 - Au revoir et merci.", M, "0 - motivé",
       "1 - dynamique", "2 - Motivé", M, "0 - paresse", M});

// Adds to the editor fixture the two helpers that read and act on the "Constats" tree, which the
// Vérifier button fills.
class VerificationTest : public EditScpTest {
protected:
    // The findings' rows as "line | entry | level | message".
    QStringList Lignes() const {
        QStringList lignes;
        const QTreeWidget* liste = &enfant<QTreeWidget>(EditScp, "Constats");
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = liste->topLevelItem(i);
            // Joining the four columns lets each test compare whole rows as plain strings, in tree
            // order.
            lignes << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(" | ");
        }
        return lignes;
    }

    // Double-clicks the given top-level row at its centre; a failed assertion here ends only this
    // helper, not the calling test.
    void DoubleClic(int ligne) {
        QTreeWidget* liste = &enfant<QTreeWidget>(EditScp, "Constats");
        QApplication::processEvents();  // the list lays its rows out once shown
        // The rectangle is empty while the row is not laid out or not visible, so the assertion
        // stops the test from clicking on nothing.
        const QRect rect = liste->visualItemRect(liste->topLevelItem(ligne));
        ASSERT_FALSE(rect.isEmpty());
        // A person's double-click: a click, then the second press.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(VerificationTest, VerifierListsTheFindingsOfTheEditedScriptAndGoesToTheirEntries) {
    LineList script = kScript;
    // Everything in the callback runs while the editor is open; script is held by reference, and
    // after the callback it holds what the editor stored.
    Ouvre(script, [&] {
        // A phrase typed over the shown entry counts before it is stored.
        Onglet(1);
        // The phrase is set but not stored, then Button7 runs the check on it.
        enfant<QPlainTextEdit>(EditScp, "Memo2").setPlainText(QStringLiteral("Trop court"));
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button7"), Qt::LeftButton);
        ASSERT_TRUE(enfant<TVerification>(EditScp, "Verification").isVisible());
        // Two findings: the 10-character question typed above, and the second "motivé" in the
        // Positif section.
        EXPECT_EQ(Lignes(),
                  (QStringList{
                      Q("4 | Dialogue 1 | avertissement | Question de 10 caractère(s), « Trop court » : il "
                        "en faut plus de 20, elle est ignorée, et ses mots-clés n'appellent aucune question"),
                      Q("11 | Positif 3 | avertissement | « motivé » est déjà à la ligne 10 de la section "
                        "Positif : il compte une fois de plus")}));
        EXPECT_TRUE(
            enfant<QLabel>(EditScp, "Bilan").text().startsWith(Q("Aucune erreur, 2 avertissements.")));

        // The word lists are sorted: the finding names the row of the word.
        DoubleClic(1);
        // Double-clicking the second finding opens the word-list page and selects zero-based row
        // 2, whose word shows in the edit box.
        EXPECT_EQ(enfant<QTabWidget>(EditScp, "PageControl1").currentWidget(),
                  &enfant<QWidget>(EditScp, "TabSheet4"));
        EXPECT_EQ(enfant<QListWidget>(EditScp, "ListBox1").currentRow(), 2);
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit6").text(), Q("Motivé"));

        Onglet(1);
        enfant<QPlainTextEdit>(EditScp, "Memo2").setPlainText(QStringLiteral("Trop court"));
        // This time the short phrase is stored, and the editor moves on, so the entry counter
        // reads 2.
        QTest::mouseClick(&enfant<QToolButton>(EditScp, "SpeedButton5"),
                          Qt::LeftButton);  // Suivant stores it
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label15").text(), QStringLiteral("2"));
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button7"), Qt::LeftButton);
        // Re-checking and double-clicking the first finding brings the editor back to entry 1 with
        // the stored phrase and its keyword.
        DoubleClic(0);
        EXPECT_EQ(enfant<QTabWidget>(EditScp, "PageControl1").currentWidget(),
                  &enfant<QWidget>(EditScp, "TabSheet2"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label15").text(), QStringLiteral("1"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), QStringLiteral("Trop court"));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit1").text(), QStringLiteral("salaire"));

        // Mended, the entry leaves the list at the next check.
        enfant<QPlainTextEdit>(EditScp, "Memo2")
            .setPlainText(QStringLiteral("Quel salaire souhaitez-vous vraiment ?"));
        QTest::mouseClick(&enfant<QToolButton>(EditScp, "SpeedButton5"), Qt::LeftButton);
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button7"), Qt::LeftButton);
        // With the question long enough, only the repeated-word finding is left.
        EXPECT_EQ(Lignes().size(), 1);
        // Button1 closes the editor; the assertion after Ouvre shows the mended phrase reached
        // script.
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button1"), Qt::LeftButton);
    });
    EXPECT_FALSE(enfant<TVerification>(EditScp, "Verification").isVisible())
        << "the list goes with the editor";
    EXPECT_EQ(script[3], "0 - salaire/Quel salaire souhaitez-vous vraiment ?");
}

TEST_F(VerificationTest, EssayerShowsWhatAnAnswerWouldDoOnTheScriptAsEdited) {
    LineList script = kScript;
    // Taken before opening, so the pane's effect on the window height can be measured.
    const int hauteur = EditScp.height();
    Ouvre(script, [&] {
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button8"), Qt::LeftButton);
        ASSERT_TRUE(enfant<QWidget>(EditScp, "PanneauEssai").isVisible());
        // The pane adds height below while the tab widget stays at the window's former height.
        EXPECT_GT(EditScp.height(), hauteur);
        EXPECT_EQ(enfant<QTabWidget>(EditScp, "PageControl1").height(), hauteur)
            << "the pages keep their size above the pane";
        EXPECT_TRUE(enfant<QLineEdit>(EditScp, "Edit9").hasFocus());

        // Traced in the report: the answer is lowercased with its punctuation blanked, giving 31
        // characters and 5 words; length gives +10 and "motivé" +20, and reaching 130 after +30
        // means the score starts at 100.
        typeText(&enfant<QLineEdit>(EditScp, "Edit9"), Q("Mon salaire ? Je suis motivé."));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo4").toPlainText(),
                  Q("Réponse préparée : « mon salaire   je suis motivé  » (31 caractères, 5 mots)\n"
                    "Score : +30 (longueur +10 ; « motivé » +20), soit 130 après cette première "
                    "réponse\n"
                    "Mots-clés trouvés :\n"
                    "    « salaire » appelle « Quel salaire souhaitez-vous ? »\n"
                    "Le recruteur pose donc « Quel salaire souhaitez-vous ? »"));

        // A keyword typed in its box counts at once, before it is stored.
        Onglet(1);
        enfant<QLineEdit>(EditScp, "Edit1").setText(QStringLiteral("paie"));
        // Setting the text refreshes the report with no key typed, and the keyword box's unstored
        // "paie" is already used.
        enfant<QLineEdit>(EditScp, "Edit9").setText(QStringLiteral("Et ma paie ?"));
        EXPECT_TRUE(enfant<QPlainTextEdit>(EditScp, "Memo4")
                        .toPlainText()
                        .contains(Q("« paie » appelle « Quel salaire souhaitez-vous ? »")))
            << enfant<QPlainTextEdit>(EditScp, "Memo4").toPlainText().toStdString();

        // A second click hides the pane and gives the window back its first height.
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button8"), Qt::LeftButton);
        EXPECT_FALSE(enfant<QWidget>(EditScp, "PanneauEssai").isVisible());
        EXPECT_EQ(EditScp.height(), hauteur);
        QTest::mouseClick(&enfant<QPushButton>(EditScp, "Button2"), Qt::LeftButton);
    });
}

}  // namespace
