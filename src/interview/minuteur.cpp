/*
 * Formats the answer timer's text and builds the timer for the awaited answer, with its speaking
 * time from the typed words.
 */
#include "interview/minuteur.h"

#include "coach/evaluation.h"
#include "interview/answer.h"
#include "interview/entretien.h"
#include "interview/guide.h"
#include "text/cp1252.h"
#include "text/text.h"

std::string Duree(int secondes) {
    const int s = secondes % 60;
    // 65 seconds give "1:05", 600 give "10:00".
    return Text::toString(secondes / 60) + (s < 10 ? ":0" : ":") + Text::toString(s);
}

std::string Minuteur::texte() const {
    std::string t = consigne.empty() ? std::string() : consigne + Cp1252::fromUtf8(". ");
    t += "Temps : " + Duree(ecoulees) + Cp1252::fromUtf8(" · à l'oral : ") + Duree(parole);
    if (limite > 0) t += Cp1252::fromUtf8(" · limite : ") + Duree(limite);
    return t;
}

Minuteur MinuteurReponse(const Entretien& entretien, int ecoulees, std::string_view tapee, int limite) {
    Minuteur m{ecoulees, SecondesDeParole(CompteMots(PrepareReponse(tapee))), limite, {}};
    // Only before the first answer of a guided interview whose current line asks for a
    // presentation; the drill's two minutes replace the chosen limit.
    if (entretien.guide() && entretien.NbReponses == 0 && DemandePresentation(entretien.replique())) {
        m.consigne = Cp1252::fromUtf8("Présentez-vous en deux minutes");
        m.limite = kLimitePresentation;
    }
    return m;
}
