#include "app/produit.h"

#include <QLabel>

#include "app/dessinssvg.h"

QLabel* productFrame(QWidget* parent, QSize size, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Stretched into its area with its proportions kept; the background stays transparent.
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(size);
    return label;
}

QLabel* productPicture(QWidget* parent, QSize size, const char* name) {
    QLabel* label = productFrame(parent, size, name);
    label->setPixmap(PixmapSvg(kProductPicture, size, parent->devicePixelRatioF()));
    return label;
}

void initResources() { Q_INIT_RESOURCE(app); }
