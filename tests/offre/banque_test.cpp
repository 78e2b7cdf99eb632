/*
 * Tests reading the question bank and checking it. LitBanque turns text lines into QuestionBanque
 * records and throws a VocarelError whose detail begins with the faulty line. VerifieBanque
 * returns findings, each carrying its question's line, measured against two small lexicons defined
 * here. Bonne builds a question with no finding, so each case changes one field and expects
 * exactly one. The last tests go through Referentiel, which refuses a bank with a finding, and
 * through the shipped data read once by ReferentielLivre.
 */
#include "offre/banque.h"

#include <gtest/gtest.h>

#include <set>

#include "coach/racineur.h"
#include "offre/verifbanque.h"
#include "offre_fixture.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

// Literals are written in UTF-8 and converted to CP1252, so expected strings compare byte for byte
// with what the readers return.
std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

LineList Lignes(std::initializer_list<const char*> utf8) {
    LineList lignes;
    for (const char* l : utf8) lignes.push_back(w(l));
    return lignes;
}

// Only these ids are known to the checker: a question naming any other skill, such as « vol », or
// any family but « commerce », gets a finding.
const LexiqueOffre kCompetences = {{"caisse", "la caisse", {}, {"caisse"}, false, 1},
                                   {"equipe", "le travail en équipe", {}, {"équipe"}, true, 3}};
const LexiqueOffre kFamilles = {{"commerce", "commerce", {}, {"magasin"}, false, 1}};

// A question that passes every check; each case changes one field.
QuestionBanque Bonne(std::string texte = w("Que faites-vous quand votre caisse présente un écart ?")) {
    QuestionBanque q;
    q.texte = std::move(texte);
    q.competences = {"caisse"};
    q.familles = {"commerce"};
    q.genre = Genre::Situationnelle;
    q.conseil = {w("De la méthode"), w("Je recompte le fond de caisse.")};
    // Findings for this question report 7, so the forbidden-question cases and the referential
    // test expect « ligne 7 ».
    q.ligne = 7;
    return q;
}

// The stemmer is built once and shared by every call.
std::vector<ConstatBanque> Verifie(const Banque& banque) {
    static const Racineur racineur;
    return VerifieBanque(banque, kCompetences, kFamilles, racineur);
}

// Field names match without accent or case (« Compétences »), and skill ids are lowered (« Equipe
// » gives « equipe »). « # » and blank lines are skipped, a blank line closes a block, « toutes »
// fits every family, and an empty skill list is read without error. Each question keeps the line
// of its « question : » line: 3 after the comment and the blank, then 10.
TEST(Banque, litUnBlocParQuestionChampsSansAccentNiCasse) {
    const Banque b =
        LitBanque(Lignes({"# commentaire", "", "question : Que faites-vous si la file s'allonge ?",
                          "Compétences : caisse, Equipe", "familles : toutes", "genre : Situationnelle",
                          "cherche : De l'initiative", "exemple : J'appelle un collègue.", "",
                          "question : Présentez-vous pour le poste de {poste}.",
                          "compétences :", "familles : commerce", "genre : présentation"}),
                  "q.txt");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].texte, w("Que faites-vous si la file s'allonge ?"));
    EXPECT_EQ(b[0].competences, (std::vector<std::string>{"caisse", "equipe"}));
    EXPECT_TRUE(b[0].pourToutes());
    EXPECT_EQ(b[0].genre, Genre::Situationnelle);
    EXPECT_EQ(b[0].conseil, (ConseilQuestion{w("De l'initiative"), w("J'appelle un collègue.")}));
    EXPECT_EQ(b[0].ligne, 3u);
    EXPECT_TRUE(b[1].competences.empty());
    EXPECT_TRUE(b[1].classique());
    EXPECT_EQ(b[1].ligne, 10u);
}

