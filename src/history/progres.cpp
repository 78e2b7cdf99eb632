/*
 * A window that loads the history rows into ModeleEntretiens, which keeps each row's candidate,
 * script and EntretienProgres record at the same index. FiltreEntretiens sorts and filters those
 * rows for the table. Every filter change goes through FiltreChange: the proxy gets the new
 * SelectionProgres, then both charts are rebuilt from the same selection, then the buttons are
 * updated. Each drawn series is recorded in courbes_ with the model rows of its points, so a
 * hovered point can be traced back to its interview. Charge must run before anything shows;
 * deleting and opening a vanished interview both reload through it.
 */
#include "history/progres.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "history/axedates.h"
#include "history/courbesprogres.h"
#include "history/entretienpasse.h"
#include "shell/guard.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/error.h"

namespace {

// Source column order, used as indices by data, headerData and the widths set in the constructor;
// kColonnes is the count and must stay last.
enum Colonne { CDate, CCandidat, CScript, CScore, CReponses, CMots, CEtat, CNote, kColonnes };
// Role carrying the raw value to sort on: epoch milliseconds for the date, -1 for a missing note,
// the same value as shown for the other columns.
constexpr int kRoleTri = Qt::UserRole;

// One format for the table, the hover text and the delete question.
QString texteDate(const QDateTime& date) { return date.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

// Ten colours told apart on screen and by most colour-blind eyes, one per
// person (RangCandidat); they come round again past ten people.
const QColor& couleur(size_t rang) {
    // Indexed modulo its size, so rank 10 gets the same colour as rank 0 and rank 11 the same as
    // rank 1.
    static const QColor palette[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                     QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                     QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                     QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f),
                                     QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf)};
    return palette[rang % std::size(palette)];
}

// The record that the courbesprogres functions and the filter work on; the date becomes epoch
// milliseconds so times compare as integers.
EntretienProgres progresDe(const LigneHistorique& l) {
    return {fromQString(l.candidat()),
            fromQString(l.nomScript()),
            l.date.toMSecsSinceEpoch(),
            l.interrompu,
            l.note,
            l.criteres};
}

}  // namespace

// The interviews read from the file, oldest first, with what the filters,
// the sort and the chart ask for often kept ready.
class ModeleEntretiens : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rebuilds the three caches in step with the rows, so that index i of every vector names the
    // same interview.
    void remplace(std::vector<LigneHistorique> lignes) {
        // Opening the reset before the rows change makes the proxy and the table drop every index
        // they hold; pointers into lignes_ from before this call are no longer valid.
        beginResetModel();
        lignes_ = std::move(lignes);
        candidats_.clear();
        scripts_.clear();
        progres_.clear();
        for (const auto& l : lignes_) {
            candidats_.push_back(l.candidat());
            scripts_.push_back(l.nomScript());
            progres_.push_back(progresDe(l));
        }
        endResetModel();
    }
    const std::vector<LigneHistorique>& lignes() const { return lignes_; }
    // These accessors do not check their argument; rang must be below lignes().size().
    const QString& candidat(size_t rang) const { return candidats_[rang]; }
    const QString& script(size_t rang) const { return scripts_[rang]; }
    qint64 instant(size_t rang) const { return progres_[rang].instant; }
    const std::vector<EntretienProgres>& progres() const { return progres_; }

    // A flat table: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColonnes;
    }
    // The titles are indexed by Colonne and must keep its order; they are read as UTF-8 for the
    // accents.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titres[] = {"Date",     "Candidat",         "Script", "Score",
                                             "Réponses", "Mots par réponse", "État",   "Note du coach"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColonnes)
            return {};
        return QString::fromUtf8(titres[section]);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const size_t rang = static_cast<size_t>(index.row());
        const LigneHistorique& l = lignes_[rang];
        // Columns from CScore onward, except CEtat, hold numbers and are right-aligned: score,
        // answers, words and note.
        if (role == Qt::TextAlignmentRole)
            return index.column() >= CScore && index.column() != CEtat
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        // Every other role, such as edit or tooltip, gets nothing.
        if (role != Qt::DisplayRole && role != kRoleTri) return {};
        switch (index.column()) {
            case CDate:
                // The displayed text starts with the day, so sorting on it would put the day
                // before the month and year; the sort uses the epoch instead.
                return role == kRoleTri ? QVariant(instant(rang)) : QVariant(texteDate(l.date));
            case CCandidat:
                return candidats_[rang];
            case CScript:
                return scripts_[rang];
            case CScore:
                return l.score;
            case CReponses:
                return l.reponses;
            case CMots:
                return l.mots;
            case CEtat:
                return l.interrompu ? QStringLiteral("Interrompu") : QStringLiteral("Terminé");
            case CNote:  // sorted below every note when there is none
                // The dash is only shown; with -1 as its sort value, a missing note never mixes
                // with a real one.
                if (!l.note) return role == kRoleTri ? QVariant(-1) : QVariant(QStringLiteral("—"));
                return *l.note;
        }
        return {};
    }

