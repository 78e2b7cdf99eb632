#include "app/mainform.h"

#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/hint.h"
#include "app/integrity.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "interview/dial.h"
#include "scores/meilleurs.h"
#include "utilities/clock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

struct Entree {
    const char* name;
    const char* caption;  // "-" is a separator
    const char* hint;
    QKeySequence shortcut;
    void (TMainForm::*handler)();
};

struct Menu {
    const char* name;
    const char* caption;
    int helpContext;
    std::vector<Entree> entrees;
};

std::vector<Menu> menus() {
    using F = TMainForm;
    return {
        {"FileMenu", "&Fichier", 3,
         {{"Nouveau1", "&Nouveau", "Nouveau script", {}, &F::Nouveau1Click},
          {"N2", "-", "", {}, nullptr},
          {"OpenItem", "&Ouvrir...", "Ouvrir un fichier", QKeySequence("Ctrl+O"), &F::OpenItemClick},
          {"SaveItem", "&Enregistrer", "Enregistrer le fichier en cours", QKeySequence("Ctrl+S"),
           &F::SaveItemClick},
          {"Enregistrersous1", "Enregistrer &sous...", "Enregistrer sous un autre nom", {},
           &F::Enregistrersous1Click},
          {"N1", "-", "", {}, nullptr},
          {"ExitItem", "&Quitter", "Quitter l'application", QKeySequence("Alt+X"), &F::ExitItemClick}}},
        {"Edition1", "&Edition", 4,
         {{"Copier1", "&Copier", "Copier", QKeySequence("Ctrl+C"), &F::Copier1Click},
          {"Coller1", "Co&ller", "Coller", QKeySequence("Ctrl+V"), &F::Coller1Click}}},
        {"Dialogue2", "&Dialogue", 5,
         {{"Commencerdialogue1", "&Commencer dialogue", "Commencer dialogue", QKeySequence("F2"),
           &F::Commencerdialogue1Click},
          {"Terminerdialogue1", "&Terminer dialogue", "Termine le dialogue", {}, &F::Terminerdialogue1Click},
          {"N4", "-", "", {}, nullptr},
          {"Top101", "To&p10", "Meilleurs du top 10", {}, &F::Top101Click},
          {"N3", "-", "", {}, nullptr},
          {"Script1", "&Script", "Script", {}, &F::Script1Click}}},
        {"Utilitaires1", "&Utilitaires", 6,
         {{"Calendrier1", "&Calendrier", "Calendrier", {}, &F::Calendrier1Click},
          {"Calculatrice1", "C&alculatrice", "Calculatrice", {}, &F::Calculatrice1Click},
          {"Horloge1", "&Horloge", "Horloge", {}, &F::Horloge1Click}}},
        {"Section1", "&Fenêtre", 7,
         {{"Dialogue1", "&Dialogue", "Dialogue", {}, &F::Dialogue1Click},
          {"Rcapitulatif1", "&Récapitulatif", "Récapitulatif", {}, &F::Rcapitulatif1Click}}},
        {"Help1", "&Aide", 8,
         {{"Sommaire1", "&Sommaire", "Sommaire de l'aide", {}, &F::HContents},
          {"Rechercher1", "&Rechercher", "Rechercher", {}, &F::HSearch},
          {"Utiliserlaide1", "&Utiliser l'aide", "Utiliser l'aide", {}, &F::HowToUse},
          {"N5", "-", "", {}, nullptr},
          {"About1", "&A propos", "Informations sur le logiciel, la version", {}, &F::About1Click}}},
    };
}

const QString kFiltre = QStringLiteral("Fichiers dialogue (*.dia);;Fichiers script (*.scp)");

std::string chemin(const QString& dossier, const char* fichier) {
    return QFile::encodeName(QDir(dossier).filePath(QString::fromLatin1(fichier))).toStdString();
}

}  // namespace

