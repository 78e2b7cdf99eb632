#pragma once

#include <QString>
#include <QStringList>

// Where the Ouvrir box starts when the program offers a script: the working
// folder when it holds scripts (the per-user folder, seeded with the job
// scripts), else the job scripts installed with the program (`scripts` under
// the first data folder that has them), else the working folder.
QString DossierScriptsMetiers(const QString& travail, const QStringList& dossiersDonnees);

// The same for the current folder and the program's data folders.
QString DossierScriptsMetiers();
