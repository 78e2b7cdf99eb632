#include "history/basehistorique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <type_traits>

#include "coach/evaluationjson.h"
#include "history/echechistorique.h"
#include "history/enattente.h"
#include "history/essais.h"
#include "interview/dateheureqt.h"
#include "interview/entretienjson.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/private.h"

namespace {

using Echec = EchecHistorique;

[[noreturn]] void leve(const QSqlError& erreur) {
    // Extended result codes carry the primary one in their low byte.
    throw Echec{Echec::Sql, erreur.nativeErrorCode().toInt() & 0xff, erreur.databaseText()};
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) leve(query.lastError());
    return query;
}

void execute(QSqlQuery& query) {
    if (!query.exec()) leve(query.lastError());
}

QSqlQuery execute(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) leve(query.lastError());
    return query;
}

// Every change is one transaction that takes the write lock at once, so that
// two programs queue on the busy timeout instead of failing when one of them
// would have to turn a read into a write.
template <class Travail>
void transaction(const QSqlDatabase& db, Travail&& travail) {
    execute(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        travail();
        execute(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Schema steps: entry i brings version i to version i + 1.
const std::vector<std::vector<const char*>>& etapes() {
    static const std::vector<std::vector<const char*>> liste{
        {
            "CREATE TABLE entretiens ("
            " id INTEGER PRIMARY KEY,"
            " date TEXT NOT NULL,"  // local time and offset, yyyy-MM-ddTHH:mm:ss+hh:mm
            " nom TEXT NOT NULL, prenom TEXT NOT NULL, titre TEXT NOT NULL,"
            " script TEXT NOT NULL, qualite TEXT NOT NULL, sha256 TEXT NOT NULL,"
            " score INTEGER NOT NULL, reponses INTEGER NOT NULL, mots INTEGER NOT NULL,"
            " transcript TEXT NOT NULL)",
            "CREATE TABLE reponses ("
            " entretien INTEGER NOT NULL REFERENCES entretiens(id) ON DELETE CASCADE,"
            " numero INTEGER NOT NULL,"
            " question TEXT NOT NULL, reponse TEXT NOT NULL,"
            " longueur INTEGER NOT NULL, points_longueur INTEGER NOT NULL,"
            " positifs TEXT NOT NULL, negatifs TEXT NOT NULL,"  // JSON: [{"mot": ..., "points": ...}]
            " mots INTEGER NOT NULL, ecart INTEGER NOT NULL, score INTEGER NOT NULL,"
            " suite TEXT NOT NULL, mots_cles TEXT NOT NULL,"  // JSON: [mot, ...]
            " replique TEXT NOT NULL,"
            " PRIMARY KEY (entretien, numero))",
        },
        {
            // The transcripts, a few kilobytes each, move to a table of their
            // own: the list that the progress window reads at each opening
            // then fits in a few hundred pages, even for ten thousand interviews.
            "CREATE TABLE transcripts ("
            " entretien INTEGER PRIMARY KEY REFERENCES entretiens(id) ON DELETE CASCADE,"
            " texte TEXT NOT NULL)",
            "INSERT INTO transcripts (entretien, texte) SELECT id, transcript FROM entretiens",
            "ALTER TABLE entretiens DROP COLUMN transcript",
            "CREATE INDEX entretiens_date ON entretiens(date)",
        },
        {
            // Interviews left before their end are kept too, marked; the
            // script's Positif words give a past interview its whole advice
            // (NULL for the interviews kept before: not known).
            "ALTER TABLE entretiens ADD COLUMN interrompu INTEGER NOT NULL DEFAULT 0",
            "ALTER TABLE entretiens ADD COLUMN mots_positifs TEXT",
        },
        {
            // The coach: each answer's assessment (JSON, NULL when not
            // kept), the interview's note and its criteria (NULL without an
            // assessment), and how the recruiter ran it.
            "ALTER TABLE reponses ADD COLUMN evaluation TEXT",
            "ALTER TABLE entretiens ADD COLUMN note INTEGER",
            "ALTER TABLE entretiens ADD COLUMN criteres TEXT",
            "ALTER TABLE entretiens ADD COLUMN mode TEXT NOT NULL DEFAULT 'classique'",
        },
        {
            // The interviews kept before the coach, still to be assessed: a
            // few at a time, each few in a short transaction of its own, so
            // that another program ending an interview meanwhile is not kept
            // waiting for the whole of them.
            "CREATE TABLE a_noter ("
            " entretien INTEGER PRIMARY KEY REFERENCES entretiens(id) ON DELETE CASCADE)",
        },
    };
    return liste;
}

QString utf8(const std::string& texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

std::string utf8(const QString& texte) { return texte.toUtf8().toStdString(); }

QString texte(const LineList& lignes) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lignes.size()));
    for (const auto& l : lignes) out << toQString(l);
    return out.join(QLatin1Char('\n'));
}

LineList lignesDe(const QString& texte) {
    LineList lignes;
    if (texte.isEmpty()) return lignes;
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) lignes.push_back(fromQString(ligne));
    return lignes;
}

