/*
 * Decides, from the coach's evaluation and from word patterns, what a guided recruiter adds to the
 * script: which keywords to ignore, which follow-up to say, and how to acknowledge the candidate's
 * questions. Text tests search the Letters::fold output for unaccented lowercase patterns. Of the
 * free functions after the class, only QuestionFermee and PoseDesQuestions are called by Guide.
 */
#include "interview/guide.h"

#include <algorithm>
#include <initializer_list>

#include "coach/coach.h"
#include "interview/entretien.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// A plain substring search, so a pattern also matches inside longer words: "chef" is found in
// "chefs".
bool contientUn(std::string_view pliee, std::initializer_list<const char*> morceaux) {
    return std::any_of(morceaux.begin(), morceaux.end(),
                       [&](const char* m) { return pliee.find(m) != std::string_view::npos; });
}

const Critere* critere(const Evaluation& e, std::string_view id) {
    const auto place =
        std::find_if(e.criteres.begin(), e.criteres.end(), [&](const Critere& k) { return k.id == id; });
    return place == e.criteres.end() ? nullptr : &*place;
}

// A criterion that applies (max above 0) and earned nothing.
bool manque(const Evaluation& e, std::string_view id) {
    const Critere* k = critere(e, id);
    return k && k->max > 0 && k->points == 0;
}

