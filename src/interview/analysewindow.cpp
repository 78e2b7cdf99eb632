/*
 * Shows the engine's analyses of an interview as a table with one row per counted answer, and the
 * chosen row's detail below it. ModeleAnalyse keeps its own copies of the analyses and of the
 * coach's assessments, indexed by the same row. TAnalyse builds the table, a detail browser and a
 * guidance browser inside two splitters. Met passes new data to the model and then selects the
 * newest row. Each change of the current row goes through LigneChoisie, which renders that row's
 * HTML and looks up the script's guidance by the exact question text. MetConseils stores the
 * guidance and renders the current row again.
 */
#include "interview/analysewindow.h"

#include <QBrush>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "interview/bilan.h"
#include "interview/coachhtml.h"
#include "interview/conseilhtml.h"
#include "interview/rapport.h"
#include "shell/qtext.h"
#include "text/text.h"

namespace {

QString signe(int n) { return toQString(Signe(n)); }

// Positive words first, then negative ones, each as the candidate typed it followed by its signed
// points, joined by commas.
QString mots(const AnalyseReponse& a) {
    QStringList out;
    for (const auto* liste : {&a.positifs, &a.negatifs})
        for (const auto& mot : *liste)
            out << toQString(MotTape(a, mot.mot)) + QLatin1Char(' ') + signe(mot.points);
    return out.join(QStringLiteral(", "));
}

// One line of a text that may hold line breaks, for a table cell.
QString uneLigne(const std::string& texte) { return toQString(texte).simplified(); }

}  // namespace

void ModeleAnalyse::Met(const std::vector<AnalyseReponse>& analyses,
                        const std::vector<Evaluation>& evaluations) {
    // The assessments are either absent or exactly one per analysis, since evaluation(row) indexes
    // them by row.
    Q_ASSERT(evaluations.empty() || analyses.size() == evaluations.size());
    const size_t avant = analyses_.size();
    // The update is an append only when the list grew, the rows already held are an unchanged
    // prefix, and, unless the model was empty, assessments are present in both or absent in both;
    // otherwise the Coach cells of the old rows would change without a notice to the view.
    const bool ajout = analyses.size() > avant &&
                       (avant == 0 || evaluations.empty() == evaluations_.empty()) &&
                       std::equal(analyses_.begin(), analyses_.end(), analyses.begin());
    if (ajout) {
        // Inserted rows run from the old count to the new count minus one: holding 3 rows and
        // given 5 inserts rows 3 and 4.
        beginInsertRows(QModelIndex(), static_cast<int>(avant), static_cast<int>(analyses.size()) - 1);
        analyses_.insert(analyses_.end(), analyses.begin() + static_cast<long>(avant), analyses.end());
        // The assessments are copied whole, since they are indexed by row alongside analyses_.
        evaluations_ = evaluations;
        endInsertRows();
    } else if (analyses != analyses_ || evaluations.size() != evaluations_.size()) {
        beginResetModel();
        analyses_ = analyses;
        evaluations_ = evaluations;
        endResetModel();
    }
}

int ModeleAnalyse::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(analyses_.size());
}

int ModeleAnalyse::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NbColonnes; }

QVariant ModeleAnalyse::data(const QModelIndex& index, int role) const {
    // Rows past the end give nothing, which keeps ligne() within the vector.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AnalyseReponse& a = ligne(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case Numero:
                return a.numero;
            case Question:
                return uneLigne(a.question);
            case Reponse:
                return uneLigne(a.reponse);
            case Longueur:
                return signe(a.pointsLongueur);
            case Mots:
                return mots(a);
            case Ecart:
                return signe(a.ecart);
            case Score:
                return a.score;
            case NoteCoach:
                // The Coach cell stays empty for a row without an assessment.
                return evaluation(index.row()) ? QVariant(evaluation(index.row())->note) : QVariant();
        }
    }
    // The cells flatten the question and the answer to one line; the tooltip gives the whole text.
    if (role == Qt::ToolTipRole && (index.column() == Question || index.column() == Reponse))
        return plainAsRichText(toQString(index.column() == Question ? a.question : a.reponse));
    // The change is coloured by its sign, one colour for a gain and another for a loss; a change
    // of zero keeps the default colour.
    if (role == Qt::ForegroundRole && index.column() == Ecart && a.ecart != 0)
        return QBrush(a.ecart > 0 ? QColor(0x1a, 0x7f, 0x37) : QColor(0xc6, 0x28, 0x28));
    // Number columns are right-aligned; the three text columns keep the default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != Question && index.column() != Reponse &&
        index.column() != Mots)
        return QVariant::fromValue<Qt::Alignment>(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeleAnalyse::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles follow the order of Colonne, so an added column needs its title at the same
    // index.
    static const char* const titres[] = {"N°",    "Question", "Réponse", "Longueur", "Mots (+ et −)",
                                         "Écart", "Score",    "Coach"};
    // The titles hold accented letters as UTF-8 literals, hence fromUtf8.
    return section >= 0 && section < NbColonnes ? QString::fromUtf8(titres[section]) : QVariant();
}

