// The history: recording one ended interview (one transaction, written to
// disk), opening "Progrès" on a history of 10,000 interviews, from the
// reading of the file to the first painting of the window, and bringing a
// file kept before the coach up to date, its answers assessed by the coach.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "coach/coach.h"
#include "history/basehistorique.h"
#include "history/progres.h"
#include "interview/historique.h"
#include "shell/services.h"
#include "text/textfile.h"

namespace {

// Answers every message without showing anything: question always returns No and offer always
// returns false, so the window never waits on a user during the timing.
class MessagesMuets : public Messages {
public:
    void information(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&, const QString&) override {}
    int question(QWidget*, const QString&, QMessageBox::StandardButtons) override { return QMessageBox::No; }
    bool offer(QWidget*, const QString&, const QString&) override { return false; }
};

// Returns 0 at once for every modal dialog, so no dialog the window starts can block the loop.
class ModalMuet : public ModalRunner {
public:
    int run(QDialog&) override { return 0; }
};

// A fixed clock, so every recorded date is the same from one run to the next.
QDateTime maintenant() { return QDateTime(QDate(2026, 3, 2), QTime(9, 30)); }
// Discards every notice the base would give.
void sansAvis(const QString&) {}

// A typical interview: twenty answers of some thirty words.
EntretienTermine entretien(int graine) {
    // Seeded by graine, so the same seed always gives the same gaps and scores.
    std::mt19937 alea(static_cast<unsigned>(graine));
    EntretienTermine e;
    e.nom = "Martin";
    e.prenom = "Paul";
    e.titre = "Monsieur";
    LineList script;
    for (int i = 0; i < 120; ++i)
        script.push_back("0 - mot/Une question du recruteur, assez longue pour un script ?");
    e.script = ScriptDe(script, "/home/paul/Recrut.scp");
    e.transcript = {"Paul Martin", "Bonjour Monsieur, parlez-moi de vous."};
    e.score = 100;
    for (int n = 1; n <= 20; ++n) {
        AnalyseReponse a;
        a.numero = n;
        a.question = "Une question du recruteur, assez longue pour un script ?";
        a.reponse =
            "Je suis une personne motivee, j'aime le travail en equipe et je cherche un poste ou apprendre "
            "encore, avec des responsabilites et un salaire juste.";
        a.longueur = static_cast<int>(a.reponse.size()) + 2;
        a.pointsLongueur = 20;
        a.positifs = {{"motiv", 10}, {"equipe", 10}};
        a.mots = 30;
        // The gap is 40 minus 0 to 29, so it lies in 11..40; the score is a running total from
        // 100, e.g. gaps 40 then 11 give 140 then 151.
        a.ecart = 40 - static_cast<int>(alea() % 30);
        e.score += a.ecart;
        a.score = e.score;
        a.suite = SuiteReponse::Hasard;
        a.replique = "Une autre question du recruteur ?";
        // After the two opening lines the transcript alternates answer and reply, so twenty
        // answers make 42 lines.
        e.transcript.push_back(a.reponse);
        e.transcript.push_back(a.replique);
        e.analyses.push_back(a);
    }
    e.reponses = 20;
    e.moyenneMots = 30;
    return e;
}

// The same interview is recorded again each iteration into the same file, so the file grows over
// the run; each pass times one write to disk.
void BM_EnregistreUnEntretien(benchmark::State& state) {
    QTemporaryDir dir;
    BaseHistorique base(dir.filePath(QStringLiteral("historique.sqlite")), maintenant, sansAvis);
    const EntretienTermine e = entretien(1);
    for (auto _ : state) base.enregistre(e);
}
BENCHMARK(BM_EnregistreUnEntretien)->Unit(benchmark::kMillisecond);

// A history of n interviews over three years: five scripts, four candidates.
// Written straight in one transaction: a transaction per interview would
// take minutes of disk writes to build it.
void remplit(const QString& fichier, int n) {
    // Building a base and reading it creates the tables; the temporary is gone before the raw
    // connection below opens the file.
    BaseHistorique(fichier, maintenant, sansAvis).lignes();  // the schema
    {
        // A connection of its own name, so it does not clash with the base's; the block ends
        // before removeDatabase so no query or handle still uses it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remplissage"));
        db.setDatabaseName(fichier);
        db.open();
        const EntretienTermine modele = entretien(2);
        // BEGIN here and COMMIT at the end make all rows one transaction.
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO entretiens (date, nom, prenom, titre, script, qualite, sha256, score, "
            "reponses, mots) VALUES (?,?,?,?,?,?,?,?,?,?)"));
        QSqlQuery t(db);
        t.prepare(QStringLiteral("INSERT INTO transcripts VALUES (?,?)"));
        QSqlQuery r(db);
        r.prepare(
            QStringLiteral("INSERT INTO reponses (entretien, numero, question, reponse, longueur, "
                           "points_longueur, positifs, "
                           "negatifs, mots, ecart, score, suite, mots_cles, replique) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        QStringList transcript;
        // The model's transcript is joined once and stored unchanged for every interview.
        for (const auto& l : modele.transcript) transcript << QString::fromLatin1(l.c_str());
        const QString texte = transcript.join(QLatin1Char('\n'));
        // Fixed seed, so every fill gives the same names, scripts and figures.
        std::mt19937 alea(7);
        const QDateTime debut(QDate(2023, 1, 1), QTime(8, 0));
        static const char* const scripts[] = {"Recrut.scp", "Banque.scp", "Vente.scp", "Informatique.scp",
                                              "Hotellerie.scp"};
        static const char* const noms[] = {"Martin", "Durand", "Lefevre", "Moreau"};
        for (int i = 0; i < n; ++i) {
            // Spreads the n dates evenly over three years: 94,608,000 seconds divided by n, e.g.
            // about 9,460 s apart for 10,000; the qint64 cast keeps i times that product from
            // overflowing an int.
            q.addBindValue(debut.addSecs(static_cast<qint64>(i) * 3 * 3600 * 24 * 365 / n)
                               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss+01:00")));
            q.addBindValue(QString::fromLatin1(noms[alea() % 4]));
            q.addBindValue(QStringLiteral("Paul"));
            q.addBindValue(QStringLiteral("Monsieur"));
            q.addBindValue(QStringLiteral("/home/paul/") + QString::fromLatin1(scripts[alea() % 5]));
            q.addBindValue(QStringLiteral("Recruteur"));
            q.addBindValue(QString(64, QLatin1Char('0')));
            // Score 60..459, answers 16..25, words 5..44.
            q.addBindValue(static_cast<int>(60 + alea() % 400));
            q.addBindValue(static_cast<int>(16 + alea() % 10));
            q.addBindValue(static_cast<int>(5 + alea() % 40));
            q.exec();
            // The new row's id ties the transcript and the answers to this interview.
            const qint64 id = q.lastInsertId().toLongLong();
            t.addBindValue(id);
            t.addBindValue(texte);
            t.exec();
            // Twenty answer rows per interview, so 10,000 interviews make 200,000 rows.
            for (const AnalyseReponse& a : modele.analyses) {
                for (const QVariant& v :
                     {QVariant(id), QVariant(a.numero), QVariant(QString::fromLatin1(a.question.c_str())),
                      QVariant(QString::fromLatin1(a.reponse.c_str())), QVariant(a.longueur),
                      QVariant(a.pointsLongueur),
                      QVariant(QStringLiteral("[{\"mot\":\"motiv\",\"points\":10}]")),
                      QVariant(QStringLiteral("[]")), QVariant(a.mots), QVariant(a.ecart), QVariant(a.score),
                      QVariant(QStringLiteral("hasard")), QVariant(QStringLiteral("[]")),
                      QVariant(QString::fromLatin1(a.replique.c_str()))})
                    r.addBindValue(v);
                r.exec();
            }
        }
        // Every interview noted by the coach, as the program keeps them now.
        QSqlQuery(db).exec(QStringLiteral(
            "UPDATE entretiens SET note = 20 + id * 7 % 70, criteres = "
            "'[{\"id\":\"concret\",\"nom\":\"Concret\","
            "\"points\":' || (id % 300) || ',\"max\":300,\"reponses\":20},{\"id\":\"aisance\",\"nom\":"
            "\"Aisance\",\"points\":120,\"max\":200,\"reponses\":20}]'"));
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("remplissage"));
}

// The file is filled once outside the timing; each iteration builds, loads and paints a fresh
// window.
void BM_OuvreProgres(benchmark::State& state) {
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("historique.sqlite"));
    remplit(fichier, static_cast<int>(state.range(0)));
    BaseHistorique base(fichier, maintenant, sansAvis);
    MessagesMuets messages;
    ModalMuet modals;
    for (auto _ : state) {
        TProgres progres(messages, modals, base);
        // A failed load marks the run as an error rather than timing an empty window.
        if (!progres.Charge()) state.SkipWithError("lecture");
        progres.show();
        // Lays out and paints the whole window, the chart and the table included.
        benchmark::DoNotOptimize(progres.grab());
        progres.hide();
    }
    state.counters["entretiens"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OuvreProgres)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reading alone, to tell the file's share from the window's.
void BM_LitHistorique(benchmark::State& state) {
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("historique.sqlite"));
    remplit(fichier, static_cast<int>(state.range(0)));
    BaseHistorique base(fichier, maintenant, sansAvis);
    // Times only the reading of every row, with no window.
    for (auto _ : state) benchmark::DoNotOptimize(base.lignes());
}
BENCHMARK(BM_LitHistorique)->Arg(10000)->Unit(benchmark::kMillisecond);

// A history of n interviews of twenty answers as the program before the
// coach kept it (schema 3), brought up to date at its first opening: every
// answer assessed by the coach with the shipped lists, in one transaction.
void BM_NoteLesAnciens(benchmark::State& state) {
    QTemporaryDir dir;
    const QString modele = dir.filePath(QStringLiteral("modele.sqlite"));
    // The file is filled with the current schema, then cut back below to look like schema 3.
    remplit(modele, static_cast<int>(state.range(0)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version3"));
        db.setDatabaseName(modele);
        db.open();
        // Drops the columns the coach's notes use and sets user_version to 3, marking the file as
        // the old schema.
        for (const char* sql :
             {"ALTER TABLE reponses DROP COLUMN evaluation", "ALTER TABLE entretiens DROP COLUMN note",
              "ALTER TABLE entretiens DROP COLUMN criteres", "ALTER TABLE entretiens DROP COLUMN mode",
              "PRAGMA user_version = 3"})
            QSqlQuery(db).exec(QString::fromLatin1(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("version3"));
    // The coach is built once, outside the loop, from the shipped lists.
    const Coach coach(LitListes([](const std::string& fichier) -> std::optional<LineList> {
        return TextFile::readLines((std::filesystem::path(VOCAREL_SOURCE_DATA) / fichier).string());
    }));
    const QString fichier = dir.filePath(QStringLiteral("historique.sqlite"));
    for (auto _ : state) {
        // Each pass starts from an untouched copy of the model, copied outside the timing; the old
        // copy is removed first because QFile::copy does not overwrite an existing file.
        state.PauseTiming();
        QFile::remove(fichier);
        QFile::copy(modele, fichier);
        state.ResumeTiming();
        // Opening the base and noting the old answers are both inside the timing.
        BaseHistorique base(fichier, maintenant, sansAvis);
        base.noteLesAnciensAvec(
            [&coach](std::string_view q, std::string_view r) { return coach.evalue(q, r); });
        // If the first row still has no note, the update did not happen and the run is marked as
        // an error.
        if (base.lignes().front().note == std::nullopt) state.SkipWithError("pas de note");
    }
    state.counters["entretiens"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NoteLesAnciens)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Unless a platform is already chosen, Qt runs offscreen, so the benchmarks need no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The QApplication must exist before any benchmark creates a widget.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
