#pragma once

#include <string>
#include <string_view>
#include <vector>

class Racineur;

// An answer cut into words as the coach reads it. A word is a run of letters
// or of digits ("1 500", "12,5" and "3.000" are one number); an apostrophe or
// a hyphen ends a word ("j'ai" is "j" and "ai"). Positions are those of the
// text as typed, so that what a window highlights is what the candidate wrote.
struct Mot {
    size_t debut = 0, longueur = 0;
    std::string plie;     // folded: lower case, no accents (text/letters.h)
    std::string racine;   // Snowball stem, folded
    std::string racine2;  // for a word typed without accents that ends in e or es, the stem it has
                          // with é ("negocie" as "négocié"); empty otherwise
    int phrase = 0;       // sentences end at . ! ? … and at line ends
    int proposition = 0;  // clauses end also at , ; : ( ) and before "mais"
    bool chiffre = false;
    bool elide = false;  // "j" of "j'ai", "qu" of "qu'il": part of the next word when words are counted
    bool interrogatif = false;  // its sentence ends with a question mark

    bool aPourRacine(std::string_view r) const { return racine == r || (!racine2.empty() && racine2 == r); }
};

std::vector<Mot> Decoupe(std::string_view texte, const Racineur& racineur);
