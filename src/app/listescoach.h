#pragma once

// The coach's word lists as the program finds them: each file of the working
// folder first, then of the data folder's "coach" folder (shell/donnees.h).

#include <QString>
#include <string>
#include <vector>

#include "coach/listes.h"

// The files no folder holds go to *manquants; their lists stay empty.
ListesCoach ChargeListesCoach(const QString& dossierTravail, std::vector<std::string>* manquants = nullptr);
