// The score file reader, its writer read back, and the whole-number reader
// its points go through.

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "fuzz_check.h"
#include "scores/palmares.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// Blanks, an optional sign, digits, nothing after, within 32 bits.
bool entierPlain(const std::string& texte, int* valeur) {
    // Leading blanks are skipped; empty or all-blank text is refused.
    size_t i = texte.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    const bool negatif = texte[i] == '-';
    if (texte[i] == '+' || texte[i] == '-') ++i;
    const std::string chiffres = texte.substr(i);
    // A sign with no digits, or anything after the digits, including trailing blanks, is refused.
    if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::string signe = (negatif ? "-" : "") + chiffres;
    // A 64-bit value lets a 32-bit overflow such as 2147483648 parse and then fail the range
    // check; longer digit strings make from_chars report an error.
    long long v = 0;
    const auto [fin, ec] = std::from_chars(signe.data(), signe.data() + signe.size(), v);
    if (ec != std::errc() || v < INT32_MIN || v > INT32_MAX) return false;
    *valeur = static_cast<int>(v);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Palmares palmares;
    palmares.Remplit(fuzz::bytes(data, size));
    for (const auto& e : palmares.Entrees) {
        // Every entry read back must be free of the bytes the file format uses as separators and
        // end markers.
        FUZZ_CHECK(e.Candidat.find_first_of("\r\t\x1A") == std::string::npos);
        FUZZ_CHECK(e.Points.size() <= 255 && e.Points.find_first_of("\r\x1A") == std::string::npos);
    }

    const std::string texte = palmares.Texte();
    Palmares relu;
    relu.Remplit(texte);
    // What the writer produces must read back to the same entries and write out to the same bytes.
    FUZZ_CHECK(relu == palmares);
    FUZZ_CHECK(relu.Texte() == texte);

    for (const auto& e : palmares.Entrees) {
        int attendu = 0;
        const bool valable = entierPlain(e.Points, &attendu);
        try {
            // The program's integer reader must match the reference: the same value when it
            // accepts, an exception when the reference refuses.
            FUZZ_CHECK(Text::toInteger(e.Points) == attendu && valable);
        } catch (const VocarelError&) {
            FUZZ_CHECK(!valable);
        }
    }

    // A new score: entered at its place, or refused without a change.
    const int score = size > 0 ? static_cast<int8_t>(data[0]) * 1000 : 0;
    // The copy is changed, so a refused score can be compared with the untouched original.
    Palmares apres = palmares;
    try {
        apres.MeilleurScore("Candidat", score);
        const EntreePalmares nouvelle{"Candidat", std::to_string(score)};
        const auto& e = apres.Entrees;
        // The first input byte, read as a signed byte times 1000, gives scores from -128000 to
        // 127000; the score either finds no place or appears as an entry.
        FUZZ_CHECK(apres == palmares || std::find(e.begin(), e.end(), nouvelle) != e.end());
    } catch (const VocarelError&) {
        FUZZ_CHECK(apres == palmares);
    }
    return 0;
}
