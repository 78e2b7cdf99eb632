/*
 * Checks the progress window over a history seeded with five interviews on separate days, each
 * dated by setting the manual clock just before saving. Scores are 100 plus 10 per answer, and
 * each interview's words-per-answer average equals its day. The score chart has one series per
 * candidate and script file name, with an optional words series after each one. The tests cover
 * the table's columns, sorting and filters that survive a reload, hover labels, stable candidate
 * colours, and time axes that fit the data. They also cover opening a past interview read-only,
 * exporting through an optional callback, confirmed deletion, an unreadable file, and a coach
 * chart with one line per candidate.
 */
#include "history/progres.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <map>

#include "history/entretienpasse.h"
#include "history/history_fixture.h"
#include "interview/analysewindow.h"
#include "shell/enfant.h"
#include "shell/fakes.h"
#include "shell/qtext.h"

namespace {

// Gives a day of the month at a whole hour; chart points use its milliseconds since the epoch as
// their x value.
QDateTime jour(int d, int h = 9) { return QDateTime(QDate(2026, 3, d), QTime(h, 0)); }

// A known history: two scripts, two candidates, five interviews on five days.
class ProgresTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        struct Ligne {
            int jour;
            const char* nom;
            const char* script;
            int reponses;
        };
        // Scores come from the answer counts: 2 answers give 120, 1 gives 110, 4 give 140, 3 give
        // 130, and 5 give 150. Scripts are grouped by file name, so the two Banque.scp files in
        // different folders count as one script.
        for (const Ligne& l : {Ligne{1, "Martin", "/a/Recrut.scp", 2}, Ligne{2, "Durand", "/b/Banque.scp", 1},
                               Ligne{3, "Martin", "/a/Recrut.scp", 4}, Ligne{5, "Martin", "/c/Banque.scp", 3},
                               Ligne{8, "Durand", "/a/Recrut.scp", 5}}) {
            horloge.date = jour(l.jour);
            EntretienTermine e = entretien(l.nom, QString::fromLatin1(l.script), l.reponses);
            // The words average equals the day, so each words point has y equal to its day.
            e.moyenneMots = l.jour;
            ASSERT_EQ(echec([&] { base.enregistre(e); }), QString());
        }
        // Charge returns false when the history cannot be read.
        ASSERT_TRUE(progres.Charge());
    }
    void TearDown() override { expectNoWindowLeftOpen(); }

    QChart& graphique() const { return *enfant<QChartView>(progres, "GraphiqueVue").chart(); }
    QAbstractItemModel& table() const { return *enfant<QTableView>(progres, "Table").model(); }
    // Each series' name and points, in the chart's order.
    std::vector<std::pair<QString, QList<QPointF>>> series() const {
        std::vector<std::pair<QString, QList<QPointF>>> out;
        for (QAbstractSeries* s : graphique().series())
            out.emplace_back(s->name(), static_cast<QXYSeries*>(s)->points());
        return out;
    }
    static QPointF point(int d, int y) { return QPointF(static_cast<qreal>(jour(d).toMSecsSinceEpoch()), y); }
    // Returns column c as displayed, top to bottom, after any sorting and filtering.
    QStringList colonne(int c) const {
        QStringList out;
        for (int r = 0; r < table().rowCount(); ++r) out << table().index(r, c).data().toString();
        return out;
    }
    void choisit(int rang) { enfant<QTableView>(progres, "Table").setCurrentIndex(table().index(rang, 0)); }

    QTemporaryDir dir;
    HorlogeManuelle horloge;
    AvisNotes avis;
    BaseHistorique base{dir.filePath(QStringLiteral("historique.sqlite")), std::ref(horloge), std::ref(avis)};
    FakeMessages messages;
    FakeModalRunner modals;
    // The window built here is given an export callback; others in the tests are built without
    // one.
    std::vector<EntretienTermine> exportes;  // what Exporter hands on
    TProgres progres{messages, modals, base,
                     [this](QWidget*, const EntretienTermine& e) { exportes.push_back(e); }};
};

