/*
 * Builds the summary page: a read-only HTML browser above a row of four buttons. Each button and
 * the Escape key only emit a signal, and the owning window decides what to do. Met refills the
 * browser from an ended interview each time it is called, and the page keeps no interview state of
 * its own.
 */
#include "interview/bilanwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "interview/analysewindow.h"
#include "interview/rapport.h"

TBilan::TBilan(QWidget* parent) : QWidget(parent) {
    setObjectName("Bilan");
    setProperty("helpContext", kContexteAnalyse);

    TexteBilan = new QTextBrowser;
    TexteBilan->setObjectName("TexteBilan");
    TexteBilan->setOpenLinks(false);

    // Makes a button owned by the page whose click emits the given TBilan signal.
    auto bouton = [this](const char* name, const QString& caption, void (TBilan::*signal)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, signal);
        return b;
    };
    BoutonPalmares = bouton("BoutonPalmares", QStringLiteral("Inscrire au &palmarès"), &TBilan::inscrire);
    BoutonExporter = bouton("BoutonExporter", QStringLiteral("Expor&ter le bilan..."), &TBilan::exporter);
    BoutonImprimer = bouton("BoutonImprimer", QStringLiteral("&Imprimer le bilan..."), &TBilan::imprimer);
    BoutonFermer = bouton("BoutonFermer", QStringLiteral("Fe&rmer"), &TBilan::fermer);
    BoutonFermer->setToolTip(QStringLiteral("Revenir à l'entretien (Échap)"));

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonPalmares);
    boutons->addStretch();
    boutons->addWidget(BoutonExporter);
    boutons->addWidget(BoutonImprimer);
    boutons->addWidget(BoutonFermer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TexteBilan);
    layout->addLayout(boutons);

    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Escape fires only while focus is on the page or one of its children.
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(echap, &QShortcut::activated, this, &TBilan::fermer);
    setFocusProxy(TexteBilan);
}

void TBilan::Met(const EntretienTermine& entretien, bool inscription) {
    // Header and summary are joined as UTF-8 HTML, and each call replaces the whole text.
    TexteBilan->setHtml(QString::fromUtf8(EnTeteHtml(entretien) + BilanCompletHtml(entretien)));
    BoutonPalmares->setVisible(inscription);
}
