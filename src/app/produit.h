#pragma once

// What the splash window and the About box show of the product: its name,
// its version, its picture and the maker's notice.

#include <QWidget>

class QLabel;

// Registers the pictures compiled into the program; call before any is used.
void initResources();

inline const QString kProductPicture = QStringLiteral(":/produit.svg");

// A label of the given size for the product picture, which it centres: empty,
// for a picture drawn meanwhile (DessinsSvg), or with the picture drawn now.
QLabel* productFrame(QWidget* parent, QSize size, const char* name);
QLabel* productPicture(QWidget* parent, QSize size, const char* name);

inline const QString kMakersNotice = QStringLiteral("© 2026 Les développeurs de Vocarel");
// The version is written once, in the build (project()).
inline const QString kVersion = QStringLiteral("Version " VOCAREL_VERSION);
