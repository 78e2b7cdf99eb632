#include "history/essais.h"

#include <QElapsedTimer>
#include <QThread>

std::optional<EchecHistorique> Essaie(const Essais& essais) {
    QElapsedTimer depuis;
    depuis.start();
    bool misDeCote = false;
    for (;;) {
        EchecHistorique echec;
        try {
            essais.essai();
            return std::nullopt;
        } catch (const EchecHistorique& e) {
            echec = e;
        }
        essais.apresEchec();
        // SQLite answers "busy" at once, without waiting, in a few cases (two
        // programs making a new file WAL at the same time): wait here instead.
        if (echec.occupe() && depuis.elapsed() < essais.attenteMs) {
            QThread::msleep(10);
            continue;
        }
        if (echec.endommage() && !misDeCote && essais.metDeCote()) {
            misDeCote = true;
            continue;
        }
        return echec;
    }
}
