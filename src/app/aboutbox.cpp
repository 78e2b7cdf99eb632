/*
 * Builds the fixed-size About dialog: a sunken panel whose grid puts the product picture beside
 * the name, version and maker's notice, with the description across the bottom, and a single
 * default OK button below it that accepts the dialog.
 */
#include "app/aboutbox.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/produit.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(367, 226);
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    ProgramIcon = productPicture(Panel1, QSize(80, 79), "ProgramIcon");
    ProductName = new QLabel(QStringLiteral("Vocarel"), Panel1);
    ProductName->setObjectName("ProductName");
    QFont bold = ProductName->font();
    bold.setBold(true);
    // The name is set 1.3 times the label's own point size, so a 9-point default font becomes 11.7
    // points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    ProductName->setFont(bold);
    Version = new QLabel(kVersion, Panel1);
    Version->setObjectName("Version");
    Copyright = new QLabel(kMakersNotice, Panel1);
    Copyright->setObjectName("Copyright");
    Comments = new QLabel(QStringLiteral("Simulation d'entretien d'embauche : un recruteur virtuel vous "
                                         "interroge et note chacune de vos réponses."),
                          Panel1);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);

    auto* grid = new QGridLayout(Panel1);
    // The picture spans rows 0 to 2 of column 0, beside the three text labels of column 1. Row 3
    // gives the wrapped description both columns.
    grid->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(Version, 1, 1);
    grid->addWidget(Copyright, 2, 1);
    grid->addWidget(Comments, 3, 0, 1, 2);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    // As the default button, OK is pressed by Enter as well as by a click.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* e) {
    // No cancel button: Escape does nothing.
    if (e->key() == Qt::Key_Escape) {
        // Accepting the event and returning keeps it from QDialog::keyPressEvent, which would
        // reject the dialog on Escape.
        e->accept();
        return;
    }
    // Every other key, Enter included, keeps the dialog's usual handling.
    QDialog::keyPressEvent(e);
}

// The pictures live in the static library; its resources must be registered by hand.
