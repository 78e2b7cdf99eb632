/*
 * Converts between ClockTime and the clock window's fixed-position French texts, and between local
 * and UTC time through the C library. Each ClockField maps to one FieldRule that gives where its
 * digits sit, how many are read, its bounds and its written width. readField, stepField and
 * shownTime all go through that table, so the text positions are set only in ruleOf.
 */
#include "utilities/clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/text.h"
#include "utilities/calendar.h"

namespace {

struct FieldRule {
    bool inDate;
    std::size_t position;  // from 0
    std::size_t length;    // characters read; the year reads up to four
    int lowest;
    int highest;
    int width;  // digits written
};

// The positions follow "hh:mm:ss" and "dd/mm/yyyy": hour and day at 0, minute and month at 3, year
// at 6.
FieldRule ruleOf(ClockField field) {
    switch (field) {
        case ClockField::Hour:
            return {false, 0, 2, 0, 23, 2};
        case ClockField::Minute:
            return {false, 3, 2, 0, 59, 2};
        case ClockField::Day:
            return {true, 0, 2, 1, 31, 2};
        case ClockField::Month:
            return {true, 3, 2, 1, 12, 2};
        case ClockField::Year:
            return {true, 6, 4, 1900, 2099, 4};
    }
    return {false, 0, 2, 0, 0, 2};
}

std::string characters(const std::string& text, const FieldRule& rule) {
    // A text too short to reach the field gives an empty string, because substr would throw on a
    // position past the end.
    if (rule.position >= text.size()) return {};
    return text.substr(rule.position, rule.length);
}

std::string zeroPadded(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::tm toTm(const ClockTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    return fields;
}

ClockTime fromTm(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

ClockTime SystemClockReader::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fromTm(fields);
}

namespace Clock {

std::string timeText(const ClockTime& time) {
    return zeroPadded(time.hour, 2) + ":" + zeroPadded(time.minute, 2) + ":" + zeroPadded(time.second, 2);
}

std::string dateText(const ClockTime& time) {
    return zeroPadded(time.day, 2) + "/" + zeroPadded(time.month, 2) + "/" + zeroPadded(time.year, 4);
}

int readField(const std::string& text, ClockField field) {
    const int value = Text::toInteger(characters(text, ruleOf(field)));
    // Example: "20/10/98" reads "98" from position 6, which becomes 1998; a four-digit year is
    // kept as read.
    if (field == ClockField::Year && value < 100) return 1900 + value;
    return value;
}

std::string stepField(const std::string& text, ClockField field, int direction) {
    const FieldRule rule = ruleOf(field);
    const int value = std::clamp(readField(text, field) + direction, rule.lowest, rule.highest);
    std::string result = text;
    // A text that ends before the field is padded with spaces, because replace would throw on a
    // position past the end.
    if (rule.position > result.size()) result.resize(rule.position, ' ');
    // Only the characters actually read are replaced: stepping the year of "20/10/98" up writes
    // "1999" over "98" and gives "20/10/1999".
    result.replace(rule.position, characters(text, rule).size(), zeroPadded(value, rule.width));
    return result;
}

ClockTime shownTime(const std::string& timeText, const std::string& dateText) {
    ClockTime time;
    time.year = readField(dateText, ClockField::Year);
    time.month = readField(dateText, ClockField::Month);
    time.day = readField(dateText, ClockField::Day);
    time.hour = readField(timeText, ClockField::Hour);
    time.minute = readField(timeText, ClockField::Minute);
    // Seconds have no ClockField: they are the two characters from position 6, or an empty string
    // for a text that stops at the minutes.
    time.second = Text::toInteger(timeText.size() > 6 ? timeText.substr(6, 2) : std::string());
    return time;
}

bool isPossible(const ClockTime& time) {
    return Calendar::isPossibleDate(time.year, time.month, time.day) && time.hour >= 0 && time.hour <= 23 &&
           time.minute >= 0 && time.minute <= 59 && time.second >= 0 && time.second <= 59;
}

std::optional<ClockTime> localToUtc(const ClockTime& local) {
    // The check comes first because mktime normalizes: unchecked, 31/04 would turn into 1 May.
    if (!isPossible(local)) return std::nullopt;
    std::tm fields = toTm(local);
    fields.tm_isdst = -1;  // let the zone's rules say whether daylight saving applies
    fields.tm_wday = -1;   // mktime's -1 is also a valid moment; a filled-in weekday tells them apart
    const std::time_t moment = std::mktime(&fields);
    std::tm utc{};
    if (fields.tm_wday < 0 || !gmtime_r(&moment, &utc)) return std::nullopt;
    return fromTm(utc);
}

long long utcSeconds(const ClockTime& utc) {
    std::tm fields = toTm(utc);
    // timegm reads the fields as UTC and ignores tm_isdst, which toTm leaves at 0.
    return static_cast<long long>(timegm(&fields));
}

}  // namespace Clock
