/*
 * Checks each of the coach's scoring criteria against hand-made French answers, by criterion id:
 * points, maximum, the evidence spans and the advice text. Answers are written here in UTF-8 and
 * converted to Windows-1252 before the coach sees them; evidence and advice come back in
 * Windows-1252 and are converted back before any comparison. Most tests go through Evalue and
 * CritereDe from the fixture. Some call CoachDuDepot() directly and convert the input themselves.
 * A shared list of varied answers is reused by the property tests: denied qualities, the list
 * penalty and evidence placement.
 */
#include "coach/coach.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "coach/coach_fixture.h"

// The coach's criteria on tables of French answers of our own. Texts are
// written in UTF-8 and given to the coach in Windows-1252, as the program does.

namespace {

// A question that asks for a story: situation, action and outcome are judged.
const char* const kRecit = "Racontez-moi une situation que vous avez vécue.";

// Converts each evidence text back to UTF-8, keeping the coach's order, so it can be compared with
// the UTF-8 literals in these tests.
std::vector<std::string> Textes(const Critere& k) {
    std::vector<std::string> v;
    for (const auto& p : k.preuves) v.push_back(Cp1252::toUtf8(p.texte));
    return v;
}

bool Contient(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A good answer in the STAR shape, and answers of every kind met below; the
// list comparison and the evidence checks run over all of them.
const char* const kEtoile =
    "L'an dernier, un client voulait réduire nos prix de 15 %. J'ai analysé ses commandes sur trois ans et "
    "j'ai "
    "proposé un contrat de deux ans. Au final, nous avons gardé le client et les ventes ont augmenté de 8 %.";
const char* const kEtoileSansAccents =
    "L'an dernier, un client voulait reduire nos prix de 15 %. J'ai analyse ses commandes sur trois ans et "
    "j'ai "
    "propose un contrat de deux ans. Au final, nous avons garde le client et les ventes ont augmente de 8 %.";

// A function-local static, built on first use and then shared by every test that sweeps over all
// kinds of answer.
const std::vector<const char*>& Phrases() {
    static const std::vector<const char*> v{
        kEtoile,
        kEtoileSansAccents,
        "J'ai géré trois clients importants pendant mon stage.",
        "Les ventes ont augmenté de 20 % en six mois.",
        "Nous avons traité 1 500 dossiers cette année.",
        "J'aime le travail bien fait et je suis sérieux.",
        "Lors de mon stage, il fallait ranger l'entrepôt. J'ai organisé les rayons par famille.",
        "J'ai organisé une réunion et au final tout le monde était d'accord.",
        "Je pense que le travail d'équipe est important.",
        "Nous avons réduit les délais de 30 % grâce au nouveau planning.",
        "Ce qui a permis de garder le client.",
        "Le chiffre d'affaires a augmenté de huit pour cent.",
        "J'ai organisé le planning et j'ai négocié avec le fournisseur.",
        "On a organisé le planning, on a négocié, on a fini.",
        "J'ai été viré parce que mon patron était incompétent.",
        "Je ne suis pas motivé par ce genre de tâche.",
        "Je ne suis jamais rigoureux.",
        "Je ne lâche jamais rien, même quand un projet prend du retard.",
        "Je ne suis jamais en retard.",
        "J'ai pas d'expérience mais je suis motivé.",
        "Euh, du coup, je sais pas trop, en fait.",
        "J'ai trouvé un boulot dans une boîte où on faisait des trucs sympas.",
        "Je pense que peut-être j'aimerais évoluer, je pourrais encadrer, je voudrais apprendre.",
        "Je sais pas.",
        "Rien.",
        "Oui.",
    };
    return v;
}

// Both digit groups ("20 %", "1 500", with its space as a thousands separator) and number words
// ("trois", "six") must appear among the "concret" evidence.
TEST(Coach, FiguresInDigitsAndInWordsAreConcrete) {
    const struct {
        const char* reponse;
        std::vector<std::string> chiffres;
    } cas[] = {
        {"J'ai géré trois clients importants pendant mon stage.", {"trois"}},
        {"Les ventes ont augmenté de 20 % en six mois.", {"20 %", "six"}},
        {"Nous avons traité 1 500 dossiers cette année.", {"1 500"}},
        {"J'aime le travail bien fait et je suis sérieux.", {}},
    };
    for (const auto& c : cas) {
        const Critere k = CritereDe(Evalue(kRecit, c.reponse), "concret");
        for (const auto& chiffre : c.chiffres)
            EXPECT_TRUE(Contient(Textes(k), chiffre)) << c.reponse << ": " << chiffre;
        // Ties points to evidence: a case with expected figures must score, and a case with
        // neither figures nor evidence must score nothing.
        EXPECT_EQ(k.points > 0, !c.chiffres.empty() || !k.preuves.empty()) << c.reponse;
    }
    // The fourth case has no figure at all, so it must earn exactly zero rather than merely fewer
    // points.
    EXPECT_EQ(CritereDe(Evalue(kRecit, cas[3].reponse), "concret").points, 0);
}

// The expected points climb by 5 for each part of situation, action and outcome that is found: 15
// for all three, 10 for two, 5 for one, 0 for none.
TEST(Coach, StructureNamesTheMissingPart) {
    const struct {
        const char* reponse;
        int points;
        std::vector<std::string> manque;
    } cas[] = {
        {kEtoile, 15, {}},
        {"Lors de mon stage, il fallait ranger l'entrepôt. J'ai organisé les rayons par famille.",
         10,
         {"le résultat"}},
        // The outcome names nothing: "au final" alone is no result.
        {"J'ai organisé une réunion et au final tout le monde était d'accord.",
         5,
         {"la situation", "le résultat"}},
        {"Je pense que le travail d'équipe est important.",
         0,
         {"la situation", "ce que vous avez fait", "le résultat"}},
    };
    for (const auto& c : cas) {
        const Critere k = CritereDe(Evalue(kRecit, c.reponse), "structure");
        EXPECT_EQ(k.points, c.points) << c.reponse;
        // Evidence must be empty exactly when the criterion scores zero.
        EXPECT_EQ(k.preuves.empty(), c.points == 0) << c.reponse;
        // Every missing part must be named, in French, somewhere in the criterion's advice.
        for (const auto& partie : c.manque)
            EXPECT_NE(Cp1252::toUtf8(k.conseil).find(partie), std::string::npos)
                << c.reponse << ": " << partie;
    }
}

// A result backed by a figure, in digits or in words, earns 15 and one without a figure earns 12.
// A vague outcome, or a run of implausible figures, earns 0.
TEST(Coach, AResultWithAFigureCountsMost) {
    const struct {
        const char* reponse;
        int points;
        const char* preuve;
    } cas[] = {
        {"Nous avons réduit les délais de 30 % grâce au nouveau planning.", 15,
         "Nous avons réduit les délais de 30 % grâce au nouveau planning"},
        {"Le chiffre d'affaires a augmenté de huit pour cent.", 15, "a augmenté de huit pour cent"},
        {"Ce qui a permis de garder le client.", 12, "garder le client"},
        {"J'aime les défis et le travail bien fait.", 0, nullptr},
        // An outcome of nothing named, or of figures nobody believes, earns nothing.
        {"Résultat : tout allait mieux, +40 %.", 0, nullptr},
        {"J'ai augmenté les ventes de 30 %, puis de 50 %, puis de 200 %.", 0, nullptr},
    };
    for (const auto& c : cas) {
        const Critere k = CritereDe(Evalue(kRecit, c.reponse), "resultat");
        EXPECT_EQ(k.points, c.points) << c.reponse;
        // A null expected evidence means only the points are checked for that case.
        if (c.preuve) {
            EXPECT_TRUE(Contient(Textes(k), c.preuve)) << c.reponse;
        }
    }
}

// A first-person past action is worth most, a "nous" action something less, and "on" nothing.
TEST(Coach, EngagementIsWhatTheCandidateDidHimself) {
    const Critere je = CritereDe(
        Evalue(kRecit, "J'ai organisé le planning et j'ai négocié avec le fournisseur."), "engagement");
    EXPECT_EQ(je.points, 7);
    // The evidence is each "j'ai" plus its verb, in order and with the case as typed.
    EXPECT_EQ(Textes(je), (std::vector<std::string>{"J'ai organisé", "j'ai négocié"}));
    const Critere nous = CritereDe(Evalue(kRecit, "Nous avons organisé le salon."), "engagement");
    EXPECT_GT(nous.points, 0);
    EXPECT_LT(nous.points, je.points);
    const Critere on =
        CritereDe(Evalue(kRecit, "On a organisé le planning, on a négocié, on a fini."), "engagement");
    EXPECT_EQ(on.points, 0);
    // Even at zero points the "On" is shown as evidence, so the user sees what cost the points.
    EXPECT_TRUE(Contient(Textes(on), "On"));
    EXPECT_NE(Cp1252::toUtf8(on.conseil).find("« on »"), std::string::npos);
}

// Only words that speak ill of others, casual words, or a quality that is denied cost tone points.
// Denying a fault ("jamais en retard"), or using "pas" outside a quality, costs nothing.
TEST(Coach, NegativeContentAndDeniedQualitiesCostTone) {
    const struct {
        const char* reponse;
        std::vector<std::string> contre;  // the words that cost points of Ton
    } cas[] = {
        {"J'ai été viré parce que mon patron était incompétent.", {"viré", "incompétent"}},
        {"Je ne suis pas motivé par ce genre de tâche.", {"motivé"}},
        {"Je ne suis jamais rigoureux.", {"rigoureux"}},
        {"J'ai pas été motivé par ce poste.", {"motivé"}},
        {"Je suis peu organisé.", {"organisé"}},
        {"Je ne lâche jamais rien, même quand un projet prend du retard.", {}},
        {"Je ne suis jamais en retard.", {}},
        {"J'ai pas d'expérience mais je suis motivé.", {}},
        {"Je n'hésite pas à demander de l'aide.", {}},
        {"C'est pas mon truc, j'ai la flemme.", {"flemme"}},
    };
    for (const auto& c : cas) {
        // An empty question: tone does not depend on what was asked.
        const Evaluation e = Evalue("", c.reponse);
        const Critere& ton = CritereDe(e, "ton");
        EXPECT_EQ(Textes(ton), c.contre) << c.reponse;
        if (!c.contre.empty()) {
            // The inner expression is true only when both phrases are missing, so the check
            // requires the advice to contain at least one of them.
            EXPECT_NE(Cp1252::toUtf8(ton.conseil).find("Ne niez pas") == std::string::npos &&
                          Cp1252::toUtf8(ton.conseil).find("Évitez") == std::string::npos,
                      true)
                << c.reponse;
        }
    }
}

// Adding that one lacks a quality, anywhere in an answer, never raises its note.
TEST(Coach, ADeniedQualityNeverRaisesTheNote) {
    const char* const ajouts[] = {"Je ne suis pas motivé.", "Je suis pas très rigoureux.",
                                  "Je n'ai jamais été autonome.", "Pas organisé du tout.",
                                  "Je ne suis vraiment pas du tout curieux de nature."};
    // 26 answers times 5 additions times 2 positions gives 260 comparisons. Adding the denial
    // before or after must never raise the note.
    for (const char* phrase : Phrases())
        for (const char* ajout : ajouts) {
            const int sans = Evalue("", phrase).note;
            EXPECT_LE(Evalue("", std::string(phrase) + " " + ajout).note, sans) << phrase << " + " << ajout;
            EXPECT_LE(Evalue("", std::string(ajout) + " " + phrase).note, sans) << ajout << " + " << phrase;
        }
}

// The same good story with fillers added must score identically on every content criterion, and
// lose only on fluency and the overall note.
TEST(Coach, FillersAroundGoodContentCostOnlyFluency) {
    const std::string avec =
        "Euh, du coup, l'an dernier, un client voulait réduire nos prix de 15 %. En fait, j'ai analysé ses "
        "commandes sur trois ans et genre j'ai proposé un contrat de deux ans. Bah au final, nous avons "
        "gardé le "
        "client et les ventes ont augmenté de 8 %, voilà.";
    const Evaluation propre = Evalue(kRecit, kEtoile), bavarde = Evalue(kRecit, avec);
    for (const char* id : {"concret", "structure", "resultat", "engagement", "ton"})
        EXPECT_EQ(CritereDe(bavarde, id).points, CritereDe(propre, id).points) << id;
    const Critere aisance = CritereDe(bavarde, "aisance");
    // Each filler is evidence in the order met and with its capital letter as typed, including
    // multi-word ones such as "du coup".
    EXPECT_EQ(Textes(aisance),
              (std::vector<std::string>{"Euh", "du coup", "En fait", "genre", "Bah", "voilà"}));
    EXPECT_LT(aisance.points, CritereDe(propre, "aisance").points);
    EXPECT_LT(bavarde.note, propre.note);
}

// Familiar words, "pas" without "ne", stacked hedges and conditionals are fluency evidence. A
// hedge run such as "Je pense que peut-être" is a single span.
TEST(Coach, FamiliarRegisterHedgesAndConditionals) {
    const struct {
        const char* reponse;
        std::vector<std::string> aisance;
    } cas[] = {
        {"J'ai trouvé un boulot dans une boîte où on faisait des trucs sympas.",
         {"boulot", "boîte", "trucs", "sympas"}},
        {"J'ai pas fini mes études, c'est pas grave.", {"J'ai pas", "c'est pas", "grave"}},
        {"Je pense que peut-être j'aimerais évoluer, je pourrais encadrer, je voudrais apprendre.",
         {"Je pense que peut-être", "aimerais", "pourrais", "voudrais"}},
        {"J'aimerais rejoindre votre équipe de vente.", {}},
    };
    // The last case expects no evidence at all for a single conditional that states a plain wish.
    for (const auto& c : cas)
        EXPECT_EQ(Textes(CritereDe(Evalue("", c.reponse), "aisance")), c.aisance) << c.reponse;
}

// Accents are optional: an answer typed without them earns the same points.
TEST(Coach, AnswersTypedWithoutAccents) {
    const std::pair<const char*, const char*> paires[] = {
        {kEtoile, kEtoileSansAccents},
        {"Je ne suis pas motivée, j'ai été virée.", "Je ne suis pas motivee, j'ai ete viree."},
        {"J'ai négocié et j'ai économisé 300 euros.", "J'ai negocie et j'ai economise 300 euros."},
    };
    for (const auto& [avec, sans] : paires) {
        // Criteria are compared index by index, so both evaluations must list the same criteria in
        // the same order; the size check stops the loop on a mismatch.
        const Evaluation a = Evalue(kRecit, avec), b = Evalue(kRecit, sans);
        ASSERT_EQ(a.criteres.size(), b.criteres.size());
        for (size_t i = 0; i < a.criteres.size(); ++i)
            EXPECT_EQ(a.criteres[i].points, b.criteres[i].points) << sans << ": " << a.criteres[i].id;
        EXPECT_EQ(a.note, b.note) << sans;
    }
}

TEST(Coach, LengthAndSpeakingTime) {
    std::string longue;
    for (int i = 0; i < 30; ++i)
        longue += "J'ai organisé le travail de l'équipe chaque semaine. ";  // 8 words
    const struct {
        std::string reponse;
        int mots, secondes;
        bool plein;
    } cas[] = {
        {"Oui.", 1, 0, false},
        {kEtoile, 39, 17, false},  // "j'ai" is one word; a story is full from 45 words
        {std::string(kEtoile) + " Depuis, il est resté fidèle et nous a recommandés à deux confrères.", 51,
         22, true},
        {longue, 240, 103, false},
    };
    for (const auto& c : cas) {
        const Evaluation e = Evalue(kRecit, c.reponse);
        EXPECT_EQ(e.mots, c.mots) << c.reponse;
        EXPECT_EQ(e.secondes, c.secondes) << c.reponse;
        const Critere k = CritereDe(e, "longueur");
        EXPECT_EQ(k.points == k.max, c.plein) << c.reponse;
        // Past 210 words the length criterion may lose points, but it must not drop to zero.
        if (c.mots > 210) {
            EXPECT_GT(k.points, 0) << "a long answer keeps some points";
        }
    }
}

// However many qualities it holds, a list earns less than any answer in
// sentences of similar length (half to twice as many words).
TEST(Coach, AListOfQualitiesEarnsLessThanAnySentences) {
    const char* const listes[] = {
        "motivé dynamique rigoureux autonome organisé curieux passionné",
        "Motivation, rigueur, autonomie, esprit d'équipe, curiosité, sérieux.",
        "Je suis motivé, dynamique, rigoureux, autonome, organisé, curieux et passionné.",
        "Rigoureuse. Organisée. Motivée. Ponctuelle. Fiable.",
        "motivé dynamique rigoureux autonome organisé curieux passionné enthousiaste persévérant polyvalent "
        "efficace "
        "fiable ponctuel sérieux créatif réactif méthodique travailleur honnête volontaire",
    };
    // Counts the pairs actually compared, so the test cannot pass just because no answer had a
    // similar length.
    size_t comparees = 0;
    for (const char* liste : listes) {
        const Evaluation l = Evalue("", liste);
        // Each list must be flagged as a list, with evidence.
        EXPECT_FALSE(CritereDe(l, "liste").preuves.empty()) << liste;
        for (const char* phrase : Phrases()) {
            const Evaluation p = Evalue("", phrase);
            // Skips answers with fewer than half or more than twice the list's word count. For a
            // 7-word list, answers of 4 to 14 words are compared.
            if (p.mots * 2 < l.mots || p.mots > l.mots * 2) continue;
            ++comparees;
            EXPECT_LT(l.note, p.note) << liste << " against " << phrase;
        }
        // The same qualities asked about earn nothing more.
        EXPECT_LE(Evalue("Quelles sont vos qualités ?", liste).note, l.note + 0) << liste;
    }
    EXPECT_GT(comparees, 20u);
}

// Relevance comes from sharing word stems with the question: "clients" and "mécontents" match
// "client" and "mécontent".
TEST(Coach, PertinenceSharesStemsWithTheQuestion) {
    const char* const question = "Comment réagissez-vous face à un client mécontent ?";
    const Critere oui = CritereDe(
        Evalue(question,
               "J'écoute les clients jusqu'au bout, puis je propose une solution : ils repartent rarement "
               "mécontents."),
        "pertinence");
    EXPECT_EQ(oui.points, 10);
    EXPECT_TRUE(Contient(Textes(oui), "clients") && Contient(Textes(oui), "mécontents"));
    EXPECT_EQ(CritereDe(Evalue(question, "J'aime le football et la cuisine."), "pertinence").points, 0);
    // With no question the criterion's max is 0, so it takes no part in the note, which counts
    // only criteria that apply.
    const Critere aucune = CritereDe(Evalue("", "J'aime le football."), "pertinence");
    EXPECT_EQ(aucune.max, 0) << "an answer to no particular question";
}

// When the question asks whether the candidate has questions, relevance carries the whole answer,
// up to 25 points.
TEST(Coach, AskedForQuestionsTheAnswerIsQuestions) {
    const char* const question = "Avez-vous des questions ?";
    const Evaluation oui = Evalue(
        question,
        "Oui : combien de personnes compte l'équipe de nuit ? Quels logiciels de planning utilisez-vous ?");
    const Critere k = CritereDe(oui, "pertinence");
    EXPECT_EQ(k.points, 25) << "the whole content of such an answer";
    EXPECT_EQ(k.max, 25);
    // One evidence span for each question asked.
    EXPECT_EQ(k.preuves.size(), 2u);
    // No "concret" criterion is evaluated at all for such a question.
    for (const auto& c : oui.criteres) EXPECT_NE(c.id, "concret") << "no example is expected";
    // Questions asked of every employer earn less than questions about this job.
    EXPECT_LT(
        CritereDe(Evalue(question, "Oui : quelles sont les valeurs de l'entreprise ?"), "pertinence").points,
        25);
    const Evaluation non =
        Evalue("Quelles questions souhaitez-vous me poser sur le poste ?", "Non, c'est tout bon.");
    EXPECT_EQ(CritereDe(non, "pertinence").points, 0);
    EXPECT_LT(non.note, oui.note);
    EXPECT_NE(Cp1252::toUtf8(non.conseils.front()).find("questions"), std::string::npos);
}

// What a window shows: evidence is the answer's own text at its place, and a
// criterion that gives points for what is there shows it.
TEST(Coach, EveryPointShowsTheWordsThatEarnedIt) {
    for (const char* phrase : Phrases()) {
        // Converted here, since the coach is called directly and must receive Windows-1252.
        const std::string reponse = Cp1252::fromUtf8(phrase);
        const Evaluation e = CoachDuDepot().evalue("Parlez-moi d'un projet que vous avez mené.", reponse);
        EXPECT_GE(e.note, 0);
        EXPECT_LE(e.note, 100);
        int points = 0, max = 0;
        for (const auto& k : e.criteres) {
            points += k.points, max += k.max;
            EXPECT_LE(k.points, k.max) << k.id;
            EXPECT_FALSE(k.conseil.empty()) << k.id;
            // Each evidence span's start and length must cut exactly its own text out of the
            // answer as typed, in Windows-1252 bytes.
            for (const auto& p : k.preuves) EXPECT_EQ(reponse.substr(p.debut, p.longueur), p.texte) << phrase;
            // These criteria reward what is present, so any points they give must come with
            // evidence.
            if (k.points > 0 && (k.id == "concret" || k.id == "structure" || k.id == "resultat" ||
                                 k.id == "engagement" || k.id == "pertinence")) {
                EXPECT_FALSE(k.preuves.empty()) << phrase << ": " << k.id;
            }
        }
        // Rounds 100 × points / max half up in integers: 33 of 50 gives (6600 + 50) / 100 = 66.
        EXPECT_EQ(e.note, (200 * points + max) / (2 * max)) << "points over those that apply, rounded";
        // The advice names faults, never praise: no criterion earned in full gives its advice there.
        for (const auto& k : e.criteres) {
            // A criterion at full marks must not have its advice in the evaluation's advice list.
            if (k.points == k.max) {
                EXPECT_EQ(std::find(e.conseils.begin(), e.conseils.end(), k.conseil), e.conseils.end())
                    << phrase << ": " << k.id;
            }
        }
    }
}

TEST(Coach, FollowUpForTheCriterionThatLostMost) {
    const Coach& coach = CoachDuDepot();
    // A bare "Je sais pas." with no question must draw the follow-up asking for a precise example.
    EXPECT_EQ(Cp1252::toUtf8(coach.relance(coach.evalue({}, Cp1252::fromUtf8("Je sais pas.")))),
              "Pouvez-vous me donner un exemple précis ?");
    // A hand-built evaluation whose only criterion is at full marks: nothing lost means no
    // follow-up, so an empty string.
    Evaluation parfaite;
    parfaite.criteres.push_back({"ton", "Ton", 10, 10, {}, {}, {}});
    EXPECT_EQ(coach.relance(parfaite), "");
}

TEST(ListesCoach, MissingFilesAreNamedAndCommentsLeftOut) {
    std::vector<std::string> manquants;
    // The callback stands in for file reading: it returns the lines of a file, or nullopt for a
    // file that is absent.
    const ListesCoach listes = LitListes(
        [](const std::string& fichier) -> std::optional<LineList> {
            // Comment lines starting with "#" and empty lines are dropped, and surrounding spaces
            // are trimmed, leaving two entries.
            if (fichier == "coach/remplissage.txt") return LineList{"# des mots", "  euh  ", "", "du coup"};
            // A follow-up line is split at its colon: the criterion name comes out lower-cased and
            // the sentence trimmed. A line without a colon and the "#" line are dropped.
            if (fichier == "coach/relances.txt")
                return LineList{"# critère : phrase", "Concret : Un exemple ?", "sans deux-points"};
            return std::nullopt;
        },
        &manquants);
    EXPECT_EQ(listes[Liste::Remplissage], (LineList{"euh", "du coup"}));
    ASSERT_EQ(listes.relances.size(), 1u);
    EXPECT_EQ(listes.relances[0].critere, "concret");
    EXPECT_EQ(listes.relances[0].phrase, "Un exemple ?");
    // The loader records each file the callback did not supply; the test pins that count at
    // NombreListes plus two.
    EXPECT_EQ(manquants.size(),
              NombreListes + 2);  // all but two, mots-courants.txt, mots-outils and intentions
    EXPECT_TRUE(Contient(manquants, "mots-courants.txt"));
    EXPECT_FALSE(Contient(manquants, "coach/remplissage.txt"));
}

// The live line names the fault a recruiter notices first, whatever costs most points.
TEST(Coach, TheFirstAdviceIsTheFaultThatMattersMost) {
    // Each case is built so that one fault should outweigh the others, and only the start of the
    // first advice is checked.
    const struct {
        const char *question, *reponse, *debut;
    } cas[] = {
        {kRecit, "Euh, ben, du coup, j'ai genre rangé le stock, voilà.", "Retirez les mots de remplissage"},
        {kRecit, "Je ne suis pas très motivé mais j'ai rangé le stock de la réserve en une journée.",
         "Ne niez pas"},
        {"Pourquoi voulez-vous ce poste ?",
         "L'an dernier, une palette s'est effondrée dans l'entrepôt. J'ai revu le filmage avec le chef "
         "d'équipe "
         "et nous n'avons plus eu de casse de tout l'hiver.",
         "Répondez à la question posée"},
        {kRecit,
         "Situation : un problème. Tâche : le résoudre. Action : je l'ai résolu. Résultat : tout allait "
         "mieux.",
         "Des étiquettes vides"},
        {kRecit, "J'ai augmenté les ventes de 30 %, puis de 50 %, puis de 200 %, grâce à mon dynamisme.",
         "Ces chiffres ne sont pas crédibles"},
    };
    for (const auto& c : cas) {
        const Evaluation e = Evalue(c.question, c.reponse);
        ASSERT_FALSE(e.conseils.empty()) << c.reponse;
        EXPECT_TRUE(Cp1252::toUtf8(e.conseils.front()).starts_with(c.debut))
            << c.reponse << "\n  " << Cp1252::toUtf8(e.conseils.front());
    }
}

}  // namespace