private:
    std::vector<LigneHistorique> lignes_;
    std::vector<QString> candidats_, scripts_;
    std::vector<EntretienProgres> progres_;
};

// Sorts on the raw values and keeps the rows of the chosen candidate and script.
class FiltreEntretiens : public QSortFilterProxyModel {
public:
    // Sorting on kRoleTri compares the date and note columns as numbers, and locale-aware
    // comparison orders the candidate and script names as the user's language does.
    explicit FiltreEntretiens(ModeleEntretiens* modele, QObject* parent)
        : QSortFilterProxyModel(parent), modele_(modele) {
        setSourceModel(modele);
        setSortRole(kRoleTri);
        setSortLocaleAware(true);
    }
    // invalidateFilter makes the proxy run filterAcceptsRow again over every source row.
    void choisit(SelectionProgres selection) {
        selection_ = std::move(selection);
        invalidateFilter();
    }
    const SelectionProgres& selection() const { return selection_; }
    // Takes a source row, not a proxy row.
    bool garde(size_t rang) const { return Garde(modele_->progres()[rang], selection_); }

protected:
    // The parent is ignored because the source model has no nested rows.
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        return garde(static_cast<size_t>(row));
    }

private:
    // Not owned here; the dialog is the parent of both the model and the proxy.
    ModeleEntretiens* modele_;
    SelectionProgres selection_;
};

