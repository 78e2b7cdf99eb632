/*
 * Runs one recruiter interview from a script's text. Prepare resets the counters and draws the
 * answer limit. Commence then reads the script's lists, builds the keyword index and the
 * score-word matcher, and shows an introduction. Each Repond prepares and echoes the typed answer,
 * and Reponse chooses the reply: a question called up by a keyword, otherwise a random question,
 * or a conclusion once the limit is reached. CalculScore then scores the answer. After a
 * conclusion the score lines go to the transcript, and FinDial offers the score to the best-scores
 * table once per started interview.
 */
#include "interview/engine.h"

#include "interview/answer.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

namespace {

const std::string& Tire(Hasard& hasard, const LineList& liste) {
    // at() throws std::out_of_range on an empty list, so callers that need their own message test
    // for emptiness first.
    return liste.at(static_cast<size_t>(hasard.Tirage(static_cast<int>(liste.size()))));
}

// The score change for a prepared answer of l characters, framing blanks included.
int EcartLongueur(size_t l) {
    // The bands are inclusive upper bounds tried in order: a length of 25 passes 10 and 20 and
    // earns 5, while 1000 or more earns nothing.
    if (l <= 10) return -5;
    if (l <= 20) return 0;
    if (l <= 30) return 5;
    if (l <= 50) return 10;
    if (l <= 70) return 15;
    if (l <= 999) return 20;
    return 0;
}

}  // namespace

Entretien::Entretien(Hasard& hasard, VueEntretien& vue, OffreScore& offre)
    : hasard_(hasard), vue_(vue), offre_(offre) {}

bool Entretien::Prepare(const LineList& script) {
    if (script.size() < 3) return false;
    NbReponses = 0;
    Score = 100;
    TotalMots = 0;
    // Each interview draws its own limit, so the number of questions before the conclusion varies
    // from one run to the next.
    MaxReponses = 15 + hasard_.Tirage(10);
    return true;
}

bool Entretien::Commence(const std::string& nom, const std::string& prenom, const std::string& titre,
                         const LineList& script) {
    if (nom.empty()) return false;
    Nom = nom;
    Prenom = prenom;
    Titre = titre;
    etat_ = Etat::EnCours;
    offreDue_ = true;
    lignesScoreDues_ = false;
    // The lists are reset before reading, so no entry of an earlier script survives into this
    // interview.
    listes = ListesEntretien();
    vue_.VideTranscript();
    vue_.AjouteTranscript(Prenom + " " + Nom);
    LitScriptEntretien(script, listes);
    index_.Construit(listes.IndexMotsCles, listes.Questions.size());
    mots_.Construit(listes.MotsPositifs, listes.MotsNegatifs);

    if (listes.Intros.empty())
        throw VocarelError(Cp1252::fromUtf8("Le script ne contient aucune phrase d'introduction."));
    std::string phrase = Tire(hasard_, listes.Intros);
    if (const auto place = phrase.find("[TITRE]"); place != std::string::npos)
        phrase.replace(place, 7, Titre);
    vue_.AfficheRecruteur(phrase);
    vue_.AjouteTranscript(phrase);
    return true;
}

void Entretien::Repond(const std::string& brute) {
    if (!reponseOuverte()) return;
    const std::string preparee = PrepareReponse(brute);
    vue_.AfficheEcho(brute);
    vue_.AjouteTranscript(brute);
    // This is cleared before Reponse, so only a conclusion given in this very reply asks for the
    // score lines.
    lignesScoreDues_ = false;
    Reponse(preparee);
    CalculScore(preparee);
    ++NbReponses;
    // The test is >, so with MaxReponses 20 the 21st answer closes the interview. That answer's
    // reply saw NbReponses 20 and was a conclusion, unless a keyword called up a question, in
    // which case the interview closes without score lines.
    if (NbReponses > MaxReponses) etat_ = Etat::Clos;
    if (lignesScoreDues_) {
        lignesScoreDues_ = false;
        for (const auto& ligne : LignesScore()) vue_.AjouteTranscript(ligne);
    }
}

void Entretien::Reponse(const std::string& preparee) {
    auto affiche = [this](const std::string& phrase) {
        vue_.AfficheRecruteur(phrase);
        vue_.AjouteTranscript(phrase);
    };
    // A short answer still goes on to be scored and counted by Repond; only the reply is a prompt.
    if (preparee.size() <= 4) {
        affiche(Cp1252::fromUtf8("Je vous écoute..."));
        return;
    }

    Trouvees.clear();
    // Every question whose keyword occurs in the answer is collected. Marking it with '*' keeps
    // any keyword from calling it up again in this interview.
    for (const auto& occurrence : index_.Cherche(SansAccents(preparee))) {
        // The lists are public: a caller may have shortened Questions since the start.
        if (static_cast<size_t>(occurrence.question) >= listes.Questions.size()) continue;
        std::string& question = listes.Questions[occurrence.question];
        if (question.starts_with('*')) continue;
        Trouvees.push_back(question);
        question.insert(0, 1, '*');
    }
    if (!Trouvees.empty()) {
        affiche(Tire(hasard_, Trouvees));
        return;
    }

    // The fall-back is a conclusion once NbReponses has reached the limit, and a random question
    // before that.
    const bool conclusion = NbReponses >= MaxReponses;
    const LineList& liste = conclusion ? listes.Conclusions : listes.Questions;
    if (liste.empty())
        throw VocarelError(Cp1252::fromUtf8(conclusion ? "Le script ne contient aucune conclusion."
                                                       : "Le script ne contient aucune question."));
    std::string phrase = Tire(hasard_, liste);
    // A randomly drawn question may carry the '*' of an earlier keyword call. Only this copy loses
    // it; the list keeps the mark.
    if (phrase.starts_with('*')) phrase.erase(0, 1);
    affiche(phrase);
    if (conclusion) lignesScoreDues_ = true;
}

void Entretien::CalculScore(const std::string& preparee) {
    // For example, an answer prepared to 25 characters with 2 positive words and 1 negative word
    // changes Score by 5 + 20 - 10 = +15.
    Score += EcartLongueur(preparee.size());
    const MotsScore::Compte compte = mots_.Cherche(preparee);
    Score += 10 * compte.positifs - 10 * compte.negatifs;
    TotalMots += CompteMots(preparee);
}

int Entretien::MoyenneMots() const {
    if (NbReponses == 0) return 0;
    const long long total = TotalMots, n = NbReponses;
    long long q = total / n, r = total % n;
    if (r < 0) {  // floor division, so that the rounding below reads one way
        --q;
        r += n;
    }
    // This rounds half to even: a total of 25 words over 10 answers gives q 2, r 5, and stays 2,
    // while 35 over 10 gives q 3, r 5, and becomes 4.
    if (2 * r > n || (2 * r == n && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

LineList Entretien::LignesScore() const {
    return {"", "Votre score", Cp1252::fromUtf8("Vous avez réalisé ") + Text::toString(Score) + " points",
            Cp1252::fromUtf8("Longueur moyenne d'une réponse : ") + Text::toString(MoyenneMots()) + " mots"};
}

void Entretien::FinDial() {
    for (const auto& ligne : LignesScore()) vue_.AjouteTranscript(ligne);
    if (!offreDue_) return;
    offre_.MeilleurScore(Nom + " " + Prenom, Score);
    offreDue_ = false;
}

void Entretien::Terminer() {
    // Closing comes after FinDial, so if the offer throws, the state stays as it was.
    FinDial();
    etat_ = Etat::Clos;
}
