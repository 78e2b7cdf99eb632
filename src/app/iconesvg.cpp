/*
 * Draws SVG files into images at a given size and pixel ratio. It draws one icon at a time or,
 * through DessinsSvg, a batch on another thread.
 */
#include "app/iconesvg.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

QImage ImageSvg(const QString& fichier, QSize taille, qreal ratio) {
    QSvgRenderer renderer(fichier);
    // Its proportions kept, as the SVG icon engine draws it.
    QSize dessin = renderer.defaultSize();
    // The file's own size is fitted within taille: 48×32 into 24×24 gives 24×16, and at ratio 2
    // the image holds 48×32 pixels. An unreadable file has a null size and yields a null image.
    if (!dessin.isNull()) dessin.scale(taille, Qt::KeepAspectRatio);
    if (dessin.isEmpty()) return {};
    QImage image(dessin * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(dessin)));
    return image;
}

QPixmap PixmapSvg(const QString& fichier, QSize taille, qreal ratio) {
    return QPixmap::fromImage(ImageSvg(fichier, taille, ratio));
}

QIcon IconeSvg(const QString& fichier, QSize taille, const QWidget& pour) {
    const QPixmap pixmap = PixmapSvg(fichier, taille, pour.devicePixelRatioF());
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

DessinsSvg::DessinsSvg(std::vector<Dessin> dessins, qreal ratio)
    : dessins_(std::move(dessins)), ratio_(ratio), enCours_(std::async(std::launch::async, [this] {
          std::vector<QImage> images;
          for (const Dessin& d : dessins_) images.push_back(ImageSvg(d.fichier, d.taille, ratio_));
          return images;
      })) {}

DessinsSvg::~DessinsSvg() {
    if (enCours_.valid()) enCours_.wait();
}

QPixmap DessinsSvg::pixmap(std::size_t n) {
    // The first call waits and takes the images; get() leaves the future invalid, so later calls
    // read images_ directly. An index past the end throws.
    if (enCours_.valid()) images_ = enCours_.get();
    return QPixmap::fromImage(images_.at(n));
}
