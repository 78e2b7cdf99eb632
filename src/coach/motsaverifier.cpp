/*
 * Splits a Windows-1252 line into words, one byte a character. A word is a run of letters and
 * digits, which a hyphen or apostrophe may join to the next run. Each word then passes the filters
 * of aVerifier: digits, acronyms, names after an elision and capitals inside a sentence leave it
 * unchecked. The result gives each kept word's start and length in the line.
 */
#include "coach/motsaverifier.h"

namespace {

// Byte classes of Windows-1252 letters, upper and lower case, used by the scan and by the filters.
bool majuscule(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9F;
}

bool minuscule(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C || c == 0x9E ||
           c == 0x83;
}

bool lettre(unsigned char c) { return majuscule(c) || minuscule(c); }
bool chiffre(unsigned char c) { return c >= '0' && c <= '9'; }
bool apostrophe(unsigned char c) { return c == '\'' || c == 0x92; }
bool lieur(unsigned char c) { return c == '-' || apostrophe(c); }

// Whether a capital at `debut` starts a sentence: nothing but blanks and
// opening marks since the line's start, an end of sentence or an opening
// quote (« Bonjour », quoted speech).
bool debutDePhrase(std::string_view ligne, size_t debut) {
    // Walks back from the byte before the word, skipping blanks and the marks that may open a
    // sentence or a quotation.
    while (debut > 0) {
        const auto c = static_cast<unsigned char>(ligne[--debut]);
        if (c <= ' ' || c == 0xA0 || c == '"' || c == '(' || c == '-' || c == 0x96) continue;
        return c == '.' || c == '!' || c == '?' || c == 0x85 || c == 0xAB || c == 0x93;
    }
    // Only blanks or opening marks before the word: the line's start counts as a sentence's start.
    return true;
}

bool aVerifier(std::string_view ligne, std::string_view mot, size_t debut) {
    size_t capitales = 0, petites = 0;
    for (const char ch : mot) {
        const auto c = static_cast<unsigned char>(ch);
        if (chiffre(c)) return false;
        capitales += majuscule(c) ? 1 : 0;
        petites += minuscule(c) ? 1 : 0;
    }
    // Two capitals and no small letter is an acronym: "RH" is skipped, while "Paris" and "RHs" are
    // not.
    if (capitales >= 2 && petites == 0) return false;
    // « d'Amazon »: a name after an elision.
    for (size_t i = 0; i + 1 < mot.size(); ++i)
        if (apostrophe(static_cast<unsigned char>(mot[i])) &&
            majuscule(static_cast<unsigned char>(mot[i + 1])))
            return false;
    // mot is never empty here: MotsAVerifier starts a word only on a letter or a digit. A capital
    // that does not open a sentence marks a proper noun.
    return !majuscule(static_cast<unsigned char>(mot[0])) || debutDePhrase(ligne, debut);
}

}  // namespace

std::vector<MotAVerifier> MotsAVerifier(std::string_view ligne) {
    std::vector<MotAVerifier> mots;
    // A letter or a digit, and false past the line's end, so the scans below need no separate
    // bound check.
    const auto partie = [&](size_t i) {
        return i < ligne.size() && (lettre(static_cast<unsigned char>(ligne[i])) ||
                                    chiffre(static_cast<unsigned char>(ligne[i])));
    };
    size_t i = 0;
    while (i < ligne.size()) {
        if (!partie(i)) {
            ++i;
            continue;
        }
        const size_t debut = i;
        // A hyphen or an apostrophe joins only when a letter or digit follows: "peut-être" stays
        // one word, and "mot-" ends before the hyphen.
        while (partie(i) ||
               (i + 1 < ligne.size() && lieur(static_cast<unsigned char>(ligne[i])) && partie(i + 1)))
            ++i;
        // The word stopped on an apostrophe that nothing joins ("l'" before a blank or the line's
        // end): the elision is left unchecked until its word is typed.
        const bool elisionCoupee = i < ligne.size() && apostrophe(static_cast<unsigned char>(ligne[i]));
        if (!elisionCoupee && aVerifier(ligne, ligne.substr(debut, i - debut), debut))
            mots.push_back({debut, i - debut});
    }
    return mots;
}
