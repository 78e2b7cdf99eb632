/*
 * Exercises `BaseHistorique`, the SQLite history of finished interviews. Each test uses a file in
 * a temporary folder or a copy of an older file from `VOCAREL_TEST_DATA`. It writes with
 * `enregistre`, reads back with `lignes` and `entretien`, and inspects the file directly through
 * `ConnexionBrute`. The clock is a `HorlogeManuelle` and notices go to `AvisNotes`. `echec` runs a
 * call and returns its error message, which is empty when the call succeeds. The tests cover
 * creation, migration from every version, damaged, unopenable, locked or newer files, two writers
 * at once, file modes, full disks, interviews kept aside while the file is busy, and the coach's
 * assessment of old answers.
 */
#include "history/basehistorique.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <random>

#include "coach/evaluationjson.h"
#include "history/echechistorique.h"
#include "history/enregistreur.h"
#include "history/history_fixture.h"
#include "shell/fakes.h"
#include "shell/qtext.h"

namespace {

class BaseHistoriqueTest : public ::testing::Test {
protected:
    // Without the temporary folder, every path below would point nowhere.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The donnees subfolder does not exist yet, so opening the history must create it too.
    QString fichier() const { return dir.filePath(QStringLiteral("donnees/historique.sqlite")); }
    // The schema as SQLite keeps it, in a stable order.
    static QStringList schema(const QString& f) {
        ConnexionBrute brute(f);
        QSqlQuery q(brute.db());
        // Ordered by name, two files built by different paths can be compared line for line.
        q.exec(QStringLiteral("SELECT type || ' ' || name || ': ' || sql FROM sqlite_master ORDER BY name"));
        QStringList lignes;
        while (q.next()) lignes << q.value(0).toString();
        return lignes;
    }

    QTemporaryDir dir;
    HorlogeManuelle horloge;
    AvisNotes avis;
};

TEST_F(BaseHistoriqueTest, TheSchemaIsMadeFromNothingInItsFolder) {
    // std::ref makes the base call the fixture's own clock and notice collector, so the test can
    // see the notices it leaves.
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    std::vector<LigneHistorique> lignes;
    // The first read creates folder, file and schema, and raises no error and no notice.
    EXPECT_EQ(echec([&] { lignes = base.lignes(); }), QString());
    EXPECT_TRUE(lignes.empty());
    EXPECT_TRUE(avis.textes.isEmpty());

    ConnexionBrute brute(fichier());
    EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), BaseHistorique::kVersion);
    EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // The three tables and the fourth schema object must all exist.
    EXPECT_EQ(brute
                  .valeur(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                                         "('entretiens', 'reponses', 'transcripts', 'entretiens_date')"))
                  .toInt(),
              4);
}

// Each earlier version, with an interview written in its day, is brought to
// the schema a new file gets, and keeps its interview.
TEST_F(BaseHistoriqueTest, EachEarlierVersionIsMigratedAndKeepsItsInterviews) {
    const QString neuf = dir.filePath(QStringLiteral("neuf.sqlite"));
    ASSERT_EQ(echec([&] { BaseHistorique(neuf, std::ref(horloge), std::ref(avis)).lignes(); }), QString());
    // A file made from nothing gives the schema that every migration must reach.
    const QStringList attendu = schema(neuf);

    for (int version = 0; version < BaseHistorique::kVersion; ++version) {
        SCOPED_TRACE(version);
        const QString f = dir.filePath(QStringLiteral("v%1.sqlite").arg(version));
        {
            ConnexionBrute brute(f);
            // metAJour builds an empty file up to the given version only, which leaves
            // user_version at that version.
            ASSERT_TRUE(BaseHistorique::metAJour(brute.db(), version));
            EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), version);
            // At version 1 the transcript is a column of entretiens. From version 2 it sits in its
            // own table, keyed by the interview's id 1.
            if (version == 1) {
                ASSERT_TRUE(brute.execute(QStringLiteral(
                    "INSERT INTO entretiens (date, nom, prenom, titre, script, qualite, sha256, score, "
                    "reponses, "
                    "mots, transcript) VALUES ('2025-01-31T08:00:00', 'Ancien', 'Paul', '', 'Recrut.scp', "
                    "'Recruteur', '', 130, 3, 7, 'Paul Ancien')")));
            } else if (version >= 2) {  // the transcripts in a table of their own
                ASSERT_TRUE(brute.execute(QStringLiteral(
                    "INSERT INTO entretiens (date, nom, prenom, titre, script, qualite, sha256, score, "
                    "reponses, mots) VALUES ('2025-01-31T08:00:00', 'Ancien', 'Paul', '', 'Recrut.scp', "
                    "'Recruteur', '', 130, 3, 7)")));
                ASSERT_TRUE(
                    brute.execute(QStringLiteral("INSERT INTO transcripts VALUES (1, 'Paul Ancien')")));
            }
            // Versions 0 and below get no rows. From 1, the interview also gets one answer.
            if (version >= 1) {
                ASSERT_TRUE(brute.execute(QStringLiteral(
                    "INSERT INTO reponses (entretien, numero, question, reponse, longueur, points_longueur, "
                    "positifs, negatifs, mots, ecart, score, suite, mots_cles, replique) VALUES (1, 1, 'Q "
                    "?', "
                    "'R', 1, -5, '[]', '[]', 1, -5, 95, 'ecoute', '[]', 'Je vous écoute...')")));
            }
        }
        BaseHistorique base(f, std::ref(horloge), std::ref(avis));
        std::vector<LigneHistorique> lignes;
        ASSERT_EQ(echec([&] { lignes = base.lignes(); }), QString());
        // Opening migrates the file, which then has exactly the schema of a new file.
        EXPECT_EQ(schema(f), attendu);
        if (version >= 1) {
            ASSERT_EQ(lignes.size(), 1u);
            EXPECT_EQ(lignes[0].candidat(), QStringLiteral("Paul Ancien"));
            EXPECT_EQ(lignes[0].date, QDateTime(QDate(2025, 1, 31), QTime(8, 0)));
            const auto garde = base.entretien(lignes[0].id);
            ASSERT_TRUE(garde);
            EXPECT_EQ(garde->transcript, LineList{"Paul Ancien"});
            ASSERT_EQ(garde->analyses.size(), 1u);
            EXPECT_EQ(garde->analyses[0].score, 95);
        } else {
            // A version-0 file was written with no interview, so there is nothing to keep.
            EXPECT_TRUE(lignes.empty());
        }
        // Written after the migration, beside what was there.
        EXPECT_EQ(echec([&] { base.enregistre(entretien("Neuf", QStringLiteral("Recrut.scp"))); }),
                  QString());
        // A new interview is written beside the migrated one: two rows, or one for version 0.
        EXPECT_EQ(base.lignes().size(), version >= 1 ? 2u : 1u);
    }
}