TAnalyse::TAnalyse(QWidget* parent) : QWidget(parent) {
    setObjectName("Analyse");
    // The property carries the help context the page asks for on F1.
    setProperty("helpContext", kContexteAnalyse);

    Modele = new ModeleAnalyse(this);
    Modele->setObjectName("Modele");
    TableAnalyse = new QTableView;
    TableAnalyse->setObjectName("TableAnalyse");
    TableAnalyse->setModel(Modele);
    TableAnalyse->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableAnalyse->setSelectionMode(QAbstractItemView::SingleSelection);
    TableAnalyse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With wrapping off each row keeps one line of height, as uneLigne already flattens the texts.
    TableAnalyse->setWordWrap(false);
    TableAnalyse->verticalHeader()->hide();
    QHeaderView* header = TableAnalyse->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The question and answer columns take the spare width; every other column fits its content.
    header->setSectionResizeMode(ModeleAnalyse::Question, QHeaderView::Stretch);
    header->setSectionResizeMode(ModeleAnalyse::Reponse, QHeaderView::Stretch);

    DetailAnalyse = new QTextBrowser;
    DetailAnalyse->setObjectName("DetailAnalyse");
    // Links in the generated HTML do not navigate, so the shown detail stays in place.
    DetailAnalyse->setOpenLinks(false);
    DetailAnalyse->setPlaceholderText(QStringLiteral("Choisissez une réponse dans le tableau."));

    auto* titre = new QLabel(QStringLiteral("Analyse des réponses"));
    QFont grand = titre->font();
    grand.setBold(true);
    grand.setPointSizeF(grand.pointSizeF() * 1.2);
    titre->setFont(grand);
    BoutonBilan = new QPushButton(QStringLiteral("&Bilan de l'entretien"));
    BoutonBilan->setObjectName("BoutonBilan");
    auto* haut = new QHBoxLayout;
    haut->addWidget(titre);
    haut->addStretch();
    haut->addWidget(BoutonBilan);

    conseil_ = new QTextBrowser;
    conseil_->setObjectName("ConseilAnalyse");
    conseil_->setOpenLinks(false);
    // The guidance pane stays hidden until MetConseils supplies some guidance.
    conseil_->hide();
    auto* details = new QSplitter(Qt::Horizontal);
    details->addWidget(DetailAnalyse);
    details->addWidget(conseil_);
    // The detail takes three parts of the width for two given to the guidance.
    details->setStretchFactor(0, 3);
    details->setStretchFactor(1, 2);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(TableAnalyse);
    split->addWidget(details);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    layout->addWidget(split);

    // Following the current row, not clicks, keeps the detail in step with keyboard moves and with
    // the selection Met makes.
    connect(TableAnalyse->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { LigneChoisie(current); });
    // The page builds no summary itself; it only forwards the request as bilanDemande.
    connect(BoutonBilan, &QPushButton::clicked, this, &TAnalyse::bilanDemande);
}

void TAnalyse::Met(const std::vector<AnalyseReponse>& analyses, const std::vector<Evaluation>& evaluations) {
    const int avant = Modele->rowCount();
    Modele->Met(analyses, evaluations);
    // The Coach column is hidden only when there are answers and none is assessed; an empty table
    // keeps it shown.
    TableAnalyse->setColumnHidden(ModeleAnalyse::NoteCoach, evaluations.empty() && !analyses.empty());
    const int apres = Modele->rowCount();
    // Only growth selects a row: going from 3 rows to 4 selects row 3, which fires LigneChoisie
    // for it.
    if (apres > avant) {
        TableAnalyse->selectRow(apres - 1);
        TableAnalyse->scrollToBottom();
    }
    // A reset leaves no row current: show the detail of none rather than a stale one.
    if (!TableAnalyse->currentIndex().isValid()) LigneChoisie({});
}

void TAnalyse::MetConseils(ConseilsQuestions conseils) {
    conseils_ = std::move(conseils);
    conseil_->setVisible(!conseils_.empty());
    // Rendering the current row again shows the new guidance for the row already chosen.
    LigneChoisie(TableAnalyse->currentIndex());
}

void TAnalyse::LigneChoisie(const QModelIndex& current) {
    // Clearing first, with the placeholder set, means a question without guidance never shows the
    // previous question's guidance.
    conseil_->clear();
    conseil_->setPlaceholderText(QStringLiteral("Le script ne donne pas de conseil pour cette question."));
    if (!current.isValid()) {
        DetailAnalyse->clear();
        return;
    }
    // Guidance is found only for a question text equal to the key, byte for byte.
    if (const auto trouve = conseils_.find(Modele->ligne(current.row()).question); trouve != conseils_.end())
        conseil_->setHtml(QString::fromUtf8(ConseilHtml(trouve->second)));
    const AnalyseReponse& analyse = Modele->ligne(current.row());
    const Evaluation* evaluation = Modele->evaluation(current.row());
    // The coach's part follows the analysis only for a row that has an assessment.
    DetailAnalyse->setHtml(QString::fromUtf8(AnalyseHtml(analyse) +
                                             (evaluation ? CoachHtml(analyse.reponse, *evaluation) : "")));
}

// Hides the button that emits bilanDemande.
void TAnalyse::SansBilan() { BoutonBilan->hide(); }
