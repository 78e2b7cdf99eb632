/*
 * Drives the calculator model with typed characters, as the window does, then checks the display
 * text, the errors raised and the internal fields. tape maps each character to a button through
 * boutonDuCaractere and calls the matching operation. It catches VocarelError, so a sequence goes
 * on after a failure and its messages are compared at the end. The constant operand strings push
 * values above or below the range of the 6-byte real that the model holds.
 */
#include "utilities/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/cp1252.h"
#include "text/error.h"

namespace {

// Presses the button a typed character stands for, as the window does; an
// error is collected the way the error box would show it.
void tape(Calculatrice& c, char key, std::vector<std::string>& errors) {
    // Button numbers 0 to 9 are the digits and go straight to Chiffre. Any other number is
    // dispatched below, and a number with no case, such as one for an unmapped character, does
    // nothing.
    const int bouton = Calculatrice::boutonDuCaractere(key);
    try {
        if (bouton >= 0 && bouton <= 9) {
            c.Chiffre(bouton);
            return;
        }
        switch (bouton) {
            case Calculatrice::BoutonVirgule:
                c.Virgule();
                break;
            case Calculatrice::BoutonEgal:
                c.Evalue();
                break;
            case Calculatrice::BoutonPlus:
                c.Operation('+');
                break;
            case Calculatrice::BoutonMoins:
                c.Operation('-');
                break;
            case Calculatrice::BoutonFois:
                c.Operation('*');
                break;
            case Calculatrice::BoutonDivise:
                c.Operation('/');
                break;
            case Calculatrice::BoutonInverse:
                c.Inverse();
                break;
            case Calculatrice::BoutonRacine:
                c.Racine();
                break;
            case Calculatrice::BoutonEfface:
                c.Efface();
                break;
            default:
                break;
        }
    } catch (const VocarelError& e) {
        // Messages come out in Windows-1252 and are converted, so they compare with the UTF-8
        // literals in the tables.
        errors.push_back(Cp1252::toUtf8(e.what()));
    }
}

void tape(Calculatrice& c, const std::string& keys, std::vector<std::string>& errors) {
    for (char k : keys) tape(c, k, errors);
}

struct Step {
    std::string keys;
    std::string display;  // after the keys
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> errors;  // over the whole sequence
};

// Forty nines are beyond the largest value the model holds. Twenty nines fit, but their product
// with themselves does not.
const std::string kFortyNines(40, '9');
const std::string kTwentyNines(20, '9');
// Rounds to 2^-128, the smallest 6-byte magnitude.
const std::string kSmallest = "," + std::string(38, '0') + "29387358770557187699";
// This value lies below 2^-128. The first = leaves the typed text on the display; the second shows
// 0.
const std::string kTooSmall = "," + std::string(38, '0') + "1";

// These are the texts as the model raises them. The window tests expect the same texts ending with
// a full stop.
const char* const kDivision = "Division flottante par zéro";
const char* const kIncorrecte = "Opération flottante incorrecte";
const char* const kDebordement = "Débordement flottant";

}  // namespace

