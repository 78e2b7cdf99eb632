#include "editor/editscp.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <limits>

#include "shell/cp1252edit.h"
#include "shell/qtext.h"
#include "editor/pages.h"
#include "interview/script.h"

namespace {

constexpr int kLargeur = 591;
constexpr int kHauteur = 343;
// The page control leaves this strip to the buttons: the designed outer
// width (client area and an 8-pixel frame) less 120 pixels.
constexpr int kBande = 112;

constexpr quint16 kPageUp = 33;
constexpr quint16 kPageDown = 34;

// Only the keys the memo handlers look at have a code here.
quint16 CodeVirtuel(int cle) {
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
            forme.setFillRule(Qt::WindingFill);
            couleur = QColor(0x2e, 0x8b, 0x3a);
            break;
        case Dessin::Supprimer:
            forme.addRect(5, 13, 22, 6);
            couleur = QColor(0xb8, 0x2e, 0x2e);
            break;
    }
    p.setPen(QPen(couleur.darker(140), 1.5));
    p.setBrush(couleur);
    p.drawPath(forme);
    p.end();
    image.setDevicePixelRatio(2.0);
    return QIcon(image);
}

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

LineList Mots(const QListWidget* liste) {
    LineList mots;
    for (int i = 0; i < liste->count(); ++i) mots.push_back(fromQString(liste->item(i)->text()));
    return mots;
}

QListWidgetItem* Selection(const QListWidget* liste) {
    const auto choisis = liste->selectedItems();
    return choisis.isEmpty() ? nullptr : choisis.first();
}

}  // namespace

