/*
 * Checks which words of a line MotsAVerifier offers for checking. Verifies converts a UTF-8 line
 * to Windows-1252, cuts each returned start and length out of that converted line and joins the
 * slices, back in UTF-8, with "|". Each case therefore lists the kept words in line order, and an
 * empty line gives an empty string.
 */
#include "coach/motsaverifier.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

// The words checked, as they stand in the line, joined by "|".
std::string Verifies(std::string_view utf8) {
    // Offsets count bytes of the Windows-1252 form, where each accented letter is one byte, so
    // slices are cut from this string and not from the UTF-8 one.
    const std::string ligne = Cp1252::fromUtf8(utf8);
    std::string mots;
    for (const MotAVerifier& m : MotsAVerifier(ligne))
        mots += (mots.empty() ? "" : "|") + Cp1252::toUtf8(ligne.substr(m.debut, m.longueur));
    return mots;
}

TEST(MotsAVerifier, LeavesOutFiguresAcronymsAndProperNouns) {
    const struct {
        const char* ligne;
        const char* verifies;
    } cas[] = {
        {"J'ai rangé les dossiers.", "J'ai|rangé|les|dossiers"},
        {"Chez Carrefour, à Lyon, avec la DRH et le CSE.", "Chez|à|avec|la|et|le"},
        {"Le chiffre a monté de 12 % en 2023, soit 3x plus, objectif B2B.",
         "Le|chiffre|a|monté|de|en|soit|plus|objectif"},
        {"Fini. Ensuite j'ai vu Martin ! Puis « Bonjour » et peut-être aujourd'hui",
         "Fini|Ensuite|j'ai|vu|Puis|Bonjour|et|peut-être|aujourd'hui"},
        {"l'équipe d’Amazon se répète - Bien", "l'équipe|se|répète"},
        {"Je suis allé à l'", "Je|suis|allé|à"},  // the elision waits for its word
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(Verifies(c.ligne), c.verifies) << c.ligne;
}

}  // namespace
