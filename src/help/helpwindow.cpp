/*
 * Builds the non-modal help window and carries out the help commands. Every command first calls
 * Charge, which reads the help file again from the set path or the first fallback folder that
 * holds it. Charge refills the keyword list and keeps either the parsed file or an error message.
 * The command then shows a page and brings the window forward with Ouvre. Pages come from the
 * loaded file, else from Interne, the built-in help on help, and each topic shown is pushed onto
 * Historique so that Précédent can step back.
 */
#include "help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/qtext.h"
#include "text/error.h"

namespace {

const char* const HelpFileName = "Vocarel.hlp";

// Shown by "Utiliser l'aide" when the help file is missing or has no such
// topic: the window must be able to explain itself on its own.
LineList builtInHelpOnHelp() {
    // These lines are parsed like the help file itself, so they must stay valid in its format and
    // keep the utiliser-aide topic that helpOnHelp looks up.
    const char* const lines[] = {
        "@sujet utiliser-aide",
        "@titre Utiliser l'aide",
        "La fenêtre d'aide montre un sujet à la fois, à droite.",
        "",
        "- Sommaire : la liste des sujets de l'aide.",
        "- Précédent : revient au sujet affiché juste avant.",
        "- Rechercher : tapez le début d'un mot-clé dans la zone de gauche ; la liste ne garde que les "
        "mots-clés qui commencent ainsi. Choisissez-en un et appuyez sur Entrée ou sur Afficher.",
        "- F1, dans la zone de réponse ou dans un menu ouvert, affiche l'aide de cet endroit.",
        "",
        "Les mots soulignés mènent à d'autres sujets : cliquez dessus.",
    };
    LineList out;
    for (const char* line : lines) out.push_back(fromQString(QString::fromUtf8(line)));
    return out;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, QStringList fallbackFolders)
    : QDialog(parent), Secours(std::move(fallbackFolders)), Interne(parseHelpFile(builtInHelpOnHelp())) {
    setObjectName("HelpWindow");
    setWindowTitle("Aide de Vocarel");
    setModal(false);
    // A window of its own beside the frame, never what keeps the program
    // running: closing the frame ends the program, help open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(860, 580);

    BoutonSommaire = new QPushButton("&Sommaire", this);
    BoutonSommaire->setObjectName("BoutonSommaire");
    BoutonPrecedent = new QPushButton(QString::fromUtf8("&Précédent"), this);
    BoutonPrecedent->setObjectName("BoutonPrecedent");
    BoutonAide = new QPushButton("&Utiliser l'aide", this);
    BoutonAide->setObjectName("BoutonAide");
    BoutonFermer = new QPushButton("&Fermer", this);
    BoutonFermer->setObjectName("BoutonFermer");
    // No button is auto-default, so Enter in the keyword box is left to returnPressed rather than
    // pressing whichever button had focus last.
    for (auto* b : {BoutonSommaire, BoutonPrecedent, BoutonAide, BoutonFermer}) b->setAutoDefault(false);

    auto* label = new QLabel(QString::fromUtf8("&Tapez le début d'un mot-clé :"), this);
    Cle = new QLineEdit(this);
    Cle->setObjectName("Cle");
    // The filter lets eventFilter see the box's key presses before the box handles them.
    Cle->installEventFilter(this);
    label->setBuddy(Cle);
    Index = new QListWidget(this);
    Index->setObjectName("Index");
    // One line per keyword: the list need not measure each of tens of thousands of rows.
    Index->setUniformItemSizes(true);
    BoutonAfficher = new QPushButton("&Afficher", this);
    BoutonAfficher->setObjectName("BoutonAfficher");
    BoutonAfficher->setAutoDefault(false);

    Page = new QTextBrowser(this);
    Page->setObjectName("Page");
    // The browser does not follow links itself; anchorClicked hands them to AfficheSujet.
    Page->setOpenLinks(false);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(label);
    leftLayout->addWidget(Cle);
    leftLayout->addWidget(Index, 1);
    leftLayout->addWidget(BoutonAfficher);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(Page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 620});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BoutonSommaire);
    buttons->addWidget(BoutonPrecedent);
    buttons->addWidget(BoutonAide);
    buttons->addStretch(1);
    buttons->addWidget(BoutonFermer);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(BoutonSommaire, &QPushButton::clicked, this, &HelpWindow::contents);
    connect(BoutonPrecedent, &QPushButton::clicked, this, &HelpWindow::BoutonPrecedentClick);
    connect(BoutonAide, &QPushButton::clicked, this, &HelpWindow::helpOnHelp);
    connect(BoutonFermer, &QPushButton::clicked, this, &HelpWindow::close);
    connect(BoutonAfficher, &QPushButton::clicked, this, &HelpWindow::BoutonAfficherClick);
    connect(Cle, &QLineEdit::textChanged, this, &HelpWindow::CleChange);
    connect(Cle, &QLineEdit::returnPressed, this, &HelpWindow::CleValide);
    connect(Index, &QListWidget::itemActivated, this, &HelpWindow::BoutonAfficherClick);
    connect(Page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only "sujet:" links are acted on; for "sujet:score", path() is "score".
        if (url.scheme() == "sujet") AfficheSujet(url.path());
    });
    // Précédent stays off until Historique holds two topics.
    BoutonPrecedent->setEnabled(false);
}

