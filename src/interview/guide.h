#pragma once

#include <string>
#include <string_view>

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

    // The follow-up to an answer the coach finds without a concrete example
    // (first) or without a result: the first phrase of relances.txt for that
    // criterion. Empty when the answer needs none or the list has none.
    std::string Relance(std::string_view question, std::string_view reponse) const;

private:
    const Coach& coach_;
};

// « Question 4 sur 12 »: the phrase the candidate answers now among the
// phrases of a guided interview before its conclusion (the opening phrase is
// the first); empty when no interview runs.
std::string CompteQuestions(const Entretien& entretien);

// Whether a recruiter phrase asks the candidate to present themselves
// (« présentez-vous », « parlez-moi de vous », « de votre parcours »...).
bool DemandePresentation(std::string_view phrase);
