#pragma once

// The offer's data as the program finds them: each file of the working folder
// first, then of the data folder's "offre" folder (shell/donnees.h), as the
// coach's lists are found.

#include <QString>
#include <memory>

#include "offre/referentiel.h"

// Throws VocarelError when a file is missing or refused (referentiel.h).
std::unique_ptr<Referentiel> ChargeReferentiel(const QString& dossierTravail);
