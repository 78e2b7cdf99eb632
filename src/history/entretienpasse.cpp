/*
 * A read-only dialog for one past interview. The constructor builds the header, the three tabs and
 * the buttons once. Montre copies an interview into entretien_ and refills every widget from that
 * copy, so the dialog can be shown again for another interview. ExporterClick passes the same copy
 * to the exporter, so Montre should come before the dialog is shown.
 */
#include "history/entretienpasse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "interview/analysewindow.h"
#include "interview/dateheureqt.h"
#include "interview/rapport.h"
#include "shell/guard.h"
#include "shell/qtext.h"

TEntretienPasse::TEntretienPasse(Messages& messages, Exporteur exporteur, QWidget* parent)
    : QDialog(parent), messages_(messages), exporteur_(std::move(exporteur)) {
    setObjectName("EntretienPasse");
    resize(860, 600);

    Entete = new QLabel(this);
    Entete->setObjectName("Entete");
    // Plain text, so a candidate's name or a script's quality is never read as markup.
    Entete->setTextFormat(Qt::PlainText);
    Entete->setWordWrap(true);

    Onglets = new QTabWidget(this);
    Onglets->setObjectName("Onglets");
    // Created without a parent; addTab makes them children of Onglets.
    Transcript = new QPlainTextEdit;
    Transcript->setObjectName("Transcript");
    Transcript->setReadOnly(true);
    Onglets->addTab(Transcript, QStringLiteral("Transcription"));
    TexteBilan = new QTextBrowser;
    TexteBilan->setObjectName("TexteBilan");
    // A click on a link in the summary does not navigate the browser away from it.
    TexteBilan->setOpenLinks(false);
    Onglets->addTab(TexteBilan, QStringLiteral("Bilan"));
    PageAnalyse = new TAnalyse;
    PageAnalyse->setObjectName("PageAnalyse");
    // The summary has its own tab here.
    PageAnalyse->SansBilan();
    Onglets->addTab(PageAnalyse, QStringLiteral("Analyse"));

    ExporterBtn = new QPushButton(QStringLiteral("&Exporter..."), this);
    ExporterBtn->setObjectName("ExporterBtn");
    // Hidden when no exporter was given, and ExporterClick checks for it again.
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
}

void TEntretienPasse::Montre(const EntretienTermine& entretien) {
    entretien_ = entretien;
    const QString candidat = toQString(entretien_.candidat());
    const QString date = VersQDateTime(entretien_.date).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    setWindowTitle(QStringLiteral("Entretien du %1 — %2").arg(date, candidat));
    QString entete = QStringLiteral("%1, %2\nScript : %3")
                         .arg(candidat, date, QString::fromUtf8(entretien_.script.nomFichier()));
    // The script's quality is appended in parentheses only when there is one.
    if (!entretien_.script.qualite.empty())
        entete += QStringLiteral(" (%1)").arg(toQString(entretien_.script.qualite));
    entete += QStringLiteral("\nScore : %1 points en %2 réponses, %3 mots par réponse en moyenne")
                  .arg(entretien_.score)
                  .arg(entretien_.reponses)
                  .arg(entretien_.moyenneMots);
    if (entretien_.interrompu) entete += QStringLiteral("\nEntretien interrompu avant sa fin.");
    Entete->setText(entete);
    QStringList lignes;
    for (const auto& ligne : entretien_.transcript) lignes << toQString(ligne);
    Transcript->setPlainText(lignes.join(QLatin1Char('\n')));
    TexteBilan->setHtml(QString::fromUtf8(BilanCompletHtml(entretien_)));
    PageAnalyse->Met(entretien_.analyses, entretien_.evaluations);
    // Each showing opens on the Transcription tab, whatever tab was last used.
    Onglets->setCurrentIndex(0);
}

void TEntretienPasse::ExporterClick() {
    if (exporteur_) exporteur_(this, entretien_);
}
