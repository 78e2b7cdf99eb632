#include "app/produit.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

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
    renderer.render(&painter, QRectF(QPointF((size.width() - picture.width()) / 2,
                                             (size.height() - picture.height()) / 2),
                                     picture));
    painter.end();
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    return label;
}

void initResources() { Q_INIT_RESOURCE(app); }