TEST_F(BaseHistoriqueTest, AnInterviewIsReadBackAsItWasWritten) {
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    // The third argument is the number of answers: here 3.
    EntretienTermine e = entretien(Cp1252::fromUtf8("Lefèvre"), QStringLiteral("/tmp/scripts/Recrut.scp"), 3);
    e.analyses[1].negatifs = {{"paresse", -10}, {"retard", -10}};
    e.analyses[1].suite = SuiteReponse::MotCle;
    e.analyses[1].motsCles = {"salaire", Cp1252::fromUtf8("équipe")};
    e.analyses[2].suite = SuiteReponse::Conclusion;
    e.transcript.push_back("");  // a last empty line stays a line
    e.mode = ModeEntretien::Guide;
    // Three assessments, noted 30, 61 and 45. Each criterion concret gives note / 5 points out of
    // 15: 6, 12 and 9, so 27 out of 45 over 3 answers.
    for (int note : {30, 61, 45}) {
        Evaluation v;
        v.note = note;
        v.mots = 3;
        v.criteres.push_back(
            {"concret", "Concret", note / 5, 15, "Un constat.", {{3, 6, "motiv\xE9"}}, "Un conseil."});
        v.criteres.push_back({"pertinence", "Pertinence", 0, 0, "", {}, ""});
        v.conseils = {"Un conseil."};
        e.evaluations.push_back(v);
    }
    ASSERT_EQ(echec([&] { base.enregistre(e); }), QString());

    const auto lignes = base.lignes();
    ASSERT_EQ(lignes.size(), 1u);
    const LigneHistorique& l = lignes[0];
    // The date comes from the manual clock, not from the interview given.
    EXPECT_EQ(l.date, QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    EXPECT_EQ(l.candidat(), QStringLiteral("Zoé Lefèvre"));
    EXPECT_EQ(l.titre, QStringLiteral("Madame"));
    EXPECT_EQ(l.script, QStringLiteral("/tmp/scripts/Recrut.scp"));
    EXPECT_EQ(l.nomScript(), QStringLiteral("Recrut.scp"));
    EXPECT_EQ(l.qualite, QStringLiteral("Recruteur"));
    // printf 'Recruteur\r\n0 - Bonjour.\r\n' | sha256sum
    EXPECT_EQ(l.sha256, QStringLiteral("42891cba4e3c7e725497f83ad0fd00ad05b857873a01e71f6e62fb328f83d475"));
    EXPECT_EQ(l.score, 130);
    EXPECT_EQ(l.reponses, 3);
    EXPECT_EQ(l.mots, 3);
    EXPECT_EQ(l.mode, ModeEntretien::Guide);
    EXPECT_EQ(l.note, 45);  // (30 + 61 + 45) / 3
    // pertinence is scored out of 0 each time, and no answer is counted for it.
    EXPECT_EQ(l.criteres, (std::vector<PointsCritere>{{"concret", "Concret", 6 + 12 + 9, 45, 3},
                                                      {"pertinence", "Pertinence", 0, 0, 0}}));

    const auto garde = base.entretien(l.id);
    ASSERT_TRUE(garde);
    EXPECT_EQ(garde->transcript, e.transcript);
    EXPECT_EQ(garde->analyses, e.analyses);
    // The whole value comes back, dated by the history.
    EntretienTermine attendu = e;
    // Only the date differs from what was written: it takes the clock's time and the offset of the
    // row read.
    attendu.date = DateHeure{2026, 3, 2, 9, 30, 0, l.date.offsetFromUtc()};
    EXPECT_EQ(*garde, attendu);
    // An id past the last row gives an empty result, not an error.
    EXPECT_FALSE(base.entretien(l.id + 1));

    // Without the coach's assessments (or with some missing), no note and none read back.
    e.evaluations.pop_back();
    ASSERT_EQ(echec([&] { base.enregistre(e); }), QString());
    const auto sans = base.lignes().back();
    EXPECT_EQ(sans.note, std::nullopt);
    EXPECT_TRUE(sans.criteres.empty());
    EXPECT_TRUE(base.entretien(sans.id)->evaluations.empty());
}

TEST_F(BaseHistoriqueTest, DeletesOneInterviewWithItsAnswersThenAll) {
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    // entretien with no count gives 2 answers each, so 6 answers in all.
    for (const char* nom : {"Un", "Deux", "Trois"}) base.enregistre(entretien(nom, "a.scp"));
    const auto avant = base.lignes();
    base.supprime(avant[1].id);
    const auto apres = base.lignes();
    ASSERT_EQ(apres.size(), 2u);
    EXPECT_EQ(apres[0].nom, QStringLiteral("Un"));
    EXPECT_EQ(apres[1].nom, QStringLiteral("Trois"));
    {
        ConnexionBrute brute(fichier());
        // The deleted interview took its 2 answers with it: 6 - 2 = 4.
        EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 4);
    }
    base.supprimeTout();
    EXPECT_TRUE(base.lignes().empty());
    ConnexionBrute brute(fichier());
    EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 0);
}