// A figure, a date or a moment told: asking for an example would ask again
// what was just given, whatever the coach's Concret made of it.
bool exemplePrecis(const Evaluation& e, std::string_view reponse) {
    // Any digit is enough, so "en 2019" or "3 clients" counts as precise before the criterion is
    // even looked at.
    if (std::any_of(reponse.begin(), reponse.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    const Critere* concret = critere(e, "concret");
    return (concret && concret->points > 0) ||
           contientUn(Letters::fold(reponse),
                      {"par exemple", "un jour", "l'an dernier", "l'annee derniere", "le mois dernier",
                       "la semaine derniere", "lorsque j", "quand j'etais"});
}

// The answer says what was wrong with a former employer or boss: the coach's
// Ton found negative content, and the answer names the workplace.
bool critiqueEmployeur(const Evaluation& e, std::string_view reponse) {
    const Critere* ton = critere(e, "ton");
    // Criticism is assumed only when Ton gathered evidence and fell short of full marks; the
    // workplace words then say whom it is about.
    if (!ton || ton->preuves.empty() || ton->points >= ton->max) return false;
    return contientUn(Letters::fold(reponse),
                      {"patron", "chef", "employeur", "manager", "direction", "hierarch", "entreprise",
                       "societe", "boite", "superieur", "responsable"});
}

// The last question of a phrase: from the end of the sentence before it to its « ? ».
std::string_view derniereQuestion(std::string_view pliee) {
    // In "merci. avez-vous un exemple ?" the last '?' ends the question and the '.' before it
    // starts it, giving "avez-vous un exemple ". When the '?' is at position 0, the search may
    // find that same mark, and the avant >= fin test then starts the question at 0.
    const size_t fin = pliee.rfind('?');
    if (fin == std::string_view::npos) return {};
    const size_t avant = pliee.find_last_of(".!?:;", fin == 0 ? 0 : fin - 1);
    const size_t debut = avant == std::string_view::npos || avant >= fin ? 0 : avant + 1;
    std::string_view q = pliee.substr(debut, fin - debut);
    while (!q.empty() && q.front() == ' ') q.remove_prefix(1);
    return q;
}

}  // namespace

Guide::Guide(const Coach& coach) : coach_(coach) {}

bool Guide::Ignore(std::string_view motCle) const {
    // Trimmed first, so surrounding blanks do not make a single word look like a phrase.
    const std::string mot = Text::trim(motCle);
    return mot.find(' ') == std::string::npos && coach_.courant(mot);
}

std::string Guide::Relance(std::string_view question, std::string_view reponse,
                           const std::vector<std::string>& dites) const {
    const Evaluation evaluation = coach_.evalue(question, reponse);
    // Checked before the closed-question and question-asking tests, so the "appris" follow-up can
    // come even then; if that criterion has no phrase, the usual checks go on.
    if (critiqueEmployeur(evaluation, reponse))
        if (std::string appris = Phrase("appris", dites); !appris.empty()) return appris;
    if (QuestionFermee(question) || PoseDesQuestions(reponse)) return {};
    // Concret comes before resultat, and the first criterion that yields a phrase wins: for an
    // answer with a figure but no result, concret is skipped and resultat is asked.
    for (const char* id : {"concret", "resultat"}) {
        if (!manque(evaluation, id)) continue;
        if (std::string_view(id) == "concret" && exemplePrecis(evaluation, reponse)) continue;
        if (std::string phrase = Phrase(id, dites); !phrase.empty()) return phrase;
    }
    return {};
}

std::string Guide::Accueil(std::string_view reponse, bool conclusion) const {
    if (!PoseDesQuestions(reponse)) return {};
    return Phrase(conclusion ? "questions-fin" : "questions", {});
}

std::string Guide::Phrase(std::string_view critere, const std::vector<std::string>& dites) const {
    // When every phrase was said, the one said longest ago.
    const std::string* choisie = nullptr;
    long derniere = 0;
    for (const auto& relance : coach_.relances()) {
        if (relance.critere != critere) continue;
        const auto dite = std::find(dites.rbegin(), dites.rend(), relance.phrase);
        // place is one plus the index of the phrase's last use in dites, or -1 when it was never
        // said, and the lowest place wins. With dites {A, B} and phrases A, B, C, the places are
        // 1, 2 and -1, so C is chosen and the loop stops there, at the first unsaid phrase in
        // coach order. With dites {B, A}, B has 1 and is chosen.
        const long place = dite == dites.rend() ? -1 : static_cast<long>(dites.rend() - dite);
        if (!choisie || place < derniere) {
            choisie = &relance.phrase;
            derniere = place;
        }
        if (place < 0) break;
    }
    return choisie ? *choisie : std::string();
}

bool QuestionFermee(std::string_view phrase) {
    const std::string pliee = Letters::fold(phrase);
    // Questions about facts and practical terms count as closed wherever the pattern appears,
    // before the question's opening is looked at.
    if (contientUn(pliee, {"disponib", "a partir de quand", "quand pourriez", "quand pouvez", "date de",
                           "vous commencer", "prise de poste", "permis", "pretentions", "salaire",
                           "remuneration", "preavis", "vehicule", "demenager", "horaires", "week-end",
                           "temps plein", "temps partiel"}))
        return true;
    // « Avez-vous... ? », « Êtes-vous... ? »: a yes or a no, unless the
    // question goes on to ask how, why or for an example.
    const std::string_view q = derniereQuestion(pliee);
    // Only the text after the opening is searched, because openings such as "parlez-vous"
    // themselves contain "parl". So "avez-vous le permis ?" is closed, while "avez-vous un exemple
    // ?" is not.
    for (const char* debut :
         {"est-ce que", "est-ce qu'", "etes-vous", "avez-vous", "seriez-vous", "accepteriez-vous",
          "acceptez-vous", "pouvez-vous", "pourriez-vous", "savez-vous", "connaissez-vous", "aimez-vous",
          "parlez-vous", "vous sentez-vous"})
        if (q.starts_with(debut))
            return !contientUn(
                q.substr(std::string_view(debut).size()),
                {"exemple", "comment", "pourquoi", "racont", "decri", "expliqu", "parl", "present", "quel",
                 "qu'est", "en quoi", "citer", "developp", "ce que", "ce qui"});
    return false;
}

bool PoseDesQuestions(std::string_view reponse) { return reponse.find('?') != std::string_view::npos; }

int QuestionDeFin(const LineList& questions) {
    for (size_t i = 0; i < questions.size(); ++i) {
        std::string_view q = questions[i];
        // A leading '*' is dropped before matching; the index of the first question that matches
        // is returned.
        if (q.starts_with('*')) q.remove_prefix(1);
        if (contientUn(Letters::fold(q), {"avez-vous des questions", "avez vous des questions",
                                          "vous avez des questions", "des questions a me poser"}))
            return static_cast<int>(i);
    }
    return -1;
}

std::string CompteQuestions(const Entretien& entretien) {
    // Counts from 1 and includes the opening phrase: with NbReponses 3 and MaxReponses 11 it reads
    // "Question 4 sur 12".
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
