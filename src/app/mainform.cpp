/*
 * Builds the program's frame window and routes every menu and tool command to a handler that
 * mostly forwards to the dialogue window or runs a lazily built dialog modally. Menus come from
 * the menus() table and tool buttons from kOutils, each wired through connectGuarded with
 * messages_. The status line is shared state: ShowHint shows a transient hint or, without one, the
 * lasting texts annonce_, note_, avis_ and fait_. Start-up runs in order: the constructor builds
 * the widgets, the first showEvent sets the icons and records the start folder and scores, and the
 * first paint queues apresPremierePeinture, which ends by emitting premierePeinture. Closing asks
 * the dialogue window first, then writes the scores back to the start folder if this run offered a
 * new one.
 */
#include "app/mainform.h"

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

#include "app/dessinssvg.h"
#include "app/integrity.h"
#include "editor/editscp.h"
#include "editor/verificateurwindow.h"
#include "interview/dial.h"
#include "interview/extension.h"
#include "offre/ui/donneesoffre.h"
#include "offre/ui/offrewindow.h"
#include "scores/palmareswindow.h"
#include "scores/verrou.h"
#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/hint.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "speech/lecteur.h"
#include "text/textfile.h"
#include "utilities/clock.h"

namespace {

// One menu command: object name, UTF-8 caption with & before the access key, status-bar hint,
// optional shortcut and the member run when triggered; separator rows carry a null handler.
struct Entree {
    const char* name;
    const char* caption;  // "-" is a separator
    const char* hint;
    QKeySequence shortcut;
    void (TMainForm::*handler)();
};

// One menu of the bar, with the help context F1 opens while the menu has the keyboard (see
// eventFilter), and its entries in display order.
struct Menu {
    const char* name;
    const char* caption;
    int helpContext;
    std::vector<Entree> entrees;
};

// Object names matter: creeOutils, poseIcones, placeDial and Lireavoixhaute1Click look up the
// actions named "Lireavoixhaute1" and "Voix1", so renaming those entries breaks the lookups.
std::vector<Menu> menus() {
    using F = TMainForm;
    return {
        {"FileMenu",
         "&Fichier",
         3,
         {{"Nouveau1", "&Nouveau", "Nouveau script", {}, &F::Nouveau1Click},
          {"Nouveauscriptoffre1",
           "Nouveau script &depuis une offre...",
           "Construire un script de recruteur pour le poste d'une offre d'emploi",
           {},
           &F::Nouveauscriptoffre1Click},
          {"N2", "-", "", {}, nullptr},
          {"OpenItem", "&Ouvrir...", "Ouvrir un fichier", QKeySequence("Ctrl+O"), &F::OpenItemClick},
          {"SaveItem", "&Enregistrer", "Enregistrer le fichier en cours", QKeySequence("Ctrl+S"),
           &F::SaveItemClick},
          {"Enregistrersous1",
           "Enregistrer &sous...",
           "Enregistrer sous un autre nom",
           {},
           &F::Enregistrersous1Click},
          {"Exporterbilan1",
           "E&xporter le bilan...",
           "Exporter le bilan de l'entretien (page web ou PDF)",
           {},
           &F::Exporterbilan1Click},
          {"Imprimerbilan1",
           "&Imprimer le bilan...",
           "Imprimer le bilan de l'entretien",
           {},
           &F::Imprimerbilan1Click},
          {"N1", "-", "", {}, nullptr},
          {"ExitItem", "&Quitter", "Quitter l'application", QKeySequence("Alt+X"), &F::ExitItemClick}}},
        {"Edition1",
         "&Edition",
         4,
         {{"Copier1", "&Copier", "Copier", QKeySequence("Ctrl+C"), &F::Copier1Click},
          {"Coller1", "Co&ller", "Coller", QKeySequence("Ctrl+V"), &F::Coller1Click}}},
        {"Dialogue2",
         "&Dialogue",
         5,
         {{"Commencerdialogue1", "&Commencer dialogue", "Commencer dialogue", QKeySequence("F2"),
           &F::Commencerdialogue1Click},
          {"Terminerdialogue1", "&Terminer dialogue", "Termine le dialogue", {}, &F::Terminerdialogue1Click},
          {"N4", "-", "", {}, nullptr},
          {"Top101", "To&p10", "Meilleurs du top 10", {}, &F::Top101Click},
          {"Progres1", "P&rogrès", "Progrès au fil des entretiens", {}, &F::Progres1Click},
          {"N3", "-", "", {}, nullptr},
          {"Script1", "&Script", "Script", {}, &F::Script1Click},
          {"Verifierlescript1", "&Vérifier le script", "Vérifier le script", {}, &F::Verifierlescript1Click},
          {"N6", "-", "", {}, nullptr},
          {"Lireavoixhaute1", "&Lire à voix haute", "Lire à voix haute les phrases du recruteur",
           QKeySequence("Ctrl+L"), &F::Lireavoixhaute1Click},
          {"Voix1", "V&oix...", "Choisir la voix, le débit et le volume de la lecture", {}, &F::Voix1Click}}},
        {"Utilitaires1",
         "&Utilitaires",
         6,
         {{"Calendrier1", "&Calendrier", "Calendrier", {}, &F::Calendrier1Click},
          {"Calculatrice1", "C&alculatrice", "Calculatrice", {}, &F::Calculatrice1Click},
          {"Horloge1", "&Horloge", "Horloge", {}, &F::Horloge1Click}}},
        {"Section1",
         "Fe&nêtre",
         7,
         {{"Dialogue1", "&Dialogue", "Dialogue", {}, &F::Dialogue1Click},
          {"Rcapitulatif1", "&Récapitulatif", "Récapitulatif", {}, &F::Rcapitulatif1Click},
          {"Analyse1", "&Analyse", "Analyse des réponses", {}, &F::Analyse1Click}}},
        {"Help1",
         "&Aide",
         8,
         {{"Sommaire1", "&Sommaire", "Sommaire de l'aide", {}, &F::HContents},
          {"Rechercher1", "&Rechercher", "Rechercher", {}, &F::HSearch},
          {"Utiliserlaide1", "&Utiliser l'aide", "Utiliser l'aide", {}, &F::HowToUse},
          {"N5", "-", "", {}, nullptr},
          {"About1", "&A propos", "Informations sur le logiciel, la version", {}, &F::About1Click}}},
    };
}

// The dialogue window's script checked with the common words of the start folder.
std::vector<Constat> constatsDuScript(const TDial& dial, const QString& repDepart) {
    // An empty start folder, before FormShow has set it, falls back to the current folder; when no
    // common-word list loads, a default MotsCourants is used and the script is still checked.
    const auto courants = ChargeMotsCourants(repDepart.isEmpty() ? QDir::currentPath() : repDepart);
    return VerifieScript(dial.scriptText(), courants.value_or(MotsCourants()));
}

// Joins the file name to the folder and encodes it in the local file-system encoding, as the
// std::string paths the scores code takes.
std::string chemin(const QString& dossier, const char* fichier) {
    return QFile::encodeName(QDir(dossier).filePath(QString::fromLatin1(fichier))).toStdString();
}

}  // namespace

