#pragma once

// Where the save and export boxes open: the folder of the last file saved or
// exported, kept in the user's settings for the next run; the first time, the
// user's Documents folder (XDG), or the home folder when there is none. Never
// the hidden per-user folder the program works in.

#include <QString>

QString DossierEnregistrement();

// The folder of a file just saved, offered the next time.
void RetientDossierEnregistrement(const QString& fichier);