QDateTime litDate(const QString& texte) {
    const auto date = LitDateIso(utf8(texte));
    return date ? VersQDateTime(*date) : QDateTime();
}

const QString kColonnesLigne = QStringLiteral(
    "id, date, nom, prenom, titre, script, qualite, sha256, score, reponses, mots, interrompu, mode, note, "
    "coalesce(criteres, '[]')");

const char* codeMode(ModeEntretien mode) { return mode == ModeEntretien::Guide ? "guide" : "classique"; }

ModeEntretien litMode(const QString& code) {
    return code == QLatin1String("guide") ? ModeEntretien::Guide : ModeEntretien::Classique;
}

std::optional<int> litNote(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return std::clamp(v.toInt(), 0, 100);
}

LigneHistorique litLigne(const QSqlQuery& q) {
    LigneHistorique l;
    l.id = q.value(0).toLongLong();
    l.date = litDate(q.value(1).toString());
    l.nom = q.value(2).toString();
    l.prenom = q.value(3).toString();
    l.titre = q.value(4).toString();
    l.script = q.value(5).toString();
    l.qualite = q.value(6).toString();
    l.sha256 = q.value(7).toString();
    l.score = q.value(8).toInt();
    l.reponses = q.value(9).toInt();
    l.mots = q.value(10).toInt();
    l.interrompu = q.value(11).toBool();
    l.mode = litMode(q.value(12).toString());
    l.note = litNote(q.value(13));
    l.criteres = LitJsonCriteres(utf8(q.value(14).toString()));
    return l;
}

int versionDe(const QSqlDatabase& db) {
    QSqlQuery q = execute(db, QStringLiteral("PRAGMA user_version"));
    return q.next() ? q.value(0).toInt() : 0;
}

constexpr int kVersionCoach = 4;   // the first that keeps the coach's assessments
constexpr int kVersionANoter = 5;  // the first that lists the interviews still to assess

// An assessment as the file keeps it: its JSON compressed, a tenth of its
// size or less, since every criterion repeats its names and sentences. Those
// kept as plain JSON text are read as they are.
QVariant evaluationStockee(const Evaluation& evaluation) {
    const std::string json = EvaluationJson(evaluation);
    return qCompress(QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), 9);
}

std::optional<Evaluation> evaluationLue(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QByteArray)
        return LitEvaluationJson(qUncompress(v.toByteArray()).toStdString());
    return LitEvaluationJson(utf8(v.toString()));
}

