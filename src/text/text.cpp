#include "text/text.h"

#include <cstdint>

#include "text/cp1252.h"
#include "text/error.h"

namespace Text {

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    lowerAsciiInPlace(out);
    return out;
}

void lowerAsciiInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string trim(std::string_view text) { return std::string(trimView(text)); }

std::string_view trimView(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string toString(long long value) { return std::to_string(value); }

int toInteger(const std::string& text) {
    const auto notInteger = [&text] {
        return VocarelError(
            formatMessage(Cp1252::fromUtf8("'%s' n'est pas une valeur entière correcte"), text));
    };
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw notInteger();
    // Counted on the negative side, which holds one more value than the positive.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw notInteger();
        value = value * 10 - (c - '0');
        if (value < INT32_MIN) throw notInteger();
    }
    if (!negative) {
        value = -value;
        if (value > INT32_MAX) throw notInteger();
    }
    return static_cast<int>(value);
}

std::string enumerate(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " et " : ", ";
        out += items[i];
    }
    return out;
}

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace Text

std::string formatMessage(std::string pattern, const std::string& value) {
    const auto at = pattern.find("%s");
    if (at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}
