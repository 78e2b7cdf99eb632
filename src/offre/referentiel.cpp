/*
 * Loads the offer data files through a reader the caller supplies, and builds the Referentiel that
 * answers word questions about them. The constructor refuses a faulty question bank first. It then
 * indexes the common words in folded form, the number of skills using each root, and the roots of
 * each bank question, in the bank's order.
 */
#include "offre/referentiel.h"

#include "offre/fautedonnees.h"
#include "offre/verifbanque.h"
#include "text/letters.h"

namespace {

// A reader result that is empty means the file is missing, which raises an error naming that file.
LineList Lis(const LecteurDonnees& lis, const char* fichier) {
    auto lignes = lis(fichier);
    if (!lignes)
        throw VocarelError(
            Fr("Le fichier de données ") + fichier +
            Fr(" est introuvable : Vocarel ne peut pas construire de script depuis une offre"));
    return std::move(*lignes);
}

void RefuseBanqueFautive(const DonneesOffre& d, const Racineur& racineur) {
    const auto constats = VerifieBanque(d.banque, d.competences, d.familles, racineur);
    if (!constats.empty())
        throw FauteDonnees(kFichierQuestions, constats.front().ligne, constats.front().message);
}

}  // namespace

DonneesOffre LitDonneesOffre(const LecteurDonnees& lis) {
    DonneesOffre d;
    // Files are read in this order, so when several are missing, the first one in this order is
    // the one reported.
    d.competences = LitLexique(Lis(lis, kFichierCompetences), kFichierCompetences);
    d.familles = LitLexique(Lis(lis, kFichierFamilles), kFichierFamilles);
    d.banque = LitBanque(Lis(lis, kFichierQuestions), kFichierQuestions);
    d.negatifs = Lines::entries(Lis(lis, kFichierNegatifs));
    d.courants = Lines::entries(Lis(lis, kFichierCourants));
    return d;
}

Referentiel::Referentiel(DonneesOffre donnees)
    : donnees_(std::move(donnees)),
      competences_(donnees_.competences, racineur_),
      familles_(donnees_.familles, racineur_) {
    RefuseBanqueFautive(donnees_, racineur_);
    for (const auto& mot : donnees_.courants) courants_.insert(Letters::fold(mot));
    for (const auto& entree : donnees_.competences) {
        // Uses a set per entry, so an entry counts once for a root however many of its phrases
        // share that root.
        std::unordered_set<std::string> racines;
        for (const auto& expression : entree.expressions)
            for (const Mot& mot : Repere(expression, racineur_).mots) racines.insert(mot.racine);
        for (const auto& racine : racines) ++competencesParRacine_[racine];
    }
    for (const auto& q : donnees_.banque) {
        auto& racines = racinesQuestions_.emplace_back();
        for (const Mot& mot : Repere(q.texte, racineur_).mots) racines.insert(mot.racine);
    }
}

bool Referentiel::distinctif(const std::string& mot) const {
    const auto it = competencesParRacine_.find(racineur_.racine(mot));
    // True for a root no skill uses or only one skill uses. A root found in the phrases of two
    // skills gives false, so that word cannot point to a single skill.
    return it == competencesParRacine_.end() || it->second <= 1;
}

bool Referentiel::courant(const std::string& mot) const { return courants_.count(Letters::fold(mot)) != 0; }