// The interview's note and criteria, both NULL without an assessment.
void lieResume(QSqlQuery& q, const std::vector<Evaluation>& evaluations) {
    const ResumeCoach resume = Resume(evaluations);
    q.addBindValue(resume.note ? QVariant(*resume.note) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(resume.note ? QVariant(utf8(JsonCriteres(resume.criteres)))
                               : QVariant(QMetaType(QMetaType::QString)));
}

void noteEntretien(const QSqlDatabase& db, qint64 id, const std::vector<Evaluation>& evaluations) {
    QSqlQuery u = prepare(db, QStringLiteral("UPDATE entretiens SET note = ?, criteres = ? WHERE id = ?"));
    lieResume(u, evaluations);
    u.addBindValue(id);
    execute(u);
}

// The interviews listed as still to assess, assessed a few at a time: the
// answers are read and assessed outside any transaction, and each few are
// written in one short one. An interview another program assessed meanwhile
// is left to it.
void noteLesAnciens(const QSqlDatabase& db, const BaseHistorique::Evaluateur& evalue) {
    constexpr int kParLot = 25;
    QSqlQuery r = prepare(
        db,
        QStringLiteral("SELECT numero, question, reponse FROM reponses WHERE entretien = ? ORDER BY numero"));
    for (;;) {
        std::vector<qint64> ids;
        QSqlQuery q = execute(
            db, QStringLiteral("SELECT entretien FROM a_noter ORDER BY entretien LIMIT %1").arg(kParLot));
        while (q.next()) ids.push_back(q.value(0).toLongLong());
        q.finish();
        if (ids.empty()) return;
        std::vector<std::vector<std::pair<int, Evaluation>>> lot;
        for (const qint64 id : ids) {
            r.addBindValue(id);
            execute(r);
            auto& evaluations = lot.emplace_back();
            while (r.next())
                evaluations.emplace_back(r.value(0).toInt(), evalue(fromQString(r.value(1).toString()),
                                                                    fromQString(r.value(2).toString())));
            r.finish();
        }
        transaction(db, [&] {
            QSqlQuery d = prepare(db, QStringLiteral("DELETE FROM a_noter WHERE entretien = ?"));
            QSqlQuery u = prepare(
                db, QStringLiteral("UPDATE reponses SET evaluation = ? WHERE entretien = ? AND numero = ?"));
            for (size_t k = 0; k < ids.size(); ++k) {
                d.addBindValue(ids[k]);
                execute(d);
                if (d.numRowsAffected() == 0) continue;
                std::vector<Evaluation> seules;
                for (auto& [numero, evaluation] : lot[k]) {
                    u.addBindValue(evaluationStockee(evaluation));
                    u.addBindValue(ids[k]);
                    u.addBindValue(numero);
                    execute(u);
                    seules.push_back(std::move(evaluation));
                }
                if (!seules.empty()) noteEntretien(db, ids[k], seules);
            }
        });
    }
}

void metAJourOuLeve(const QSqlDatabase& db, int cible) {
    // Read first without the write lock, so that a file already up to date
    // opens while another program writes to it.
    if (const int v = versionDe(db); v > BaseHistorique::kVersion)
        throw Echec{Echec::Recente, 0, {}};
    else if (v == cible)
        return;
    transaction(db, [&] {
        const int version = versionDe(db);  // another program may have done it meanwhile
        if (version > BaseHistorique::kVersion) throw Echec{Echec::Recente, 0, {}};
        for (int v = version; v < cible; ++v)
            for (const char* sql : etapes()[static_cast<size_t>(v)]) execute(db, QString::fromLatin1(sql));
        if (version < kVersionCoach && cible >= kVersionANoter)
            execute(db, QStringLiteral("INSERT INTO a_noter (entretien) SELECT id FROM entretiens"));
        if (cible > version) execute(db, QStringLiteral("PRAGMA user_version = %1").arg(cible));
    });
}

// The old interviews still to assess, assessed once the file is up to date.
void noteCeQuiReste(const QSqlDatabase& db, const BaseHistorique::Evaluateur& evalue) {
    if (evalue && versionDe(db) >= kVersionANoter) noteLesAnciens(db, evalue);
}

// One interview, dated when it ended, with its transcript and its answers.
void insere(const QSqlDatabase& db, const EntretienTermine& e, const QDateTime& fin) {
    QSqlQuery q = prepare(
        db, QStringLiteral("INSERT INTO entretiens (date, nom, prenom, titre, script, qualite, sha256, "
                           "score, reponses, mots, interrompu, mots_positifs, mode, note, criteres) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    q.addBindValue(utf8(TexteIso(VersDateHeure(fin))));
    q.addBindValue(toQString(e.nom));
    q.addBindValue(toQString(e.prenom));
    q.addBindValue(toQString(e.titre));
    q.addBindValue(utf8(e.script.fichier));
    q.addBindValue(toQString(e.script.qualite));
    q.addBindValue(utf8(e.script.empreinte));
    q.addBindValue(e.score);
    q.addBindValue(e.reponses);
    q.addBindValue(e.moyenneMots);
    q.addBindValue(e.interrompu ? 1 : 0);
    q.addBindValue(utf8(JsonTextes(e.script.motsPositifs)));
    q.addBindValue(QString::fromLatin1(codeMode(e.mode)));
    // An assessment per answer, or none: a partial one would give a wrong note.
    const bool evaluees = !e.evaluations.empty() && e.evaluations.size() == e.analyses.size();
    lieResume(q, evaluees ? e.evaluations : std::vector<Evaluation>{});
    execute(q);
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery t = prepare(db, QStringLiteral("INSERT INTO transcripts (entretien, texte) VALUES (?,?)"));
    t.addBindValue(id);
    t.addBindValue(texte(e.transcript));
    execute(t);
    QSqlQuery r = prepare(
        db, QStringLiteral("INSERT INTO reponses (entretien, numero, question, reponse, longueur, "
                           "points_longueur, positifs, negatifs, mots, ecart, score, suite, mots_cles, "
                           "replique, evaluation) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (size_t i = 0; i < e.analyses.size(); ++i) {
        const AnalyseReponse& a = e.analyses[i];
        r.addBindValue(id);
        r.addBindValue(a.numero);
        r.addBindValue(toQString(a.question));
        r.addBindValue(toQString(a.reponse));
        r.addBindValue(a.longueur);
        r.addBindValue(a.pointsLongueur);
        r.addBindValue(utf8(JsonMots(a.positifs)));
        r.addBindValue(utf8(JsonMots(a.negatifs)));
        r.addBindValue(a.mots);
        r.addBindValue(a.ecart);
        r.addBindValue(a.score);
        r.addBindValue(QString::fromLatin1(CodeSuite(a.suite)));
        r.addBindValue(utf8(JsonTextes(a.motsCles)));
        r.addBindValue(toQString(a.replique));
        r.addBindValue(evaluees ? evaluationStockee(e.evaluations[i])
                                : QVariant(QMetaType(QMetaType::QString)));
        execute(r);
    }
}

}  // namespace

QString LigneHistorique::candidat() const {
    if (prenom.isEmpty()) return nom;
    return prenom + QLatin1Char(' ') + nom;
}

QString LigneHistorique::nomScript() const { return QFileInfo(script).fileName(); }

BaseHistorique::BaseHistorique(QString fichier, Maintenant maintenant, Avis avis, int attenteMs)
    : fichier_(std::move(fichier)),
      maintenant_(std::move(maintenant)),
      avis_(std::move(avis)),
      attenteMs_(attenteMs) {
    static std::atomic<int> compteur{0};
    connexion_ = QStringLiteral("historique-%1").arg(++compteur);
}

BaseHistorique::~BaseHistorique() { ferme(); }

bool BaseHistorique::metAJour(QSqlDatabase& db, int version) {
    try {
        metAJourOuLeve(db, version);
        return true;
    } catch (const Echec&) {
        return false;
    }
}

void BaseHistorique::ouvre() {
    if (db_.isOpen()) return;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) throw Echec{Echec::Pilote, 0, {}};
    // Names and whole transcripts: a new folder and a new file are the user's
    // alone. SQLite gives its -wal and -shm files the mode of the database.
    const QString dossier = QFileInfo(fichier_).absolutePath();
    if (!QDir().mkpath(QFileInfo(dossier).absolutePath()) ||
        !TextFile::makePrivateFolder(QFile::encodeName(dossier).toStdString()))
        throw Echec{Echec::Dossier, 0, {}};
    TextFile::makePrivateFile(QFile::encodeName(fichier_).toStdString());
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
    db_.setDatabaseName(fichier_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteMs_));
    if (!db_.open()) leve(db_.lastError());
    // A file of another kind fails here, at the first statement that reads it.
    execute(db_, QStringLiteral("PRAGMA journal_mode = WAL"));
    execute(db_, QStringLiteral("PRAGMA foreign_keys = ON"));
    metAJourOuLeve(db_, kVersion);
    noteCeQuiReste(db_, evaluateur_);
    // What waited for the file goes in now if it can; a reader does not wait
    // for another program's writing to end, and it waits on.
    try {
        reprend();
    } catch (const Echec&) {
    }
}

void BaseHistorique::reprend() {
    EnAttente::reprend(fichier_, [this](const std::vector<EntretienEnAttente>& attente) {
        transaction(db_, [&] {
            for (const EntretienEnAttente& a : attente) insere(db_, a.entretien, a.fin);
        });
    });
}

void BaseHistorique::ferme() {
    if (!db_.isValid()) return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connexion_);
}