QStringList HelpWindow::defaultDataFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The data folder is installed relative to the program unless the build
    // was configured with an absolute one.
    const QString data = QStringLiteral(VOCAREL_DATA_REL);
    // A relative data folder is taken from the executable's parent folder: with the program in
    // prefix/bin and the value share/vocarel, this gives prefix/share/vocarel.
    QStringList folders{QDir::isAbsolutePath(data) ? data : QDir::cleanPath(exeDir + "/../" + data)};
    // A program started from its build tree reads the data of its sources.
    if (QFileInfo::exists(exeDir + "/CMakeCache.txt")) folders << QStringLiteral(VOCAREL_SOURCE_DATA);
    return folders;
}

// The path is only stored; Charge reads it at the next command.
void HelpWindow::setHelpFile(const QString& path) { Chemin = path; }

void HelpWindow::contents() {
    Charge();
    // A parsed file always has a topic, so contents() is not null here.
    if (!Fichier)
        AfficheMessage(Erreur);
    else
        Affiche(*Fichier, *Fichier->contents());
    Ouvre();
}

void HelpWindow::search(const QString& keyword) {
    Charge();
    Cle->setText(keyword);
    // A page is shown only when nothing has been shown yet; otherwise the current page stays and
    // only the keyword list changes.
    if (!Fichier)
        AfficheMessage(Erreur);
    else if (Historique.isEmpty())
        Affiche(*Fichier, *Fichier->contents());
    Ouvre();
    // The keyword is selected so that typing replaces it.
    Cle->setFocus();
    Cle->selectAll();
}

void HelpWindow::helpOnHelp() {
    Charge();
    // The file's own help on help is preferred; Interne is used when the file is missing,
    // unreadable or lacks the topic.
    const HelpTopic* own = Fichier ? Fichier->topic(HelpFile::HelpOnHelpId) : nullptr;
    if (own)
        Affiche(*Fichier, *own);
    else
        Affiche(Interne, *Interne.topic(HelpFile::HelpOnHelpId));
    Ouvre();
}

void HelpWindow::context(int number) {
    Charge();
    if (!Fichier)
        AfficheMessage(Erreur);
    else if (const HelpTopic* topic = Fichier->byContext(number))
        Affiche(*Fichier, *topic);
    else
        AfficheMessage(
            QString::fromUtf8("Aucun sujet de l'aide ne correspond au numéro de contexte %1.").arg(number));
    Ouvre();
}

void HelpWindow::Charge() {
    // Everything from the previous load is cleared first, so a failed read leaves no stale file or
    // path behind.
    Fichier.reset();
    Erreur.clear();
    Utilise.clear();
    QString file;
    // The set path is used only if it names an existing file; otherwise the fallback folders are
    // tried in order.
    if (!Chemin.isEmpty() && QFileInfo(Chemin).isFile()) {
        file = Chemin;
    } else {
        for (const QString& folder : Secours) {
            const QString candidate = QDir(folder).filePath(HelpFileName);
            if (QFileInfo(candidate).isFile()) {
                file = candidate;
                break;
            }
        }
    }
    if (file.isEmpty()) {
        // The message names the set path when there is one, else only the file name.
        const QString shown = Chemin.isEmpty() ? QString(HelpFileName) : QDir::toNativeSeparators(Chemin);
        Erreur = QString::fromUtf8("Le fichier d'aide « %1 » est introuvable.").arg(shown);
    } else {
        try {
            Fichier = loadHelpFile(QFile::encodeName(file).toStdString());
            Utilise = file;
        } catch (const VocarelError& error) {
            Erreur = QString::fromUtf8("Le fichier d'aide « %1 » ne peut pas être lu.\n%2")
                         .arg(QDir::toNativeSeparators(file), toQString(error.message()));
            if (!error.detail().empty()) Erreur += QLatin1Char('\n') + toQString(error.detail());
        }
    }
    // The keyword list is rebuilt from the new file with the text already typed, and is emptied
    // when no file loaded.
    CleChange(Cle->text());
}

