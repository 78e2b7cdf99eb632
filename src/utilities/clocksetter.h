#pragma once

#include "utilities/clock.h"

// Sets the computer's clock. systemd-timedated is asked over the system bus
// first, interactively, so that polkit can ask for an administrator's password;
// where timedated is not there, clock_settime, which works only for a process
// that holds the right. An impossible date is refused before either is tried.
class SystemClockSetter : public ClockSetter {
public:
    std::optional<std::string> setUtc(const ClockTime& utc) override;
};
