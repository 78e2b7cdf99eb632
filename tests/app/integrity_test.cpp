#include "app/integrity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

}  // namespace
