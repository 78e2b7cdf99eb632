#pragma once

// Why an operation on the history file stopped, and what the user reads of it.

#include <QString>
#include <utility>

struct EchecHistorique {
    enum Genre { Sql, Dossier, Pilote, Recente } genre = Sql;
    int code = 0;  // SQLite's primary result code, for Sql
    QString detail;

    bool occupe() const;     // another program holds the file
    bool endommage() const;  // not a database, or a damaged one
    // What went wrong with this file, and what the user can do about it: two
    // French sentences that a message puts around what became of the operation.
    std::pair<QString, QString> explique(const QString& fichier) const;
};
