/*
 * Drives the script editor window through the fixture's Ouvre, which loads a script with Init,
 * runs the window modally while a scripted person clicks and types through real mouse and key
 * events, and then asks Result whether the script lines were replaced. In these scripts a title
 * line is followed by sections each closed by the "\*" marker: first-page phrases, Dialogue
 * entries with keywords before a "/", Conclusion phrases, then the Positif and Négatif word lists.
 * Guidance lines for Dialogue entries may follow the fifth marker. The tests fix how browsing
 * stores the shown entry, how OK rewrites the sections in numbered form, and how Annuler and the
 * close box leave the script as it was.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "editor/editscp_fixture.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "text/textfile.h"

namespace {

// The entry lines of the five sections of a written script.
std::vector<LineList> Sections(const LineList& script) {
    // Index 0 is the title line and is skipped; each marker opens a new section, and the section
    // after the last marker is dropped. For "Q","a",M,M the loop builds ["a"],[],[] and returns
    // ["a"],[], so a script closed by five markers gives five sections.
    std::vector<LineList> sections(1);
    for (size_t i = 1; i < script.size(); ++i) {
        if (script[i] == M)
            sections.emplace_back();
        else
            sections.back().push_back(script[i]);
    }
    sections.pop_back();
    return sections;
}

QStringList Items(const QListWidget* liste) {
    QStringList items;
    for (int i = 0; i < liste->count(); ++i) items << liste->item(i)->text();
    return items;
}

void Clic(QAbstractButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

// What a person types over the whole text of a box; "\n" is the Enter key.
void Remplace(QPlainTextEdit* memo, const QString& texte) {
    memo->setFocus();
    memo->selectAll();
    // The typed text replaces the selection, and a Return key press goes between consecutive
    // lines, as a person would enter them.
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
        typeText(memo, lignes[i]);
    }
}

void Remplace(QLineEdit* edit, const QString& texte) {
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string sends no key and would leave the selection in place, so Delete clears
    // it instead.
    if (texte.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, texte);
}

void ClicItem(QListWidget* liste, int ligne) {
    // The click lands in the viewport at the item's centre, so selection runs through the same
    // mouse handling as for a person.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(ligne)).center());
}

// Even with nothing typed, OK rewrites the script: entries are renumbered from 0 as "n - text",
// text after the dash is trimmed, the title line keeps its spaces, word lists come out sorted, and
// missing markers are appended until five close the sections.
TEST_F(EditScpTest, ALoadFollowedByOkRewritesTheScriptInItsOwnForm) {
    struct Case {
        const char* name;
        LineList avant;
        LineList apres;
    };
    // In the first case "\\* " with a trailing space is no marker and becomes the entry "\\*". The
    // empty Conclusion line becomes "0 - ", spaces just after a Dialogue "/" stay, and "après",
    // after the fifth marker, is not written back.
    const Case cases[] = {
        {"renumbered, trimmed, sorted, lines after the fifth marker gone",
         S({"  Directeur du personnel ", "5-Bonjour [TITRE]", "  7 -   Asseyez-vous  ", "Bienvenue", "\\* ",
            M, "3 - salaire,argent/  Parlons salaire  ", "9 -Bonjour", M, "", M, "1 - zèbre", "2 - Arbre",
            "3 - maison", M, "0 - paresse", M, "après", M}),
         S({"  Directeur du personnel ", "0 - Bonjour [TITRE]", "1 - Asseyez-vous", "2 - Bienvenue",
            "3 - \\*", M, "0 - salaire,argent/  Parlons salaire", "1 - Bonjour", M, "0 - ", M, "0 - Arbre",
            "1 - maison", "2 - zèbre", M, "0 - paresse", M})},
        {"one line", S({"Recruteur"}), S({"Recruteur", M, M, M, M, M})},
        {"no marker at all", S({"Q", "Un", "Deux"}), S({"Q", "0 - Un", "1 - Deux", M, M, M, M, M})},
        {"ends after the Conclusion marker", S({"Q", M, M, "Fin", M}), S({"Q", M, M, "0 - Fin", M, M, M})},
    };
    for (const auto& c : cases) {
        LineList script = c.avant;
        // The person only presses Button1, the OK button, so the result is the rewrite alone.
        const bool change = Ouvre(script, [&] { Clic(&enfant<QPushButton>(EditScp, "Button1")); });
        EXPECT_TRUE(change) << c.name;
        EXPECT_EQ(script, c.apres) << c.name;
    }
}

TEST_F(EditScpTest, InitFillsTheFirstPageAndTheSortedLists) {
    // The Positif words are given out of order and some differ only by case or accent, so the
    // order of the shown list can be checked.
    LineList script =
        S({"Qualité", "0 - Première", "1 - Seconde", M, "0 - k/Phrase", M, "0 - Fin", M, "0 - zèbre",
           "1 - Étude", "2 - arbre", "3 - Arbre", "4 - etude", M, "0 - b", "1 - A", M});
    Ouvre(script, [&] {
        EXPECT_EQ(enfant<QTabWidget>(EditScp, "PageControl1").currentWidget(),
                  &enfant<QWidget>(EditScp, "TabSheet1"));
        EXPECT_EQ(EditScp.windowTitle(), Q("Script"));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit7").text(), Q("Qualité"));
        // Memo1 shows the first entry without its "0 - " prefix, and Label14 numbers entries from
        // 1.
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Première"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("1"));
        // Every page shows its first entry from the start.
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q("Phrase"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), Q("Fin"));
        // The list sorts without regard to case or accents and keeps equal words in script order:
        // "arbre" comes before "Arbre" and "Étude" before "etude", as in the script.
        EXPECT_EQ(Items(&enfant<QListWidget>(EditScp, "ListBox1")),
                  QStringList({Q("arbre"), Q("Arbre"), Q("Étude"), Q("etude"), Q("zèbre")}));
        EXPECT_EQ(Items(&enfant<QListWidget>(EditScp, "ListBox2")), QStringList({Q("A"), Q("b")}));
        Onglet(1);
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q("Phrase"));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit1").text(), Q("k"));
        Onglet(2);
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), Q("Fin"));
    });
}

TEST_F(EditScpTest, ToolButtonsHintTheirRoleAndBoxesTakeOnlyWindows1252) {
    // Each of the three phrase pages has its own four tool buttons, listed here as previous, next,
    // add and delete; each must carry a tooltip and an icon but no text.
    const std::pair<QToolButton*, const char*> outils[] = {
        {&enfant<QToolButton>(EditScp, "SpeedButton1"), "Précédent"},
        {&enfant<QToolButton>(EditScp, "SpeedButton2"), "Suivant"},
        {&enfant<QToolButton>(EditScp, "SpeedButton10"), "Ajouter"},
        {&enfant<QToolButton>(EditScp, "SpeedButton12"), "Supprimer"},
        {&enfant<QToolButton>(EditScp, "SpeedButton3"), "Précédent"},
        {&enfant<QToolButton>(EditScp, "SpeedButton5"), "Suivant"},
        {&enfant<QToolButton>(EditScp, "SpeedButton9"), "Ajouter"},
        {&enfant<QToolButton>(EditScp, "SpeedButton11"), "Supprimer"},
        {&enfant<QToolButton>(EditScp, "SpeedButton4"), "Précédent"},
        {&enfant<QToolButton>(EditScp, "SpeedButton6"), "Suivant"},
        {&enfant<QToolButton>(EditScp, "SpeedButton7"), "Ajouter"},
        {&enfant<QToolButton>(EditScp, "SpeedButton8"), "Supprimer"},
    };
    for (const auto& [bouton, conseil] : outils) {
        EXPECT_EQ(bouton->toolTip(), Q(conseil)) << bouton->objectName().toStdString();
        EXPECT_TRUE(bouton->text().isEmpty() && !bouton->icon().isNull());
    }

    QWidget* const boites[] = {
        &enfant<QPlainTextEdit>(EditScp, "Memo1"), &enfant<QPlainTextEdit>(EditScp, "Memo2"),
        &enfant<QPlainTextEdit>(EditScp, "Memo3"), &enfant<QLineEdit>(EditScp, "Edit1"),
        &enfant<QLineEdit>(EditScp, "Edit2"),      &enfant<QLineEdit>(EditScp, "Edit3"),
        &enfant<QLineEdit>(EditScp, "Edit4"),      &enfant<QLineEdit>(EditScp, "Edit5"),
        &enfant<QLineEdit>(EditScp, "Edit6"),      &enfant<QLineEdit>(EditScp, "Edit7"),
        &enfant<QLineEdit>(EditScp, "Edit8")};
    for (QWidget* boite : boites) {
        // "é" and "€" exist in Windows-1252 and are kept; the third character does not and is
        // refused, in each of the eleven boxes.
        typeText(boite, Q("é€中"));
        const auto* memo = qobject_cast<QPlainTextEdit*>(boite);
        const QString texte = memo ? memo->toPlainText() : qobject_cast<QLineEdit*>(boite)->text();
        EXPECT_EQ(texte, Q("é€")) << boite->objectName().toStdString();
        // The refusal is explained at the box.
        EXPECT_EQ(takeToolTip(), refusedCharacterText(0x4E2D)) << boite->objectName().toStdString();
    }
}

TEST_F(EditScpTest, AnnulerAndTheCloseBoxLeaveTheScriptAlone) {
    const LineList original = S({"Q", "0 - Un", "1 - Deux", M, M, M, "0 - mot", M, M});
    LineList script = original;
    // modifie types into Memo1 and the title box Edit7. Enter, Escape and Return on the focused OK
    // button must all leave the window open, so only a click closes it.
    const auto modifie = [&] {
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Changé"));
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Qt::Key_PageDown);
        Remplace(&enfant<QLineEdit>(EditScp, "Edit7"), Q("Autre"));
        // Enter and Escape press neither button.
        QTest::keyClick(&enfant<QLineEdit>(EditScp, "Edit7"), Qt::Key_Return);
        QTest::keyClick(&enfant<QLineEdit>(EditScp, "Edit7"), Qt::Key_Escape);
        enfant<QPushButton>(EditScp, "Button1").setFocus();
        QTest::keyClick(&enfant<QPushButton>(EditScp, "Button1"), Qt::Key_Return);
        EXPECT_TRUE(EditScp.isVisible());
    };
    // Annuler asks before it drops what was typed: Non goes on editing.
    EXPECT_FALSE(Ouvre(script, [&] {
        modifie();
        // The answers are consumed in order: No to the first question keeps the window open with
        // the typed title, Yes to the second closes it.
        messages.answers = {QMessageBox::No, QMessageBox::Yes};
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
        EXPECT_TRUE(EditScp.isVisible());
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit7").text(), Q("Autre"));
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
        EXPECT_FALSE(EditScp.isVisible());
    }));
    // Both Annuler clicks asked the same question, and nothing typed reached the script.
    EXPECT_EQ(script, original);
    EXPECT_EQ(messages.questions, QStringList(2, Q("Abandonner les modifications du script ?")));

    // After an "OK", a closing by the close box still applies nothing.
    EXPECT_TRUE(Ouvre(script, [&] { Clic(&enfant<QPushButton>(EditScp, "Button1")); }));
    const LineList ecrit = script;
    EXPECT_FALSE(Ouvre(script, [&] {
        modifie();
        messages.answers = {QMessageBox::Yes};
        // Closing by the close box asks as well; Yes closes it, and Result reports no change.
        EditScp.close();
    }));
    EXPECT_EQ(script, ecrit);

    // Nothing typed, moving over entries only: nothing asked.
    messages.questions.clear();
    EXPECT_FALSE(Ouvre(script, [&] {
        // PageDown, a tab change and a click on a list word store nothing typed, so Annuler closes
        // without asking.
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Qt::Key_PageDown);
        Onglet(3);
        ClicItem(&enfant<QListWidget>(EditScp, "ListBox1"), 0);
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
    }));
    EXPECT_TRUE(messages.questions.isEmpty()) << messages.questions.join(u'\n').toStdString();
}

TEST_F(EditScpTest, BrowsingStoresTheShownEntryWithButtonsAndPageKeys) {
    LineList script =
        S({"Q", "0 - Un", "1 - Deux", "2 - Trois", M, M, "0 - Fin un", "1 - Fin deux", M, M, M});
    EXPECT_TRUE(Ouvre(script, [&] {
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Un bis"));
        // PageDown in the memo stores the typed text into entry 1 before it shows entry 2.
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Qt::Key_PageDown);
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Deux"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("2"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));
        // SpeedButton2 is next; it is pressed twice to reach and then press on the last entry.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));  // on the last entry: stays, stores
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("3"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Trois\nlignes"));
        // Ctrl+PageUp also moves back, storing the two typed lines into entry 3 first.
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Deux"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("2"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton1"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton1"));  // on the first entry: stays
        // Entry 1 shows "Un bis", stored earlier by PageDown.
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Un bis"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("1"));

        // Each page stores into its own list only.
        Onglet(2);
        // On the Conclusion page SpeedButton6 is next and PageUp in Memo3 goes back; both store
        // the shown entry into the Conclusion list only.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton6"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Q("Fin modifiée"));
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Qt::Key_PageUp);
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), Q("Fin un"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton6"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), Q("Fin modifiée"));

        // Entering a page again shows the entry left there, as it was typed.
        Onglet(0);
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Deux bis"));
        // Changing tab neither stores nor drops the text typed into Memo1: it is still shown on
        // return, and the previous button then stores it.
        Onglet(2);
        Onglet(0);
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("2"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Deux bis"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton1"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Gardé par OK"));
        // OK stores the text typed into the shown entry without any move first.
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // The two typed lines of entry 3 are written as "2 - Trois" followed by the unnumbered line
    // "lignes".
    EXPECT_EQ(script, S({"Q", "0 - Gardé par OK", "1 - Deux bis", "2 - Trois", "lignes", M, M, "0 - Fin un",
                         "1 - Fin modifiée", M, M, M}));
}

TEST_F(EditScpTest, OkKeepsWhatWasTypedIntoTheShownEntries) {
    // The no-break spaces must survive load and store unchanged, and the Dialogue entry carries
    // six keywords although only five boxes exist.
    const LineList original = S({"Q", "0 - Pourquoi\u00A0? Parce que\u00A0!", M,
                                 "0 - a,b,c,d,e,f/Quelle question ?", M, "0 - Fin", M, M, M});
    // Text left in the Conclusion box by an earlier opening.
    LineList script = original;
    // This opening types into the Conclusion and cancels with Yes, so Result is false and "Fin"
    // stays.
    EXPECT_FALSE(Ouvre(script, [&] {
        Onglet(2);
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Q("d'une autre fois"));
        messages.answers = {QMessageBox::Yes};
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
    }));

    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(1);                                            // only looked at: the sixth keyword stays
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton9"));  // a new entry, typed into and left at once
        Remplace(&enfant<QLineEdit>(EditScp, "Edit1"), Q("salaire"));
        Remplace(&enfant<QLineEdit>(EditScp, "Edit2"), Q("argent"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("Combien souhaitez-vous gagner ?"));
        // The new Dialogue entry is left by a tab change, not by a move; OK must still store it.
        Onglet(0);
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Bonjour\u00A0!"));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // Entry 0 keeps its sixth keyword "f" because it was never rewritten. The new entry follows it
    // as entry 1, and the first-page text keeps its no-break space.
    EXPECT_EQ(script, S({"Q", "0 - Bonjour\u00A0!", M, "0 - a,b,c,d,e,f/Quelle question ?",
                         "1 - salaire,argent/Combien souhaitez-vous gagner ?", M, "0 - Fin", M, M, M}));

    // Annuler still throws everything away.
    const LineList ecrit = script;
    EXPECT_FALSE(Ouvre(script, [&] {
        // Typed, then Annuler answered Yes: Result is false and the script equals ecrit.
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Perdu"));
        messages.answers = {QMessageBox::Yes};
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
    }));
    EXPECT_EQ(script, ecrit);
}

TEST_F(EditScpTest, PageKeysAreLeftToTheMemoAndWhatIsTypedOnAnEmptyListIsItsFirstEntry) {
    // Every section is empty: five markers and no entries.
    LineList script = S({"Q", M, M, M, M, M});
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(2);
        QStringList lignes;
        for (int i = 0; i < 80; ++i) lignes << QString::number(i);
        // Eighty lines are set directly rather than typed; the stored result below shows they
        // still count as text for the empty list.
        enfant<QPlainTextEdit>(EditScp, "Memo3").setPlainText(lignes.join(QLatin1Char('\n')));
        enfant<QPlainTextEdit>(EditScp, "Memo3").moveCursor(QTextCursor::Start);
        // On the empty Conclusion list PageDown is left to the memo, whose cursor moves forward.
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Qt::Key_PageDown);
        EXPECT_GT(enfant<QPlainTextEdit>(EditScp, "Memo3").textCursor().position(), 0);  // the memo moved too
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Qt::Key_PageUp);
        // Previous and next on the empty list store the text as the first entry and stay on it;
        // the text comes back whole and Label16 reads 1.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton4"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton6"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), lignes.join(QLatin1Char('\n')));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label16").text(), Q("1"));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // The stored entry is written as "0 - 0" followed by the other 79 lines unnumbered; the
    // numbers are ASCII, so no conversion is needed.
    LineList fin{"0 - 0"};
    for (int i = 1; i < 80; ++i) fin.push_back(std::to_string(i));
    EXPECT_EQ(Sections(script)[2], fin);

    // Nothing typed on an empty page: still no entry.
    script = S({"Q", M, M, M, M, M});
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(2);
        // Moving over an empty page with nothing typed creates no entry, so OK writes back the
        // five markers alone although Result reports a replacement.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton6"));
        Onglet(1);
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    EXPECT_EQ(script, S({"Q", M, M, M, M, M}));
}

// The three phrase pages share one shape: the same steps give the same lists.
TEST_F(EditScpTest, AddingAndDeletingOnEachPhrasePage) {
    // One phrase page: its tab index, four tool buttons, memo, counter label, and the stored forms
    // expected for its first and second entries.
    struct Page {
        int onglet;
        QToolButton *precedent, *suivant, *ajouter, *supprimer;
        QPlainTextEdit* memo;
        QLabel* compteur;
        // Stored forms: storing a Dialogue entry gives it a "/".
        const char* premiere;
        const char* nouvelle;
    };
    const Page pages[] = {
        {0, &enfant<QToolButton>(EditScp, "SpeedButton1"), &enfant<QToolButton>(EditScp, "SpeedButton2"),
         &enfant<QToolButton>(EditScp, "SpeedButton10"), &enfant<QToolButton>(EditScp, "SpeedButton12"),
         &enfant<QPlainTextEdit>(EditScp, "Memo1"), &enfant<QLabel>(EditScp, "Label14"), "gardé", "Nouvelle"},
        {1, &enfant<QToolButton>(EditScp, "SpeedButton3"), &enfant<QToolButton>(EditScp, "SpeedButton5"),
         &enfant<QToolButton>(EditScp, "SpeedButton9"), &enfant<QToolButton>(EditScp, "SpeedButton11"),
         &enfant<QPlainTextEdit>(EditScp, "Memo2"), &enfant<QLabel>(EditScp, "Label15"), "/gardé",
         "/Nouvelle"},
        {2, &enfant<QToolButton>(EditScp, "SpeedButton4"), &enfant<QToolButton>(EditScp, "SpeedButton6"),
         &enfant<QToolButton>(EditScp, "SpeedButton7"), &enfant<QToolButton>(EditScp, "SpeedButton8"),
         &enfant<QPlainTextEdit>(EditScp, "Memo3"), &enfant<QLabel>(EditScp, "Label16"), "gardé", "Nouvelle"},
    };
    const LineList original = S({"Q", "0 - e1", "1 - e2", "2 - e3", M, "0 - e1", "1 - e2", "2 - e3", M,
                                 "0 - e1", "1 - e2", "2 - e3", M, M, M});
    for (const auto& p : pages) {
        LineList script = original;
        EXPECT_TRUE(Ouvre(script, [&] {
            // The first page is the one shown at opening, so it is left first; every page, the
            // first included, is then entered by a tab click.
            if (p.onglet == 0) Onglet(1);
            Onglet(p.onglet);
            Clic(p.suivant);
            Clic(p.supprimer);  // entry 2 of 3: the former entry 3 moves up
            EXPECT_EQ(p.memo->toPlainText(), Q("e3"));
            EXPECT_EQ(p.compteur->text(), Q("2"));
            Clic(p.supprimer);  // entry 2 of 2: back to entry 1
            EXPECT_EQ(p.memo->toPlainText(), Q("e1"));
            EXPECT_EQ(p.compteur->text(), Q("1"));
            Remplace(p.memo, Q("gardé"));
            Clic(p.ajouter);  // stores what was typed first
            EXPECT_EQ(p.memo->toPlainText(), Q(""));
            EXPECT_EQ(p.compteur->text(), Q("2"));
            Remplace(p.memo, Q("Nouvelle"));
            Clic(p.suivant);  // the new entry is the last: stored in place
            EXPECT_EQ(p.compteur->text(), Q("2"));
            Clic(p.ajouter);
            EXPECT_EQ(p.compteur->text(), Q("3"));
            // OK also stores the empty third entry, written as "2 - ".
            Clic(&enfant<QPushButton>(EditScp, "Button1"));
        })) << p.onglet;
        auto sections = Sections(script);
        ASSERT_EQ(sections.size(), 5u);
        for (int s = 0; s < 3; ++s) {
            // Only the edited section changes. "gardé" needs converting for its accent while
            // "Nouvelle" is ASCII; on the Dialogue page both gain a leading "/" for their empty
            // keywords.
            const LineList attendu = s == p.onglet ? LineList{"0 - " + Cp1252::fromUtf8(p.premiere),
                                                              std::string("1 - ") + p.nouvelle, "2 - "}
                                                   : LineList{"0 - e1", "1 - e2", "2 - e3"};
            EXPECT_EQ(sections[s], attendu) << p.onglet << " " << s;
        }
    }
}

TEST_F(EditScpTest, DeletingTheOnlyDialogueEntryEmptiesEveryBoxAndTypingStartsANewOne) {
    // The only Dialogue entry has guidance numbered 0 after the fifth marker.
    LineList script = S({"Q", M, "0 - prix,argent/Combien ?", M, M, M, M, "0 - Le prix/Un chiffre", M});
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(1);
        // Deleting the only entry empties the keyword boxes, the guidance box and the memo, and
        // the counter stays at 1.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton11"));
        for (const char* boite : {"Edit1", "Edit2", "Edit10"})
            EXPECT_EQ(enfant<QLineEdit>(EditScp, boite).text(), Q("")) << boite;
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q(""));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label15").text(), Q("1"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("Rien"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton11"));  // on an empty list: empties the boxes
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q(""));
        // Guidance is typed with an empty example.
        Remplace(&enfant<QLineEdit>(EditScp, "Edit10"), Q("Une date"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("Quand êtes-vous libre ?"));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // The deleted entry's keywords and guidance are gone; the new entry is written with nothing
    // before "/", and its guidance with nothing after "/".
    EXPECT_EQ(script, S({"Q", M, "0 - /Quand êtes-vous libre ?", M, M, M, M, "0 - Une date/", M}));
}

TEST_F(EditScpTest, DialogueKeywordBoxes) {
    LineList script =
        S({"Q", M, "0 - a,b,c,d,e,f/Quelle question ?", "1 - Bonjour", "2 - x/Combien ?", M, M, M, M});
    QLineEdit* const boites[] = {&enfant<QLineEdit>(EditScp, "Edit1"), &enfant<QLineEdit>(EditScp, "Edit2"),
                                 &enfant<QLineEdit>(EditScp, "Edit3"), &enfant<QLineEdit>(EditScp, "Edit4"),
                                 &enfant<QLineEdit>(EditScp, "Edit5")};
    const auto mots = [&] {
        QStringList textes;
        for (QLineEdit* b : boites) textes << b->text();
        return textes;
    };
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(1);
        EXPECT_EQ(mots(), QStringList({"a", "b", "c", "d", "e"}));  // the sixth is shown nowhere
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q("Quelle question ?"));
        QTest::keyClick(&enfant<QPlainTextEdit>(EditScp, "Memo2"),
                        Qt::Key_PageDown);  // rewrites the entry though nothing was typed
        // Entry 1, "Bonjour", has no "/", so all five keyword boxes are empty.
        EXPECT_EQ(mots(), QStringList({"", "", "", "", ""}));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q("Bonjour"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        EXPECT_EQ(mots(), QStringList({"x", "", "", "", ""}));

        Remplace(&enfant<QLineEdit>(EditScp, "Edit1"), Q(""));
        Remplace(&enfant<QLineEdit>(EditScp, "Edit2"), Q("salaire"));
        Remplace(&enfant<QLineEdit>(EditScp, "Edit4"), Q("m,n"));  // a comma typed in one box
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("Combien ?"));
        // Next stores entry 2; previous and next again reload it from its stored form, showing how
        // the boxes split it.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton3"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        // The comma typed into Edit4 splits into two boxes on reload, moving "n" into Edit5.
        EXPECT_EQ(mots(), QStringList({"", "salaire", "m", "n", ""}));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // Entry 0 lost its sixth keyword when PageDown rewrote it, and entry 1 gained a "/". In entry
    // 2 the empty first box leaves a leading comma, while the empty third and fifth boxes leave
    // none.
    EXPECT_EQ(Sections(script)[1],
              S({"0 - a,b,c,d,e/Quelle question ?", "1 - /Bonjour", "2 - ,salaire,m,n/Combien ?"}));
}

// "Positif" and "Négatif" share one shape.
TEST_F(EditScpTest, WordListsAddingModeAndReplacementInPlace) {
    struct Page {
        int onglet;
        QLineEdit* edit;
        QListWidget* liste;
        QPushButton *ajouter, *supprimer;
    };
    const Page pages[] = {
        {3, &enfant<QLineEdit>(EditScp, "Edit6"), &enfant<QListWidget>(EditScp, "ListBox1"),
         &enfant<QPushButton>(EditScp, "Button3"), &enfant<QPushButton>(EditScp, "Button5")},
        {4, &enfant<QLineEdit>(EditScp, "Edit8"), &enfant<QListWidget>(EditScp, "ListBox2"),
         &enfant<QPushButton>(EditScp, "Button4"), &enfant<QPushButton>(EditScp, "Button6")}};
    for (const auto& p : pages) {
        // Both word lists are given unsorted; the lists shown are sorted.
        LineList script = S(
            {"Q", M, M, M, "0 - gamma", "1 - alpha", "2 - beta", M, "0 - gamma", "1 - alpha", "2 - beta", M});
        EXPECT_TRUE(Ouvre(script, [&] {
            Onglet(p.onglet);
            const auto items = [&] { return Items(p.liste); };
            const auto choisi = [&] {
                const auto s = p.liste->selectedItems();
                return s.isEmpty() ? -1 : p.liste->row(s.first());
            };
            EXPECT_EQ(items(), QStringList({"alpha", "beta", "gamma"}));
            EXPECT_EQ(choisi(), -1);

            // Ajouter starts adding mode and puts the focus in the word box.
            Clic(p.ajouter);
            EXPECT_EQ(EditScp.focusWidget(), p.edit);
            typeText(p.edit, Q("Motivé"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            // The new word goes to its place in an order that ignores case, here after "gamma",
            // and becomes the selected row.
            EXPECT_EQ(items(), QStringList({"alpha", "beta", "gamma", Q("Motivé")}));
            EXPECT_EQ(choisi(), 3);
            // Words typed one after the other, each ended by Entrée, stay apart;
            // Entrée on the empty box ends the adding.
            EXPECT_EQ(p.edit->text(), QString());
            typeText(p.edit, Q("Zen"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            QTest::keyClick(p.edit, Qt::Key_Return);
            EXPECT_EQ(items(), QStringList({"alpha", "beta", "gamma", Q("Motivé"), "Zen"}));
            EXPECT_EQ(choisi(), 4);

            // Clicking a word shows it in the box; Entrée then replaces it in place.
            ClicItem(p.liste, 1);
            EXPECT_EQ(p.edit->text(), Q("beta"));
            Remplace(p.edit, Q("zeta"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            EXPECT_EQ(items(),
                      QStringList({"alpha", "zeta", "gamma", Q("Motivé"), "Zen"}));  // not sorted again
            EXPECT_EQ(p.edit->text(), Q("zeta"));

            Clic(p.supprimer);
            EXPECT_EQ(choisi(), -1);
            EXPECT_EQ(p.edit->text(), QString());     // the word is gone from the box too
            QTest::keyClick(p.edit, Qt::Key_Return);  // nothing chosen, nothing typed: nothing
            EXPECT_EQ(items(), QStringList({"alpha", "gamma", Q("Motivé"), "Zen"}));
            // Nothing chosen: the word typed is added without « Ajouter ».
            typeText(p.edit, Q("delta"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            // Without adding mode and with nothing selected, Entrée inserts "delta" at its sorted
            // place, between "alpha" and "gamma".
            EXPECT_EQ(items(), QStringList({"alpha", "delta", "gamma", Q("Motivé"), "Zen"}));
            ClicItem(p.liste, 1);
            Clic(p.supprimer);

            // "Ajouter" then "Supprimer": the selected word goes, adding goes on.
            ClicItem(p.liste, 0);
            Clic(p.ajouter);
            Clic(p.supprimer);
            typeText(p.edit, Q("GAMMA"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            EXPECT_EQ(items(), QStringList({"gamma", "GAMMA", Q("Motivé"), "Zen"}));  // after the equal word
            EXPECT_EQ(choisi(), 1);

            // Selecting ends the adding mode.
            Clic(p.ajouter);
            typeText(p.edit, Q("oublié"));
            // Down in the list selects the row after "GAMMA", "Motivé". The box shows that word,
            // dropping "oublié" and ending adding mode, so the typed "s" and Entrée rename it in
            // place.
            QTest::keyClick(p.liste, Qt::Key_Down);
            EXPECT_EQ(p.edit->text(), Q("Motivé"));
            typeText(p.edit, Q("s"));
            QTest::keyClick(p.edit, Qt::Key_Return);
            EXPECT_EQ(items(), QStringList({"gamma", "GAMMA", Q("Motivés"), "Zen"}));

            // An empty box adds nothing; a second equal word is a word.
            Clic(p.ajouter);
            // Entrée on the empty box in adding mode adds nothing.
            QTest::keyClick(p.edit, Qt::Key_Return);
            Clic(p.ajouter);
            typeText(p.edit, Q("gamma"));
            // A third "gamma" goes after both equal words, at row 2.
            QTest::keyClick(p.edit, Qt::Key_Return);
            EXPECT_EQ(items(), QStringList({"gamma", "GAMMA", "gamma", Q("Motivés"), "Zen"}));
            Clic(&enfant<QPushButton>(EditScp, "Button1"));
        })) << p.onglet;
        const auto sections = Sections(script);
        const LineList autre = S({"0 - alpha", "1 - beta", "2 - gamma"});
        const LineList edite = S({"0 - gamma", "1 - GAMMA", "2 - gamma", "3 - Motivés", "4 - Zen"});
        // The edited list is written in the order shown; the other list is written sorted, as
        // loaded.
        EXPECT_EQ(sections[3], p.onglet == 3 ? edite : autre);
        EXPECT_EQ(sections[4], p.onglet == 4 ? edite : autre);
    }
}

TEST_F(EditScpTest, EachOpeningShowsItsScriptAndKeepsEveryWordTyped) {
    LineList script =
        S({"Q", "0 - Un", "1 - Deux", M, "0 - k1,k2/Phrase un", M, "0 - Fin", M, "0 - mot", M, M});
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(1);
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("tapé dans Memo2"));
        Onglet(2);
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo3"), Q("tapé dans Memo3"));
        Onglet(4);
        Remplace(&enfant<QLineEdit>(EditScp, "Edit8"), Q("négatif tapé"));  // no Entrée: kept by OK
        Onglet(3);
        ClicItem(&enfant<QListWidget>(EditScp, "ListBox1"), 0);
        // With the first word selected, Ajouter and then typing without Entrée: OK still adds the
        // word, after "mot".
        Clic(&enfant<QPushButton>(EditScp, "Button3"));
        typeText(&enfant<QLineEdit>(EditScp, "Edit6"), Q("positif tapé"));
        Onglet(0);
        // A move with nothing typed on the first page, before OK.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    const LineList apresPremiere =
        S({"Q", "0 - Un", "1 - Deux", M, "0 - k1,k2/tapé dans Memo2", M, "0 - tapé dans Memo3", M, "0 - mot",
           "1 - positif tapé", M, "0 - négatif tapé", M});
    // The text typed on the Dialogue and Conclusion pages replaced their shown entries, and the
    // two words left without Entrée were added to their lists.
    EXPECT_EQ(script, apresPremiere);

    // The same script again: every box shows it from its first entry, the
    // word boxes are empty and nothing is selected.
    EXPECT_FALSE(Ouvre(script, [&] {
        // The second opening starts from entry 1 on every page, with the stored Dialogue text and
        // its first keyword.
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("1"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q("Un"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(), Q("tapé dans Memo2"));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit1").text(), Q("k1"));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo3").toPlainText(), Q("tapé dans Memo3"));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit6").text(), Q(""));
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit8").text(), Q(""));
        EXPECT_EQ(Items(&enfant<QListWidget>(EditScp, "ListBox1")), QStringList({"mot", Q("positif tapé")}));
        EXPECT_TRUE(enfant<QListWidget>(EditScp, "ListBox1").selectedItems().isEmpty());
        Onglet(3);
        QTest::keyClick(&enfant<QLineEdit>(EditScp, "Edit6"),
                        Qt::Key_Return);  // the load ended the adding mode; nothing typed
        EXPECT_EQ(enfant<QListWidget>(EditScp, "ListBox1").count(), 2);
        Clic(&enfant<QPushButton>(EditScp, "Button3"));  // adding, left on at the closing
        Onglet(0);
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));
        // Only moves and a mode change since loading, so Annuler asks nothing, Result is false and
        // the script stays as after the first opening.
        Clic(&enfant<QPushButton>(EditScp, "Button2"));
    }));
    EXPECT_EQ(script, apresPremiere);

    // An empty script shows empty.
    LineList vide;
    EXPECT_TRUE(Ouvre(vide, [&] {
        // An empty script shows empty boxes, an empty list and the counter at 1.
        EXPECT_EQ(enfant<QLineEdit>(EditScp, "Edit7").text(), Q(""));
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo1").toPlainText(), Q(""));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("1"));
        EXPECT_EQ(enfant<QListWidget>(EditScp, "ListBox1").count(), 0);
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton2"));  // nothing typed: nothing stored
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("1"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Salut"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton10"));  // the entry typed, then a second one
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label14").text(), Q("2"));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo1"), Q("Entrez"));
        // The tab change keeps "Entrez" in Memo1, for OK to store as entry 2.
        Onglet(3);
        Remplace(&enfant<QLineEdit>(EditScp, "Edit6"), Q("neuf"));
        QTest::keyClick(&enfant<QLineEdit>(EditScp, "Edit6"), Qt::Key_Return);  // nothing selected: added
        EXPECT_EQ(Items(&enfant<QListWidget>(EditScp, "ListBox1")), QStringList({"neuf"}));
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // An empty title line is written first, then the two entries and the new word, closed by five
    // markers.
    EXPECT_EQ(vide, S({"", "0 - Salut", "1 - Entrez", M, M, M, "0 - neuf", M, M}));
}

}  // namespace

// The guidance of a Dialogue entry is shown with it, typed into it, and
// written with it, under its new number when an entry before it is deleted.
TEST_F(EditScpTest, GuidanceStaysWithItsQuestionThroughEditingAndSaving) {
    // Guidance lines follow the fifth marker and are numbered by Dialogue entry: "0 -" belongs to
    // the first question, "2 -" to the third, and the second has none.
    LineList script = S({"Q", "0 - Bonjour", M, "0 - a/Première question assez longue ?",
                         "1 - b/Deuxième question assez longue ?", "2 - c/Troisième question assez longue ?",
                         M, "0 - Au revoir", M, M, M, "0 - Ce qu'il cherche/Un exemple : résultat 1",
                         "2 - Un chiffre/J'ai vendu 30 % de plus", M});
    // Edit10 holds what the question looks for, Edit11 the example answer.
    auto* cherche = &enfant<QLineEdit>(EditScp, "Edit10");
    auto* exemple = &enfant<QPlainTextEdit>(EditScp, "Edit11");
    EXPECT_TRUE(Ouvre(script, [&] {
        Onglet(1);
        EXPECT_EQ(cherche->text(), Q("Ce qu'il cherche"));
        EXPECT_EQ(exemple->toPlainText(), Q("Un exemple : résultat 1"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));  // entry 2 has none: the boxes empty
        EXPECT_EQ(cherche->text(), Q(""));
        Remplace(cherche, Q("La méthode et/ou l'outil"));
        Remplace(exemple, Q("J'ai mis en place un tableau de suivi."));
        // Moving on stores the typed guidance with entry 2.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        EXPECT_EQ(cherche->text(), Q("Un chiffre"));
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton3"));
        EXPECT_EQ(cherche->text(), Q("La méthode et/ou l'outil")) << "stored when leaving the entry";
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton3"));
        Clic(&enfant<QToolButton>(
            EditScp, "SpeedButton11"));  // entry 1 deleted: its guidance goes, the others move up
        EXPECT_EQ(enfant<QPlainTextEdit>(EditScp, "Memo2").toPlainText(),
                  Q("Deuxième question assez longue ?"));
        EXPECT_EQ(cherche->text(), Q("La méthode et/ou l'outil"));
        // A new entry comes after the one shown, without guidance.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton9"));
        EXPECT_EQ(enfant<QLabel>(EditScp, "Label15").text(), Q("2"));
        EXPECT_EQ(cherche->text(), Q(""));
        EXPECT_EQ(exemple->toPlainText(), Q(""));
        Remplace(&enfant<QPlainTextEdit>(EditScp, "Memo2"), Q("Une quatrième question assez longue ?"));
        // From the new entry, next shows the former third question, which keeps its guidance.
        Clic(&enfant<QToolButton>(EditScp, "SpeedButton5"));
        EXPECT_EQ(cherche->text(), Q("Un chiffre"));
        Remplace(exemple, Q("J'ai vendu\n40 % de plus"));  // typed on two lines, then OK
        Clic(&enfant<QPushButton>(EditScp, "Button1"));
    }));
    // The "/" typed in "et/ou" is written as "-", and the two example lines are joined by a space.
    // The deleted question's guidance is gone, and each remaining guidance line carries the new
    // number of its question.
    const LineList attendu =
        S({"Q", "0 - Bonjour", M, "0 - b/Deuxième question assez longue ?",
           "1 - /Une quatrième question assez longue ?", "2 - c/Troisième question assez longue ?", M,
           "0 - Au revoir", M, M, M, "0 - La méthode et-ou l'outil/J'ai mis en place un tableau de suivi.",
           "2 - Un chiffre/J'ai vendu 40 % de plus", M});
    EXPECT_EQ(script, attendu);

    // Saved and opened again, then left with OK untouched: the same text.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string fichier = dossier.filePath(QStringLiteral("s.scp")).toStdString();
    // The script goes through a real file with TextFile, then is opened again and left with OK
    // untouched; equal lines show that the rewritten form reads back unchanged.
    TextFile::writeLines(fichier, script);
    LineList relu = TextFile::readLines(fichier);
    EXPECT_TRUE(Ouvre(relu, [&] { Clic(&enfant<QPushButton>(EditScp, "Button1")); }));
    EXPECT_EQ(relu, attendu);
}
