#include "interview/entretientermine.h"

#include <gtest/gtest.h>

#include "coach/coach_fixture.h"
#include "interview/empreinte.h"
#include "interview/muted.h"
#include "interview/rapport.h"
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

// Zoé Martin's interview on kScript, with doubles that stay silent.
struct EntretienDeMartin {
    HasardZero hasard;
    VueMuette vue;
    OffreMuette offre;
    Entretien entretien{hasard, vue, offre};
    bool commence() {
        return entretien.Prepare(kScript) && entretien.Commence("Martin", w("Zoé"), "Madame", kScript);
    }
};

// One value from the engine: who, the script with its Positif words, the
// score and the analyses as the engine keeps them, and the window's transcript.
TEST(EntretienTermine, MadeFromTheEngineWithTheScriptsPositiveWords) {
    EntretienDeMartin depart;
    ASSERT_TRUE(depart.commence());
    Entretien& entretien = depart.entretien;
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

    // The summary names the Négatif word as typed.
    const Bilan b = e.bilan();
    EXPECT_EQ(b.score, e.score);
    ASSERT_FALSE(b.conseils.empty());
    EXPECT_EQ(b.conseils.front().regle, Regle::Negatifs);
    EXPECT_NE(b.conseils.front().texte.find("paresse"), std::string::npos);
}

// The page without its tags: the text a reader sees, in UTF-8.
std::string texte(const std::string& html) {
    std::string out;
    bool balise = false;
    for (char c : html) {
        if (c == '<' || c == '>')
            balise = c == '<';
        else if (!balise)
            out += c;
    }
    return out;
}

// The summary, live or exported, never urges the script's words on the
// candidate and never shows a stem: « dynami », never typed, is nowhere;
// « motiv » only inside « motivé » as typed.
TEST(EntretienTermine, TheSummaryShowsNoStemAndNoListedWordAdvice) {
    EntretienDeMartin depart;
    ASSERT_TRUE(depart.commence());
    Entretien& entretien = depart.entretien;
    const char* const reponses[] = {"Je suis motivé et je n'aime pas la paresse", "Oui."};
    std::vector<Evaluation> evaluations;
    for (const char* r : reponses) {
        entretien.Repond(w(r));
        const auto& a = entretien.analyses().back();
        evaluations.push_back(CoachDuDepot().evalue(a.question, a.reponse));
    }
    const EntretienTermine e = Termine(entretien, ScriptDe(kScript, "Recrut.scp"), {}, {}, evaluations);
    for (const std::string& page : {BilanCompletHtml(e), RapportHtml(e)}) {
        const std::string vu = texte(page);
        EXPECT_NE(vu.find("Les conseils du coach"), std::string::npos) << vu;
        EXPECT_EQ(vu.find("dynami"), std::string::npos) << vu;
        for (size_t at = vu.find("motiv"); at != std::string::npos; at = vu.find("motiv", at + 1))
            EXPECT_EQ(vu.substr(at, 7), "motiv\xC3\xA9") << vu;
        for (const char* conseil : {"Mot positif", "Mots positifs", "jamais employ", "Chacun vaut"})
            EXPECT_EQ(vu.find(conseil), std::string::npos) << conseil << "\n" << vu;
    }
}

TEST(EntretienTermine, TheCandidateWithoutAFirstName) {
    EntretienTermine e;
    e.nom = "Martin";
    EXPECT_EQ(e.candidat(), "Martin");
    e.script.fichier = "Recrut.scp";
    EXPECT_EQ(e.script.nomFichier(), "Recrut.scp");
}

}  // namespace
