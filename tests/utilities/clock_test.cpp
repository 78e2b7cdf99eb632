/*
 * Tests the Clock helpers that write a time as "hh:mm:ss" and a date as "dd/mm/yyyy", read them
 * back, step one field within fixed bounds, and turn local time into UTC. A read failure throws
 * VocarelError, whose CP1252 message is converted to UTF-8 before comparison. The ClockZone
 * fixture puts the process under Paris time, so the daylight saving rules the conversions depend
 * on stay fixed.
 */
#include "utilities/clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clock_fakes.h"
#include "text/cp1252.h"
#include "text/error.h"

namespace {

struct StepCase {
    ClockField field;
    const char* text;
    int direction;
    const char* shown;
};

// The bounds seen here are hours 0 to 23, minutes 0 to 59, days 1 to 31, months 1 to 12 and years
// 1900 to 2099. A step at a bound returns the text unchanged and never wraps.
TEST(ClockFields, StepStaysWithinTheBoundsAndKeepsTheRest) {
    const StepCase cases[] = {
        {ClockField::Hour, "09:59:30", 1, "10:59:30"},
        {ClockField::Hour, "23:10:00", 1, "23:10:00"},
        {ClockField::Hour, "00:10:00", -1, "00:10:00"},
        {ClockField::Hour, "01:10:00", -1, "00:10:00"},
        {ClockField::Minute, "10:59:30", 1, "10:59:30"},  // no carry into the hour
        {ClockField::Minute, "10:00:30", -1, "10:00:30"},
        {ClockField::Minute, "10:08:30", 1, "10:09:30"},
        {ClockField::Day, "10/04/2024", -1, "09/04/2024"},
        {ClockField::Day, "01/04/2024", -1, "01/04/2024"},
        {ClockField::Day, "30/04/2024", 1, "31/04/2024"},  // the month's length is not checked
        {ClockField::Day, "31/12/2024", 1, "31/12/2024"},
        {ClockField::Month, "31/12/2024", 1, "31/12/2024"},
        {ClockField::Month, "31/01/2024", -1, "31/01/2024"},
        {ClockField::Month, "31/11/2024", 1, "31/12/2024"},
        {ClockField::Year, "20/10/2099", 1, "20/10/2099"},
        {ClockField::Year, "20/10/1900", -1, "20/10/1900"},
        {ClockField::Year, "20/10/1999", 1, "20/10/2000"},
        {ClockField::Year, "20/10/98", 1,
         "20/10/1999"},  // a two-digit year reads 19xx and becomes four digits
        {ClockField::Year, "20/10/98", -1, "20/10/1997"},
        {ClockField::Year, "20/10/00", -1, "20/10/1900"},
    };
    // "20/10/00" reads as 1900, already the lower bound, so the year stays 1900 but is written
    // back with four digits.
    for (const auto& c : cases)
        EXPECT_EQ(Clock::stepField(c.text, c.field, c.direction), c.shown)
            << c.text << " field " << static_cast<int>(c.field) << " step " << c.direction;
}

TEST(ClockFields, TextsAndReadingBack) {
    const ClockTime time{1998, 10, 20, 8, 5, 3};
    EXPECT_EQ(Clock::timeText(time), "08:05:03");
    EXPECT_EQ(Clock::dateText(time), "20/10/1998");
    EXPECT_EQ(Clock::shownTime("08:05:03", "20/10/1998"), time);
    EXPECT_EQ(Clock::shownTime("08:05:03", "20/10/98"), time);
    // A two-digit year reads as 19xx, so "05" gives 1905.
    EXPECT_EQ(Clock::readField("20/10/05", ClockField::Year), 1905);
}

// The message quotes the characters found where a field stands, taken at fixed places. In
// "2/10/1998" the month's place holds "0/", in "20/10/19 8" the year's place holds "19 8",
// "20/10/" leaves the year empty, and "AM" sits where the seconds go.
TEST(ClockFields, CharactersThatAreNoWholeNumberRaiseTheConversionMessage) {
    struct Case {
        const char* time;
        const char* date;
        const char* quoted;
    };
    const Case cases[] = {
        {"8h:05:03", "20/10/1998", "'8h'"},   {"08:05:03", "2/10/1998", "'0/'"},
        {"08:05:03", "20/10/19 8", "'19 8'"}, {"08:05:03", "20/10/", "''"},
        {"08:05 AM", "20/10/1998", "'AM'"},
    };
    for (const auto& c : cases) {
        try {
            Clock::shownTime(c.time, c.date);
            ADD_FAILURE() << c.time << " " << c.date << " was read";
        } catch (const VocarelError& e) {
            EXPECT_EQ(Cp1252::toUtf8(e.what()),
                      std::string(c.quoted) + " n'est pas une valeur entière correcte");
        }
    }
    // stepField reads the text before stepping, so an unreadable hour throws as well.
    EXPECT_THROW(Clock::stepField("xx:05:03", ClockField::Hour, 1), VocarelError);
}

class ClockZone : public ::testing::Test {
protected:
    // Paris is UTC+1 in winter and UTC+2 in summer, and the cases below rely on both offsets.
    ScopedTimeZone paris{"Europe/Paris"};
};

TEST_F(ClockZone, LocalTimeBecomesUtcByTheDaylightSavingRules) {
    struct Case {
        ClockTime local;
        ClockTime utc;
    };
    // At noon, January gives 11:00 UTC and July 10:00. 00:30 on 1 January falls back into 31
    // December 2023. 01:30 on 27 October is still before the fall-back change, so the summer
    // offset gives 23:30 on the 26th.
    const Case cases[] = {
        {{2024, 1, 15, 12, 0, 0}, {2024, 1, 15, 11, 0, 0}},
        {{2024, 7, 15, 12, 0, 0}, {2024, 7, 15, 10, 0, 0}},
        {{2024, 1, 1, 0, 30, 0}, {2023, 12, 31, 23, 30, 0}},
        // Spring forward on 31 March 2024 at 02:00.
        {{2024, 3, 31, 1, 59, 59}, {2024, 3, 31, 0, 59, 59}},
        {{2024, 3, 31, 3, 0, 0}, {2024, 3, 31, 1, 0, 0}},
        // Fall back on 27 October 2024 at 03:00.
        {{2024, 10, 27, 1, 30, 0}, {2024, 10, 26, 23, 30, 0}},
        {{2024, 10, 27, 4, 0, 0}, {2024, 10, 27, 3, 0, 0}},
        {{2000, 2, 29, 23, 59, 59}, {2000, 2, 29, 22, 59, 59}},
    };
    for (const auto& c : cases) {
        const auto utc = Clock::localToUtc(c.local);
        ASSERT_TRUE(utc) << Clock::dateText(c.local) << " " << Clock::timeText(c.local);
        EXPECT_EQ(*utc, c.utc) << Clock::dateText(c.local) << " " << Clock::timeText(c.local) << " gave "
                               << Clock::dateText(*utc) << " " << Clock::timeText(*utc);
    }
}

TEST_F(ClockZone, AnImpossibleDateHasNoUtcMoment) {
    // localToUtc returns an empty result for a day the month lacks: 31 April, 29 February 2023,
    // and 29 February 1900, which is not a leap year. 29 February 2000 is valid.
    EXPECT_FALSE(Clock::localToUtc({2024, 4, 31, 12, 0, 0}));
    EXPECT_FALSE(Clock::localToUtc({2023, 2, 29, 12, 0, 0}));
    EXPECT_FALSE(Clock::localToUtc({1900, 2, 29, 12, 0, 0}));
    EXPECT_TRUE(Clock::localToUtc({2000, 2, 29, 12, 0, 0}));
}

// 1970 to 2000 is 30 × 365 + 7 leap days = 10957 days. Adding 31 + 29 days gives 11017 days ×
// 86400 = 951868800 seconds, plus one second.
TEST(ClockUtc, SecondsSinceTheEpoch) {
    EXPECT_EQ(Clock::utcSeconds({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(Clock::utcSeconds({2000, 3, 1, 0, 0, 1}), 951868801);
}

}  // namespace
