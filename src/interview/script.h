#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/linelist.h"

// The recruiter script: a quality line, then the sections Introduction,
// Dialogue, Conclusion, Positif and Négatif, each closed by the line "\*".

// The entry lines of the five sections, Introduction, Dialogue, Conclusion,
// Positif and Négatif, as views into the script's lines. Line 0 is not read;
// a section ends at its marker or at the last line, and a script that ends
// early leaves the later sections empty.
using SectionsScript = std::array<std::vector<std::string_view>, 5>;
SectionsScript DecoupeSections(const LineList& script);

// The longest text an entry gives, after its "-" or a Dialogue entry's "/",
// and the longest keyword list read from a Dialogue entry; the interview and
// the editor cut at the same places.
constexpr size_t kLongueurTexte = 1024;
constexpr size_t kLongueurMotsCles = 255;

// An entry line's text: at most 1024 characters after its first "-" (from the
// line's start when it has none), trimmed.
std::string TexteEntree(std::string_view ligne);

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
};

// Appends to the lists in script order.
void LitScriptEntretien(const LineList& script, ListesEntretien& listes);

// What the editor takes from a script and gives back: texts kept as written.
struct ScriptEdition {
    std::string Qualite;
    LineList Debuts;  // Introduction
    LineList Corps;   // Dialogue: keywords "/" phrase
    LineList Fins;    // Conclusion
    LineList Positifs;
    LineList Negatifs;

    bool operator==(const ScriptEdition&) const = default;
};

ScriptEdition LitScriptEdition(const LineList& script);

// Entries numbered from 0 in every section, five end markers always written.
// A text holding line breaks takes as many lines, as it would in a text box.
LineList EcritScript(const ScriptEdition& script);
