#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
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

// Records every UTC time it is asked to set and answers with `refusal`: at
// once, or, when `deferred`, only when the test calls answer(), as the system
// does after asking for a password.
class RecordingClockSetter : public ClockSetter {
public:
    void setUtc(const ClockTime& utc, Answer answer) override {
        calls.push_back(utc);
        if (deferred)
            waiting.push_back(std::move(answer));
        else
            answer(refusal);
    }
    // Gives the oldest waiting call its answer.
    void answer() {
        ASSERT_FALSE(waiting.empty()) << "no call waits for an answer";
        Answer next = std::move(waiting.front());
        waiting.pop_front();
        next(refusal);
    }
    std::vector<ClockTime> calls;
    std::optional<std::string> refusal;
    bool deferred = false;
    std::deque<Answer> waiting;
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
