#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

// What the French dictionary says a word can be, out of context: hunspell-fr
// tags each entry and each ending with its part of speech, tense and person.
namespace Nature {
enum : uint32_t {
    Nom = 1u << 0,
    NomPropre = 1u << 1,
    Adjectif = 1u << 2,
    VerbeConjugue = 1u << 3,  // any finite form: present, past, future, conditional, imperative
    Participe = 1u << 4,
    Infinitif = 1u << 5,
    Adverbe = 1u << 6,
    Determinant = 1u << 7,
    Pronom = 1u << 8,
    Preposition = 1u << 9,
    Conjonction = 1u << 10,
    Nombre = 1u << 11,
    Imparfait = 1u << 12,  // among the finite forms
    Present = 1u << 13,
    PremierePersonne = 1u << 14,  // a finite form of the first person singular
};
}

struct AnalyseMot {
    uint32_t natures = 0;
    std::string lemmeVerbe;  // folded infinitive when the word can be a verb form
    std::string lemmeNom;    // folded lemma when it can be a noun or an adjective
    bool connu = false;      // the dictionary knows the word (as typed, or with its accents restored)

    bool est(uint32_t n) const { return (natures & n) != 0; }
};

// The French dictionary (Debian's hunspell-fr, read through libhunspell), for
// the coach's grammar and the answer box's spelling. Loading takes most of a
// second, so the program loads it on a thread of its own; a word's analysis
// is kept once made, since the dictionary takes tens of microseconds a word.
// Safe to share between threads. Words in and out are Windows-1252.
class Lexique {
public:
    // The dictionary of the two files, or nothing when either cannot be read.
    static std::unique_ptr<Lexique> Charge(const std::string& aff, const std::string& dic);
    // Debian's French dictionary where the package puts it, or nothing.
    static std::unique_ptr<Lexique> ChargeSysteme();
    ~Lexique();

    AnalyseMot analyse(std::string_view mot) const;
    // Spelled right, or right once its accents are put back: typing without accents is no fault.
    bool connu(std::string_view mot) const;
    std::vector<std::string> suggestions(std::string_view mot) const;
    // A word of the user's own, known from now on (the caller keeps the user's list).
    void ajoute(std::string_view mot);

private:
    explicit Lexique(std::unique_ptr<Hunspell> h);
    AnalyseMot calcule(const std::string& utf8) const;
    bool connuSansAccents(const std::string& utf8) const;

    mutable std::mutex verrou_;
    std::unique_ptr<Hunspell> hunspell_;
    mutable std::unordered_map<std::string, AnalyseMot> analyses_;  // by the word as typed
    mutable std::unordered_map<std::string, bool> orthographe_;
    static constexpr size_t kGardes = 100000;  // emptied when full, so that a long session stays small
};
