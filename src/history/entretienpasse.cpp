#include "history/entretienpasse.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "interview/bilan.h"
#include "shell/guard.h"
#include "shell/qtext.h"

namespace {

QString signe(int n) {
    return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n).replace('-', QChar(0x2212));
}

QString mots(const AnalyseReponse& a, const std::vector<MotTrouve>& trouves) {
    QStringList out;
    for (const auto& m : trouves)
        out << QStringLiteral("« %1 » %2").arg(toQString(MotTape(a, m.mot)), signe(m.points));
    return out.join(QStringLiteral(", "));
}

QString suite(const AnalyseReponse& a) {
    switch (a.suite) {
        case SuiteReponse::Ecoute:
            return QStringLiteral("réponse trop courte : « Je vous écoute... »");
        case SuiteReponse::MotCle: {
            QStringList cles;
            for (const auto& c : a.motsCles) cles << QStringLiteral("« %1 »").arg(toQString(CleTapee(a, c)));
            return cles.isEmpty()
                       ? QStringLiteral("question appelée par un mot clé")
                       : QStringLiteral("question appelée par %1").arg(cles.join(QStringLiteral(", ")));
        }
        case SuiteReponse::Hasard:
            return QStringLiteral("question tirée au hasard");
        case SuiteReponse::Conclusion:
            return QStringLiteral("conclusion");
    }
    return {};
}

}  // namespace

// The answers of one interview, one row each.
class ModeleReponses : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void remplace(const std::vector<AnalyseReponse>* analyses) {
        beginResetModel();
        analyses_ = analyses;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !analyses_ ? 0 : static_cast<int>(analyses_->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 7; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titres[] = {"N°",          "Question", "Réponse", "Longueur",
                                             "Mots + et −", "Écart",    "Score"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 7)
            return {};
        return QString::fromUtf8(titres[section]);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !analyses_ || role != Qt::DisplayRole) return {};
        const AnalyseReponse& a = (*analyses_)[static_cast<size_t>(index.row())];
        switch (index.column()) {
            case 0:
                return a.numero;
            case 1:
                return toQString(a.question);
            case 2:
                return toQString(a.reponse);
            case 3:
                return a.pointsLongueur
                           ? QStringLiteral("%1 (%2)").arg(a.longueur).arg(signe(a.pointsLongueur))
                           : QString::number(a.longueur);
            case 4: {
                QStringList parts;
                if (!a.positifs.empty()) parts << mots(a, a.positifs);
                if (!a.negatifs.empty()) parts << mots(a, a.negatifs);
                return parts.join(QStringLiteral(" ; "));
            }
            case 5:
                return signe(a.ecart);
            case 6:
                return a.score;
        }
        return {};
    }

private:
    const std::vector<AnalyseReponse>* analyses_ = nullptr;
};

TEntretienPasse::TEntretienPasse(Messages& messages, Exporteur exporteur, QWidget* parent)
    : QDialog(parent), messages_(messages), exporteur_(std::move(exporteur)) {
    setObjectName("EntretienPasse");
    resize(860, 600);

    Entete = new QLabel(this);
    Entete->setObjectName("Entete");
    Entete->setTextFormat(Qt::PlainText);
    Entete->setWordWrap(true);

    Onglets = new QTabWidget(this);
    Onglets->setObjectName("Onglets");
    Transcript = new QPlainTextEdit;
    Transcript->setObjectName("Transcript");
    Transcript->setReadOnly(true);
    Onglets->addTab(Transcript, QStringLiteral("Transcription"));

    auto* pageAnalyse = new QSplitter(Qt::Vertical);
    Analyse = new QTableView(pageAnalyse);
    Analyse->setObjectName("Analyse");
    modele_ = new ModeleReponses(this);
    Analyse->setModel(modele_);
    Analyse->setSelectionBehavior(QAbstractItemView::SelectRows);
    Analyse->setSelectionMode(QAbstractItemView::SingleSelection);
    Analyse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Analyse->setWordWrap(false);
    Analyse->verticalHeader()->hide();
    Analyse->horizontalHeader()->setStretchLastSection(false);
    Detail = new QPlainTextEdit(pageAnalyse);
    Detail->setObjectName("Detail");
    Detail->setReadOnly(true);
    pageAnalyse->setStretchFactor(0, 3);
    pageAnalyse->setStretchFactor(1, 1);
    Onglets->addTab(pageAnalyse, QStringLiteral("Analyse"));

    ExporterBtn = new QPushButton(QStringLiteral("&Exporter..."), this);
    ExporterBtn->setObjectName("ExporterBtn");
    ExporterBtn->setVisible(static_cast<bool>(exporteur_));
    FermerBtn = new QPushButton(QStringLiteral("&Fermer"), this);
    FermerBtn->setObjectName("FermerBtn");
    FermerBtn->setDefault(true);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ExporterBtn);
    boutons->addStretch();
    boutons->addWidget(FermerBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Entete);
    layout->addWidget(Onglets, 1);
    layout->addLayout(boutons);

    connect(FermerBtn, &QPushButton::clicked, this, &QDialog::accept);
    connectGuarded(messages_, ExporterBtn, &QPushButton::clicked, this, &TEntretienPasse::ExporterClick);
    connectGuarded(messages_, Analyse->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &TEntretienPasse::AnalyseSelection);
}

void TEntretienPasse::Montre(const EntretienGarde& entretien) {
    entretien_ = entretien;
    const LigneHistorique& l = entretien_.ligne;
    const QString date = l.date.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    setWindowTitle(QStringLiteral("Entretien du %1 — %2").arg(date, l.candidat()));
    QString entete = QStringLiteral("%1, %2\nScript : %3").arg(l.candidat(), date, l.nomScript());
    if (!l.qualite.isEmpty()) entete += QStringLiteral(" (%1)").arg(l.qualite);
    entete += QStringLiteral("\nScore : %1 points en %2 réponses, %3 mots par réponse en moyenne")
                  .arg(l.score)
                  .arg(l.reponses)
                  .arg(l.mots);
    Entete->setText(entete);
    Transcript->setPlainText(entretien_.transcript.join(QLatin1Char('\n')));
    modele_->remplace(&entretien_.analyses);
    Analyse->resizeColumnsToContents();
    for (int colonne : {1, 2}) Analyse->setColumnWidth(colonne, std::min(Analyse->columnWidth(colonne), 260));
    Detail->clear();
    Onglets->setCurrentIndex(0);
}

void TEntretienPasse::AnalyseSelection() {
    const QModelIndex courant = Analyse->currentIndex();
    if (!courant.isValid()) {
        Detail->clear();
        return;
    }
    const AnalyseReponse& a = entretien_.analyses[static_cast<size_t>(courant.row())];
    QStringList lignes{
        QStringLiteral("Réponse %1 : %2 — score %3").arg(a.numero).arg(signe(a.ecart)).arg(a.score),
        QStringLiteral("Question : %1").arg(toQString(a.question)),
        QStringLiteral("Réponse : %1").arg(toQString(a.reponse))};
    if (!a.positifs.empty()) lignes << QStringLiteral("Mots positifs : %1").arg(mots(a, a.positifs));
    if (!a.negatifs.empty()) lignes << QStringLiteral("Mots négatifs : %1").arg(mots(a, a.negatifs));
    lignes << QStringLiteral("Suite : %1").arg(suite(a));
    lignes << QStringLiteral("Le recruteur : %1").arg(toQString(a.replique));
    Detail->setPlainText(lignes.join(QLatin1Char('\n')));
}

void TEntretienPasse::ExporterClick() {
    if (exporteur_) exporteur_(this, entretien_);
}
