#include "interview/dossierscripts.h"

#include <QDir>

#include "help/helpwindow.h"

namespace {

bool ContientScripts(const QString& dossier) {
    return !QDir(dossier).entryList({QStringLiteral("*.scp")}, QDir::Files | QDir::Readable).isEmpty();
}

}  // namespace

QString DossierScriptsMetiers(const QString& travail, const QStringList& dossiersDonnees) {
    if (ContientScripts(travail)) return travail;
    for (const QString& donnees : dossiersDonnees) {
        const QString scripts = QDir(donnees).filePath(QStringLiteral("scripts"));
        if (ContientScripts(scripts)) return scripts;
    }
    return travail;
}

QString DossierScriptsMetiers() {
    return DossierScriptsMetiers(QDir::currentPath(), HelpWindow::defaultDataFolders());
}
