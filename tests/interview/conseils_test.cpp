/*
 * Tests the guidance section of recruiter scripts: lines after the fifth "\*" marker, each
 * numbered like a Dialogue entry and holding what the recruiter looks for and an example answer,
 * split at the first slash. The tests check that both readers, the editor and a full interview
 * behave the same with or without that section, and that shipped scripts carry enough guidance.
 * They also cover how LitConseils, LitScriptEdition and TrouveConseils read unusual lines, and
 * that EcritScript writes guidance back unchanged on a second pass. Entretient runs a whole
 * interview with a seeded Hasard and a recording view, so two runs can be compared line by line.
 */
#include "interview/conseils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "interview/entretien.h"
#include "interview/muted.h"
#include "text/cp1252.h"
#include "text/textfile.h"

// Readable failures: both texts as UTF-8.
void PrintTo(const ConseilQuestion& c, std::ostream* os) {
    *os << "{" << Cp1252::toUtf8(c.cherche) << " / " << Cp1252::toUtf8(c.exemple) << "}";
}

namespace {

// Converts a UTF-8 literal to the Windows-1252 form scripts and answers use.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// The section marker line, a backslash and a star.
const std::string M = "\\*";

// Draws from one seeded generator: two interviews given the same seed draw alike.
class HasardGraine : public Hasard {
public:
    explicit HasardGraine(unsigned graine) : generateur_(graine) {}
    // Uniform over 0 to n-1, so n must be at least 1.
    int Tirage(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generateur_); }

private:
    std::mt19937 generateur_;
};

// Records every display call with a prefix, so recruiter lines, echoes and transcript lines stay
// apart in the compared list.
class VueTranscript : public VueEntretien {
public:
    LineList vu;
    void AfficheRecruteur(const std::string& phrase) override { vu.push_back("R " + phrase); }
    void AfficheEcho(const std::string& reponse) override { vu.push_back("E " + reponse); }
    void VideTranscript() override { vu.push_back("vide"); }
    void AjouteTranscript(const std::string& ligne) override { vu.push_back("T " + ligne); }
};

// Everything an interview shows, and its score, over a few answers.
LineList Entretient(const LineList& script, unsigned graine) {
    HasardGraine hasard(graine);
    VueTranscript vue;
    OffreMuette offre;
    Entretien entretien(hasard, vue, offre);
    // Prepare and Commence must both succeed before any answer is given.
    EXPECT_TRUE(entretien.Prepare(script));
    EXPECT_TRUE(entretien.Commence("Martin", "Claire", "Madame", script));
    // A fixed set of answers, some with keywords, score words or figures, one very short. Both
    // runs therefore take the same paths.
    for (const char* reponse :
         {"J'ai mené un projet en équipe et j'ai réduit les délais de 20 %, j'en suis fière.",
          "Mon salaire actuel est de 30 000 euros, je suis motivée par ce poste.", "Oui.",
          "En stage, j'ai géré la relation client et la prospection au téléphone.",
          "Je ne sais pas trop, je n'ai pas d'exemple.", "Mes objectifs ont été dépassés de 15 %.",
          "Je parle anglais couramment et j'aime les défis."})
        entretien.Repond(w(reponse));
    entretien.Terminer();
    // Adding the final score makes the comparison cover the score as well as everything shown.
    vue.vu.push_back("score " + std::to_string(entretien.Score));
    return vue.vu;
}

std::vector<std::filesystem::path> ScriptsLivres() {
    // The data directory comes from a build-time macro.
    const std::filesystem::path data = VOCAREL_SOURCE_DATA;
    std::vector<std::filesystem::path> scripts{data / "Recrut.scp"};
    // Directory order does not matter: each script is tested on its own.
    for (const auto& f : std::filesystem::directory_iterator(data / "scripts"))
        if (f.path().extension() == ".scp") scripts.push_back(f.path());
    return scripts;
}