// A line never joins two people, nor two scripts.
TEST_F(ProgresTest, OneSeriesPerCandidateAndScriptOfScoresAgainstTheDate) {
    using Serie = std::pair<QString, QList<QPointF>>;
    const QString durandBanque = QStringLiteral("Zoé Durand — Banque.scp"),
                  durandRecrut = QStringLiteral("Zoé Durand — Recrut.scp"),
                  martinBanque = QStringLiteral("Zoé Martin — Banque.scp"),
                  martinRecrut = QStringLiteral("Zoé Martin — Recrut.scp");
    // Series are ordered by candidate, then by script, and each is named "candidate — script". The
    // second candidate's two Recrut.scp interviews share one line.
    EXPECT_EQ(series(), (std::vector<Serie>{
                            {durandBanque, {point(2, 110)}},
                            {durandRecrut, {point(8, 150)}},
                            {martinBanque, {point(5, 130)}},
                            {martinRecrut, {point(1, 120), point(3, 140)}},
                        }));

    // Checking MotsBox adds, right after each score series, a " (mots)" series of words per
    // answer.
    enfant<QCheckBox>(progres, "MotsBox").setChecked(true);
    EXPECT_EQ(series(), (std::vector<Serie>{
                            {durandBanque, {point(2, 110)}},
                            {durandBanque + QStringLiteral(" (mots)"), {point(2, 2)}},
                            {durandRecrut, {point(8, 150)}},
                            {durandRecrut + QStringLiteral(" (mots)"), {point(8, 8)}},
                            {martinBanque, {point(5, 130)}},
                            {martinBanque + QStringLiteral(" (mots)"), {point(5, 5)}},
                            {martinRecrut, {point(1, 120), point(3, 140)}},
                            {martinRecrut + QStringLiteral(" (mots)"), {point(1, 1), point(3, 3)}},
                        }));

    // The candidate filter keeps only that candidate's series, words series included.
    enfant<QComboBox>(progres, "FiltreCandidat").setCurrentText(QStringLiteral("Zoé Martin"));
    EXPECT_EQ(series(), (std::vector<Serie>{
                            {martinBanque, {point(5, 130)}},
                            {martinBanque + QStringLiteral(" (mots)"), {point(5, 5)}},
                            {martinRecrut, {point(1, 120), point(3, 140)}},
                            {martinRecrut + QStringLiteral(" (mots)"), {point(1, 1), point(3, 3)}},
                        }));
}

TEST_F(ProgresTest, HoveringAPointTellsItsDateScoreAndScript) {
    enfant<QCheckBox>(progres, "MotsBox").setChecked(true);
    progres.resize(900, 640);
    progres.show();
    QApplication::processEvents();
    // With MotsBox checked there are eight series, so index 6 and index 3 pick the series named
    // beside them.
    auto* recrut = static_cast<QXYSeries*>(graphique().series()[6]);  // Zoé Martin's Recrut.scp
    auto* mots = static_cast<QXYSeries*>(graphique().series()[3]);    // Zoé Durand's Recrut.scp, words
    // Near the second point, as the pointer gives it.
    emit recrut->hovered(point(3, 141) + QPointF(3600e3, 0), true);
    EXPECT_EQ(enfant<QLabel>(progres, "Survol").text(),
              QStringLiteral("03/03/2026 09:00 — 140 points — Recrut.scp — Zoé Martin"));
    emit mots->hovered(point(8, 8), true);
    EXPECT_EQ(enfant<QLabel>(progres, "Survol").text(),
              QStringLiteral("08/03/2026 09:00 — 8 mots par réponse — Recrut.scp — Zoé Durand"));
    // Leaving a point clears the label.
    emit mots->hovered(point(8, 8), false);
    EXPECT_EQ(enfant<QLabel>(progres, "Survol").text(), QString());
    progres.close();
}

