/*
 * Runs one recruiter interview from a script's text, either classic or guided by a Guide, and
 * keeps an analysis of every counted answer. Commence fixes the guide for the interview, drops the
 * keywords that guide ignores and reserves the question kept for the end. It also sizes the
 * per-question asked flags and call marks. For each answer, Repond fills courante_: Reponse
 * records the reply and the keywords that called it up, and CalculScore records the points and the
 * range of score words found. Repond then appends the analysis and that range together, and
 * analyses() later fills in the words' texts from those ranges.
 */
#include "interview/entretien.h"

#include <algorithm>
#include <span>

#include "interview/answer.h"
#include "interview/guide.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"

namespace {

const std::string& Tire(Hasard& hasard, const LineList& liste) {
    // at() throws std::out_of_range on an empty list, so callers that need their own message test
    // for emptiness first.
    return liste.at(static_cast<size_t>(hasard.Tirage(static_cast<int>(liste.size()))));
}

}  // namespace

// The bands must rise, since the first one that holds the length wins. With the default table, a
// length of 25 earns 5, and a length past 999 earns kPointsAuDela.
int EcartLongueur(size_t longueur, std::span<const PalierLongueur> paliers) {
    for (const auto& palier : paliers)
        if (longueur <= static_cast<size_t>(palier.jusqua)) return palier.points;
    return kPointsAuDela;
}

Entretien::Entretien(Hasard& hasard, VueEntretien& vue, OffreScore& offre)
    : hasard_(hasard), vue_(vue), offre_(offre) {}

bool Entretien::Prepare(const LineList& script) {
    if (script.size() < 3) return false;
    NbReponses = 0;
    Score = 100;
    TotalMots = 0;
    // The analyses, the found score words and the count of filled analyses are cleared together,
    // because analyses() reads motsTrouves_ through plagesMots_ by analysis number.
    analyses_.clear();
    motsFaits_ = 0;
    motsTrouves_.clear();
    plagesMots_.clear();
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
    listes_ = ListesEntretien();
    replique_.clear();
    vue_.VideTranscript();
    vue_.AfficheEcho("");  // the last candidate's words are not shown to the next one
    vue_.AjouteTranscript(Prenom + " " + Nom);
    LitScriptEntretien(script, listes_);
    // The guide is fixed when the interview starts, so a Guidage call during an interview only
    // affects the next one.
    guide_ = guideChoisi_;
    relancee_ = false;
    if (guide_)
        std::erase_if(listes_.IndexMotsCles, [this](const std::string& entree) {
            std::string_view cle;
            ReferenceIndex(entree, &cle);
            return guide_->Ignore(cle);
        });
    // posees_ and appelee_ have one slot per question, and Reponse indexes them by question
    // number.
    posees_.assign(listes_.Questions.size(), false);
    // For a classic interview finale_ stays -1, so no question is held back.
    finale_ = guide_ ? QuestionDeFin(listes_.Questions) : -1;
    appelee_.assign(listes_.Questions.size(), 0);
    index_.Construit(listes_.IndexMotsCles, listes_.Questions.size());
    analyses();  // words found so far are read from the lists they were found with
    mots_.Construit(listes_.MotsPositifs, listes_.MotsNegatifs);

    if (listes_.Intros.empty())
        throw VocarelError(Cp1252::fromUtf8("Le script ne contient aucune phrase d'introduction."));
    std::string phrase = Tire(hasard_, listes_.Intros);
    if (const auto place = phrase.find("[TITRE]"); place != std::string::npos)
        phrase.replace(place, 7, Titre);
    vue_.AfficheRecruteur(phrase);
    vue_.AjouteTranscript(phrase);
    // Keeping the introduction as replique_ lets the first answer's analysis name it as the
    // question answered.
    replique_ = std::move(phrase);
    return true;
}

