#include "interview/answer.h"

#include <array>

#include "text/text.h"

namespace {

// The signs an answer's words are cut at. The typographic apostrophe (0x92)
// is there because typed French text holds it as often as the straight one.
constexpr std::array<bool, 256> tableSignes() {
    std::array<bool, 256> t{};
    for (unsigned char c : std::string_view("&#@,'?;:/!.")) t[c] = true;
    t[0xA7] = true;  // section sign
    t[0x92] = true;  // typographic apostrophe
    return t;
}
constexpr auto kSignes = tableSignes();

constexpr std::array<unsigned char, 256> tableAccents() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    t[0xE0] = t[0xE2] = 'a';
    t[0xE7] = 'c';
    t[0xE8] = t[0xE9] = t[0xEA] = t[0xEB] = 'e';
    t[0xEE] = t[0xEF] = 'i';
    t[0xF4] = t[0xF6] = 'o';
    t[0xF9] = t[0xFB] = 'u';
    return t;
}
constexpr auto kAccents = tableAccents();

}  // namespace

std::string SignesEnBlancs(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (kSignes[static_cast<unsigned char>(c)]) c = ' ';
    return out;
}

std::string SansAccents(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(kAccents[static_cast<unsigned char>(c)]);
    return out;
}

int CompteMots(std::string_view text) {
    int mots = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++mots;
    return mots;
}

std::string PrepareReponse(std::string_view typed) {
    return SignesEnBlancs(" " + Text::trim(Text::lowerAscii(typed)) + " ");
}