TMainForm::TMainForm(Messages& messages, FileDialogs& files, ModalRunner& modals, HelpEngine& help,
                     ClockReader& horloge, Palmares& palmares, const Fenetres& fenetres)
    : palmares(palmares),
      messages_(messages),
      files_(files),
      modals_(modals),
      help_(help),
      horloge_(horloge),
      fenetres_(fenetres),
      icones_(dessineOutils()) {
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Vocarel"));

    // placeDial puts the dialogue window into this MDI area as a maximised subwindow.
    ClientArea = new QMdiArea(this);
    ClientArea->setObjectName("ClientArea");
    ClientArea->setBackground(palette().dark());
    setCentralWidget(ClientArea);

    // Menus before the tool bar: creeOutils fetches the Lireavoixhaute1 action that creeMenus
    // makes.
    creeMenus();
    creeOutils();

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName("StatusPanel0");
    StatusPanel0->setTextFormat(Qt::PlainText);  // the script's errors quote it
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName("StatusPanel1");
    StatusPanel1->setAlignment(Qt::AlignCenter);
    statusBar()->setObjectName("StatusBar");
    statusBar()->addWidget(StatusPanel0);
    // The clock panel takes the remaining width with stretch 1, while FormResize gives the hint
    // panel a fixed width.
    statusBar()->addPermanentWidget(StatusPanel1, 1);
    // After the status labels exist, since placeDial's callbacks write to StatusPanel0 through
    // ShowHint.
    placeDial();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Ticks once a second to refresh the clock panel; the panel stays empty until the first tick.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();

    // FormCreate: hints reach the status bar.
    qApp->installEventFilter(this);
}