// A name or a script's file name holding markup shows as it is written, in
// the tip and in the chart's legend.
// A person keeps her colour on both charts when another appears or is filtered out.
TEST_F(ProgresTest, EachCandidateKeepsHerColour) {
    // Maps each candidate, the name before " — ", to a series pen colour, reading both the score
    // chart and the coach chart.
    const auto couleurs = [&] {
        std::map<QString, QRgb> parNom;  // by candidate
        for (QChartView* vue : {&enfant<QChartView>(progres, "GraphiqueVue"),
                                &enfant<QChartView>(progres, "GraphiqueCoachVue")})
            for (QAbstractSeries* s : vue->chart()->series())
                parNom[s->name().section(QStringLiteral(" — "), 0, 0)] =
                    static_cast<QXYSeries*>(s)->pen().color().rgb();
        return parNom;
    };
    const auto avant = couleurs();
    ASSERT_EQ(avant.size(), 2u);
    EXPECT_NE(avant.at(QStringLiteral("Zoé Martin")), avant.at(QStringLiteral("Zoé Durand")));
    // A newcomer whose name sorts first.
    horloge.date = jour(9);
    ASSERT_EQ(echec([&] { base.enregistre(entretien("Aubert", QStringLiteral("/a/Recrut.scp"), 2)); }),
              QString());
    ASSERT_TRUE(progres.Charge());
    const auto apres = couleurs();
    EXPECT_EQ(apres.at(QStringLiteral("Zoé Martin")), avant.at(QStringLiteral("Zoé Martin")));
    EXPECT_EQ(apres.at(QStringLiteral("Zoé Durand")), avant.at(QStringLiteral("Zoé Durand")));
    // Filtering out the other candidate keeps the remaining one's colour.
    enfant<QComboBox>(progres, "FiltreCandidat").setCurrentText(QStringLiteral("Zoé Durand"));
    EXPECT_EQ(couleurs().at(QStringLiteral("Zoé Durand")), avant.at(QStringLiteral("Zoé Durand")));
}

// The dates' axis spans the interviews shown, a margin on each side in
// proportion, even for interviews minutes apart.
TEST_F(ProgresTest, TheTimeAxisFitsTheSpanOfTheInterviews) {
    const auto axe = [&] { return qobject_cast<QDateTimeAxis*>(graphique().axes(Qt::Horizontal).value(0)); };
    ASSERT_NE(axe(), nullptr);
    const qint64 jours = jour(8).toMSecsSinceEpoch() - jour(1).toMSecsSinceEpoch();
    // The axis spans the first to the last day plus at most 10 % of that span in margins.
    EXPECT_LE(axe()->max().toMSecsSinceEpoch() - axe()->min().toMSecsSinceEpoch(), jours * 11 / 10);

    QTemporaryDir autre;
    BaseHistorique matin{autre.filePath(QStringLiteral("historique.sqlite")), std::ref(horloge),
                         std::ref(avis)};
    // Three interviews at 0, 12 and 30 minutes past eight give a 30-minute span. The margins must
    // then total no more than 6 minutes.
    for (int minute : {0, 12, 30}) {
        horloge.date = jour(2, 8).addSecs(minute * 60);
        ASSERT_EQ(echec([&] { matin.enregistre(entretien("Martin", QStringLiteral("/a/Recrut.scp"), 2)); }),
                  QString());
    }
    TProgres fenetre{messages, modals, matin};
    ASSERT_TRUE(fenetre.Charge());
    const auto* axeMatin = qobject_cast<QDateTimeAxis*>(
        fenetre.findChild<QChartView*>("GraphiqueVue")->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axeMatin, nullptr);
    const qint64 etendue = axeMatin->max().toMSecsSinceEpoch() - axeMatin->min().toMSecsSinceEpoch();
    EXPECT_GE(etendue, 30LL * 60 * 1000);
    EXPECT_LE(etendue, 36LL * 60 * 1000) << "half an hour of interviews, not two hours of margins";
}

