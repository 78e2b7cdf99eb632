#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "utilities/clock.h"

// Test doubles for the clock seams; no test reads or sets the real clock.

class FakeClockReader : public ClockReader {
public:
    explicit FakeClockReader(ClockTime time) : time(time) {}
    ClockTime now() override { return time; }
    ClockTime time;
};

// Records every UTC time it is asked to set and answers with `refusal`.
class RecordingClockSetter : public ClockSetter {
public:
    std::optional<std::string> setUtc(const ClockTime& utc) override {
        calls.push_back(utc);
        return refusal;
    }
    std::vector<ClockTime> calls;
    std::optional<std::string> refusal;
};

// Puts the process under a time zone for its lifetime, then restores the
// runner's own.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};
