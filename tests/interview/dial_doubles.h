#pragma once

// What the dialogue window's tests give it: recording services, a
// best-scores table that records the offers, a fixed clock, the coach with
// the lists shipped in data/, and a small script of every section.

#include <QDateTime>
#include <string>
#include <utility>
#include <vector>

#include "coach/coach_fixture.h"
#include "interview/entretien.h"
#include "interview/exportbilan.h"
#include "interview/nouveau.h"
#include "shell/fakes.h"
#include "text/cp1252.h"
#include "text/linelist.h"

// The services a dialogue window is built with, as a fixture's base so that
// they exist before the window and outlive it.
// A history that keeps nothing, for the tests that do not look at it.
class HistoriqueMuet : public HistoriqueEntretiens {
public:
    void Enregistre(const EntretienTermine&) override {}
};

// An editor that changes nothing.
inline bool EditeurMuet(LineList&) { return false; }

struct ServicesDial {
    FakeMessages messages;
    FakeFileDialogs files;
    FakeModalRunner modals;
    LazyWindow<TNouveau> nouveau{[this] { return new TNouveau(messages); }};
    FakeParole parole;
    HistoriqueMuet sansHistorique;
    SortieBilanQt bilan;  // export and printing as the program does them
    const Coach& coach = CoachDuDepot();
};

class OffreEnregistree : public OffreScore {
public:
    std::vector<std::pair<std::string, int>> offres;
    void MeilleurScore(const std::string& nom, int score) override { offres.emplace_back(nom, score); }
};

inline QDateTime maintenantFixe() { return QDateTime(QDate(2026, 12, 15), QTime(14, 5)); }

inline const LineList kScriptDial{
    Cp1252::fromUtf8("Directrice des ressources humaines"),
    "0 - Bonjour [TITRE], parlez-moi de vous.",
    "\\*",
    "0 - salaire/Quel salaire souhaitez-vous obtenir ?",
    Cp1252::fromUtf8("1 - équipe/Aimez-vous le travail en équipe ?"),
    "\\*",
    "0 - Merci, nous vous rappellerons.",
    "\\*",
    "0 - motiv",
    "\\*",
    "0 - paresse",
    "\\*",
};
