#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/linelist.h"

// The recruiter script: a quality line, then the sections Introduction,
// Dialogue, Conclusion, Positif and Négatif, each closed by the line "\*".
// A script may add, after the fifth "\*", a section of guidance on its
// questions (interview/conseils.h), which these readers never reach.

// The entry lines of the five sections, Introduction, Dialogue, Conclusion,
// Positif and Négatif, as views into the script's lines. Line 0 is not read;
// a section ends at its marker or at the last line, and a script that ends
// early leaves the later sections empty.
using SectionsScript = std::array<std::vector<std::string_view>, 5>;

// Where the section walk found each section, as line indexes from 0: entry k
// of section s stands on line debut[s] + k.
struct PlanSections {
    std::array<size_t, 5> debut{};
    std::array<size_t, 5> nombre{};  // entries of each section
    std::array<bool, 5> atteinte{};  // false: the script ended before the section
    std::array<bool, 5> fermee{};    // closed by its end marker, on the line after its last entry
    size_t suite = 0;                // first line after the fifth marker; the line count when none
};

SectionsScript DecoupeSections(const LineList& script, PlanSections* plan = nullptr);

// The longest text an entry gives, after its "-" or a Dialogue entry's "/",
// and the longest keyword list read from a Dialogue entry; the interview and
// the editor cut at the same places.
constexpr size_t kLongueurTexte = 1024;
constexpr size_t kLongueurMotsCles = 255;

// An entry line's text: at most 1024 characters after its first "-" (from the
// line's start when it has none), trimmed.
std::string TexteEntree(std::string_view ligne);
// True when the cut of TexteEntree drops more than blanks.
bool TexteEntreeCoupe(std::string_view ligne);

// The number an entry line bears: the digits before its first "-", trimmed,
// leading zeros dropped, so that "03" and "3" are one number; empty when what
// stands there is not a number or the line has no "-".
std::string NumeroEntree(std::string_view ligne);

// A Positif or Négatif word as the interview looks for it: lowered (A-Z only).
std::string MotScore(std::string_view ligne);

// Keywords of a keyword text as the interview indexes them: lowered, folded,
// cut at commas, trimmed, empty pieces left out.
std::vector<std::string> LitMotsCles(std::string_view texte);

// One Dialogue line as the interview reads it.
struct LigneDialogue {
    std::string phrase;  // after the first "/", or the entry text when there is none; trimmed
    bool phraseCoupee = false;
    bool barre = false;                 // the line holds a "/"
    bool tiret = false;                 // the part before the "/" holds a "-"
    std::string numero;                 // digits before that "-", leading zeros dropped; empty when none
    std::vector<std::string> motsCles;  // read when the line has both "/" and "-"
    bool motsClesCoupes = false;
    // Filled by LitDialogue: the place in Questions of this line's phrase,
    // counted from 1 (0: 20 characters or fewer, dropped), and the line whose
    // question the keywords call up: the first bearing the same number
    // (npos when the line bears none).
    size_t place = 0;
    size_t titulaire = static_cast<size_t>(-1);

    // The place in Questions the keywords call up; 0 for none.
    size_t appel(const std::vector<LigneDialogue>& dialogue) const {
        return titulaire < dialogue.size() ? dialogue[titulaire].place : 0;
    }
};

LigneDialogue LitLigneDialogue(std::string_view ligne);
std::vector<LigneDialogue> LitDialogue(const std::vector<std::string_view>& lignes);

// What an interview takes from a script. Every keyword index entry reads
// " keyword -n", where n is the 1-based place in Questions of the question
// of the Dialogue entry that bears the keyword's number (the first entry
// bearing it); keywords that call up no question are not indexed. Keywords are
// trimmed, lowered and folded; Positif and Négatif words are lowered.
struct ListesEntretien {
    LineList Intros;
    LineList Questions;
    LineList IndexMotsCles;
    LineList Conclusions;
    LineList MotsPositifs;
    LineList MotsNegatifs;
    LineList PositifsEcrits;  // the Positif words as the script writes them, for the summary
};

// Appends to the lists in script order.
void LitScriptEntretien(const LineList& script, ListesEntretien& listes);

// What the recruiter looks for in the answer to a question, and an example
// of a strong answer; either may be empty.
struct ConseilQuestion {
    std::string cherche;
    std::string exemple;

    bool vide() const { return cherche.empty() && exemple.empty(); }
    bool operator==(const ConseilQuestion&) const = default;
};

// What the editor takes from a script and gives back: texts kept as written.
struct ScriptEdition {
    std::string Qualite;
    LineList Debuts;  // Introduction
    LineList Corps;   // Dialogue: keywords "/" phrase
    LineList Fins;    // Conclusion
    LineList Positifs;
    LineList Negatifs;
    // Conseils[k] is the guidance of Corps[k]; an entry past the end or empty
    // has none. Read empty from a script without guidance.
    std::vector<ConseilQuestion> Conseils;

    bool operator==(const ScriptEdition&) const = default;
};

ScriptEdition LitScriptEdition(const LineList& script);

// Where a written line comes from: a section from 0 (Introduction) to 4
// (Négatif) and an entry from 0; section -1 for the quality line and the
// end markers.
struct OrigineLigne {
    int section = -1;
    size_t entree = 0;

    bool operator==(const OrigineLigne&) const = default;
};

// Entries numbered from 0 in every section, five end markers always written,
// then the guidance of the Dialogue entries that have some, under the number
// of their entry, closed by a sixth marker. A text holding line breaks takes
// as many lines, as it would in a text box (a guidance text, one line: its
// breaks become blanks); *origines, when given, receives the origin of every
// line written, a guidance line's being its Dialogue entry.
LineList EcritScript(const ScriptEdition& script, std::vector<OrigineLigne>* origines = nullptr);
