/*
 * Builds the splash window: a fixed-size, frameless window holding one cyan boxed panel, with the
 * product picture at the left of the name and version and the maker's notice beneath both. The
 * constructor starts drawing the picture as a DessinsSvg, then builds the labels and the grid, and
 * leaves the picture's frame empty. The first showEvent puts the drawn pixmap in the frame and
 * releases the drawing.
 */
#include "app/splash.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include "app/dessinssvg.h"
#include "app/produit.h"

TSplash::TSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Splash");
    setFixedSize(318, 221);
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(3);
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: #00ffff; border: 4px outset #7fdfdf; }"));
    (new QVBoxLayout(this))->addWidget(Panel1);
    layout()->setContentsMargins(0, 0, 0, 0);

    const QSize taille(129, 113);
    image_ = std::make_unique<DessinsSvg>(std::vector<DessinsSvg::Dessin>{{kProductPicture, taille}},
                                          devicePixelRatioF());
    Image1 = productFrame(Panel1, taille, "Image1");
    Label1 = new QLabel(QStringLiteral("Vocarel"), Panel1);
    Label1->setObjectName("Label1");
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(27);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setStyleSheet(QStringLiteral("color: black;"));
    Label2 = new QLabel(kVersion, Panel1);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(kMakersNotice, Panel1);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout(Panel1);
    // The picture spans rows 0 and 1. The name sits at the bottom of row 0 and the version at the
    // top of row 1, so the two meet beside the picture's middle. The notice spans both columns in
    // row 2.
    grid->addWidget(Image1, 0, 0, 2, 1);
    grid->addWidget(Label1, 0, 1, Qt::AlignBottom);
    grid->addWidget(Label2, 1, 1, Qt::AlignTop);
    grid->addWidget(Label3, 2, 0, 1, 2);
}

TSplash::~TSplash() = default;

void TSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // image_ is null after the first show, so a later show keeps the pixmap already set.
    if (!image_) return;
    Image1->setPixmap(image_->pixmap(0));
    image_.reset();
}