// Only builds and wires the window; no row is read until the caller calls Charge. Signals are
// connected after every widget exists.
TProgres::TProgres(Messages& messages, ModalRunner& modals, BaseHistorique& base, Exporteur exporteur,
                   QWidget* parent)
    : QDialog(parent), messages_(messages), modals_(modals), base_(base) {
    setObjectName("Progres");
    setWindowTitle(QStringLiteral("Progrès"));
    resize(960, 680);

    // The buddy lets the label's & shortcut give focus to the combo box.
    auto* etiquetteCandidat = new QLabel(QStringLiteral("&Candidat :"), this);
    FiltreCandidat = new QComboBox(this);
    FiltreCandidat->setObjectName("FiltreCandidat");
    FiltreCandidat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    etiquetteCandidat->setBuddy(FiltreCandidat);
    auto* etiquetteScript = new QLabel(QStringLiteral("&Script :"), this);
    FiltreScript = new QComboBox(this);
    FiltreScript->setObjectName("FiltreScript");
    FiltreScript->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    etiquetteScript->setBuddy(FiltreScript);
    auto* etiquetteEtat = new QLabel(QStringLiteral("Ét&at :"), this);
    FiltreEtat = new QComboBox(this);
    FiltreEtat->setObjectName("FiltreEtat");
    // In the order of SelectionProgres::Etat.
    FiltreEtat->addItems({QStringLiteral("Tous"), QStringLiteral("Terminés"), QStringLiteral("Interrompus")});
    etiquetteEtat->setBuddy(FiltreEtat);
    MotsBox = new QCheckBox(QStringLiteral("&Mots par réponse"), this);
    MotsBox->setObjectName("MotsBox");

    // The pointer-reference parameters fill the member pointers. The view becomes the chart's
    // owner, and the view itself gets a parent when it is placed in a layout or tab.
    const auto graphique = [](QChart*& chart, QChartView*& vue, const char* nom) {
        chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
        vue = new QChartView(chart);
        vue->setObjectName(nom);
        vue->setRenderHint(QPainter::Antialiasing);
        vue->setMinimumHeight(220);
    };
    // The coach chart is built first and becomes tab 0; Survole relies on that index to pick the
    // widget for the tooltip.
    graphique(GraphiqueCoach, GraphiqueCoachVue, "GraphiqueCoachVue");
    graphique(Graphique, GraphiqueVue, "GraphiqueVue");
    Evolutions = new QLabel(this);
    Evolutions->setObjectName("Evolutions");
    Evolutions->setTextFormat(Qt::PlainText);
    Evolutions->setWordWrap(true);
    // Parentless until addTab reparents it to the tab widget.
    auto* pageCoach = new QWidget;
    auto* pageCoachLayout = new QVBoxLayout(pageCoach);
    pageCoachLayout->setContentsMargins(0, 0, 0, 0);
    pageCoachLayout->addWidget(GraphiqueCoachVue, 1);
    pageCoachLayout->addWidget(Evolutions);
    Vues = new QTabWidget(this);
    Vues->setObjectName("Vues");
    Vues->addTab(pageCoach, QStringLiteral("&Note du coach"));
    Vues->addTab(GraphiqueVue, QStringLiteral("Sco&re"));

    // Repeats the hover tooltip below the charts and is cleared whenever the charts are redrawn.
    Survol = new QLabel(this);
    Survol->setObjectName("Survol");
    Survol->setTextFormat(Qt::PlainText);

    modele_ = new ModeleEntretiens(this);
    filtre_ = new FiltreEntretiens(modele_, this);
    // Gets its parent when added to the splitter.
    Table = new QTableView;
    Table->setObjectName("Table");
    Table->setModel(filtre_);
    Table->setSortingEnabled(true);
    // Newest interview at the top, although the model holds them oldest first.
    Table->sortByColumn(CDate, Qt::DescendingOrder);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(true);
    // The note beside the name, where it is seen without scrolling.
    Table->horizontalHeader()->moveSection(CNote, CCandidat + 1);
    Table->setColumnWidth(CDate, 120);
    Table->setColumnWidth(CCandidat, 170);
    Table->setColumnWidth(CNote, 110);
    Table->setColumnWidth(CScript, 170);
    Table->setColumnWidth(CEtat, 90);
    // A few interviews stand in view under the charts, whatever the splitter says.
    Table->setMinimumHeight(Table->horizontalHeader()->sizeHint().height() +
                            6 * Table->verticalHeader()->defaultSectionSize() + 2 * Table->frameWidth());

    auto* partage = new QSplitter(Qt::Vertical, this);
    auto* haut = new QWidget;
    auto* hautLayout = new QVBoxLayout(haut);
    hautLayout->setContentsMargins(0, 0, 0, 0);
    hautLayout->addWidget(Vues, 1);
    hautLayout->addWidget(Survol);
    partage->addWidget(haut);
    partage->addWidget(Table);
    // When the window grows, the charts take three parts of the space and the table two.
    partage->setStretchFactor(0, 3);
    partage->setStretchFactor(1, 2);

    OuvrirBtn = new QPushButton(QStringLiteral("&Ouvrir"), this);
    OuvrirBtn->setObjectName("OuvrirBtn");
    SupprimerBtn = new QPushButton(QStringLiteral("Su&pprimer"), this);
    SupprimerBtn->setObjectName("SupprimerBtn");
    ToutSupprimerBtn = new QPushButton(QStringLiteral("&Tout supprimer"), this);
    ToutSupprimerBtn->setObjectName("ToutSupprimerBtn");
    FermerBtn = new QPushButton(QStringLiteral("&Fermer"), this);
    FermerBtn->setObjectName("FermerBtn");
    FermerBtn->setAutoDefault(false);

    auto* filtres = new QHBoxLayout;
    filtres->addWidget(etiquetteCandidat);
    filtres->addWidget(FiltreCandidat);
    filtres->addSpacing(16);
    filtres->addWidget(etiquetteScript);
    filtres->addWidget(FiltreScript);
    filtres->addSpacing(16);
    filtres->addWidget(etiquetteEtat);
    filtres->addWidget(FiltreEtat);
    filtres->addStretch();
    filtres->addWidget(MotsBox);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(OuvrirBtn);
    boutons->addWidget(SupprimerBtn);
    boutons->addWidget(ToutSupprimerBtn);
    boutons->addStretch();
    boutons->addWidget(FermerBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtres);
    layout->addWidget(partage, 1);
    layout->addLayout(boutons);

    // One read-only dialog, reused for every interview opened; the exporter is handed over to it.
    EntretienPasse = new TEntretienPasse(messages_, std::move(exporteur), this);

    // A wider or narrower chart holds more or fewer date labels.
    GraphiqueCoachVue->installEventFilter(this);
    GraphiqueVue->installEventFilter(this);
    connect(FermerBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Changing the candidate, the script or the state changes which rows pass, so all three go
    // through FiltreChange.
    connectGuarded(messages_, FiltreCandidat, &QComboBox::currentIndexChanged, this, &TProgres::FiltreChange);
    connectGuarded(messages_, FiltreScript, &QComboBox::currentIndexChanged, this, &TProgres::FiltreChange);
    connectGuarded(messages_, FiltreEtat, &QComboBox::currentIndexChanged, this, &TProgres::FiltreChange);
    // The words box changes no row, so it only redraws the charts.
    connectGuarded(messages_, MotsBox, &QCheckBox::toggled, this, &TProgres::RemplitGraphique);
    connectGuarded(messages_, OuvrirBtn, &QPushButton::clicked, this, &TProgres::OuvrirClick);
    // A double-click also makes the clicked row current, which is the row OuvrirClick opens.
    connectGuarded(messages_, Table, &QTableView::doubleClicked, this, &TProgres::OuvrirClick);
    connectGuarded(messages_, SupprimerBtn, &QPushButton::clicked, this, &TProgres::SupprimerClick);
    connectGuarded(messages_, ToutSupprimerBtn, &QPushButton::clicked, this, &TProgres::ToutSupprimerClick);
    // Keeps Ouvrir and Supprimer in step with the current row of the table.
    connectGuarded(messages_, Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &TProgres::MetAJourBoutons);
    // At this point the model is empty and nothing is current, so all three action buttons start
    // disabled.
    MetAJourBoutons();
}

TProgres::~TProgres() = default;

// When the read fails, the model and filters keep what they had. The filters are refilled before
// FiltreChange so that the selection is built from the new choices, and FiltreChange is called by
// hand because the refill blocks the combo boxes' signals.
bool TProgres::Charge() {
    std::vector<LigneHistorique> lignes;
    if (!lit([&] { lignes = base_.lignes(); })) return false;
    modele_->remplace(std::move(lignes));
    RemplitFiltres();
    FiltreChange();
    return true;
}

// Catches only VocarelError; any other exception passes on to the caller.
template <class Operation>
bool TProgres::lit(Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const VocarelError& e) {
        messages_.information(this, toQString(e.message()));
        return false;
    }
}

