/*
 * Reads the script checker's list of common words from the first folder that holds a readable
 * copy, trying the working folder before the data folders. It also turns the number of errors in a
 * script's findings into the status bar's line.
 */
#include "editor/verification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "help/helpengine.h"
#include "text/error.h"
#include "text/textfile.h"

std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail,
                                               const QStringList& dossiersDonnees) {
    // The working folder is tried first, so a copy there is used over an installed one.
    for (const QString& dossier : QStringList{dossierTravail} + dossiersDonnees) {
        const QString chemin = QDir(dossier).filePath(QString::fromLatin1(FichierMotsCourants));
        if (!QFileInfo(chemin).isFile()) continue;
        try {
            return MotsCourants(TextFile::readLines(QFile::encodeName(chemin).toStdString()));
        } catch (const VocarelError&) {
            // An unreadable copy is passed over for the next folder's.
        }
    }
    return std::nullopt;
}

std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail) {
    return ChargeMotsCourants(dossierTravail, HelpWindow::defaultDataFolders());
}

QString AnnonceErreurs(const std::vector<Constat>& constats) {
    const size_t erreurs = NombreErreurs(constats);
    if (erreurs == 0) return {};
    // One error takes the singular sentence; two or more put the count into the plural one, e.g. 3
    // gives "Le script contient 3 erreurs".
    return erreurs == 1
               ? QStringLiteral("Le script contient 1 erreur : Dialogue > Vérifier le script la montre.")
               : QStringLiteral("Le script contient %1 erreurs : Dialogue > Vérifier le script les montre.")
                     .arg(erreurs);
}