// The table shows the coach's note without scrolling, and several interviews at once.
TEST_F(ProgresTest, TheCoachsNoteAndSeveralRowsAreInView) {
    progres.show();
    QApplication::processEvents();
    auto& table = enfant<QTableView>(progres, "Table");
    // Column 7 is the coach's note, and at least its middle must lie inside the viewport without
    // scrolling.
    const int note = table.horizontalHeader()->sectionViewportPosition(7);
    EXPECT_EQ(table.model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Note du coach"));
    EXPECT_GE(note, 0);
    EXPECT_LE(note + table.horizontalHeader()->sectionSize(7) / 2, table.viewport()->width());
    // More than three rows must fit in the viewport at the default row height.
    EXPECT_GT(table.viewport()->height() / table.verticalHeader()->defaultSectionSize(), 3);
    progres.close();
}

TEST_F(ProgresTest, NamesWithMarkupAreShownAsWritten) {
    const std::string nom = "<h1><font color=red>Grand</font></h1><img src=\"x.png\">";
    // With no folder in it, the whole string is the script's file name, markup and all.
    const QString script = QStringLiteral("<b>Gras & <i>co.scp");  // no "/": a file name
    horloge.date = jour(9);
    base.enregistre(entretien(nom, QStringLiteral("/d/") + script, 1));
    ASSERT_TRUE(progres.Charge());
    // Tab 1 is the tab whose chart the test reads through `graphique()`.
    progres.findChild<QTabWidget*>("Vues")->setCurrentIndex(1);  // Score, where the scripts are the series
    progres.resize(900, 640);
    progres.show();
    QApplication::processEvents();

    QXYSeries* serie = nullptr;
    for (QAbstractSeries* s : graphique().series())
        if (s->name().contains(QStringLiteral("Gras"))) serie = static_cast<QXYSeries*>(s);
    ASSERT_NE(serie, nullptr);
    emit serie->hovered(point(9, 110), true);
    // The tooltip shows the name and script as typed, not rendered as markup.
    EXPECT_EQ(shownText(takeToolTip()), QStringLiteral("09/03/2026 09:00 — 110 points — ") + script +
                                            QString::fromUtf8(" — Zoé ") + toQString(nom));

    QStringList legende;
    for (const QGraphicsItem* item : enfant<QChartView>(progres, "GraphiqueVue").scene()->items())
        if (const auto* texte = dynamic_cast<const QGraphicsTextItem*>(item)) legende << texte->toPlainText();
    // The series is the candidate's and the script's; a long name is cut to fit the legend.
    EXPECT_TRUE(std::any_of(legende.begin(), legende.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Zoé <h1><font"));
    })) << legende.join(QStringLiteral(" | ")).toStdString();
    // The series name holds the escaped text, which is why the legend shows the markup literally.
    EXPECT_EQ(serie->name(),
              escapedHtml(QStringLiteral("Zoé ") + toQString(nom) + QStringLiteral(" — ") + script));
    progres.close();
}

TEST_F(ProgresTest, TheTableSortsAndFilters) {
    // By default the rows run from the newest interview to the oldest.
    EXPECT_EQ(colonne(0), (QStringList{"08/03/2026 09:00", "05/03/2026 09:00", "03/03/2026 09:00",
                                       "02/03/2026 09:00", "01/03/2026 09:00"}));
    // Column 3 holds the score and column 4 the number of answers.
    enfant<QTableView>(progres, "Table").sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(colonne(3), (QStringList{"110", "120", "130", "140", "150"}));

    enfant<QComboBox>(progres, "FiltreScript").setCurrentText(QStringLiteral("Banque.scp"));
    EXPECT_EQ(colonne(3), (QStringList{"110", "130"}));
    enfant<QComboBox>(progres, "FiltreCandidat").setCurrentText(QStringLiteral("Zoé Durand"));
    EXPECT_EQ(colonne(3), (QStringList{"110"}));
    EXPECT_EQ(colonne(4), (QStringList{"1"}));

    // A new reading keeps the filters the user chose.
    ASSERT_TRUE(progres.Charge());
    EXPECT_EQ(colonne(3), (QStringList{"110"}));
    // Index 0 of the script filter shows every script, leaving only the candidate filter.
    enfant<QComboBox>(progres, "FiltreScript").setCurrentIndex(0);
    EXPECT_EQ(colonne(3), (QStringList{"110", "150"}));
}

