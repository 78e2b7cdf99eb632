#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "coach/lexique.h"

// The French dictionary as the program holds it from the start: loaded on a
// thread of its own once asked (demarre), since it takes most of a second,
// then shared by whoever needs it. Null when it cannot be loaded: the coach
// then judges by its lists alone and no spelling is checked.
class ChargementLexique {
public:
    using Chargeur = std::function<std::shared_ptr<Lexique>()>;
    explicit ChargementLexique(Chargeur chargeur);
    ~ChargementLexique();  // waits for a load under way, which holds the loader

    void demarre();                           // once; later calls do nothing
    std::shared_ptr<Lexique> attend();        // starts the load when not started, then waits for it
    std::shared_ptr<Lexique> siPret() const;  // the dictionary when loaded, without waiting

private:
    Chargeur chargeur_;
    mutable std::mutex verrou_;
    std::shared_future<std::shared_ptr<Lexique>> futur_;
};

// The system's dictionary with the user's own words added (dictionnairepersonnel.h).
std::shared_ptr<Lexique> ChargeLexiqueUtilisateur(const std::string& dictionnairePersonnel);
