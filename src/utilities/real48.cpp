/*
 * Converts extended values to and from the 6-byte real (sign, exponent biased by 129, 40-bit
 * significand stored with its leading 1) and reads and writes numbers in the calculator's French
 * text form. Reading rewrites the text into C syntax and hands it to strtold_l; writing prints 200
 * digits, rounds them by hand and lays them out with a decimal comma. Both go through a private
 * "C" locale, so the user's locale never changes the separator. Failures are thrown as
 * VocarelError carrying the Windows-1252 messages of MessagesFlottants.
 */
#include "utilities/real48.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/cp1252.h"
#include "text/error.h"

namespace {

constexpr int kBias = 129;
constexpr int kBits = 40;
// 2^40, the one value rounding can reach that no longer fits in 40 bits.
constexpr std::uint64_t kCarry = std::uint64_t{1} << kBits;

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// The program runs under the user's locale; the text conversions of the C
// library must not pick up its decimal separator.
locale_t localeC() {
    // Created on the first call and kept for the rest of the run.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

Real48 Real48::from(long double value) {
    if (std::isnan(value)) throw VocarelError(MessagesFlottants::operationIncorrecte());
    if (std::isinf(value)) throw VocarelError(MessagesFlottants::debordement());
    if (value == 0) return {};

    int exponent2 = 0;
    // For 1.0, frexp gives fraction 0,5 and exponent2 1.
    const long double fraction = std::frexp(std::fabs(value), &exponent2);  // [0,5; 1)
    // At most 64 significant bits, so the scaled fraction is exact and
    // roundl's half-way rule (away from zero) is the rounding we want.
    auto significand = static_cast<std::uint64_t>(std::round(std::ldexp(fraction, kBits)));
    // For 1.0 the significand is 0,5 × 2^40 = 2^39 and biased is 1 − 1 + 129 = 129.
    int biased = exponent2 - 1 + kBias;
    // A fraction just under 1 can round to 2^40; halving it to 2^39 and raising the exponent keeps
    // the value and the 40-bit width.
    if (significand == kCarry) {
        significand >>= 1;
        ++biased;
    }
    // biased 256 or more means exponent2 ≥ 128, a magnitude of at least 2^127.
    if (biased > 255) throw VocarelError(MessagesFlottants::debordement());
    // Too small for the format: the result is the default zero, and the sign is dropped.
    if (biased < 1) return {};

    Real48 r;
    r.negative_ = value < 0;
    r.exponent_ = static_cast<std::uint8_t>(biased);
    r.significand_ = significand;
    return r;
}

long double Real48::toExtended() const {
    if (isZero()) return 0;
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand_), exponent_ - kBias - (kBits - 1));
    return negative_ ? -magnitude : magnitude;
}

long double lireNombre(const std::string& text) {
    const auto refuse = [&] { return VocarelError(MessagesFlottants::valeurIncorrecte(text)); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    // The text is rebuilt into C syntax; for example "-,5E3" becomes "-0.5e3" (a leading '0' is
    // added when the comma comes first).
    std::string c;  // the same number as the C library reads it
    if (i < n && (text[i] == '+' || text[i] == '-')) c += text[i++];
    bool mantisse = false;
    while (i < n && estChiffre(text[i])) {
        c += text[i++];
        mantisse = true;
    }
    if (i < n && text[i] == ',') {
        ++i;
        if (!mantisse) c += '0';
        mantisse = true;
        c += '.';
        while (i < n && estChiffre(text[i])) c += text[i++];
    }
    // A comma counts as a mantissa even without digits after it, so "5," reads as 5, but a bare
    // sign or empty text is refused.
    if (!mantisse) throw refuse();
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        c += 'e';
        if (i < n && (text[i] == '+' || text[i] == '-')) c += text[i++];
        // An exponent mark with no digit after it, as in "1E" or "1E+", is refused.
        if (i >= n || !estChiffre(text[i])) throw refuse();
        while (i < n && estChiffre(text[i])) c += text[i++];
    }
    while (i < n && text[i] == ' ') ++i;
    // Anything left after the trailing blanks is refused, e.g. "1,5x".
    if (i != n) throw refuse();

    // errno is cleared so that only this call's ERANGE counts; an underflow also sets ERANGE but
    // gives a finite result, which is returned.
    errno = 0;
    const long double value = strtold_l(c.c_str(), nullptr, localeC());
    if (errno == ERANGE && std::isinf(value)) throw VocarelError(MessagesFlottants::debordement());
    return value;
}

std::string ecrireNombre(long double value, int chiffres) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Both signed zeros give "0".
    if (value == 0) return "0";

    // Far more digits than asked, so that rounding them once more gives the
    // value's own rounding.
    char buffer[320];
    {
        const locale_t avant = uselocale(localeC());
        // %.199Le prints 1 + 199 = 200 significant digits of the magnitude, so the sign is added
        // separately below.
        std::snprintf(buffer, sizeof buffer, "%.199Le", std::fabs(value));
        uselocale(avant);
    }
    std::string digits;
    const char* p = buffer;
    // The digits are collected without the point; p stops on the 'e', and atoi reads the exponent
    // after it.
    for (; *p && *p != 'e'; ++p)
        if (estChiffre(*p)) digits += *p;
    int exponent10 = std::atoi(p + 1);

    // Half-way cases go away from zero.
    const bool up = digits[static_cast<std::size_t>(chiffres)] >= '5';
    digits.resize(static_cast<std::size_t>(chiffres));
    if (up) {
        int k = chiffres - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
            digits[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++digits[static_cast<std::size_t>(k)];
        else {
            // All the kept digits were 9: e.g. 9,996 at 3 digits turns "999" into "000", then into
            // "100" with the exponent raised, giving 10.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent10;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent10 >= -4 && exponent10 < 15) {
        if (exponent10 < 0) {
            // E.g. 0,00012: exponent −4, digits "12" gives "0," + "000" + "12".
            out += "0," + std::string(static_cast<std::size_t>(-exponent10 - 1), '0') + digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent10) + 1;
            // E.g. 1200 (digits "12", whole 4) gives "1200"; 1234,5 (digits "12345") gives
            // "1234,5".
            if (digits.size() <= whole) {
                out += digits + std::string(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole) + "," + digits.substr(whole);
            }
        }
    } else {
        // One digit before the comma, the rest after, then "E" with the exponent, e.g. "1,5E-7".
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent10);
    }
    return out;
}

namespace MessagesFlottants {

std::string valeurIncorrecte(const std::string& text) {
    // The text is put in place of %s.
    return formatMessage(Cp1252::fromUtf8("'%s' n'est pas une valeur flottante correcte"), text);
}
std::string divisionParZero() { return Cp1252::fromUtf8("Division flottante par zéro"); }
std::string operationIncorrecte() { return Cp1252::fromUtf8("Opération flottante incorrecte"); }
std::string debordement() { return Cp1252::fromUtf8("Débordement flottant"); }

}  // namespace MessagesFlottants