// A file of random bytes is kept under a dated name, byte for byte; the
// interview goes to a new file, and the user is told once.
TEST_F(BaseHistoriqueTest, AFileOfRandomBytesIsMovedAsideAndANewOneWorks) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier()).absolutePath()));
    QByteArray octets(8192, '\0');
    // A fixed seed gives the same 8192 bytes on every run.
    std::mt19937 hasard(15);
    for (auto& c : octets) c = static_cast<char>(hasard());
    {
        QFile f(fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    FakeMessages messages;
    // Notices from the base are routed to the same FakeMessages as the writer's messages, so a
    // single count covers both.
    BaseHistorique base(fichier(), std::ref(horloge),
                        [&messages](const QString& texte) { messages.information(nullptr, texte); });
    // The writer is given a parent provider that returns no window.
    EnregistreurHistorique enregistreur(base, messages, [] { return nullptr; });
    enregistreur.Enregistre(entretien("Martin", "a.scp"));

    // The clock is read first for the interview's date, then for the name.
    const QString aside = QStringLiteral("historique-endommage-2026-03-03-093000.sqlite");
    ASSERT_EQ(messages.informations().size(), 1);
    EXPECT_TRUE(messages.informations()[0].contains(QDir::toNativeSeparators(fichier())));
    EXPECT_TRUE(messages.informations()[0].contains(aside)) << messages.informations()[0].toStdString();
    QFile mis(QFileInfo(fichier()).absolutePath() + QLatin1Char('/') + aside);
    ASSERT_TRUE(mis.open(QIODevice::ReadOnly));
    // The bytes moved aside are compared with those written, one for one.
    EXPECT_EQ(mis.readAll(), octets);

    const auto lignes = base.lignes();
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].nom, QStringLiteral("Martin"));
    // Reading afterwards raises no second notice.
    EXPECT_EQ(messages.informations().size(), 1);
}

TEST_F(BaseHistoriqueTest, AFileThatCannotBeOpenedGivesOneMessageAndChangesNothing) {
    struct Cas {
        const char* nom;
        std::function<QString(const QTemporaryDir&)> prepare;  // the history file's name
        const char* devenir;                                   // what became of the interview
    };
    // A folder in the file's place still leaves room for the interview to be kept aside. A file in
    // the folder's place leaves nowhere to keep it.
    const Cas cas[] = {
        {"a folder in its place",
         [](const QTemporaryDir& d) {
             QDir(d.path()).mkpath(QStringLiteral("dossier/historique.sqlite"));
             return d.filePath(QStringLiteral("dossier/historique.sqlite"));
         },
         "gardé de côté"},
        {"a file in place of its folder",
         [](const QTemporaryDir& d) {
             QFile f(d.filePath(QStringLiteral("fichier")));
             f.open(QIODevice::WriteOnly);
             return d.filePath(QStringLiteral("fichier/historique.sqlite"));
         },
         "pas gardé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString f = c.prepare(dir);
        BaseHistorique base(f, std::ref(horloge), std::ref(avis));
        FakeMessages messages;
        EnregistreurHistorique enregistreur(base, messages, [] { return nullptr; });
        enregistreur.Enregistre(entretien("Martin", "a.scp"));
        ASSERT_EQ(messages.informations().size(), 1);
        EXPECT_TRUE(messages.informations()[0].contains(QDir::toNativeSeparators(f)));
        EXPECT_TRUE(messages.informations()[0].contains(QStringLiteral("ne peut pas être ouvert")))
            << messages.informations()[0].toStdString();
        EXPECT_TRUE(messages.informations()[0].contains(QString::fromUtf8(c.devenir)))
            << messages.informations()[0].toStdString();
        // After the message, reading still fails: nothing was created in the file's place.
        EXPECT_NE(echec([&] { base.lignes(); }), QString());
    }
}

TEST_F(BaseHistoriqueTest, AFileLockedBeyondTheTimeoutIsToldAndUsedOnceFree) {
    // The last argument limits how long the base waits for a locked file, so a lock held elsewhere
    // is felt quickly.
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis), 50);
    base.enregistre(entretien("Avant", "a.scp"));
    auto autre = std::make_unique<ConnexionBrute>(fichier());
    // BEGIN IMMEDIATE takes the write lock on the other connection and holds it until COMMIT.
    ASSERT_TRUE(autre->execute(QStringLiteral("BEGIN IMMEDIATE")));

    const QString message = echec([&] { base.enregistre(entretien("Pendant", "a.scp")); });
    EXPECT_TRUE(message.contains(QStringLiteral("occupé par un autre programme"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(fichier())));
    // Readers go on while the other program writes.
    EXPECT_EQ(base.lignes().size(), 1u);

    ASSERT_TRUE(autre->execute(QStringLiteral("COMMIT")));
    autre.reset();
    // The interview that waited goes in first, once the file is free.
    EXPECT_EQ(echec([&] { base.enregistre(entretien("Apres", "a.scp")); }), QString());
    QStringList noms;
    for (const auto& l : base.lignes()) noms << l.nom;
    // Pendant, kept aside while the file was locked, comes before Apres.
    EXPECT_EQ(noms, QStringList({"Avant", "Pendant", "Apres"}));
}

