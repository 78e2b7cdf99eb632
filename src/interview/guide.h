#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/linelist.h"

class Coach;
class Entretien;

// « Entraînement guidé »: what the recruiter does beyond the script when it
// behaves like a good interviewer. The engine (Entretien) consults it at each
// answer of an interview started with it; without it the engine runs the
// classic interview, draw for draw. The engine itself keeps which questions
// were asked, gives the last reply to a conclusion, and asks at most one
// follow-up per question.
class Guide {
public:
    explicit Guide(const Coach& coach);

    // A keyword that calls up nothing: one word (no blank inside) among the
    // common words, which an answer holds almost every time. Keywords of
    // several words are kept.
    bool Ignore(std::string_view motCle) const;

    // The follow-up to an answer, from relances.txt; empty when it needs none.
    // After criticism of a former employer: what was learnt. None after a
    // question that asks for a fact or a yes or no (availability, a start
    // date), nor to an answer that asks the recruiter questions. Otherwise
    // the coach's lacks: a concrete example (never after a precise one), then
    // a result. A criterion's phrases come in turn: none said twice in an
    // interview (`dites`: the follow-ups said so far) while another remains.
    std::string Relance(std::string_view question, std::string_view reponse,
                        const std::vector<std::string>& dites = {}) const;

    // What the recruiter says before the next phrase when the answer asked
    // questions: it takes note of them (« nous y reviendrons »), or at the
    // conclusion thanks for them; empty when the answer asks none.
    std::string Accueil(std::string_view reponse, bool conclusion) const;

private:
    // The criterion's phrase to say now, given those said; empty when it has none.
    std::string Phrase(std::string_view critere, const std::vector<std::string>& dites) const;

    const Coach& coach_;
};

// Whether a recruiter phrase asks for a fact or a yes or no: an example
// would answer nothing it asked.
bool QuestionFermee(std::string_view phrase);

// Whether the candidate's answer asks the recruiter something.
bool PoseDesQuestions(std::string_view reponse);

// The question a guided interview keeps for its end (« Avez-vous des
// questions ? »): its place in the script's questions, or -1 when there is none.
int QuestionDeFin(const LineList& questions);

// « Question 4 sur 12 »: the phrase the candidate answers now among the
// phrases of a guided interview before its conclusion (the opening phrase is
// the first); empty when no interview runs.
std::string CompteQuestions(const Entretien& entretien);

// Whether a recruiter phrase asks the candidate to present themselves
// (« présentez-vous », « parlez-moi de vous », « de votre parcours »...).
bool DemandePresentation(std::string_view phrase);
