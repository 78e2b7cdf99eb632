/*
 * A dialog that edits an interview script. Three pages of phrases (Introduction, Dialogue,
 * Conclusion) are browsed one entry at a time, and two pages hold lists of positive and negative
 * keywords. Init reads the script into a ScriptEdition and gives each page its list and a
 * position. Each phrase page remembers the text it last showed (montree), so Saisi can tell typing
 * from browsing. Stocke writes typing back before every move, add, tab change or OK. Dialogue
 * entries also carry guidance in conseils_, which is kept at the same index as the Dialogue list.
 * parProgramme_ is raised while the code changes widgets itself, so that the handlers of user
 * actions do not run. Result writes the script back only after OK.
 */
#include "editor/editscp.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "editor/pages.h"
#include "interview/script.h"
#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/qtext.h"
#include "shell/services.h"

namespace {

// The designed width, and the list of the Dialogue entries beside the pages.
constexpr int kListeEntrees = 180;
// The page control's width plus kBande; the entries list widens the Dialogue page by
// kListeEntrees.
constexpr int kLargeur = 591 + kListeEntrees;
constexpr int kHauteur = 343;
// The page control leaves this strip to the buttons: the designed outer
// width (client area and an 8-pixel frame) less 120 pixels.
constexpr int kBande = 112;

// The codes that CodeVirtuel hands to the memo handlers and that ToucheMemo compares against.
constexpr quint16 kPageUp = 33;
constexpr quint16 kPageDown = 34;

// Only the keys the memo handlers look at have a code here.
quint16 CodeVirtuel(int cle) {
    // Any other key gives 0, which ToucheMemo ignores.
    switch (cle) {
        case Qt::Key_PageUp:
            return kPageUp;
        case Qt::Key_PageDown:
            return kPageDown;
        default:
            return 0;
    }
}

enum class Dessin { Precedent, Suivant, Ajouter, Supprimer };

// Drawn at 32 by 32 pixels. The device pixel ratio of 2 makes the icon 16 by 16 logical pixels,
// the size the tool buttons ask for, and keeps it sharp on high-density screens.
QIcon Icone(Dessin dessin) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forme;
    QColor couleur;
    switch (dessin) {
        case Dessin::Precedent:
            forme.moveTo(22, 6);
            forme.lineTo(8, 16);
            forme.lineTo(22, 26);
            forme.closeSubpath();
            couleur = QColor(0x1f, 0x4e, 0x9a);
            break;
        case Dessin::Suivant:
            forme.moveTo(10, 6);
            forme.lineTo(24, 16);
            forme.lineTo(10, 26);
            forme.closeSubpath();
            couleur = QColor(0x1f, 0x4e, 0x9a);
            break;
        case Dessin::Ajouter:
            forme.addRect(13, 5, 6, 22);
            forme.addRect(5, 13, 22, 6);
            // With the winding rule, the plus sign's two overlapping bars fill as one shape; the
            // default odd-even rule would leave their crossing empty.
            forme.setFillRule(Qt::WindingFill);
            couleur = QColor(0x2e, 0x8b, 0x3a);
            break;
        case Dessin::Supprimer:
            forme.addRect(5, 13, 22, 6);
            couleur = QColor(0xb8, 0x2e, 0x2e);
            break;
    }
    // The outline is a darker shade of the fill.
    p.setPen(QPen(couleur.darker(140), 1.5));
    p.setBrush(couleur);
    p.drawPath(forme);
    p.end();
    image.setDevicePixelRatio(2.0);
    return QIcon(image);
}

// The tool buttons take no keyboard focus, so a click on one leaves the focus in the memo being
// edited.
QToolButton* Outil(QWidget* parent, const char* nom, Dessin dessin, const QString& conseil) {
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAutoRaise(true);
    bouton->setIcon(Icone(dessin));
    bouton->setIconSize(QSize(16, 16));
    bouton->setToolTip(conseil);
    bouton->setStatusTip(conseil);
    bouton->setFocusPolicy(Qt::NoFocus);
    return bouton;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QLatin1String(nom));
    // Enter and Escape press no button of this window.
    bouton->setAutoDefault(false);
    bouton->setDefault(false);
    return bouton;
}

QLabel* Etiquette(QWidget* parent, const QString& texte) { return new QLabel(texte, parent); }

// The words of a list box, top row first, converted to the script's encoding.
LineList Mots(const QListWidget* liste) {
    LineList mots;
    for (int i = 0; i < liste->count(); ++i) mots.push_back(fromQString(liste->item(i)->text()));
    return mots;
}

// The first selected item, or null when none is chosen; the keyword lists allow one selection at
// most.
QListWidgetItem* Selection(const QListWidget* liste) {
    const auto choisis = liste->selectedItems();
    return choisis.isEmpty() ? nullptr : choisis.first();
}

}  // namespace

// The pages are added to the tab control in this order, so the tab indexes follow it. CreeDialogue
// makes TabSheet2 before its list and guidance boxes are placed on it. FormResize comes last since
// it places widgets that the calls above create.
TEditScp::TEditScp(Messages& messages, SourceMotsCourants motsCourants, SourceCoach coach, QWidget* parent)
    : QDialog(parent), messages_(messages), motsCourants_(std::move(motsCourants)), coach_(std::move(coach)) {
    setObjectName(QStringLiteral("EditScp"));
    setWindowTitle(QStringLiteral("Script"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kLargeur, kHauteur);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    CreeIntroduction();
    CreeDialogue();
    CreeConclusion();
    CreePositif();
    CreeNegatif();
    CreeBoutonsFenetre();
    CreeVerification();
    FormResize();

    // Switching tabs from code (MontrePageDebut) raises parProgramme_, so only a tab change by the
    // user stores the typing.
    connectGuarded(messages_, PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!parProgramme_) PageControl1Change();
    });
}

