#pragma once

#include <optional>
#include <string>
#include <string_view>

// A date and time on the wall clock, with the zone's offset of that moment
// when it is known: the date of an interview. annee 0 is no date.
struct DateHeure {
    int annee = 0, mois = 1, jour = 1;
    int heure = 0, minute = 0, seconde = 0;
    std::optional<int> decalage;  // seconds east of UTC; none for a local time read without one

    bool valide() const { return annee != 0; }
    bool operator==(const DateHeure&) const = default;
};

// "2026-03-02T09:30:00+01:00": the wall time the user saw, and an exact
// instant that needs no time zone rules to read back ("Z" for UTC; no offset
// for a time without one).
std::string TexteIso(const DateHeure& date);

// Reads what TexteIso writes, and the other ISO 8601 forms: the date alone,
// minutes without seconds, a fraction of a second (dropped), "Z", "+hh",
// "+hhmm" or "+hh:mm". Nothing for any other text or an impossible date.
std::optional<DateHeure> LitDateIso(std::string_view texte);

// "2 mars 2026, 09:30", Windows-1252; empty for no date.
std::string DateEnFrancais(const DateHeure& date);