// Defined here, where the headers of DessinsSvg and IntegrityCheck are included, so their
// unique_ptr members are destroyed as complete types.
TMainForm::~TMainForm() = default;

// Each menu also gets this frame as event filter, so F1 on an open menu reaches its help context,
// and its hovered signal shows the action's status tip.
void TMainForm::creeMenus() {
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(m.name);
        menu->installEventFilter(this);
        helpContexts_[menu] = m.helpContext;
        connect(menu, &QMenu::hovered, this, [this](QAction* action) { ShowHint(action->statusTip()); });
        for (const Entree& e : m.entrees) {
            // Separator rows are recognised by caption alone; they still keep their object name.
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
            // Like the tool buttons, the command reaches its handler through connectGuarded with
            // messages_.
            connectGuarded(messages_, action, &QAction::triggered, this, handler);
        }
    }
}

namespace {

// The tool bar's buttons, in order; a null name leaves a gap.
struct Outil {
    // A null name marks a gap in the bar; the row's other fields are then unused.
    const char* name;
    const char* hint;
    const char* icone;
    void (TMainForm::*handler)();
};

// Then comes the button of the reading-aloud command, whose icon is the command's.
const Outil kOutils[] = {
    {"SpeedButton1", "Nouveau script", "nouveau", &TMainForm::Nouveau1Click},
    {"OpenBtn", "Ouvrir|", "ouvrir", &TMainForm::OpenItemClick},
    {"SaveBtn", "Enregistrer|", "enregistrer", &TMainForm::SaveItemClick},
    {nullptr, nullptr, nullptr, nullptr},
    {"SpeedButton2", "Nouveau dialogue", "chrono", &TMainForm::Commencerdialogue1Click},
    {"SpeedButton3", "Terminer dialogue", "porte", &TMainForm::Terminerdialogue1Click},
    {"SpeedButton4", "Récapitulatif", "question", &TMainForm::Rcapitulatif1Click},
    {"SpeedButton7", "Progrès", "progres", &TMainForm::Progres1Click},
    {nullptr, nullptr, nullptr, nullptr},
    {"SpeedButton5", "Script", "script", &TMainForm::Script1Click},
    {nullptr, nullptr, nullptr, nullptr},
};
// One size for drawing the SVGs and for the buttons' icon size, so the drawn pixmaps and the
// buttons agree.
const QSize kTailleOutil(24, 24);

}  // namespace

// One drawing per named row of kOutils, in table order, then the voice icon last; poseIcones takes
// them back by the same index. Example: 11 rows with 3 gaps give tool pixmaps 0 to 7 and the voice
// icon at 8.
std::unique_ptr<DessinsSvg> TMainForm::dessineOutils() const {
    std::vector<DessinsSvg::Dessin> dessins;
    const auto icone = [](const char* nom) {
        return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(nom));
    };
    for (const Outil& o : kOutils)
        if (o.name) dessins.push_back({icone(o.icone), kTailleOutil});
    dessins.push_back({icone("voix"), kTailleOutil});
    return std::make_unique<DessinsSvg>(std::move(dessins), devicePixelRatioF());
}