// The choices of each filter, keeping the current one when it is still there.
void TProgres::RemplitFiltres() {
    // Index 0 is the "all" entry, so its text is never kept as a choice. The signal blocker stops
    // clear, addItem and setCurrentIndex from each firing FiltreChange. When the old choice is
    // gone, for example after its last interview was deleted, findText returns -1 and std::max
    // brings the box back to index 0. The case-sensitive match keeps names that differ only in
    // case apart.
    const auto remplit = [](QComboBox* box, const QString& tous, const QSet<QString>& distincts) {
        const QString choisi = box->currentIndex() > 0 ? box->currentText() : QString();
        QStringList valeurs(distincts.begin(), distincts.end());
        std::sort(valeurs.begin(), valeurs.end(),
                  [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
        const QSignalBlocker bloque(box);
        box->clear();
        box->addItem(tous);
        for (const QString& v : valeurs) box->addItem(v);
        box->setCurrentIndex(
            std::max(0, box->findText(choisi, Qt::MatchFixedString | Qt::MatchCaseSensitive)));
    };
    // The sets drop duplicates; the order comes from the locale-aware sort in remplit.
    QSet<QString> candidats, scripts;
    for (size_t i = 0; i < modele_->lignes().size(); ++i) {
        candidats.insert(modele_->candidat(i));
        scripts.insert(modele_->script(i));
    }
    remplit(FiltreCandidat, QStringLiteral("Tous les candidats"), candidats);
    remplit(FiltreScript, QStringLiteral("Tous les scripts"), scripts);
}

void TProgres::FiltreChange() {
    // Index 0 of a combo box means no restriction and is sent as an empty string. The state index
    // is cast straight to the enum, and std::max turns the -1 of an empty combo box into 0.
    filtre_->choisit({FiltreCandidat->currentIndex() > 0 ? fromQString(FiltreCandidat->currentText()) : "",
                      FiltreScript->currentIndex() > 0 ? fromQString(FiltreScript->currentText()) : "",
                      static_cast<SelectionProgres::Etat>(std::max(0, FiltreEtat->currentIndex()))});
    RemplitGraphique();
    MetAJourBoutons();
}

namespace {

// removeAllSeries also deletes the series, but removeAxis only gives the axis back, so each axis
// is deleted here. Any series pointer kept from before this call is invalid after it.
void vide(QChart* graphique) {
    graphique->removeAllSeries();
    for (QAbstractAxis* axe : graphique->axes()) {
        graphique->removeAxis(axe);
        delete axe;
    }
}

// A margin on both sides keeps the first and last points off the frame, in
// proportion to the span shown so that the points fill the chart; a single
// interview still gets a width.
void bornes(QDateTimeAxis* axe, qint64 premier, qint64 dernier) {
    // Ten hours apart gives 36,000,000 / 25 = 1,440,000 ms, that is 24 minutes on each side. Ten
    // minutes apart gives 24 seconds, raised to one minute. A single time, or several at the same
    // instant, gets one hour on each side.
    constexpr qint64 kHeure = 3600LL * 1000, kMinute = 60LL * 1000;
    const qint64 marge = dernier > premier ? std::max(kMinute, (dernier - premier) / 25) : kHeure;
    axe->setRange(QDateTime::fromMSecsSinceEpoch(premier - marge),
                  QDateTime::fromMSecsSinceEpoch(dernier + marge));
}

// As many date labels as the chart's width holds (about one per 110 pixels,
// "dd/MM HH:mm" being the widest), in the format of the span shown.
void graduations(QChartView* vue) {
    // Does nothing when the chart has no date axis, as after vide for a selection with nothing to
    // draw.
    const auto axes = vue->chart()->axes(Qt::Horizontal);
    auto* axe = axes.isEmpty() ? nullptr : qobject_cast<QDateTimeAxis*>(axes.first());
    if (!axe) return;
    const QDateTime de = axe->min(), a = axe->max();
    const GraduationDates g = GraduationsPour(de.toMSecsSinceEpoch(), a.toMSecsSinceEpoch(),
                                              std::clamp(vue->width() / 110, 3, 9), de.date() == a.date());
    axe->setTickCount(g.graduations);
    axe->setFormat(QString::fromLatin1(g.format));
}

}  // namespace

// Only resizes of the two chart views are acted on. The base class still gets every event, so the
// resize itself goes through.
bool TProgres::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Resize)
        if (auto* vue = qobject_cast<QChartView*>(objet))
            guarded(messages_, this, [vue] { graduations(vue); });
    return QDialog::eventFilter(objet, evenement);
}

