#pragma once

// The splash window shown while the program starts; it binds no core object.

#include <QWidget>
#include <memory>

class DessinsSvg;
class QLabel;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);
    ~TSplash() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel *Image1, *Label1, *Label2, *Label3;
    // The picture, drawn while the window is laid out and its fonts loaded.
    std::unique_ptr<DessinsSvg> image_;
};
