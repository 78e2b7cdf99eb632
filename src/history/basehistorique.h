#pragma once

// The history file: every interview kept with its answers, in one SQLite
// database reached through Qt SQL. The connection is opened on first use and
// kept; every failure closes it, so the next operation starts afresh. A file
// that is not a database is renamed aside, never deleted, and a new one made.
// Interviews go in and come out as the core's EntretienTermine.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "history/resumecoach.h"
#include "interview/entretientermine.h"
#include "text/linelist.h"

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
    bool interrompu = false;
    ModeEntretien mode = ModeEntretien::Classique;
    std::optional<int> note;  // the coach's, when the history has its assessments
    std::vector<PointsCritere> criteres;

    QString candidat() const;   // "Prénom Nom"
    QString nomScript() const;  // the file name without its folder
};

class BaseHistorique {
public:
    static constexpr int kVersion = 5;
    using Maintenant = std::function<QDateTime()>;
    // Tells the user, once, that a damaged file was moved aside and a new one begun.
    using Avis = std::function<void(const QString& texte)>;
    // The coach's assessment of an answer to a question (Windows-1252 texts).
    using Evaluateur = std::function<Evaluation(std::string_view question, std::string_view reponse)>;

    // The clock dates the interviews as they are kept and the name of a
    // damaged file moved aside. attenteMs is how long a writer waits for
    // another one to finish.
    BaseHistorique(QString fichier, Maintenant maintenant, Avis avis, int attenteMs = 3000);
    ~BaseHistorique();
    BaseHistorique(const BaseHistorique&) = delete;
    BaseHistorique& operator=(const BaseHistorique&) = delete;

    const QString& fichier() const { return fichier_; }

    // The answers of a file kept before the coach's assessments were (version
    // 3 and before) are assessed once, after the file is brought up to date, a
    // few interviews at a time so that the file is never held long: the
    // coach is deterministic and the answers and questions are kept, so the
    // past interviews take their place in the coach's progress. Without it
    // they stay without a note.
    void noteLesAnciensAvec(Evaluateur evaluateur) { evaluateur_ = std::move(evaluateur); }

    // An interview that cannot go in is kept beside the file (history/enattente.h)
    // and goes in at the file's next opening, by this program or another.
    // Each operation throws VocarelError with one French message naming the
    // file, saying what became of the operation and what the user can do. A
    // damaged file moved aside is told through avis when the operation then
    // succeeds, and in front of the message when it fails.
    void enregistre(const EntretienTermine& entretien);
    // Opens the file when interviews wait beside it, so that they go in now;
    // quiet: when it cannot, they wait on, and the next operation says why.
    void reprendEnAttente();
    std::vector<LigneHistorique> lignes();  // oldest first
    // Nothing when no interview has that id (another program deleted it).
    std::optional<EntretienTermine> entretien(qint64 id);
    void supprime(qint64 id);
    void supprimeTout();

    // Brings an open database from its version up to `version`, in one
    // transaction; false when it fails or the file is newer than this program.
    // Public so that tests can build each earlier version.
    static bool metAJour(QSqlDatabase& db, int version);

private:
    // `consequence` says what became of the operation when it failed: a text,
    // or what makes it then.
    template <class Consequence, class Operation>
    void tente(const Consequence& consequence, Operation&& operation);
    void ouvre();
    void ferme();
    // The interviews waiting beside the file go in, in one transaction.
    void reprend();
    bool metDeCote();

    QString fichier_;
    Maintenant maintenant_;
    Avis avis_;
    Evaluateur evaluateur_;
    int attenteMs_;
    QString connexion_;
    QSqlDatabase db_;
    QString misDeCote_;  // the notice of a file moved aside during the current operation
};