// The shipped scripts carry guidance; cut off, they are what the readers knew
// before guidance existed. Both read alike in every reader, and an interview
// run on either with the same draws says and scores the same.
TEST(Conseils, ReadersReadAScriptWithGuidanceAsWithout) {
    for (const auto& chemin : ScriptsLivres()) {
        const LineList avec = TextFile::readLines(chemin.string());
        PlanSections plan;
        const SectionsScript sections = DecoupeSections(avec, &plan);
        // plan.suite is the first line after the five sections. It must be inside the file, or the
        // script has no guidance to cut off.
        ASSERT_LT(plan.suite, avec.size()) << chemin << " has no guidance";
        const LineList sans(avec.begin(), avec.begin() + static_cast<long>(plan.suite));

        EXPECT_EQ(DecoupeSections(sans), sections) << chemin;
        ListesEntretien listesAvec, listesSans;
        LitScriptEntretien(avec, listesAvec);
        LitScriptEntretien(sans, listesSans);
        // Member pointers let one loop compare every list the interview reader fills.
        for (auto liste :
             {&ListesEntretien::Intros, &ListesEntretien::Questions, &ListesEntretien::IndexMotsCles,
              &ListesEntretien::Conclusions, &ListesEntretien::MotsPositifs, &ListesEntretien::MotsNegatifs,
              &ListesEntretien::PositifsEcrits})
            EXPECT_EQ(listesAvec.*liste, listesSans.*liste) << chemin;

        ScriptEdition edition = LitScriptEdition(avec);
        EXPECT_TRUE(LitScriptEdition(sans).Conseils.empty());
        // One guidance entry per Dialogue entry, empty ones included.
        EXPECT_EQ(edition.Conseils.size(), edition.Corps.size());
        // Once guidance is cleared, nothing else in the edition may differ.
        edition.Conseils.clear();
        EXPECT_EQ(edition, LitScriptEdition(sans)) << chemin;

        for (unsigned graine : {1u, 7u, 2024u})
            EXPECT_EQ(Entretient(avec, graine), Entretient(sans, graine)) << chemin << " graine " << graine;
    }
}

// At least twenty questions of every shipped script have both texts.
TEST(Conseils, ShippedScriptsGiveGuidanceForTwentyQuestions) {
    for (const auto& chemin : ScriptsLivres()) {
        const auto conseils = LitConseils(TextFile::readLines(chemin.string()));
        // A question counts only when both texts are longer than 20 and 40 bytes.
        const auto complets = std::count_if(conseils.begin(), conseils.end(), [](const ConseilQuestion& c) {
            return c.cherche.size() > 20 && c.exemple.size() > 40;
        });
        EXPECT_GE(complets, 20) << chemin;
    }
}

LineList AvecConseils(const LineList& conseils) {
    // The Dialogue entries bear the numbers 0, 1, 7 and 2, in that order. Guidance numbered 7
    // therefore goes to the third entry and 2 to the fourth, whose short question is never asked.
    LineList script{"Recruteur",
                    "0 - Bonjour",
                    M,
                    "0 - salaire/Parlons de votre salaire actuel.",
                    w("1 - diplome/Quel diplôme avez-vous obtenu, et quand ?"),
                    "7 - Sans barre, une question assez longue ?",
                    "2 - Court ?",
                    M,
                    "0 - Au revoir.",
                    M,
                    "0 - motiv",
                    M,
                    "0 - paresse",
                    M};
    script.insert(script.end(), conseils.begin(), conseils.end());
    return script;
}

TEST(Conseils, EachLineGoesToTheEntryBearingItsNumber) {
    using C = ConseilQuestion;
    const std::string long_(1100, 'x');
    struct Cas {
        const char* nom;
        LineList conseils;
        bool section;             // the lines after the fifth marker are a guidance section
        std::vector<C> attendus;  // by Dialogue entry; empty: no guidance
    };
    // With a repeated number the first line wins, even when that line is empty on both sides, as
    // the two 7s show. A number with no entry, a line without a slash and a line without a number
    // are skipped.
    const Cas cas[] = {
        {"aucune", {}, false, {}},
        {"par numéro", {"1 - a/b", "7 - c/d", M}, true, {{}, {"a", "b"}, {"c", "d"}, {}}},
        {"zéros en tête, blancs rognés", {"01 -  a  /  b ", M}, true, {{}, {"a", "b"}, {}, {}}},
        {"la première barre sépare", {"0 - a/b/c - d", M}, true, {{"a", "b/c - d"}, {}, {}, {}}},
        {"un seul texte", {"0 - /b", "1 - a/", M}, true, {{"", "b"}, {"a", ""}, {}, {}}},
        {"numéro sans entrée, doublon, sans barre",
         {"0 - a/b", "9 - x/y", "0 - c/d", "1 - sans barre", "- e/f", "7 - /", "7 - g/h", M},
         true,
         {{"a", "b"}, {}, {}, {}}},
        {"sans sixième marqueur", {"2 - a/b", "1 - c/d"}, true, {{}, {"c", "d"}, {}, {"a", "b"}}},
        {"rien après le sixième marqueur n'est lu",
         {"0 - a/b", M, "1 - c/d", M},
         true,
         {{"a", "b"}, {}, {}, {}}},
        {"coupés à 1024",
         {"0 - " + long_ + "/" + long_, M},
         true,
         // The blank after the hyphen counts in the cut, as for every entry text.
         {{std::string(1023, 'x'), std::string(1024, 'x')}, {}, {}, {}}},
        // Anything else right after the fifth marker is stray text, not guidance.
        {"première ligne sans barre", {"0 - a", "1 - c/d", M}, false, {}},
        {"première ligne vide", {"", "1 - c/d", M}, false, {}},
        {"première ligne sans numéro", {"a/b", "1 - c/d", M}, false, {}},
    };
    for (const auto& c : cas) {
        const LineList script = AvecConseils(c.conseils);
        // Both readers must give the same guidance for the same lines.
        EXPECT_EQ(LitConseils(script), c.attendus) << c.nom;
        EXPECT_EQ(LitScriptEdition(script).Conseils, c.attendus) << c.nom;
        PlanSections plan;
        DecoupeSections(script, &plan);
        // Whether a section exists is decided by its first line alone.
        EXPECT_EQ(TrouveConseils(script, plan).presente, c.section) << c.nom;
    }
}

