/*
 * The voice dialog. When shown, it loads the kept rate, volume and voice, asks the reader to
 * prepare the engine, and fills the combo box with French voices grouped by language and country;
 * the engine's variants stay hidden behind a checkbox. While the dialog is open, the list is
 * refilled each time the reader changes, and the status line and Tester button follow the engine's
 * state and speech. Tester tries the current choices without keeping them. OK keeps them through
 * Lecteur::setReglages; Annuler asks the reader to go back to the kept ones.
 */
#include "speech/voix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/guard.h"
#include "speech/lecteur.h"

namespace {

// What the rate's 0 means: the voice's own rate, neither slowed nor hurried.
const QString kDebitNormal = QStringLiteral("0 (normal)");
// Used to estimate the status label's width before the dialog has a real size.
constexpr int kMarge = 6;  // the grid's spacing, on either side of the combo box

QLabel* etiquette(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// pas is the arrow-key step and twice pas the page step. Ticks fall every 10 on the 0–100 volume
// and every 5 on the -10..10 rate.
QSlider* curseur(const char* name, int min, int max, int pas, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(min, max);
    slider->setSingleStep(pas);
    slider->setPageStep(2 * pas);
    slider->setTickInterval(max > 10 ? 10 : 5);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// A voice's language and country: its label before the variant's name.
QString groupe(const Synthese::Voix& voix) { return voix.libelle.section(QStringLiteral(" — "), 0, 0); }

// Groups of one language and country, the engine's preferred one (France)
// first and the others by name, each sorted by its labels.
QList<QList<Synthese::Voix>> parGroupe(const QList<Synthese::Voix>& voix) {
    // Groups are made in the order first met, so the first group is that of the first voice
    // listed: France when the engine had a France voice.
    QList<QList<Synthese::Voix>> groupes;
    QStringList noms;
    for (const Synthese::Voix& v : voix) {
        const qsizetype place = noms.indexOf(groupe(v));
        if (place >= 0) {
            groupes[place].push_back(v);
            continue;
        }
        noms << groupe(v);
        groupes.push_back({v});
    }
    const auto avant = [](const Synthese::Voix& a, const Synthese::Voix& b) {
        return QString::localeAwareCompare(a.libelle, b.libelle) < 0;
    };
    // The first group keeps its place. The others are ordered by the label of the voice met first
    // in each, then each group is sorted by its labels, following the locale's collation.
    if (!groupes.isEmpty())
        std::stable_sort(groupes.begin() + 1, groupes.end(),
                         [&](const auto& a, const auto& b) { return avant(a.front(), b.front()); });
    for (auto& g : groupes) std::stable_sort(g.begin(), g.end(), avant);
    return groupes;
}

QPushButton* bouton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // With autoDefault off, Enter reaches OK, the default, whichever button has focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Said by Tester with the settings being tried.
const QString TVoix::PhraseTest =
    QStringLiteral("Bonjour, asseyez-vous je vous prie. Parlez-moi de votre parcours.");

TVoix::TVoix(Messages& messages, Lecteur& lecteur, QWidget* parent)
    : QDialog(parent), messages_(messages), lecteur_(lecteur) {
    setObjectName("Voix");
    setWindowTitle(QStringLiteral("Voix"));
    setModal(true);

    Label1 = etiquette(QStringLiteral("&Voix :"), "Label1", this);
    Label2 = etiquette(QStringLiteral("&Débit :"), "Label2", this);
    Label3 = etiquette(QStringLiteral("Vo&lume :"), "Label3", this);
    Label4 = etiquette(QString(), "Label4", this);
    Label4->setWordWrap(true);
    Label4->setTextFormat(Qt::PlainText);
    Label5 = etiquette(QString(), "Label5", this);
    Label6 = etiquette(QString(), "Label6", this);
    // Both value labels are as wide as the widest text, "0 (normal)", so the sliders keep their
    // width when the value changes.
    for (QLabel* value : {Label5, Label6}) {
        value->setMinimumWidth(fontMetrics().horizontalAdvance(kDebitNormal));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumContentsLength(28);
    // Hundreds of voices: a scrolled list of a few, not one as tall as the screen.
    ComboBox1->setMaxVisibleItems(15);
    // Without this style some styles open a popup sized to the whole list and ignore
    // setMaxVisibleItems.
    ComboBox1->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    // Stays hidden until remplitVoix finds variants.
    CheckBox1->setVisible(false);
    TrackBar1 = curseur("TrackBar1", -10, 10, 1, this);
    TrackBar2 = curseur("TrackBar2", 0, 100, 5, this);
    TrackBar1->setToolTip(
        QStringLiteral("De -10, plus lent, à +10, plus rapide : 0 est le débit normal de la voix."));
    Label1->setBuddy(ComboBox1);
    Label2->setBuddy(TrackBar1);
    Label3->setBuddy(TrackBar2);

    Button1 = bouton(QStringLiteral("&Tester"), "Button1", this);
    Button2 = bouton(QStringLiteral("OK"), "Button2", this);
    Button3 = bouton(QStringLiteral("Annuler"), "Button3", this);
    Button2->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(CheckBox1, 1, 1, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(TrackBar1, 2, 1);
    grid->addWidget(Label5, 2, 2);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(TrackBar2, 3, 1);
    grid->addWidget(Label6, 3, 2);
    grid->addWidget(Label4, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connectGuarded(messages_, Button1, &QPushButton::clicked, this, &TVoix::Button1Click);
    connectGuarded(messages_, Button2, &QPushButton::clicked, this, &TVoix::accept);
    connectGuarded(messages_, Button3, &QPushButton::clicked, this, &TVoix::reject);
    connect(TrackBar1, &QSlider::valueChanged, this, &TVoix::montreValeurs);
    connect(TrackBar2, &QSlider::valueChanged, this, &TVoix::montreValeurs);
    // The voices come when the engine has listed them, maybe while the dialog is open.
    connect(&lecteur_, &Lecteur::changed, this, [this] {
        // Only while the dialog is shown, since showEvent fills the list anyway. Passing
        // choix().voix keeps the current selection across the refill.
        if (isVisible()) remplitVoix(choix().voix);
    });
    // Refills with or without the variants, keeping the voice currently selected.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { remplitVoix(choix().voix); });
    // Keeps the button's Tester/Arrêter text and the status line in step with speech.
    connect(&lecteur_.synthese(), &Synthese::paroleChange, this, &TVoix::montreEtat);
}

void TVoix::showEvent(QShowEvent* e) {
    // The kept settings are reloaded at each opening, so choices abandoned in an earlier opening
    // do not come back.
    const Synthese::Reglages kept = lecteur_.reglages();
    TrackBar1->setValue(kept.debit);
    TrackBar2->setValue(kept.volume);
    montreValeurs();
    remplitVoix(kept.voix);
    // Starting the engine lists its voices later; they come through Lecteur::changed while the
    // dialog is open.
    lecteur_.prepare();
    QDialog::showEvent(e);
}

void TVoix::remplitVoix(const QString& choisie) {
    QList<Synthese::Voix> voix, variantes;
    for (const Synthese::Voix& v : lecteur_.synthese().voix()) (v.variante ? variantes : voix).push_back(v);
    // When the kept voice is a variant, the variants are shown. The signal blocker stops toggled
    // from starting a second refill in the middle of this one.
    if (std::any_of(variantes.begin(), variantes.end(), [&](const auto& v) { return v.nom == choisie; })) {
        const QSignalBlocker bloque(CheckBox1);
        CheckBox1->setChecked(true);  // the kept voice stays in view
    }
    CheckBox1->setText(QStringLiteral("Afficher aussi les va&riantes du moteur (%1)").arg(variantes.size()));
    CheckBox1->setVisible(!variantes.isEmpty());

    ComboBox1->clear();
    const auto ajoute = [this](const QList<Synthese::Voix>& liste) {
        for (const auto& groupe : parGroupe(liste)) {
            // A separator goes between two groups, and between the last plain voice and the first
            // variant.
            if (ComboBox1->count() > 0) ComboBox1->insertSeparator(ComboBox1->count());
            for (const Synthese::Voix& v : groupe) ComboBox1->addItem(v.libelle, v.nom);
        }
    };
    ajoute(voix);
    if (CheckBox1->isChecked()) ajoute(variantes);
    // findData gives -1 for an empty or unknown name; std::max turns that into 0, the first voice,
    // which is also what the engine falls back to.
    if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findData(choisie)));
    // Only the plain voices are counted for the status text; the variants are counted in the
    // checkbox's text.
    nombreVoix_ = static_cast<int>(voix.size());
    montreEtat();
}

void TVoix::montreEtat() {
    const Synthese& synthese = lecteur_.synthese();
    // The controls work only once the engine is Prete and at least one voice is listed.
    const bool prete = synthese.etat() == Synthese::Etat::Prete && ComboBox1->count() > 0;
    ComboBox1->setEnabled(prete);
    CheckBox1->setEnabled(prete);
    Button1->setEnabled(prete);
    Button1->setText(synthese.parle() ? QStringLiteral("Arrê&ter") : QStringLiteral("&Tester"));
    QString etat;
    // Status priority: the engine's failure, then the voice search, then speech in progress, then
    // the number of voices found.
    if (synthese.etat() == Synthese::Etat::EnPanne)
        etat = synthese.panne();
    else if (!prete)
        etat = QStringLiteral("Recherche des voix françaises...");
    else if (synthese.parle())
        etat = QStringLiteral("Lecture en cours...");
    else
        etat = nombreVoix_ == 1 ? QStringLiteral("Une voix française trouvée.")
                                : QStringLiteral("%1 voix françaises trouvées.").arg(nombreVoix_);
    // The missing-sound warning is added only once the engine is ready, under the status line.
    if (prete && !synthese.sansSon().isEmpty()) etat += QLatin1Char('\n') + synthese.sansSon();
    Label4->setText(etat);
    // A wrapped label asks for no height of its own: the lines it needs at its
    // width become its minimum, so the window grows rather than cut them.
    const int largeur = Label4->isVisible()
                            ? Label4->width()
                            : Label1->sizeHint().width() + ComboBox1->sizeHint().width() + 2 * kMarge;
    Label4->setMinimumHeight(Label4->heightForWidth(largeur));
}

void TVoix::montreValeurs() {
    const int debit = TrackBar1->value();
    // Example: 3 shows "+3", 0 shows "0 (normal)", and -4 shows "-4".
    Label5->setText(debit > 0    ? QStringLiteral("+%1").arg(debit)
                    : debit == 0 ? kDebitNormal
                                 : QString::number(debit));
    Label6->setText(QStringLiteral("%1 %").arg(TrackBar2->value()));
}

Synthese::Reglages TVoix::choix() const {
    Synthese::Reglages reglages;
    // No list yet: the kept voice stays.
    reglages.voix = ComboBox1->count() > 0 ? ComboBox1->currentData().toString() : lecteur_.reglages().voix;
    reglages.debit = TrackBar1->value();
    reglages.volume = TrackBar2->value();
    return reglages;
}

void TVoix::Button1Click() {
    // One button for both actions: it stops speech that is going on, or tries the current choices
    // without keeping them.
    if (lecteur_.synthese().parle())
        lecteur_.tais();
    else
        lecteur_.essaie(choix(), PhraseTest);
}

void TVoix::accept() {
    // Only OK keeps the choices; Tester just tries them.
    lecteur_.setReglages(choix());
    QDialog::accept();
}

void TVoix::reject() {
    // Returns the engine to the kept settings, undoing any that were only tried.
    lecteur_.retablit();
    QDialog::reject();
}
