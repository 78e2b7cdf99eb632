#pragma once

#include <QDateTime>

#include "interview/dateheure.h"

// The crossing between the core's dates and Qt's: a date with an offset is
// that instant at that offset, one without is a local time.
DateHeure VersDateHeure(const QDateTime& date);
QDateTime VersQDateTime(const DateHeure& date);