TEditScp::~TEditScp() = default;

// The length limit is lifted above Qt's default of 32767 characters, so a long script line is not
// cut when it is shown.
QLineEdit* TEditScp::Ligne(const char* nom, QWidget* page) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(nom));
    edit->setMaxLength(std::numeric_limits<int>::max());
    filterCp1252(edit);
    return edit;
}

// Builds one phrase page from its description: the tab, four tool buttons wired to d.clics, the
// counter and the memo. The event filter lets eventFilter pass the memo's key presses to
// d.toucheMemo. The caller gets the page's column and adds the memo and its other boxes below the
// tool row.
QVBoxLayout* TEditScp::CreePagePhrases(const DescriptionPhrases& d) {
    PagePhrases& p = phrases_[d.page];
    p.feuille = new QWidget;
    p.feuille->setObjectName(QLatin1String(d.feuille));
    PageControl1->addTab(p.feuille, d.onglet);

    const Dessin dessins[] = {Dessin::Precedent, Dessin::Suivant, Dessin::Ajouter, Dessin::Supprimer};
    const QString conseils[] = {QStringLiteral("Précédent"), QStringLiteral("Suivant"),
                                QStringLiteral("Ajouter"), QStringLiteral("Supprimer")};
    // Four tools, in the order of dessins and conseils: previous, next, add, delete.
    for (size_t i = 0; i < p.outils.size(); ++i) {
        p.outils[i] = Outil(p.feuille, d.outils[i], dessins[i], conseils[i]);
        connectGuarded(messages_, p.outils[i], &QToolButton::clicked, this, d.clics[i]);
    }
    p.clics = d.clics;

    p.compteur = new QLabel(QStringLiteral("1"), p.feuille);
    p.compteur->setObjectName(QLatin1String(d.compteur));
    p.compteur->setMinimumWidth(40);
    p.compteur->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    p.memo = new Cp1252PlainTextEdit(p.feuille);
    p.memo->setObjectName(QLatin1String(d.memo));
    p.memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next box; Enter starts a new line.
    p.memo->setTabChangesFocus(true);
    p.memo->installEventFilter(this);
    // A character the memo refuses is explained to the user by explainRefusal.
    connect(p.memo, &Cp1252PlainTextEdit::refused, this,
            [memo = p.memo](char32_t refuse) { explainRefusal(memo, refuse); });
    p.toucheMemo = d.toucheMemo;
    p.section = d.section;
    // The plain pages show an entry as the whole text of their memo.
    p.affiche = [memo = p.memo](const std::string& entree) { memo->setPlainText(toQString(entree)); };
    p.lit = [memo = p.memo] { return fromQString(plainText(*memo)); };

    auto* colonne = new QVBoxLayout(p.feuille);
    colonne->addWidget(Etiquette(p.feuille, d.titre));
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(2);
    for (size_t i = 0; i < p.outils.size(); ++i) {
        // A gap parts the two moving buttons from the add and delete buttons.
        if (i == 2) rangee->addSpacing(12);
        rangee->addWidget(p.outils[i]);
    }
    rangee->addSpacing(12);
    rangee->addWidget(p.compteur);
    rangee->addStretch();
    colonne->addLayout(rangee);
    return colonne;
}

void TEditScp::CreeIntroduction() {
    QVBoxLayout* colonne =
        CreePagePhrases({.page = Debut,
                         .feuille = "TabSheet1",
                         .onglet = QStringLiteral("Introduction"),
                         .titre = QStringLiteral("Indiquez ici les phrases de début du dialogue"),
                         .outils = {"SpeedButton1", "SpeedButton2", "SpeedButton10", "SpeedButton12"},
                         .clics = {&TEditScp::SpeedButton1Click, &TEditScp::SpeedButton2Click,
                                   &TEditScp::SpeedButton10Click, &TEditScp::SpeedButton12Click},
                         .compteur = "Label14",
                         .memo = "Memo1",
                         .toucheMemo = &TEditScp::Memo1KeyDown,
                         .section = &ScriptEdition::Debuts});
    // The page's widgets are copied into the named members that the handlers use.
    const PagePhrases& p = phrases_[Debut];
    TabSheet1 = p.feuille;
    SpeedButton1 = p.outils[0];
    SpeedButton2 = p.outils[1];
    SpeedButton10 = p.outils[2];
    SpeedButton12 = p.outils[3];
    Label14 = p.compteur;
    Memo1 = p.memo;
    Edit7 = Ligne("Edit7", TabSheet1);

    colonne->addWidget(Memo1, 1);
    colonne->addSpacing(4);
    colonne->addWidget(Etiquette(TabSheet1, QStringLiteral("Qualité de l'interlocuteur")));
    colonne->addWidget(Edit7);
}