void TProgres::RemplitGraphique() {
    Survol->clear();
    // courbes_ is emptied before vide deletes the series it points to, so a later hover lookup
    // cannot find a deleted series.
    courbes_.clear();
    RemplitNotes();
    RemplitScores();
}

// x is the epoch in milliseconds, which is what QDateTimeAxis reads. A missing note is drawn at 0.
// The points follow the order of rangs, and courbes_ keeps that same order, so point i of the
// series is model row rangs[i].
QXYSeries* TProgres::ajouteSerie(QChart* graphique, const QString& nom, const std::vector<size_t>& rangs,
                                 Courbe::Valeur valeur, QDateTimeAxis* axeDates, QValueAxis* axe) {
    const auto& lignes = modele_->lignes();
    auto* serie = new QLineSeries;
    serie->setName(escapedHtml(nom));  // the legend reads HTML
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(rangs.size()));
    for (size_t rang : rangs) {
        const LigneHistorique& l = lignes[rang];
        const int y = valeur == Courbe::Valeur::Mots   ? l.mots
                      : valeur == Courbe::Valeur::Note ? l.note.value_or(0)
                                                       : l.score;
        points.append(QPointF(static_cast<qreal>(modele_->instant(rang)), y));
    }
    serie->replace(points);
    // Marks on every point help to aim at one, until there are too many to see.
    serie->setPointsVisible(rangs.size() <= 200);
    graphique->addSeries(serie);
    // Axes are attached only after addSeries, because a series can only use axes that belong to
    // its own chart.
    serie->attachAxis(axeDates);
    serie->attachAxis(axe);
    // The captured series pointer stays valid until the next vide, which comes right after
    // courbes_ is cleared.
    connect(serie, &QXYSeries::hovered, this,
            [this, serie](const QPointF& point, bool dessus) { Survole(serie, point, dessus); });
    courbes_.push_back({serie, valeur, rangs});
    return serie;
}

