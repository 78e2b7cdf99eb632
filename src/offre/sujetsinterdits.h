#pragma once

#include "offre/lexique.h"

// What a recruiter may not ask a candidate about (French labour law forbids
// choosing on them): family, pregnancy, health, religion, origin, politics,
// union membership, and age and private life besides. Each subject with the
// phrases by which a question asks about the candidate's own; a phrase about
// the job (« un enfant qui court dans le magasin », « une personne en
// situation de handicap ») is none of them. Kept in the program, not in an
// editable file: no edit may let such a question through.
const LexiqueOffre& SujetsInterdits();
