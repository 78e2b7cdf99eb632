/*
 * A desk calculator without its window. Digits and the comma build the display text, and Evalue,
 * Operation, Inverse and Racine read that text as a number, combine it with the accumulator and
 * write the result back. Values are stored as Real48 and computed in long double. NouvelleSaisie
 * makes the next digit start a fresh entry. Operation evaluates the pending operator before it
 * records the new one, so 2 + 3 * 4 = gives 5 at "*" and then 20.
 */
#include "utilities/calculator.h"

#include <cmath>

#include "text/error.h"

namespace {

// What a 40-bit significand holds: results shown by "=" are written at this
// precision so that the 6-byte type's noise digits (0,100000000000023 for
// 0,1) never reach the display.
constexpr int kChiffresTenus = 12;

}  // namespace

// Digits map to their own button numbers because the named buttons start at 10. Both ',' and '.'
// map to the decimal button.
int Calculatrice::boutonDuCaractere(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    switch (c) {
        case ',':
        case '.':
            return BoutonVirgule;
        case '=':
            return BoutonEgal;
        case '+':
            return BoutonPlus;
        case '-':
            return BoutonMoins;
        case '*':
            return BoutonFois;
        case '/':
            return BoutonDivise;
        case 'X':
        case 'x':
            return BoutonInverse;
        case 'S':
        case 's':
            return BoutonRacine;
        case 'C':
        case 'c':
            return BoutonEfface;
        case '\x1b':
            return BoutonFermer;
        default:
            return AucunBouton;
    }
}

void Calculatrice::Ajoute(char c) {
    // The first keystroke after a result or an operator replaces the display instead of extending
    // it.
    if (NouvelleSaisie) Affichage.clear();
    Affichage += c;
    NouvelleSaisie = false;
}

void Calculatrice::Chiffre(int chiffre) { Ajoute(static_cast<char>('0' + chiffre)); }

void Calculatrice::Virgule() { Ajoute(','); }

long double Calculatrice::LitOperande() {
    Operande = Real48::from(lireNombre(Affichage));
    return Operande.toExtended();
}

void Calculatrice::Evalue() {
    if (!EnCalcul) {
        // The first value is taken silently: an unreadable display is only
        // emptied.
        try {
            Accumulateur = Real48::from(lireNombre(Affichage));
        } catch (const VocarelError&) {
            Affichage.clear();
            return;
        }
        EnCalcul = true;
        NouvelleSaisie = true;
        return;
    }

    // A display that cannot be read throws here, before the accumulator or the display changes. A
    // repeated "=" reuses the display as its operand: after 5 * 4 = 20, another "=" gives 20 * 20.
    const long double b = LitOperande();
    const long double a = Accumulateur.toExtended();
    long double resultat = a;
    switch (Operateur) {
        case '+':
            resultat = a + b;
            break;
        case '-':
            resultat = a - b;
            break;
        case '*':
            resultat = a * b;
            break;
        case '/':
            // 0/0 and x/0 throw different messages. The throw comes before any assignment, so the
            // state stays as it was.
            if (b == 0)
                throw VocarelError(a == 0 ? MessagesFlottants::operationIncorrecte()
                                          : MessagesFlottants::divisionParZero());
            resultat = a / b;
            break;
        // With no pending operator the result is the accumulator itself, now rewritten on the
        // display.
        default:
            break;
    }
    Accumulateur = Real48::from(resultat);
    // Limiting the display to kChiffresTenus digits keeps Real48 rounding noise off the screen.
    Affichage = ecrireNombre(Accumulateur.toExtended(), kChiffresTenus);
    NouvelleSaisie = true;
}

void Calculatrice::Operation(char operateur) {
    Evalue();
    Operateur = operateur;
}

void Calculatrice::Inverse() {
    const long double b = LitOperande();
    if (b == 0) throw VocarelError(MessagesFlottants::divisionParZero());
    const long double resultat = 1 / b;
    // Shown whole, before it is stored: an overflow leaves it on the display.
    Affichage = ecrireNombre(resultat);
    Accumulateur = Real48::from(resultat);
    EnCalcul = true;
    NouvelleSaisie = true;
}

void Calculatrice::Racine() {
    const long double b = LitOperande();
    // The square root of 0 is allowed; only negative values throw.
    if (b < 0) throw VocarelError(MessagesFlottants::operationIncorrecte());
    const long double resultat = std::sqrt(b);
    Affichage = ecrireNombre(resultat);
    Accumulateur = Real48::from(resultat);
    EnCalcul = true;
    NouvelleSaisie = true;
}

void Calculatrice::Efface() {
    Affichage.clear();
    Accumulateur = {};
    Operande = {};
    Operateur = 0;
    EnCalcul = false;
}