// One line per candidate: a line joins the interviews of one person only.
void TProgres::RemplitNotes() {
    // The evolutions text is always replaced. When no interview has a note, the chart is left
    // without series or axes, and graduations then does nothing.
    vide(GraphiqueCoach);
    const auto& progres = modele_->progres();
    const std::vector<CourbeCandidat> courbes = CourbesParCandidat(progres, filtre_->selection());
    QStringList textes;
    for (const std::string& t : TextesEvolutions(progres, courbes)) textes << QString::fromStdString(t);
    Evolutions->setText(courbes.empty()
                            ? QStringLiteral("Aucun entretien noté par le coach parmi ceux choisis.")
                            : textes.join(QLatin1Char('\n')));
    if (courbes.empty()) return;

    auto* axeDates = new QDateTimeAxis;
    axeDates->setTitleText(QStringLiteral("Date"));
    auto* axeNote = new QValueAxis;
    axeNote->setTitleText(QStringLiteral("Note du coach"));
    axeNote->setLabelFormat(QStringLiteral("%d"));
    // A fixed 0 to 100 scale with six ticks puts a label every 20 points.
    axeNote->setRange(0, 100);
    axeNote->setTickCount(6);
    GraphiqueCoach->addAxis(axeDates, Qt::AlignBottom);
    GraphiqueCoach->addAxis(axeNote, Qt::AlignLeft);
    qint64 premier = std::numeric_limits<qint64>::max(), dernier = std::numeric_limits<qint64>::min();
    for (size_t i = 0; i < courbes.size(); ++i) {
        // The front and back of each candidate's rows are taken as that line's earliest and latest
        // times.
        premier = std::min(premier, progres[courbes[i].rangs.front()].instant);
        dernier = std::max(dernier, progres[courbes[i].rangs.back()].instant);
        QXYSeries* serie = ajouteSerie(GraphiqueCoach, toQString(courbes[i].candidat), courbes[i].rangs,
                                       Courbe::Valeur::Note, axeDates, axeNote);
        // The rank comes from every loaded interview, not from the selection, so filtering never
        // changes a candidate's colour; the same rank is used for the score chart.
        const QColor& c = couleur(RangCandidat(progres, courbes[i].candidat));
        serie->setPen(QPen(c, 2));
        // setPen sets the line and setColor sets the point marks.
        serie->setColor(c);
    }
    bornes(axeDates, premier, dernier);
    graduations(GraphiqueCoachVue);
}