TEST_F(ProgresTest, AnInterviewOpensReadOnlyAndExportsThroughTheGivenWay) {
    // In descending score order, row 0 is the 150-point interview with five answers.
    enfant<QTableView>(progres, "Table").sortByColumn(3, Qt::DescendingOrder);
    choisit(0);  // 150 points, five answers
    // The handler runs when the past-interview dialog opens. The transcript begins with the
    // candidate's line and the greeting that `entretien` writes.
    modals.people.push_back([&](QDialog& d) {
        auto& vue = static_cast<TEntretienPasse&>(d);
        EXPECT_TRUE(enfant<QPlainTextEdit>(vue, "Transcript").isReadOnly());
        EXPECT_TRUE(enfant<QPlainTextEdit>(vue, "Transcript")
                        .toPlainText()
                        .startsWith(QStringLiteral("Zoé Durand\nBonjour.")));
        QTableView* table = &enfant<QTableView>(vue, "TableAnalyse");
        EXPECT_EQ(table->model()->rowCount(), 5);
        table->setCurrentIndex(table->model()->index(0, 0));
        // Choosing a first row, then a different one, checks that the detail pane follows the
        // current row.
        table->setCurrentIndex(table->model()->index(4, 0));
        const QString detail = enfant<QTextBrowser>(vue, "DetailAnalyse").toPlainText();
        EXPECT_TRUE(detail.startsWith(QStringLiteral("Réponse 5"))) << detail.toStdString();
        // The fifth answer was built with a delta of 10 and a score of 150.
        EXPECT_TRUE(detail.contains(QStringLiteral("Écart : +10, score 150"))) << detail.toStdString();
        EXPECT_TRUE(enfant<QPushButton>(vue, "ExporterBtn").isVisible());
        enfant<QPushButton>(vue, "ExporterBtn").click();
    });
    enfant<QPushButton>(progres, "OuvrirBtn").click();
    EXPECT_EQ(modals.runs, 1);
    ASSERT_EQ(exportes.size(), 1u);
    EXPECT_EQ(exportes[0].score, 150);
    EXPECT_EQ(exportes[0].analyses.size(), 5u);
    const qint64 id = base.lignes().back().id;  // the last one written, 150 points

    // Without a way to export, no button.
    TProgres sansExport{messages, modals, base};
    ASSERT_TRUE(sansExport.Charge());
    enfant<QTableView>(sansExport, "Table")
        .setCurrentIndex(enfant<QTableView>(sansExport, "Table").model()->index(0, 0));
    modals.people.push_back(
        [](QDialog& d) { EXPECT_FALSE(enfant<QPushButton>(d, "ExporterBtn").isVisible()); });
    enfant<QPushButton>(sansExport, "OuvrirBtn").click();
    EXPECT_EQ(modals.runs, 2);

    // Deleted meanwhile by another program: told, and the list read again.
    base.supprime(id);
    enfant<QPushButton>(progres, "OuvrirBtn").click();
    EXPECT_EQ(modals.runs, 2);
    EXPECT_EQ(messages.informations(),
              QStringList{QStringLiteral(
                  "Cet entretien n'est plus dans l'historique : un autre programme Vocarel l'a "
                  "sans doute supprimé.")});
    EXPECT_EQ(table().rowCount(), 4);
}

// Interrupted interviews are told apart in the table and can be shown alone.
TEST_F(ProgresTest, InterruptedInterviewsAreShownAndFiltered) {
    horloge.date = jour(9);
    // Six answers give a score of 160.
    EntretienTermine e = entretien("Martin", QStringLiteral("/a/Recrut.scp"), 6);
    e.interrompu = true;
    base.enregistre(e);
    ASSERT_TRUE(progres.Charge());
    EXPECT_EQ(table().headerData(6, Qt::Horizontal).toString(), QStringLiteral("État"));
    // Column 6 tells an interrupted interview from a finished one; rows are newest first.
    EXPECT_EQ(colonne(6), (QStringList{"Interrompu", "Terminé", "Terminé", "Terminé", "Terminé", "Terminé"}));

    // Index 2 keeps only interrupted interviews, index 1 only finished ones, and index 0 keeps
    // every interview.
    enfant<QComboBox>(progres, "FiltreEtat").setCurrentIndex(2);  // Interrompus
    EXPECT_EQ(colonne(3), (QStringList{"160"}));
    ASSERT_EQ(series().size(), 1u);
    EXPECT_EQ(series()[0].second, QList<QPointF>{point(9, 160)});
    enfant<QComboBox>(progres, "FiltreEtat").setCurrentIndex(1);  // Terminés
    // The finished interviews, from the newest day to the oldest, scored 150, 130, 140, 110 and
    // 120.
    EXPECT_EQ(colonne(3), (QStringList{"150", "130", "140", "110", "120"}));
    enfant<QComboBox>(progres, "FiltreEtat").setCurrentIndex(0);
    EXPECT_EQ(table().rowCount(), 6);
}

