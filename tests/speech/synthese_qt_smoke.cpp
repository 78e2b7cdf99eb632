// The real engine on this machine: Qt TextToSpeech's speechd plugin starts a
// speech-dispatcher of the test's own (a private runtime, configuration and
// cache folder, so that neither the user's service nor the user's files are
// touched), which must offer at least one French voice. Whether a sentence is
// heard is checked only where a sound can come out; elsewhere the test says
// so. The service is stopped by its own process id at the end, whatever
// happened: a speech-dispatcher without sound output may never end by itself.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "speech/synthese_qt.h"

using namespace std::chrono_literals;

// Etat by name in failure messages.
void PrintTo(Synthese::Etat etat, std::ostream* out) {
    static const char* const noms[] = {"Arretee", "Demarrage", "Prete", "EnPanne"};
    *out << noms[static_cast<int>(etat)];
}

namespace {

QString runtime;    // the private runtime folder; speech-dispatcher's socket is in it
QString sortieSon;  // where a sound can come out, or empty

QString journalService() {
    QFile log(runtime + QStringLiteral("/speech-dispatcher/log/speech-dispatcher.log"));
    if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no log at %1)").arg(log.fileName());
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'));
    return QStringLiteral("last lines of %1:\n").arg(log.fileName()) +
           lines.mid(lines.size() - 25).join('\n');
}

// Waits, handling events, until done() or the limit.
template <class Done>
bool attend(Done done, std::chrono::milliseconds limite) {
    const QDeadlineTimer fin(limite);
    while (!done() && !fin.hasExpired()) QTest::qWait(50);
    return done();
}

TEST(SyntheseQtSmoke, TheSpeechdEngineStartsAndOffersFrenchVoices) {
    // A first start lists every voice of every language: on a busy machine
    // it may take longer than the program grants before saying so.
    SyntheseQt synthese(90s, nullptr);
    ASSERT_EQ(synthese.etat(), Synthese::Etat::Arretee) << synthese.panne().toStdString();
    synthese.demarre();
    attend([&] { return synthese.etat() != Synthese::Etat::Demarrage; }, 100s);
    ASSERT_EQ(synthese.etat(), Synthese::Etat::Prete)
        << "speech-dispatcher did not give French voices: " << synthese.panne().toStdString() << "\n"
        << journalService().toStdString();

    const QList<Synthese::Voix> voix = synthese.voix();
    ASSERT_FALSE(voix.isEmpty());
    EXPECT_EQ(voix.front().libelle, QStringLiteral("Français (France)")) << voix.front().nom.toStdString();
    for (const Synthese::Voix& v : voix)
        EXPECT_TRUE(v.libelle.startsWith(QStringLiteral("Français (")))
            << v.nom.toStdString() << ": " << v.libelle.toStdString();
    std::cout << voix.size() << " French voices, the first ones: ";
    for (const Synthese::Voix& v : voix.mid(0, 3)) std::cout << '"' << v.nom.toStdString() << "\" ";
    std::cout << std::endl;

    // Asked to speak and to stop, then ended with a phrase still queued: no
    // hang, whether or not a sound can come out.
    synthese.regle({voix.back().nom, 2, 50});
    synthese.dit(QStringLiteral("Bonjour Madame, asseyez-vous je vous prie."));
    synthese.tais();
    synthese.dit(QStringLiteral("Parlez-moi de votre parcours."));
}

TEST(SyntheseQtSmoke, ASentenceIsSaidToItsEndWhereSoundCanComeOut) {
    if (sortieSon.isEmpty())
        GTEST_SKIP() << "no sound output on this machine (no /dev/snd, no sound server): the sound itself is "
                        "not checked, only the engine and its voices (test above)";
    QTextToSpeech tts(QStringLiteral("speechd"));
    ASSERT_NE(tts.state(), QTextToSpeech::Error) << tts.errorString().toStdString();
    tts.setLocale(QLocale(QLocale::French, QLocale::France));
    tts.say(QStringLiteral("Bonjour."));
    EXPECT_TRUE(attend([&] { return tts.state() == QTextToSpeech::Speaking; }, 20s))
        << "never began to speak through " << sortieSon.toStdString();
    EXPECT_TRUE(attend([&] { return tts.state() == QTextToSpeech::Ready; }, 30s))
        << "began but never ended: no sound came out through " << sortieSon.toStdString() << "\n"
        << journalService().toStdString();
}