void TEditScp::CreeDialogue() {
    QVBoxLayout* colonne =
        CreePagePhrases({.page = Corps,
                         .feuille = "TabSheet2",
                         .onglet = QStringLiteral("Dialogue"),
                         .titre = QStringLiteral("Indiquez ici le corps du dialogue"),
                         .outils = {"SpeedButton3", "SpeedButton5", "SpeedButton9", "SpeedButton11"},
                         .clics = {&TEditScp::SpeedButton3Click, &TEditScp::SpeedButton5Click,
                                   &TEditScp::SpeedButton9Click, &TEditScp::SpeedButton11Click},
                         .compteur = "Label15",
                         .memo = "Memo2",
                         .toucheMemo = &TEditScp::Memo2KeyDown,
                         .section = &ScriptEdition::Corps});
    PagePhrases& p = phrases_[Corps];
    TabSheet2 = p.feuille;
    SpeedButton3 = p.outils[0];
    SpeedButton5 = p.outils[1];
    SpeedButton9 = p.outils[2];
    SpeedButton11 = p.outils[3];
    Label15 = p.compteur;
    Memo2 = p.memo;
    Edit1 = Ligne("Edit1", TabSheet2);
    Edit2 = Ligne("Edit2", TabSheet2);
    Edit3 = Ligne("Edit3", TabSheet2);
    Edit4 = Ligne("Edit4", TabSheet2);
    Edit5 = Ligne("Edit5", TabSheet2);
    const std::array<QLineEdit*, kMotsClesAffiches> boites = {Edit1, Edit2, Edit3, Edit4, Edit5};

    // A Dialogue entry is its keywords, each in its box, and its phrase.
    p.affiche = [this, boites](const std::string& entree) {
        // A Dialogue entry is one script line: DecoupeDialogue splits it into keywords and the
        // phrase, and AssembleDialogue joins them again.
        const EntreeDialogue vue = DecoupeDialogue(entree);
        Memo2->setPlainText(toQString(vue.Phrase));
        for (size_t i = 0; i < vue.Mots.size(); ++i) boites[i]->setText(toQString(vue.Mots[i]));
    };
    // Reads all five keyword boxes and the memo back into one entry. Saisi compares the result
    // with what affiche showed, in the same assembled form.
    p.lit = [this, boites] {
        MotsCles mots;
        for (size_t i = 0; i < mots.size(); ++i) mots[i] = fromQString(boites[i]->text());
        return AssembleDialogue(mots, fromQString(plainText(*Memo2)));
    };

    auto* rangee = new QHBoxLayout;
    rangee->addLayout(CreeListeEntrees());
    rangee->addWidget(Memo2, 1);
    auto* grille = new QGridLayout;
    int i = 0;
    for (QLineEdit* edit : boites) {
        grille->addWidget(Etiquette(TabSheet2, QStringLiteral("Mot clé %1").arg(i + 1)), i, 0);
        edit->setFixedWidth(130);
        grille->addWidget(edit, i, 1);
        ++i;
    }
    // The stretch under the last box keeps the boxes at the top of the page.
    grille->setRowStretch(i, 1);
    rangee->addLayout(grille);
    colonne->addLayout(rangee, 1);
    CreeConseils(colonne);
}

// A search box above the list of Dialogue entries; both are as wide as kListeEntrees less 10
// pixels.
QVBoxLayout* TEditScp::CreeListeEntrees() {
    Edit12 = Ligne("Edit12", TabSheet2);
    Edit12->setPlaceholderText(QStringLiteral("Chercher une question"));
    Edit12->setToolTip(QStringLiteral("Ne garder dans la liste que les entrées qui contiennent ces mots"));
    Edit12->setClearButtonEnabled(true);
    ListBox3 = new QListWidget(TabSheet2);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setStatusTip(QStringLiteral("Les entrées du dialogue : cliquez sur l'une pour l'afficher"));
    // A long question ends in "..." and reads whole in its row's tip.
    ListBox3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox3->setTextElideMode(Qt::ElideRight);
    auto* liste = new QVBoxLayout;
    liste->addWidget(Edit12);
    liste->addWidget(ListBox3, 1);
    Edit12->setFixedWidth(kListeEntrees - 10);
    ListBox3->setFixedWidth(kListeEntrees - 10);
    connectGuarded(messages_, Edit12, &QLineEdit::textChanged, this, &TEditScp::Edit12Change);
    // Rows changed by MetListeEntrees raise parProgramme_, so only the user's choice of a row
    // moves to an entry.
    connectGuarded(messages_, ListBox3, &QListWidget::currentRowChanged, this, [this] {
        if (!parProgramme_) ListBox3Click();
    });
    return liste;
}

// Rows are rewritten in place while their number holds, so that choosing one
// never deletes the row being chosen.
void TEditScp::MetListeEntrees() {
    const PagePhrases& p = phrases_[Corps];
    const std::string recherche = fromQString(Edit12->text());
    parProgramme_ = true;
    // The list is rebuilt only when the number of entries changed; otherwise each row keeps its
    // item and only its text changes.
    if (ListBox3->count() != static_cast<int>(p.liste.size())) {
        ListBox3->clear();
        for (size_t k = 0; k < p.liste.size(); ++k) ListBox3->addItem(QString());
    }
    for (size_t k = 0; k < p.liste.size(); ++k) {
        QListWidgetItem* ligne = ListBox3->item(static_cast<int>(k));
        ligne->setText(toQString(TitreEntree(p.liste[k], k)));
        ligne->setToolTip(ligne->text());
        // A row whose entry does not contain the search words is hidden, not removed, so row k
        // always stands for entry k.
        ligne->setHidden(!EntreeTrouvee(p.liste[k], recherche));
    }
    // The row of the entry on view is selected. A position past the list's end, a new entry not
    // yet stored, selects no row.
    ListBox3->setCurrentRow(Phrases::Entree(p.liste, p.pos) ? p.pos : -1);
    parProgramme_ = false;
}

