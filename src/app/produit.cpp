#include "app/produit.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

QLabel* productPicture(QWidget* parent, QSize size, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/produit.svg"));
    QPainter painter(&pixmap);
    // Stretched into its area with its proportions kept; the background stays transparent.
    QSizeF picture = renderer.defaultSize();
    picture.scale(size, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2), picture));
    painter.end();
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    return label;
}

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

    Image1 = productPicture(Panel1, QSize(129, 113), "Image1");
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
    grid->addWidget(Image1, 0, 0, 2, 1);
    grid->addWidget(Label1, 0, 1, Qt::AlignBottom);
    grid->addWidget(Label2, 1, 1, Qt::AlignTop);
    grid->addWidget(Label3, 2, 0, 1, 2);
}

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
    grid->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(Version, 1, 1);
    grid->addWidget(Copyright, 2, 1);
    grid->addWidget(Comments, 3, 0, 1, 2);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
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
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The pictures live in the static library; its resources must be registered by hand.
void initResources() { Q_INIT_RESOURCE(app); }