// One series per candidate and script, in the candidate's colour, each script in a line style of its own.
void TProgres::RemplitScores() {
    vide(Graphique);
    const auto& lignes = modele_->lignes();
    const auto& progres = modele_->progres();
    const std::vector<CourbeScores> courbes = CourbesDesScores(progres, filtre_->selection());
    if (courbes.empty()) return;
    // Smooth lines cost most of the painting; past a few thousand points they show nothing more.
    size_t nombrePoints = 0;
    std::vector<std::string> scripts;
    for (const CourbeScores& c : courbes) {
        nombrePoints += c.rangs.size();
        // Each script is listed once, then sorted, so its line style depends only on its place in
        // that list.
        if (std::find(scripts.begin(), scripts.end(), c.script) == scripts.end()) scripts.push_back(c.script);
    }
    std::sort(scripts.begin(), scripts.end());
    // Antialiasing is switched off when all series together have more than 2000 points.
    GraphiqueVue->setRenderHint(QPainter::Antialiasing, nombrePoints <= 2000);

    auto* axeDates = new QDateTimeAxis;
    axeDates->setTitleText(QStringLiteral("Date"));
    auto* axeScore = new QValueAxis;
    axeScore->setTitleText(QStringLiteral("Score"));
    axeScore->setLabelFormat(QStringLiteral("%d"));
    Graphique->addAxis(axeDates, Qt::AlignBottom);
    Graphique->addAxis(axeScore, Qt::AlignLeft);
    QValueAxis* axeMots = nullptr;
    // The words axis exists only while the box is checked; the words series, on the right, are
    // added against it.
    if (MotsBox->isChecked()) {
        axeMots = new QValueAxis;
        axeMots->setTitleText(QStringLiteral("Mots par réponse"));
        axeMots->setLabelFormat(QStringLiteral("%d"));
        Graphique->addAxis(axeMots, Qt::AlignRight);
    }

    qint64 premier = std::numeric_limits<qint64>::max(), dernier = std::numeric_limits<qint64>::min();
    // The score range is taken from the points drawn, not fixed like the note scale.
    int scoreMin = std::numeric_limits<int>::max(), scoreMax = std::numeric_limits<int>::min(), motsMax = 0;
    for (const CourbeScores& courbe : courbes) {
        const std::vector<size_t>& rangs = courbe.rangs;
        for (size_t rang : rangs) {
            const LigneHistorique& l = lignes[rang];
            premier = std::min(premier, modele_->instant(rang));
            dernier = std::max(dernier, modele_->instant(rang));
            scoreMin = std::min(scoreMin, l.score);
            scoreMax = std::max(scoreMax, l.score);
            motsMax = std::max(motsMax, l.mots);
        }
        const QColor& c = couleur(RangCandidat(progres, courbe.candidat));
        // The place of the script in the sorted list: first solid, second dash-dot, third
        // dash-dot-dot, and the fourth solid again.
        const auto rangScript = std::find(scripts.begin(), scripts.end(), courbe.script) - scripts.begin();
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DashDotDotLine};
        const QString nom = toQString(courbe.candidat) + QStringLiteral(" — ") + toQString(courbe.script);
        QXYSeries* score = ajouteSerie(Graphique, nom, rangs, Courbe::Valeur::Score, axeDates, axeScore);
        score->setPen(QPen(c, 2, styles[static_cast<size_t>(rangScript) % std::size(styles)]));
        score->setColor(c);
        if (axeMots) {
            QXYSeries* mots = ajouteSerie(Graphique, nom + QStringLiteral(" (mots)"), rangs,
                                          Courbe::Valeur::Mots, axeDates, axeMots);
            // Same colour as the candidate's score line, but thinner and dotted, to tell the two
            // apart.
            mots->setPen(QPen(c, 1, Qt::DotLine));
        }
    }

    bornes(axeDates, premier, dernier);
    graduations(GraphiqueVue);
    // Scores from 40 to 75 give 30 to 85, then applyNiceNumbers widens that range to round tick
    // values.
    axeScore->setRange(scoreMin - 10, scoreMax + 10);
    axeScore->applyNiceNumbers();
    if (axeMots) {
        // From 0 to the highest word count plus one; when every count is 0 the range is 0 to 2.
        axeMots->setRange(0, std::max(motsMax, 1) + 1);
        axeMots->applyNiceNumbers();
    }
}

// The series is found in courbes_ to learn what it plots and which rows its points come from.
// lower_bound relies on the points being in date order. The candidates are compared in screen
// pixels, because x in milliseconds and y in points have no common scale.
QString TProgres::texteSurvol(const QXYSeries* serie, QPointF point) const {
    const auto courbe =
        std::find_if(courbes_.begin(), courbes_.end(), [serie](const Courbe& c) { return c.serie == serie; });
    if (courbe == courbes_.end() || courbe->lignes.empty()) return {};
    // The pointer is near a point, not on it: take the nearest on screen
    // among the neighbours in date.
    const QList<QPointF> points = serie->points();
    const auto place = std::lower_bound(points.begin(), points.end(), point.x(),
                                        [](const QPointF& p, qreal x) { return p.x() < x; }) -
                       points.begin();
    // Note series live on the coach chart and every other kind on the score chart; mapToPosition
    // needs the chart that owns the series.
    QChart* graphique = courbe->valeur == Courbe::Valeur::Note ? GraphiqueCoach : Graphique;
    const QPointF vise = graphique->mapToPosition(point, const_cast<QXYSeries*>(serie));
    qsizetype meilleur = -1;
    qreal distance = 0;
    // Checks up to eight points on each side of the insertion place: place 20 looks at indices 12
    // to 27. Squared distances are enough to find the nearest.
    for (qsizetype i = std::max<qsizetype>(0, place - 8); i < std::min(points.size(), place + 8); ++i) {
        const QPointF ecart = graphique->mapToPosition(points[i], const_cast<QXYSeries*>(serie)) - vise;
        const qreal d = QPointF::dotProduct(ecart, ecart);
        if (meilleur < 0 || d < distance) {
            meilleur = i;
            distance = d;
        }
    }
    if (meilleur < 0) return {};
    // Point index and row index match because ajouteSerie appended the points in the order of the
    // recorded rows.
    const size_t rang = courbe->lignes[static_cast<size_t>(meilleur)];
    const LigneHistorique& l = modele_->lignes()[rang];
    const QString valeur = courbe->valeur == Courbe::Valeur::Mots
                               ? QStringLiteral("%1 mots par réponse").arg(l.mots)
                           : courbe->valeur == Courbe::Valeur::Note
                               ? QStringLiteral("note du coach %1/100").arg(l.note.value_or(0))
                               : QStringLiteral("%1 points").arg(l.score);
    return QStringLiteral("%1 — %2 — %3 — %4")
        .arg(texteDate(l.date), valeur, modele_->script(rang), modele_->candidat(rang));
}