// Renames the damaged file and its companions with the date; false when it cannot.
bool BaseHistorique::metDeCote() {
    const QFileInfo info(fichier_);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral("-endommage-") +
                         maintenant_().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString nom = base + QStringLiteral(".sqlite");
    for (int n = 2; QFileInfo::exists(nom) || QFileInfo::exists(nom + QStringLiteral("-wal")); ++n)
        nom = base + QStringLiteral("-%1.sqlite").arg(n);
    if (!QFile::rename(fichier_, nom)) return false;
    for (const char* suffixe : {"-wal", "-shm"}) {
        const QString compagnon = fichier_ + QLatin1String(suffixe);
        if (QFileInfo::exists(compagnon)) QFile::rename(compagnon, nom + QLatin1String(suffixe));
    }
    misDeCote_ = QStringLiteral(
                     "L'historique « %1 » était endommagé : il a été conservé sous le nom « %2 » et un "
                     "nouvel historique a été commencé.")
                     .arg(QDir::toNativeSeparators(fichier_), QFileInfo(nom).fileName());
    return true;
}

template <class Consequence, class Operation>
void BaseHistorique::tente(const Consequence& consequence, Operation&& operation) {
    misDeCote_.clear();
    const auto echec = Essaie({attenteMs_,
                               [&] {
                                   ouvre();
                                   operation();
                               },
                               [this] { ferme(); }, [this] { return metDeCote(); }});
    QString misDeCote;
    std::swap(misDeCote, misDeCote_);
    if (!echec) {
        if (!misDeCote.isEmpty()) avis_(misDeCote);
        return;
    }
    const auto [probleme, conseil] = echec->explique(fichier_);
    // A damaged file moved aside keeps its notice in front of the new failure.
    QString message = misDeCote.isEmpty() ? QString() : misDeCote + QLatin1Char(' ');
    QString suite;
    if constexpr (std::is_invocable_v<Consequence>)
        suite = consequence();
    else
        suite = consequence;
    message += probleme + QLatin1Char(' ') + suite + QLatin1Char(' ') + conseil;
    throw VocarelError(fromQString(message));
}