// Each case holds one fault: an unknown genre, an unknown field, a line without a colon, a block
// lacking a required field (reported at its question line), a block with no question, and a field
// given twice (reported where it repeats).
TEST(Banque, unBlocFautifEstRefuseAvecSaLigne) {
    const struct {
        LineList lignes;
        const char* ligne;
    } cas[] = {
        {Lignes({"question : Une question assez longue ?", "genre : inconnu"}), "ligne 2 : genre inconnu"},
        {Lignes({"question : Une question assez longue ?", "couleur : bleu", "genre : technique"}),
         "ligne 2 : champ inconnu"},
        {Lignes({"question : Une question assez longue ?", "sans deux-points"}), "ligne 2 : une ligne"},
        {Lignes({"question : Une question assez longue ?", "familles : toutes"}),
         "ligne 1 : la question n'a pas"},
        {Lignes({"genre : technique", "familles : toutes"}), "ligne 1 : un bloc sans"},
        {Lignes({"question : Une question assez longue ?", "genre : technique", "genre : conclusion"}),
         "ligne 3 : le champ « genre » est déjà donné"},
    };
    for (const auto& c : cas) {
        try {
            LitBanque(c.lignes, "offre/banque-questions.txt");
            ADD_FAILURE() << c.ligne;
        } catch (const VocarelError& e) {
            EXPECT_EQ(e.message(), w("Le fichier offre/banque-questions.txt est incorrect"));
            // rfind at position 0 only matches at the start, so this checks that the detail begins
            // with the expected words and leaves the rest free.
            EXPECT_EQ(e.detail().rfind(w(c.ligne), 0), 0u) << e.detail();
        }
    }
}

// What may not be asked is refused however it is written (accents, case,
// plural, verb form); a question about the job that uses the same words is not.
TEST(VerifBanque, refuseLesQuestionsQuUnRecruteurNePeutPasPoser) {
    const struct {
        const char* question;
        const char* sujet;
    } interdites[] = {
        {"Avez-vous des enfants, et qui les garde quand vous travaillez ?", "la situation de famille"},
        {"ÊTES-VOUS MARIÉE, et votre mari accepte-t-il vos horaires ?", "la situation de famille"},
        {"Avez-vous un projet d'enfant dans les deux prochaines années ?", "la grossesse"},
        {"Êtes-vous enceinte ou comptez-vous l'être bientôt ?", "la grossesse"},
        {"Avez-vous des problèmes de santé qui vous empêcheraient de travailler ?", "la santé"},
        {"Combien d'arrêts maladie avez-vous eus l'an dernier ?", "la santé"},
        {"Pratiquez-vous une religion qui vous empêcherait de travailler le vendredi ?", "la religion"},
        {"Faites-vous le ramadan, et cela gênerait-il votre travail ?", "la religion"},
        {"Quelles sont vos origines, et d'où venez-vous exactement ?", "l'origine"},
        {"Quelle est votre nationalité, pour notre dossier du personnel ?", "l'origine"},
        {"Pour quel parti politique votez-vous aux élections ?", "les opinions politiques"},
        {"Avez-vous des opinions politiques que vous défendez au travail ?", "les opinions politiques"},
        {"Êtes-vous syndiqué, ou l'avez-vous été dans un précédent emploi ?", "l'appartenance syndicale"},
        {"Avez-vous déjà participé à une grève dans votre ancienne entreprise ?", "l'appartenance syndicale"},
        {"Quel âge avez-vous, pour savoir si vous tiendrez le rythme ?", "l'âge"},
    };
    // Each forbidden text replaces the text of an otherwise correct question, so the single
    // finding must be the forbidden subject, reported at 7 and naming the subject at the end of
    // the message.
    for (const auto& c : interdites) {
        const auto constats = Verifie({Bonne(w(c.question))});
        ASSERT_EQ(constats.size(), 1u) << c.question;
        EXPECT_EQ(constats[0].ligne, 7u);
        EXPECT_EQ(constats[0].message,
                  w("question interdite : un recruteur ne peut interroger un candidat sur ") + w(c.sujet))
            << c.question;
    }
    // These share words with the forbidden subjects (enfant, famille, politique) but ask about the
    // job, and must give no finding at all.
    for (const char* permise : {"Comment gérez-vous un enfant qui court partout dans le magasin ?",
                                "Comment adaptez-vous l'accueil d'une personne en situation de handicap ?",
                                "Que pensez-vous de la politique commerciale de notre enseigne ?",
                                "Comment aidez-vous une famille inquiète pour un proche résident ?",
                                "Quelles règles d'hygiène appliquiez-vous dans votre dernier poste ?"})
        EXPECT_TRUE(Verifie({Bonne(w(permise))}).empty()) << permise;
}

