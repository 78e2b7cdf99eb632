#pragma once

#include <string>

#include "text/linelist.h"

// Whether a script can carry an interview to its end: it needs an
// Introduction entry to open it, a Dialogue question (a phrase of more than
// 20 characters) to go on, and a Conclusion entry to close it. Without one of
// them the interview would repeat itself or never end.
//
// The French message naming what is missing, or an empty text when nothing
// is. A script of fewer than 3 lines is no script at all: Entretien::Prepare
// says so, and nothing is named here.
std::string ManquesEntretien(const LineList& script);