void BaseHistorique::enregistre(const EntretienTermine& e) {
    const EntretienEnAttente attente{e, maintenant_()};
    // Kept beside the file when the file cannot take it, and added at its next opening.
    const auto consequence = [&] {
        return EnAttente::ajoute(fichier_, attente)
                   ? QStringLiteral(
                         "Cet entretien est gardé de côté dans « %1 » et y sera ajouté dès que "
                         "possible, au plus tard au prochain démarrage de Vocarel.")
                         .arg(QDir::toNativeSeparators(EnAttente::fichier(fichier_)))
                   : QStringLiteral(
                         "Cet entretien n'y est pas gardé ; sa transcription reste dans la "
                         "fenêtre et peut être enregistrée.");
    };
    tente(consequence, [&] {
        reprend();  // those that waited first, in their order
        transaction(db_, [&] { insere(db_, attente.entretien, attente.fin); });
    });
}

void BaseHistorique::reprendEnAttente() {
    if (!QFileInfo::exists(EnAttente::fichier(fichier_))) return;
    try {
        tente(QString(), [] {});
    } catch (const VocarelError&) {
    }
}

std::vector<LigneHistorique> BaseHistorique::lignes() {
    std::vector<LigneHistorique> lignes;
    tente(QStringLiteral("Les progrès ne peuvent pas être affichés."), [&] {
        lignes.clear();
        QSqlQuery q =
            execute(db_, QStringLiteral("SELECT %1 FROM entretiens ORDER BY date, id").arg(kColonnesLigne));
        while (q.next()) lignes.push_back(litLigne(q));
        if (q.lastError().isValid()) leve(q.lastError());
    });
    return lignes;
}