TEditScp::TEditScp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditScp"));
    setWindowTitle(QStringLiteral("Script"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kLargeur, kHauteur);

    const auto ligne = [this](const char* nom, QWidget* page) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(nom));
        edit->setMaxLength(std::numeric_limits<int>::max());
        auto* validateur = new Cp1252Validator(edit);
        edit->setValidator(validateur);
        // A refused character only beeps, as a full box would.
        connect(validateur, &Cp1252Validator::refused, this, [] { QApplication::beep(); });
        return edit;
    };
    const auto memo = [this](const char* nom, QWidget* page) {
        auto* boite = new Cp1252PlainTextEdit(page);
        boite->setObjectName(QLatin1String(nom));
        boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves on to the next box; Enter starts a new line.
        boite->setTabChangesFocus(true);
        boite->installEventFilter(this);
        connect(boite, &Cp1252PlainTextEdit::refused, this, [] { QApplication::beep(); });
        return boite;
    };
    const auto compteur = [](const char* nom, QWidget* page) {
        auto* label = new QLabel(QStringLiteral("1"), page);
        label->setObjectName(QLatin1String(nom));
        label->setMinimumWidth(40);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    // Précédent, Suivant, Ajouter, Supprimer, then the counter.
    const auto outils = [](QBoxLayout* colonne, std::initializer_list<QToolButton*> boutons,
                           QLabel* compte) {
        auto* rangee = new QHBoxLayout;
        rangee->setSpacing(2);
        int i = 0;
        for (QToolButton* b : boutons) {
            if (i++ == 2) rangee->addSpacing(12);
            rangee->addWidget(b);
        }
        rangee->addSpacing(12);
        rangee->addWidget(compte);
        rangee->addStretch();
        colonne->addLayout(rangee);
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto page = [this](const char* nom, const QString& onglet) {
        auto* feuille = new QWidget;
        feuille->setObjectName(QLatin1String(nom));
        PageControl1->addTab(feuille, onglet);
        return feuille;
    };

    // Introduction
    TabSheet1 = page("TabSheet1", QStringLiteral("Introduction"));
    SpeedButton1 = Outil(TabSheet1, "SpeedButton1", Dessin::Precedent, QStringLiteral("Précédent"));
    SpeedButton2 = Outil(TabSheet1, "SpeedButton2", Dessin::Suivant, QStringLiteral("Suivant"));
    SpeedButton10 = Outil(TabSheet1, "SpeedButton10", Dessin::Ajouter, QStringLiteral("Ajouter"));
    SpeedButton12 = Outil(TabSheet1, "SpeedButton12", Dessin::Supprimer, QStringLiteral("Supprimer"));
    Label14 = compteur("Label14", TabSheet1);
    Memo1 = memo("Memo1", TabSheet1);
    Edit7 = ligne("Edit7", TabSheet1);
    {
        auto* colonne = new QVBoxLayout(TabSheet1);
        colonne->addWidget(
            Etiquette(TabSheet1, QStringLiteral("Indiquez ici les phrases de début du dialogue")));
        outils(colonne, {SpeedButton1, SpeedButton2, SpeedButton10, SpeedButton12}, Label14);
        colonne->addWidget(Memo1, 1);
        colonne->addSpacing(4);
        colonne->addWidget(Etiquette(TabSheet1, QStringLiteral("Qualité de l'interlocuteur")));
        colonne->addWidget(Edit7);
    }

    // Dialogue
    TabSheet2 = page("TabSheet2", QStringLiteral("Dialogue"));
    SpeedButton3 = Outil(TabSheet2, "SpeedButton3", Dessin::Precedent, QStringLiteral("Précédent"));
    SpeedButton5 = Outil(TabSheet2, "SpeedButton5", Dessin::Suivant, QStringLiteral("Suivant"));
    SpeedButton9 = Outil(TabSheet2, "SpeedButton9", Dessin::Ajouter, QStringLiteral("Ajouter"));
    SpeedButton11 = Outil(TabSheet2, "SpeedButton11", Dessin::Supprimer, QStringLiteral("Supprimer"));
    Label15 = compteur("Label15", TabSheet2);
    Memo2 = memo("Memo2", TabSheet2);
    Edit1 = ligne("Edit1", TabSheet2);
    Edit2 = ligne("Edit2", TabSheet2);
    Edit3 = ligne("Edit3", TabSheet2);
    Edit4 = ligne("Edit4", TabSheet2);
    Edit5 = ligne("Edit5", TabSheet2);
    {
        auto* colonne = new QVBoxLayout(TabSheet2);
        colonne->addWidget(Etiquette(TabSheet2, QStringLiteral("Indiquez ici le corps du dialogue")));
        outils(colonne, {SpeedButton3, SpeedButton5, SpeedButton9, SpeedButton11}, Label15);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(Memo2, 1);
        auto* grille = new QGridLayout;
        int i = 0;
        for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
            grille->addWidget(Etiquette(TabSheet2, QStringLiteral("Mot clé %1").arg(i + 1)), i, 0);
            edit->setFixedWidth(130);
            grille->addWidget(edit, i, 1);
            ++i;
        }
        grille->setRowStretch(i, 1);
        rangee->addLayout(grille);
        colonne->addLayout(rangee, 1);
    }

    // Conclusion
    TabSheet3 = page("TabSheet3", QStringLiteral("Conclusion"));
    SpeedButton4 = Outil(TabSheet3, "SpeedButton4", Dessin::Precedent, QStringLiteral("Précédent"));
    SpeedButton6 = Outil(TabSheet3, "SpeedButton6", Dessin::Suivant, QStringLiteral("Suivant"));
    SpeedButton7 = Outil(TabSheet3, "SpeedButton7", Dessin::Ajouter, QStringLiteral("Ajouter"));
    SpeedButton8 = Outil(TabSheet3, "SpeedButton8", Dessin::Supprimer, QStringLiteral("Supprimer"));
    Label16 = compteur("Label16", TabSheet3);
    Memo3 = memo("Memo3", TabSheet3);
    {
        auto* colonne = new QVBoxLayout(TabSheet3);
        colonne->addWidget(
            Etiquette(TabSheet3, QStringLiteral("Indiquez ici les phrases de fin du dialogue")));
        outils(colonne, {SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton8}, Label16);
        colonne->addWidget(Memo3, 1);
    }

    // Positif and Négatif
    const auto pageMots = [&](QWidget* feuille, const QString& titre, QLineEdit* edit, QListWidget*& liste,
                              const char* nomListe, QPushButton* ajouter, QPushButton* supprimer) {
        liste = new QListWidget(feuille);
        liste->setObjectName(QLatin1String(nomListe));
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        edit->installEventFilter(this);
        auto* colonne = new QVBoxLayout(feuille);
        colonne->addWidget(Etiquette(feuille, titre));
        auto* saisie = new QHBoxLayout;
        saisie->addWidget(Etiquette(feuille, QStringLiteral("Mot clé")));
        saisie->addWidget(edit, 1);
        saisie->addSpacing(75 + 6);
        colonne->addLayout(saisie);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(liste, 1);
        auto* boutons = new QVBoxLayout;
        ajouter->setFixedWidth(75);
        supprimer->setFixedWidth(75);
        boutons->addWidget(ajouter);
        boutons->addWidget(supprimer);
        boutons->addStretch();
        rangee->addLayout(boutons);
        colonne->addLayout(rangee, 1);
    };
    TabSheet4 = page("TabSheet4", QStringLiteral("Positif"));
    Edit6 = ligne("Edit6", TabSheet4);
    Button3 = Bouton(TabSheet4, "Button3", QStringLiteral("Ajouter"));
    Button5 = Bouton(TabSheet4, "Button5", QStringLiteral("Supprimer"));
    pageMots(TabSheet4, QStringLiteral("Indiquez ici une liste de mots positifs"), Edit6, ListBox1,
             "ListBox1", Button3, Button5);
    TabSheet5 = page("TabSheet5", QStringLiteral("Négatif"));
    Edit8 = ligne("Edit8", TabSheet5);
    Button4 = Bouton(TabSheet5, "Button4", QStringLiteral("Ajouter"));
    Button6 = Bouton(TabSheet5, "Button6", QStringLiteral("Supprimer"));
    pageMots(TabSheet5, QStringLiteral("Indiquez ici une liste de mots négatifs"), Edit8, ListBox2,
             "ListBox2", Button4, Button6);

    Button2 = Bouton(this, "Button2", QStringLiteral("Annuler"));
    Button1 = Bouton(this, "Button1", QStringLiteral("OK"));
    FormResize();

    connect(Button1, &QPushButton::clicked, this, &TEditScp::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TEditScp::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TEditScp::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TEditScp::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TEditScp::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TEditScp::Button6Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TEditScp::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TEditScp::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TEditScp::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TEditScp::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TEditScp::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TEditScp::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TEditScp::SpeedButton7Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TEditScp::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TEditScp::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TEditScp::SpeedButton10Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &TEditScp::SpeedButton11Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TEditScp::SpeedButton12Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!parProgramme_) PageControl1Change();
    });
    // A click on the item already selected changes no selection but is still
    // the user's choice; running the handler twice for one click is harmless.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!parProgramme_) ListBox1Click();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, &TEditScp::ListBox1Click);
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!parProgramme_) ListBox2Click();
    });
    connect(ListBox2, &QListWidget::itemClicked, this, &TEditScp::ListBox2Click);
}

