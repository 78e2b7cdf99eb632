/*
 * Dialog showing the ten ranks as shaded rows, each with a name label and a score label.
 * RemplitMeilleurs copies each rank's Candidat and Points text, as stored, into a row through
 * Init. Button1 only closes the dialog.
 */
#include "scores/palmareswindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "scores/palmares.h"
#include "shell/qtext.h"

namespace {
// A fixed width keeps the scores lined up under each other in every row.
constexpr int LargeurScore = 80;
}

TMeilleurs::TMeilleurs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Meilleurs"));
    setWindowTitle(QStringLiteral("Les meilleurs scores"));
    setSizeGripEnabled(true);

    // Panel1 goes at the top of the window, holding Button1 centred between two stretches.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    Button1 = new QPushButton(QStringLiteral("Fermer"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* bande = new QHBoxLayout(Panel1);
    bande->setContentsMargins(8, 6, 8, 6);
    bande->addStretch();
    bande->addWidget(Button1);
    bande->addStretch();
    connect(Button1, &QPushButton::clicked, this, &TMeilleurs::Button1Click);

    // Every other row shaded, so a name and its score are read on one line.
    auto* table = new QWidget(this);
    auto* grille = new QVBoxLayout(table);
    grille->setContentsMargins(10, 8, 10, 10);
    grille->setSpacing(0);
    for (int r = 1; r <= 10; ++r) {
        auto* ligne = new QFrame(table);
        ligne->setAutoFillBackground(true);
        // Odd rows use Base and even rows use AlternateBase: rank 1 is plain and rank 2 is shaded.
        ligne->setBackgroundRole(r % 2 ? QPalette::Base : QPalette::AlternateBase);
        auto* cases = new QHBoxLayout(ligne);
        cases->setContentsMargins(8, 2, 8, 2);
        // Row r uses Labels[2r-2] for its name and Labels[2r-1] for its score. Row 1 uses slots 0
        // and 1, named Label1 and Label2; row 10 uses slots 18 and 19, named Label19 and Label20.
        QLabel*& nom = Labels[static_cast<size_t>(2 * r - 2)];
        QLabel*& score = Labels[static_cast<size_t>(2 * r - 1)];
        nom = new QLabel(ligne);
        score = new QLabel(ligne);
        nom->setObjectName(QStringLiteral("Label%1").arg(2 * r - 1));
        score->setObjectName(QStringLiteral("Label%1").arg(2 * r));
        // Names and scores come from the user and the file: never markup.
        for (QLabel* l : {nom, score}) l->setTextFormat(Qt::PlainText);
        nom->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        score->setFixedWidth(LargeurScore);
        nom->setMinimumWidth(1);  // a long name is cut, it does not widen the window
        cases->addWidget(nom);
        cases->addStretch();
        cases->addWidget(score);
        grille->addWidget(ligne, 1);  // equal stretch: rows stay evenly spaced when resized
    }

    auto* fenetre = new QVBoxLayout(this);
    fenetre->setContentsMargins(0, 0, 0, 0);
    fenetre->setSpacing(0);
    fenetre->addWidget(Panel1);
    // Only the table stretches when the window grows; Panel1 keeps its own height.
    fenetre->addWidget(table, 1);

    resize(320, 400);
    // With the focus on Button1, a key press on it closes the window.
    Button1->setFocus();
}

void TMeilleurs::Init(const std::string& name, const std::string& score, int row) {
    // A row outside 1 to 10, such as 0 or 11, is ignored and changes no label.
    if (row < 1 || row > 10) return;
    Labels[static_cast<size_t>(2 * row - 2)]->setText(toQString(name));
    Labels[static_cast<size_t>(2 * row - 1)]->setText(toQString(score));
}

void TMeilleurs::Button1Click() { close(); }

// Rank r goes to row r, with Points shown exactly as the table holds it.
void RemplitMeilleurs(TMeilleurs& meilleurs, const Palmares& palmares) {
    for (int row = 1; row <= Palmares::NbRangs; ++row)
        meilleurs.Init(palmares.Rang(row).Candidat, palmares.Rang(row).Points, row);
}
