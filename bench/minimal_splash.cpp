// The reference for the start-up ratio of bench/startup.sh: the least a Qt 6
// program can show that shows what Vocarel must show, a splash screen painted
// first, then a main window, maximised as Vocarel's frame is.
#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPixmap picture(318, 221);  // the size of Vocarel's splash
    picture.fill(Qt::cyan);
    QSplashScreen splash(picture);
    splash.showMessage(QStringLiteral("Splash"), Qt::AlignCenter);
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Splash then window"));
    window.setWindowState(Qt::WindowMaximized);
    splash.close();
    window.show();
    return app.exec();
}