// Tool buttons take no focus, so a click leaves the keyboard focus on the widget being edited,
// which Copier1Click, Coller1Click and aideContextuelle read.
QToolButton* TMainForm::outil(const char* name, const QString& hint, void (TMainForm::*handler)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIconSize(kTailleOutil);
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
    // The bar cannot be hidden: its toggle action is invisible and its context menu is suppressed.
    bar->toggleViewAction()->setVisible(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    SpeedPanel = bar;
    // Gaps become fixed 12-pixel spacers; named rows become buttons kept in outils_ in table
    // order, the order in which poseIcones hands out icons.
    for (const Outil& o : kOutils) {
        if (!o.name) {
            auto* space = new QWidget(bar);
            space->setFixedWidth(12);
            bar->addWidget(space);
            continue;
        }
        QToolButton* button = outil(o.name, QString::fromUtf8(o.hint), o.handler);
        outils_.push_back(button);
        bar->addWidget(button);
    }
    // The button is the menu command itself: its check mark, state and hints follow the command's.
    QAction* lire = findChild<QAction*>("Lireavoixhaute1");
    lire->setIconVisibleInMenu(false);
    auto* parler = new QToolButton(this);
    parler->setObjectName("SpeedButton6");
    parler->setAutoRaise(true);
    parler->setIconSize(kTailleOutil);
    parler->setFocusPolicy(Qt::NoFocus);
    parler->setDefaultAction(lire);
    // The hint is rebuilt as the action's tooltip and status tip joined by '|', the same form the
    // kOutils hints pass to applyHint.
    applyHint(parler, lire->toolTip() + QLatin1Char('|') + lire->statusTip());
    bar->addWidget(parler);
    addToolBar(Qt::TopToolBarArea, bar);
}

// The tool bar's icons, drawn while the frame was being built.
void TMainForm::poseIcones() {
    // n walks outils_ in the order dessineOutils listed the drawings, so after the loop it indexes
    // the voice icon.
    std::size_t n = 0;
    for (QToolButton* button : outils_) button->setIcon(QIcon(icones_->pixmap(n++)));
    findChild<QAction*>("Lireavoixhaute1")->setIcon(QIcon(icones_->pixmap(n)));
    // The drawings are dropped once set; this runs once only, because showEvent calls it on the
    // first show alone.
    icones_.reset();
}

void TMainForm::placeDial() {
    // The reading-aloud commands are tied to the reader, with a callback that stores in note_ why
    // reading is unavailable and refreshes the status line.
    relieCommandes(fenetres_.lecteur, findChild<QAction*>("Lireavoixhaute1"), findChild<QAction*>("Voix1"),
                   [this](const QString& texte) {
                       note_ = texte;
                       ShowHint(QString());
                   });
    QMdiSubWindow* sub = ClientArea->addSubWindow(
        &fenetres_.Dial, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only a title bar and no system menu: the subwindow has no close or minimise buttons.
    sub->setSystemMenu(nullptr);
    sub->showMaximized();
    // A refused character is shown as a transient hint, while compteRendu sets fait_, which stays
    // until the next report replaces it.
    connect(&fenetres_.Dial, &TDial::refusedCharacter, this,
            [this](char32_t character) { ShowHint(refusedCharacterText(character)); });
    connect(&fenetres_.Dial, &TDial::compteRendu, this, [this](const QString& texte) {
        fait_ = texte;
        ShowHint(QString());
    });
}

// The findings window leads to the editor from the moment it exists.
TVerification& TMainForm::verification() {
    // isBuilt is read before the dereference builds the window, so the jump to a finding is
    // connected once, on the first call.
    const bool nouvelle = !fenetres_.Verification.isBuilt();
    TVerification& fenetre = *fenetres_.Verification;
    if (nouvelle)
        connectGuarded(messages_, &fenetre, &TVerification::constatChoisi, this, &TMainForm::allerAuConstat);
    return fenetre;
}

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Only the first show does the setup; later shows just pass to the base class.
    if (shown_) return;
    shown_ = true;
    poseIcones();
    FormShow();
}

void TMainForm::FormShow() {
    resize(width() - 10, height());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The start folder is the current folder at first show; scores, help file, common words,
    // referential and the start script are looked up there.
    RepDepart = QDir::currentPath();
    help_.setHelpFile(QDir(RepDepart).filePath(QStringLiteral("Vocarel.hlp")));
    Chargeini();
    fenetres_.Dial.FormShow();
    // Only remembered here; the check itself waits for apresPremierePeinture.
    verifieAuDepart_ = QFileInfo::exists(QDir(RepDepart).filePath(QStringLiteral("Recrut.scp")));
}

// What the frame does not show at once waits for its first paint: the icon,
// drawn from its SVG at four sizes for the window manager, the check of the
// start script, told in the status bar (together a tenth of the start-up), and
// the check of the program file.
void TMainForm::apresPremierePeinture() {
    setWindowIcon(QIcon(QStringLiteral(":/icons/vocarel.svg")));
    if (verifieAuDepart_) annonceErreurs();
    // Told once the whole file is read, on a thread that would otherwise take
    // a processor from the start-up.
    integrite_ = std::make_unique<IntegrityCheck>(
        QCoreApplication::applicationFilePath(), this,
        [this](const QString& warning) { messages_.information(this, warning); });
    // Emitted last and synchronously, so main's handlers for speech, dictionary and waiting
    // interviews run after these checks.
    emit premierePeinture();
}

void TMainForm::Chargeini() {
    // The scores file is read from the start folder, with guarded given messages_ and this frame.
    guarded(messages_, this, [this] { palmares.Chargeini(chemin(RepDepart, FichierScores)); });
}

void TMainForm::Sauveini() {
    // SauveiniVerrouille writes the scores to the same start-folder path Chargeini read from.
    guarded(messages_, this, [this] { SauveiniVerrouille(palmares, chemin(RepDepart, FichierScores)); });
}

void TMainForm::MeilleurScore(const std::string& nom, int score) { palmares.MeilleurScore(nom, score); }

void TMainForm::closeEvent(QCloseEvent* e) {
    // Annuler, or a save that failed, keeps the program open with its texts.
    bool fermer = false;
    // If the confirmation fails inside guarded, fermer keeps its false value and the close is
    // refused.
    guarded(messages_, this, [&] { fermer = fenetres_.Dial.ConfirmeFermeture(); });
    if (!fermer) {
        e->ignore();
        return;
    }
    // The dialogue window ends its run first, then the scores are written, and last the
    // application-wide filter from the constructor is removed.
    fenetres_.Dial.Quitte();
    FormClose();
    e->accept();
    qApp->removeEventFilter(this);
}

void TMainForm::FormClose() {
    // setCurrent's result doubles as the test that the start folder still exists.
    const bool retour = QDir::setCurrent(RepDepart);
    // A run without a new score leaves the score file alone, and loses nothing.
    if (!palmares.AOffert()) return;
    if (!retour) {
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

// Leaves 100 pixels of the frame's width for the clock, never going below zero. Example: a
// 1280-pixel frame gives the hint panel 1180.
void TMainForm::FormResize() { StatusPanel0->setFixedWidth(std::max(0, frameGeometry().width() - 100)); }

// Where no hint stands: the script's errors, why reading aloud is unavailable,
// and the last save: the pointer entering a widget does not wipe them.
void TMainForm::ShowHint(const QString& hint) {
    // A non-empty hint replaces everything; an empty one shows the non-empty lasting texts in the
    // order annonce_, note_, avis_, fait_, two spaces apart, or clears the panel when all are
    // empty.
    QStringList fond;
    for (const QString& texte : {annonce_, note_, avis_, fait_})
        if (!texte.isEmpty()) fond << texte;
    StatusPanel0->setText(hint.isEmpty() ? fond.join(QStringLiteral("  ")) : hint);
}

void TMainForm::AvisDeFond(const QString& avis) {
    avis_ = avis;
    ShowHint(QString());
}

// The time comes from the injected ClockReader, so the panel follows whichever clock the frame was
// given.
void TMainForm::Timer1Timer() { StatusPanel1->setText(toQString(Clock::timeText(horloge_.now()))); }

bool TMainForm::event(QEvent* e) {
    // Status tips sent to the frame go through ShowHint and are consumed, so an empty tip brings
    // back the lasting texts instead of blanking the bar.
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    // The first paint queues apresPremierePeinture instead of calling it, so it runs after this
    // paint is delivered; peinte_ keeps it to once.
    if (e->type() == QEvent::Paint && !peinte_) {
        peinte_ = true;
        QMetaObject::invokeMethod(this, &TMainForm::apresPremierePeinture, Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    // Entering any widget of this frame shows that widget's hint; widgets of other top-level
    // windows are left alone.
    if (e->type() == QEvent::Enter && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) ShowHint(statusHintOf(widget));
    }
    // F1 on a menu opens that menu's help context, and elsewhere in the frame the focused
    // widget's; the key is consumed in both cases, while a menu with no recorded context passes it
    // on.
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
    // Walks up from the focused widget to the first one with a helpContext property; with no focus
    // or no such property, nothing opens.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QVariant context = w->property("helpContext");
        if (context.isValid()) {
            help_.context(context.toInt());
            return;
        }
    }
}

void TMainForm::montre(QDialog& fenetre) { modals_.run(fenetre); }

void TMainForm::Nouveau1Click() {
    fenetres_.Dial.NouveauScp();
    // A new script clears the error notice, since the old script's errors no longer apply.
    annonce_.clear();
    ShowHint(QString());
}

// The script built from an offer is saved under a name the person chooses, then
// opened as any script and shown in the editor for review.
void TMainForm::Nouveauscriptoffre1Click() {
    // The referential is read from the start folder, or from the current one before FormShow has
    // set it.
    const auto referentiel = ChargeReferentiel(RepDepart.isEmpty() ? QDir::currentPath() : RepDepart);
    TOffre fenetre(messages_, files_, *referentiel, this);
    // Nothing is written unless the dialog was accepted and holds a built result.
    if (modals_.run(fenetre) != QDialog::Accepted || !fenetre.construit()) return;
    const auto name =
        files_.saveFileOfType(this, QStringLiteral("Fichiers script (*.scp)"), nullptr, QString());
    // A cancelled save dialog, or a refusal to leave the current script, stops before any file is
    // written.
    if (!name || !fenetres_.Dial.ConfirmeOuverture(*name)) return;
    // Written with the full chosen path, before the current folder moves to the file's folder.
    TextFile::writeLines(QFile::encodeName(*name).toStdString(), EcritScript(fenetre.construit()->script));
    QDir::setCurrent(QFileInfo(*name).absolutePath());
    fenetres_.Dial.Ouvrir(*name);
    // When Ouvrir did not take the file, FichierScript differs and the editor is not opened;
    // otherwise Script1Click also announces the script's errors.
    if (fenetres_.Dial.FichierScript != *name) return;
    Script1Click();
}

void TMainForm::OpenItemClick() {
    const auto name = files_.openFile(this, QString::fromLatin1(kFiltreOuvrir));
    if (!name) return;
    // Asked before the current folder changes, where a bare script name is written.
    if (!fenetres_.Dial.ConfirmeOuverture(*name)) return;
    // The chosen file's folder becomes the current one, as the open dialog leaves it.
    QDir::setCurrent(QFileInfo(*name).absolutePath());
    fenetres_.Dial.Ouvrir(*name);
    // Errors are announced only when the dialogue window actually took this file.
    if (fenetres_.Dial.FichierScript == *name) annonceErreurs();
}

void TMainForm::SaveItemClick() { fenetres_.Dial.Sauver(); }

void TMainForm::Enregistrersous1Click() { fenetres_.Dial.EnregistreSous(); }

void TMainForm::ExitItemClick() { close(); }
void TMainForm::Commencerdialogue1Click() { fenetres_.Dial.Nouveaudial(); }
void TMainForm::Terminerdialogue1Click() { fenetres_.Dial.Terminer(); }

void TMainForm::Top101Click() {
    // Refilled from palmares before each showing, so this run's scores appear.
    RemplitMeilleurs(*fenetres_.Meilleurs, palmares);
    montre(*fenetres_.Meilleurs);
}

void TMainForm::Progres1Click() {
    // ChargeProgres reports its own failure, so a false result just stops here.
    if (!fenetres_.ChargeProgres()) return;
    montre(*fenetres_.Progres);
}

void TMainForm::Script1Click() {
    fenetres_.Dial.Script();
    // Once the editor is done, the error notice is recomputed for the script as it now stands.
    annonceErreurs();
}

void TMainForm::Verifierlescript1Click() {
    TVerification& fenetre = verification();
    // The findings are recomputed on every call, and the window is shown and raised whether it is
    // new or already open.
    fenetre.Montre(constatsDuScript(fenetres_.Dial, RepDepart));
    fenetre.show();
    fenetre.raise();
    fenetre.activateWindow();
}

void TMainForm::annonceErreurs() {
    annonce_ = AnnonceErreurs(constatsDuScript(fenetres_.Dial, RepDepart));
    ShowHint(QString());
}

// The editor opens on the entry, and the list then shows the script as the editor left it.
void TMainForm::allerAuConstat(int index) {
    // Copied by value, because Verifierlescript1Click below replaces the findings a reference
    // would point into; at() checks the index against the current findings.
    const Constat constat = fenetres_.Verification->constats().at(static_cast<size_t>(index));
    // The entry is handed to the editor before Script1Click shows it; the findings list is then
    // rebuilt from the edited script.
    fenetres_.EditScp->AuProchainAffichage(constat.section, constat.entree);
    Script1Click();
    Verifierlescript1Click();
}

void TMainForm::Lireavoixhaute1Click() {
    // The reader follows the checkable action's state, which the menu entry and the tool button
    // share.
    fenetres_.lecteur.setActive(findChild<QAction*>("Lireavoixhaute1")->isChecked());
}

void TMainForm::Voix1Click() { montre(*fenetres_.Voix); }
void TMainForm::Calendrier1Click() { montre(*fenetres_.Calendrier); }
void TMainForm::Calculatrice1Click() { montre(*fenetres_.Pocket); }
void TMainForm::Horloge1Click() { montre(*fenetres_.Horloge); }
void TMainForm::Dialogue1Click() { fenetres_.Dial.Dialogue(); }
void TMainForm::Rcapitulatif1Click() { fenetres_.Dial.Recap(); }
void TMainForm::Analyse1Click() { fenetres_.Dial.Analyse(); }
void TMainForm::Exporterbilan1Click() { fenetres_.Dial.ExporterBilan(); }
void TMainForm::Imprimerbilan1Click() { fenetres_.Dial.ImprimerBilan(); }
void TMainForm::HContents() { help_.contents(); }
void TMainForm::HSearch() { help_.search(QString()); }
void TMainForm::HowToUse() { help_.helpOnHelp(); }
void TMainForm::About1Click() { montre(*fenetres_.AboutBox); }

// Copies from whichever plain-text or line editor has focus; with any other focus, nothing
// happens.
void TMainForm::Copier1Click() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) memo->copy();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) line->copy();
}

void TMainForm::Coller1Click() {
    QWidget* focus = QApplication::focusWidget();
    // Pastes only into an editable editor; read-only editors and other widgets are left untouched.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus); memo && !memo->isReadOnly()) memo->paste();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) line->paste();
}
