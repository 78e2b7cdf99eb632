/*
 * Runs a dictionary loader at most once, on a thread that std::async starts. The result is kept in
 * a shared_future behind a mutex, so any thread may start the load, wait for it or poll it. The
 * destructor waits for a load under way. ChargeLexiqueUtilisateur is a loader: the system
 * dictionary, then the user's own words added to it.
 */
#include "coach/chargementlexique.h"

#include "coach/dictionnairepersonnel.h"
#include "text/error.h"

ChargementLexique::ChargementLexique(Chargeur chargeur) : chargeur_(std::move(chargeur)) {}

ChargementLexique::~ChargementLexique() {
    if (futur_.valid()) futur_.wait();
}

void ChargementLexique::demarre() {
    std::lock_guard garde(verrou_);
    // std::launch::async forces a new thread rather than a deferred call. share() lets several
    // callers hold and read the same result.
    if (!futur_.valid()) futur_ = std::async(std::launch::async, chargeur_).share();
}

std::shared_ptr<Lexique> ChargementLexique::attend() {
    demarre();
    std::shared_future<std::shared_ptr<Lexique>> futur;
    {
        std::lock_guard garde(verrou_);
        // The future is copied under the lock and waited on outside it, so demarre and siPret are
        // not held up for the whole load.
        futur = futur_;
    }
    return futur.get();
}

std::shared_ptr<Lexique> ChargementLexique::siPret() const {
    std::lock_guard garde(verrou_);
    if (!futur_.valid() || futur_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    return futur_.get();
}

std::shared_ptr<Lexique> ChargeLexiqueUtilisateur(const std::string& dictionnairePersonnel) {
    std::shared_ptr<Lexique> lexique = Lexique::ChargeSysteme();
    if (!lexique) return nullptr;
    try {
        // Words added before a read error stay in the dictionary.
        for (const std::string& mot : DictionnairePersonnel(dictionnairePersonnel).mots())
            lexique->ajoute(mot);
    } catch (const VocarelError&) {
        // An unreadable list of the user's words leaves them underlined, nothing worse; adding one says why.
    }
    return lexique;
}
