/*
 * Finds the folder the script chooser should open in, and lists the recruiter scripts of a folder
 * by the job each one names. DossierScriptsMetiers tries the working folder first, then the
 * `scripts` subfolder of each data folder in the order given. A folder qualifies when it holds a
 * readable .scp file. ScriptsMetiers reads each such file and keeps it only when it has at least
 * three lines and a non-empty first line, which becomes its job.
 */
#include "interview/dossierscripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "help/helpwindow.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/textfile.h"

namespace {

bool ContientScripts(const QString& dossier) {
    // Only readable regular files match; a folder that does not exist lists nothing, so it counts
    // as empty.
    return !QDir(dossier).entryList({QStringLiteral("*.scp")}, QDir::Files | QDir::Readable).isEmpty();
}

}  // namespace

QString DossierScriptsMetiers(const QString& travail, const QStringList& dossiersDonnees) {
    if (ContientScripts(travail)) return travail;
    for (const QString& donnees : dossiersDonnees) {
        const QString scripts = QDir(donnees).filePath(QStringLiteral("scripts"));
        if (ContientScripts(scripts)) return scripts;
    }
    // When no folder has scripts, the working folder is still returned, so callers get a folder in
    // every case.
    return travail;
}

QString DossierScriptsMetiers() {
    return DossierScriptsMetiers(QDir::currentPath(), HelpWindow::defaultDataFolders());
}

std::vector<ScriptMetier> ScriptsMetiers(const QString& dossier) {
    std::vector<ScriptMetier> scripts;
    const QDir d(dossier);
    for (const QString& nom :
         d.entryList({QStringLiteral("*.scp")}, QDir::Files | QDir::Readable, QDir::Name)) {
        const QString fichier = d.filePath(nom);
        try {
            const LineList lignes = TextFile::readLines(QFile::encodeName(fichier).toStdString());
            // Three lines is the least Entretien::Prepare accepts, so a shorter file is left out
            // here as well.
            if (lignes.size() >= 3 && !lignes[0].empty()) scripts.push_back({toQString(lignes[0]), fichier});
        } catch (const VocarelError&) {
            // Ouvrir says why such a file is refused; the list offers the others.
        }
    }
    // The sort is stable, so scripts naming the same job keep entryList's name order.
    std::stable_sort(scripts.begin(), scripts.end(), [](const ScriptMetier& a, const ScriptMetier& b) {
        return QString::localeAwareCompare(a.qualite, b.qualite) < 0;
    });
    return scripts;
}

bool MemeFichier(const QString& a, const QString& b) {
    // Two empty names never match, even though both would resolve to the current folder.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