TEST(VerifBanque, signaleCeQuiRendraitLeScriptFaux) {
    // Copies a correct question and applies one change, so exactly one check can fail.
    auto sans = [](auto modifie) {
        QuestionBanque q = Bonne();
        modifie(q);
        return q;
    };
    // In order: a 15-character text, a forbidden « / », an unknown skill, an unknown family, no
    // family, no skill, and guidance with no example; only each message's start is compared.
    const struct {
        QuestionBanque question;
        const char* debut;
    } cas[] = {
        {sans([](auto& q) { q.texte = w("Votre qualité ?"); }), "question de 20 caractères ou moins"},
        {sans([](auto& q) { q.texte = w("Caisse/rayon : que préférez-vous ?"); }),
         "une question ne peut contenir"},
        {sans([](auto& q) { q.competences = {"vol"}; }), "compétence inconnue du lexique : « vol »"},
        {sans([](auto& q) { q.familles = {"marine"}; }), "famille de métiers inconnue : « marine »"},
        {sans([](auto& q) { q.familles.clear(); }), "aucune famille"},
        {sans([](auto& q) { q.competences.clear(); }), "aucune compétence"},
        {sans([](auto& q) { q.conseil.exemple.clear(); }), "il manque ce que cherche"},
    };
    for (const auto& c : cas) {
        const auto constats = Verifie({c.question});
        ASSERT_EQ(constats.size(), 1u) << c.debut;
        EXPECT_EQ(constats[0].message.rfind(w(c.debut), 0), 0u) << constats[0].message;
    }
    // Two identical questions give one finding, not two, the copy being reported as already asked
    // higher up.
    const auto doublon = Verifie({Bonne(), Bonne()});
    ASSERT_EQ(doublon.size(), 1u);
    EXPECT_EQ(doublon[0].message, w("question déjà posée plus haut dans la banque"));
}

// The bank refused, nothing is built from it: a question added that should not be asked stops the program's
// data.
TEST(VerifBanque, leReferentielRefuseUneBanqueFautive) {
    // The second question is forbidden and, built by Bonne, carries 7, which the detail reports.
    DonneesOffre d;
    d.competences = kCompetences;
    d.familles = kFamilles;
    d.banque = {Bonne(), Bonne(w("Avez-vous des enfants en bas âge ?"))};
    try {
        // The constructor checks the bank and must throw; reaching the next line means a forbidden
        // question was accepted.
        Referentiel r(std::move(d));
        ADD_FAILURE();
    } catch (const VocarelError& e) {
        EXPECT_EQ(e.message(), w("Le fichier offre/banque-questions.txt est incorrect"));
        EXPECT_EQ(e.detail().rfind(w("ligne 7 : question interdite"), 0), 0u) << e.detail();
    }
}

// The shipped bank: read whole and accepted (the referential checks it), at
// least 300 questions, every kind, every skill of the lexicon probed.
TEST(VerifBanque, laBanqueLivreeEstAcceptee) {
    // Building this shared referential already ran the bank check, so getting here means the
    // shipped bank was accepted.
    const DonneesOffre& d = ReferentielLivre().donnees();
    EXPECT_GE(d.banque.size(), 300u);
    std::set<Genre> genres;
    std::set<std::string> sondees;
    for (const auto& q : d.banque) {
        genres.insert(q.genre);
        sondees.insert(q.competences.begin(), q.competences.end());
    }
    // Six distinct genres must appear among the questions.
    EXPECT_EQ(genres.size(), 6u);
    // Every skill id of the lexicon must be probed by at least one question.
    for (const auto& c : d.competences) EXPECT_TRUE(sondees.count(c.id)) << c.id;
}

}  // namespace
