#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>
#include <csignal>

#include "app/application.h"
#include "app/chargeurgreffon.h"
#include "app/dossierutilisateur.h"
#include "app/lignecommande.h"
#include "app/mainform.h"
#include "app/produit.h"
#include "app/splash.h"
#include "app/stylevocarel.h"
#include "help/lazyhelp.h"
#include "history/enattente.h"
#include "interview/hasard.h"
#include "shell/french.h"
#include "shell/guard.h"
#include "shell/services.h"
#include "speech/synthesedifferee.h"
#include "utilities/clock.h"
#include "utilities/clocksetter.h"

int main(int argc, char** argv) {
    // Past the file size limit (ulimit -f) a write fails with EFBIG, which every
    // save reports in French and survives; the signal would kill the program
    // instead, losing the run's scores and leaving a temporary and the lock.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto sortie = LigneDeCommande(argc, argv)) return *sortie;
    QApplication app(argc, argv);
    initResources();  // before the style, which starts drawing one
    QApplication::setStyle(new StyleVocarel(QApplication::style()));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator qtFrench;
    if (loadQtFrench(qtFrench)) QApplication::installTranslator(&qtFrench);
    BoxMessages messages;
    // Started from the menu: the user's own folder, made and seeded on first start.
    if (DepuisLeBureau(QApplication::arguments())) guarded(messages, nullptr, EntreDansDossierUtilisateur);

    auto splash = std::make_unique<TSplash>();
    splash->move(splash->screen()->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("Vocarel"));
    QtFileDialogs files;
    ExecModalRunner modals;
    LazyHelp help;
    HasardHorloge hasard;
    SystemClockReader clock;
    SystemClockSetter clockSetter;
    ChargeurGreffon greffon(ChargeurGreffon::Fichier());
    SyntheseDifferee synthese([&greffon] { return greffon.synthese(); });
    const QString historique = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                               QStringLiteral("/historique.sqlite");
    const QString dictionnaire = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QStringLiteral("/dictionnaire-personnel.txt");
    Application application({messages, files, modals, help, hasard, clock, clockSetter, synthese, historique,
                             greffon, dictionnaire});

    // The speech engine, made once the frame shows, tells at once what it lacks.
    QObject::connect(application.MainForm.get(), &TMainForm::premierePeinture, &synthese,
                     &SyntheseDifferee::prepare);
    // The dictionary too, on a thread of its own: the first answer finds it loaded.
    QObject::connect(application.MainForm.get(), &TMainForm::premierePeinture, application.MainForm.get(),
                     [&application] { application.prepareLexique(); });
    // Interviews that waited beside the history at the last run go in now.
    if (QFileInfo::exists(EnAttente::fichier(historique)))
        QObject::connect(
            application.MainForm.get(), &TMainForm::premierePeinture, application.MainForm.get(),
            [&] { guarded(messages, application.MainForm.get(), [&] { application.historique(); }); });
    splash.reset();
    application.MainForm->show();
    return app.exec();
}
