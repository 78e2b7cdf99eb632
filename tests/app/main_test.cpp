#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The built program started as a user would, on Qt's offscreen platform, with
// a home and working folder of its own.

namespace {

// Whether the process ignores the signal, from the kernel's own record.
bool ignores(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigIgn:")) continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1)) & 1;
    }
    return false;
}

// A save past the file size limit (ulimit -f) must fail with its French
// message, not kill the program: the scores, the history and the interview
// go on as after any other failed save (the saves' own tests show that).
TEST(Main, TheProgramIgnoresTheFileSizeSignal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(nom));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.path());
    for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(xdg), dir.filePath(QString::fromLatin1(xdg)));
    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(dir.path());
    // As a shell starts it, whatever this test program was left with.
    programme.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    programme.start(QStringLiteral(VOCAREL_PROGRAM), {});
    ASSERT_TRUE(programme.waitForStarted(30000));
    const qint64 pid = programme.processId();
    const bool ignored = QTest::qWaitFor(
        [&] { return ignores(pid, SIGXFSZ) || programme.state() == QProcess::NotRunning; }, 30000);
    EXPECT_TRUE(ignored && ignores(pid, SIGXFSZ))
        << QString::fromUtf8(programme.readAllStandardError()).toStdString();
    programme.kill();
    programme.waitForFinished(30000);
}

}  // namespace
