/*
 * Tests the interview dialogue's feedback and summary export through a fixture that builds one
 * TDial on fake services from ServicesDial. Answers are driven by filling the new-interview modal
 * and then typing into the answer box, so each test follows the real order: start, answer, then
 * analyse, finish or export. What is shown is checked through plain-text, line and highlight
 * helpers against the coach's own evaluations, recomputed with the same inputs. The free
 * ExportBilan tests build finished interviews by hand. They read the PDF back with the external
 * pdftotext tool and lay out a QTextDocument on A4 to check table widths, page breaks and format
 * choice.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>

#include "interview/analysewindow.h"
#include "interview/bilanwindow.h"
#include "interview/dial.h"
#include "interview/dial_doubles.h"
#include "interview/exportbilan.h"
#include "interview/miseenpage.h"
#include "interview/muted.h"
#include "interview/nouveau.h"
#include "interview/rapport.h"
#include "shell/cp1252edit.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

// Converts rich text to plain text through a document fragment, so tests compare what the user
// reads rather than the markup.
QString plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The lines of a label's rich text.
QStringList lignes(const QString& html) {
    // Splitting on both the newline and U+2028 catches a break whichever form the plain text gives
    // it, so value(0) is always the first displayed line.
    return plain(html).split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
}

// The runs of text a document shows on the coach's highlight, each run whole.
QStringList surlignes(const QTextDocument& document) {
    // Adjacent fragments with the same format are joined into one run, so a highlight split by the
    // layout into several fragments still counts as one piece of evidence.
    QStringList runs;
    // True while the previous fragment of the same block was highlighted; it decides whether a
    // marked fragment extends the last run or starts a new one.
    bool dedans = false;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Only this exact background color counts as highlighted; any other shade, or no
            // background, ends the current run.
            const bool marque = f.charFormat().background().color() == QColor(0xff, 0xf0, 0xa0);
            if (marque && dedans)
                runs.back() += f.text();
            else if (marque)
                runs << f.text();
            // Set after each fragment, so an unmarked fragment between two marked ones splits them
            // into two runs.
            dedans = marque;
        }
        // Reset at each block end, so a run never spans two paragraphs even when both ends are
        // marked.
        dedans = false;
    }
    return runs;
}

// The dialogue window with the interview of its tests: MaxReponses is 15,
// every draw takes the first entry.
class FeedbackTest : public ::testing::Test, protected ServicesDial {
protected:
    // The script is written into the scoped folder before FormShow, because FormShow reads
    // Recrut.scp; the fixed size keeps the layout checks predictable.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TextFile::writeLines("Recrut.scp", kScriptDial);
        dial.resize(900, 640);
        dial.FormShow();
    }
    // Every test must close the modals it opened; a window left open fails the test here.
    void TearDown() override { expectNoWindowLeftOpen(); }

    // The handler is queued before Nouveaudial because that call runs the new-interview dialog
    // modally. The handler fills the two name edits and clicks Button2 to accept, which starts the
    // interview.
    void commence() {
        modals.people.push_back([](QDialog& d) {
            auto& n = static_cast<TNouveau&>(d);
            enfant<QLineEdit>(n, "Edit1").setText(QStringLiteral("Dupont"));
            enfant<QLineEdit>(n, "Edit2").setText(QStringLiteral("Jean"));
            QTest::mouseClick(&enfant<QPushButton>(n, "Button2"), Qt::LeftButton);
        });
        dial.Nouveaudial();
    }
    // Typing alone only fills Memo2; the Return key submits it as the answer, scores it and moves
    // the recruiter to the next phrase.
    void type(const QString& answer) {
        typeText(&enfant<QPlainTextEdit>(dial, "Memo2"), answer);
        QTest::keyClick(&enfant<QPlainTextEdit>(dial, "Memo2"), Qt::Key_Return);
    }
    // Reads the display text of the analysis model, the same strings the table view shows.
    QString cell(int row, int column) const {
        return enfant<ModeleAnalyse>(dial, "Modele").index(row, column).data().toString();
    }

    // Declared first so it is built before dial; members are initialised in declaration order, so
    // the script file lands in this temporary folder.
    ScopedCurrentFolder dir;
    // Makes every random draw take the first entry, so the sequence of recruiter phrases is fixed.
    HasardZero hasard;
    // Records each score offered to the high-score list, so tests can count offers instead of
    // reading a file.
    OffreEnregistree offre;
    // The last argument is a lambda, so dial reaches the fixture's coach at each call rather than
    // holding a copy.
    TDial dial{messages,    files,          modals, hasard,
               offre,       nouveau,        parole, maintenantFixe,
               EditeurMuet, sansHistorique, bilan,  [&]() -> const Coach& { return coach; }};
};

// Before any interview the label shows a hint naming F2; after the start it must not show an
// answer line yet.
TEST_F(FeedbackTest, TheLineUnderTheBoxesExplainsTheLastAnswer) {
    EXPECT_TRUE(plain(enfant<QLabel>(dial, "Retour").text()).contains(QStringLiteral("F2")));
    commence();
    EXPECT_FALSE(plain(enfant<QLabel>(dial, "Retour").text()).contains(QStringLiteral("Réponse")));

    // The score starts at 100: a long answer earns +10 and motivé +10, so +20 gives 120. Then
    // "paresse" loses 5 for length and 10 for the word, and 120 − 15 gives 105.
    type(QString::fromUtf8("Mon salaire, et je suis motivé"));
    EXPECT_EQ(lignes(enfant<QLabel>(dial, "Retour").text()).value(0),
              QString::fromUtf8("Réponse 1 : +20 (longueur +10, « motivé » +10) — score 120"));
    // The found word is marked.
    EXPECT_TRUE(enfant<QLabel>(dial, "Retour")
                    .text()
                    .contains(QString::fromUtf8("font-weight:bold\">« motivé » +10</span>")));
    // The second answer's line replaces the first one, since value(0) now reads answer 2.
    type(QStringLiteral("paresse"));
    EXPECT_EQ(lignes(enfant<QLabel>(dial, "Retour").text()).value(0),
              QString::fromUtf8("Réponse 2 : -15 (longueur -5, « paresse » -10) — score 105"));

    // It sits in the strip under the three boxes, which keep their places.
    dial.show();
    // Layout only happens once the shown window processes its events; geometries read earlier
    // would be stale.
    QApplication::processEvents();
    // The boxes are laid out in quarters of the frame height. For a frame 640 tall, h is 160 and
    // GroupBox3 spans y 350 to 510, with a width 30 less than the frame's.
    const int h = dial.frameGeometry().height() / 4;
    EXPECT_EQ(enfant<QGroupBox>(dial, "GroupBox3").geometry(),
              QRect(10, 2 * h + 30, dial.frameGeometry().width() - 30, h));
    // The label must start at or below the box's bottom edge and end inside the window, so it
    // never covers the boxes.
    EXPECT_GE(enfant<QLabel>(dial, "Retour").geometry().top(),
              enfant<QGroupBox>(dial, "GroupBox3").geometry().bottom());
    EXPECT_LE(enfant<QLabel>(dial, "Retour").geometry().bottom(), dial.height());
    EXPECT_TRUE(enfant<QLabel>(dial, "Retour").isVisible());
    dial.hide();
}

// The script's guidance on the question an answer replied to is shown beside
// the coach's evidence; a question without guidance says so, and a script
// without any hides the pane.
TEST_F(FeedbackTest, TheAnalysePageShowsTheGuidanceOfTheQuestionAnswered) {
    // Analyse builds the page lazily, so it must run before the guidance browser can be found by
    // name.
    dial.Analyse();  // the page is built when first shown
    auto* conseil = &enfant<QTextBrowser>(dial, "ConseilAnalyse");
    EXPECT_TRUE(conseil->isHidden()) << "Recrut.scp of this test has no guidance";

    // The guidance line and the line after it are appended to the test script, and FormShow is
    // called again so the dialogue rereads the file and shows the pane.
    LineList script = kScriptDial;
    script.push_back(
        Cp1252::fromUtf8("0 - Un montant réaliste et justifié/Entre 32 et 35 000 euros, "
                         "selon les salaires du secteur."));
    script.push_back("\\*");
    TextFile::writeLines("Recrut.scp", script);
    dial.FormShow();
    EXPECT_FALSE(conseil->isHidden());
    commence();
    // The opening phrase has no guidance in the script; only the salary question drawn next has
    // one.
    type(QString::fromUtf8("Mon salaire, et je suis motivé"));                  // to the opening: no guidance
    type(QStringLiteral("Trente mille euros, comme dans mon dernier poste."));  // to the salary question
    // Analyse selects the newest row, which is the salary answer, so the pane shows that row's
    // guidance.
    dial.Analyse();
    ASSERT_EQ(enfant<ModeleAnalyse>(dial, "Modele").rowCount(), 2);
    EXPECT_EQ(cell(1, ModeleAnalyse::Question), QStringLiteral("Quel salaire souhaitez-vous obtenir ?"));
    const QString texte = conseil->toPlainText();
    EXPECT_TRUE(
        texte.contains(QString::fromUtf8("Ce que le recruteur cherche : Un montant réaliste et justifié")))
        << texte.toStdString();  // the PDF used to end with the table
    EXPECT_TRUE(
        texte.contains(QString::fromUtf8("Entre 32 et 35 000 euros, selon les salaires du secteur.")));
    EXPECT_FALSE(enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText().isEmpty())
        << "the coach's evidence stays";

    // Selecting the opening answer's row empties the pane; the placeholder text tells the user
    // why.
    enfant<QTableView>(dial, "TableAnalyse").selectRow(0);
    EXPECT_TRUE(conseil->toPlainText().isEmpty());
    EXPECT_EQ(conseil->placeholderText(),
              QString::fromUtf8("Le script ne donne pas de conseil pour cette question."));
}

TEST_F(FeedbackTest, TheAnalysePageHasOneRowPerAnswer) {
    commence();
    type(QString::fromUtf8("Mon salaire, et je suis motivé"));
    type(QStringLiteral("ok"));
    type(QString::fromUtf8("L'équipe, paresse et motivation"));
    // Analyse switches the stacked widget to the analysis page as well as filling the model.
    dial.Analyse();
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentWidget(),
              &enfant<TAnalyse>(dial, "PageAnalyse"));

    ASSERT_EQ(enfant<ModeleAnalyse>(dial, "Modele").rowCount(), 3);
    // Per row the columns are number, question, answer, length points, words found, total change
    // and running score. Row 3 earns +10 for length, and motivation +10 with paresse −10 cancel
    // out, so the score rises by 10 from 115 to 125.
    const QStringList attendu[] = {
        {"1", "Bonjour Monsieur, parlez-moi de vous.", QString::fromUtf8("Mon salaire, et je suis motivé"),
         "+10", QString::fromUtf8("motivé +10"), "+20", "120"},
        {"2", "Quel salaire souhaitez-vous obtenir ?", "ok", "-5", "", "-5", "115"},
        {"3", QString::fromUtf8("Je vous écoute..."), QString::fromUtf8("L'équipe, paresse et motivation"),
         "+10", "motivation +10, paresse -10", "+10", "125"},
    };
    // Columns before NoteCoach are compared; the coach column depends on the coach's evaluation
    // and is checked in another test.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < ModeleAnalyse::NoteCoach; ++column)
            EXPECT_EQ(cell(row, column), attendu[row][column]) << row << "," << column;

    // The newest answer is selected; another row shows its own detail.
    EXPECT_TRUE(
        enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText().contains(QStringLiteral("paresse")));
    // The detail follows the selection: it shows the question, the answer and the keyword found
    // for that row.
    enfant<QTableView>(dial, "TableAnalyse").selectRow(0);
    const QString detail = enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText();
    EXPECT_TRUE(detail.contains(QStringLiteral("Bonjour Monsieur, parlez-moi de vous.")))
        << detail.toStdString();
    EXPECT_TRUE(detail.contains(QString::fromUtf8("Mon salaire, et je suis motivé"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QString::fromUtf8("Mot-clé « salaire »"))) << detail.toStdString();
    // Either bold weight is accepted, as the HTML may serialise the bold keyword as 700 or as 600.
    EXPECT_TRUE(
        enfant<QTextBrowser>(dial, "DetailAnalyse").toHtml().contains(QStringLiteral("font-weight:700")) ||
        enfant<QTextBrowser>(dial, "DetailAnalyse").toHtml().contains(QStringLiteral("font-weight:600")));

    // A new interview starts an empty table.
    commence();
    // Starting another interview empties both the model and the detail pane.
    EXPECT_EQ(enfant<ModeleAnalyse>(dial, "Modele").rowCount(), 0);
    EXPECT_TRUE(enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText().isEmpty());
}

// The coach assesses each answer against the recruiter phrase it replied to.
TEST_F(FeedbackTest, TheLineGivesTheCoachsNoteAndFirstAdviceAfterTheScore) {
    commence();
    const char* const reponses[] = {
        "Euh, du coup je sais pas trop, le boulot c'était nul en fait.",
        "L'an dernier, j'ai organisé trois salons et négocié avec vingt exposants, ce qui a permis "
        "d'augmenter nos ventes de 20 %.",
    };
    std::vector<int> notes;
    for (const char* reponse : reponses) {
        // The question is read before typing, because the answer moves Memo1 on to the next
        // phrase; the coach judges each answer against the phrase it replied to.
        const std::string question = fromQString(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText());
        type(QString::fromUtf8(reponse));
        // The same evaluation is recomputed here with the coach the dialogue uses, so the expected
        // text follows the coach without being written out by hand.
        const Evaluation e = coach.evalue(question, Cp1252::fromUtf8(reponse));
        const QStringList vues = lignes(enfant<QLabel>(dial, "Retour").text());
        // Exactly two displayed lines: the score line, then the coach line.
        ASSERT_EQ(vues.size(), 2) << enfant<QLabel>(dial, "Retour").text().toStdString();
        // The answer number counts from 1, so it is one more than the notes gathered so far.
        EXPECT_TRUE(vues[0].startsWith(QString::fromUtf8("Réponse %1 : ").arg(notes.size() + 1)));
        // A strong answer may have no fault to name: the note stands alone.
        EXPECT_EQ(
            vues[1],
            e.conseils.empty()
                ? QString::fromUtf8("Coach : %1/100").arg(e.note)
                : QString::fromUtf8("Coach : %1/100 – %2").arg(e.note).arg(toQString(e.conseils.front())));
        notes.push_back(e.note);
    }
    // The filler-laden answer must score below the one with a concrete, quantified example.
    EXPECT_LT(notes[0], notes[1]);
}

// Each row has the coach's note; the selected one shows its criteria, its
// advice and its evidence marked in the answer as typed.
TEST_F(FeedbackTest, TheAnalysePageShowsTheCoachsCriteriaWithTheEvidenceAsTyped) {
    commence();
    const char* const reponses[] = {
        "L'an dernier, j'ai organisé trois salons et négocié avec vingt exposants, ce qui a permis "
        "d'augmenter nos ventes de 20 %.",
        "Rigoureux, motivé, dynamique, autonome, créatif",
        "Euh, du coup j'ai géré <b>une équipe</b> & le boulot, en fait c'était nul.",
    };
    // The third answer contains HTML tags and an ampersand; later checks need them shown
    // literally.
    for (const char* reponse : reponses) type(QString::fromUtf8(reponse));
    dial.Analyse();
    ASSERT_EQ(enfant<ModeleAnalyse>(dial, "Modele").rowCount(), 3);
    // The coach column is visible and headed "Coach" for analyses made in this session.
    EXPECT_FALSE(enfant<QTableView>(dial, "TableAnalyse").isColumnHidden(ModeleAnalyse::NoteCoach));
    EXPECT_EQ(
        enfant<ModeleAnalyse>(dial, "Modele").headerData(ModeleAnalyse::NoteCoach, Qt::Horizontal).toString(),
        QStringLiteral("Coach"));

    std::vector<int> notes;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(reponses[row]);
        const QString tape = QString::fromUtf8(reponses[row]);
        // Each row keeps the question it answered, so the evaluation is rebuilt from the model's
        // own line.
        const Evaluation e = coach.evalue(enfant<ModeleAnalyse>(dial, "Modele").ligne(row).question,
                                          Cp1252::fromUtf8(reponses[row]));
        EXPECT_EQ(cell(row, ModeleAnalyse::NoteCoach), QString::number(e.note));
        notes.push_back(e.note);

        enfant<QTableView>(dial, "TableAnalyse").selectRow(row);
        const QString detail = enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText();
        EXPECT_TRUE(detail.contains(QStringLiteral("Le coach : %1/100").arg(e.note))) << detail.toStdString();
        ASSERT_FALSE(e.criteres.empty());
        for (const Critere& k : e.criteres) {
            // A criterion with max 0 does not apply to this kind of answer, and the detail says so
            // in place of a fraction.
            const QString points = k.max > 0 ? QStringLiteral("%1/%2").arg(k.points).arg(k.max)
                                             : QStringLiteral("ne s'applique pas");
            EXPECT_TRUE(detail.contains(toQString(k.nom) + QStringLiteral(" : ") + points)) << k.nom;
            EXPECT_TRUE(detail.contains(toQString(k.constat))) << k.constat;
        }
        for (const std::string& conseil : e.conseils)
            EXPECT_TRUE(detail.contains(toQString(conseil))) << conseil;

        // Every piece of evidence is marked, and what is marked is the answer's own words.
        const QStringList runs = surlignes(*enfant<QTextBrowser>(dial, "DetailAnalyse").document());
        // Every highlighted run must be a substring of the answer as typed, so no run is rewritten
        // or comes from elsewhere.
        for (const QString& run : runs) EXPECT_TRUE(tape.contains(run)) << run.toStdString();
        size_t preuves = 0;
        for (const Critere& k : e.criteres)
            for (const Preuve& p : k.preuves) {
                ++preuves;
                // Each proof must fall inside some run; a proof may be shorter than the run
                // holding it, since touching proofs merge into one run.
                EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const QString& run) {
                    return run.contains(toQString(p.texte));
                })) << p.texte;
            }
        // Highlights appear exactly when the coach gave at least one proof.
        EXPECT_EQ(runs.isEmpty(), preuves == 0);
    }
    // As typed: accents kept, and markup shown as text.
    enfant<QTableView>(dial, "TableAnalyse").selectRow(0);
    // The accent must survive in the highlight, so "organisé" is found as typed and not in a
    // converted form.
    EXPECT_TRUE(surlignes(*enfant<QTextBrowser>(dial, "DetailAnalyse").document())
                    .join('|')
                    .contains(QString::fromUtf8("organisé")));
    enfant<QTableView>(dial, "TableAnalyse").selectRow(2);
    // The typed tags and the ampersand appear literally in the plain text, so they were escaped
    // and not rendered.
    EXPECT_TRUE(enfant<QTextBrowser>(dial, "DetailAnalyse")
                    .toPlainText()
                    .contains(QString::fromUtf8("<b>une équipe</b> &")));
    // A list of qualities is worth less than a real example.
    EXPECT_LT(notes[1], notes[0]);

    // Analyses that no coach assessed (the history's) hide the column.
    enfant<TAnalyse>(dial, "PageAnalyse").Met({enfant<ModeleAnalyse>(dial, "Modele").ligne(0)});
    EXPECT_TRUE(enfant<QTableView>(dial, "TableAnalyse").isColumnHidden(ModeleAnalyse::NoteCoach));
    EXPECT_EQ(cell(0, ModeleAnalyse::NoteCoach), QString());
    enfant<QTableView>(dial, "TableAnalyse").selectRow(0);
    const QString seule = enfant<QTextBrowser>(dial, "DetailAnalyse").toPlainText();
    EXPECT_TRUE(seule.contains(QString::fromUtf8("Réponse 1"))) << seule.toStdString();
    EXPECT_FALSE(seule.contains(QStringLiteral("Le coach"))) << seule.toStdString();
}

// Markup typed by the candidate or written in a script is text like any other.
TEST_F(FeedbackTest, TheAnalysePageTipsShowQuestionsAndAnswersAsWritten) {
    // Analyse is called only to build the page; Met then loads each hand-made line with no
    // interview running.
    dial.Analyse();
    const std::string textes[] = {
        "<h1><font color=red>Grand titre</font></h1><img src=\"photo.png\">",
        "a < b && c > d, \"cit\xE9\" <b>gras</b>",
        "<table><tr><td>cellule</td></tr></table>\nseconde ligne",
    };
    for (const std::string& texte : textes) {
        AnalyseReponse a;
        a.numero = 1;
        a.question = texte + "?";
        a.reponse = texte;
        enfant<TAnalyse>(dial, "PageAnalyse").Met({a});
        // shownText gives the text the tooltip displays; it must equal the raw string, so images,
        // tables and tags stay text.
        const auto tip = [&](int column) {
            return shownText(
                enfant<ModeleAnalyse>(dial, "Modele").index(0, column).data(Qt::ToolTipRole).toString());
        };
        EXPECT_EQ(tip(ModeleAnalyse::Question), toQString(texte + "?"));
        EXPECT_EQ(tip(ModeleAnalyse::Reponse), toQString(texte));
    }
}

// The recruiter's closing phrase is read first; Entrée then opens the summary.
TEST_F(FeedbackTest, TheRecruitersClosingStaysInViewThenEnterOpensTheSummaryThatOffersTheTable) {
    commence();
    // Sixteen answers run past the fifteen-answer limit, so the interview ends and Memo2 becomes
    // read-only.
    for (int i = 0; i < 16; ++i) type(QString::fromUtf8("Je suis motivé par ce poste"));
    ASSERT_TRUE(enfant<QPlainTextEdit>(dial, "Memo2").isReadOnly());
    // The page stays on the dialogue, so the closing phrase in Memo1 can still be read before the
    // summary opens.
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentIndex(), 0);
    EXPECT_EQ(enfant<QPlainTextEdit>(dial, "Memo1").toPlainText(),
              toQString(dial.entretien().listes().Conclusions.at(0)));
    EXPECT_FALSE(enfant<QPlainTextEdit>(dial, "Memo2").placeholderText().isEmpty());
    const QString retour = plain(enfant<QLabel>(dial, "Retour").text());
    EXPECT_TRUE(retour.contains(QString::fromUtf8("Entretien terminé"))) << retour.toStdString();
    EXPECT_TRUE(retour.contains(QString::fromUtf8("Entrée pour voir le bilan"))) << retour.toStdString();
    // An empty Return is enough once the interview is over; it opens the summary page.
    type(QString());
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentWidget(), &enfant<TBilan>(dial, "PageBilan"));
    const QString bilan = enfant<QTextBrowser>(dial, "TexteBilan").toPlainText();
    EXPECT_TRUE(bilan.contains(QStringLiteral("Jean Dupont")));
    EXPECT_TRUE(bilan.contains(QStringLiteral("Score final : 340 points"))) << bilan.toStdString();
    EXPECT_TRUE(bilan.contains(QString::fromUtf8("Réponses : 16")));
    EXPECT_TRUE(bilan.contains(QStringLiteral("Conseils")));
    EXPECT_FALSE(enfant<QPushButton>(dial, "BoutonPalmares").isHidden());
    // No offer is made before the user presses BoutonPalmares.
    EXPECT_TRUE(offre.offres.empty());

    // Counts the transcript before the click, so the four lines the offer adds can be checked.
    const size_t lignes = dial.transcript().size();
    QTest::mouseClick(&enfant<QPushButton>(dial, "BoutonPalmares"), Qt::LeftButton);
    // What Terminer dialogue does: the score lines, the offer, once.
    EXPECT_EQ(offre.offres, (std::vector<std::pair<std::string, int>>{{"Dupont Jean", 340}}));
    EXPECT_EQ(dial.transcript().size(), lignes + 4);
    EXPECT_TRUE(enfant<QPushButton>(dial, "BoutonPalmares").isHidden());
    // Terminer after the offer must not offer the same score a second time.
    dial.Terminer();
    EXPECT_EQ(offre.offres.size(), 1u);

    dial.show();
    dial.activateWindow();
    // The key event only reaches the widget in an active window, so the test waits for activation
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dial));
    enfant<TBilan>(dial, "PageBilan").setFocus();
    // Escape on the summary returns to the dialogue page, index 0.
    QTest::keyClick(&enfant<QTextBrowser>(dial, "TexteBilan"), Qt::Key_Escape);
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentIndex(), 0);
    dial.hide();
}

TEST_F(FeedbackTest, TerminerOpensTheSummaryWithoutTheOffer) {
    // With no interview there is nothing to summarise, so the stack stays on index 0.
    dial.Terminer();  // no interview yet: no summary
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentIndex(), 0);
    commence();
    type(QStringLiteral("ok"));
    // Terminer offers the score itself, so the summary hides the button that would offer it again
    // and exactly one offer is recorded.
    dial.Terminer();
    EXPECT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentWidget(), &enfant<TBilan>(dial, "PageBilan"));
    EXPECT_TRUE(enfant<QPushButton>(dial, "BoutonPalmares").isHidden());
    EXPECT_EQ(offre.offres.size(), 1u);
    const QString bilan = enfant<QTextBrowser>(dial, "TexteBilan").toPlainText();
    // One "ok" answer loses 5 points for length, so the score goes from 100 to 95, and the summary
    // names answer 1 as too short.
    EXPECT_TRUE(bilan.contains(QStringLiteral("Score final : 95 points"))) << bilan.toStdString();
    EXPECT_TRUE(bilan.contains(QString::fromUtf8("La réponse 1 était trop courte"))) << bilan.toStdString();
}

// The summary's advice quotes the candidate's own answer where each criterion lost most.
TEST_F(FeedbackTest, TheSummaryGivesTheCoachsAdviceInTheCandidatesOwnWords) {
    commence();
    const char* const reponses[] = {
        "L'an dernier, j'ai organisé trois salons et négocié avec vingt exposants, ce qui a permis "
        "d'augmenter nos ventes de 20 %.",
        "Rigoureux, motivé, dynamique, autonome, créatif",
        "Euh, du coup bah genre j'ai fait des trucs au boulot, voilà, en fait c'était bien.",
    };
    // Three answers of different kinds: a concrete example, a bare list of qualities and a
    // filler-laden reply.
    for (const char* reponse : reponses) type(QString::fromUtf8(reponse));
    dial.Terminer();
    ASSERT_EQ(enfant<QStackedWidget>(dial, "Notebook1").currentWidget(), &enfant<TBilan>(dial, "PageBilan"));
    const QString bilan = enfant<QTextBrowser>(dial, "TexteBilan").toPlainText();
    EXPECT_TRUE(bilan.contains(QStringLiteral("Score final"))) << bilan.toStdString();
    const qsizetype section = bilan.indexOf(QStringLiteral("Les conseils du coach"));
    ASSERT_GE(section, 0) << bilan.toStdString();

    // Points lost by each criterion over the three answers, in the coach's order.
    dial.Analyse();
    std::vector<std::pair<QString, int>> pertes;
    for (int i = 0; i < 3; ++i) {
        const Evaluation e = coach.evalue(enfant<ModeleAnalyse>(dial, "Modele").ligne(i).question,
                                          Cp1252::fromUtf8(reponses[i]));
        // Answers of different kinds are judged on different criteria: each criterion by its name.
        for (const auto& k : e.criteres) {
            const QString nom = toQString(k.nom);
            auto it =
                std::find_if(pertes.begin(), pertes.end(), [&](const auto& p) { return p.first == nom; });
            // A criterion first met is appended, so pertes keeps the order in which the coach
            // first lists each name.
            if (it == pertes.end()) it = pertes.insert(pertes.end(), {nom, 0});
            // The loss adds up over answers: a criterion with max 20 that scores 15 and then 8
            // loses 5 + 12, which is 17.
            it->second += k.max - k.points;
        }
    }
    // Each criterion that lost points is there, the one that lost most first.
    qsizetype avant = section;
    // A stable sort orders by most points lost and keeps the coach's order between equal losses.
    std::stable_sort(pertes.begin(), pertes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [nom, perdus] : pertes) {
        // The search starts at the advice section, so a name earlier in the summary cannot match.
        const qsizetype ici = bilan.indexOf(nom + QStringLiteral(" : %1 points perdus").arg(perdus), section);
        // A criterion that lost nothing must not be listed.
        if (perdus == 0) {
            EXPECT_LT(ici, 0) << nom.toStdString();
            continue;
        }
        // Each listed criterion must come after the previous one, which checks the order from most
        // to least lost.
        EXPECT_GT(ici, avant) << nom.toStdString() << "\n" << bilan.toStdString();
        avant = ici;
    }
    // The fillers are quoted from the answer that has them, the list from the list, as typed.
    const auto cite = [&](const char* nom, int numero) {
        const qsizetype debut = bilan.indexOf(QString::fromUtf8(nom) + QStringLiteral(" : "), section);
        const qsizetype fin = bilan.indexOf(QStringLiteral("Pour une réponse plus forte"), debut);
        return bilan.mid(debut, fin - debut)
            .contains(QString::fromUtf8("réponse %1 : « %2 »")
                          .arg(numero)
                          .arg(QString::fromUtf8(reponses[numero - 1])));
    };
    EXPECT_TRUE(cite("Aisance", 3)) << bilan.toStdString();
    EXPECT_TRUE(cite("Liste", 2)) << bilan.toStdString();
    // The coach's note names the best and the weakest answers, not the score.
    EXPECT_TRUE(bilan.contains(QString::fromUtf8("Meilleure réponse selon le coach : n° 1 (coach ")))
        << bilan.toStdString();
    EXPECT_TRUE(bilan.contains(QString::fromUtf8("Réponse la plus faible selon le coach : n° 2 (coach ")))
        << bilan.toStdString();

    // The exported page (which the PDF and the printer lay out) carries the same section.
    files.saveAnswers = {dir.filePath("bilan.html")};
    dial.ExporterBilan();
    QFile html(dir.filePath("bilan.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QTextDocument exporte;
    exporte.setHtml(QString::fromUtf8(html.readAll()));
    // The whole advice section, trimmed of edge whitespace, must appear in the exported page's
    // plain text.
    const QString conseils = bilan.mid(section).trimmed();
    EXPECT_TRUE(exporte.toPlainText().contains(conseils)) << exporte.toPlainText().toStdString();
}

TEST_F(FeedbackTest, ExportedPageHoldsEveryAnswerAndThePdfHasPages) {
    // Exporting before any interview gives one information message and never opens the save
    // dialog.
    dial.ExporterBilan();  // nothing to export yet
    EXPECT_EQ(messages.informations().size(), 1);
    EXPECT_EQ(files.saveCalls, 0);

    commence();
    const QStringList reponses{QString::fromUtf8("Mon salaire, et je suis motivé"), QStringLiteral("ok"),
                               QStringLiteral("<b>Rien</b> & tout"),
                               QString::fromUtf8("L'équipe, avant tout")};
    for (const QString& r : reponses) type(r);

    // Three exports use three paths. The first is given an empty type, so the .html extension
    // decides. The second is given the PDF type, so "bilan" becomes bilan.pdf. The third relies on
    // its .PDF extension.
    files.saveAnswers = {dir.filePath("bilan.html"), dir.filePath("bilan"), dir.filePath("autre.PDF")};
    files.typeAnswers = {QString(), QStringLiteral("Document PDF (*.pdf)")};
    dial.ExporterBilan();
    dial.ExporterBilan();
    dial.ExporterBilan();
    // The filter offered last is the export's own filter list.
    EXPECT_EQ(files.filters.last(), kFiltreBilan);
    // The name offered says whose summary it is and of which day; the type chosen gives its extension.
    EXPECT_EQ(files.proposals.first(), QStringLiteral("bilan-jean-dupont-2026-12-15"));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join('\n').toStdString();

    QFile html(dir.filePath("bilan.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QTextDocument relu;
    relu.setHtml(QString::fromUtf8(html.readAll()));
    const QString texte = relu.toPlainText();
    for (const QString& r : reponses)
        EXPECT_GE(texte.count(r), 2) << r.toStdString();  // table and transcript
    EXPECT_TRUE(texte.contains(QStringLiteral("Jean Dupont")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Date : 15 décembre 2026, 14:05")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Score final")));

    for (const char* pdf : {"bilan.pdf", "autre.PDF"}) {
        QFile file(dir.filePath(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << pdf;
        // Counts page objects by matching /Type /Page not followed by s, which excludes the /Pages
        // tree node; at least one page must exist.
        EXPECT_GE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                  1)
            << pdf;
    }
    // The path chosen without an extension must not be written as is; the file goes to bilan.pdf.
    EXPECT_FALSE(QFile::exists(dir.filePath("bilan")));
}

TEST_F(FeedbackTest, AnExportThatCannotBeWrittenSaysSo) {
    commence();
    type(QStringLiteral("Une réponse"));
    // A folder with the chosen name cannot be opened as a file, so the export fails, says which
    // path, and leaves the folder as it was.
    QDir(dir.path()).mkdir("dossier.html");
    files.saveAnswers.push_back(dir.filePath("dossier.html"));
    // guarded returns false when the call ends in an error message.
    EXPECT_FALSE(guarded(messages, &dial, [this] { dial.ExporterBilan(); }));
    EXPECT_EQ(
        messages.errors(),
        QStringList{QString::fromUtf8("Ne peut créer le fichier %1.").arg(dir.filePath("dossier.html"))});
    EXPECT_TRUE(QFileInfo(dir.filePath("dossier.html")).isDir());
}

// The export saves as every other save: the old file's mode kept, and a
// failure with its cause under the message.
TEST_F(FeedbackTest, AnExportReplacesAFileAsEverySaveDoes) {
    commence();
    type(QStringLiteral("Une réponse"));
    const QString fichier = dir.filePath("lecture-seule.html");
    QFile ancien(fichier);
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    // The old file is made read-only, so a normal user cannot replace it.
    ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0444), 0);
    files.saveAnswers = {fichier, dir.filePath("autre.html")};
    const bool remplace = guarded(messages, &dial, [this] { dial.ExporterBilan(); });
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fichier).constData(), &info), 0);
    // The old file's mode stays 0444 whether or not the export succeeded.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    // The root user bypasses file permissions: the export succeeds and the file grows past the 6
    // bytes of "ancien".
    if (::geteuid() == 0) {  // an administrator may replace a read-only file
        EXPECT_TRUE(remplace);
        EXPECT_GT(info.st_size, 6);
    } else {
        EXPECT_FALSE(remplace);
        EXPECT_EQ(messages.errors().size(), 1);
        // A refused write gives one error whose detail states the cause.
        EXPECT_EQ(messages.details, QStringList{QString::fromUtf8("Accès refusé.")});
    }

    QDir(dir.path()).mkdir("dossier.html");
    files.saveAnswers = {dir.filePath("dossier.html")};
    // Clears the fakes' records so the next failure is counted on its own.
    messages.errors.clear();
    messages.details.clear();
    EXPECT_FALSE(guarded(messages, &dial, [this] { dial.ExporterBilan(); }));
    EXPECT_EQ(messages.errors().size(), 1);
    // A folder in place of the file gives a detail that names that cause instead.
    EXPECT_EQ(messages.details, QStringList{QString::fromUtf8("C'est un dossier, pas un fichier.")});
}

TEST_F(FeedbackTest, PrintingGoesThroughThePrintDialog) {
    commence();
    type(QStringLiteral("Une réponse motivée"));
    // The first print is cancelled; the count of two runs covers the new-interview dialog and the
    // print dialog.
    modals.people.push_back([](QDialog& d) { d.reject(); });
    dial.ImprimerBilan();
    EXPECT_EQ(modals.runs, 2);

    const QString pdf = dir.filePath("imprime.pdf");
    // The second print is accepted with the printer redirected to a PDF file, so the test can
    // check that the file was really written.
    modals.people.push_back([&pdf](QDialog& d) {
        QPrinter* printer = static_cast<QPrintDialog&>(d).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        d.done(QDialog::Accepted);
    });
    dial.ImprimerBilan();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

// A summary of many answers with long texts, as a table of analyses shows them.
EntretienTermine rapportLong() {
    EntretienTermine r;
    r.nom = "Dupont";
    r.prenom = "Jean";
    r.date = DateHeure{2026, 12, 15, 14, 5, 0, {}};
    r.script.fichier = "Recrut.scp";
    const SuiteReponse suites[] = {SuiteReponse::Hasard, SuiteReponse::MotCle, SuiteReponse::Ecoute,
                                   SuiteReponse::Conclusion};
    // Indexed by i % 4, so the length points cycle through -5, 0, 15 and 20 as i runs from 1.
    const int longueurs[] = {20, -5, 0, 15};
    // Fourteen identical long answers differ only by their numbers: for i = 1 the length is -5,
    // the gap is -5 + 30 - 10 = 15, the score is 1037 and the suite is MotCle.
    for (int i = 1; i <= 14; ++i) {
        AnalyseReponse a;
        a.numero = i;
        a.question = Cp1252::fromUtf8(
            "Parlez-moi de vos responsabilités dans votre dernier poste, et de ce "
            "que vous en avez retenu ?");
        a.reponse = Cp1252::fromUtf8(
            "J'avais des responsabilités importantes, une équipe de douze "
            "personnes et un budget à tenir.");
        a.pointsLongueur = longueurs[i % 4];
        a.positifs = {{"responsabilit", 10}};
        a.negatifs = {{"budget", -10}};
        // The gap varies with i % 3, so rows give gaps of both signs, which checks the signed
        // numbers in the table.
        a.ecart = a.pointsLongueur + 30 * (i % 3) - 10;
        a.score = 1000 + 37 * i;
        a.suite = suites[i % 4];
        a.motsCles = {"equipe"};
        a.replique = "Bien.";
        r.analyses.push_back(a);
    }
    r.transcript = {"Jean Dupont", "Bonjour."};
    return r;
}

// The exported PDF read back as text: every number of the table whole on its
// row's first line, every word whole, the columns across the page's width.
TEST(ExportBilan, ThePdfTableKeepsNumbersAndWordsWholeOnTheFullWidth) {
    const EntretienTermine rapport = rapportLong();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("bilan.pdf"));
    EcritBilan(pdf, FormatBilan::Pdf, rapport);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Needs the external pdftotext tool; a missing tool or a run over 30 seconds fails the test
    // here.
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils, installed by scripts/setup)";
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    const auto ligne = [&](const QString& motif) {
        const QRegularExpression re(motif);
        return std::any_of(lignes.begin(), lignes.end(),
                           [&](const QString& l) { return re.match(l).hasMatch(); });
    };
    EXPECT_TRUE(
        ligne(QStringLiteral("N°\\s+Question\\s+Réponse\\s+Longueur\\s+Mots\\s+Écart\\s+Score\\s+Ensuite")))
        << texte.toStdString();  // the PDF used to end with the table
    for (const AnalyseReponse& a : rapport.analyses) {
        const auto nombre = [](const std::string& n) { return QRegularExpression::escape(toQString(n)); };
        // A row matches only if its number starts the line and its length points, gap and score
        // appear whole in that line, as Text::toString and Signe render them, with the score
        // followed by a space or the line end.
        const QString rangee = QStringLiteral("^\\s*%1\\s.*\\s%2\\s.*\\s%3\\s+%4(\\s|$)")
                                   .arg(nombre(Text::toString(a.numero)), nombre(Signe(a.pointsLongueur)),
                                        nombre(Signe(a.ecart)), nombre(Text::toString(a.score)));
        EXPECT_TRUE(ligne(rangee)) << "row " << a.numero << "\n" << texte.toStdString();
    }
    const QStringList mots = texte.split(QRegularExpression(QStringLiteral("\\s+")));
    // Splitting on whitespace makes each word a token, so a word cut by a hyphen or a line break
    // would not be found.
    for (const char* mot : {"responsabilités", "tirée", "hasard", "appelée", "Conclusion", "l'entretien"})
        EXPECT_TRUE(mots.contains(QString::fromUtf8(mot))) << mot;

    // The table as the page lays it out: the whole width of the page.
    QBuffer tampon;
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
    QPdfWriter page(&tampon);
    page.setPageSize(QPageSize(QPageSize::A4));
    // Lays the report out on A4 with 15 mm margins, as the PDF export does, so the table's
    // geometry can be measured.
    page.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument doc;
    MetEnPage(doc, rapport, page);
    QTextTable* table = nullptr;
    for (QTextFrame* cadre : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(cadre)) table = t;
    ASSERT_NE(table, nullptr);
    // The table must fill at least 98 % of the page width and overflow it by no more than one
    // unit.
    EXPECT_GE(doc.documentLayout()->frameBoundingRect(table).width(), 0.98 * doc.pageSize().width());
    EXPECT_LE(doc.documentLayout()->frameBoundingRect(table).width(), doc.pageSize().width() + 1);
}

// Forty answers of unequal lengths, each with the coach's note.
EntretienTermine rapportNote() {
    EntretienTermine r = rapportLong();
    r.analyses.clear();
    for (int i = 1; i <= 40; ++i) {
        // Copies a long-report row, then appends i % 7 extra sentences, so answers range from zero
        // to six added sentences.
        AnalyseReponse a = rapportLong().analyses[static_cast<size_t>(i % 14)];
        a.numero = i;
        for (int k = 0; k < i % 7; ++k)
            a.reponse +=
                Cp1252::fromUtf8(" Nous avons livré chaque commande à temps, semaine après semaine.");
        // The recruiter's reply names the next question, so the last row's reply reads "Question
        // 41 ?".
        a.replique = "Question " + std::to_string(i + 1) + " ?";
        r.analyses.push_back(a);
        Evaluation e;
        // The notes run from 51 to 90, one per answer, in step with the analyses.
        e.note = 50 + i;
        r.evaluations.push_back(e);
    }
    return r;
}

// The web page and the PDF give each answer's coach note and the interview as
// it was said, each line with who said it; no row of the table is cut by a page.
TEST(ExportBilan, TheCoachsNotesTheNamedTranscriptAndRowsKeptWholeOnAPage) {
    const EntretienTermine rapport = rapportNote();
    QTextDocument page;
    page.setHtml(QString::fromUtf8(RapportHtml(rapport)));
    const QString web = page.toPlainText();
    EXPECT_TRUE(web.contains(QStringLiteral("Note du coach")));
    for (int note : {51, 70, 90}) EXPECT_TRUE(web.contains(QStringLiteral("%1/100").arg(note))) << note;
    QStringList lignes = web.split(QLatin1Char('\n'));
    for (QString& l : lignes) l = l.trimmed();
    // A line matches only when, once trimmed, it is exactly the speaker, the colon separator and
    // the text.
    const auto ditPar = [&](const QString& qui, const std::string& texte) {
        return lignes.contains(qui + QStringLiteral(" : ") +
                               toQString(texte));  // the non-breaking space read as one
    };
    EXPECT_TRUE(ditPar(QStringLiteral("Recruteur"), rapport.analyses[0].question)) << web.toStdString();
    EXPECT_TRUE(ditPar(QStringLiteral("Jean Dupont"), rapport.analyses[0].reponse));
    EXPECT_TRUE(ditPar(QStringLiteral("Recruteur"), rapport.analyses.back().replique))
        << web.right(300).toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("bilan.pdf"));
    EcritBilan(pdf, FormatBilan::Pdf, rapport);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texte.contains(QStringLiteral("90/100"))) << texte.toStdString();
    // \W+ matches the space before the colon whatever space character the PDF extracts.
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("Jean Dupont\\W+: J'avais des"))))
        << texte.toStdString();  // the PDF used to end with the table
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("Recruteur\\W+: Question 41 \\?"))));

    QBuffer tampon;
    ASSERT_TRUE(tampon.open(QIODevice::WriteOnly));
    QPdfWriter feuilles(&tampon);
    feuilles.setPageSize(QPageSize(QPageSize::A4));
    feuilles.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument doc;
    MetEnPage(doc, rapport, feuilles);
    QTextTable* table = nullptr;
    for (QTextFrame* cadre : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(cadre)) table = t;
    ASSERT_NE(table, nullptr);
    // At least three pages, so rows really reach page breaks.
    ASSERT_GE(doc.pageCount(), 3);
    const qreal hauteur = doc.pageSize().height();
    for (int r = 0; r < table->rows(); ++r) {
        // haut starts very high and bas at zero, so the minimum top and the maximum bottom over
        // the row's cells replace them.
        qreal haut = 1e12, bas = 0;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cellule = table->cellAt(r, c);
            haut = std::min(
                haut, doc.documentLayout()->blockBoundingRect(cellule.firstCursorPosition().block()).top());
            bas = std::max(
                bas, doc.documentLayout()->blockBoundingRect(cellule.lastCursorPosition().block()).bottom());
        }
        // Dividing by the page height gives each edge's page index; equal indexes mean the row
        // sits on one page.
        EXPECT_EQ(std::floor(haut / hauteur), std::floor(bas / hauteur)) << "row " << r;
    }
}

TEST(ExportBilan, TheTypeChosenDecidesTheFormat) {
    struct Cas {
        const char* nom;
        const char* type;
        const char* fichier;
        FormatBilan format;
    };
    // A .pdf or .htm/.html extension, in any case, keeps the file and sets its format. Any other
    // name gets the chosen type's extension appended. An empty type gives HTML, so /t/b.txt
    // becomes /t/b.txt.html.
    const Cas cas[] = {
        {"/t/b", "Document PDF (*.pdf)", "/t/b.pdf", FormatBilan::Pdf},
        {"/t/b.PDF", "Document PDF (*.pdf)", "/t/b.PDF", FormatBilan::Pdf},
        {"/t/b.html", "Document PDF (*.pdf)", "/t/b.html", FormatBilan::Html},
        {"/t/b.txt", "Document PDF (*.pdf)", "/t/b.txt.pdf", FormatBilan::Pdf},
        {"/t/b", "Page web (*.html *.htm)", "/t/b.html", FormatBilan::Html},
        {"/t/b.htm", "Page web (*.html *.htm)", "/t/b.htm", FormatBilan::Html},
        {"/t/b.pdf", "", "/t/b.pdf", FormatBilan::Pdf},
        {"/t/b.Html", "", "/t/b.Html", FormatBilan::Html},
        {"/t/b.txt", "", "/t/b.txt.html", FormatBilan::Html},
    };
    for (const auto& c : cas) {
        const auto [fichier, format] = NomEtFormat(QString::fromUtf8(c.nom), QString::fromUtf8(c.type));
        EXPECT_EQ(fichier, QString::fromUtf8(c.fichier)) << c.nom << " " << c.type;
        EXPECT_EQ(format, c.format) << c.nom << " " << c.type;
    }
}

}  // namespace
