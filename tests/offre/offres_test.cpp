/*
 * Runs the whole offer-to-script path on thirteen sample offers and checks the result against what
 * an adviser expected. Each offer file is decoded and passed with the shared referential to
 * ConstruitScript. Each resulting ScriptOffre is checked for title, main family, skills found,
 * questions asked and keyword placement, then written as lines for the script checker, the
 * guidance reader and two trial interviews. Further tests total coverage and relevance over all
 * offers, build one offer twice, refuse offers too short, and check a technician offer for skills
 * it does not ask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "coach/coach_fixture.h"
#include "editor/essai.h"
#include "editor/verificateur.h"
#include "interview/conseils.h"
#include "interview/essaiguide.h"
#include "offre/constructeur.h"
#include "offre_fixture.h"
#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// Offers of varied jobs and levels, each with what a careers adviser expects
// Vocarel to find in it and to ask, written before the matching was tuned.
struct Attendu {
    // Base name of the offer under VOCAREL_OFFRES, without « .txt »; it also names the test
    // instance.
    const char* fichier;
    const char* poste;                     // the title read, as written in the openings
    const char* famille;                   // among the main families
    std::vector<const char*> competences;  // every one found in the offer
    std::vector<const char*> questions;    // fragments of questions the script asks
};

const std::vector<Attendu> kOffres = {
    {"vendeuse-boulangerie",
     "vendeuse en boulangerie",
     "commerce",
     {"relation-client", "vente", "encaissement", "mise-en-rayon", "hygiene", "proprete", "fiabilite",
      "stress", "horaires", "apprentissage"},
     {"caisse présente un écart", "chaîne du froid", "client qui ne sait pas ce qu'il cherche"}},
    {"aide-soignant-ehpad",
     "aide-soignant de jour",
     "soin",
     {"soins", "accompagnement", "ecoute", "travail-equipe", "horaires"},
     {"dignité et la pudeur", "transmissions en fin de service"}},
    {"commis-cuisine",
     "commis de cuisine",
     "restauration",
     {"cuisine", "hygiene", "rigueur", "organisation", "stress", "horaires"},
     {"mise en place avant un service", "HACCP"}},
    {"preparateur-commandes",
     "préparateur de commandes",
     "logistique",
     {"preparation-commandes", "manutention", "securite", "rigueur", "caces", "horaires", "travail-equipe"},
     {"préparer vite sans faire d'erreurs", "protégez-vous votre dos"}},
    {"macon",
     "maçon qualifié",
     "batiment",
     {"batiment", "lecture-plans", "outillage", "securite", "autonomie", "travail-equipe", "mobilite"},
     {"lisez-vous un plan", "types de chantiers"}},
    {"assistante-administrative",
     "assistant administratif",
     "bureau",
     {"accueil-telephonique", "administratif", "bureautique", "redaction", "rigueur", "fiabilite",
      "organisation"},
     {"logiciels de bureautique", "classement et l'archivage"}},
    {"developpeur",
     "développeur back-end Python",
     "informatique",
     {"developpement", "donnees", "agile", "resolution-problemes", "travail-equipe", "apprentissage",
      "langues"},
     {"code est fiable", "requête SQL"}},
    {"responsable-magasin",
     "responsable de magasin",
     "management",
     {"management", "objectifs", "relation-client", "conflits", "stocks", "mise-en-rayon", "rigueur",
      "horaires"},
     {"façon de manager", "fixez-vous les objectifs"}},
    {"equipier-fastfood",
     "équipier polyvalent",
     "debutant",
     {"relation-client", "service-salle", "encaissement", "cuisine", "hygiene", "proprete", "apprentissage",
      "travail-equipe", "horaires", "adaptabilite"},
     {"premier emploi"}},
    {"chauffeur-livreur",
     "chauffeur livreur VL",
     "logistique",
     {"mobilite", "manutention", "relation-client", "encaissement", "fiabilite", "autonomie", "horaires"},
     {"préparez-vous une tournée"}},
    {"agent-entretien",
     "agent d'entretien",
     "",
     {"proprete", "securite", "autonomie", "fiabilite", "rigueur", "horaires", "apprentissage"},
     {"nettoyage d'une zone", "précautions prenez-vous avec les produits"}},
    {"technicien-support",
     "technicien support informatique",
     "informatique",
     {"resolution-problemes", "redaction", "communication", "organisation", "mobilite", "relation-client"},
     {"incident que vous avez résolu", "demandes d'assistance"}},
    {"caissiere-supermarche",
     "hôte / hôtesse de caisse",
     "commerce",
     {"encaissement", "relation-client", "mise-en-rayon", "rigueur", "stress", "horaires"},
     {"file d'attente s'allonge", "caisse présente un écart"}},
};

std::string w(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

// Reads the offer as raw bytes and decodes them with decodeFileText, so ConstruitScript and
// PasUnMorceau see the same text.
std::string TexteOffre(const char* fichier) {
    return decodeFileText(TextFile::readBytes(std::string(VOCAREL_OFFRES) + "/" + fichier + ".txt"));
}

// A found skill holds an index into the referential's skill list; this maps it back to the id the
// table uses.
const std::string& Id(const CompetenceDemandee& c) {
    return ReferentielLivre().donnees().competences[c.entree].id;
}

// A set, so a skill found several times counts once and order does not matter.
std::set<std::string> Trouvees(const OffreLue& offre) {
    std::set<std::string> ids;
    for (const auto& c : offre.competences) ids.insert(Id(c));
    return ids;
}

// True when at least one kept question reports, through sonde, that it probes the skill.
bool Sondee(const ScriptOffre& s, const std::string& id) {
    return std::any_of(s.questions.begin(), s.questions.end(),
                       [&](const QuestionRetenue& q) { return q.question->sonde(id); });
}

// Searches only the script's body entries; fragments must already be converted with w.
bool Pose(const ScriptOffre& s, const std::string& fragment) {
    return std::any_of(s.script.Corps.begin(), s.script.Corps.end(),
                       [&](const std::string& entree) { return entree.find(fragment) != std::string::npos; });
}

// Whether the keyword stands in the text as the interview would find it: not
// only as a piece of a hyphenated word (« week » of « week-end »), which an
// answer keeps whole.
bool PasUnMorceau(const std::string& texte, const std::string& motCle) {
    // Letters are ASCII letters or digits, or bytes from 0xC0 up, where CP1252 places its accented
    // letters.
    const std::string bas = Minuscules(texte);
    const auto lettre = [&](size_t i) {
        const auto b = static_cast<unsigned char>(bas[i]);
        return std::isalnum(b) || b >= 0xC0;
    };
    bool morceau = false;
    // Every occurrence is tried, overlapping ones included; one touched on neither side by a
    // letter or hyphen is a whole word and settles the answer at once, otherwise it is noted only
    // if a hyphen touches it.
    for (size_t p = bas.find(motCle); p != std::string::npos; p = bas.find(motCle, p + 1)) {
        const size_t f = p + motCle.size();
        const bool avant = p > 0 && (lettre(p - 1) || bas[p - 1] == '-');
        const bool apres = f < bas.size() && (lettre(f) || bas[f] == '-');
        if (!avant && !apres) return true;
        morceau = morceau || (p > 0 && bas[p - 1] == '-') || (f < bas.size() && bas[f] == '-');
    }
    // False only when the keyword occurs, never alone, and at least once beside a hyphen: « week »
    // in « le week-end » is followed by « - », giving false. A missing keyword, or one found only
    // inside a longer word, gives true.
    return !morceau;
}

MotsCourants CourantsLivres() {
    return MotsCourants(TextFile::readLines(std::string(VOCAREL_SOURCE_DATA) + "/mots-courants.txt"));
}

class Offres : public testing::TestWithParam<Attendu> {};

TEST_P(Offres, leScriptEstCeluiDuPosteDeLOffre) {
    const Attendu& a = GetParam();
    const ScriptOffre s = ConstruitScript(TexteOffre(a.fichier), ReferentielLivre());
    EXPECT_EQ(s.offre.intitule, w(a.poste));
    // An empty family skips this check.
    if (*a.famille) {
        // Only the first principales families count as main ones.
        const auto principales =
            std::vector(s.offre.familles.begin(), s.offre.familles.begin() + s.offre.principales);
        EXPECT_NE(std::find(principales.begin(), principales.end(), a.famille), principales.end())
            << a.famille;
    }
    const auto trouvees = Trouvees(s.offre);
    for (const char* id : a.competences) EXPECT_TRUE(trouvees.count(id)) << "compétence non trouvée : " << id;
    for (const char* fragment : a.questions)
        EXPECT_TRUE(Pose(s, w(fragment))) << "question absente : " << fragment;
    const std::string poste = w(a.poste);
    for (const auto& entree : s.script.Corps) {
        // When the title takes elision, the body must never write « de » before it in full.
        if (Text::elidesBefore(poste)) {
            EXPECT_EQ(entree.find(" de " + poste), std::string::npos) << entree;
        }
        EXPECT_EQ(entree.find("{poste}"), std::string::npos) << entree;
    }
    // Each keyword a kept question relies on must stand in the offer as a whole word, not only
    // inside a hyphenated one.
    const std::string texte = TexteOffre(a.fichier);
    for (const auto& q : s.questions)
        for (const auto& motCle : q.motsCles) EXPECT_TRUE(PasUnMorceau(texte, motCle)) << motCle;
    EXPECT_GE(s.questions.size(), 20u);
    EXPECT_LE(s.questions.size(), 30u);
    // The first opening must name the job, with « de » joined to the title through Text::elide.
    EXPECT_NE(s.script.Debuts.front().find(w(" au poste ") + Text::elide("de", w(a.poste))),
              std::string::npos)
        << s.script.Debuts.front();
}

// The script is one the program takes as it is: no finding of the checker, not
// even a warning, guidance for every question, and an interview on it runs.
TEST_P(Offres, leScriptPasseLeVerificateurEtPorteUnEntretien) {
    const ScriptOffre s = ConstruitScript(TexteOffre(GetParam().fichier), ReferentielLivre());
    // Written lines are what the checker, LitConseils and EssaieReponse read, so every later check
    // goes through the written script.
    const LineList lignes = EcritScript(s.script);
    for (const auto& c : VerifieScript(lignes, CourantsLivres()))
        ADD_FAILURE() << c.ligne << ": " << c.message;
    const auto conseils = LitConseils(lignes);
    // One guidance per kept question, with both what is sought and an example.
    ASSERT_EQ(conseils.size(), s.questions.size());
    for (const auto& c : conseils) EXPECT_FALSE(c.cherche.empty() || c.exemple.empty());

    // Classic: an answer that says a keyword of the offer calls up the question bearing it.
    const auto k = static_cast<size_t>(std::find_if(s.questions.begin(), s.questions.end(),
                                                    [](const auto& r) { return !r.motsCles.empty(); }) -
                                       s.questions.begin());
    // k is the index of the first question with keywords, or the question count when none has any,
    // which this rejects.
    ASSERT_LT(k, s.questions.size());
    const std::string& motCle = s.questions[k].motsCles.front();
    const Essai essai = EssaieReponse(
        lignes, w("Dans mon dernier poste, je m'occupais de ") + motCle + w(" avec mon équipe."));
    ASSERT_FALSE(essai.appels.empty()) << motCle;
    const std::string& entree = s.script.Corps[k];
    // Body entry k belongs to question k; its question text follows the first « / », and it must
    // be the first call the answer triggers.
    EXPECT_EQ(essai.appels.front().question, entree.substr(entree.find('/') + 1));

    // Guided: the interview draws its length (15 to 24 answers), asks, and closes.
    LineList reponses(
        30, w("Par exemple, l'an dernier j'ai organisé les livraisons et réduit les retards de 20 %."));
    // Thirty answers outnumber the longest interview of 24, so some are left unused, which
    // ignorees checks.
    const EssaiGuide guide = EssaieEntretienGuide(lignes, reponses, CoachDuDepot());
    EXPECT_GE(guide.reponses.size(), 15u);
    EXPECT_GT(guide.ignorees, 0u);
    EXPECT_GT(guide.score, 0);
}

// Instance names come from the file name with hyphens turned to underscores, since gtest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Table, Offres, testing::ValuesIn(kOffres), [](const auto& p) {
    std::string nom = p.param.fichier;
    std::replace(nom.begin(), nom.end(), '-', '_');
    return nom;
});

// Over all the offers: the share of the skills the adviser expects that the
// script questions, and the share of the questions that probe something the
// offer asks (the classic questions, which name the job, counted apart).
TEST(OffresEnsemble, couvertureEtPertinence) {
    // Expected skills and those probed, kept questions and those linked to the offer, then the
    // same two counts leaving classic questions out.
    size_t attendues = 0, sondees = 0, questions = 0, liees = 0, propres = 0, propresLiees = 0;
    for (const Attendu& a : kOffres) {
        const ScriptOffre s = ConstruitScript(TexteOffre(a.fichier), ReferentielLivre());
        // Adding the bool from Sondee counts 1 for each probed skill.
        for (const char* id : a.competences) attendues += 1, sondees += Sondee(s, id);
        const auto trouvees = Trouvees(s.offre);
        for (const auto& q : s.questions) {
            // A question is linked when one of its skills was found in the offer.
            const bool lie = std::any_of(q.question->competences.begin(), q.question->competences.end(),
                                         [&](const std::string& c) { return trouvees.count(c) != 0; });
            questions += 1;
            // Classic questions count as linked in the overall share but are left out of the
            // second one.
            liees += lie || q.question->classique();
            if (q.question->classique()) continue;
            propres += 1;
            propresLiees += lie;
        }
    }
    const double couverture = double(sondees) / double(attendues);
    const double pertinence = double(liees) / double(questions);
    const double pertinencePropre = double(propresLiees) / double(propres);
    std::printf("compétences attendues questionnées : %zu/%zu (%.1f %%)\n", sondees, attendues,
                100 * couverture);
    std::printf(
        "questions liées à l'offre : %zu/%zu (%.1f %%) ; hors questions classiques : %zu/%zu (%.1f %%)\n",
        liees, questions, 100 * pertinence, propresLiees, propres, 100 * pertinencePropre);
    // Both shares must reach 0.8: 40 probed skills out of 50 expected passes, 39 would not.
    EXPECT_GE(couverture, 0.8);
    EXPECT_GE(pertinencePropre, 0.8);
}

TEST(OffresEnsemble, uneOffreDonneToujoursLeMemeScript) {
    // Two builds of the same text must give equal scripts.
    const std::string texte = TexteOffre("macon");
    EXPECT_EQ(ConstruitScript(texte, ReferentielLivre()).script,
              ConstruitScript(texte, ReferentielLivre()).script);
}

TEST(OffresEnsemble, uneOffreTropCourteEstRefuseeAvecUnMessage) {
    // An empty text, a title alone and one sentence must each be refused with a message saying the
    // offer is too short.
    for (const char* texte :
         {"", "Vendeuse (H/F)", "Nous recrutons une vendeuse motivée pour notre magasin."}) {
        try {
            ConstruitScript(w(texte), ReferentielLivre());
            ADD_FAILURE() << texte;
        } catch (const VocarelError& e) {
            EXPECT_NE(e.message().find(w("trop courte")), std::string::npos) << e.message();
        }
    }
}

}  // namespace

namespace {

// Faults found reading the scripts: « prendre en charge les appels » is no
// carrying of loads, « les logiciels » of a support job no office suite, and a
// support technician is not asked why he likes software development.
TEST(OffresEnsemble, rienNEstDemandeQueLOffreNeDemandePas) {
    // Here the checks are for absence: two skills that must not be found, and a question fragment
    // the script must not contain.
    const ScriptOffre s = ConstruitScript(TexteOffre("technicien-support"), ReferentielLivre());
    const auto trouvees = Trouvees(s.offre);
    EXPECT_FALSE(trouvees.count("manutention"));
    EXPECT_FALSE(trouvees.count("bureautique"));
    EXPECT_FALSE(Pose(s, w("développement logiciel")));
}

}  // namespace