TEST_F(BaseHistoriqueTest, AFileFromANewerProgramIsLeftAlone) {
    // Makes the file at the current version first.
    BaseHistorique(fichier(), std::ref(horloge), std::ref(avis)).lignes();
    {
        ConnexionBrute brute(fichier());
        ASSERT_TRUE(
            brute.execute(QStringLiteral("PRAGMA user_version = %1").arg(BaseHistorique::kVersion + 1)));
    }
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    // The write is refused, the file keeps no row and its user_version is left as it was.
    const QString message = echec([&] { base.enregistre(entretien("Martin", "a.scp")); });
    EXPECT_TRUE(message.contains(QStringLiteral("version plus récente"))) << message.toStdString();
    ConnexionBrute brute(fichier());
    EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM entretiens")).toInt(), 0);
    EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), BaseHistorique::kVersion + 1);
}

// Two programs ending interviews at the same time, each with its own
// connection: every interview is there once, with all its answers.
TEST_F(BaseHistoriqueTest, TwoWritersLoseNoInterview) {
    constexpr int kParEcrivain = 40;
    std::atomic<int> echecs{0};
    // nom is captured by value because the thread runs after ecrivain has returned, when the
    // string bound to the parameter is gone.
    const auto ecrivain = [&](const std::string& nom) {
        return QThread::create([&, nom] {
            HorlogeManuelle h;
            AvisNotes a;
            // A wait limit far above the other tests' lets each writer wait out the other's
            // transactions.
            BaseHistorique base(fichier(), std::ref(h), std::ref(a), 30000);
            for (int i = 0; i < kParEcrivain; ++i)
                if (!echec([&] {
                         base.enregistre(entretien(nom + std::to_string(i), "a.scp", 1 + i % 4));
                     }).isEmpty())
                    ++echecs;
        });
    };
    std::unique_ptr<QThread> a(ecrivain("A")), b(ecrivain("B"));
    a->start();
    b->start();
    // Two minutes at most per thread, so a deadlock fails the test instead of hanging it.
    ASSERT_TRUE(a->wait(QDeadlineTimer(120000)));
    ASSERT_TRUE(b->wait(QDeadlineTimer(120000)));
    EXPECT_EQ(echecs, 0);

    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    const auto lignes = base.lignes();
    QStringList noms;
    for (const auto& l : lignes) noms << l.nom;
    noms.sort();
    QStringList attendus;
    for (const char* e : {"A", "B"})
        for (int i = 0; i < kParEcrivain; ++i) attendus << QStringLiteral("%1%2").arg(e).arg(i);
    attendus.sort();
    EXPECT_EQ(noms, attendus);
    int reponses = 0;
    // i % 4 cycles through 1 to 4 answers, so 40 interviews give 10 × (1 + 2 + 3 + 4) = 100
    // answers per writer.
    for (int i = 0; i < kParEcrivain; ++i) reponses += 1 + i % 4;
    ConnexionBrute brute(fichier());
    EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 2 * reponses);
}

}  // namespace

namespace {

// Masking with 07777 drops the file-type bits of st_mode and keeps the permission and special
// bits.
mode_t modeDe(const QString& chemin) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(chemin).constData(), &info), 0) << chemin.toStdString();
    return info.st_mode & 07777;
}

