#pragma once

#include <QString>
#include <QStringList>

// The per-user working folder of the program started from the desktop menu
// (--bureau): there it finds a script, the help and the job scripts on its
// first start, and keeps its scores, whatever folder the desktop started it in.

// ${XDG_DATA_HOME:-$HOME/.local/share}/vocarel; a relative XDG_DATA_HOME is
// ignored, as the XDG base directory rules say.
QString DossierUtilisateur(const QString& xdgDataHome, const QString& home);

// Makes `dossier` when missing and copies into it the default script, the help
// file and the job scripts, each from the first data folder that has it. A
// file already there is never replaced: the user's own edits stay. Throws
// VocarelError when the folder or a copy cannot be made.
void GarnitDossier(const QString& dossier, const QStringList& dossiersDonnees);

// Both for this user and the program's data folders; the folder becomes the
// current one.
void EntreDansDossierUtilisateur();
