#include "app/stylevocarel.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <functional>
#include <memory>
#include <optional>

#include "app/dessinssvg.h"

namespace {

// Stands for an icon until it is first needed, then makes it once.
class IconeDifferee : public QIconEngine {
public:
    explicit IconeDifferee(std::function<QIcon()> fabrique) : fabrique_(std::move(fabrique)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        reelle().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return reelle().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return reelle().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return reelle().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return reelle().availableSizes(mode, state);
    }
    // Only icons every style draws are deferred: asking would make them.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconeDifferee"); }
    QIconEngine* clone() const override { return new IconeDifferee(*this); }

private:
    const QIcon& reelle() {
        if (!reelle_) reelle_ = fabrique_();
        return *reelle_;
    }

    std::function<QIcon()> fabrique_;
    std::optional<QIcon> reelle_;
};

// The platform style's icon, drawn for the direction the caller asked for.
QIcon IconeDuStyle(const QStyle& style, QStyle::StandardPixmap icone, Qt::LayoutDirection sens) {
    // QPointer holds no const object; the style is only read, and may be gone
    // by the time the icon is drawn.
    QPointer<QStyle> source(const_cast<QStyle*>(&style));
    return QIcon(new IconeDifferee([source, icone, sens] {
        QStyleOption option;
        option.direction = sens;
        return source ? source->standardIcon(icone, &option) : QIcon();
    }));
}

// Drawn at the size of a title-bar icon, on a thread of its own from the
// moment the style is made, long before a sub-window asks for it.
QIcon IconeDuProgramme() {
    auto dessin = std::make_shared<DessinsSvg>(
        std::vector<DessinsSvg::Dessin>{{QStringLiteral(":/icons/vocarel.svg"), QSize(16, 16)}},
        qApp->devicePixelRatio());
    return QIcon(new IconeDifferee([dessin] { return QIcon(dessin->pixmap(0)); }));
}

}  // namespace

// One drawing for every sub-window.
StyleVocarel::StyleVocarel(QStyle* plateforme)
    : QProxyStyle(plateforme), iconeProgramme_(IconeDuProgramme()) {}

StyleVocarel::~StyleVocarel() = default;

QIcon StyleVocarel::standardIcon(StandardPixmap icone, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (icone) {
        case SP_TitleBarMenuButton:
            return iconeProgramme_;
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarShadeButton:
        case SP_TitleBarUnshadeButton:
        case SP_TitleBarContextHelpButton:
            return IconeDuStyle(*baseStyle(), icone,
                                option ? option->direction : QGuiApplication::layoutDirection());
        default:
            return QProxyStyle::standardIcon(icone, option, widget);
    }
}
