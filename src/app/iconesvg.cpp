#include "app/iconesvg.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

QIcon IconeSvg(const QString& fichier, QSize taille, const QWidget& pour) {
    QSvgRenderer renderer(fichier);
    // Its proportions kept, as the SVG icon engine draws it.
    QSize dessin = renderer.defaultSize();
    if (!dessin.isNull()) dessin.scale(taille, Qt::KeepAspectRatio);
    if (dessin.isEmpty()) return {};
    const qreal ratio = pour.devicePixelRatioF();
    QPixmap pixmap(dessin * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(dessin)));
    painter.end();
    return QIcon(pixmap);
}
