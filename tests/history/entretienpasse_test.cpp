/*
 * Checks that the read-only view of a past interview, given an interview as the history returns
 * it, shows the same summary text as the live summary page from "Résultat" on. The coach's advice
 * and best-answer choice must be included. The test also checks that its Analyse table fills the
 * detail pane with the coach's note for the selected answer, and that its export button hands the
 * exact interview to the callback it was given. The windows live in an inner block so that they
 * are destroyed before the test checks that none are left open.
 */
#include "history/entretienpasse.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>

#include "coach/coach_fixture.h"
#include "interview/analysewindow.h"
#include "interview/bilanwindow.h"
#include "shell/fakes.h"

namespace {

// An interview of two answers with the coach's assessments, as the history gives it back.
EntretienTermine entretienEvalue() {
    EntretienTermine e;
    e.nom = "Durand";
    e.prenom = "Paul";
    e.score = 115;
    e.reponses = 2;
    const char* const reponses[] = {
        "L'an dernier, j'ai négocié avec vingt exposants, ce qui a permis d'augmenter nos ventes de 20 %.",
        "Euh, du coup bah genre j'ai fait des trucs au boulot, voilà."};
    // Answers are numbered 1 and 2 in order, and each one gets the assessment the coach itself
    // makes of it, so the view's figures can be checked against the coach.
    for (const char* r : reponses) {
        AnalyseReponse a;
        a.numero = static_cast<int>(e.analyses.size()) + 1;
        a.question = Cp1252::fromUtf8("Parlez-moi d'une réussite.");
        a.reponse = Cp1252::fromUtf8(r);
        a.ecart = 10;
        e.evaluations.push_back(CoachDuDepot().evalue(a.question, a.reponse));
        e.analyses.push_back(a);
    }
    return e;
}

QString depuis(const QString& texte, const QString& debut) { return texte.mid(texte.indexOf(debut)); }

// A past interview shows the summary the summary page showed, the coach's
// advice and choice included, and its Analyse page has the coach's assessments.
TEST(EntretienPasse, ShowsTheSummaryAndTheCoachAsTheSummaryPageDid) {
    FakeMessages messages;
    std::vector<EntretienTermine> exportes;
    const EntretienTermine e = entretienEvalue();
    {
        // The export callback records the interview it receives, so the test can compare it with
        // the one shown.
        TEntretienPasse vue(messages, [&](QWidget*, const EntretienTermine& x) { exportes.push_back(x); });
        vue.Montre(e);
        TBilan page;
        page.Met(e, false);
        const auto* texte = vue.findChild<QTextBrowser*>("TexteBilan");
        ASSERT_NE(texte, nullptr);
        const QString passe = texte->toPlainText();
        const QString direct = page.findChild<QTextBrowser*>("TexteBilan")->toPlainText();
        EXPECT_TRUE(passe.contains(QStringLiteral("Les conseils du coach"))) << passe.toStdString();
        EXPECT_TRUE(passe.contains(QString::fromUtf8("Meilleure réponse selon le coach : n° 1")))
            << passe.toStdString();
        // The comparison starts at "Résultat" because the two windows may differ above it.
        EXPECT_EQ(depuis(passe, QStringLiteral("Résultat")), depuis(direct, QStringLiteral("Résultat")));

        auto* table = vue.findChild<QTableView*>("TableAnalyse");
        ASSERT_NE(table, nullptr);
        // Selecting the second row shows the second answer's detail, with its coach note.
        table->setCurrentIndex(table->model()->index(1, 0));
        const QString detail = vue.findChild<QTextBrowser*>("DetailAnalyse")->toPlainText();
        EXPECT_TRUE(detail.contains(QStringLiteral("Le coach : %1/100").arg(e.evaluations[1].note)))
            << detail.toStdString();

        vue.findChild<QPushButton*>("ExporterBtn")->click();
        ASSERT_EQ(exportes.size(), 1u);
        EXPECT_EQ(exportes[0], e);
    }
    expectNoWindowLeftOpen();
}

}  // namespace
