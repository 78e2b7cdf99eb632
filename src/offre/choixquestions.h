#pragma once

#include <vector>

#include "offre/constructeur.h"

// Which questions of the bank a script asks, and in which order: the
// presentations and motivations first; then for each skill the offer asks
// for, most asked first, one question that probes it; then more for the
// skills the offer insists on, then a second for the others while there is
// room; then questions of the job's family up to the floor; the closings last.
// A question suits the job when it is tagged with one of the offer's families
// or with « toutes ».
std::vector<QuestionRetenue> ChoisitQuestions(const OffreLue& offre, const Referentiel& referentiel,
                                              const ReglageScript& reglage);
