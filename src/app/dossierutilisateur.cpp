#include "app/dossierutilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "help/helpwindow.h"
#include "shell/qtext.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

std::string Nom(const QString& chemin) { return fromQString(QDir::toNativeSeparators(chemin)); }

// Copies `source` when it exists and `cible` does not.
void CopieSiAbsent(const QString& source, const QString& cible) {
    if (!QFileInfo(source).isFile() || QFileInfo::exists(cible) || QFile::copy(source, cible)) return;
    throw VocarelError(TextFile::cannotCreate(Nom(cible)));
}

}  // namespace

QString DossierUtilisateur(const QString& xdgDataHome, const QString& home) {
    const QString base =
        QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/vocarel"));
}

void GarnitDossier(const QString& dossier, const QStringList& dossiersDonnees) {
    if (!QDir().mkpath(dossier))
        throw VocarelError(formatMessage(Cp1252::fromUtf8("Ne peut créer le dossier %s"), Nom(dossier)));
    // The first data folder that has a file gives its copy: later ones find it there.
    const QDir cible(dossier);
    for (const QString& donnees : dossiersDonnees) {
        for (const char* nom : {"Recrut.scp", "Vocarel.hlp"})
            CopieSiAbsent(QDir(donnees).filePath(QLatin1String(nom)), cible.filePath(QLatin1String(nom)));
        const QDir metiers(QDir(donnees).filePath(QStringLiteral("scripts")));
        for (const QString& script : metiers.entryList({QStringLiteral("*.scp")}, QDir::Files))
            CopieSiAbsent(metiers.filePath(script), cible.filePath(script));
    }
}

void EntreDansDossierUtilisateur() {
    const QString dossier = DossierUtilisateur(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    GarnitDossier(dossier, HelpWindow::defaultDataFolders());
    QDir::setCurrent(dossier);
}
