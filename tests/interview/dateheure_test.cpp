/*
 * Tests DateHeure's ISO 8601 text. TexteIso writes the offset as ±hh:mm, or no suffix when the
 * offset is absent. LitDateIso reads that back, accepts other common forms and refuses impossible
 * values and extra text. DateEnFrancais writes the French form used in the summary.
 */
#include "interview/dateheure.h"

#include <gtest/gtest.h>

#include "text/cp1252.h"

namespace {

TEST(DateHeure, WrittenWithItsOffsetAndReadBack) {
    struct Cas {
        DateHeure date;
        const char* texte;
    };
    // The offset is in seconds, so -(9·3600 + 30·60) is written -09:30. An absent offset writes
    // nothing, which differs from 0, written +00:00.
    const Cas cas[] = {
        {{2026, 3, 2, 9, 30, 0, 3600}, "2026-03-02T09:30:00+01:00"},
        {{2026, 12, 31, 23, 59, 59, -(9 * 3600 + 30 * 60)}, "2026-12-31T23:59:59-09:30"},
        {{2025, 1, 31, 8, 0, 0, 0}, "2025-01-31T08:00:00+00:00"},
        {{2025, 1, 31, 8, 0, 0, std::nullopt}, "2025-01-31T08:00:00"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteIso(c.date), c.texte);
        EXPECT_EQ(LitDateIso(c.texte), c.date) << c.texte;
    }
}

TEST(DateHeure, OtherIsoFormsAndRefusals) {
    struct Cas {
        const char* texte;
        std::optional<DateHeure> date;
    };
    // Fractions of a second are dropped, Z means offset 0, and an offset may come without a colon
    // or without minutes. Refused: a day past the month's end, month 13, hour 24, a trailing
    // blank, a dot with no digits and a one-digit month.
    const Cas cas[] = {
        {"2024-02-29", DateHeure{2024, 2, 29, 0, 0, 0, std::nullopt}},
        {"2024-02-29T10:15", DateHeure{2024, 2, 29, 10, 15, 0, std::nullopt}},
        {"2024-02-29 10:15:07.250Z", DateHeure{2024, 2, 29, 10, 15, 7, 0}},
        {"2024-02-29T10:15:07+0530", DateHeure{2024, 2, 29, 10, 15, 7, 19800}},
        {"2024-02-29T10:15:07-02", DateHeure{2024, 2, 29, 10, 15, 7, -7200}},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-02-29T24:00:00", std::nullopt},
        {"2024-02-29T10:15:07+01:00 ", std::nullopt},
        {"2024-02-29T10:15:07.", std::nullopt},
        {"2024-2-29", std::nullopt},
        {"", std::nullopt},
        {"hier", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(LitDateIso(c.texte), c.date) << c.texte;
}

TEST(DateHeure, InFrenchForTheSummary) {
    EXPECT_EQ(DateEnFrancais({2026, 12, 15, 14, 5, 0, 3600}), Cp1252::fromUtf8("15 décembre 2026, 14:05"));
    EXPECT_EQ(DateEnFrancais({2026, 8, 1, 9, 0, 0, std::nullopt}), Cp1252::fromUtf8("1 août 2026, 09:00"));
    // A default DateHeure gives empty text.
    EXPECT_EQ(DateEnFrancais({}), "");
}

}  // namespace
