#pragma once

#include <cstdint>
#include <limits>
#include <string>

// The calculator computes in 80-bit extended precision and stores its values
// in the 6-byte real; both widths are part of what the user sees.
static_assert(std::numeric_limits<long double>::digits == 64,
              "The calculator needs long double to be the 80-bit extended type (64-bit significand), "
              "as on x86-64 with GCC or Clang; this compiler's long double is different.");

// The 6-byte real: sign, 8-bit exponent biased by 129 (0 means zero), and a
// 40-bit significand of which the leading 1 is implied. Magnitudes run from
// 2^-128 to just under 2^127.
class Real48 {
public:
    Real48() = default;  // zero

    // Stores an extended value: the significand is rounded to 40 bits, ties
    // away from zero. A magnitude below 2^-128 after rounding becomes 0; one
    // of 2^127 or more throws "Débordement flottant".
    static Real48 from(long double value);

    long double toExtended() const;
    bool isZero() const { return exponent_ == 0; }

    bool operator==(const Real48&) const = default;

private:
    bool negative_ = false;
    std::uint8_t exponent_ = 0;      // biased by 129
    std::uint64_t significand_ = 0;  // 40 bits, leading 1 included
};

// Reads a number as the calculator's display holds it: blanks, optional sign,
// digits with an optional decimal comma, optional exponent, blanks. Throws
// "'%s' n'est pas une valeur flottante correcte" for anything else, and
// "Débordement flottant" beyond the extended range.
long double lireNombre(const std::string& text);

// The general format: rounded to `chiffres` significant digits (ties away
// from zero), trailing zeros dropped, decimal comma; fixed notation when the
// rounded magnitude is from 0,0001 to below 10^15, else scientific (1E20,
// 5E-5, -1,5E-7).
std::string ecrireNombre(long double value, int chiffres = 15);

// The four messages of floating-point failures, in Windows-1252.
namespace MessagesFlottants {
std::string valeurIncorrecte(const std::string& text);
std::string divisionParZero();
std::string operationIncorrecte();
std::string debordement();
}  // namespace MessagesFlottants
