/*
 * Tests the end-of-interview summary: the feedback line for each answer, how found words are shown
 * and marked as the candidate typed them, the advice FaitBilan picks, the choice of best and
 * weakest answer, and the HTML pages built from a Bilan. The helper reponse builds an
 * AnalyseReponse whose change is its length points plus every found word's points. avecScore adds
 * a running score to it. ecarts and notes build inputs that differ only in the change or the
 * coach's note. Expected texts are written in UTF-8 and passed through w to compare with the
 * Windows-1252 strings the summary code builds. The HTML checks use UTF-8 bytes as they stand,
 * because the pages are UTF-8.
 */
#include "interview/bilan.h"

#include <gtest/gtest.h>

#include "interview/rapport.h"
#include "text/cp1252.h"

namespace {

// Converts a UTF-8 literal to Windows-1252, the form every analysed answer and script word takes
// here.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Shared positive words, each worth +10. Only the accented one needs converting; the ASCII ones
// are the same in both encodings.
const MotTrouve motiv{"motiv", 10}, equipe{w("équipe"), 10}, dynam{"dynamique", 10};
// Shared negative words, each worth -10, so one positive and one negative found word cancel out.
const MotTrouve paresse{"paresse", -10}, jamais{"jamais", -10};

// An analysis with the given parts; the change adds them up.
AnalyseReponse reponse(int numero, int longueur, int pointsLongueur, std::vector<MotTrouve> positifs,
                       std::vector<MotTrouve> negatifs, int mots) {
    AnalyseReponse a;
    a.numero = numero;
    a.longueur = longueur;
    a.pointsLongueur = pointsLongueur;
    a.positifs = std::move(positifs);
    a.negatifs = std::move(negatifs);
    a.mots = mots;
    // The change starts from the length points, then adds each word's points. For example, length
    // +15 plus « motiv » +10 gives the +25 the first FeedbackLine case expects.
    a.ecart = a.pointsLongueur;
    for (const auto& m : a.positifs) a.ecart += m.points;
    for (const auto& m : a.negatifs) a.ecart += m.points;
    return a;
}

// Takes its argument by value, so it can set the running score on the temporary that reponse
// returns.
AnalyseReponse avecScore(AnalyseReponse a, int score) {
    a.score = score;
    return a;
}

// LigneRetour returns the line as pieces. Joint must give the whole text back, and only the pieces
// with nonzero points count as marked.
TEST(Bilan, FeedbackLine) {
    struct Cas {
        AnalyseReponse a;
        const char* texte;
        std::vector<std::string> marques;  // the marked pieces, in order
    };
    // Third case: length 0, +10 for « équipe », then -10 twice, gives -10. The length part is
    // never among the marks, even when its points are not zero.
    const Cas cas[] = {
        {avecScore(reponse(7, 60, 15, {motiv}, {}, 9), 185),
         "Réponse 7 : +25 (longueur +15, « motiv » +10) — score 185",
         {w("« motiv » +10")}},
        {avecScore(reponse(1, 2, -5, {}, {}, 0), 95), "Réponse 1 : -5 (longueur -5) — score 95", {}},
        {avecScore(reponse(3, 15, 0, {equipe}, {paresse, jamais}, 3), -20),
         "Réponse 3 : -10 (longueur 0, « équipe » +10, « paresse » -10, « jamais » -10) — score -20",
         {w("« équipe » +10"), w("« paresse » -10"), w("« jamais » -10")}},
    };
    for (const auto& c : cas) {
        const auto morceaux = LigneRetour(c.a);
        // Joint glues the pieces in order, so a piece lost or repeated shows up as a text
        // mismatch.
        EXPECT_EQ(Joint(morceaux), w(c.texte));
        std::vector<std::string> marques;
        for (const auto& m : morceaux)
            if (m.points != 0) marques.push_back(m.texte);
        EXPECT_EQ(marques, c.marques) << c.texte;
    }
}

// A found word is shown as the candidate typed it: the whole words of the
// answer where the engine found it, with their case, accents and signs.
TEST(Bilan, FoundWordsAreShownAsTyped) {
    struct Cas {
        const char* reponse;
        const char* mot;
        const char* tape;
    };
    // Score words are stems matched on the prepared answer, where signs are blanks. "m ennuy" is
    // therefore found across the apostrophe and shown as "m'ennuyer".
    const Cas score[] = {
        {"J'aime les Responsabilités, moi.", "responsabilit", "Responsabilités"},
        {"  très DYNAMIQUE  ", "dynami", "DYNAMIQUE"},
        {"l'équipe", "équip", "équipe"},
        {"motivé et motivation", "motiv", "motivé"},  // the first place, as the engine reports it
        {"bref, pas le choix!", "pas le choix", "pas le choix"},
        {"il a dit : m'ennuyer", "m ennuy", "m'ennuyer"},
        {"rien de tel", "motiv", "motiv"},  // not in the answer: the word itself
    };
    for (const auto& c : score) {
        AnalyseReponse a;
        a.reponse = w(c.reponse);
        // MotTape reads the typed word from a.reponse alone, so no other field of the analysis is
        // set.
        EXPECT_EQ(MotTape(a, w(c.mot)), w(c.tape)) << c.reponse;
    }
    // Keywords are folded and found between blanks.
    const Cas cles[] = {
        {"Mes références, mes collègues", "references", "références"},
        {"Mes références, mes collègues", "collegues", "collègues"},
        {"Des préférences, et mes Références", "references", "Références"},
        {"mon salaire actuel", "salaire actuel", "salaire actuel"},
        {"des préférences", "references", "references"},
    };
    // The keywords are given as they stand, unaccented ASCII. In the last case the folded text
    // holds "references" only inside a longer word, so nothing is found between blanks and the
    // keyword itself comes back.
    for (const auto& c : cles) {
        AnalyseReponse a;
        a.reponse = w(c.reponse);
        EXPECT_EQ(CleTapee(a, c.mot), w(c.tape)) << c.reponse << " / " << c.mot;
    }
}

// The found words are marked in the answer as typed, whole, never as the
// stems the script lists: case, accents, signs and the blanks around them
// are those the candidate typed.
TEST(Bilan, AnswerWithItsWordsMarked) {
    struct Cas {
        std::string reponse;
        std::vector<MotTrouve> positifs, negatifs;
        std::vector<Morceau> attendu;
    };
    // Each case lists the expected pieces as UTF-8 with their points; the loop converts them
    // before comparing.
    const Cas cas[] = {
        {"  Très MOTIVÉ,motivée ",
         {motiv},
         {},
         {{"  Très ", 0}, {"MOTIVÉ", 10}, {",", 0}, {"motivée", 10}, {" ", 0}}},
        // Overlapping words; a character in both kinds is Négatif.
        {"je paresse", {{"pare", 10}}, {paresse}, {{"je ", 0}, {"paresse", -10}}},
        {"jamais! jamais", {}, {jamais}, {{"jamais", -10}, {"! ", 0}, {"jamais", -10}}},
        // Found inside a longer word: the whole word, both ways.
        {"je répare", {{"pare", 10}}, {}, {{"je ", 0}, {"répare", 10}}},
        // A word made of two words, across a sign turned to a blank.
        {"Esprit,d'équipe", {{w("esprit d"), 10}}, {}, {{"Esprit,d", 10}, {"'équipe", 0}}},
        {"", {}, {}, {}},
        {"rien", {}, {}, {{"rien", 0}}},
    };
    // Only the answer and the two word lists are set; ReponseMarquee needs nothing else from the
    // analysis.
    for (const auto& c : cas) {
        AnalyseReponse a;
        a.reponse = w(c.reponse);
        a.positifs = c.positifs;
        a.negatifs = c.negatifs;
        std::vector<Morceau> attendu = c.attendu;
        for (auto& m : attendu) m.texte = w(m.texte);
        EXPECT_EQ(ReponseMarquee(a), attendu) << c.reponse;
        // Whatever the marks, the pieces joined are the answer byte for byte, blanks and signs
        // included.
        EXPECT_EQ(Joint(ReponseMarquee(a)), a.reponse);
    }
}

// FaitBilan takes the analyses, the coach's assessments (empty here), the final score and the mean
// word count. The default bands make 8 characters or fewer cost -5, 69 or more earn 20, and past
// 997 earn nothing.
TEST(Bilan, AdviceRules) {
    struct Cas {
        const char* nom;
        std::vector<AnalyseReponse> analyses;
        int moyenne;
        std::vector<std::pair<Regle, const char*>> conseils;
    };
    // In the negative-words case, « paresse » is found in both answers, so it counts 2 times. Its
    // points add as -20 and -10, and with « jamais » at -10 the total is -40.
    const Cas cas[] = {
        {"nothing to say",
         {reponse(1, 80, 20, {motiv, equipe}, {}, 14), reponse(2, 60, 15, {dynam}, {}, 10)},
         12,
         {{Regle::RienARedire, "Rien à redire : des réponses développées, sans mot négatif."}}},
        {"short answers and a low mean",
         {reponse(1, 2, -5, {}, {}, 0), reponse(2, 80, 20, {motiv, equipe, dynam}, {}, 14),
          reponse(3, 9, -5, {}, {}, 2)},
         5,
         {{Regle::Courtes,
           "Les réponses 1 et 3 étaient trop courtes (8 caractères ou moins) : -5 points chacune. Développez "
           ": "
           "une réponse de 69 caractères ou plus rapporte 20 points."},
          {Regle::Moyenne,
           "Vos réponses comptent en moyenne 5 mots : visez deux ou trois phrases, de 12 à 30 mots."}}},
        {"one short answer",
         {reponse(1, 80, 20, {motiv, equipe, dynam}, {}, 14), reponse(2, 4, -5, {}, {}, 1)},
         12,
         {{Regle::Courtes,
           "La réponse 2 était trop courte (8 caractères ou moins) : -5 points. Développez : une réponse de "
           "69 "
           "caractères ou plus rapporte 20 points."}}},
        {"negative words counted once per answer, with their points",
         {reponse(1, 40, 10, {motiv, equipe, dynam}, {{"paresse", -20}, jamais}, 12),
          reponse(2, 40, 10, {}, {paresse}, 12)},
         12,
         {{Regle::Negatifs,
           "Mots négatifs employés : « paresse » (2 fois) et « jamais » (1 fois), -40 points en tout. "
           "Tournez "
           "ces idées de façon positive."}}},
        // The script's Positif words a candidate did not use are no advice.
        {"positive words never used",
         {reponse(1, 80, 20, {equipe}, {}, 14)},
         14,
         {{Regle::RienARedire, "Rien à redire : des réponses développées, sans mot négatif."}}},
        {"a list of words and a monologue",
         {reponse(1, 30, 5, {motiv, equipe, dynam}, {}, 3), reponse(2, 1200, 0, {motiv}, {}, 200),
          reponse(3, 40, 10, {motiv, equipe}, {}, 5)},
         69,
         {{Regle::Longues,
           "La réponse 2 dépassait 997 caractères et n'a rien rapporté pour sa longueur : plusieurs réponses "
           "de "
           "quelques phrases valent mieux qu'un long monologue."},
          {Regle::Listes,
           "La réponse 1 n'est guère qu'une liste de mots positifs : le recruteur attend des phrases, des "
           "faits, "
           "des exemples."}}},
    };
    for (const auto& c : cas) {
        // An empty assessment list means the coach plays no part in the advice.
        const Bilan b = FaitBilan(c.analyses, {}, 150, c.moyenne);
        std::vector<Conseil> attendus;
        for (const auto& [regle, texte] : c.conseils) attendus.push_back({regle, w(texte)});
        // Advice is compared as an ordered list, so the rules must come out in the order each case
        // lists them.
        EXPECT_EQ(b.conseils, attendus) << c.nom;
        // The score, answer count and mean are passed through to the Bilan unchanged.
        EXPECT_EQ(b.score, 150);
        EXPECT_EQ(b.reponses, static_cast<int>(c.analyses.size()));
        EXPECT_EQ(b.moyenneMots, c.moyenne);
    }
}

// Beside the coach's faults, the score's advice never says there is nothing to say.
TEST(Bilan, NothingToSayOnlyWhenTheCoachFoundNoFaultEither) {
    const std::vector<AnalyseReponse> analyses{reponse(1, 80, 20, {motiv, equipe}, {}, 14),
                                               reponse(2, 60, 15, {dynam}, {}, 10)};
    // One assessment with a note and no advice, and one carrying a line of coach advice.
    Evaluation sansFaute, avecFaute;
    sansFaute.note = 100;
    avecFaute.note = 40;
    avecFaute.conseils = {w("Donnez un exemple précis.")};
    struct Cas {
        const char* nom;
        std::vector<Evaluation> evaluations;
        Regle regle;
    };
    // A single assessment with advice is enough to turn RienARedire into VoirCoach.
    const Cas cas[] = {{"no assessment", {}, Regle::RienARedire},
                       {"no fault", {sansFaute, sansFaute}, Regle::RienARedire},
                       {"one fault", {sansFaute, avecFaute}, Regle::VoirCoach}};
    for (const Cas& c : cas) {
        const Bilan b = FaitBilan(analyses, c.evaluations, 150, 12);
        // Each case must give exactly one advice, so VoirCoach replaces RienARedire rather than
        // joining it.
        ASSERT_EQ(b.conseils.size(), 1u) << c.nom;
        EXPECT_EQ(b.conseils[0].regle, c.regle) << c.nom;
        EXPECT_EQ(b.conseils[0].texte.find(w("Rien à redire")) != std::string::npos,
                  c.regle == Regle::RienARedire)
            << c.nom;
    }
}

// The advice on lengths quotes the engine's bands: another table, other figures.
TEST(Bilan, LengthAdviceFollowsTheEnginesBands) {
    // The figures the advice quotes are each band's limit less kCadreReponse: 14 becomes 12 and
    // 1999 becomes 1997. "39 or more earns 25" quotes the first length past the 40 band, which
    // reaches the band with the most points.
    const PalierLongueur paliers[] = {{14, -10}, {40, 5}, {90, 25}, {120, 10}, {1999, 15}};
    const std::vector<AnalyseReponse> analyses{
        reponse(1, 5, -10, {}, {}, 12), reponse(2, 1500, 15, {}, {}, 12), reponse(3, 2000, 0, {}, {}, 12)};
    // The table is the fifth argument; without it the default bands apply.
    const Bilan b = FaitBilan(analyses, {}, 100, 12, paliers);
    ASSERT_GE(b.conseils.size(), 2u);
    EXPECT_EQ(
        b.conseils[0].texte,
        w("La réponse 1 était trop courte (12 caractères ou moins) : -10 points. Développez : une réponse "
          "de 39 caractères ou plus rapporte 25 points."));
    // 1500 characters earn points in this table; 2000 are past its last band.
    EXPECT_EQ(b.conseils[1].texte,
              w("La réponse 3 dépassait 1997 caractères et n'a rien rapporté pour sa longueur : plusieurs "
                "réponses de quelques phrases valent mieux qu'un long monologue."));
    // The engine scores by the same table the summary quotes.
    EXPECT_EQ(EcartLongueur(8 + kCadreReponse), -5);
    EXPECT_EQ(EcartLongueur(9 + kCadreReponse), 0);
    EXPECT_EQ(EcartLongueur(69 + kCadreReponse), 20);
    EXPECT_EQ(EcartLongueur(997 + kCadreReponse), 20);
    EXPECT_EQ(EcartLongueur(998 + kCadreReponse), kPointsAuDela);
}

// Analyses with these changes of score, and assessments with these notes.
std::vector<AnalyseReponse> ecarts(const std::vector<int>& valeurs) {
    // Each analysis is numbered from 1 in order and has length 20 and 12 words. Its change is then
    // overwritten, so only the change tells the answers apart.
    std::vector<AnalyseReponse> analyses;
    for (const int e : valeurs) {
        analyses.push_back(reponse(static_cast<int>(analyses.size()) + 1, 20, 0, {}, {}, 12));
        analyses.back().ecart = e;
    }
    return analyses;
}

// Only note is set; each assessment carries no advice.
std::vector<Evaluation> notes(const std::vector<int>& valeurs) {
    std::vector<Evaluation> evaluations(valeurs.size());
    for (size_t i = 0; i < valeurs.size(); ++i) evaluations[i].note = valeurs[i];
    return evaluations;
}

// The coach's note chooses; equal notes go to the larger change for the best,
// the smaller for the weakest, then to the earlier answer.
TEST(Bilan, BestAndWeakestAnswersByTheCoachsNote) {
    struct Cas {
        const char* nom;
        std::vector<int> notes, ecarts;
        int meilleure, plusFaible;
    };
    // An index of -1 means no answer was chosen. A single answer is the best but never also the
    // weakest.
    const Cas cas[] = {
        {"no answer", {}, {}, -1, -1},
        {"one answer", {50}, {5}, 0, -1},
        {"the note, not the change", {40, 80, 60}, {30, -5, 10}, 1, 0},
        {"a list that scored most is the weakest", {85, 12, 64}, {20, 40, 15}, 0, 1},
        {"equal notes: the change decides", {70, 70, 30, 30}, {10, 25, 0, -5}, 1, 3},
        {"equal notes and changes: the earlier", {20, 90, 20}, {0, 0, 0}, 1, 0},
        {"every note equal: no weakest, whatever the changes", {60, 60, 60}, {5, 20, -5}, 1, -1},
    };
    for (const auto& c : cas) {
        // The number of notes matches the number of answers in every case, which is what lets the
        // coach's notes choose.
        const Bilan b = FaitBilan(ecarts(c.ecarts), notes(c.notes), 100, 12);
        EXPECT_EQ(b.meilleure, c.meilleure) << c.nom;
        EXPECT_EQ(b.plusFaible, c.plusFaible) << c.nom;
        // The Bilan keeps the notes it chose by, in answer order.
        EXPECT_EQ(b.notes, c.notes) << c.nom;
    }
}

// Without an assessment for each answer (an interview kept without them), the
// change of score chooses, the earlier of equal ones, and the summary says so.
TEST(Bilan, BestAndWeakestAnswersByChangeWithoutTheCoach) {
    struct Cas {
        std::vector<int> ecarts, notes;
        int meilleure, plusFaible;
    };
    // With every change equal, the earliest answer is best and none is weakest. In the fourth case
    // the changes 20 and 20 tie for best and -5 and -5 tie for weakest, and the earlier of each
    // wins: 1 and 0.
    const Cas cas[] = {
        {{}, {}, -1, -1},
        {{5}, {}, 0, -1},
        {{10, 10, 10}, {}, 0, -1},
        {{-5, 20, 20, -5}, {}, 1, 0},
        {{0, -15, 35, 5}, {}, 2, 1},
        {{5, 20}, {90}, 1, 0},  // one note for two answers: not the coach's choice
    };
    for (const auto& c : cas) {
        const auto analyses = ecarts(c.ecarts);
        const Bilan b = FaitBilan(analyses, notes(c.notes), 100, 12);
        EXPECT_EQ(b.meilleure, c.meilleure) << ::testing::PrintToString(c.ecarts);
        EXPECT_EQ(b.plusFaible, c.plusFaible) << ::testing::PrintToString(c.ecarts);
        // No notes are kept when they did not choose, including when there are fewer of them than
        // answers.
        EXPECT_TRUE(b.notes.empty());
        // Advice is empty only when there are no answers at all.
        EXPECT_EQ(b.conseils.empty(), c.ecarts.empty());
        if (analyses.empty()) continue;
        // The page escapes accents as HTML entities and numbers answers from 1, hence meilleure +
        // 1.
        const std::string html = BilanHtml(b, analyses);
        EXPECT_NE(html.find("Meilleure r&eacute;ponse (selon l'&eacute;cart de score, sans note du coach) : "
                            "n&deg; " +
                            std::to_string(c.meilleure + 1) + " ("),
                  std::string::npos)
            << html;
    }
}

TEST(Rapport, TheCoachsChoiceShowsItsNote) {
    const auto analyses = ecarts({30, -5});
    // Answer 2 has note 77 with change -5, and answer 1 has note 41 with change +30: the note
    // decides against the change. Both figures are shown, the change with its sign.
    const std::string html = BilanHtml(FaitBilan(analyses, notes({41, 77}), 125, 12), analyses);
    EXPECT_NE(html.find("Meilleure r&eacute;ponse selon le coach : n&deg; 2 (coach 77/100, -5) : "),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("R&eacute;ponse la plus faible selon le coach : n&deg; 1 (coach 41/100, +30) : "),
              std::string::npos)
        << html;
}

TEST(Rapport, APageHoldsEverythingEscapedInUtf8) {
    EntretienTermine r;
    r.prenom = w("Zoé");
    r.nom = "<Martin>";
    r.date = {2026, 12, 15, 14, 5, 0, 3600};
    // The report shows the script's recruiter text escaped and its file name without the
    // directory.
    r.script = {"/home/zoe/Recrut.scp", "Recruteur & Cie", "", {"motiv"}};
    r.analyses = {reponse(1, 20, 0, {motiv}, {}, 3), reponse(2, 2, -5, {}, {}, 0)};
    r.analyses[0].reponse = w("Très motivé \"vraiment\"");
    r.analyses[0].question = "Bonjour <b>";
    r.analyses[1].reponse = "";
    r.score = 105;
    r.moyenneMots = 2;
    // The transcript's speaker line, question and answer are given in the answer's Windows-1252
    // form; the page must come out in UTF-8.
    r.transcript = {w("Zoé Martin"), "Bonjour <b>", w("Très motivé \"vraiment\"")};

    const std::string html = RapportHtml(r);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The first name is now UTF-8 bytes, and the angle brackets of the last name are escaped.
    EXPECT_NE(html.find("Zo\xC3\xA9 &lt;Martin&gt;"), std::string::npos);
    EXPECT_NE(html.find("Recruteur &amp; Cie (Recrut.scp)"), std::string::npos);
    EXPECT_NE(html.find("Date : 15 d\xC3\xA9"
                        "cembre 2026, 14:05"),
              std::string::npos);
    EXPECT_NE(html.find("Bonjour &lt;b&gt;"), std::string::npos);
    // The question's tag must never reach the page unescaped.
    EXPECT_EQ(html.find("Bonjour <b>"), std::string::npos);
    // The found word is shown as typed, in a green bold span. The quotes around it are escaped as
    // &quot;.
    EXPECT_NE(html.find("Tr\xC3\xA8s <span style=\"color:#1a7f37; font-weight:bold\">motiv\xC3\xA9</span>"
                        " &quot;vraiment&quot;"),
              std::string::npos);
    EXPECT_NE(html.find("Score final : <b>105</b>"), std::string::npos);
    // The page must hold no outside link, image or script, so it stands alone.
    for (const char* dehors : {"src=", "href=", "http", "<script"})
        EXPECT_EQ(html.find(dehors), std::string::npos) << dehors;
    // One table row per answer, beside the header row.
    size_t lignes = 0;
    // Counts each "<tr>" from just past the previous find.
    for (size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++lignes;
    EXPECT_EQ(lignes, 3u);
}

}  // namespace
