#pragma once

// The date axis of Progrès: how many graduations and which format, from the
// span shown, so that no two labels read the same. The axis spreads its
// graduations evenly; two instants at least one unit apart (a day, a month, a
// year, with room for a 25-hour day) always differ in that unit, so a format
// is chosen only when the graduations lie that far apart. The coarsest unit
// that gives three graduations wins: "2024 2025 2026" reads better than
// months, days better than hours.

#include <string>

struct GraduationDates {
    int graduations = 2;  // the two ends included
    std::string format;   // a Qt date-time format: "HH:mm", "dd/MM/yy", "MM/yyyy"...

    bool operator==(const GraduationDates&) const = default;
};

// From and to in milliseconds; `auPlus` graduations fit the axis's width.
// `memeJour`: both ends fall on the same local date (then hours need no date).
GraduationDates GraduationsPour(long long de, long long a, int auPlus, bool memeJour);
