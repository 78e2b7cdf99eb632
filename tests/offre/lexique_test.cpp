/*
 * Tests the skill lexicon reader and the phrase finder built on it. LitLexique reads entries
 * opened by « = id : label », with « + » lines of positive words, a « * transversale » flag and
 * one expression on each other line, and refuses faults with the line number at the start of the
 * detail. Reperage then finds those expressions in a text prepared by Repere with the same
 * Racineur.
 */
#include "offre/lexique.h"

#include <gtest/gtest.h>

#include "coach/racineur.h"
#include "offre/reperage.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

LineList Lignes(std::initializer_list<const char*> utf8) {
    LineList lignes;
    for (const char* l : utf8) lignes.push_back(w(l));
    return lignes;
}

const LineList kLexique =
    Lignes({"# compétences", "= relation-client : la relation client", "+ accueil, Courtois",
            "sens du contact", "relation clientèle", "", "= caisse : la caisse", "* transversale", "caisse",
            "tenue de caisse", "= vente : la vente", "vente", "conseil client"});

TEST(LexiqueOffre, litLesEntreesLeursMotsPositifsEtLeursExpressions) {
    const LexiqueOffre l = LitLexique(kLexique, "lexique.txt");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].id, "relation-client");
    EXPECT_EQ(l[0].libelle, "la relation client");
    // Positive words are split on commas and lowered (« Courtois »), while expressions are kept as
    // written.
    EXPECT_EQ(l[0].positifs, (std::vector<std::string>{"accueil", "courtois"}));
    EXPECT_EQ(l[0].expressions, (std::vector<std::string>{"sens du contact", w("relation clientèle")}));
    EXPECT_FALSE(l[0].transversale);
    EXPECT_TRUE(l[1].transversale);
    EXPECT_EQ(l[1].ligne, 7u);
    // Cherche returns the address of the entry with that id inside the list, or null for an
    // unknown id.
    EXPECT_EQ(Cherche(l, "vente"), &l[2]);
    EXPECT_EQ(Cherche(l, "inconnue"), nullptr);
}

// Faults: an expression before any entry, an entry without « : label », an entry with no
// expression (reported at its own line when the next entry follows), an id given twice (at its
// second line), and a « * » followed by a word it does not accept.
TEST(LexiqueOffre, uneFauteEstRefuseeAvecSaLigne) {
    const struct {
        LineList lignes;
        const char* detail;
    } cas[] = {
        {Lignes({"sens du contact"}), "ligne 1 : une expression avant toute entrée"},
        {Lignes({"= sans-libelle", "vente"}), "ligne 1 : une entrée s'écrit"},
        {Lignes({"= vente : la vente", "= caisse : la caisse", "caisse"}),
         "ligne 1 : l'entrée « vente » n'a aucune"},
        {Lignes({"= vente : la vente", "vente", "= vente : encore", "vendre"}),
         "ligne 3 : l'identifiant « vente »"},
        {Lignes({"= vente : la vente", "* obligatoire", "vente"}), "ligne 2 : « * » n'est suivi que"},
    };
    for (const auto& c : cas) {
        try {
            LitLexique(c.lignes, "offre/lexique-competences.txt");
            ADD_FAILURE() << c.detail;
        } catch (const VocarelError& e) {
            EXPECT_EQ(e.detail().rfind(w(c.detail), 0), 0u) << e.detail();
        }
    }
}

// Phrases are found as the offer writes them: plural, accents, case, verb
// forms, articles between words; the longest phrase at a word wins.
TEST(Reperage, trouveLesExpressionsSousLeursFormesFrancaises) {
    const Racineur racineur;
    const LexiqueOffre l = LitLexique(kLexique, "lexique.txt");
    // The same Racineur serves the finder and every Repere call, so both sides compare stems made
    // the same way.
    const Reperage reperage(l, racineur);
    const struct {
        const char* texte;
        std::vector<size_t> entrees;
    } cas[] = {
        {"Vous avez le SENS DU CONTACT.", {0}},
        {"Relations avec la clientèle, tenue de la caisse et conseils clients.", {0, 1, 2}},
        {"relation clientele sans accent", {0}},
        {"Les caisses, puis les ventes.", {1, 2}},
        {"Le contact du sens n'est pas une expression.", {}},
        {"La tenue de caisse", {1}},
    };
    // Indices follow the lexicon order: 0 relation client, 1 caisse, 2 vente; reversed words («
    // contact du sens ») match nothing.
    for (const auto& c : cas) {
        const TexteRepere texte = Repere(w(c.texte), racineur);
        std::vector<size_t> trouvees;
        for (const auto& t : reperage.trouve(texte)) trouvees.push_back(t.entree);
        EXPECT_EQ(trouvees, c.entrees) << c.texte;
    }
    // « tenue de caisse » and « caisse » both match here; only the longer match is kept.
    const TexteRepere tenue = Repere(w("La tenue de caisse"), racineur);
    const auto t = reperage.trouve(tenue);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fin - t[0].premier, 2u);  // « tenue caisse », not « caisse » alone
    EXPECT_EQ(tenue.ecrit(tenue.mots[t[0].premier]), "tenue");
}

}  // namespace
