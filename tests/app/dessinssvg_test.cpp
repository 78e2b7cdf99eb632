#include "app/dessinssvg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>

#include "app/produit.h"

namespace {

QImage image(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(QSize(24, 24), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Drawn on their thread, every icon shows as Qt's SVG icon engine draws it,
// enabled or not; a file that cannot be drawn gives a null picture.
TEST(DessinsSvg, DrawEachIconAsTheSvgEngineDoes) {
    initResources();
    const QStringList noms = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(noms.size(), 9);
    std::vector<DessinsSvg::Dessin> dessins;
    for (const QString& nom : noms) dessins.push_back({QStringLiteral(":/icons/") + nom, QSize(24, 24)});
    dessins.push_back({QStringLiteral(":/icons/absente.svg"), QSize(24, 24)});
    DessinsSvg dessine(dessins, 1);
    for (std::size_t i = 0; i < std::size_t(noms.size()); ++i) {
        const QIcon dessinee(dessine.pixmap(i));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage attendue = image(QIcon(dessins[i].fichier), mode);
            ASSERT_FALSE(attendue.isNull()) << dessins[i].fichier.toStdString();
            EXPECT_EQ(image(dessinee, mode), attendue)
                << dessins[i].fichier.toStdString() << " mode " << mode;
        }
    }
    EXPECT_TRUE(dessine.pixmap(noms.size()).isNull());
}
