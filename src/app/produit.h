#pragma once

// The splash window and the About box: the product name, its version, the
// product picture and the maker's notice. Neither binds a core object.

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;

// Registers the pictures compiled into the program; call before any is used.
void initResources();

// The product picture drawn into a label of the given size.
QLabel* productPicture(QWidget* parent, QSize size, const char* name);

inline const QString kMakersNotice = QStringLiteral("© 2026 Les développeurs de Vocarel");
// The version is written once, in the build (project()).
inline const QString kVersion = QStringLiteral("Version " VOCAREL_VERSION);

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);
    QLabel *Image1, *Label1, *Label2, *Label3;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel *ProgramIcon, *ProductName, *Version, *Copyright, *Comments;
    QPushButton* OKButton;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
