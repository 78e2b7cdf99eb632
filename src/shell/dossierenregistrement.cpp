/*
 * Chooses the folder that save boxes open in, and remembers the last one used under a single key
 * of the user's settings file through QSettings.
 */
#include "shell/dossierenregistrement.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "shell/reglages.h"

namespace {

const QString kDernier = QStringLiteral("Dossiers/enregistrement");

// Empty when the settings file is refused, so QSettings never opens a file that failed the check.
QString dernierDossier() {
    const QString fichier = FichierReglages();
    if (!RefusReglages(fichier).isEmpty()) return {};
    return QSettings(fichier, QSettings::NativeFormat).value(kDernier).toString();
}

}  // namespace

// The remembered folder first, then Documents; an empty or vanished entry falls through, ending at
// the home folder.
QString DossierEnregistrement() {
    // A folder since removed or unmounted is passed over.
    for (const QString& dossier :
         {dernierDossier(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!dossier.isEmpty() && QFileInfo(dossier).isDir()) return dossier;
    return QDir::homePath();
}

void RetientDossierEnregistrement(const QString& fichier) {
    const QString reglages = FichierReglages();
    if (!PrepareReglages(reglages)) return;  // the next box opens where this one did
    // Only the folder is kept: "/home/u/a/x.dia" stores "/home/u/a".
    QSettings(reglages, QSettings::NativeFormat).setValue(kDernier, QFileInfo(fichier).absolutePath());
}