// A file written by the program before interrupted interviews and the
// script's words were kept: brought up to date where it is, losing nothing.
TEST_F(BaseHistoriqueTest, AFileOfTheProgramBeforeIsMigratedInPlaceAndLosesNothing) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier()).absolutePath()));
    // A file written at version 2 by the earlier program, copied so the original stays untouched.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VOCAREL_TEST_DATA "/historique-v2.sqlite"), fichier()));
    {
        ConnexionBrute brute(fichier());
        ASSERT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    }
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    const auto lignes = base.lignes();
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].candidat(), QStringLiteral("Zoé Lefèvre"));
    // The date keeps the UTC offset it was written with.
    EXPECT_EQ(lignes[0].date, QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::OffsetFromUTC, 3600));
    EXPECT_EQ(lignes[0].script, QStringLiteral("/home/zoé/Recrut.scp"));
    EXPECT_EQ(lignes[0].sha256,
              QStringLiteral("0dee14cc9c8347b78302090db34aa9ebf896a3ddd9621783ace20e2cbd522155"));
    EXPECT_EQ(lignes[1].nom, QStringLiteral("Martin"));
    for (const auto& l : lignes) EXPECT_FALSE(l.interrompu);

    const auto garde = base.entretien(lignes[0].id);
    ASSERT_TRUE(garde);
    EXPECT_EQ(garde->date, (DateHeure{2026, 3, 2, 9, 30, 0, 3600}));
    EXPECT_EQ(garde->script.fichier, "/home/zo\xC3\xA9/Recrut.scp");
    EXPECT_EQ(garde->script.qualite, "Recruteur");
    EXPECT_TRUE(garde->script.motsPositifs.empty());  // not known then
    EXPECT_EQ(garde->score, 115);
    EXPECT_EQ(garde->moyenneMots, 4);
    EXPECT_EQ(garde->transcript.size(), 6u);
    EXPECT_EQ(garde->transcript[4], Cp1252::fromUtf8("La paresse, jamais : l'équipe"));
    ASSERT_EQ(garde->analyses.size(), 2u);
    const AnalyseReponse& b = garde->analyses[1];
    EXPECT_EQ(b.positifs, (std::vector<MotTrouve>{{Cp1252::fromUtf8("équipe"), 10}}));
    // A word holding quotes and a backslash comes back intact.
    EXPECT_EQ(b.negatifs, (std::vector<MotTrouve>{{"paresse", -10}, {"\"x\\y\"", -10}}));
    EXPECT_EQ(b.suite, SuiteReponse::MotCle);
    EXPECT_EQ(b.motsCles, (std::vector<std::string>{Cp1252::fromUtf8("équipe"), "salaire"}));
    EXPECT_EQ(b.replique, "Merci.");

    // The new columns take what the program keeps now.
    EntretienTermine e = entretien("Neuf", QStringLiteral("Recrut.scp"));
    // interrompu is one of the columns added by the migration.
    e.interrompu = true;
    base.enregistre(e);
    const auto apres = base.lignes();
    ASSERT_EQ(apres.size(), 3u);
    const auto neuf = std::find_if(apres.begin(), apres.end(), [](const auto& l) { return l.nom == "Neuf"; });
    ASSERT_NE(neuf, apres.end());
    EXPECT_TRUE(neuf->interrompu);
    const auto relu = base.entretien(neuf->id);
    ASSERT_TRUE(relu);
    EXPECT_TRUE(relu->interrompu);
    // The script's positive words, also new, are written and read back for a new interview.
    EXPECT_EQ(relu->script.motsPositifs, (LineList{"motiv", "dynami"}));

    ConnexionBrute brute(fichier());
    EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), BaseHistorique::kVersion);
    // The old file's 3 answers plus the 2 of the new interview.
    EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 3 + 2);
    EXPECT_TRUE(avis.textes.isEmpty());
    // No notice was given and no copy set aside, so the migration treated the old file as sound.
    EXPECT_EQ(
        QDir(QFileInfo(fichier()).absolutePath()).entryList(QDir::Files).filter(QStringLiteral("endommage")),
        QStringList());
}

// Every row of every table of a file, as text, in the columns it had: what a
// migration must keep.
QStringList contenu(const QString& fichier, const std::map<QString, QStringList>& colonnes) {
    ConnexionBrute brute(fichier);
    QStringList lignes;
    for (const auto& [table, noms] : colonnes) {
        QSqlQuery q(brute.db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(noms.join(','), table)));
        while (q.next()) {
            QStringList valeurs{table};
            for (int i = 0; i < noms.size(); ++i)
                valeurs << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            lignes << valeurs.join(QLatin1Char('|'));
        }
    }
    return lignes;
}

std::map<QString, QStringList> colonnesDe(const QString& fichier) {
    ConnexionBrute brute(fichier);
    std::map<QString, QStringList> colonnes;
    for (const QString table : {"entretiens", "reponses", "transcripts"}) {
        QSqlQuery q(brute.db());
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
        while (q.next()) colonnes[table] << q.value(1).toString();
    }
    return colonnes;
}

