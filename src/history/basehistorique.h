#pragma once

// The history file: every ended interview with its answers, in one SQLite
// database reached through Qt SQL. The connection is opened on first use and
// kept; every failure closes it, so the next operation starts afresh. A file
// that is not a database is renamed aside, never deleted, and a new one made.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "interview/analyse.h"
#include "text/linelist.h"

struct EntretienTermine;

// One interview as the table and the chart show it.
struct LigneHistorique {
    qint64 id = 0;
    QDateTime date;
    QString nom, prenom, titre;
    QString script;  // the script file name, as the dialogue window held it
    QString qualite, sha256;
    int score = 0;
    int reponses = 0;
    int mots = 0;  // mean words per answer

    QString candidat() const;   // "Prénom Nom"
    QString nomScript() const;  // the file name without its folder
};

// One interview read back whole.
struct EntretienGarde {
    LigneHistorique ligne;
    QStringList transcript;
    std::vector<AnalyseReponse> analyses;
};

class BaseHistorique {
public:
    static constexpr int kVersion = 2;
    using Horloge = std::function<QDateTime()>;

    // The clock dates the interviews and the name of a damaged file moved
    // aside. attenteMs is how long a writer waits for another one to finish.
    BaseHistorique(QString fichier, Horloge maintenant, int attenteMs = 3000);
    ~BaseHistorique();
    BaseHistorique(const BaseHistorique&) = delete;
    BaseHistorique& operator=(const BaseHistorique&) = delete;

    const QString& fichier() const { return fichier_; }

    // Each operation returns false (or nothing) when the file could not be
    // used; avis() then holds one French message naming the file and saying
    // what the user can do. avis() can be set after a success too: a damaged
    // file was moved aside and the operation ran on a new one.
    bool enregistre(const EntretienTermine& entretien);
    std::optional<std::vector<LigneHistorique>> lignes();  // oldest first
    std::optional<EntretienGarde> entretien(qint64 id);
    bool supprime(qint64 id);
    bool supprimeTout();
    const QString& avis() const { return avis_; }

    // Brings an open database from its version up to `version`, in one
    // transaction; false when it fails or the file is newer than this program.
    // Public so that tests can build each earlier version.
    static bool metAJour(QSqlDatabase& db, int version);

    // The SHA-256 of a script text as its file holds it (each line ending CR LF), in hexadecimal.
    static QString empreinte(const LineList& script);

private:
    template <class Operation>
    bool tente(const QString& consequence, Operation&& operation);
    void ouvre();
    void ferme();
    bool metDeCote();

    QString fichier_;
    Horloge maintenant_;
    int attenteMs_;
    QString connexion_;
    QSqlDatabase db_;
    QString avis_;
};
