#pragma once

// The coach with the lists shipped in data/, read where they stand in the sources.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "coach/coach.h"
#include "text/cp1252.h"
#include "text/textfile.h"

inline ListesCoach ListesDuDepot() {
    std::vector<std::string> manquants;
    ListesCoach listes = LitListes(
        [](const std::string& fichier) -> std::optional<LineList> {
            return TextFile::readLines((std::filesystem::path(VOCAREL_SOURCE_DATA) / fichier).string());
        },
        &manquants);
    EXPECT_TRUE(manquants.empty());
    return listes;
}

// The French dictionary the package depends on, loaded once for every test (it takes most of a second).
inline std::shared_ptr<const Lexique> LexiqueDuSysteme() {
    static const std::shared_ptr<const Lexique> lexique = Lexique::ChargeSysteme();
    EXPECT_TRUE(lexique) << "the French dictionary (hunspell-fr) is missing";
    return lexique;
}

// One coach for every test: building it stems every list entry.
inline const Coach& CoachDuDepot() {
    static const Coach coach(ListesDuDepot(), LexiqueDuSysteme());
    return coach;
}

// The assessment of UTF-8 texts, as a test writes them.
inline Evaluation Evalue(std::string_view question, std::string_view reponse) {
    return CoachDuDepot().evalue(Cp1252::fromUtf8(question), Cp1252::fromUtf8(reponse));
}

// A copy: the assessment is often a temporary.
inline Critere CritereDe(const Evaluation& e, std::string_view id) {
    for (const auto& k : e.criteres)
        if (k.id == id) return k;
    ADD_FAILURE() << "no criterion " << id;
    return {};
}
