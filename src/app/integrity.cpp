#include "app/integrity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <system_error>

#include "shell/qtext.h"
#include "text/error.h"
#include "text/textfile.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

std::optional<QString> integrityWarning(const QString& programPath) {
    const QString recordPath = programPath + QStringLiteral(".sha256");
    if (!QFileInfo::exists(recordPath) && !QFileInfo(recordPath).isSymLink()) return std::nullopt;
    // Read as every file is: a pipe put in its place would block the check,
    // and with it the program's end, for good.
    QByteArray expected;
    try {
        expected = QByteArray::fromStdString(TextFile::readBytes(QFile::encodeName(recordPath).toStdString()))
                       .trimmed()
                       .left(64)
                       .toLower();
    } catch (const VocarelError& e) {
        return QStringLiteral(
                   "L'empreinte du programme, %1, ne peut pas être lue (%2). Vocarel continue, mais il est "
                   "conseillé de le réinstaller.")
            .arg(recordPath, toQString(e.detail()));
    }
    QFile program(programPath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!program.open(QIODevice::ReadOnly) || !hash.addData(&program) || hash.result().toHex() != expected)
        return QStringLiteral(
                   "Le fichier du programme %1 a été modifié depuis son installation. "
                   "Vocarel continue, mais il est conseillé de le réinstaller.")
            .arg(programPath);
    return std::nullopt;
}

IntegrityCheck::IntegrityCheck(const QString& programPath, QObject* receiver,
                               std::function<void(const QString&)> report) {
    auto check = [programPath, receiver, report = std::move(report)] {
        std::optional<QString> warning;
        try {
            warning = integrityWarning(programPath);
        } catch (...) {
            return;  // out of memory: the check is a courtesy, start-up goes on
        }
        // The receiver outlives the worker (its owner joins it first), and an
        // event still queued when the receiver is destroyed goes with it.
        if (warning)
            QMetaObject::invokeMethod(
                receiver, [report, text = *warning] { report(text); }, Qt::QueuedConnection);
    };
    try {
        worker_ = std::thread([check] {
#ifdef __linux__
            // Lowest priority: the frame, and the display server that shows it, come first.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
#endif
            check();
        });
    } catch (const std::system_error&) {
        check();  // no thread to be had: checked here, told all the same through the event loop
    }
}

IntegrityCheck::~IntegrityCheck() {
    if (worker_.joinable()) worker_.join();
}
