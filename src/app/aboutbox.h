#pragma once

// The About box: product, version and the maker's notice; it binds no core object.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel *ProgramIcon, *ProductName, *Version, *Copyright, *Comments;
    QPushButton* OKButton;
};
