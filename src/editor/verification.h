#pragma once

// The script checker seen from the program: where its list of common words is
// found, and the findings of a script as the frame and the editor show them.

#include <QString>
#include <QStringList>
#include <optional>

#include "editor/verificateur.h"

// The list of common words, "mots-courants.txt", looked for as the help file
// is: in the working folder, then in the data folders (the installed one, and
// the sources' when the program runs from its build tree). Nothing when no
// folder holds a readable list.
inline constexpr const char* FichierMotsCourants = "mots-courants.txt";
std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail,
                                               const QStringList& dossiersDonnees);
std::optional<MotsCourants> ChargeMotsCourants(const QString& dossierTravail);

// The status bar's line after a script was opened: empty when it has no error.
QString AnnonceErreurs(const std::vector<Constat>& constats);