void TEditScp::ListBox3Click() {
    if (ListBox3->currentRow() < 0) return;
    AllerA(Corps, static_cast<size_t>(ListBox3->currentRow()));
    ListBox3->setFocus();  // the arrows go on through the list
}

void TEditScp::Edit12Change() { MetListeEntrees(); }

void TEditScp::CreeConseils(QVBoxLayout* colonne) {
    Edit10 = Ligne("Edit10", TabSheet2);
    Edit10->setToolTip(QStringLiteral("Ce que le recruteur cherche dans la réponse à cette question"));
    Edit10->setPlaceholderText(QStringLiteral("un exemple précis, un résultat chiffré..."));
    Edit10->setStatusTip(Edit10->toolTip());
    // A strong answer runs to a few sentences: a box that wraps them, two
    // lines high so that the page keeps its size.
    Edit11 = new Cp1252PlainTextEdit(TabSheet2);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setTabChangesFocus(true);
    Edit11->setToolTip(QStringLiteral("Un exemple de réponse forte : situation, action, résultat"));
    Edit11->setStatusTip(Edit11->toolTip());
    Edit11->setPlaceholderText(QStringLiteral("« En stage, j'ai... : résultat »"));
    // Two lines high: two line spacings, plus the frame and the document margin at the top and at
    // the bottom.
    const int marges = 2 * (Edit11->frameWidth() + static_cast<int>(Edit11->document()->documentMargin()));
    Edit11->setFixedHeight(Edit11->fontMetrics().lineSpacing() * 2 + marges);
    connect(Edit11, &Cp1252PlainTextEdit::refused, this,
            [this](char32_t refuse) { explainRefusal(Edit11, refuse); });
    auto* grille = new QGridLayout;
    grille->addWidget(Etiquette(TabSheet2, QStringLiteral("Le recruteur cherche")), 0, 0);
    grille->addWidget(Edit10, 0, 1);
    grille->addWidget(Etiquette(TabSheet2, QStringLiteral("Réponse forte")), 1, 0);
    grille->addWidget(Edit11, 1, 1);
    colonne->addLayout(grille);
}

void TEditScp::MontreConseil() {
    const PagePhrases& p = phrases_[Corps];
    const bool montre = Phrases::Entree(p.liste, p.pos) != nullptr;
    // conseils_ is indexed by the entry's position. Init, Stocke, Ajoute and Supprime keep it
    // exactly as long as the Dialogue list, one item for each entry.
    const ConseilQuestion conseil = montre ? conseils_[static_cast<size_t>(p.pos)] : ConseilQuestion();
    // Long texts are read from their start.
    Edit10->setText(toQString(conseil.cherche));
    Edit10->setCursorPosition(0);
    Edit11->setPlainText(toQString(conseil.exemple));
    // conseilMontre_ records the guidance as the boxes now read it, so that Saisi sees only what
    // the user types after this.
    conseilMontre_ = ConseilSaisi();
}

ConseilQuestion TEditScp::ConseilSaisi() const {
    // The script holds one line an entry: the writer turns line breaks into blanks.
    return {fromQString(Edit10->text()), fromQString(plainText(*Edit11))};
}

void TEditScp::StockeConseil() {
    const PagePhrases& p = phrases_[Corps];
    // With no entry at the position there is no item to write; Stocke first adds the entry when
    // the typing warrants it.
    if (!Phrases::Entree(p.liste, p.pos)) return;
    conseils_[static_cast<size_t>(p.pos)] = ConseilSaisi();
    conseilMontre_ = conseils_[static_cast<size_t>(p.pos)];
}

void TEditScp::CreeConclusion() {
    QVBoxLayout* colonne =
        CreePagePhrases({.page = Fin,
                         .feuille = "TabSheet3",
                         .onglet = QStringLiteral("Conclusion"),
                         .titre = QStringLiteral("Indiquez ici les phrases de fin du dialogue"),
                         .outils = {"SpeedButton4", "SpeedButton6", "SpeedButton7", "SpeedButton8"},
                         .clics = {&TEditScp::SpeedButton4Click, &TEditScp::SpeedButton6Click,
                                   &TEditScp::SpeedButton7Click, &TEditScp::SpeedButton8Click},
                         .compteur = "Label16",
                         .memo = "Memo3",
                         .toucheMemo = &TEditScp::Memo3KeyDown,
                         .section = &ScriptEdition::Fins});
    const PagePhrases& p = phrases_[Fin];
    TabSheet3 = p.feuille;
    SpeedButton4 = p.outils[0];
    SpeedButton6 = p.outils[1];
    SpeedButton7 = p.outils[2];
    SpeedButton8 = p.outils[3];
    Label16 = p.compteur;
    Memo3 = p.memo;
    colonne->addWidget(Memo3, 1);
}