TEST_F(ProgresTest, DeletingAsksFirst) {
    // In ascending score order, row 0 is the 110-point interview.
    enfant<QTableView>(progres, "Table").sortByColumn(3, Qt::AscendingOrder);
    choisit(0);
    // Answering No leaves every interview in place, after one question naming the candidate and
    // the date.
    messages.answers = {QMessageBox::No};
    enfant<QPushButton>(progres, "SupprimerBtn").click();
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0],
              QStringLiteral(
                  "Supprimer de l'historique l'entretien de Zoé Durand du 02/03/2026 09:00 ? Il ne pourra "
                  "pas être rétabli."));
    EXPECT_EQ(base.lignes().size(), 5u);

    // The row is chosen again before the second click.
    choisit(0);
    messages.answers = {QMessageBox::Yes};
    enfant<QPushButton>(progres, "SupprimerBtn").click();
    EXPECT_EQ(base.lignes().size(), 4u);
    EXPECT_EQ(colonne(3), (QStringList{"120", "130", "140", "150"}));
    // After the deletion no row is current, so the delete button is disabled.
    EXPECT_FALSE(enfant<QPushButton>(progres, "SupprimerBtn").isEnabled());

    messages.answers = {QMessageBox::No};
    enfant<QPushButton>(progres, "ToutSupprimerBtn").click();
    EXPECT_EQ(messages.questions.last(),
              QStringLiteral("Supprimer tout l'historique (4 entretiens) ? Il ne pourra pas être rétabli."));
    EXPECT_EQ(base.lignes().size(), 4u);
    messages.answers = {QMessageBox::Yes};
    enfant<QPushButton>(progres, "ToutSupprimerBtn").click();
    // After deleting everything, the table and chart are empty and the button is disabled, and no
    // information was shown.
    EXPECT_TRUE(base.lignes().empty());
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(graphique().series().isEmpty());
    EXPECT_FALSE(enfant<QPushButton>(progres, "ToutSupprimerBtn").isEnabled());
    EXPECT_TRUE(messages.informations().isEmpty());
}

TEST_F(ProgresTest, AnUnreadableFileIsToldAndTheWindowNotFilled) {
    QTemporaryDir autreDossier;
    // A folder stands where the history file should be, so the history cannot be opened.
    QDir(autreDossier.path()).mkpath(QStringLiteral("historique.sqlite"));
    BaseHistorique illisible(autreDossier.filePath(QStringLiteral("historique.sqlite")), std::ref(horloge),
                             std::ref(avis));
    TProgres fenetre(messages, modals, illisible);
    EXPECT_FALSE(fenetre.Charge());
    ASSERT_EQ(messages.informations().size(), 1);
    EXPECT_TRUE(
        messages.informations()[0].contains(QStringLiteral("Les progrès ne peuvent pas être affichés.")));
}

// Interviews assessed by the coach: each answer noted `note`, Concret earning
// `concret` points out of 15.
EntretienTermine note(const char* nom, const char* script, int note, int concret) {
    // Aisance is 10 - concret / 3 in integer arithmetic. Concret 3, 6, 9 and 12 give Aisance 9, 8,
    // 7 and 6.
    EntretienTermine e = entretien(nom, QString::fromLatin1(script), 2);
    for (size_t i = 0; i < e.analyses.size(); ++i) {
        Evaluation v;
        v.note = note;
        v.criteres.push_back({"concret", "Concret", concret, 15, "", {}, ""});
        v.criteres.push_back({"aisance", "Aisance", 10 - concret / 3, 10, "", {}, ""});
        e.evaluations.push_back(v);
    }
    return e;
}