TMainForm::TMainForm(Messages& messages, FileDialogs& files, ModalRunner& modals, HelpEngine& help,
                     ClockReader& horloge, QWidget* parent)
    : QMainWindow(parent), messages_(messages), files_(files), modals_(modals), help_(help), horloge_(horloge) {
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Vocarel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/vocarel.svg")));

    ClientArea = new QMdiArea(this);
    ClientArea->setObjectName("ClientArea");
    ClientArea->setBackground(palette().dark());
    setCentralWidget(ClientArea);

    creeMenus();
    creeOutils();

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName("StatusPanel0");
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName("StatusPanel1");
    StatusPanel1->setAlignment(Qt::AlignCenter);
    statusBar()->setObjectName("StatusBar");
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addPermanentWidget(StatusPanel1, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();

    // FormCreate: hints reach the status bar; a changed program file is told
    // once its check, started here, has read the whole file.
    qApp->installEventFilter(this);
    integrite_ = std::make_unique<IntegrityCheck>(
        QCoreApplication::applicationFilePath(), this,
        [this](const QString& warning) { messages_.information(this, warning); });
}

TMainForm::~TMainForm() = default;

void TMainForm::creeMenus() {
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(m.name);
        menu->installEventFilter(this);
        helpContexts_[menu] = m.helpContext;
        connect(menu, &QMenu::hovered, this, [this](QAction* action) { ShowHint(action->statusTip()); });
        for (const Entree& e : m.entrees) {
            if (QString::fromLatin1(e.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(e.name);
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(e.caption));
            action->setObjectName(e.name);
            applyHint(action, QString::fromUtf8(e.hint));
            action->setShortcut(e.shortcut);
            // The frame's keys work whichever child has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
            const auto handler = e.handler;
            connectGuarded(messages_, action, &QAction::triggered, this, handler);
        }
    }
}

QToolButton* TMainForm::outil(const char* name, const QString& hint, const QString& icon,
                              void (TMainForm::*handler)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::NoFocus);
    applyHint(button, hint);
    connectGuarded(messages_, button, &QToolButton::clicked, this, handler);
    return button;
}

void TMainForm::creeOutils() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("SpeedPanel");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    SpeedPanel = bar;
    const auto gap = [bar] {
        auto* space = new QWidget(bar);
        space->setFixedWidth(12);
        bar->addWidget(space);
    };
    bar->addWidget(outil("SpeedButton1", QStringLiteral("Nouveau script"), "nouveau", &TMainForm::Nouveau1Click));
    bar->addWidget(outil("OpenBtn", QStringLiteral("Ouvrir|"), "ouvrir", &TMainForm::OpenItemClick));
    bar->addWidget(outil("SaveBtn", QStringLiteral("Enregistrer|"), "enregistrer", &TMainForm::SaveItemClick));
    gap();
    bar->addWidget(
        outil("SpeedButton2", QStringLiteral("Nouveau dialogue"), "chrono", &TMainForm::Commencerdialogue1Click));
    bar->addWidget(
        outil("SpeedButton3", QStringLiteral("Terminer dialogue"), "porte", &TMainForm::Terminerdialogue1Click));
    bar->addWidget(
        outil("SpeedButton4", QStringLiteral("Récapitulatif"), "question", &TMainForm::Rcapitulatif1Click));
    gap();
    bar->addWidget(outil("SpeedButton5", QStringLiteral("Script"), "script", &TMainForm::Script1Click));
    addToolBar(Qt::TopToolBarArea, bar);
}

void TMainForm::setFenetres(const Fenetres& fenetres) {
    fenetres_ = fenetres;
    if (!fenetres_.Dial) return;
    dialWindow_ = ClientArea->addSubWindow(fenetres_.Dial, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                               Qt::WindowTitleHint);
    dialWindow_->setSystemMenu(nullptr);
    dialWindow_->showMaximized();
    connect(fenetres_.Dial, &TDial::refusedCharacter, this,
            [this](QChar character) { ShowHint(refusedCharacterText(character)); });
}

void TMainForm::runGuarded(const std::function<void()>& handler) { guarded(messages_, this, handler); }

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TMainForm::FormShow() {
    resize(width() - 10, height());
    setWindowState(windowState() | Qt::WindowMaximized);
    RepDepart = QDir::currentPath();
    help_.setHelpFile(QDir(RepDepart).filePath(QStringLiteral("Vocarel.hlp")));
    Chargeini();
    if (fenetres_.Dial) fenetres_.Dial->FormShow();
}

