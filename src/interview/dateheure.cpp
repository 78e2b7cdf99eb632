/*
 * Writes a DateHeure as ISO 8601 text, reads it back with a hand-written scanner, and words it in
 * French. The scanner moves one index through the text, and chiffres and lit each consume a fixed
 * piece or fail, so one stray or missing character rejects the whole text. Ranges of month, day,
 * hour and offset are checked on the numbers read.
 */
#include "interview/dateheure.h"

#include <cstdio>
#include <cstdlib>

#include "text/cp1252.h"

namespace {

std::string deuxChiffres(int n) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02d", n);
    return texte;
}

// Reads `taille` digits at `at`, moving past them; nothing when one is missing.
std::optional<int> chiffres(std::string_view texte, size_t& at, size_t taille) {
    // A field that would run past the end fails before any byte is read.
    if (at + taille > texte.size()) return std::nullopt;
    int n = 0;
    for (size_t i = 0; i < taille; ++i) {
        const char c = texte[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    at += taille;
    return n;
}

bool lit(std::string_view texte, size_t& at, char attendu) {
    if (at >= texte.size() || texte[at] != attendu) return false;
    ++at;
    return true;
}

int joursDuMois(int annee, int mois) {
    static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is not a leap year, while 2000 and 2024 are.
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    // mois must already be in 1 to 12; LitDateIso checks it first.
    return mois == 2 && bissextile ? 29 : kJours[mois - 1];
}

// "Z", "+hh", "+hhmm", "+hh:mm", or nothing.
std::optional<std::optional<int>> litDecalage(std::string_view texte, size_t& at) {
    // The outer optional tells whether parsing succeeded, the inner one whether an offset was
    // present: end of text gives success with no offset.
    if (at == texte.size()) return std::optional<int>();
    if (lit(texte, at, 'Z')) return std::optional<int>(0);
    const char signe = texte[at];
    if (signe != '+' && signe != '-') return std::nullopt;
    ++at;
    const auto heures = chiffres(texte, at, 2);
    if (!heures) return std::nullopt;
    int minutes = 0;
    if (at < texte.size()) {
        // The colon is optional, so « +0130 » and « +01:30 » read alike; anything after the hours
        // must be two more digits.
        lit(texte, at, ':');
        const auto m = chiffres(texte, at, 2);
        if (!m) return std::nullopt;
        minutes = *m;
    }
    if (*heures > 23 || minutes > 59) return std::nullopt;
    // Example: « -04:30 » gives (4 × 60 + 30) × 60 = 16200, stored as -16200.
    const int secondes = (*heures * 60 + minutes) * 60;
    return std::optional<int>(signe == '-' ? -secondes : secondes);
}

}  // namespace

std::string TexteIso(const DateHeure& d) {
    char annee[16];
    // The year is padded to four digits, so year 800 is written 0800.
    std::snprintf(annee, sizeof annee, "%04d", d.annee);
    std::string out = std::string(annee) + "-" + deuxChiffres(d.mois) + "-" + deuxChiffres(d.jour) + "T" +
                      deuxChiffres(d.heure) + ":" + deuxChiffres(d.minute) + ":" + deuxChiffres(d.seconde);
    if (!d.decalage) return out;
    // Example: -16200 gives 270 minutes, written « -04:30 ». A zero offset is written « +00:00 »,
    // not « Z ».
    const int minutes = std::abs(*d.decalage) / 60;
    return out + (*d.decalage < 0 ? "-" : "+") + deuxChiffres(minutes / 60) + ":" +
           deuxChiffres(minutes % 60);
}

std::optional<DateHeure> LitDateIso(std::string_view texte) {
    DateHeure d;
    size_t at = 0;
    const auto annee = chiffres(texte, at, 4);
    if (!annee || !lit(texte, at, '-')) return std::nullopt;
    const auto mois = chiffres(texte, at, 2);
    if (!mois || !lit(texte, at, '-')) return std::nullopt;
    const auto jour = chiffres(texte, at, 2);
    // Year 0 is refused because it means no date. Short-circuiting checks the month before
    // joursDuMois uses it.
    if (!jour || *annee == 0 || *mois < 1 || *mois > 12 || *jour < 1 || *jour > joursDuMois(*annee, *mois))
        return std::nullopt;
    d.annee = *annee;
    d.mois = *mois;
    d.jour = *jour;
    // A date alone reads as midnight with no offset.
    if (at == texte.size()) return d;
    if (!lit(texte, at, 'T') && !lit(texte, at, ' ')) return std::nullopt;
    const auto heure = chiffres(texte, at, 2);
    if (!heure || !lit(texte, at, ':')) return std::nullopt;
    const auto minute = chiffres(texte, at, 2);
    if (!minute) return std::nullopt;
    std::optional<int> seconde = 0;
    if (lit(texte, at, ':')) {
        seconde = chiffres(texte, at, 2);
        if (!seconde) return std::nullopt;
        // A fraction needs at least one digit; its digits are skipped, not kept.
        if (lit(texte, at, '.') || lit(texte, at, ',')) {
            const size_t debut = at;
            while (at < texte.size() && texte[at] >= '0' && texte[at] <= '9') ++at;
            if (at == debut) return std::nullopt;
        }
    }
    if (*heure > 23 || *minute > 59 || *seconde > 59) return std::nullopt;
    d.heure = *heure;
    d.minute = *minute;
    d.seconde = *seconde;
    const auto decalage = litDecalage(texte, at);
    // Any text left after the offset rejects the whole string.
    if (!decalage || at != texte.size()) return std::nullopt;
    d.decalage = *decalage;
    return d;
}

std::string DateEnFrancais(const DateHeure& d) {
    if (!d.valide()) return {};
    static constexpr const char* kMois[] = {"janvier",   "février", "mars",     "avril",
                                            "mai",       "juin",    "juillet",  "août",
                                            "septembre", "octobre", "novembre", "décembre"};
    return Cp1252::fromUtf8(std::to_string(d.jour) + " " + kMois[d.mois - 1] + " " + std::to_string(d.annee) +
                            ", " + deuxChiffres(d.heure) + ":" + deuxChiffres(d.minute));
}