// The labels a date axis shows, one per graduation, as Qt spreads them.
QStringList etiquettes(const QDateTimeAxis* axe) {
    QStringList out;
    // Tick i falls at min + (max - min) * i / (tickCount - 1), formatted as the axis formats its
    // labels.
    const qint64 de = axe->min().toMSecsSinceEpoch(), a = axe->max().toMSecsSinceEpoch();
    for (int i = 0; i < axe->tickCount(); ++i)
        out << QDateTime::fromMSecsSinceEpoch(de + (a - de) * i / (axe->tickCount() - 1))
                   .toString(axe->format());
    return out;
}

// Two candidates on the same days and scripts: one line each, named after
// them, in colours of their own; the script filter keeps its interviews; the
// date labels never repeat; the criteria that moved are said under the chart.
TEST(ProgresCoach, OneLinePerCandidateWithTheirCriteria) {
    QTemporaryDir dir;
    HorlogeManuelle horloge;
    AvisNotes avis;
    BaseHistorique base{dir.filePath(QStringLiteral("historique.sqlite")), std::ref(horloge), std::ref(avis)};
    struct Ligne {
        int jour, heure;
        const char* nom;
        const char* script;
        int note, concret;
    };
    // Two candidates share the days and the Recrut.scp script; only one interview is on
    // Banque.scp.
    for (const Ligne& l :
         {Ligne{1, 9, "Martin", "/a/Recrut.scp", 30, 3}, Ligne{1, 10, "Durand", "/a/Recrut.scp", 55, 9},
          Ligne{4, 9, "Martin", "/b/Banque.scp", 42, 6}, Ligne{9, 9, "Durand", "/a/Recrut.scp", 50, 6},
          Ligne{9, 11, "Martin", "/a/Recrut.scp", 64, 12}}) {
        horloge.date = jour(l.jour, l.heure);
        ASSERT_EQ(echec([&] { base.enregistre(note(l.nom, l.script, l.note, l.concret)); }), QString());
    }
    // This interview has no coach assessments, so it draws no point on the coach chart and shows
    // "—" as its note.
    horloge.date = jour(10);
    ASSERT_EQ(echec([&] { base.enregistre(entretien("Martin", QStringLiteral("/a/Recrut.scp"))); }),
              QString());

    FakeMessages messages;
    FakeModalRunner modals;
    TProgres progres{messages, modals, base};
    ASSERT_TRUE(progres.Charge());
    auto* vue = progres.findChild<QChartView*>("GraphiqueCoachVue");
    auto* evolutions = progres.findChild<QLabel*>("Evolutions");
    auto* script = progres.findChild<QComboBox*>("FiltreScript");
    ASSERT_TRUE(vue && evolutions && script);
    const auto lignes = [&] {
        std::vector<std::pair<QString, QList<QPointF>>> out;
        for (QAbstractSeries* s : vue->chart()->series())
            out.emplace_back(s->name(), static_cast<QXYSeries*>(s)->points());
        return out;
    };
    const auto p = [](int d, int h, int y) {
        return QPointF(static_cast<qreal>(jour(d, h).toMSecsSinceEpoch()), y);
    };
    using Serie = std::pair<QString, QList<QPointF>>;
    // The interview of day 10, kept without the coach, draws no point.
    EXPECT_EQ(lignes(),
              (std::vector<Serie>{{QStringLiteral("Zoé Durand"), {p(1, 10, 55), p(9, 9, 50)}},
                                  {QStringLiteral("Zoé Martin"), {p(1, 9, 30), p(4, 9, 42), p(9, 11, 64)}}}));
    QSet<QRgb> couleurs;
    for (QAbstractSeries* s : vue->chart()->series())
        couleurs << static_cast<QXYSeries*>(s)->pen().color().rgb();
    EXPECT_EQ(couleurs.size(), 2);
    // The first and last interviews are compared. The first candidate's Concret goes 9 → 6 and
    // Aisance 7 → 8. The second candidate's Concret goes 3 → 12 and Aisance 9 → 6.
    EXPECT_EQ(evolutions->text(),
              QStringLiteral(
                  "Zoé Durand (2 entretiens, du premier au dernier) : en progrès : Aisance 7 → 8 sur 10 ; "
                  "en recul : Concret 9 → 6 sur 15.\n"
                  "Zoé Martin (3 entretiens, du premier au dernier) : en progrès : Concret 3 → 12 sur 15 ; "
                  "en recul : Aisance 9 → 6 sur 10."));
    const auto* axe = qobject_cast<QDateTimeAxis*>(vue->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axe, nullptr);
    const QStringList dates = etiquettes(axe);
    EXPECT_EQ(QSet<QString>(dates.begin(), dates.end()).size(), dates.size())
        << dates.join(' ').toStdString();

    // The table gives each interview's note; the pointer on a point tells it.
    auto* table = progres.findChild<QTableView*>("Table");
    ASSERT_NE(table, nullptr);
    QStringList notes;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        notes << table->model()->index(r, 7).data().toString();
    // From newest to oldest, the notes are: the unassessed interview, then 64, 50, 42, 55 and 30.
    EXPECT_EQ(notes, (QStringList{"—", "64", "50", "42", "55", "30"}));
    progres.resize(900, 640);
    progres.show();
    QApplication::processEvents();
    // Series 0 is the first candidate by name; the pointer at 51 reports the nearest point, the
    // note 50.
    emit static_cast<QXYSeries*>(vue->chart()->series()[0])->hovered(p(9, 9, 51), true);
    EXPECT_EQ(progres.findChild<QLabel*>("Survol")->text(),
              QStringLiteral("09/03/2026 09:00 — note du coach 50/100 — Recrut.scp — Zoé Durand"));
    // Taking the tooltip removes it before the window is resized.
    takeToolTip();
    // A wider window holds more date labels, still never twice the same.
    const int avant = axe->tickCount();
    progres.resize(1500, 640);
    QApplication::processEvents();
    EXPECT_GT(axe->tickCount(), avant);
    const QStringList plus = etiquettes(axe);
    EXPECT_EQ(QSet<QString>(plus.begin(), plus.end()).size(), plus.size()) << plus.join(' ').toStdString();
    progres.close();

    script->setCurrentText(QStringLiteral("Banque.scp"));
    // Filtering on Banque.scp leaves a single assessed interview, so there is nothing to compare.
    EXPECT_EQ(lignes(), (std::vector<Serie>{{QStringLiteral("Zoé Martin"), {p(4, 9, 42)}}}));
    EXPECT_EQ(evolutions->text(),
              QStringLiteral("Zoé Martin : un seul entretien noté, rien à comparer encore."));
    EXPECT_EQ(script->itemText(0), QStringLiteral("Tous les scripts"));

    // The interviews of one morning: hours, and still no label twice.
    QTemporaryDir autre;
    BaseHistorique matin{autre.filePath(QStringLiteral("historique.sqlite")), std::ref(horloge),
                         std::ref(avis)};
    // Odd minutes go to one candidate and the rest to the other. The notes are 40 + minute / 10,
    // so 40, 42, 44, 47 and 53.
    for (int minute : {0, 20, 45, 70, 130}) {
        horloge.date = jour(2, 8).addSecs(minute * 60);
        matin.enregistre(note(minute % 2 ? "Martin" : "Durand", "a.scp", 40 + minute / 10, 5));
    }
    TProgres fenetre{messages, modals, matin};
    ASSERT_TRUE(fenetre.Charge());
    const auto* axeMatin = qobject_cast<QDateTimeAxis*>(
        fenetre.findChild<QChartView*>("GraphiqueCoachVue")->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axeMatin, nullptr);
    // Within one morning the axis labels show hours and minutes.
    EXPECT_EQ(axeMatin->format(), QStringLiteral("HH:mm"));
    const QStringList heures = etiquettes(axeMatin);
    EXPECT_EQ(QSet<QString>(heures.begin(), heures.end()).size(), heures.size())
        << heures.join(' ').toStdString();
    EXPECT_TRUE(messages.informations().isEmpty());
    expectNoWindowLeftOpen();
}

}  // namespace