void TMainForm::Chargeini() { runGuarded([this] { palmares.Chargeini(chemin(RepDepart, FichierScores)); }); }

void TMainForm::Sauveini() { runGuarded([this] { palmares.Sauveini(chemin(RepDepart, FichierScores)); }); }

void TMainForm::MeilleurScore(const std::string& nom, int score) { palmares.MeilleurScore(nom, score); }

void TMainForm::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
    qApp->removeEventFilter(this);
}

void TMainForm::FormClose() {
    if (!QDir::setCurrent(RepDepart)) {
        // The start folder has gone: the scores cannot be written there, but
        // refusing to close would only trap the user.
        messages_.error(this, errorBoxText(QStringLiteral("Le dossier de départ %1 n'existe plus : les "
                                                          "meilleurs scores de cette séance ne sont pas "
                                                          "enregistrés")
                                               .arg(RepDepart)));
        return;
    }
    Sauveini();
}

void TMainForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TMainForm::FormResize() { StatusPanel0->setFixedWidth(std::max(0, frameGeometry().width() - 100)); }

void TMainForm::ShowHint(const QString& hint) { StatusPanel0->setText(hint); }

void TMainForm::Timer1Timer() { StatusPanel1->setText(toQString(Clock::timeText(horloge_.now()))); }

bool TMainForm::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) ShowHint(statusHintOf(widget));
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const auto found = helpContexts_.find(menu);
            if (found != helpContexts_.end()) {
                help_.context(found->second);
                return true;
            }
        } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
            aideContextuelle();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::aideContextuelle() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QVariant context = w->property("helpContext");
        if (context.isValid()) {
            help_.context(context.toInt());
            return;
        }
    }
}

void TMainForm::montre(QDialog* fenetre) {
    if (fenetre) modals_.run(*fenetre);
}

void TMainForm::Nouveau1Click() { fenetres_.Dial->NouveauScp(); }

void TMainForm::OpenItemClick() {
    const auto name = files_.openFile(this, kFiltre);
    if (!name) return;
    // The chosen file's folder becomes the current one, as the open dialog leaves it.
    QDir::setCurrent(QFileInfo(*name).absolutePath());
    fenetres_.Dial->Ouvrir(*name);
}

void TMainForm::SaveItemClick() { fenetres_.Dial->Sauver(); }

void TMainForm::Enregistrersous1Click() {
    fenetres_.Dial->SaveAs();
    fenetres_.Dial->Sauver();
}

void TMainForm::ExitItemClick() { close(); }
void TMainForm::Commencerdialogue1Click() { fenetres_.Dial->Nouveaudial(); }
void TMainForm::Terminerdialogue1Click() { fenetres_.Dial->Terminer(); }

void TMainForm::Top101Click() {
    if (!fenetres_.Meilleurs) return;
    RemplitMeilleurs(*fenetres_.Meilleurs, palmares);
    montre(fenetres_.Meilleurs);
}

void TMainForm::Script1Click() { fenetres_.Dial->Script(); }
void TMainForm::Calendrier1Click() { montre(fenetres_.Calendrier); }
void TMainForm::Calculatrice1Click() { montre(fenetres_.Pocket); }
void TMainForm::Horloge1Click() { montre(fenetres_.Horloge); }
void TMainForm::Dialogue1Click() { fenetres_.Dial->Dialogue(); }
void TMainForm::Rcapitulatif1Click() { fenetres_.Dial->Recap(); }
void TMainForm::HContents() { help_.contents(); }
void TMainForm::HSearch() { help_.search(QString()); }
void TMainForm::HowToUse() { help_.helpOnHelp(); }
void TMainForm::About1Click() { montre(fenetres_.AboutBox); }

void TMainForm::Copier1Click() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) memo->copy();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) line->copy();
}

void TMainForm::Coller1Click() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus); memo && !memo->isReadOnly()) memo->paste();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) line->paste();
}