void TEditScp::Init(const LineList& script) {
    Lignes = script;
    Debuts.clear();
    Corps.clear();
    Fins.clear();
    parProgramme_ = true;
    ListBox1->clear();
    ListBox2->clear();
    parProgramme_ = false;
    if (Lignes.empty()) return;

    ScriptEdition edition = LitScriptEdition(Lignes);
    Edit7->setText(toQString(edition.Qualite));
    Debuts = std::move(edition.Debuts);
    Corps = std::move(edition.Corps);
    Fins = std::move(edition.Fins);
    for (const auto& mot : TrieMots(std::move(edition.Positifs))) ListBox1->addItem(toQString(mot));
    for (const auto& mot : TrieMots(std::move(edition.Negatifs))) ListBox2->addItem(toQString(mot));

    MontrePageDebut();
    PosDebut = PosCorps = PosFin = 0;
    Montre(Page::Debut);
    AjoutPositif = AjoutNegatif = false;
    for (Page page : {Page::Debut, Page::Corps, Page::Fin}) MetCompteur(page);
}

bool TEditScp::Result(LineList& script) {
    const bool remplace = Valide;
    if (remplace) {
        ScriptEdition edition;
        edition.Qualite = fromQString(Edit7->text());
        edition.Debuts = std::move(Debuts);
        edition.Corps = std::move(Corps);
        edition.Fins = std::move(Fins);
        edition.Positifs = Mots(ListBox1);
        edition.Negatifs = Mots(ListBox2);
        Lignes = EcritScript(edition);
        script = Lignes;
    }
    Lignes.clear();
    Debuts.clear();
    Corps.clear();
    Fins.clear();
    return remplace;
}

