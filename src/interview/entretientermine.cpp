/*
 * Builds and describes the EntretienTermine value: ScriptDe records a script's identity, Termine
 * copies the engine's state into it once the interview ends or is left, and the member functions
 * format it for display.
 */
#include "interview/entretientermine.h"

#include "interview/empreinte.h"
#include "interview/entretien.h"
#include "text/cp1252.h"

std::string ScriptEntretien::nomFichier() const {
    // Only '/' counts as a separator: "scripts/Recrut.scp" gives "Recrut.scp", and a name without
    // one comes back whole.
    const size_t barre = fichier.rfind('/');
    return barre == std::string::npos ? fichier : fichier.substr(barre + 1);
}

ScriptEntretien ScriptDe(const LineList& script, std::string fichier) {
    // The positive words stay empty here; Termine fills them in from the engine.
    return {std::move(fichier), script.empty() ? std::string() : script.front(), Empreinte(script), {}};
}

// No leading space when the first name is empty.
std::string EntretienTermine::candidat() const { return prenom.empty() ? nom : prenom + " " + nom; }

std::string EntretienTermine::scriptEtFichier() const {
    return script.qualite + " (" + Cp1252::fromUtf8(script.nomFichier()) + ")";
}

Bilan EntretienTermine::bilan() const { return FaitBilan(analyses, evaluations, score, moyenneMots); }

EntretienTermine Termine(const Entretien& entretien, ScriptEntretien script, const DateHeure& debut,
                         LineList transcript, std::vector<Evaluation> evaluations, bool interrompu) {
    EntretienTermine e;
    e.nom = entretien.Nom;
    e.prenom = entretien.Prenom;
    e.titre = entretien.Titre;
    e.date = debut;
    e.script = std::move(script);
    e.script.motsPositifs = entretien.listes().PositifsEcrits;
    e.score = entretien.Score;
    e.reponses = entretien.NbReponses;
    e.moyenneMots = entretien.MoyenneMots();
    e.interrompu = interrompu;
    e.transcript = std::move(transcript);
    e.analyses = entretien.analyses();
    e.evaluations = std::move(evaluations);
    e.mode = entretien.guide() ? ModeEntretien::Guide : ModeEntretien::Classique;
    return e;
}
