#pragma once

// A past interview exported as the current one is: the same page, with the
// summary made again from its analyses.

#include "interview/rapport.h"

class FileDialogs;
class QWidget;
struct EntretienGarde;

// The script's score words are not kept in the history, so the summary gives
// no advice on the ones never used.
Rapport RapportDe(const EntretienGarde& entretien);

// Asks for a file and writes it; nothing when the dialog is cancelled.
void ExporteEntretien(FileDialogs& files, QWidget* parent, const EntretienGarde& entretien);
