#pragma once

#include "text/linelist.h"

#include <string>

// The recruiter script: a quality line, then the sections Introduction,
// Dialogue, Conclusion, Positif and Négatif, each closed by the line "\*".

// What an interview takes from a script. Every keyword index entry reads
// " keyword -n", where n is the 1-based place in Questions of the question
// of the Dialogue entry that bears the keyword.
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
    LineList Debuts;     // Introduction
    LineList Corps;      // Dialogue: keywords "/" phrase
    LineList Fins;       // Conclusion
    LineList Positifs;
    LineList Negatifs;
};

ScriptEdition LitScriptEdition(const LineList& script);

// Entries numbered from 0 in every section, five end markers always written.
LineList EcritScript(const ScriptEdition& script);
