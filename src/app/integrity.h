#pragma once

#include <QString>

#include <optional>

// The program file's SHA-256 is recorded beside it ("<program>.sha256") when it
// is built or installed. A French warning when the file no longer matches;
// nothing when it matches or when no record exists.
std::optional<QString> integrityWarning(const QString& programPath);
