/*
 * Finds a data file by trying candidate paths in order and returning the lines of the first one
 * that is a regular file and reads without error.
 */
#include "shell/donnees.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "text/error.h"
#include "text/textfile.h"

std::optional<LineList> LitDonnees(const std::string& relatif, const QString& dossierTravail,
                                   const QStringList& dossiersDonnees) {
    const QString chemin = QString::fromStdString(relatif);
    // The working folder is tried with the bare file name, so "coach/remplissage.txt" is sought
    // there as "remplissage.txt".
    QStringList essais{QDir(dossierTravail).filePath(QFileInfo(chemin).fileName())};
    for (const QString& dossier : dossiersDonnees) essais << QDir(dossier).filePath(chemin);
    for (const QString& essai : essais) {
        // Missing paths and folders are skipped without any read being tried.
        if (!QFileInfo(essai).isFile()) continue;
        try {
            return TextFile::readLines(QFile::encodeName(essai).toStdString());
        } catch (const VocarelError&) {
            // An unreadable copy is passed over for the next folder's.
        }
    }
    return std::nullopt;
}