namespace {

AnalyseReponse litReponse(const QSqlQuery& r) {
    AnalyseReponse a;
    a.numero = r.value(0).toInt();
    a.question = fromQString(r.value(1).toString());
    a.reponse = fromQString(r.value(2).toString());
    a.longueur = r.value(3).toInt();
    a.pointsLongueur = r.value(4).toInt();
    a.positifs = LitJsonMots(utf8(r.value(5).toString()));
    a.negatifs = LitJsonMots(utf8(r.value(6).toString()));
    a.mots = r.value(7).toInt();
    a.ecart = r.value(8).toInt();
    a.score = r.value(9).toInt();
    a.suite = LitCodeSuite(utf8(r.value(10).toString()));
    a.motsCles = LitJsonTextes(utf8(r.value(11).toString()));
    a.replique = fromQString(r.value(12).toString());
    return a;
}

}  // namespace

std::optional<EntretienTermine> BaseHistorique::entretien(qint64 id) {
    std::optional<EntretienTermine> garde;
    tente(QStringLiteral("L'entretien ne peut pas être affiché."), [&] {
        garde.reset();
        QSqlQuery q = prepare(
            db_, QStringLiteral("SELECT date, nom, prenom, titre, script, qualite, sha256, score, reponses, "
                                "mots, interrompu, coalesce(mots_positifs, '[]'), coalesce(texte, ''), mode "
                                "FROM entretiens LEFT JOIN transcripts ON entretien = id WHERE id = ?"));
        q.addBindValue(id);
        execute(q);
        if (!q.next()) return;
        EntretienTermine e;
        e.date = LitDateIso(utf8(q.value(0).toString())).value_or(DateHeure());
        e.nom = fromQString(q.value(1).toString());
        e.prenom = fromQString(q.value(2).toString());
        e.titre = fromQString(q.value(3).toString());
        e.script.fichier = utf8(q.value(4).toString());
        e.script.qualite = fromQString(q.value(5).toString());
        e.script.empreinte = utf8(q.value(6).toString());
        e.score = q.value(7).toInt();
        e.reponses = q.value(8).toInt();
        e.moyenneMots = q.value(9).toInt();
        e.interrompu = q.value(10).toBool();
        e.script.motsPositifs = LitJsonTextes(utf8(q.value(11).toString()));
        e.transcript = lignesDe(q.value(12).toString());
        e.mode = litMode(q.value(13).toString());
        QSqlQuery r =
            prepare(db_, QStringLiteral("SELECT numero, question, reponse, longueur, points_longueur, "
                                        "positifs, negatifs, mots, ecart, score, suite, mots_cles, replique, "
                                        "evaluation FROM reponses WHERE entretien = ? ORDER BY numero"));
        r.addBindValue(id);
        execute(r);
        std::vector<std::optional<Evaluation>> evaluations;
        while (r.next()) {
            e.analyses.push_back(litReponse(r));
            evaluations.push_back(evaluationLue(r.value(13)));
        }
        // All or none, as they were kept.
        if (std::all_of(evaluations.begin(), evaluations.end(), [](const auto& v) { return v.has_value(); }))
            for (auto& v : evaluations) e.evaluations.push_back(std::move(*v));
        garde = std::move(e);
    });
    return garde;
}

void BaseHistorique::supprime(qint64 id) {
    tente(QStringLiteral("Rien n'a été supprimé."), [&] {
        transaction(db_, [&] {
            for (const char* sql :
                 {"DELETE FROM reponses WHERE entretien = ?", "DELETE FROM transcripts WHERE entretien = ?",
                  "DELETE FROM entretiens WHERE id = ?"}) {
                QSqlQuery q = prepare(db_, QString::fromLatin1(sql));
                q.addBindValue(id);
                execute(q);
            }
        });
    });
}

void BaseHistorique::supprimeTout() {
    tente(QStringLiteral("Rien n'a été supprimé."), [&] {
        transaction(db_, [&] {
            execute(db_, QStringLiteral("DELETE FROM reponses"));
            execute(db_, QStringLiteral("DELETE FROM transcripts"));
            execute(db_, QStringLiteral("DELETE FROM entretiens"));
        });
    });
}
