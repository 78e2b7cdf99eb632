#pragma once

#include "utilities/clock.h"

// Sets the computer's clock. systemd-timedated is asked over the system bus
// first, interactively, so that polkit can ask for an administrator's password;
// the call does not wait, and its answer comes from the event loop. Where
// timedated is not there, clock_settime, which works only for a process that
// holds the right. An impossible date is refused before either is tried.
class SystemClockSetter : public ClockSetter {
public:
    void setUtc(const ClockTime& utc, Answer answer) override;
};