TEST(Conseils, TheWriterKeepsGuidanceWithItsEntry) {
    ScriptEdition e;
    e.Qualite = "Recruteur";
    e.Debuts = {"Bonjour"};
    e.Corps = {"salaire/Parlons de votre salaire actuel.", "diplome/Quel diplôme avez-vous obtenu ?",
               "stage/Que retenez-vous de votre stage ?"};
    e.Fins = {"Au revoir."};
    e.Conseils = {{},
                  {w("Un diplôme relié au poste"), w("J'ai obtenu mon BTS en 2022, mention bien.")},
                  {"Ce que le stage a appris", "En stage, j'ai\r\nrepris le classement : 2 jours gagnés."}};
    std::vector<OrigineLigne> origines;
    const LineList ecrit = EcritScript(e, &origines);
    const LineList fin(ecrit.end() - 3, ecrit.end());
    EXPECT_EQ(
        fin,
        (LineList{w("1 - Un diplôme relié au poste/J'ai obtenu mon BTS en 2022, mention bien."),
                  "2 - Ce que le stage a appris/En stage, j'ai  repris le classement : 2 jours gagnés.", M}));
    // origines tells where each written line came from. The guidance lines differ only in their
    // entry, 1 and 2, and the final marker points to no entry.
    EXPECT_EQ(origines[ecrit.size() - 3], (OrigineLigne{1, 1}));
    EXPECT_EQ(origines[ecrit.size() - 2], (OrigineLigne{1, 2}));
    EXPECT_EQ(origines.back(), (OrigineLigne{-1, 0}));

    ScriptEdition relu = LitScriptEdition(ecrit);
    e.Conseils[2].exemple = "En stage, j'ai  repris le classement : 2 jours gagnés.";
    EXPECT_EQ(relu, e);
    // A second write of the reread edition must give the same lines.
    EXPECT_EQ(EcritScript(relu), ecrit) << "written once, a script stays as it is";

    // Guidance past the last entry, or all empty, writes no sixth section.
    ScriptEdition sans = e;
    // Guidance at index 3 has no entry, and the others are empty. The two guidance lines and the
    // marker are gone, so the script is three lines shorter.
    sans.Conseils = {{}, {}, {}, {"a", "b"}};
    EXPECT_EQ(EcritScript(sans).size(), ecrit.size() - 3);
}

TEST(Conseils, FoundByTheQuestionTheRecruiterAsked) {
    const LineList script = AvecConseils({"0 - a/b", "2 - c/d", "1 - e/f", M});
    const ConseilsQuestions parQuestion = ConseilsParQuestion(script);
    // Entry 2's question is dropped (20 characters or fewer): never asked.
    ASSERT_EQ(parQuestion.size(), 2u);
    EXPECT_EQ(parQuestion.at("Parlons de votre salaire actuel."), (ConseilQuestion{"a", "b"}));
    EXPECT_EQ(parQuestion.at(w("Quel diplôme avez-vous obtenu, et quand ?")), (ConseilQuestion{"e", "f"}));
    // A script without guidance gives an empty map.
    EXPECT_TRUE(ConseilsParQuestion(AvecConseils({})).empty());
}

}  // namespace
