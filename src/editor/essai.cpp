#include "editor/essai.h"

#include <algorithm>

#include "interview/answer.h"
#include "interview/entretien.h"
#include "interview/matcher.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

namespace {

class VueEssai : public VueEntretien {
public:
    void AfficheRecruteur(const std::string& phrase) override { recruteur = phrase; }
    void AfficheEcho(const std::string&) override {}
    void VideTranscript() override {}
    void AjouteTranscript(const std::string&) override {}
    std::string recruteur;
};

class SansPalmares : public OffreScore {
public:
    void MeilleurScore(const std::string&, int) override {}
};

// The first of every draw: the first opening, the first question called up.
class PremierTirage : public Hasard {
public:
    int Tirage(int) override { return 0; }
};

}  // namespace

Essai EssaieReponse(const LineList& script, const std::string& reponse) {
    Essai essai;
    AnalyseReponse& analyse = essai.analyse;
    analyse.reponse = reponse;
    essai.preparee = PrepareReponse(reponse);
    analyse.longueur = static_cast<int>(essai.preparee.size());
    analyse.mots = CompteMots(essai.preparee);

    PremierTirage hasard;
    VueEssai vue;
    SansPalmares palmares;
    Entretien entretien(hasard, vue, palmares);
    if (!entretien.Prepare(script)) {
        essai.erreur = Cp1252::fromUtf8("Aucun script n'est chargé");
        return essai;
    }
    analyse.numero = 1;
    // The title is left as written, so the opening reads as the author wrote it.
    try {
        entretien.Commence("Candidat", "", "[TITRE]", script);
    } catch (const VocarelError&) {
        // No opening: the engine has read the lists all the same, and answers.
    }
    analyse.question = vue.recruteur;

    // The reply marks the questions it asks: the index and the questions are
    // taken as they stand before the answer.
    IndexReponses index;
    index.Construit(entretien.listes().IndexMotsCles, entretien.listes().Questions.size());
    const LineList questions = entretien.listes().Questions;
    try {
        entretien.Repond(reponse);
        analyse = entretien.analyses().back();
    } catch (const VocarelError& e) {
        // The interview neither counts nor scores an answer it cannot reply to.
        essai.erreur = e.what();
        return essai;
    }
    if (analyse.suite != SuiteReponse::MotCle) return essai;
    for (const auto& trouvee : index.Cherche(SansAccents(essai.preparee))) {
        std::string_view cle;
        ReferenceIndex(entretien.listes().IndexMotsCles[static_cast<size_t>(trouvee.entree)], &cle);
        essai.appels.push_back({Text::trim(cle), questions[static_cast<size_t>(trouvee.question)]});
    }
    return essai;
}

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }
std::string Cite(const std::string& texte) { return w("« ") + texte + w(" »"); }
std::string Points(int points) { return (points > 0 ? "+" : "") + Text::toString(points); }

}  // namespace

LineList LignesEssai(const Essai& essai, const Evaluation* coach) {
    const AnalyseReponse& a = essai.analyse;
    LineList lignes;
    if (a.numero == 0) {  // no interview could start
        lignes.push_back(essai.erreur);
        return lignes;
    }
    // The framing blanks are part of the prepared answer: the quotes show them.
    lignes.push_back(w("Réponse préparée : «") + essai.preparee + w("» (") + Text::toString(a.longueur) +
                     w(" caractères, ") + Text::toString(a.mots) + " mot" + (a.mots > 1 ? "s" : "") + ")");
    if (!essai.erreur.empty()) {
        lignes.push_back(w("Le recruteur ne peut pas répondre : ") + essai.erreur);
        return lignes;
    }
    // The score first: the keywords' lines may run long.
    std::string parts = w("longueur ") + Points(a.pointsLongueur);
    for (const auto* mots : {&a.positifs, &a.negatifs})
        for (const auto& mot : *mots) parts += w(" ; ") + Cite(mot.mot) + " " + Points(mot.points);
    lignes.push_back(w("Score : ") + Points(a.ecart) + " (" + parts + w("), soit ") +
                     Text::toString(a.score) + w(" après cette première réponse"));
    if (coach)
        lignes.push_back(
            w("Note du coach : ") + Text::toString(coach->note) + "/100" +
            (coach->conseils.empty() ? std::string() : w(" ; conseil : ") + coach->conseils.front()));
    if (a.suite == SuiteReponse::Ecoute) {
        lignes.push_back(w("Trop courte : le recruteur répond ") + Cite(a.replique));
    } else if (a.suite == SuiteReponse::MotCle) {
        lignes.push_back(w("Mots-clés trouvés :"));
        for (const auto& appel : essai.appels)
            lignes.push_back("    " + Cite(appel.motCle) + w(" appelle ") + Cite(appel.question));
        const bool une = std::all_of(essai.appels.begin(), essai.appels.end(), [&](const AppelMotCle& appel) {
            return appel.question == essai.appels.front().question;
        });
        lignes.push_back((une ? w("Le recruteur pose donc ")
                              : w("Le recruteur pose l'une de ces questions, par exemple ")) +
                         Cite(a.replique));
    } else {
        lignes.push_back(w("Aucun mot-clé trouvé : le recruteur tire une question au hasard, par exemple ") +
                         Cite(a.replique));
    }
    return lignes;
}