// dessus false means the pointer has left the point: the status text and the tooltip both go away.
void TProgres::Survole(const QXYSeries* serie, QPointF point, bool dessus) {
    if (!dessus) {
        Survol->clear();
        QToolTip::hideText();
        return;
    }
    const QString texte = texteSurvol(serie, point);
    Survol->setText(texte);
    QToolTip::showText(QCursor::pos(), plainAsRichText(texte),
                       Vues->currentIndex() == 0 ? GraphiqueCoachVue : GraphiqueVue);
}

// Tout supprimer depends on every loaded row, not on the filtered ones, so it stays enabled even
// when the filters hide every interview.
void TProgres::MetAJourBoutons() {
    const bool choisi = ligneCourante() != nullptr;
    OuvrirBtn->setEnabled(choisi);
    SupprimerBtn->setEnabled(choisi);
    ToutSupprimerBtn->setEnabled(!modele_->lignes().empty());
}

// Maps the table's current proxy index back to the source row. The returned pointer into lignes_
// is only valid until the next Charge.
const LigneHistorique* TProgres::ligneCourante() const {
    const QModelIndex courant = filtre_->mapToSource(Table->currentIndex());
    if (!courant.isValid()) return nullptr;
    return &modele_->lignes()[static_cast<size_t>(courant.row())];
}

void TProgres::OuvrirClick() {
    const LigneHistorique* ligne = ligneCourante();
    if (!ligne) return;
    std::optional<EntretienTermine> entretien;
    // The list holds only summary rows; the whole interview is read from the file by id when it is
    // opened.
    if (!lit([&] { entretien = base_.entretien(ligne->id); })) return;
    // No interview for this id means it left the file after the last load; the list is reloaded to
    // match the file.
    if (!entretien) {
        messages_.information(
            this, QStringLiteral("Cet entretien n'est plus dans l'historique : un autre programme "
                                 "Vocarel l'a sans doute supprimé."));
        Charge();
        return;
    }
    EntretienPasse->Montre(*entretien);
    modals_.run(*EntretienPasse);
}

// The id is copied before the deletion, because the Charge that follows replaces lignes_ and with
// it the row ligne points to.
void TProgres::SupprimerClick() {
    const LigneHistorique* ligne = ligneCourante();
    if (!ligne) return;
    const QString question =
        QStringLiteral("Supprimer de l'historique l'entretien %1 du %2 ? Il ne pourra pas être rétabli.")
            .arg(elide(QStringLiteral("de"), ligne->candidat()), texteDate(ligne->date));
    if (messages_.question(this, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
    const qint64 id = ligne->id;
    if (lit([&] { base_.supprime(id); })) Charge();
}

void TProgres::ToutSupprimerClick() {
    // Counts every loaded interview, not only the filtered ones; supprimeTout empties the whole
    // history. One interview reads "1 entretien", three read "3 entretiens".
    const size_t nombre = modele_->lignes().size();
    if (nombre == 0) return;
    const QString question =
        QStringLiteral("Supprimer tout l'historique (%1 entretien%2) ? Il ne pourra pas être rétabli.")
            .arg(nombre)
            .arg(nombre > 1 ? QStringLiteral("s") : QString());
    if (messages_.question(this, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
    if (lit([&] { base_.supprimeTout(); })) Charge();
}
