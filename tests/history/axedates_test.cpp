/*
 * Checks `GraduationsPour`. From a start and an end time in milliseconds, a maximum number of
 * graduations and a same-day flag, it returns how many graduations an axis gets and the Qt date
 * format of their labels. Each case keeps the same start and varies only the span.
 */
#include "history/axedates.h"

#include <gtest/gtest.h>

namespace {

// Milliseconds, the unit of the start and end times passed to GraduationsPour.
constexpr long long kMinute = 60LL * 1000, kHeure = 60 * kMinute, kJour = 24 * kHeure;

// The coarsest unit that gives three graduations, as many as fit when the
// span allows; never graduations closer than the unit the labels show.
TEST(AxeDates, TheFormatFollowsTheSpan) {
    struct Cas {
        const char* nom;
        long long duree;
        int auPlus;
        bool memeJour;
        GraduationDates attendu;
    };
    for (const Cas& c : {
             Cas{"quatre ans", 4 * 366 * kJour, 7, false, {4, "yyyy"}},
             Cas{"deux ans", 2 * 365 * kJour, 7, false, {7, "MM/yyyy"}},
             Cas{"trois mois", 92 * kJour, 7, false, {3, "MM/yyyy"}},
             Cas{"deux mois", 62 * kJour, 7, false, {7, "dd/MM/yy"}},
             Cas{"quatre jours", 4 * kJour, 7, false, {4, "dd/MM/yy"}},
             Cas{"un jour et demi", 36 * kHeure, 7, false, {7, "dd/MM HH:mm"}},
             Cas{"une matinée", 3 * kHeure, 7, true, {7, "HH:mm"}},
             Cas{"deux minutes", 2 * kMinute, 7, true, {3, "HH:mm"}},
             Cas{"trente secondes", 30 * 1000, 7, true, {7, "HH:mm:ss"}},
             Cas{"un instant", 0, 7, true, {2, "HH:mm:ss.zzz"}},
             Cas{"étroit", 4 * kJour, 1, false, {2, "dd/MM/yy"}},
         }) {
        SCOPED_TRACE(c.nom);
        // For example, 92 days with room for 7 gives 3 graduations under MM/yyyy. With room for
        // only 1, four days still give 2.
        const GraduationDates g =
            GraduationsPour(1'700'000'000'000LL, 1'700'000'000'000LL + c.duree, c.auPlus, c.memeJour);
        EXPECT_EQ(g, c.attendu);
    }
}

}  // namespace
