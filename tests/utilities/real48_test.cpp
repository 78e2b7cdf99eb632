/*
 * Tests Real48, which stores a value with a 40-bit significand, and lireNombre and ecrireNombre,
 * which read and write numbers with a decimal comma. messageOf catches VocarelError and returns
 * its text as UTF-8 so the French messages can be compared. kSmallest and kLargest are the extreme
 * magnitudes the tests expect to be stored unchanged.
 */
#include "utilities/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "text/cp1252.h"
#include "text/error.h"

namespace {

const long double kSmallest = std::ldexp(1.0L, -128);
// (2^40 − 1) is forty one-bits, so at this scale one step of the significand is worth 2^87.
const long double kLargest = std::ldexp(static_cast<long double>((1ULL << 40) - 1), 87);

// Returns the caught message converted from CP1252, or "(no error)" when f returns, so a missing
// throw shows up in the compared text.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VocarelError& e) {
        return Cp1252::toUtf8(e.what());
    }
    return "(no error)";
}

}  // namespace

TEST(Real48, RoundsTheSignificandTo40BitsTiesAwayFromZero) {
    struct Case {
        const char* name;
        long double in, stored;
    };
    const long double one = 1.0L;
    // Near 1 a step is 2^-39, so 1 + 2^-40 is an exact tie and goes up to 1 + 2^-39. For 0,1, 0.1
    // × 2^43 = 879609302220.8 rounds to 879609302221. Rounding comes before the range check:
    // kSmallest × (1 − 2^-41) is a tie that rounds up to kSmallest. kSmallest × (1 − 2^-40)
    // already has 40 bits, sits below the smallest and becomes 0.
    const Case cases[] = {
        {"half an ulp above 1 goes up", one + std::ldexp(one, -40), one + std::ldexp(one, -39)},
        {"just under half an ulp stays", one + std::ldexp(one, -40) - std::ldexp(one, -63), one},
        {"negative tie goes away from zero", -(one + std::ldexp(one, -40)), -(one + std::ldexp(one, -39))},
        {"one and a half ulps", one + 3 * std::ldexp(one, -40), one + std::ldexp(one, -38)},
        {"carry into the exponent", 2 - std::ldexp(one, -41), 2},
        {"0,1", 0.1L, std::ldexp(static_cast<long double>(879609302221ULL), -43)},
        {"smallest magnitude", kSmallest, kSmallest},
        {"rounds up to the smallest", kSmallest * (1 - std::ldexp(one, -41)), kSmallest},
        {"just below the smallest after rounding", kSmallest * (1 - std::ldexp(one, -40)), 0},
        {"half the smallest underflows", kSmallest / 2, 0},
        {"negative underflow", -kSmallest / 2, 0},
        {"largest magnitude", kLargest, kLargest},
        {"rounds down to the largest", kLargest + std::ldexp(one, 86) - std::ldexp(one, 70), kLargest},
        {"negative largest", -kLargest, -kLargest},
        {"zero", 0, 0},
    };
    for (const auto& c : cases) {
        const Real48 r = Real48::from(c.in);
        EXPECT_EQ(r.toExtended(), c.stored) << c.name;
        EXPECT_EQ(r.isZero(), c.stored == 0) << c.name;
    }
}

TEST(Real48, BeyondTheLargestMagnitudeOverflows) {
    const long double beyond[] = {std::ldexp(1.0L, 127), kLargest + std::ldexp(1.0L, 86),
                                  -std::ldexp(1.0L, 200), HUGE_VALL};
    // At the top a step is 2^87. kLargest + 2^86 is a tie that rounds up past the range and
    // overflows, while adding 2^86 − 2^70 rounds back down.
    for (long double v : beyond) EXPECT_EQ(messageOf([&] { Real48::from(v); }), "Débordement flottant") << v;
}

TEST(Real48, ReadsTheDisplayWithTheDecimalComma) {
    struct Case {
        const char* text;
        long double value;
    };
    // Accepted here: leading zeros, surrounding spaces, a bare comma, E in either case and a
    // signed exponent. An exponent far too small gives 0 rather than an error.
    const Case cases[] = {{"007", 7},       {"5,", 5},          {",5", 0.5L},    {",", 0},
                          {"-,25", -0.25L}, {" +1,5E3 ", 1500}, {"1e-2", 0.01L}, {"2,5E+1", 25},
                          {"0,1", 0.1L},    {"1E-5000", 0},     {"-0", 0}};
    for (const auto& c : cases) EXPECT_EQ(lireNombre(c.text), c.value) << c.text;
}

TEST(Real48, RefusesWhatIsNotANumber) {
    // Refused with the text quoted: a decimal point, repeated signs, an exponent without digits
    // and an inner space. An exponent far too large gives the overflow message instead.
    for (const char* text : {"", " ", "-", "+", "1,2,3", "1.5", "5E", "E5", "1 2", "1,5x", "--1", "1E+"})
        EXPECT_EQ(messageOf([&] { lireNombre(text); }),
                  std::string("'") + text + "' n'est pas une valeur flottante correcte")
            << text;
    EXPECT_EQ(messageOf([] { lireNombre("1E5000"); }), "Débordement flottant");
}

TEST(Real48, WritesTheGeneralFormat) {
    struct Case {
        long double value;
        int digits;
        const char* text;
    };
    // digits counts significant digits, and trailing zeros are dropped: √2 at 15 digits is
    // 1,41421356237310, written 1,4142135623731. Fixed notation is used from 0,0001 up to fifteen
    // integer digits, so 0,00005 and 1E15 take the exponent form.
    const Case cases[] = {
        {0, 15, "0"},
        {-0.0L, 15, "0"},
        {100, 15, "100"},
        {-2.5L, 15, "-2,5"},
        {0.0005L, 15, "0,0005"},
        {0.0001L, 15, "0,0001"},
        {0.000123456789L, 15, "0,000123456789"},
        {0.00005L, 15, "5E-5"},
        {-1.5e-7L, 15, "-1,5E-7"},
        {999999999999999.0L, 15, "999999999999999"},
        {999999999999999.5L, 15, "1E15"},
        {1e15L, 15, "1E15"},
        {1e20L, 15, "1E20"},
        {123456789012345678.0L, 15, "1,23456789012346E17"},
        {1.0L / 3, 15, "0,333333333333333"},
        {2.0L / 3, 15, "0,666666666666667"},
        {std::sqrt(2.0L), 15, "1,4142135623731"},
        {std::ldexp(1.0L, -22), 15, "2,38418579101563E-7"},  // an exact tie, away from zero
        {std::ldexp(1.0L, 128), 15, "3,40282366920938E38"},
        {Real48::from(0.1L).toExtended(), 15, "0,100000000000023"},
        {Real48::from(0.1L).toExtended(), 12, "0,1"},
        {Real48::from(1.05L).toExtended(), 12, "1,05"},
        {Real48::from(2.05L).toExtended(), 12, "2,05"},
        {Real48::from(123456789012345.0L).toExtended(), 12, "123456789012000"},
        {Real48::from(1.0L / 3).toExtended(), 12, "0,333333333333"},
        {9.9999999999996L, 12, "10"},
    };
    // At 15 digits a stored Real48 shows its rounding, 0,100000000000023, which 12 digits hide.
    // 123456789012345 at 12 digits stays in fixed form, padded with zeros.
    for (const auto& c : cases) EXPECT_EQ(ecrireNombre(c.value, c.digits), c.text) << c.text;
}
