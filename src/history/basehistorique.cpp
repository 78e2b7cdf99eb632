#include "history/basehistorique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cstdlib>

#include "interview/historique.h"
#include "shell/qtext.h"

namespace {

// SQLite's primary result codes that call for a message of their own.
enum : int {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

// Why an operation stopped; caught by tente(), never seen outside this file.
struct Echec {
    enum Genre { Sql, Dossier, Pilote, Recente } genre = Sql;
    int code = 0;
    QString detail;
};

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
    };
    return liste;
}

// The local date and time with the zone's offset of that moment, e.g.
// "2026-03-02T09:30:00+01:00": the wall time the user saw, and an exact
// instant that needs no time zone rules to read back.
QString texteDate(const QDateTime& date) {
    const int decalage = date.offsetFromUtc();
    const int minutes = std::abs(decalage) / 60;
    return date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (decalage < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Read by hand: the Progrès window reads thousands of them, and a local time
// asks the zone rules, which read the zone's file at every call.
QDateTime litDate(const QString& texte) {
    const auto n = [&](int debut, int taille) { return QStringView(texte).mid(debut, taille).toInt(); };
    if (texte.size() != 25 || (texte[19] != u'+' && texte[19] != u'-'))
        return QDateTime::fromString(texte, Qt::ISODate);
    const int decalage = (n(20, 2) * 60 + n(23, 2)) * 60 * (texte[19] == u'-' ? -1 : 1);
    return QDateTime(QDate(n(0, 4), n(5, 2), n(8, 2)), QTime(n(11, 2), n(14, 2), n(17, 2)), Qt::OffsetFromUTC,
                     decalage);
}

const char* texteSuite(SuiteReponse suite) {
    switch (suite) {
        case SuiteReponse::Ecoute:
            return "ecoute";
        case SuiteReponse::MotCle:
            return "mot-cle";
        case SuiteReponse::Hasard:
            return "hasard";
        case SuiteReponse::Conclusion:
            return "conclusion";
    }
    return "ecoute";
}

SuiteReponse litSuite(const QString& texte) {
    if (texte == QLatin1String("mot-cle")) return SuiteReponse::MotCle;
    if (texte == QLatin1String("hasard")) return SuiteReponse::Hasard;
    if (texte == QLatin1String("conclusion")) return SuiteReponse::Conclusion;
    return SuiteReponse::Ecoute;
}

QString jsonMots(const std::vector<MotTrouve>& mots) {
    QJsonArray tableau;
    for (const auto& m : mots)
        tableau.append(
            QJsonObject{{QStringLiteral("mot"), toQString(m.mot)}, {QStringLiteral("points"), m.points}});
    return QString::fromUtf8(QJsonDocument(tableau).toJson(QJsonDocument::Compact));
}

std::vector<MotTrouve> litMots(const QString& json) {
    std::vector<MotTrouve> mots;
    for (const auto& v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        mots.push_back({fromQString(o.value(QStringLiteral("mot")).toString()),
                        o.value(QStringLiteral("points")).toInt()});
    }
    return mots;
}

QString jsonTextes(const std::vector<std::string>& textes) {
    QJsonArray tableau;
    for (const auto& t : textes) tableau.append(toQString(t));
    return QString::fromUtf8(QJsonDocument(tableau).toJson(QJsonDocument::Compact));
}

std::vector<std::string> litTextes(const QString& json) {
    std::vector<std::string> textes;
    for (const auto& v : QJsonDocument::fromJson(json.toUtf8()).array())
        textes.push_back(fromQString(v.toString()));
    return textes;
}

QString texte(const LineList& lignes) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lignes.size()));
    for (const auto& l : lignes) out << toQString(l);
    return out.join(QLatin1Char('\n'));
}

const QString kColonnesLigne =
    QStringLiteral("id, date, nom, prenom, titre, script, qualite, sha256, score, reponses, mots");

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
    return l;
}

int versionDe(const QSqlDatabase& db) {
    QSqlQuery q = execute(db, QStringLiteral("PRAGMA user_version"));
    return q.next() ? q.value(0).toInt() : 0;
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
        if (cible > version) execute(db, QStringLiteral("PRAGMA user_version = %1").arg(cible));
    });
}

}  // namespace

QString LigneHistorique::candidat() const {
    if (prenom.isEmpty()) return nom;
    return prenom + QLatin1Char(' ') + nom;
}

QString LigneHistorique::nomScript() const { return QFileInfo(script).fileName(); }

BaseHistorique::BaseHistorique(QString fichier, Horloge maintenant, int attenteMs)
    : fichier_(std::move(fichier)), maintenant_(std::move(maintenant)), attenteMs_(attenteMs) {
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

QString BaseHistorique::empreinte(const LineList& script) {
    const std::string octets = Lines::join(script);
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())),
                                 QCryptographicHash::Sha256)
            .toHex());
}

