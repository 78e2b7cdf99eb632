#pragma once

#include <stdexcept>
#include <string>

// The program's own errors. The message is French and is shown as it stands
// in the standard error box; the detail, when there is one, says why (the
// cause the system gave) and is shown under it.
class VocarelError : public std::runtime_error {
public:
    explicit VocarelError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), message_(message), detail_(std::move(detail)) {}

    // The whole message: what() ends at the first NUL byte, and a text read
    // from a file, quoted in a message, may hold one.
    const std::string& message() const noexcept { return message_; }
    const std::string& detail() const noexcept { return detail_; }

private:
    std::string message_;
    std::string detail_;
};

// Replaces the first "%s" of a message pattern; the patterns come from the
// program's own texts, never from the user.
std::string formatMessage(std::string pattern, const std::string& value);
