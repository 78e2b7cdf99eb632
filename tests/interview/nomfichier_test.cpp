/*
 * Checks that NomFichierEntretien builds a file name from the kind, the candidate's name, the day
 * and the extension. Names are lowered, stripped of accents, with ligatures spelt out, and with
 * each run of other characters turned into one hyphen, so path parts vanish. The date part is left
 * out for a default DateHeure, and the name part for an empty name.
 */
#include "interview/nomfichier.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

TEST(NomFichierEntretienTest, TheCandidateAndTheDayInLettersAnySystemReads) {
    const DateHeure jour{2026, 12, 18, 9, 30, 0, 3600};
    struct Cas {
        const char* sorte;
        const char* candidat;  // UTF-8
        DateHeure date;
        const char* extension;
        const char* attendu;
    };
    const Cas cas[] = {
        {"bilan", "Sophie Lefèvre", jour, ".pdf", "bilan-sophie-lefevre-2026-12-18.pdf"},
        {"entretien", "  Jean-Édouard  O'Brien ", jour, ".dia",
         "entretien-jean-edouard-o-brien-2026-12-18.dia"},
        {"bilan", "Œdipe / Ærø: « test »", jour, "", "bilan-oedipe-aero-test-2026-12-18"},
        {"bilan", "", jour, ".pdf", "bilan-2026-12-18.pdf"},                   // no name
        {"bilan", "Zoé Martin", DateHeure(), ".pdf", "bilan-zoe-martin.pdf"},  // no date
        {"bilan", "../../etc/passwd", jour, ".pdf", "bilan-etc-passwd-2026-12-18.pdf"},
    };
    // The names are written in UTF-8 here and converted to CP1252 before the call.
    for (const Cas& c : cas)
        EXPECT_EQ(NomFichierEntretien(c.sorte, Cp1252::fromUtf8(c.candidat), c.date, c.extension), c.attendu)
            << c.candidat;
}

}  // namespace
