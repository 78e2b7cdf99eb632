/*
 * Runs a guided interview with no display, giving a list of answers to the engine and collecting
 * each answer's analysis and the coach's note, then tells the result as French lines.
 * EssaieEntretienGuide checks the script, seeds the random draws, attaches a Guide to the engine
 * and starts it before any answer is given. LignesEssaiGuide only formats what that run returned.
 */
#include "interview/essaiguide.h"

#include "coach/coach.h"
#include "interview/bilan.h"
#include "interview/complet.h"
#include "interview/conseils.h"
#include "interview/entretien.h"
#include "interview/guide.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// The run shows nothing and offers no score.
class SansVue : public VueEntretien, public OffreScore {
    void AfficheRecruteur(const std::string&) override {}
    void AfficheEcho(const std::string&) override {}
    void VideTranscript() override {}
    void AjouteTranscript(const std::string&) override {}
    void MeilleurScore(const std::string&, int) override {}
};

// Accented literals are passed as UTF-8 and converted to Windows-1252, the encoding of the
// program's texts.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

}  // namespace

EssaiGuide EssaieEntretienGuide(const LineList& script, const LineList& reponses, const Coach& coach,
                                unsigned graine) {
    if (const std::string manques = ManquesEntretien(script); !manques.empty()) throw VocarelError(manques);
    // A fixed seed makes every draw, and so the recruiter's choices, repeat from one run to the
    // next.
    HasardHorloge hasard(graine);
    SansVue sansVue;
    Entretien entretien(hasard, sansVue, sansVue);
    const Guide guide(coach);
    entretien.Guidage(&guide);
    if (!entretien.Prepare(script))
        throw VocarelError(w("Ce n'est pas un script : il a moins de trois lignes."));
    entretien.Commence("Essai", "", "Madame", script);
    EssaiGuide essai;
    // The opening phrase counts as one question, hence the +1.
    essai.questions = entretien.MaxReponses + 1;
    const ConseilsQuestions conseils = ConseilsParQuestion(script);
    for (const auto& reponse : reponses) {
        // Once the interview has closed, the remaining answers are only counted and never reach
        // the engine.
        if (!entretien.reponseOuverte()) {
            ++essai.ignorees;
            continue;
        }
        entretien.Repond(reponse);
        // Read right after Repond, so back() is the analysis of this answer.
        const AnalyseReponse& a = entretien.analyses().back();
        essai.reponses.push_back(
            {a, coach.evalue(a.question, a.reponse, Cherche(conseils, a.question)).note});
    }
    essai.score = entretien.Score;
    return essai;
}

LineList LignesEssaiGuide(const EssaiGuide& essai) {
    LineList lignes{w("Entretien guidé de ") + Text::toString(essai.questions) + " questions"};
    for (const auto& [a, note] : essai.reponses)
        lignes.push_back(w("Réponse ") + Text::toString(a.numero) + w(" : note du coach ") +
                         Text::toString(note) + "/100 ; " + TexteSuite(a) + w(" ; « ") + a.replique +
                         w(" »"));
    if (essai.ignorees > 0)
        lignes.push_back(Text::toString(static_cast<long long>(essai.ignorees)) +
                         w(essai.ignorees > 1 ? " réponses après la conclusion, ignorées"
                                              : " réponse après la conclusion, ignorée"));
    lignes.push_back(w("Score : ") + Text::toString(essai.score) + " points");
    return lignes;
}
