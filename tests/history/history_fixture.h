#pragma once

// What the history tests share: a temporary folder for the file, a clock
// moved by hand, interviews made to measure and a raw connection to look at
// the file as another program would.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <atomic>

#include "history/basehistorique.h"
#include "interview/historique.h"
#include "text/cp1252.h"
#include "text/error.h"

// A connection of its own, closed and removed when it goes.
class ConnexionBrute {
public:
    explicit ConnexionBrute(const QString& fichier) {
        static std::atomic<int> compteur{0};
        nom_ = QStringLiteral("brute-%1").arg(++compteur);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
        db_.setDatabaseName(fichier);
        EXPECT_TRUE(db_.open());
    }
    ~ConnexionBrute() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom_);
    }
    QSqlDatabase& db() { return db_; }
    // The first column of the first row, or an invalid value when the statement fails.
    QVariant valeur(const QString& sql) {
        QSqlQuery q(db_);
        if (!q.exec(sql) || !q.next()) return {};
        return q.value(0);
    }
    bool execute(const QString& sql) { return QSqlQuery(db_).exec(sql); }

private:
    QString nom_;
    QSqlDatabase db_;
};

// The dates of the interviews: each reading gives the date set, then moves it one day on.
struct HorlogeManuelle {
    QDateTime date{QDate(2026, 3, 2), QTime(9, 30, 0)};
    QDateTime operator()() {
        const QDateTime d = date;
        date = date.addDays(1);
        return d;
    }
};

// The notices of damaged files moved aside, as the user would read them.
struct AvisNotes {
    QStringList textes;
    void operator()(const QString& texte) { textes << texte; }
};

// The message an operation on the history failed with; empty when it succeeded.
template <class Operation>
QString echec(Operation&& operation) {
    try {
        operation();
        return {};
    } catch (const VocarelError& e) {
        return QString::fromStdString(Cp1252::toUtf8(e.message()));
    }
}

inline AnalyseReponse reponse(int numero, int score) {
    AnalyseReponse a;
    a.numero = numero;
    a.question = Cp1252::fromUtf8("Parlez-moi de vous ?");
    a.reponse = Cp1252::fromUtf8("Je suis motivé");
    a.longueur = 16;
    a.pointsLongueur = 0;
    a.positifs = {{"motiv", 10}};
    a.mots = 3;
    a.ecart = 10;
    a.score = score;
    a.suite = SuiteReponse::Hasard;
    a.replique = "Quel salaire souhaitez-vous ?";
    return a;
}

// An interview of `reponses` answers of 10 points each.
inline EntretienTermine entretien(const std::string& nom, const QString& script, int reponses = 2) {
    EntretienTermine e;
    e.nom = nom;
    e.prenom = Cp1252::fromUtf8("Zoé");
    e.titre = "Madame";
    e.script = ScriptDe({"Recruteur", "0 - Bonjour."}, script.toStdString());
    e.script.motsPositifs = {"motiv", "dynami"};
    e.reponses = reponses;
    e.score = 100 + 10 * reponses;
    e.moyenneMots = 3;
    e.transcript = {Cp1252::fromUtf8("Zoé ") + nom, "Bonjour."};
    for (int i = 1; i <= reponses; ++i) {
        e.analyses.push_back(reponse(i, 100 + 10 * i));
        e.transcript.push_back(e.analyses.back().reponse);
    }
    return e;
}
