/*
 * Checks integrityWarning and IntegrityCheck, which compare a program file with the SHA-256 hex
 * written in the .sha256 file beside it. No record means no warning, a wrong digest gives a
 * "modifié" warning, and a matching one gives none. A named pipe in place of the record must be
 * reported at once rather than read, and the worker-thread form must hand its warning to the
 * receiver's thread only when the event loop runs.
 */
#include "app/integrity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// WriteOnly truncates, so writing the record again replaces its old digest entirely.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Integrity, WarnsOnlyWhenTheRecordNoLongerMatches) {
    QTemporaryDir dir;
    const QString program = dir.filePath("vocarel");
    write(program, "programme");
    EXPECT_FALSE(integrityWarning(program)) << "no record, no check";

    // The record holds the hex digest of other content plus a newline, so the program file no
    // longer matches it.
    write(program + ".sha256", QCryptographicHash::hash("autre", QCryptographicHash::Sha256).toHex() + "\n");
    const auto mismatch = integrityWarning(program);
    ASSERT_TRUE(mismatch);
    EXPECT_TRUE(mismatch->contains(QStringLiteral("a été modifié")));

    write(program + ".sha256",
          QCryptographicHash::hash("programme", QCryptographicHash::Sha256).toHex() + "\n");
    EXPECT_FALSE(integrityWarning(program));
}

// A record that is not a file is told, and never waited on: a pipe would
// hold the check, and the program's end with it, for good.
TEST(Integrity, ARecordThatIsAPipeIsToldAtOnce) {
    QTemporaryDir dir;
    const QString program = dir.filePath("vocarel");
    write(program, "programme");
    const QByteArray record = QFile::encodeName(program + ".sha256");
    ASSERT_EQ(::mkfifo(record.constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::optional<QString> warning;
    // The check runs on its own thread so that, if it blocks on the pipe, the test can still see
    // that and free it.
    std::thread check([&] {
        warning = integrityWarning(program);
        done = true;
    });
    // Polls every 10 ms for up to 10 s before deciding the check is stuck.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool blocked = !done;
    // Opening the write end, without blocking, and closing it at once lets a reader waiting on the
    // pipe return, so join cannot hang.
    if (blocked) ::close(::open(record.constData(), O_WRONLY | O_NONBLOCK));  // lets a blocked reader go
    check.join();
    EXPECT_FALSE(blocked) << "the check waited on the pipe";
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->contains(QStringLiteral("tube nommé"))) << warning->toStdString();
}

TEST(Integrity, ChecksOnAWorkerAndWarnsThroughTheEventLoop) {
    QTemporaryDir dir;
    const QString program = dir.filePath("vocarel");
    write(program, "programme");
    QObject receiver;
    std::vector<QString> warnings;
    QThread* thread = nullptr;
    const auto check = [&] {
        {
            // The worker lives only inside this block; its destructor ends the check before the
            // outer code looks at warnings.
            IntegrityCheck worker(program, &receiver, [&](const QString& warning) {
                warnings.push_back(warning);
                thread = QThread::currentThread();
            });
        }  // joined: the outcome is settled, not yet delivered
        EXPECT_TRUE(warnings.empty()) << "told only by the event loop";
        // The warning was queued to the receiver, so only running the event loop delivers it, on
        // the receiver's thread.
        QCoreApplication::processEvents();
    };

    write(program + ".sha256", QCryptographicHash::hash("autre", QCryptographicHash::Sha256).toHex() + "\n");
    check();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("a été modifié")));
    EXPECT_EQ(thread, receiver.thread());

    write(program + ".sha256",
          QCryptographicHash::hash("programme", QCryptographicHash::Sha256).toHex() + "\n");
    warnings.clear();
    check();
    // With a matching digest the same sequence delivers nothing at all.
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
