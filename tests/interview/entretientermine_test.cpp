#include "interview/entretientermine.h"

#include <gtest/gtest.h>

#include "interview/empreinte.h"
#include "interview/muted.h"
#include "text/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

const LineList kScript{
    "Recruteur",   "0 - Bonjour [TITRE].",
    "\\*",         "0 - Quel salaire souhaitez-vous obtenir ?",
    "\\*",         "0 - Merci.",
    "\\*",         "0 - motiv",
    "0 - dynami",  "\\*",
    "0 - paresse", "\\*",
};

// One value from the engine: who, the script with its Positif words, the
// score and the analyses as the engine keeps them, and the window's transcript.
TEST(EntretienTermine, MadeFromTheEngineWithTheScriptsPositiveWords) {
    HasardZero hasard;
    VueMuette vue;
    OffreMuette offre;
    Entretien entretien(hasard, vue, offre);
    ASSERT_TRUE(entretien.Prepare(kScript));
    ASSERT_TRUE(entretien.Commence("Martin", w("Zoé"), "Madame", kScript));
    entretien.Repond(w("Je suis motivé et je n'aime pas la paresse"));

    const DateHeure debut{2026, 3, 2, 9, 30, 0, 3600};
    const EntretienTermine e =
        Termine(entretien, ScriptDe(kScript, "/home/zoé/Recrut.scp"), debut, {"une ligne"}, {}, true);
    EXPECT_EQ(e.candidat(), w("Zoé Martin"));
    EXPECT_EQ(e.titre, "Madame");
    EXPECT_EQ(e.date, debut);
    EXPECT_EQ(e.script.qualite, "Recruteur");
    EXPECT_EQ(e.script.nomFichier(), "Recrut.scp");
    EXPECT_EQ(e.scriptEtFichier(), w("Recruteur (Recrut.scp)"));
    EXPECT_EQ(e.script.empreinte, Empreinte(kScript));
    EXPECT_EQ(e.script.motsPositifs, (LineList{"motiv", "dynami"}));
    EXPECT_EQ(e.score, entretien.Score);
    EXPECT_EQ(e.reponses, 1);
    EXPECT_EQ(e.moyenneMots, entretien.MoyenneMots());
    EXPECT_TRUE(e.interrompu);
    EXPECT_EQ(e.transcript, LineList{"une ligne"});
    EXPECT_EQ(e.analyses, entretien.analyses());

    // The summary names the Positif word never used, and the Négatif one.
    const Bilan b = e.bilan();
    EXPECT_EQ(b.score, e.score);
    const auto conseil = [&b](Regle regle) {
        for (const auto& c : b.conseils)
            if (c.regle == regle) return c.texte;
        return std::string();
    };
    EXPECT_EQ(conseil(Regle::PositifsOublies),
              w("Mot positif du script jamais employé : « dynami ». Chacun vaut 10 points, dans une vraie "
                "phrase."));
    EXPECT_NE(conseil(Regle::Negatifs).find("paresse"), std::string::npos);
}

TEST(EntretienTermine, TheCandidateWithoutAFirstName) {
    EntretienTermine e;
    e.nom = "Martin";
    EXPECT_EQ(e.candidat(), "Martin");
    e.script.fichier = "Recrut.scp";
    EXPECT_EQ(e.script.nomFichier(), "Recrut.scp");
}

}  // namespace