// Files written by the program at versions 2 and 3 (the second by today's
// program under Xvfb, two candidates, one interview left by quitting):
// brought up to date in place, every value of every row kept, the new
// columns empty or at their default when there is no coach to assess the
// answers, and filled by it when there is one.
TEST_F(BaseHistoriqueTest, FilesOfEarlierProgramsKeepEveryRowAndGainTheCoachsNotes) {
    struct Cas {
        const char* fichier;
        int version, entretiens, reponses;
    };
    for (const Cas& c : {Cas{"historique-v2.sqlite", 2, 2, 3}, Cas{"historique-v3.sqlite", 3, 3, 9}}) {
        for (const bool avecCoach : {false, true}) {
            SCOPED_TRACE(std::string(c.fichier) + (avecCoach ? " avec le coach" : " sans le coach"));
            QTemporaryDir copie;
            const QString f = copie.filePath(QStringLiteral("historique.sqlite"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(VOCAREL_TEST_DATA "/") + QLatin1String(c.fichier), f));
            // The copy is made writable by its owner, so the base can migrate it in place.
            ASSERT_TRUE(QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner));
            const auto colonnes = colonnesDe(f);
            // Snapshot of every old value, taken before the base ever opens the file.
            const QStringList avant = contenu(f, colonnes);
            {
                ConnexionBrute brute(f);
                ASSERT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), c.version);
            }
            // The number of answers must match the case before the counts below mean anything.
            ASSERT_EQ(avant.filter(QRegularExpression(QStringLiteral("^reponses\\|"))).size(), c.reponses);

            std::vector<std::pair<std::string, std::string>> evaluees;
            BaseHistorique base(f, std::ref(horloge), std::ref(avis));
            // A stand-in coach: the note is the answer's length, one criterion.
            if (avecCoach)
                base.noteLesAnciensAvec([&evaluees](std::string_view question, std::string_view reponse) {
                    evaluees.emplace_back(question, reponse);
                    Evaluation e;
                    e.note = static_cast<int>(std::min<size_t>(reponse.size(), 100));
                    e.criteres.push_back({"longueur", "Longueur", e.note / 10, 10, "", {}, ""});
                    return e;
                });
            const auto lignes = base.lignes();
            ASSERT_EQ(lignes.size(), static_cast<size_t>(c.entretiens));
            EXPECT_EQ(contenu(f, colonnes), avant);  // nothing lost, nothing changed

            ConnexionBrute brute(f);
            EXPECT_EQ(brute.valeur(QStringLiteral("PRAGMA user_version")).toInt(), BaseHistorique::kVersion);
            // Every migrated interview gets the classique mode.
            EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM entretiens WHERE mode = 'classique'"))
                          .toInt(),
                      c.entretiens);
            // The coach is called once for each old answer, and never without a coach.
            EXPECT_EQ(evaluees.size(), avecCoach ? static_cast<size_t>(c.reponses) : 0u);
            // Without a coach, every evaluation stays NULL. With one, none does.
            EXPECT_EQ(brute.valeur(QStringLiteral("SELECT count(*) FROM reponses WHERE evaluation IS NULL"))
                          .toInt(),
                      avecCoach ? 0 : c.reponses);
            for (const LigneHistorique& l : lignes) {
                EXPECT_EQ(l.mode, ModeEntretien::Classique);
                const auto garde = base.entretien(l.id);
                ASSERT_TRUE(garde);
                EXPECT_EQ(garde->analyses.size(), static_cast<size_t>(l.reponses));
                if (!avecCoach) {
                    EXPECT_EQ(l.note, std::nullopt);
                    EXPECT_TRUE(l.criteres.empty());
                    EXPECT_TRUE(garde->evaluations.empty());
                    continue;
                }
                // Each answer assessed against its own question, the interview noted by their mean.
                ASSERT_EQ(garde->evaluations.size(), garde->analyses.size());
                int somme = 0;
                for (size_t i = 0; i < garde->analyses.size(); ++i) {
                    EXPECT_EQ(garde->evaluations[i].note,
                              static_cast<int>(std::min<size_t>(garde->analyses[i].reponse.size(), 100)));
                    EXPECT_NE(std::find(evaluees.begin(), evaluees.end(),
                                        std::pair{garde->analyses[i].question, garde->analyses[i].reponse}),
                              evaluees.end());
                    somme += garde->evaluations[i].note;
                }
                // The interview's note is the rounded mean of its answers' notes: 10 and 15 would
                // give 12.5, rounded to 13.
                EXPECT_EQ(l.note,
                          static_cast<int>(std::lround(double(somme) / double(garde->analyses.size()))));
                ASSERT_EQ(l.criteres.size(), 1u);
                // The single criterion counts every answer of the interview.
                EXPECT_EQ(l.criteres[0].reponses, l.reponses);
            }
            // Once assessed, a file is not assessed again; opened without
            // the coach, it is by the next opening that has it.
            BaseHistorique encore(f, std::ref(horloge), std::ref(avis));
            int appels = 0;
            encore.noteLesAnciensAvec([&appels](std::string_view, std::string_view) {
                ++appels;
                return Evaluation{};
            });
            EXPECT_EQ(encore.lignes().size(), lignes.size());
            // After assessment, nothing is left to assess. A file opened without the coach gets
            // all its answers assessed at the next opening that has one.
            EXPECT_EQ(appels, avecCoach ? 0 : c.reponses);
        }
    }
    // No run gave a notice.
    EXPECT_TRUE(avis.textes.isEmpty());
}

