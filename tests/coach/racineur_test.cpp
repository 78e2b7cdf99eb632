#include "coach/racineur.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

// A stem kept is the stem the stemmer gives: the first time, again, and again
// after more words than are kept, when the kept stems have been let go.
TEST(Racineur, AStemKeptIsTheStemTaken) {
    const struct {
        const char* mot;
        const char* racine;
    } cas[] = {
        {"organisé", "organis"},
        {"Organisation", "organis"},
        {"ORGANISER", "organis"},
        {"négociées", "negoci"},
        {"motivation", "motiv"},
        {"je", "je"},
        {"Où", "ou"},
    };
    const Racineur racineur;
    const auto verifie = [&](const char* quand) {
        for (const auto& c : cas)
            EXPECT_EQ(racineur.racine(Cp1252::fromUtf8(c.mot)), c.racine) << c.mot << ", " << quand;
    };
    verifie("first");
    verifie("kept");
    std::string mot = "aaaa";
    for (int i = 0; i < 60000; ++i) {
        for (size_t k = 0; k < mot.size() && ++mot[k] > 'z'; ++k) mot[k] = 'a';
        racineur.racine(mot);
    }
    verifie("after 60,000 other words");
}

}  // namespace
