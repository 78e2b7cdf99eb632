/*
 * Builds the recruiter script from an offer's text. ConstruitScript reads the offer, then fills
 * the script in a fixed order: the role line, the openings, the chosen questions with their
 * keywords and advice, the closings, and finally the scoring words. Every phrase has its « {poste}
 * » placeholders replaced by the title read from the offer. A single MotsCles object keeps the
 * folded keywords already handed out across all questions, so the order of the questions decides
 * which question gets a word that several could claim.
 */
#include "offre/constructeur.h"

#include <algorithm>
#include <set>

#include "offre/choixquestions.h"
#include "offre/fautedonnees.h"
#include "text/letters.h"
#include "text/text.h"

namespace {

// « {poste} » stands for the title; « de {poste} » is elided as French
// writes it (« poste d'agent »).
const char* const kOuvertures[] = {
    "Bonjour [TITRE], vous postulez au poste de {poste}. Installez-vous et parlez-moi de votre parcours.",
    "Bonjour [TITRE]. Qu'est-ce qui vous a donné envie de répondre à notre offre de {poste} ?",
    "Bienvenue [TITRE]. Nous recrutons pour le poste de {poste} : présentez-vous en quelques mots.",
    "Bonjour [TITRE], merci d'être venu pour ce poste de {poste}. Racontez-moi votre dernière expérience.",
    "Asseyez-vous, [TITRE]. Pour ce poste de {poste}, qu'est-ce qui vous distingue des autres candidats ?",
    "Bonjour [TITRE]. Avant de parler du poste de {poste}, dites-moi ce que vous savez de notre "
    "entreprise.",
};
const char* const kConclusions[] = {
    "Merci beaucoup. Nous rencontrons encore quelques candidats pour ce poste de {poste} ; vous aurez "
    "notre "
    "réponse d'ici la fin de la semaine.",
    "Je vous remercie pour cet échange. Si votre candidature au poste de {poste} est retenue, nous vous "
    "proposerons un second entretien.",
    "Très bien, nous allons nous arrêter là. Merci d'être venu, je vous recontacte rapidement.",
    "Merci pour votre franchise. Vous recevrez notre réponse par courriel dans les prochains jours.",
    "J'ai tout ce qu'il me faut. Je vous raccompagne, et nous revenons vers vous très vite.",
};
// Counted in every script, whatever the offer asks for.
const char* const kPositifsCommuns[] = {"motiv", "équipe", "sérieu", "exemple"};

// The « de {poste} » pass must run before the bare « {poste} » pass, or the elision would never
// apply and the text would read « de agent ». The 10 and 7 are the lengths of the two patterns.
// Each pass searches again from the start until no pattern is left.
std::string Remplace(std::string texte, const std::string& poste) {
    for (size_t p; (p = texte.find("de {poste}")) != std::string::npos;)
        texte.replace(p, 10, Text::elide("de", poste));
    for (size_t p; (p = texte.find("{poste}")) != std::string::npos;) texte.replace(p, 7, poste);
    return texte;
}

// Each model is turned from UTF-8 into Windows-1252 by Fr before the substitution, so that it
// matches the title, which is already Windows-1252. The models keep their order.
LineList Phrases(const auto& modeles, const std::string& poste) {
    LineList phrases;
    for (const char* m : modeles) phrases.push_back(Remplace(Fr(m), poste));
    return phrases;
}

// A word the interview can find in an answer: letters only, not too short, not common.
bool MotCleValable(const std::string& mot, const Referentiel& r) {
    // Rejects a word shorter than 3 bytes, a word on the common-words list, and a word whose root
    // appears in the phrases of more than one skill (see Referentiel::distinctif).
    if (mot.size() < 3 || r.courant(mot) || !r.distinctif(mot)) return false;
    return std::all_of(mot.begin(), mot.end(),
                       [](char c) {
                           const auto b = static_cast<unsigned char>(c);
                           // Bytes from 0xDF upward cover the lower-case accented letters of
                           // Windows-1252. Upper-case letters, digits and apostrophes therefore
                           // make a word invalid. A hyphen is accepted inside a word but not at
                           // either end, per the check below.
                           return (b >= 'a' && b <= 'z') || b >= 0xDF || c == '-';
                       }) &&
           mot.front() != '-' && mot.back() != '-';
}

// Keywords are the offer's own words first, then the lexicon's one-word phrases
// for the skill; a keyword calls up one question only, so each is given once.
class MotsCles {
public:
    // plafond caps the keywords of one question. donnes_ persists across calls to pour, so a word
    // given to an earlier question is refused to every later one.
    MotsCles(const ScriptOffre& s, const Referentiel& r, size_t plafond) : s_(s), r_(r), plafond_(plafond) {}