// Names and transcripts: a new history is the user's alone, one that exists keeps its mode.
TEST_F(BaseHistoriqueTest, ANewHistoryIsTheUsersAloneAndAnOldOneKeepsItsMode) {
    // Under umask 022 a new folder would be 0755 and a new file 0644, so the 0700 and 0600 checked
    // below come from the base itself.
    const mode_t avant = ::umask(022);
    {
        BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
        base.enregistre(entretien("Martin", "a.scp"));  // the connection stays open with its -wal and -shm
        EXPECT_EQ(modeDe(QFileInfo(fichier()).absolutePath()), 0700u);
        for (const char* suffixe : {"", "-wal", "-shm"})
            EXPECT_EQ(modeDe(fichier() + QLatin1String(suffixe)), 0600u) << suffixe;
    }
    const QString ancien = dir.filePath(QStringLiteral("ancien/historique.sqlite"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ancien).absolutePath()));
    ASSERT_TRUE(QFile::copy(fichier(), ancien));
    // An existing file and its folder, left at 0644 and 0755, must keep those modes after a write.
    ASSERT_EQ(::chmod(QFile::encodeName(ancien).constData(), 0644), 0);
    {
        BaseHistorique base(ancien, std::ref(horloge), std::ref(avis));
        base.enregistre(entretien("Durand", "a.scp"));
        EXPECT_EQ(modeDe(QFileInfo(ancien).absolutePath()), 0755u);
        EXPECT_EQ(modeDe(ancien), 0644u);
        EXPECT_EQ(base.lignes().size(), 2u);
    }
    ::umask(avant);
}

// A disk with a few kilobytes free: too little for the files of a new history.
TEST_F(BaseHistoriqueTest, AFullDiskAtTheFirstOpeningIsSaidSo) {
    const QString point = dir.filePath(QStringLiteral("petit"));
    ASSERT_TRUE(QDir().mkpath(point));
    const QByteArray chemin = QFile::encodeName(point);
    // Mounting needs privileges, so the test is skipped where it cannot mount. A 64k tmpfs with
    // 48k filled leaves too little for a new history.
    if (::mount("tmpfs", chemin.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    {
        QFile remplissage(point + QStringLiteral("/remplissage"));
        ASSERT_TRUE(remplissage.open(QIODevice::WriteOnly));
        remplissage.write(QByteArray(48 * 1024, 'x'));
    }
    QString message;
    {
        BaseHistorique base(point + QStringLiteral("/historique.sqlite"), std::ref(horloge), std::ref(avis));
        message = echec([&] { base.enregistre(entretien("Martin", "a.scp")); });
    }
    ::umount2(chemin.constData(), MNT_DETACH);
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Le disque de l'historique « %1 » est plein.")
                               .arg(QDir::toNativeSeparators(point + QStringLiteral("/historique.sqlite")))))
        << message.toStdString();
    // SQLite's own I/O wording must not reach the user.
    EXPECT_FALSE(message.contains(QStringLiteral("I/O"))) << message.toStdString();
}

}  // namespace

namespace {

// An assessment as the coach writes one: every criterion with its sentences.
Evaluation evaluationComplete(int note) {
    // Six criteria, each worth note / 10 points out of 10 with a finding, a marked word and a
    // piece of advice. The first two pieces of advice are repeated as the assessment's own.
    Evaluation e;
    e.note = note;
    for (const char* id : {"concret", "structure", "resultat", "pertinence", "clarte", "posture"})
        e.criteres.push_back(
            {id,
             std::string("Critère ") + id,
             note / 10,
             10,
             Cp1252::fromUtf8("La réponse cite une situation vécue, sans dire ce qu'elle a donné."),
             {{0, 2, "Je"}},
             Cp1252::fromUtf8("Terminez par un résultat mesuré : un chiffre, une date, un délai.")});
    e.conseils = {e.criteres[0].conseil, e.criteres[1].conseil};
    e.mots = 42;
    e.secondes = 18;
    return e;
}

// Three answers assessed at 40, 50 and 60, in guided mode.
EntretienTermine entretienEvalue(const std::string& nom) {
    EntretienTermine e = entretien(nom, "a.scp", 3);
    for (int i = 0; i < 3; ++i) e.evaluations.push_back(evaluationComplete(40 + 10 * i));
    e.mode = ModeEntretien::Guide;
    return e;
}

// Another program holds the file: the interview waits beside it, the user's
// alone, and goes in, once, dated when it ended, at the next opening.
TEST_F(BaseHistoriqueTest, AnInterviewTheFileCannotTakeWaitsBesideItAndGoesInAtTheNextOpening) {
    const mode_t avant = ::umask(022);
    // The interview waits in a file named after the history with -en-attente added.
    const QString attente = fichier() + QStringLiteral("-en-attente");
    {
        BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis), 50);
        base.enregistre(entretien("Avant", "a.scp"));
        ConnexionBrute autre(fichier());
        ASSERT_TRUE(autre.execute(QStringLiteral("BEGIN IMMEDIATE")));
        const QString message = echec([&] { base.enregistre(entretienEvalue("Pendant")); });
        EXPECT_TRUE(message.contains(QStringLiteral("occupé"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("gardé de côté dans « %1 »").arg(attente)))
            << message.toStdString();
        // The waiting file is the user's alone, even under umask 022.
        EXPECT_EQ(modeDe(attente), 0600u);
        // Two interviews waiting: each goes in once.
        EXPECT_NE(echec([&] { base.enregistre(entretien("Aussi", "a.scp")); }), QString());
        ASSERT_TRUE(autre.execute(QStringLiteral("COMMIT")));
    }
    ::umask(avant);