void TEditScp::CreePageMots(const DescriptionMots& d) {
    PageMots& m = mots_[d.liste];
    m.feuille = new QWidget;
    m.feuille->setObjectName(QLatin1String(d.feuille));
    PageControl1->addTab(m.feuille, d.onglet);
    m.edit = Ligne(d.edit, m.feuille);
    m.ajouter = Bouton(m.feuille, d.ajouter, QStringLiteral("Ajouter"));
    m.supprimer = Bouton(m.feuille, d.supprimer, QStringLiteral("Supprimer"));
    m.liste = new QListWidget(m.feuille);
    m.liste->setObjectName(QLatin1String(d.nomListe));
    m.liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The event filter hands the word box's key presses to toucheEdit, which takes Enter.
    m.edit->installEventFilter(this);
    m.toucheEdit = d.toucheEdit;
    m.section = d.section;

    auto* colonne = new QVBoxLayout(m.feuille);
    colonne->addWidget(Etiquette(m.feuille, d.titre));
    auto* saisie = new QHBoxLayout;
    saisie->addWidget(Etiquette(m.feuille, QStringLiteral("Mot clé")));
    saisie->addWidget(m.edit, 1);
    // The room left beside the box matches the button column beside the list, so that the box ends
    // where the list ends.
    saisie->addSpacing(75 + 6);
    colonne->addLayout(saisie);
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(m.liste, 1);
    auto* boutons = new QVBoxLayout;
    m.ajouter->setFixedWidth(75);
    m.supprimer->setFixedWidth(75);
    boutons->addWidget(m.ajouter);
    boutons->addWidget(m.supprimer);
    boutons->addStretch();
    rangee->addLayout(boutons);
    colonne->addLayout(rangee, 1);

    connectGuarded(messages_, m.ajouter, &QPushButton::clicked, this, d.clicAjouter);
    connectGuarded(messages_, m.supprimer, &QPushButton::clicked, this, d.clicSupprimer);
    // A click on the item already selected changes no selection but is still
    // the user's choice; running the handler twice for one click is harmless.
    connectGuarded(messages_, m.liste, &QListWidget::itemSelectionChanged, this, [this, clic = d.clicListe] {
        if (!parProgramme_) (this->*clic)();
    });
    // A click on an item runs the handler even while parProgramme_ is raised, since a click is
    // always the user's.
    connectGuarded(messages_, m.liste, &QListWidget::itemClicked, this, d.clicListe);
}

void TEditScp::CreePositif() {
    CreePageMots({.liste = Positifs,
                  .feuille = "TabSheet4",
                  .onglet = QStringLiteral("Positif"),
                  .titre = QStringLiteral("Indiquez ici une liste de mots positifs"),
                  .edit = "Edit6",
                  .nomListe = "ListBox1",
                  .ajouter = "Button3",
                  .supprimer = "Button5",
                  .clicAjouter = &TEditScp::Button3Click,
                  .clicSupprimer = &TEditScp::Button5Click,
                  .clicListe = &TEditScp::ListBox1Click,
                  .toucheEdit = &TEditScp::Edit6KeyPress,
                  .section = &ScriptEdition::Positifs});
    const PageMots& m = mots_[Positifs];
    TabSheet4 = m.feuille;
    Edit6 = m.edit;
    ListBox1 = m.liste;
    Button3 = m.ajouter;
    Button5 = m.supprimer;
}

void TEditScp::CreeNegatif() {
    CreePageMots({.liste = Negatifs,
                  .feuille = "TabSheet5",
                  .onglet = QStringLiteral("Négatif"),
                  .titre = QStringLiteral("Indiquez ici une liste de mots négatifs"),
                  .edit = "Edit8",
                  .nomListe = "ListBox2",
                  .ajouter = "Button4",
                  .supprimer = "Button6",
                  .clicAjouter = &TEditScp::Button4Click,
                  .clicSupprimer = &TEditScp::Button6Click,
                  .clicListe = &TEditScp::ListBox2Click,
                  .toucheEdit = &TEditScp::Edit8KeyPress,
                  .section = &ScriptEdition::Negatifs});
    const PageMots& m = mots_[Negatifs];
    TabSheet5 = m.feuille;
    Edit8 = m.edit;
    ListBox2 = m.liste;
    Button4 = m.ajouter;
    Button6 = m.supprimer;
}

void TEditScp::CreeBoutonsFenetre() {
    Button2 = Bouton(this, "Button2", QStringLiteral("Annuler"));
    Button1 = Bouton(this, "Button1", QStringLiteral("OK"));
    connectGuarded(messages_, Button1, &QPushButton::clicked, this, &TEditScp::Button1Click);
    connectGuarded(messages_, Button2, &QPushButton::clicked, this, &TEditScp::Button2Click);
}

void TEditScp::Init(const LineList& script) {
    Lignes = script;
    // Every box shows the script given, a new (empty) one included: nothing
    // of an earlier opening is left on view to be taken for it.
    ScriptEdition edition = Lignes.empty() ? ScriptEdition() : LitScriptEdition(Lignes);
    Edit7->setText(toQString(edition.Qualite));
    for (PagePhrases& p : phrases_) {
        // Each page's section is taken out of the edition through its member pointer, and the page
        // starts at its first entry.
        p.liste = std::move(edition.*p.section);
        p.pos = 0;
    }
    conseils_ = std::move(edition.Conseils);
    // One guidance item for each Dialogue entry, empty ones added when the script holds fewer, the
    // extra ones dropped when it holds more.
    conseils_.resize(phrases_[Corps].liste.size());
    Edit12->clear();
    // Filling the keyword lists must not run the selection handler, which would copy a word into
    // the word box.
    parProgramme_ = true;
    for (PageMots& m : mots_) {
        m.liste->clear();
        for (const auto& mot : TrieMots(std::move(edition.*m.section))) m.liste->addItem(toQString(mot));
        m.edit->clear();
        // A box marked unmodified holds no word waiting for GardeMotSaisi.
        m.edit->setModified(false);
        m.ajout = false;
    }
    parProgramme_ = false;

    MontrePageDebut();
    // Every page is shown at its first entry, so no box keeps the text of an earlier script.
    for (int page = 0; page < NbPages; ++page) {
        Montre(static_cast<Page>(page));
        MetCompteur(static_cast<Page>(page));
    }
}

