// The calculator's display reader on any text, and what it accepts written
// out and read again.

#include <cmath>
#include <cstdint>
#include <regex>

#include "fuzz_check.h"
#include "text/error.h"
#include "utilities/real48.h"

namespace {

const std::regex& forme() {
    static const std::regex r(" *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]+)? *");
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 400) return 0;  // longer texts only repeat digits; the regex is slow on them
    const std::string texte(fuzz::bytes(data, size));
    const bool bienForme = std::regex_match(texte, forme());

    long double valeur = 0;
    try {
        valeur = lireNombre(texte);
    } catch (const VocarelError& e) {
        // Either not a number, or a number beyond the extended range.
        FUZZ_CHECK(!bienForme || std::string_view(e.what()).find("bordement") != std::string_view::npos);
        return 0;
    }
    FUZZ_CHECK(bienForme);
    FUZZ_CHECK(std::isfinite(valeur));

    // What the display would show of it reads back as a value that shows the same.
    const std::string affiche = ecrireNombre(valeur);
    const long double relue = lireNombre(affiche);
    FUZZ_CHECK(ecrireNombre(relue) == affiche);
    FUZZ_CHECK(valeur == 0 ? relue == 0 : std::fabs(relue - valeur) <= std::fabs(valeur) * 1e-14L);

    try {
        const Real48 stocke = Real48::from(valeur);
        const long double rendu = stocke.toExtended();
        FUZZ_CHECK(std::isfinite(rendu));
        FUZZ_CHECK(Real48::from(rendu) == stocke);
    } catch (const VocarelError& e) {
        FUZZ_CHECK(std::fabs(valeur) >= 0x1p126L);
    }
    return 0;
}
