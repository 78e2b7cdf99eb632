#pragma once

// The program's style: the platform's own, whose title-bar and extension-arrow
// icons are read from their files only when first drawn. Qt's menu bar, toolbar
// and sub-window ask for theirs when they are built, and the first image read
// loads every image format plugin: start-up would pay a twentieth of its time
// for icons that show only once a menu overflows or a system menu opens. A
// sub-window's menu icon is the program's own, drawn from its SVG: the
// resources must be registered before the style is made.

#include <QIcon>
#include <QProxyStyle>

class StyleVocarel : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the platform's style, as QProxyStyle does.
    explicit StyleVocarel(QStyle* plateforme);
    ~StyleVocarel() override;

    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    const QIcon iconeProgramme_;
};
