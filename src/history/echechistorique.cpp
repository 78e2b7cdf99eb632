#include "history/echechistorique.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <optional>

namespace {

// SQLite's primary result codes that call for a message of their own.
enum : int {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

// Little room left where the file is: SQLite says "disk I/O error" when it
// cannot grow the files of a new database on a full disk.
bool disquePlein(const QString& fichier) {
    struct statvfs info {};
    const QByteArray dossier = QFile::encodeName(QFileInfo(fichier).absolutePath());
    return ::statvfs(dossier.constData(), &info) == 0 &&
           static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < 1024 * 1024;
}

// The size past which the system lets this program write no file (ulimit -f),
// when the history or its journal has reached it: SQLite then says "disk I/O
// error", or that the disk is full.
std::optional<qint64> limiteAtteinte(const QString& fichier) {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const auto max = static_cast<qint64>(limite.rlim_cur);
    for (const QString& f : {fichier, fichier + QStringLiteral("-wal"), fichier + QStringLiteral("-journal")})
        if (QFileInfo(f).size() + 64 * 1024 >= max) return max;
    return std::nullopt;
}

}  // namespace

bool EchecHistorique::occupe() const { return genre == Sql && (code == kBusy || code == kLocked); }

bool EchecHistorique::endommage() const { return genre == Sql && (code == kNotADb || code == kCorrupt); }

// What went wrong and what the user can do about it.
std::pair<QString, QString> EchecHistorique::explique(const QString& fichier) const {
    const QString nom = QDir::toNativeSeparators(fichier);
    if (endommage())
        return {
            QStringLiteral("L'historique « %1 » est endommagé et n'a pas pu être mis de côté.").arg(nom),
            QStringLiteral("Renommez ou déplacez ce fichier : un nouvel historique sera alors commencé.")};
    if (genre == Pilote)
        return {QStringLiteral("Le pilote SQLite de Qt manque pour ouvrir l'historique « %1 ».").arg(nom),
                QStringLiteral("Installez le paquet libqt6sql6-sqlite.")};
    if (genre == Recente)
        return {QStringLiteral("L'historique « %1 » vient d'une version plus récente de Vocarel.").arg(nom),
                QStringLiteral("Utilisez cette version-là ou mettez celle-ci à jour.")};
    if (occupe())
        return {QStringLiteral("L'historique « %1 » est occupé par un autre programme.").arg(nom),
                QStringLiteral("Attendez qu'il ait fini ou fermez-le, puis recommencez.")};
    const bool ecriture = genre == Sql && (code == kFull || code == kIoErr || code == kCantOpen);
    if (const auto limite = ecriture ? limiteAtteinte(fichier) : std::nullopt)
        return {
            QStringLiteral("L'historique « %1 » a atteint la taille de fichier que le système permet à "
                           "Vocarel d'écrire (%2 octets).")
                .arg(nom, QLocale(QLocale::French).toString(*limite)),
            QStringLiteral("Relevez cette limite (ulimit -f) avant de lancer Vocarel, puis recommencez.")};
    if (ecriture && disquePlein(fichier))
        return {QStringLiteral("Le disque de l'historique « %1 » est plein.").arg(nom),
                QStringLiteral("Libérez de la place, puis recommencez.")};
    // SQLite says "full" of a quota or of the folder of its temporary files as well.
    if (genre == Sql && code == kFull)
        return {
            QStringLiteral("L'historique « %1 » n'a pas pu grandir, alors que son disque a encore de la "
                           "place.")
                .arg(nom),
            QStringLiteral("Un quota de disque ou le dossier des fichiers temporaires est peut-être plein : "
                           "vérifiez-les, puis recommencez.")};
    if (genre == Dossier || code == kCantOpen || code == kPerm || code == kReadOnly)
        return {QStringLiteral("L'historique « %1 » ne peut pas être ouvert en écriture.").arg(nom),
                QStringLiteral("Vérifiez que son dossier existe et que vous avez le droit d'y écrire.")};
    return {QStringLiteral("L'historique « %1 » n'a pas pu être lu ou écrit (%2).").arg(nom, detail),
            QStringLiteral("Vérifiez le disque et le fichier, puis recommencez.")};
}
