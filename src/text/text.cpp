/*
 * Byte-by-byte text helpers in which each byte is one character and only A-Z have a case: case
 * changes, trimming, strict integer parsing, French lists and elision, and HTML escaping. elide
 * asks elidesBefore, which folds the next word through Letters::fold and checks its first letters
 * against the vowels, the y rule and a list of aspirated-h words. formatMessage fills the first %s
 * of a pattern, and toInteger builds its error message with it.
 */
#include "text/text.h"

#include <cstdint>

#include "text/cp1252.h"
#include "text/error.h"
#include "text/letters.h"

namespace Text {

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    lowerAsciiInPlace(out);
    return out;
}

// Bytes outside A-Z, such as the accented capitals of Windows-1252, stay as they are.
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
    // The cast to unsigned char keeps bytes of 0x80 and above, which are negative as char, from
    // counting as blank.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    // The result is a view into the caller's text, valid only while that text lives, and trim
    // copies it. All-blank input leaves begin equal to end and gives an empty view.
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
    // Only spaces are skipped before the sign, so a tab or a blank after the digits makes the text
    // invalid. Empty text or a lone sign throws at the next check.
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
        // The check runs after each digit, so the int64 never nears its own limits however many
        // digits follow. "-2147483648" passes, "-2147483649" throws at its last digit, and
        // "2147483648" passes here but fails after the negation.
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
        // No items give an empty string and one item gives itself alone. With "2", "4", "9" the
        // result is "2, 4 et 9", and only the last gap takes " et ".
        if (i > 0) out += i + 1 == items.size() ? " et " : ", ";
        out += items[i];
    }
    return out;
}

namespace {

bool vowel(char c) { return c != 0 && std::string_view("aeiou").find(c) != std::string_view::npos; }

// The first word, folded (case and accents ignored), letters only.
std::string firstWord(std::string_view text) {
    std::string word;
    for (char c : text) {
        // One byte may fold to several letters. The word ends at the first byte whose folding
        // holds anything outside a-z, such as a digit, a blank or an apostrophe.
        const std::string_view letters = Letters::fold(static_cast<unsigned char>(c));
        for (char l : letters)
            if (l < 'a' || l > 'z') return word;
        word += letters;
    }
    return word;
}

// The common words whose h is aspirated: French says "le hasard", "de haut".
bool aspiratedH(const std::string& word) {
    // Each entry is matched against the whole folded word, so every form needs its own unaccented
    // entry: "haute" and "hauteur" are listed separately.
    static const std::string_view words[] = {
        "hache",      "haie",     "haine",    "hall",   "halte",    "hamac",     "hameau", "hamster",
        "hanche",     "handicap", "hangar",   "hareng", "haricot",  "harpe",     "hasard", "haut",
        "haute",      "hauteur",  "havre",    "hernie", "herisson", "heros",     "hetre",  "hibou",
        "hierarchie", "hockey",   "hollande", "homard", "hongrie",  "honte",     "hoquet", "hors",
        "housse",     "houx",     "hublot",   "huit",   "huitieme", "hurlement", "hutte"};
    for (std::string_view w : words)
        if (word == w) return true;
    return false;
}

}  // namespace

bool elidesBefore(std::string_view next) {
    const std::string word = firstWord(next);
    // An empty word, as when next is empty or starts with a digit, keeps the short word whole: "de
    // 2026".
    if (word.empty()) return false;
    if (vowel(word[0])) return true;
    // "Yves", "Yvelines", but "yaourt", "Yann": a y before a vowel is a consonant.
    if (word[0] == 'y') return word.size() > 1 && !vowel(word[1]) && word[1] != 'y';
    // A lone "h" stays whole. "Hélène" folds to "helene", which is not in the list, so the word
    // elides.
    return word[0] == 'h' && word.size() > 1 && !aspiratedH(word);
}

std::string elide(std::string_view word, std::string_view next) {
    // Only a final lowercase e is dropped: "de" before "entretien" gives "d'entretien". The next
    // word is appended as given, with its case and accents.
    if (!word.empty() && word.back() == 'e' && elidesBefore(next))
        return std::string(word.substr(0, word.size() - 1)) + "'" + std::string(next);
    return std::string(word) + " " + std::string(next);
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
    // Only the first %s is filled, and a pattern without one comes back unchanged.
    const auto at = pattern.find("%s");
    if (at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}