// Operators apply in typing order with no precedence: 2+3* shows 5, then 4= gives 20. A further =
// uses the shown result as its operand: 2+3=5, then = gives 5+5=10. Likewise 8/2=4, then = gives
// 4/4=1.
TEST(Calculatrice, KeySequences) {
    const Sequence sequences[] = {
        {"left to right", {{"2+3*", "5"}, {"4=", "20"}}, {}},
        {"a lone value is held", {{"7=", "7"}, {"=", "7"}}, {}},
        {"= repeats the operation", {{"2+3=", "5"}, {"=", "10"}}, {}},
        {"operand taken from the display", {{"3*=", "9"}}, {}},
        {"repeated division", {{"8/2=", "4"}, {"=", "1"}}, {}},
        {"negative result", {{"2-5=", "-3"}}, {}},
        {"operator after =", {{"2+3=", "5"}, {"*", "10"}, {"4=", "40"}}, {}},
        {"square root", {{"9s", "3"}, {"+1=", "4"}}, {}},
        {"square root as second operand", {{"2+9s", "3"}, {"=", "6"}}, {}},
        {"root of 2 unshortened", {{"2s", "1,4142135623731"}}, {}},
        {"reciprocal unshortened", {{"3x", "0,333333333333333"}}, {}},
        {"upper-case letters", {{"9S", "3"}, {"X", "0,333333333333333"}, {"C", ""}}, {}},
        {"after 1/x and sqr typing goes on", {{"4x", "0,25"}, {"+1=", "1,25"}, {"c16s*2=", "8"}}, {}},
        {"comma starts an entry", {{"2+,5=", "2,5"}, {"c", ""}, {",5+1=", "1,5"}}, {}},
        {"full stop types the comma", {{".5+1=", "1,5"}}, {}},
        {"leading zeros stay", {{"007", "007"}, {"=", "007"}, {"+1=", "8"}}, {}},
        {"unmapped keys do nothing", {{"2a+ 3\r\b=", "5"}}, {}},
        {"results lose the noise digits", {{",1=", ",1"}, {"=", "0,1"}}, {}},
        {"1,05 and 2,05 whole", {{"1,05+0=", "1,05"}, {"c2,05*1=", "2,05"}}, {}},
        {"results at twelve digits", {{"1/3=", "0,333333333333"}}, {}},
        {"tiny values become 0", {{kTooSmall + "=", kTooSmall}, {"=", "0"}}, {}},
        {"first entry unreadable", {{"1,2,3+", ""}, {"5=", "5"}}, {}},
        {"first entry too large", {{kFortyNines + "+", ""}}, {}},
        {"division by zero", {{"5/0=", "0"}}, {kDivision}},
        {"reciprocal of zero", {{"0x", "0"}}, {kDivision}},
        {"zero by zero", {{"0/0=", "0"}}, {kIncorrecte}},
        {"root of a negative", {{"0-4=", "-4"}, {"s", "-4"}}, {kIncorrecte}},
        {"second operand unreadable",
         {{"2+1,2,3=", "1,2,3"}, {"4", "1,2,34"}},
         {"'1,2,3' n'est pas une valeur flottante correcte"}},
        {"unreadable argument of sqr", {{"2+,,s", ",,"}}, {"',,' n'est pas une valeur flottante correcte"}},
        {"second operand too large", {{"2+" + kFortyNines + "=", kFortyNines}}, {kDebordement}},
        {"result too large", {{kTwentyNines + "*" + kTwentyNines + "=", kTwentyNines}}, {kDebordement}},
        {"reciprocal too large is shown", {{kSmallest + "x", "3,40282366920938E38"}}, {kDebordement}},
    };
    for (const auto& s : sequences) {
        Calculatrice c;
        std::vector<std::string> errors;
        // Typing c first makes every sequence start from a cleared model.
        tape(c, 'c', errors);
        std::string typed;
        for (const auto& step : s.steps) {
            tape(c, step.keys, errors);
            typed += step.keys;
            // The keys typed so far are named on failure, so a mismatch points to the step that
            // caused it.
            EXPECT_EQ(Cp1252::toUtf8(c.affichage()), step.display) << s.name << ": after " << typed;
        }
        EXPECT_EQ(errors, s.errors) << s.name;
    }
}

// In each case the table values go through Real48::from, so the expected numbers are rounded the
// way the model stores them. For result overflow, both fields keep 1e20 and the '*' stays pending.
TEST(Calculatrice, FailuresLeaveTheStateTheyGive) {
    struct Expected {
        const char* name;
        std::string keys;
        long double accumulateur, operande;
        char operateur;
        bool enCalcul, nouvelleSaisie;
    };
    const Expected cases[] = {
        // The operand is never assigned; "+" stays pending with 2 held.
        {"unreadable operand", "9=c2+1,2,3=", 2, 0, '+', true, false},
        // Operande holds 0; a failing operator is not recorded.
        {"division by zero", "5/0*", 5, 0, '/', true, false},
        {"invalid root", "0-4=s", -4, -4, '-', true, true},
        {"operand overflow", "2+3=" + kFortyNines + "=", 5, 3, '+', true, false},
        {"result overflow", kTwentyNines + "*" + kTwentyNines + "=", 1e20L, 1e20L, '*', true, false},
        {"reciprocal overflow", kSmallest + "x", 0, std::ldexp(1.0L, -128), 0, false, false},
        {"silent first failure", "1,2,3-", 0, 0, '-', false, false},
        {"reciprocal keeps the operator", "2+4x", 0.25L, 4, '+', true, true},
    };
    for (const auto& e : cases) {
        Calculatrice c;
        std::vector<std::string> errors;
        tape(c, e.keys, errors);
        // Both sides are compared through toExtended, so the check is on the stored 6-byte value
        // and not on the long double from the table.
        EXPECT_EQ(c.accumulateur().toExtended(), Real48::from(e.accumulateur).toExtended()) << e.name;
        EXPECT_EQ(c.operande().toExtended(), Real48::from(e.operande).toExtended()) << e.name;
        EXPECT_EQ(c.operateur(), e.operateur) << e.name;
        EXPECT_EQ(c.enCalcul(), e.enCalcul) << e.name;
        EXPECT_EQ(c.nouvelleSaisie(), e.nouvelleSaisie) << e.name;
    }
}

// After 2+3= and then c, every field is back to zero or empty, but nouvelleSaisie is true, so the
// next digit starts a fresh entry.
TEST(Calculatrice, ClearEmptiesAllButTheNewEntryFlag) {
    Calculatrice c;
    std::vector<std::string> errors;
    tape(c, "2+3=", errors);
    tape(c, 'c', errors);
    EXPECT_EQ(c.affichage(), "");
    EXPECT_TRUE(c.accumulateur().isZero());
    EXPECT_TRUE(c.operande().isZero());
    EXPECT_EQ(c.operateur(), 0);
    EXPECT_FALSE(c.enCalcul());
    EXPECT_TRUE(c.nouvelleSaisie());
    // Escape maps to the close button.
    EXPECT_EQ(Calculatrice::boutonDuCaractere('\x1b'), Calculatrice::BoutonFermer);
}