ScriptEdition TEditScp::Edition() const {
    ScriptEdition edition;
    edition.Qualite = fromQString(Edit7->text());
    for (const PagePhrases& p : phrases_) edition.*p.section = p.liste;
    for (const PageMots& m : mots_) edition.*m.section = Mots(m.liste);
    // When every guidance item is empty, the edition keeps no guidance, so a script without
    // guidance is written without it.
    if (std::any_of(conseils_.begin(), conseils_.end(), [](const ConseilQuestion& c) { return !c.vide(); }))
        edition.Conseils = conseils_;
    return edition;
}

// Writes the script back only after OK set Valide, and returns whether it did. Either way the
// lists held for the session are emptied, ready for the next Init.
bool TEditScp::Result(LineList& script) {
    const bool remplace = Valide;
    if (remplace) {
        Lignes = EcritScript(Edition());
        script = Lignes;
    }
    Lignes.clear();
    for (PagePhrases& p : phrases_) p.liste.clear();
    conseils_.clear();
    return remplace;
}

void TEditScp::Lit2() { Montre(Corps); }
void TEditScp::Ecrit2() { Stocke(Corps); }

void TEditScp::Button1Click() {
    // The typing still in the boxes of each page goes into its list before the dialog closes, so
    // Result writes it too.
    StockeSaisies();
    Valide = true;
    accept();
}

void TEditScp::Button2Click() { reject(); }

// The script as the editor writes it, with what moving over entries changes
// and nobody typed: the form of each Dialogue entry, the order of the words.
LineList TEditScp::TexteCompare(ScriptEdition edition) {
    // Each Dialogue entry is rewritten in the form that AssembleDialogue gives it, as browsing
    // over the entry does.
    for (auto& entree : edition.Corps) {
        const EntreeDialogue vue = DecoupeDialogue(entree);
        entree = AssembleDialogue(vue.Mots, vue.Phrase);
    }
    // Guidance follows the rule of Edition: one item for each entry, and none at all when every
    // item is empty.
    edition.Conseils.resize(edition.Corps.size());
    if (std::all_of(edition.Conseils.begin(), edition.Conseils.end(),
                    [](const ConseilQuestion& c) { return c.vide(); }))
        edition.Conseils.clear();
    for (LineList ScriptEdition::*mots : {&ScriptEdition::Positifs, &ScriptEdition::Negatifs})
        edition.*mots = TrieMots(std::move(edition.*mots));
    return EcritScript(edition);
}

// StockeSaisies runs first, so typing still in the boxes counts, and it also goes into the lists.
// Both sides go through TexteCompare, so that moving over entries or sorting words alone is no
// change. An empty script compares as an empty edition.
bool TEditScp::Modifie() {
    StockeSaisies();
    return TexteCompare(Edition()) !=
           TexteCompare(Lignes.empty() ? ScriptEdition() : LitScriptEdition(Lignes));
}