    HorlogeManuelle plusTard;
    // A year later, so a row dated at the reopening would not match the date checked below.
    plusTard.date = plusTard.date.addYears(1);
    BaseHistorique prochain(fichier(), std::ref(plusTard), std::ref(avis));
    const auto lignes = prochain.lignes();
    QStringList noms;
    for (const auto& l : lignes) noms << l.nom;
    EXPECT_EQ(noms, QStringList({"Avant", "Pendant", "Aussi"}));
    // Once imported, the waiting file is removed.
    EXPECT_FALSE(QFileInfo::exists(attente));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[1].date, QDateTime(QDate(2026, 3, 3), QTime(9, 30, 0))) << "dated when it ended";
    const auto garde = prochain.entretien(lignes[1].id);
    ASSERT_TRUE(garde);
    EntretienTermine attendu = entretienEvalue("Pendant");
    attendu.date = garde->date;
    // Apart from the date, the waiting interview comes back whole, assessments included.
    EXPECT_EQ(*garde, attendu);
    // A further opening finds nothing waiting and adds no row.
    EXPECT_EQ(BaseHistorique(fichier(), std::ref(plusTard), std::ref(avis)).lignes().size(), 3u);
}

// Bringing an old file up to date assesses its answers a few interviews at a
// time: another program ending an interview meanwhile is not told « occupé ».
TEST_F(BaseHistoriqueTest, TheAssessmentOfOldInterviewsLetsAnotherProgramWrite) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier()).absolutePath()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VOCAREL_TEST_DATA "/historique-v3.sqlite"), fichier()));
    ASSERT_TRUE(QFile::setPermissions(fichier(), QFile::ReadOwner | QFile::WriteOwner));
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis), 50);
    HorlogeManuelle autreHorloge;
    // Two bases on one file, as two running programs would have.
    BaseHistorique autre(fichier(), std::ref(autreHorloge), std::ref(avis), 50);
    QString pendant;
    int appels = 0;
    base.noteLesAnciensAvec([&](std::string_view, std::string_view) {
        // During the first assessment the other base writes. It must succeed, which shows no write
        // lock is held while the coach works.
        if (appels++ == 0) pendant = echec([&] { autre.enregistre(entretien("Pendant", "b.scp")); });
        return evaluationComplete(60);
    });
    EXPECT_EQ(base.lignes().size(), 4u);
    EXPECT_EQ(pendant, QString());
    // The old file's nine answers are each assessed once. The interview written meanwhile is not
    // given to the coach.
    EXPECT_EQ(appels, 9);

    // The assessments are kept compactly, and read back whole.
    ConnexionBrute brute(fichier());
    const int octets = brute.valeur(QStringLiteral("SELECT sum(length(evaluation)) FROM reponses")).toInt();
    const auto json = static_cast<int>(EvaluationJson(evaluationComplete(60)).size());
    // The nine stored assessments together must take less than a third of nine JSON copies.
    EXPECT_LT(octets, 9 * json / 3) << "9 assessments of " << json << " bytes of JSON each: " << octets;
    for (const auto& l : base.lignes()) {
        // This interview was written without assessments, so it has none to compare.
        if (l.nom == QStringLiteral("Pendant")) continue;
        const auto garde = base.entretien(l.id);
        ASSERT_TRUE(garde);
        ASSERT_EQ(garde->evaluations.size(), garde->analyses.size());
        for (const Evaluation& e : garde->evaluations) EXPECT_EQ(e, evaluationComplete(60));
    }
}

// SQLite says « disk I/O error » or « full » for a file-size limit, a quota or
// a full folder of temporary files: each is told for what it is, and a disk
// with room is never said full.
TEST_F(BaseHistoriqueTest, AFileSizeLimitIsToldAndADiskWithRoomIsNeverSaidFull) {
    BaseHistorique base(fichier(), std::ref(horloge), std::ref(avis));
    base.enregistre(entretien("Avant", "a.scp"));
    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    // SIGXFSZ is ignored, so going past the limit makes the write fail with an error instead of
    // ending the process.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petit = avant;
    // The size limit is set 8192 bytes above the current -wal, so a few more interviews push the
    // log past it.
    petit.rlim_cur = static_cast<rlim_t>(QFileInfo(fichier() + QStringLiteral("-wal")).size() + 8192);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petit), 0);
    QString message;
    // Up to 50 writes, until one fails.
    for (int i = 0; i < 50 && message.isEmpty(); ++i)
        message = echec([&] { base.enregistre(entretienEvalue("Long" + std::to_string(i))); });
    ::setrlimit(RLIMIT_FSIZE, &avant);
    // The limit and the signal handler are restored before any check, so a failed check cannot
    // leave them changed.
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(message.contains(QStringLiteral("taille de fichier que le système permet")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("I/O"))) << message.toStdString();

    const auto [probleme, conseil] =
        EchecHistorique{EchecHistorique::Sql, 13, "database or disk is full"}.explique(fichier());
    EXPECT_FALSE(probleme.contains(QStringLiteral("plein"))) << probleme.toStdString();
    EXPECT_TRUE(probleme.contains(QStringLiteral("encore de la place"))) << probleme.toStdString();
}

}  // namespace
