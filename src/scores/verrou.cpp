#include "scores/verrou.h"

#include <QFile>
#include <QLockFile>

#include "scores/palmares.h"

void SauveiniVerrouille(Palmares& palmares, const std::string& chemin, std::chrono::milliseconds attente) {
    // Without a new score not even the lock file is made.
    if (!palmares.AOffert()) return;
    QLockFile verrou(QFile::decodeName(QByteArray::fromStdString(chemin + ".lock")));
    // Without the lock (a read-only folder, or the wait is over) the write is
    // still tried: losing a race is better than losing the run's scores.
    (void)verrou.tryLock(attente);
    palmares.SauveiniPartage(chemin);
}
