/*
 * Checks every question of the bank and collects one finding per fault, each tagged with the
 * question's line. A question can produce several findings. The findings follow bank order, and
 * within a question the order of the checks. Verification lives for one VerifieBanque call, so its
 * set of texts catches duplicates across the whole bank.
 */
#include "offre/verifbanque.h"

#include <set>

#include "coach/racineur.h"
#include "interview/script.h"
#include "offre/fautedonnees.h"
#include "offre/reperage.h"
#include "offre/sujetsinterdits.h"

namespace {

class Verification {
public:
    Verification(const LexiqueOffre& competences, const LexiqueOffre& familles, const Racineur& racineur)
        : competences_(competences), familles_(familles), racineur_(racineur) {}

    // Runs the text checks first, then the references to lexicons, then the questions with no
    // family, no skill or no advice.
    void verifie(const QuestionBanque& q) {
        texte(q);
        for (const auto& c : q.competences)
            if (!Cherche(competences_, c))
                ajoute(q, Fr("compétence inconnue du lexique : « ") + c + Fr(" »"));
        for (const auto& f : q.familles)
            if (f != "toutes" && !Cherche(familles_, f))
                ajoute(q, Fr("famille de métiers inconnue : « ") + f + Fr(" »"));
        if (q.familles.empty())
            ajoute(q, Fr("aucune famille de métiers (« familles : toutes » pour toutes)"));
        // A question for which classique() holds may have no skill.
        if (q.competences.empty() && !q.classique())
            ajoute(
                q,
                Fr("aucune compétence : seules les questions de présentation, de motivation et de conclusion "
                   "s'en passent"));
        if (q.conseil.cherche.empty() || q.conseil.exemple.empty())
            ajoute(q, Fr("il manque ce que cherche le recruteur (« cherche : ») ou une réponse forte (« "
                         "exemple : »)"));
    }

    std::vector<ConstatBanque> constats;

private:
    void texte(const QuestionBanque& q) {
        // size() counts bytes; in Windows-1252 each character is one byte, so this counts
        // characters.
        if (q.texte.size() <= 20)
            ajoute(q, Fr("question de 20 caractères ou moins : l'entretien l'ignorerait"));
        if (q.texte.size() > kLongueurTexte) ajoute(q, Fr("question de plus de 1024 caractères"));
        if (q.texte.find('/') != std::string::npos) ajoute(q, Fr("une question ne peut contenir de « / »"));
        if (!textes_.insert(q.texte).second) ajoute(q, Fr("question déjà posée plus haut dans la banque"));
        if (const std::string sujet = SujetInterdit(q.texte, racineur_); !sujet.empty())
            ajoute(q, Fr("question interdite : un recruteur ne peut interroger un candidat sur ") + sujet);
    }

    void ajoute(const QuestionBanque& q, std::string message) {
        constats.push_back({q.ligne, std::move(message)});
    }

    const LexiqueOffre& competences_;
    const LexiqueOffre& familles_;
    const Racineur& racineur_;
    std::set<std::string> textes_;
};

}  // namespace

// A question touching two subjects reports the one whose phrase comes first in the text.
std::string SujetInterdit(const std::string& question, const Racineur& racineur) {
    // Phrases are kept as stems, which do not depend on the stemmer that took them.
    static const Reperage interdits(SujetsInterdits(), Racineur());
    const auto trouvailles = interdits.trouve(Repere(question, racineur));
    return trouvailles.empty() ? std::string() : SujetsInterdits()[trouvailles.front().entree].libelle;
}

// An empty result means the bank passed every check.
std::vector<ConstatBanque> VerifieBanque(const Banque& banque, const LexiqueOffre& competences,
                                         const LexiqueOffre& familles, const Racineur& racineur) {
    Verification v(competences, familles, racineur);
    for (const auto& q : banque) v.verifie(q);
    return std::move(v.constats);
}
