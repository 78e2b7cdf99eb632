#include "app/integrity.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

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

    write(program + ".sha256", QCryptographicHash::hash("autre", QCryptographicHash::Sha256).toHex() + "\n");
    const auto mismatch = integrityWarning(program);
    ASSERT_TRUE(mismatch);
    EXPECT_TRUE(mismatch->contains(QStringLiteral("a été modifié")));

    write(program + ".sha256",
          QCryptographicHash::hash("programme", QCryptographicHash::Sha256).toHex() + "\n");
    EXPECT_FALSE(integrityWarning(program));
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
            IntegrityCheck worker(program, &receiver, [&](const QString& warning) {
                warnings.push_back(warning);
                thread = QThread::currentThread();
            });
        }  // joined: the outcome is settled, not yet delivered
        EXPECT_TRUE(warnings.empty()) << "told only by the event loop";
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
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