// A service that takes connections and never answers, as a speech-dispatcher
// stuck in its own end does: the engine is said not to answer, and the end of
// the program does not wait for it longer than DelaiArret.
TEST(SyntheseQtSmoke, AServiceThatNeverAnswersIsSaidAndDoesNotHoldTheProgram) {
    const QString chemin = runtime + QStringLiteral("/muet.sock");
    const int muet = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(muet, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(chemin);
    ASSERT_LT(static_cast<size_t>(nom.size()), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, nom.constData(), nom.size());
    ASSERT_EQ(bind(muet, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(muet, 4), 0);
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + nom);

    QElapsedTimer horloge;
    {
        SyntheseQt synthese(2s, nullptr);
        synthese.demarre();
        attend([&] { return synthese.etat() != Synthese::Etat::Demarrage; }, 30s);
        qunsetenv("SPEECHD_ADDRESS");
        EXPECT_EQ(synthese.etat(), Synthese::Etat::EnPanne);
        EXPECT_EQ(synthese.panne(), QStringLiteral("Lecture à voix haute indisponible : speech-dispatcher ne "
                                                   "répond pas. Fermez puis rouvrez votre session pour le "
                                                   "redémarrer."));
        synthese.dit(QStringLiteral("Bonjour."));  // queued behind the stuck start
        horloge.start();
    }
    EXPECT_LT(horloge.elapsed(), std::chrono::milliseconds(SyntheseQt::DelaiArret).count() + 2000);
    close(muet);
}

bool vivant(const QString& pid) { return QFileInfo::exists(QStringLiteral("/proc/") + pid); }

QByteArray statDe(const QString& pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The speech-dispatcher this run started (its socket is in our runtime
// folder), then the voice modules of its session.
QStringList processusDuService() {
    QStringList service;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) &&
            cmdline.readAll().contains(runtime.toLocal8Bit()))
            service << pid;
    }
    QStringList modules;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() <= 0 || service.contains(pid)) continue;
        // Fields after the name in parentheses: state, ppid, pgrp, session.
        const QByteArray ligne = statDe(pid);
        const QList<QByteArray> fields = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3 && service.contains(QString::fromLatin1(fields[3]))) modules << pid;
    }
    return service + modules;
}

void arreteService() {
    const QStringList pids = processusDuService();
    if (pids.isEmpty()) return;
    for (const QString& pid : pids) kill(pid.toInt(), SIGTERM);
    const auto tousFinis = [&] {
        for (const QString& pid : pids)
            if (vivant(pid)) return false;
        return true;
    };
    if (!attend(tousFinis, 3s)) {
        for (const QString& pid : pids)
            if (vivant(pid)) kill(pid.toInt(), SIGKILL);
        attend(tousFinis, 3s);
    }
    std::cout << "speech-dispatcher of this test (process " << pids.join(QLatin1Char(' ')).toStdString()
              << (tousFinis() ? ") stopped" : ") could not be stopped") << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt or the plugin read them: everything of speech-dispatcher's in
    // a temporary home.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* folder : {"runtime", "config", "cache", "data"}) QDir(home.path()).mkdir(folder);
    runtime = home.filePath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString runtimeUtilisateur = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString serveurSon = runtimeUtilisateur + QStringLiteral("/pulse/native");
    if (!runtimeUtilisateur.isEmpty() && QFileInfo::exists(serveurSon)) {
        sortieSon = serveurSon;
        qputenv("PULSE_SERVER", ("unix:" + serveurSon).toLocal8Bit());  // the private service may play there
    } else if (QFileInfo::exists(QStringLiteral("/dev/snd"))) {
        sortieSon = QStringLiteral("/dev/snd");
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qunsetenv("SPEECHD_ADDRESS");

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    arreteService();
    return status;
}
