#include "app/integrity.h"

#include <QCryptographicHash>
#include <QFile>

std::optional<QString> integrityWarning(const QString& programPath) {
    QFile record(programPath + QStringLiteral(".sha256"));
    if (!record.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray expected = record.readAll().trimmed().left(64).toLower();
    QFile program(programPath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!program.open(QIODevice::ReadOnly) || !hash.addData(&program) || hash.result().toHex() != expected)
        return QStringLiteral("Le fichier du programme %1 a été modifié depuis son installation. "
                              "Vocarel continue, mais il est conseillé de le réinstaller.")
            .arg(programPath);
    return std::nullopt;
}