    // Builds the list in priority order until the cap is reached. A motivation question gets the
    // title's words. A skill question gets the offer's own words for that skill, then the
    // lexicon's one-word phrases, lowered. Any other classic question gets an empty list.
    std::vector<std::string> pour(const QuestionRetenue& q) {
        std::vector<std::string> mots;
        if (q.question->genre == Genre::Motivation) ajoute(mots, s_.offre.motsIntitule);
        if (q.competence.empty()) return mots;
        const auto& lexique = r_.donnees().competences;
        for (const auto& c : s_.offre.competences)
            if (lexique[c.entree].id == q.competence) ajoute(mots, c.mots);
        std::vector<std::string> simples;
        // Cherche's result is dereferenced directly, so q.competence must be an id present in the
        // lexicon. Phrases containing a space or an apostrophe are skipped because only single
        // words can serve as keywords.
        for (const auto& e : Cherche(lexique, q.competence)->expressions)
            if (e.find(' ') == std::string::npos && e.find('\'') == std::string::npos)
                simples.push_back(Minuscules(e));
        ajoute(mots, simples);
        return mots;
    }

private:
    // The cap is checked first. A word is recorded in donnes_ only once it is valid, and under its
    // folded form. insert(...).second is false when the word was already given to this question or
    // an earlier one.
    void ajoute(std::vector<std::string>& mots, const std::vector<std::string>& candidats) {
        for (const auto& mot : candidats)
            if (mots.size() < plafond_ && MotCleValable(mot, r_) && donnes_.insert(Letters::fold(mot)).second)
                mots.push_back(mot);
    }

    const ScriptOffre& s_;
    const Referentiel& r_;
    size_t plafond_;
    std::set<std::string> donnes_;  // folded, as the interview indexes them
};

// Joins with commas and no spaces: {"accueil","client"} gives « accueil,client », and an empty
// list gives an empty string.
std::string Joint(const std::vector<std::string>& mots) {
    std::string texte;
    for (const auto& mot : mots) texte += (texte.empty() ? "" : ",") + mot;
    return texte;
}

// Each Corps line is the keywords, a slash, then the question with the title put in, for example «
// accueil,client/… ». Conseils receives the matching advice at the same index, so the two lists
// stay parallel. s.questions must already be filled.
void Dialogue(ScriptOffre& s, const Referentiel& r, const ReglageScript& reglage) {
    MotsCles motsCles(s, r, reglage.motsCles);
    for (auto& q : s.questions) {
        q.motsCles = motsCles.pour(q);
        s.script.Corps.push_back(Joint(q.motsCles) + "/" + Remplace(q.question->texte, s.offre.intitule));
        s.script.Conseils.push_back(q.question->conseil);
    }
}

// Positifs takes the skills' words in the order of the offer's skills (most asked first), then the
// common words, with no duplicate, up to reglage.positifs. Once the list is full, the later words
// are dropped. Negatifs takes the general list minus any word already positive, with no cap.
void MotsScore(ScriptOffre& s, const Referentiel& r, const ReglageScript& reglage) {
    auto& positifs = s.script.Positifs;
    const auto ajoute = [&](const std::string& mot) {
        if (positifs.size() < reglage.positifs &&
            std::find(positifs.begin(), positifs.end(), mot) == positifs.end())
            positifs.push_back(mot);
    };
    for (const auto& c : s.offre.competences)
        for (const auto& mot : r.donnees().competences[c.entree].positifs) ajoute(mot);
    for (const char* mot : kPositifsCommuns) ajoute(Fr(mot));
    for (const auto& mot : r.donnees().negatifs)
        if (std::find(positifs.begin(), positifs.end(), mot) == positifs.end())
            s.script.Negatifs.push_back(mot);
}

}  // namespace

// LitOffre throws before anything else is built. The questions are chosen before Dialogue attaches
// their keywords.
ScriptOffre ConstruitScript(std::string_view texteOffre, const Referentiel& r, const ReglageScript& reglage) {
    ScriptOffre s;
    s.offre = LitOffre(texteOffre, r);
    const std::string& poste = s.offre.intitule;
    s.script.Qualite = Remplace(Fr("Recruteur pour le poste de {poste}"), poste);
    s.script.Debuts = Phrases(kOuvertures, poste);
    s.questions = ChoisitQuestions(s.offre, r, reglage);
    Dialogue(s, r, reglage);
    s.script.Fins = Phrases(kConclusions, poste);
    MotsScore(s, r, reglage);
    return s;
}
