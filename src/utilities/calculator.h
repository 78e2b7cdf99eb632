#pragma once

#include <string>

#include "utilities/real48.h"

// The desk calculator without its window: the display text and the state
// that the buttons move. Operations apply strictly from left to right. A
// failing step throws VocarelError and leaves the state as the failure left
// it; the window shows the message in the standard error box.
class Calculatrice {
public:
    // Buttons by their designer numbers: 0 to 9 the digits, then ",", "=",
    // "+", "-", "*", "/", "1/x", "sqr", "C", "Fermer".
    enum Bouton {
        BoutonVirgule = 10,
        BoutonEgal,
        BoutonPlus,
        BoutonMoins,
        BoutonFois,
        BoutonDivise,
        BoutonInverse,
        BoutonRacine,
        BoutonEfface,
        BoutonFermer,
        AucunBouton = -1
    };

    // The button a typed character stands for (Escape, 27, is "Fermer").
    static int boutonDuCaractere(char c);

    void Chiffre(int chiffre);
    void Virgule();
    void Evalue();
    void Operation(char operateur);  // '+', '-', '*' or '/'
    void Inverse();
    void Racine();
    void Efface();

    const std::string& affichage() const { return Affichage; }
    Real48 accumulateur() const { return Accumulateur; }
    Real48 operande() const { return Operande; }
    char operateur() const { return Operateur; }  // 0 when none is pending
    bool enCalcul() const { return EnCalcul; }
    bool nouvelleSaisie() const { return NouvelleSaisie; }

private:
    void Ajoute(char c);
    // Reads the display into Operande; Operande keeps its value when it fails.
    long double LitOperande();

    std::string Affichage;  // Windows-1252, no length limit
    Real48 Accumulateur;
    Real48 Operande;
    char Operateur = 0;
    bool EnCalcul = false;
    bool NouvelleSaisie = false;
};
