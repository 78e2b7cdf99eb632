#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "interview/analyse.h"
#include "interview/hasard.h"
#include "interview/matcher.h"
#include "interview/script.h"
#include "text/linelist.h"

// The score change for an answer's length: a prepared answer (trimmed, with
// its two framing blanks) of at most `jusqua` characters earns `points`, the
// first band that holds it; past the last band it earns kPointsAuDela. The
// summary's advice quotes this table.
struct PalierLongueur {
    int jusqua;
    int points;
};
inline constexpr PalierLongueur kPaliersLongueur[] = {{10, -5}, {20, 0},  {30, 5},
                                                      {50, 10}, {70, 15}, {999, 20}};
inline constexpr int kPointsAuDela = 0;
// The blanks PrepareReponse puts around a trimmed answer, which the bands count.
inline constexpr int kCadreReponse = 2;
int EcartLongueur(size_t longueur, std::span<const PalierLongueur> paliers = kPaliersLongueur);

// What the interview writes to: the dialogue window binds these to its boxes.
class VueEntretien {
public:
    virtual ~VueEntretien() = default;
    virtual void AfficheRecruteur(const std::string& phrase) = 0;  // recruiter box, replaced
    virtual void AfficheEcho(const std::string& reponse) = 0;      // echo box, replaced
    virtual void VideTranscript() = 0;
    virtual void AjouteTranscript(const std::string& ligne) = 0;  // appended; marks it modified
};

// Where an ended interview offers its result (the best-scores table).
class OffreScore {
public:
    virtual ~OffreScore() = default;
    virtual void MeilleurScore(const std::string& nom, int score) = 0;
};

// One interview at a time, from a script text to its score lines.
class Guide;

class Entretien {
public:
    enum class Etat { Aucun, EnCours, Clos };

    Entretien(Hasard& hasard, VueEntretien& vue, OffreScore& offre);

    // Start, before the identity dialog: false, with nothing changed, when the
    // script has fewer than 3 lines ("Aucun script n'est chargé"); otherwise
    // resets the counters and the analyses, and draws MaxReponses.
    bool Prepare(const LineList& script);

    // Start, after the identity dialog: false when the name is empty (nothing
    // else changes). Otherwise the interview runs from here on, its lists are
    // read from the script, the matchers built and the opening phrase is shown;
    // a script without an Introduction entry throws VocarelError after the
    // state is set, the lists read and the transcript's first line written.
    // An interview started here offers its score once (see FinDial).
    bool Commence(const std::string& nom, const std::string& prenom, const std::string& titre,
                  const LineList& script);

    // The interviews Commence starts from now on are guided by `guide`
    // (« Entraînement guidé »), or classic when it is null. A guided one
    // drops the keywords the guide ignores, asks no question twice while
    // unused ones remain, follows up an answer once when the guide asks it
    // (the follow-up is a question: it is counted and answered), keeps the
    // script's « Avez-vous des questions ? » for the last question, and gives
    // the last answer a conclusion, keyword or not.
    void Guidage(const Guide* guide) { guideChoisi_ = guide; }
    // Whether the interview started last is guided.
    bool guide() const { return guide_ != nullptr; }

    // One submitted answer, as typed; ignored unless the interview runs.
    // Echoes it, replies, scores and counts it, and appends its analysis; the
    // answer past MaxReponses closes the interview, and when its reply was a
    // conclusion the score lines follow, with this answer scored and counted.
    // A reply drawn from an empty list throws VocarelError after the echo,
    // before the scoring: the answer is neither counted nor analysed.
    void Repond(const std::string& brute);

    // The reply to one prepared answer. A conclusion (the fall-back at or past
    // MaxReponses) leaves the score lines due for Repond to write.
    void Reponse(const std::string& preparee);
    // Scores one answer from the parts of its analysis: the change of Score is
    // the analysis's change, so the two cannot disagree.
    void CalculScore(const std::string& preparee);

    // Appends the score lines; offers Nom + " " + Prenom and Score to the
    // best-scores table only once per started interview. An offer that throws
    // does not count: the exception propagates and a later call offers again.
    void FinDial();
    void Terminer();

    // Mean words per counted answer, halves to the even neighbour; 0 when none.
    int MoyenneMots() const;
    LineList LignesScore() const;

    Etat etat() const { return etat_; }
    bool reponseOuverte() const { return etat_ == Etat::EnCours; }
    // Whether FinDial would still offer the score of the started interview.
    bool offreDue() const { return offreDue_; }

    // Intros, Questions, IndexMotsCles, Conclusions, MotsPositifs, MotsNegatifs:
    // read from the script at the start, changed only by the interview.
    const ListesEntretien& listes() const { return listes_; }
    // The recruiter's last phrase, which the next answer replies to.
    const std::string& replique() const { return replique_; }
    // The questions called up by the keywords of the last answer.
    const LineList& trouvees() const { return trouvees_; }
    // One analysis per counted answer, in order, since the last Prepare. The
    // scoring keeps only which score words it found; their texts are filled
    // in here, when asked, so that an answer costs no more for being analysed.
    const std::vector<AnalyseReponse>& analyses() const;

    std::string Nom, Prenom, Titre;
    int NbReponses = 0;
    int MaxReponses = 0;
    int Score = 0;
    int TotalMots = 0;

private:
    Hasard& hasard_;
    VueEntretien& vue_;
    OffreScore& offre_;
    Etat etat_ = Etat::Aucun;
    ListesEntretien listes_;
    LineList trouvees_;
    mutable std::vector<AnalyseReponse> analyses_;
    mutable size_t motsFaits_ = 0;                       // analyses whose words are filled in
    std::vector<int> motsTrouves_;                       // the score words found, answer after answer
    std::vector<std::pair<size_t, size_t>> plagesMots_;  // each analysis's part of motsTrouves_
    std::pair<size_t, size_t> plageCourante_;
    AnalyseReponse courante_;  // the answer being replied to and scored
    std::string replique_;     // the recruiter's last phrase
    // For each question, the last answer (numbered by appel_) that called it up.
    std::vector<unsigned> appelee_;
    unsigned appel_ = 0;
    // The guided interview's state: the questions asked, and whether the
    // phrase being answered is a follow-up.
    const Guide* guideChoisi_ = nullptr;
    const Guide* guide_ = nullptr;
    std::vector<bool> posees_;
    int finale_ = -1;  // the question kept for the end (« Avez-vous des questions ? »), or -1
    bool relancee_ = false;
    std::vector<std::string> relancesDites() const;  // the follow-ups of this interview so far
    size_t TireNonPosee();                           // a question not asked yet, or any once all were
    IndexReponses index_;                            // built from listes_ by Commence
    MotsScore mots_;
    bool offreDue_ = false;
    bool lignesScoreDues_ = false;
};
