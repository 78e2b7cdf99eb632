#pragma once

#include <stdexcept>
#include <string>

// The program's own errors. The message is French and is shown as it stands
// in the standard error box.
class VocarelError : public std::runtime_error {
public:
    explicit VocarelError(const std::string& message) : std::runtime_error(message) {}
};

// Replaces the first "%s" of a message pattern; the patterns come from the
// program's own texts, never from the user.
std::string formatMessage(std::string pattern, const std::string& value);
