#pragma once

#include <memory>

#include "offre/referentiel.h"
#include "text/textfile.h"

// The shipped data, read once for all tests: stemming every phrase of the
// lexicons and checking the bank is the costly part.
inline const Referentiel& ReferentielLivre() {
    static const auto referentiel =
        std::make_unique<Referentiel>(LitDonneesOffre([](const std::string& fichier) {
            return std::optional<LineList>(
                TextFile::readLines(std::string(VOCAREL_SOURCE_DATA) + "/" + fichier));
        }));
    return *referentiel;
}