// The Annuler button runs this too; leaving with Valide false makes Result keep the script the
// caller gave.
void TEditScp::reject() {
    // Nothing typed is dropped without the user's word.
    if (Modifie() && messages_.question(this, QStringLiteral("Abandonner les modifications du script ?"),
                                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Valide = false;
    QDialog::reject();
}

void TEditScp::Button3Click() { AjouteMot(Positifs); }
void TEditScp::Button4Click() { AjouteMot(Negatifs); }
void TEditScp::Button5Click() { SupprimeMot(Positifs); }
void TEditScp::Button6Click() { SupprimeMot(Negatifs); }

void TEditScp::FormShow() {
    FormResize();
    MontrePageDebut();
    AllerAuPrevu();
}

void TEditScp::FormResize() {
    // The "Essayer" pane, when shown, takes the bottom strip under the pages.
    const int essai = PanneauEssai->isVisibleTo(this) ? PanneauEssai->height() : 0;
    // The pages fill the window except the button strip on the right and the pane's height at the
    // bottom.
    PageControl1->setGeometry(0, 0, width() - kBande, height() - essai);
    // The buttons are centred in the strip: with the designed width of 771, x = 771 − 112 + (112 −
    // 75) / 2 = 677.
    const int x = width() - kBande + (kBande - 75) / 2;
    Button2->setGeometry(x, 32, 75, 25);
    Button1->setGeometry(x, 64, 75, 25);
    Button7->setGeometry(x, 112, 75, 25);
    Button8->setGeometry(x, 144, 75, 25);
    PanneauEssai->move(0, height() - essai);
}

// Each page keeps its place and its boxes while another is shown; what the
// page left holds typed goes into its list.
void TEditScp::PageControl1Change() {
    // Every page is checked, not only the page left, and only a page with typing is stored; an
    // untouched blank entry adds nothing.
    for (int page = 0; page < NbPages; ++page)
        if (Saisi(static_cast<Page>(page))) Stocke(static_cast<Page>(page));
}

void TEditScp::SpeedButton1Click() { Precedent(Debut); }
void TEditScp::SpeedButton2Click() { Suivant(Debut); }
void TEditScp::SpeedButton3Click() { Precedent(Corps); }
void TEditScp::SpeedButton4Click() { Precedent(Fin); }
void TEditScp::SpeedButton5Click() { Suivant(Corps); }
void TEditScp::SpeedButton6Click() { Suivant(Fin); }
void TEditScp::SpeedButton7Click() { Ajoute(Fin); }
void TEditScp::SpeedButton8Click() { Supprime(Fin); }
void TEditScp::SpeedButton9Click() { Ajoute(Corps); }
void TEditScp::SpeedButton10Click() { Ajoute(Debut); }
void TEditScp::SpeedButton11Click() { Supprime(Corps); }
void TEditScp::SpeedButton12Click() { Supprime(Debut); }

void TEditScp::Memo1KeyDown(quint16 key, Qt::KeyboardModifiers) { ToucheMemo(Debut, key); }
void TEditScp::Memo2KeyDown(quint16 key, Qt::KeyboardModifiers) { ToucheMemo(Corps, key); }
void TEditScp::Memo3KeyDown(quint16 key, Qt::KeyboardModifiers) { ToucheMemo(Fin, key); }

bool TEditScp::Edit6KeyPress(QChar key) { return EntreeMot(Positifs, key); }
bool TEditScp::Edit8KeyPress(QChar key) { return EntreeMot(Negatifs, key); }
void TEditScp::ListBox1Click() { SelectionMot(Positifs); }
void TEditScp::ListBox2Click() { SelectionMot(Negatifs); }

void TEditScp::showEvent(QShowEvent* e) {
    // The dialog is centred on the free area of its screen before it is shown; FormShow then lays
    // it out and opens the first page.
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
    FormShow();
}

void TEditScp::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TEditScp::keyPressEvent(QKeyEvent* e) {
    // No cancel button: Escape leaves the window open.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    // Any other key goes to QDialog. Enter presses no button, since the buttons are neither
    // default nor auto-default.
    QDialog::keyPressEvent(e);
}

bool TEditScp::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    auto* touche = static_cast<QKeyEvent*>(e);
    for (const PagePhrases& p : phrases_) {
        if (watched != p.memo) continue;
        // The handler runs first, then the memo handles the key as well: Page Up and Page Down
        // move to another entry, and the memo still sees them.
        guarded(messages_, this,
                [&] { (this->*p.toucheMemo)(CodeVirtuel(touche->key()), touche->modifiers()); });
        return false;  // the memo still handles the key
    }
    for (const PageMots& m : mots_) {
        // Only keys that carry text are offered to the word handler. Its result decides whether
        // the word box still sees the key; EntreeMot keeps Enter and lets every other character
        // through.
        if (watched != m.edit || touche->text().isEmpty()) continue;
        bool consomme = false;
        guarded(messages_, this, [&] { consomme = (this->*m.toucheEdit)(touche->text().at(0)); });
        return consomme;
    }
    return QDialog::eventFilter(watched, e);
}

bool TEditScp::Saisi(Page page) const {
    const PagePhrases& p = phrases_[page];
    // Typing is anything the page now reads that differs from what it last showed or stored; on
    // the Dialogue page, a change to the guidance counts too.
    return p.lit() != p.montree || (page == Corps && ConseilSaisi() != conseilMontre_);
}

void TEditScp::StockeSaisies() {
    for (int page = 0; page < NbPages; ++page)
        if (Saisi(static_cast<Page>(page))) Stocke(static_cast<Page>(page));
    // A word waiting in a keyword box is kept as well, inserted or put in place of the chosen
    // word.
    for (int liste = 0; liste < NbListes; ++liste) GardeMotSaisi(static_cast<Liste>(liste));
}

void TEditScp::Stocke(Page page) {
    PagePhrases& p = phrases_[page];
    // The position is past the list's end: a blank entry is on view.
    if (!Phrases::Entree(p.liste, p.pos)) {
        if (!Saisi(page)) return;
        // An entry is added only when something was typed in the blank one. Its guidance item is
        // inserted at the same place, so conseils_ stays aligned with the list.
        Phrases::Ajoute(p.liste, p.pos);
        if (page == Corps) conseils_.insert(conseils_.begin() + p.pos, ConseilQuestion());
        MetCompteur(page);
    }
    Phrases::Stocke(p.liste, p.pos, p.lit());
    // The page's reading is recorded as shown, so Saisi is false until the next change.
    p.montree = p.lit();
    if (page == Corps) {
        StockeConseil();
        // The entry's title in the list may have changed with its text.
        MetListeEntrees();
    }
}

void TEditScp::Montre(Page page) {
    PagePhrases& p = phrases_[page];
    const std::string* entree = Phrases::Entree(p.liste, p.pos);
    // An empty list shows empty boxes, ready for its first entry.
    p.affiche(entree ? *entree : std::string());
    // montree takes the boxes' own reading rather than the entry, so that an entry shown and not
    // touched never counts as typed.
    p.montree = p.lit();
    if (page != Corps) return;
    MontreConseil();
    MetListeEntrees();
}

void TEditScp::MetCompteur(Page page) {
    const PagePhrases& p = phrases_[page];
    p.compteur->setText(toQString(Phrases::Compteur(p.pos)));
}

void TEditScp::Precedent(Page page) {
    // The entry is stored before the position changes, so typing is not lost when another entry is
    // shown.
    Stocke(page);
    Phrases::Precedent(phrases_[page].pos);
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Suivant(Page page) {
    Stocke(page);
    Phrases::Suivant(phrases_[page].liste, phrases_[page].pos);
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Ajoute(Page page) {
    // Typing in the entry on view is stored before a new entry is inserted at the position. The
    // new entry's guidance item goes in at the same index.
    if (Saisi(page)) Stocke(page);
    PagePhrases& p = phrases_[page];
    Phrases::Ajoute(p.liste, p.pos);
    if (page == Corps) conseils_.insert(conseils_.begin() + p.pos, ConseilQuestion());
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Supprime(Page page) {
    PagePhrases& p = phrases_[page];
    // The guidance goes with its entry.
    if (page == Corps && Phrases::Entree(p.liste, p.pos)) conseils_.erase(conseils_.begin() + p.pos);
    Phrases::Supprime(p.liste, p.pos);
    Montre(page);
    MetCompteur(page);
}

// Page Up and Page Down move as the page's first two buttons do.
void TEditScp::ToucheMemo(Page page, quint16 key) {
    const PagePhrases& p = phrases_[page];
    if (key == kPageUp) (this->*p.clics[0])();
    if (key == kPageDown) (this->*p.clics[1])();
}

void TEditScp::AjouteMot(Liste liste) {
    PageMots& m = mots_[liste];
    // A word typed before "Ajouter" is the word added; the box then waits for the next.
    if (m.edit->isModified() && !m.edit->text().isEmpty()) InsereMot(liste, m.edit->text());
    // ajout makes the next word go into the list instead of replacing the chosen one.
    m.ajout = true;
    m.edit->clear();
    m.edit->setModified(false);
    m.edit->setFocus();
}

void TEditScp::InsereMot(Liste liste, const QString& mot) {
    QListWidget* boite = mots_[liste].liste;
    // PlaceMot gives the place that keeps the list in order. The new row becomes current while
    // parProgramme_ is raised, so the selection handler does not copy the word back into the box.
    const int place = static_cast<int>(PlaceMot(Mots(boite), fromQString(mot)));
    parProgramme_ = true;
    boite->insertItem(place, mot);
    boite->setCurrentRow(place);
    parProgramme_ = false;
}

void TEditScp::GardeMotSaisi(Liste liste) {
    PageMots& m = mots_[liste];
    if (!m.edit->isModified() || m.edit->text().isEmpty()) return;
    QListWidgetItem* choisi = Selection(m.liste);
    // While adding, or with nothing chosen, the word typed is inserted; otherwise it replaces the
    // chosen word in its row.
    if (m.ajout || !choisi)
        InsereMot(liste, m.edit->text());
    else
        choisi->setText(m.edit->text());
    m.edit->setModified(false);
    m.ajout = false;
}

bool TEditScp::EntreeMot(Liste liste, QChar key) {
    // Only Enter is handled; any other character returns false and reaches the box.
    if (key != QChar(u'\r')) return false;
    PageMots& m = mots_[liste];
    if (!m.ajout) {
        // A word added with nothing chosen: the box waits for the next, as after « Ajouter ».
        const bool ajoute = m.edit->isModified() && !m.edit->text().isEmpty() && !Selection(m.liste);
        GardeMotSaisi(liste);
        if (ajoute) {
            m.ajout = true;
            m.edit->clear();
            m.edit->setModified(false);
        }
        return true;
    }
    // Adding: each word ended by Entrée goes in and the box waits for the
    // next, so that words typed one after the other stay apart; Entrée on the
    // empty box ends the adding.
    if (m.edit->text().isEmpty()) {
        m.ajout = false;
        return true;
    }
    InsereMot(liste, m.edit->text());
    m.edit->clear();
    m.edit->setModified(false);
    return true;
}

void TEditScp::SelectionMot(Liste liste) {
    PageMots& m = mots_[liste];
    // setText marks the box unmodified, so the word shown waits for nothing until the user edits
    // it. With ajout cleared, a word typed now replaces the chosen one.
    if (const QListWidgetItem* choisi = Selection(m.liste)) m.edit->setText(choisi->text());
    m.ajout = false;
}

void TEditScp::SupprimeMot(Liste liste) {
    QListWidget* boite = mots_[liste].liste;
    QListWidgetItem* choisi = Selection(boite);
    // Without a chosen word there is nothing to delete.
    if (!choisi) return;
    // The box showing the deleted word is emptied.
    mots_[liste].edit->clear();
    // Removing the row and clearing the selection change the selection; parProgramme_ keeps the
    // handler from running on them.
    parProgramme_ = true;
    delete boite->takeItem(boite->row(choisi));
    boite->clearSelection();
    boite->setCurrentItem(nullptr);
    parProgramme_ = false;
}

void TEditScp::MontrePageDebut() {
    // The tab change made here stores nothing: PageControl1Change runs only for the user's tab
    // changes.
    parProgramme_ = true;
    PageControl1->setCurrentWidget(TabSheet1);
    parProgramme_ = false;
}