void HelpWindow::Affiche(const HelpFile& file, const HelpTopic& topic, bool remember) {
    Page->setHtml(toQString(file.html(topic)));
    if (remember) {
        const QString id = toQString(topic.Id);
        // A topic shown twice in a row is recorded once, so Précédent never steps back to the same
        // page.
        if (Historique.isEmpty() || Historique.last() != id) Historique << id;
    }
    BoutonPrecedent->setEnabled(Historique.size() > 1);
}

void HelpWindow::AfficheMessage(const QString& text) {
    QString html = "<h2>Aide indisponible</h2>";
    // Each line of the message becomes its own escaped paragraph, so the error detail on later
    // lines shows apart.
    for (const QString& paragraph : text.split('\n')) html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
    Page->setHtml(html);
}

void HelpWindow::AfficheSujet(const QString& id) {
    const std::string key = fromQString(id);
    if (Fichier) {
        // The loaded file is tried first, then Interne, so the built-in utiliser-aide page can be
        // shown without a file.
        if (const HelpTopic* topic = Fichier->topic(key)) return Affiche(*Fichier, *topic);
    }
    if (const HelpTopic* topic = Interne.topic(key)) return Affiche(Interne, *topic);
    // When set, Erreur explains why the topic could not be found.
    AfficheMessage(Erreur.isEmpty() ? QString::fromUtf8("Ce sujet n'existe pas.") : Erreur);
}

void HelpWindow::Ouvre() {
    show();
    raise();
    activateWindow();
}

void HelpWindow::CleChange(const QString& text) {
    // Trouves keeps the entries in list order, so row i of Index is Trouves[i].
    Trouves = Fichier ? Fichier->search(fromQString(text)) : std::vector<HelpIndexEntry>{};
    Index->clear();
    for (size_t i = 0; i < Trouves.size(); ++i) {
        const auto& entry = Trouves[i];
        QString label = toQString(entry.MotCle);
        // A keyword that leads to several topics names the topic of each line.
        const bool shared = (i > 0 && Trouves[i - 1].MotCle == entry.MotCle) ||
                            (i + 1 < Trouves.size() && Trouves[i + 1].MotCle == entry.MotCle);
        // Each entry's topic id comes from a topic of the same file, so topic() finds it.
        if (shared) label += " (" + toQString(Fichier->topic(entry.Sujet)->Titre) + ")";
        // Filled before it joins the list: a change to a listed item makes the list look it up again.
        auto* item = new QListWidgetItem(label);
        // The topic id is stored on the item, and BoutonAfficherClick reads it back.
        item->setData(Qt::UserRole, toQString(entry.Sujet));
        Index->addItem(item);
    }
    // The first row is selected so that Enter shows it at once.
    if (Index->count() > 0) Index->setCurrentRow(0);
}

void HelpWindow::CleValide() { BoutonAfficherClick(); }

void HelpWindow::BoutonAfficherClick() {
    // Does nothing when the list is empty.
    if (const QListWidgetItem* item = Index->currentItem()) AfficheSujet(item->data(Qt::UserRole).toString());
}

void HelpWindow::BoutonPrecedentClick() {
    // With fewer than two entries there is nothing to go back to.
    if (Historique.size() < 2) return;
    Historique.removeLast();
    const QString id = Historique.last();
    // The earlier topic is taken off as well, because AfficheSujet pushes it back on: [a, b, c]
    // becomes [a], then [a, b] with b shown.
    Historique.removeLast();
    AfficheSujet(id);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the keyword box move through the list, as in an index.
    if (watched == Cle && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && Index->count() > 0) {
            // The row is clamped, so Up on the first row and Down on the last leave the row
            // unchanged; the key is consumed either way.
            const int row =
                std::clamp(Index->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, Index->count() - 1);
            Index->setCurrentRow(row);
            return true;
        }
    }
    // Other keys and objects get QDialog's usual handling.
    return QDialog::eventFilter(watched, event);
}