void Entretien::Repond(const std::string& brute) {
    if (!reponseOuverte()) return;
    const std::string preparee = PrepareReponse(brute);
    vue_.AfficheEcho(brute);
    vue_.AjouteTranscript(brute);
    lignesScoreDues_ = false;
    courante_ = AnalyseReponse();
    courante_.numero = NbReponses + 1;
    courante_.question = replique_;
    courante_.reponse = brute;
    Reponse(preparee);
    CalculScore(preparee);
    ++NbReponses;
    analyses_.push_back(std::move(courante_));
    // The range is pushed alongside the analysis, so plagesMots_ and analyses_ stay the same
    // length, which analyses() relies on.
    plagesMots_.push_back(plageCourante_);
    if (NbReponses > MaxReponses) etat_ = Etat::Clos;
    if (lignesScoreDues_) {
        lignesScoreDues_ = false;
        for (const auto& ligne : LignesScore()) vue_.AjouteTranscript(ligne);
    }
}

void Entretien::Reponse(const std::string& preparee) {
    auto affiche = [this](std::string phrase, SuiteReponse suite) {
        // The candidate's own questions are taken note of before the next phrase.
        if (guide_ && suite != SuiteReponse::Relance && suite != SuiteReponse::Ecoute)
            if (const std::string accueil =
                    guide_->Accueil(courante_.reponse, suite == SuiteReponse::Conclusion);
                !accueil.empty())
                phrase = accueil + " " + phrase;
        vue_.AfficheRecruteur(phrase);
        vue_.AjouteTranscript(phrase);
        replique_ = phrase;
        courante_.replique = phrase;
        courante_.suite = suite;
        // "Je vous écoute..." leaves the question being answered as it was.
        if (suite != SuiteReponse::Ecoute) relancee_ = suite == SuiteReponse::Relance;
    };
    courante_.motsCles.clear();
    const bool conclusion = NbReponses >= MaxReponses;
    // A guided interview's last question is the one kept for the end, never a follow-up.
    const bool derniere = guide_ && NbReponses + 1 == MaxReponses;
    if (derniere && finale_ >= 0) {
        const auto q = static_cast<size_t>(finale_);
        posees_[q] = true;
        std::string phrase = listes_.Questions[q];
        if (phrase.starts_with('*')) phrase.erase(0, 1);
        affiche(phrase, SuiteReponse::Hasard);
        return;
    }
    // A guided interview ends on its conclusion, even after a short answer.
    if (preparee.size() <= 4 && !(guide_ && conclusion)) {
        affiche(Cp1252::fromUtf8("Je vous écoute..."), SuiteReponse::Ecoute);
        return;
    }

    // A follow-up is only offered when the phrase being answered was not itself one, so each
    // question is followed up at most once.
    if (guide_ && !conclusion && !relancee_ && !derniere) {
        if (std::string relance = guide_->Relance(replique_, courante_.reponse, relancesDites());
            !relance.empty()) {
            affiche(relance, SuiteReponse::Relance);
            return;
        }
    }

    trouvees_.clear();
    // A guided interview's last reply is its conclusion: no keyword is looked for.
    const auto occurrences = guide_ && conclusion ? std::vector<IndexReponses::Occurrence>()
                                                  : index_.Cherche(SansAccents(preparee));
    std::vector<size_t> places;  // of trouvees_ in Questions
    // appel_ numbers this search, so the marks an earlier answer left in appelee_ do not count as
    // calls made now.
    ++appel_;
    for (const auto& occurrence : occurrences) {
        // Construit kept only entries that designate a question.
        const auto q = static_cast<size_t>(occurrence.question);
        std::string& question = listes_.Questions[q];
        // Questions already starred, already asked in guided mode, or reserved for the end are not
        // called up.
        if (question.starts_with('*') || posees_[q] || static_cast<int>(q) == finale_) continue;
        trouvees_.push_back(question);
        places.push_back(q);
        question.insert(0, 1, '*');
        appelee_[q] = appel_;
    }
    if (!trouvees_.empty()) {
        // Every keyword of the answer that designates a question called up here is named.
        for (const auto& occurrence : occurrences) {
            // Only keywords whose question was newly called up by this answer are named; a keyword
            // that hit an already starred question is left out.
            if (appelee_[static_cast<size_t>(occurrence.question)] != appel_) continue;
            std::string_view cle;
            ReferenceIndex(listes_.IndexMotsCles[static_cast<size_t>(occurrence.entree)], &cle);
            std::string motCle = Text::trim(cle);
            if (std::find(courante_.motsCles.begin(), courante_.motsCles.end(), motCle) ==
                courante_.motsCles.end())
                courante_.motsCles.push_back(std::move(motCle));
        }
        const auto tiree = static_cast<size_t>(hasard_.Tirage(static_cast<int>(trouvees_.size())));
        // Only the question shown counts as asked. The others keep their star, so no keyword calls
        // them again, but TireNonPosee may still draw them.
        if (guide_) posees_[places.at(tiree)] = true;
        affiche(trouvees_.at(tiree), SuiteReponse::MotCle);
        return;
    }

    const LineList& liste = conclusion ? listes_.Conclusions : listes_.Questions;
    if (liste.empty())
        throw VocarelError(Cp1252::fromUtf8(conclusion ? "Le script ne contient aucune conclusion."
                                                       : "Le script ne contient aucune question."));
    // A guided interview draws among questions not yet asked; a classic one, or any conclusion,
    // draws from the whole list.
    std::string phrase = guide_ && !conclusion ? liste[TireNonPosee()] : Tire(hasard_, liste);
    if (phrase.starts_with('*')) phrase.erase(0, 1);
    affiche(phrase, conclusion ? SuiteReponse::Conclusion : SuiteReponse::Hasard);
    if (conclusion) lignesScoreDues_ = true;
}

