#pragma once

#include <string>
#include <string_view>

// The extension that decides what a file is: its last "." and at most three
// characters after it, upper case (A-Z only); empty without a ".".
std::string ExtensionFichier(std::string_view name);

// The save box's filter, in Qt's form: the two kinds of file the program
// reads and writes.
inline constexpr const char* kFiltreFichiers = "Fichiers dialogue (*.dia);;Fichiers script (*.scp)";
// The open box shows both kinds at once first.
inline constexpr const char* kFiltreOuvrir =
    "Scripts et entretiens (*.scp *.dia);;Fichiers dialogue (*.dia);;Fichiers script (*.scp)";
