#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "text/linelist.h"

// A data file of the program looked up as the help file is: a file of the
// same name in the working folder first, then `relatif` ("mots-courants.txt",
// "coach/remplissage.txt") in each data folder in turn. Nothing when no folder
// holds a readable copy; an unreadable copy is passed over for the next.
std::optional<LineList> LitDonnees(const std::string& relatif, const QString& dossierTravail,
                                   const QStringList& dossiersDonnees);