void BaseHistorique::ouvre() {
    if (db_.isOpen()) return;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) throw Echec{Echec::Pilote, 0, {}};
    if (!QDir().mkpath(QFileInfo(fichier_).absolutePath())) throw Echec{Echec::Dossier, 0, {}};
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
    db_.setDatabaseName(fichier_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteMs_));
    if (!db_.open()) leve(db_.lastError());
    // A file of another kind fails here, at the first statement that reads it.
    execute(db_, QStringLiteral("PRAGMA journal_mode = WAL"));
    execute(db_, QStringLiteral("PRAGMA foreign_keys = ON"));
    metAJourOuLeve(db_, kVersion);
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
    avis_ = QStringLiteral(
                "L'historique « %1 » était endommagé : il a été conservé sous le nom « %2 » et un "
                "nouvel historique a été commencé.")
                .arg(QDir::toNativeSeparators(fichier_), QFileInfo(nom).fileName());
    return true;
}

template <class Operation>
bool BaseHistorique::tente(const QString& consequence, Operation&& operation) {
    avis_.clear();
    const QString nom = QDir::toNativeSeparators(fichier_);
    for (int essai = 0;; ++essai) {
        Echec echec;
        try {
            ouvre();
            operation();
            return true;
        } catch (const Echec& e) {
            echec = e;
        }
        ferme();
        const bool endommage = echec.genre == Echec::Sql && (echec.code == kNotADb || echec.code == kCorrupt);
        if (endommage && essai == 0 && metDeCote()) continue;
        QString probleme, conseil;
        if (endommage) {
            probleme =
                QStringLiteral("L'historique « %1 » est endommagé et n'a pas pu être mis de côté.").arg(nom);
            conseil =
                QStringLiteral("Renommez ou déplacez ce fichier : un nouvel historique sera alors commencé.");
        } else if (echec.genre == Echec::Pilote) {
            probleme =
                QStringLiteral("Le pilote SQLite de Qt manque pour ouvrir l'historique « %1 ».").arg(nom);
            conseil = QStringLiteral("Installez le paquet libqt6sql6-sqlite.");
        } else if (echec.genre == Echec::Recente) {
            probleme =
                QStringLiteral("L'historique « %1 » vient d'une version plus récente de Vocarel.").arg(nom);
            conseil = QStringLiteral("Utilisez cette version-là ou mettez celle-ci à jour.");
        } else if (echec.code == kBusy || echec.code == kLocked) {
            probleme = QStringLiteral("L'historique « %1 » est occupé par un autre programme.").arg(nom);
            conseil = QStringLiteral("Attendez qu'il ait fini ou fermez-le, puis recommencez.");
        } else if (echec.code == kFull) {
            probleme = QStringLiteral("Le disque de l'historique « %1 » est plein.").arg(nom);
            conseil = QStringLiteral("Libérez de la place, puis recommencez.");
        } else if (echec.genre == Echec::Dossier || echec.code == kCantOpen || echec.code == kPerm ||
                   echec.code == kReadOnly) {
            probleme = QStringLiteral("L'historique « %1 » ne peut pas être ouvert en écriture.").arg(nom);
            conseil = QStringLiteral("Vérifiez que son dossier existe et que vous avez le droit d'y écrire.");
        } else {
            probleme = QStringLiteral("L'historique « %1 » n'a pas pu être lu ou écrit (%2).")
                           .arg(nom, echec.detail);
            conseil = QStringLiteral("Vérifiez le disque et le fichier, puis recommencez.");
        }
        // A damaged file moved aside keeps its notice in front of the new failure.
        if (!avis_.isEmpty()) avis_ += QLatin1Char(' ');
        avis_ += probleme + QLatin1Char(' ') + consequence + QLatin1Char(' ') + conseil;
        return false;
    }
}

