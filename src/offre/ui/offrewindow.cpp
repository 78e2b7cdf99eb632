/*
 * Dialog that turns a pasted or opened job offer into a script. Every text change recomputes the
 * preview from the whole text. OKButton tries to build the script and closes the dialog only on
 * success, so construit() is set exactly when the dialog was accepted.
 */
#include "offre/ui/offrewindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "offre/apercu.h"
#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/linelist.h"
#include "text/textfile.h"

TOffre::TOffre(Messages& messages, FileDialogs& files, const Referentiel& referentiel, QWidget* parent)
    : QDialog(parent), messages_(messages), files_(files), referentiel_(referentiel) {
    setObjectName("Offre");
    setWindowTitle(QStringLiteral("Nouveau script depuis une offre"));
    creeWidgets();
    // Signals are connected after creeWidgets, because each connection needs its widgets to exist.
    relie();
    // Called once by hand so that Apercu already describes the empty text before any keystroke.
    Memo1Change();
    Memo1->setFocus();
    resize(720, 560);
}

void TOffre::creeWidgets() {
    Label1 =
        new QLabel(QStringLiteral("&Collez ici le texte de l'offre d'emploi, ou ouvrez-la depuis un fichier "
                                  "texte : Vocarel en tire un recruteur pour ce poste."),
                   this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Memo1 = new Cp1252PlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Label1->setBuddy(Memo1);
    Apercu = new QLabel(this);
    Apercu->setObjectName("Apercu");
    Apercu->setTextFormat(Qt::PlainText);  // it quotes the offer
    Apercu->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("&Ouvrir un fichier texte..."), this);
    Button1->setObjectName("Button1");
    OKButton = new QPushButton(QStringLiteral("Construire le &script"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(false);
    OKButton->setAutoDefault(false);  // Enter goes to the offer's text
    CancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    CancelButton->setObjectName("CancelButton");

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Button1);
    boutons->addStretch();
    boutons->addWidget(OKButton);
    boutons->addWidget(CancelButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Label1);
    page->addWidget(Memo1, 1);
    page->addWidget(Apercu);
    page->addLayout(boutons);
}

void TOffre::relie() {
    connectGuarded(messages_, Memo1, &QPlainTextEdit::textChanged, this, &TOffre::Memo1Change);
    // Memo1 reports a character it will not take, and explainRefusal tells the user about it.
    connect(Memo1, &Cp1252PlainTextEdit::refused, this,
            [this](char32_t character) { explainRefusal(Memo1, character); });
    connectGuarded(messages_, Button1, &QPushButton::clicked, this, &TOffre::Button1Click);
    connectGuarded(messages_, OKButton, &QPushButton::clicked, this, &TOffre::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Every textChanged re-reads the whole offer, so each keystroke costs one full ApercuOffre pass.
void TOffre::Memo1Change() {
    const std::string texte = fromQString(plainText(*Memo1));
    Apercu->setText(toQString(ApercuOffre(texte, referentiel_)));
}

void TOffre::Button1Click() {
    const auto nom = files_.openFile(this, QStringLiteral("Offres d'emploi (*.txt);;Tous les fichiers (*)"));
    // No name means the file dialog was cancelled; the text box stays as it was.
    if (!nom) return;
    // Read whole before the box changes: a file refused leaves the pasted text as it was.
    const LineList lignes = TextFile::readLines(QFile::encodeName(*nom).toStdString());
    Memo1->setPlainText(toQString(Lines::join(lignes)));
}

void TOffre::OKButtonClick() {
    try {
        // construit_ is assigned only when ConstruitScript returns. A thrown VocarelError skips
        // the assignment, so construit_ keeps its earlier value.
        construit_ = ConstruitScript(fromQString(plainText(*Memo1)), referentiel_);
    } catch (const VocarelError& e) {
        // An offer too short is expected: said, and the text stays to be completed.
        messages_.information(this, toQString(e.message() + "."));
        return;
    }
    // accept closes the dialog with an accepted result, and the caller then reads construit().
    accept();
}
