#pragma once

// What the splash window and the About box show of the product: its name,
// its version, its picture and the maker's notice.

#include <QWidget>

class QLabel;

// Registers the pictures compiled into the program; call before any is used.
void initResources();

// The product picture drawn into a label of the given size.
QLabel* productPicture(QWidget* parent, QSize size, const char* name);

inline const QString kMakersNotice = QStringLiteral("© 2026 Les développeurs de Vocarel");
// The version is written once, in the build (project()).
inline const QString kVersion = QStringLiteral("Version " VOCAREL_VERSION);
