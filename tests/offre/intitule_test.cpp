/*
 * Tests Intitule, which reads the job title from an offer: after « Poste : » or « Intitulé du
 * poste : », else the first line, or in prose the noun after « recrute une » or « recherchons un
 * ». Gender marks, brackets and what follows a dash are dropped and a leading capital lowered; an
 * all-capital title and « IT » stay.
 */
#include "offre/intitule.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

TEST(Intitule, litLePosteCommeIlSuitAuPosteDe) {
    const struct {
        const char* offre;
        const char* poste;
    } cas[] = {
        {"Poste : Vendeur en boulangerie (H/F)\nNous recherchons...", "vendeur en boulangerie"},
        {"Annonce\nIntitulé du poste : Assistant(e) de direction\n", "assistant de direction"},
        {"Aide-soignant(e) de jour - EHPAD Les Tilleuls\n\nNotre EHPAD recrute.", "aide-soignant de jour"},
        {"Équipier polyvalent (H/F) – restauration rapide\n", "équipier polyvalent"},
        {"Technicien support (niveau 2) F/H\n", "technicien support"},
        {"CHEF DE RANG\nBrasserie parisienne.", "CHEF DE RANG"},
        {"IT manager\n", "IT manager"},
        {"Notre magasin de Lyon recrute une vendeuse pour la saison. Vous aimez le contact.", "vendeuse"},
        {"Nous recherchons un cariste confirmé, en CDI, pour notre entrepôt.", "cariste confirmé"},
        {"", ""},
        {"Une très longue première phrase qui ne ressemble pas du tout à un intitulé de poste et qui "
         "continue.",
         ""},
    };
    // An empty offer, or a first sentence that is no title, gives an empty string.
    for (const auto& c : cas) EXPECT_EQ(Intitule(w(c.offre)), w(c.poste)) << c.offre;
}

}  // namespace
