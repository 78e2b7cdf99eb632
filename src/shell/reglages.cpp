/*
 * Places the settings file under the generic config folder, checks it through TextFile before it
 * is read, and prepares it before it is written.
 */
#include "shell/reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/qtext.h"
#include "text/error.h"
#include "text/private.h"
#include "text/textfile.h"

QString FichierReglages() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vocarel/Vocarel.conf");
}

QString RefusReglages(const QString& fichier) {
    try {
        TextFile::checkReadable(QFile::encodeName(fichier).toStdString());
    } catch (const VocarelError& e) {
        // The refusal text is the error's message and detail joined by " : ".
        return toQString(e.message()) + QStringLiteral(" : ") + toQString(e.detail());
    }
    return {};
}

bool PrepareReglages(const QString& fichier) {
    if (!RefusReglages(fichier).isEmpty()) return false;
    // The folder is made first, because makePrivateFile makes the file inside it.
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    TextFile::makePrivateFile(QFile::encodeName(fichier).toStdString());
    return true;
}