std::vector<std::string> Entretien::relancesDites() const {
    std::vector<std::string> dites;
    for (const auto& a : analyses_)
        if (a.suite == SuiteReponse::Relance) dites.push_back(a.replique);
    return dites;
}

size_t Entretien::TireNonPosee() {
    std::vector<size_t> libres;
    for (size_t q = 0; q < posees_.size(); ++q)
        if (!posees_[q] && (static_cast<int>(q) != finale_ || posees_.size() == 1)) libres.push_back(q);
    if (libres.empty()) {
        // After the reset at least one question is free: an empty list was refused before this
        // call, and a lone question is drawn even when it is the reserved one.
        std::fill(posees_.begin(), posees_.end(), false);  // every question was asked: a new round
        return TireNonPosee();
    }
    const size_t q = libres[static_cast<size_t>(hasard_.Tirage(static_cast<int>(libres.size())))];
    posees_[q] = true;
    return q;
}

void Entretien::CalculScore(const std::string& preparee) {
    AnalyseReponse& a = courante_;
    // The length counts the two framing blanks, like the bands in EcartLongueur.
    a.longueur = static_cast<int>(preparee.size());
    a.pointsLongueur = EcartLongueur(preparee.size());
    const size_t debut = motsTrouves_.size();
    // Points appends the numbers of the score words it finds to motsTrouves_, so the range from
    // debut to the new size is this answer's share.
    a.ecart = a.pointsLongueur + mots_.Points(preparee, motsTrouves_);
    plageCourante_ = {debut, motsTrouves_.size()};
    a.mots = CompteMots(preparee);
    Score += a.ecart;
    TotalMots += a.mots;
    // The analysis keeps the running score after this answer, not just its change.
    a.score = Score;
}

const std::vector<AnalyseReponse>& Entretien::analyses() const {
    // motsFaits_ moves forward, so each analysis gets its words once. Both members are mutable,
    // which lets this const getter do the work.
    for (; motsFaits_ < analyses_.size(); ++motsFaits_) {
        const auto [debut, fin] = plagesMots_[motsFaits_];
        AnalyseReponse& a = analyses_[motsFaits_];
        mots_.Mots(std::span(motsTrouves_).subspan(debut, fin - debut), a.positifs, a.negatifs);
    }
    return analyses_;
}

int Entretien::MoyenneMots() const {
    if (NbReponses == 0) return 0;
    const long long total = TotalMots, n = NbReponses;
    long long q = total / n, r = total % n;
    // Integer division truncates toward zero. A negative total such as -7 over 2 gives q -3, r -1,
    // which this turns into q -4, r 1.
    if (r < 0) {  // floor division, so that the rounding below reads one way
        --q;
        r += n;
    }
    // This rounds half to even: a total of 25 words over 10 answers stays 2, while 35 over 10
    // becomes 4.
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
    // The flag is cleared only after MeilleurScore returns.
    offreDue_ = false;
}

void Entretien::Terminer() {
    FinDial();
    // Closing comes after FinDial, so if the offer throws, the state stays as it was.
    etat_ = Etat::Clos;
}
