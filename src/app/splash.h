#pragma once

// The splash window shown while the program starts; it binds no core object.

#include <QWidget>

class QLabel;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

private:
    QLabel *Image1, *Label1, *Label2, *Label3;
};
