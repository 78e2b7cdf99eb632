/*
 * Tests StyleVocarel, which wraps a platform style created from the running application's style
 * key. Its standard icons must match, pixel for pixel, those of a second instance of the same
 * platform style, in both layout directions and in normal and disabled modes. The title-bar menu
 * button must instead show the program's own SVG icon.
 */
#include "app/stylevocarel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include "app/dessinssvg.h"
#include "app/produit.h"

namespace {

// Renders at 16×16 and converts to one premultiplied format, so two icons compare by their pixels
// rather than by their storage format.
QImage image(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Drawn on demand, each icon is the platform style's own, for either direction.
TEST(StyleVocarel, DrawsThePlatformIconsWhenFirstAsked) {
    const QString cle = QApplication::style()->name();
    StyleVocarel style(QStyleFactory::create(cle));
    // A separate instance from the same key is the reference, so the expected icons never pass
    // through the wrapper.
    const std::unique_ptr<QStyle> plateforme(QStyleFactory::create(cle));
    for (const QStyle::StandardPixmap icone :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton,
          QStyle::SP_MessageBoxWarning}) {
        for (const Qt::LayoutDirection sens : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = sens;
            const QIcon attendue = plateforme->standardIcon(icone, &option);
            const QIcon donnee = style.standardIcon(icone, &option);
            // Without this check, an icon that is null on both sides would still compare equal.
            EXPECT_FALSE(donnee.isNull());
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(image(donnee, mode), image(attendue, mode))
                    << icone << " sens " << sens << " mode " << mode;
        }
    }
}

TEST(StyleVocarel, GivesSubWindowsTheProgramsIcon) {
    initResources();
    StyleVocarel style(QStyleFactory::create(QApplication::style()->name()));
    // Rendered at 16×16 with a pixel ratio of 1, the same size the comparison uses.
    const QImage attendue = image(QIcon(PixmapSvg(QStringLiteral(":/icons/vocarel.svg"), QSize(16, 16), 1)));
    ASSERT_FALSE(attendue.isNull());
    EXPECT_EQ(image(style.standardIcon(QStyle::SP_TitleBarMenuButton)), attendue);
}
