#include "interview/guide.h"

#include "coach/coach.h"
#include "interview/entretien.h"
#include "text/letters.h"
#include "text/text.h"

Guide::Guide(const Coach& coach) : coach_(coach) {}

bool Guide::Ignore(std::string_view motCle) const {
    const std::string mot = Text::trim(motCle);
    return mot.find(' ') == std::string::npos && coach_.courant(mot);
}

std::string Guide::Relance(std::string_view question, std::string_view reponse) const {
    const Evaluation evaluation = coach_.evalue(question, reponse);
    for (const char* id : {"concret", "resultat"}) {
        // A criterion that does not apply (max 0) asks for nothing; one that earned any point is not missing.
        const auto critere = std::find_if(evaluation.criteres.begin(), evaluation.criteres.end(),
                                          [&](const Critere& k) { return k.id == id; });
        if (critere == evaluation.criteres.end() || critere->max == 0 || critere->points > 0) continue;
        for (const auto& relance : coach_.relances())
            if (relance.critere == id) return relance.phrase;
    }
    return {};
}

std::string CompteQuestions(const Entretien& entretien) {
    if (!entretien.reponseOuverte()) return {};
    return "Question " + Text::toString(entretien.NbReponses + 1) + " sur " +
           Text::toString(entretien.MaxReponses + 1);
}

bool DemandePresentation(std::string_view phrase) {
    const std::string pliee = Letters::fold(phrase);
    for (const char* demande :
         {"presentez-vous", "presentez vous", "vous presenter", "parlez-moi de vous", "parlez moi de vous",
          "parlez-moi de votre parcours", "parlez-moi un peu de vous", "racontez-moi votre parcours"})
        if (pliee.find(demande) != std::string::npos) return true;
    return false;
}
