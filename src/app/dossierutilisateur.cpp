#include "app/dossierutilisateur.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "help/helpwindow.h"
#include "shell/qtext.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/private.h"
#include "text/textfile.h"

namespace {

std::string Nom(const QString& chemin) { return fromQString(QDir::toNativeSeparators(chemin)); }

// Copies `source` when it exists and `cible` does not.
void CopieSiAbsent(const QString& source, const QString& cible) {
    if (!QFileInfo(source).isFile() || QFileInfo::exists(cible) || QFile::copy(source, cible)) return;
    throw VocarelError(TextFile::cannotCreate(Nom(cible)));
}

// The folder keeps the history, the scores and the transcripts saved there:
// names and answers, the user's alone (0700), as the one made by an earlier
// version becomes.
void FaitDossierPrive(const QString& dossier) {
    const std::string chemin = QFile::encodeName(dossier).toStdString();
    if (!QDir().mkpath(QFileInfo(dossier).absolutePath()) || !TextFile::makePrivateFolder(chemin))
        throw VocarelError(formatMessage(Cp1252::fromUtf8("Ne peut créer le dossier %s"), Nom(dossier)));
    struct stat info {};
    if (::lstat(chemin.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 077) != 0)
        ::chmod(chemin.c_str(), info.st_mode & 0700);
}

}  // namespace

QString DossierUtilisateur(const QString& xdgDataHome, const QString& home) {
    const QString base =
        QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/vocarel"));
}

void GarnitDossier(const QString& dossier, const QStringList& dossiersDonnees) {
    FaitDossierPrive(dossier);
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