bool BaseHistorique::enregistre(const EntretienTermine& e) {
    return tente(
        QStringLiteral(
            "Cet entretien n'y est pas gardé ; sa transcription reste dans la fenêtre et peut être "
            "enregistrée."),
        [&] {
            transaction(db_, [&] {
                QSqlQuery q = prepare(
                    db_, QStringLiteral(
                             "INSERT INTO entretiens (date, nom, prenom, titre, script, qualite, sha256, "
                             "score, reponses, mots) VALUES (?,?,?,?,?,?,?,?,?,?)"));
                q.addBindValue(texteDate(maintenant_()));
                q.addBindValue(toQString(e.nom));
                q.addBindValue(toQString(e.prenom));
                q.addBindValue(toQString(e.titre));
                q.addBindValue(e.fichierScript);
                q.addBindValue(e.script.empty() ? QString() : toQString(e.script.front()));
                q.addBindValue(empreinte(e.script));
                q.addBindValue(e.score);
                q.addBindValue(e.reponses);
                q.addBindValue(e.moyenneMots);
                execute(q);
                const qint64 id = q.lastInsertId().toLongLong();
                QSqlQuery t =
                    prepare(db_, QStringLiteral("INSERT INTO transcripts (entretien, texte) VALUES (?,?)"));
                t.addBindValue(id);
                t.addBindValue(texte(e.transcript));
                execute(t);
                QSqlQuery r = prepare(
                    db_, QStringLiteral(
                             "INSERT INTO reponses (entretien, numero, question, reponse, longueur, "
                             "points_longueur, positifs, negatifs, mots, ecart, score, suite, mots_cles, "
                             "replique) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
                for (const AnalyseReponse& a : e.analyses) {
                    r.addBindValue(id);
                    r.addBindValue(a.numero);
                    r.addBindValue(toQString(a.question));
                    r.addBindValue(toQString(a.reponse));
                    r.addBindValue(a.longueur);
                    r.addBindValue(a.pointsLongueur);
                    r.addBindValue(jsonMots(a.positifs));
                    r.addBindValue(jsonMots(a.negatifs));
                    r.addBindValue(a.mots);
                    r.addBindValue(a.ecart);
                    r.addBindValue(a.score);
                    r.addBindValue(QString::fromLatin1(texteSuite(a.suite)));
                    r.addBindValue(jsonTextes(a.motsCles));
                    r.addBindValue(toQString(a.replique));
                    execute(r);
                }
            });
        });
}

std::optional<std::vector<LigneHistorique>> BaseHistorique::lignes() {
    std::vector<LigneHistorique> lignes;
    const bool ok = tente(QStringLiteral("Les progrès ne peuvent pas être affichés."), [&] {
        lignes.clear();
        QSqlQuery q =
            execute(db_, QStringLiteral("SELECT %1 FROM entretiens ORDER BY date, id").arg(kColonnesLigne));
        while (q.next()) lignes.push_back(litLigne(q));
        if (q.lastError().isValid()) leve(q.lastError());
    });
    if (!ok) return std::nullopt;
    return lignes;
}

std::optional<EntretienGarde> BaseHistorique::entretien(qint64 id) {
    std::optional<EntretienGarde> garde;
    const bool ok = tente(QStringLiteral("L'entretien ne peut pas être affiché."), [&] {
        garde.reset();
        QSqlQuery q = prepare(
            db_, QStringLiteral(
                     "SELECT %1, coalesce(texte, '') FROM entretiens LEFT JOIN transcripts ON entretien = id "
                     "WHERE id = ?")
                     .arg(kColonnesLigne));
        q.addBindValue(id);
        execute(q);
        if (!q.next()) return;
        EntretienGarde g;
        g.ligne = litLigne(q);
        const QString transcript = q.value(11).toString();
        if (!transcript.isEmpty()) g.transcript = transcript.split(QLatin1Char('\n'));
        QSqlQuery r =
            prepare(db_, QStringLiteral("SELECT numero, question, reponse, longueur, points_longueur, "
                                        "positifs, negatifs, mots, ecart, score, suite, mots_cles, replique "
                                        "FROM reponses WHERE entretien = ? ORDER BY numero"));
        r.addBindValue(id);
        execute(r);
        while (r.next()) {
            AnalyseReponse a;
            a.numero = r.value(0).toInt();
            a.question = fromQString(r.value(1).toString());
            a.reponse = fromQString(r.value(2).toString());
            a.longueur = r.value(3).toInt();
            a.pointsLongueur = r.value(4).toInt();
            a.positifs = litMots(r.value(5).toString());
            a.negatifs = litMots(r.value(6).toString());
            a.mots = r.value(7).toInt();
            a.ecart = r.value(8).toInt();
            a.score = r.value(9).toInt();
            a.suite = litSuite(r.value(10).toString());
            a.motsCles = litTextes(r.value(11).toString());
            a.replique = fromQString(r.value(12).toString());
            g.analyses.push_back(std::move(a));
        }
        garde = std::move(g);
    });
    if (!ok) return std::nullopt;
    return garde;
}

bool BaseHistorique::supprime(qint64 id) {
    return tente(QStringLiteral("Rien n'a été supprimé."), [&] {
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

bool BaseHistorique::supprimeTout() {
    return tente(QStringLiteral("Rien n'a été supprimé."), [&] {
        transaction(db_, [&] {
            execute(db_, QStringLiteral("DELETE FROM reponses"));
            execute(db_, QStringLiteral("DELETE FROM transcripts"));
            execute(db_, QStringLiteral("DELETE FROM entretiens"));
        });
    });
}
