#pragma once

#include <functional>
#include <optional>
#include <string>

// The clock's date and time, the texts it shows them in, and the seams to the
// computer's clock. The texts always use the French formats, which put every
// field at a fixed position: time "hh:mm:ss", date "dd/mm/yyyy" (or "dd/mm/yy").

struct ClockTime {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Reads the computer's local date and time.
class ClockReader {
public:
    virtual ~ClockReader() = default;
    virtual ClockTime now() = 0;
};

// Sets the computer's clock from a UTC date and time. The system may first ask
// a person for a password, so the caller is not held: the answer comes once,
// with nothing when the clock took the value, otherwise why it refused, as a
// short French clause in Windows-1252 (lower case first letter, no final full
// stop). It comes later from the event loop, or before setUtc returns when it
// is known at once. An answer must not throw.
class ClockSetter {
public:
    using Answer = std::function<void(const std::optional<std::string>& refusal)>;
    virtual ~ClockSetter() = default;
    virtual void setUtc(const ClockTime& utc, Answer answer) = 0;
};

// The system's local time, read with the C library's time-zone rules.
class SystemClockReader : public ClockReader {
public:
    ClockTime now() override;
};

// The fields of the clock window's selector, in the selector's order.
enum class ClockField { Hour, Minute, Day, Month, Year };

namespace Clock {

std::string timeText(const ClockTime& time);  // "hh:mm:ss"
std::string dateText(const ClockTime& time);  // "dd/mm/yyyy"

// Reads one field of its text (the time text for hour and minute, the date
// text for the others); a year below 100 counts as 1900 plus that value.
int readField(const std::string& text, ClockField field);

// One step up (+1) or down (-1), held within the field's bounds, written back
// with leading zeros in place of the field's characters; the rest of the text
// is kept. A two-digit year thus becomes four digits.
std::string stepField(const std::string& text, ClockField field, int direction);

// The date and time the two texts show.
ClockTime shownTime(const std::string& timeText, const std::string& dateText);

bool isPossible(const ClockTime& time);

// The UTC moment of a local date and time under the time-zone rules in force
// (TZ), daylight saving included. Nothing for an impossible date (31/04), which
// the C library would otherwise carry into the next month.
std::optional<ClockTime> localToUtc(const ClockTime& local);

// Seconds since 1970-01-01 00:00:00 UTC of a UTC date and time.
long long utcSeconds(const ClockTime& utc);

}  // namespace Clock
