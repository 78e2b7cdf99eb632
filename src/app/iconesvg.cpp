#include "app/iconesvg.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

QPixmap PixmapSvg(const QString& fichier, QSize taille, qreal ratio) {
    QSvgRenderer renderer(fichier);
    // Its proportions kept, as the SVG icon engine draws it.
    QSize dessin = renderer.defaultSize();
    if (!dessin.isNull()) dessin.scale(taille, Qt::KeepAspectRatio);
    if (dessin.isEmpty()) return {};
    QPixmap pixmap(dessin * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(dessin)));
    return pixmap;
}

QIcon IconeSvg(const QString& fichier, QSize taille, const QWidget& pour) {
    const QPixmap pixmap = PixmapSvg(fichier, taille, pour.devicePixelRatioF());
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
