#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Where the Ouvrir box starts when the program offers a script: the working
// folder when it holds scripts (the per-user folder, seeded with the job
// scripts), else the job scripts installed with the program (`scripts` under
// the first data folder that has them), else the working folder.
QString DossierScriptsMetiers(const QString& travail, const QStringList& dossiersDonnees);

// The same for the current folder and the program's data folders.
QString DossierScriptsMetiers();

// A recruiter script as the identity dialog offers it: the job its first line
// names, and its file.
struct ScriptMetier {
    QString qualite;
    QString fichier;
};

// The scripts of a folder that can be read, by job; a file that cannot be
// read as a script is left out.
std::vector<ScriptMetier> ScriptsMetiers(const QString& dossier);

// Whether two names lead to the same file (a name relative to the current folder or not).
bool MemeFichier(const QString& a, const QString& b);