void TEditScp::Lit2() {
    const std::string* entree = Phrases::Entree(Corps, PosCorps);
    if (!entree) return;
    const EntreeDialogue vue = DecoupeDialogue(*entree);
    Memo2->setPlainText(toQString(vue.Phrase));
    QLineEdit* boites[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    for (size_t i = 0; i < vue.Mots.size(); ++i) boites[i]->setText(toQString(vue.Mots[i]));
}

void TEditScp::Ecrit2() {
    MotsCles mots;
    const QLineEdit* boites[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    for (size_t i = 0; i < mots.size(); ++i) mots[i] = fromQString(boites[i]->text());
    Phrases::Stocke(Corps, PosCorps, AssembleDialogue(mots, fromQString(Memo2->toPlainText())));
}

void TEditScp::Button1Click() {
    Valide = true;
    accept();
}

void TEditScp::Button2Click() { reject(); }

void TEditScp::reject() {
    Valide = false;
    QDialog::reject();
}

void TEditScp::Button3Click() { AjouteMot(Edit6, AjoutPositif); }
void TEditScp::Button4Click() { AjouteMot(Edit8, AjoutNegatif); }
void TEditScp::Button5Click() { SupprimeMot(ListBox1); }
void TEditScp::Button6Click() { SupprimeMot(ListBox2); }

void TEditScp::FormShow() {
    FormResize();
    MontrePageDebut();
}

void TEditScp::FormResize() {
    PageControl1->setGeometry(0, 0, width() - kBande, height());
    const int x = width() - kBande + (kBande - 75) / 2;
    Button2->setGeometry(x, 32, 75, 25);
    Button1->setGeometry(x, 64, 75, 25);
}

void TEditScp::PageControl1Change() {
    const QWidget* feuille = PageControl1->currentWidget();
    Page page;
    if (feuille == TabSheet1) {
        page = Page::Debut;
        PosDebut = 0;
    } else if (feuille == TabSheet2) {
        page = Page::Corps;
        PosCorps = 0;
    } else if (feuille == TabSheet3) {
        page = Page::Fin;
        PosFin = 0;
    } else {
        return;
    }
    MetCompteur(page);
    Montre(page);
}

void TEditScp::SpeedButton1Click() { Precedent(Page::Debut); }
void TEditScp::SpeedButton2Click() { Suivant(Page::Debut); }
void TEditScp::SpeedButton3Click() { Precedent(Page::Corps); }
void TEditScp::SpeedButton4Click() { Precedent(Page::Fin); }
void TEditScp::SpeedButton5Click() { Suivant(Page::Corps); }
void TEditScp::SpeedButton6Click() { Suivant(Page::Fin); }
void TEditScp::SpeedButton7Click() { Ajoute(Page::Fin); }
void TEditScp::SpeedButton8Click() { Supprime(Page::Fin); }
void TEditScp::SpeedButton9Click() { Ajoute(Page::Corps); }
void TEditScp::SpeedButton10Click() { Ajoute(Page::Debut); }
void TEditScp::SpeedButton11Click() { Supprime(Page::Corps); }
void TEditScp::SpeedButton12Click() { Supprime(Page::Debut); }

void TEditScp::Memo1KeyDown(quint16 key, Qt::KeyboardModifiers) {
    if (key == kPageUp) SpeedButton1Click();
    if (key == kPageDown) SpeedButton2Click();
}

void TEditScp::Memo2KeyDown(quint16 key, Qt::KeyboardModifiers) {
    if (key == kPageUp) SpeedButton3Click();
    if (key == kPageDown) SpeedButton5Click();
}

void TEditScp::Memo3KeyDown(quint16 key, Qt::KeyboardModifiers) {
    if (key == kPageUp) SpeedButton4Click();
    if (key == kPageDown) SpeedButton6Click();
}

bool TEditScp::Edit6KeyPress(QChar key) { return EntreeMot(key, Edit6, ListBox1, AjoutPositif); }
bool TEditScp::Edit8KeyPress(QChar key) { return EntreeMot(key, Edit8, ListBox2, AjoutNegatif); }
void TEditScp::ListBox1Click() { SelectionMot(Edit6, ListBox1, AjoutPositif); }
void TEditScp::ListBox2Click() { SelectionMot(Edit8, ListBox2, AjoutNegatif); }

void TEditScp::showEvent(QShowEvent* e) {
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
    QDialog::keyPressEvent(e);
}

bool TEditScp::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    auto* touche = static_cast<QKeyEvent*>(e);
    if (watched == Memo1 || watched == Memo2 || watched == Memo3) {
        const quint16 code = CodeVirtuel(touche->key());
        if (watched == Memo1) Memo1KeyDown(code, touche->modifiers());
        if (watched == Memo2) Memo2KeyDown(code, touche->modifiers());
        if (watched == Memo3) Memo3KeyDown(code, touche->modifiers());
        return false;  // the memo still handles the key
    }
    if ((watched == Edit6 || watched == Edit8) && !touche->text().isEmpty()) {
        const QChar c = touche->text().at(0);
        return watched == Edit6 ? Edit6KeyPress(c) : Edit8KeyPress(c);
    }
    return QDialog::eventFilter(watched, e);
}

void TEditScp::Stocke(Page page) {
    switch (page) {
        case Page::Debut:
            Phrases::Stocke(Debuts, PosDebut, fromQString(Memo1->toPlainText()));
            break;
        case Page::Corps:
            Ecrit2();
            break;
        case Page::Fin:
            Phrases::Stocke(Fins, PosFin, fromQString(Memo3->toPlainText()));
            break;
    }
}

void TEditScp::Montre(Page page) {
    const std::string* entree = nullptr;
    switch (page) {
        case Page::Debut:
            if ((entree = Phrases::Entree(Debuts, PosDebut))) Memo1->setPlainText(toQString(*entree));
            break;
        case Page::Corps:
            Lit2();
            break;
        case Page::Fin:
            if ((entree = Phrases::Entree(Fins, PosFin))) Memo3->setPlainText(toQString(*entree));
            break;
    }
}

void TEditScp::MetCompteur(Page page) {
    switch (page) {
        case Page::Debut:
            Label14->setText(toQString(Phrases::Compteur(PosDebut)));
            break;
        case Page::Corps:
            Label15->setText(toQString(Phrases::Compteur(PosCorps)));
            break;
        case Page::Fin:
            Label16->setText(toQString(Phrases::Compteur(PosFin)));
            break;
    }
}

void TEditScp::Precedent(Page page) {
    Stocke(page);
    Phrases::Precedent(page == Page::Debut ? PosDebut : page == Page::Corps ? PosCorps : PosFin);
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Suivant(Page page) {
    Stocke(page);
    switch (page) {
        case Page::Debut:
            Phrases::Suivant(Debuts, PosDebut);
            break;
        case Page::Corps:
            Phrases::Suivant(Corps, PosCorps);
            break;
        case Page::Fin:
            Phrases::Suivant(Fins, PosFin);
            break;
    }
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Ajoute(Page page) {
    switch (page) {
        case Page::Debut:
            Phrases::Ajoute(Debuts, PosDebut);
            break;
        case Page::Corps:
            Phrases::Ajoute(Corps, PosCorps);
            break;
        case Page::Fin:
            Phrases::Ajoute(Fins, PosFin);
            break;
    }
    Montre(page);
    MetCompteur(page);
}

void TEditScp::Supprime(Page page) {
    // The keyword boxes are left alone: only the phrase box is emptied.
    switch (page) {
        case Page::Debut:
            Phrases::Supprime(Debuts, PosDebut);
            Memo1->clear();
            break;
        case Page::Corps:
            Phrases::Supprime(Corps, PosCorps);
            Memo2->clear();
            break;
        case Page::Fin:
            Phrases::Supprime(Fins, PosFin);
            Memo3->clear();
            break;
    }
    Montre(page);
    MetCompteur(page);
}

void TEditScp::AjouteMot(QLineEdit* edit, bool& ajout) {
    ajout = true;
    edit->clear();
    edit->setFocus();
}

bool TEditScp::EntreeMot(QChar key, QLineEdit* edit, QListWidget* liste, bool& ajout) {
    if (key != QChar(u'\r')) return false;
    const QString texte = edit->text();
    if (ajout) {
        const int place = static_cast<int>(PlaceMot(Mots(liste), fromQString(texte)));
        parProgramme_ = true;
        liste->insertItem(place, texte);
        liste->setCurrentRow(place);
        parProgramme_ = false;
    } else if (QListWidgetItem* choisi = Selection(liste)) {
        choisi->setText(texte);
    }
    ajout = false;
    return true;
}

void TEditScp::SelectionMot(QLineEdit* edit, QListWidget* liste, bool& ajout) {
    if (const QListWidgetItem* choisi = Selection(liste)) edit->setText(choisi->text());
    ajout = false;
}

void TEditScp::SupprimeMot(QListWidget* liste) {
    QListWidgetItem* choisi = Selection(liste);
    if (!choisi) return;
    parProgramme_ = true;
    delete liste->takeItem(liste->row(choisi));
    liste->clearSelection();
    liste->setCurrentItem(nullptr);
    parProgramme_ = false;
}

void TEditScp::MontrePageDebut() {
    parProgramme_ = true;
    PageControl1->setCurrentWidget(TabSheet1);
    parProgramme_ = false;
}
