#pragma once

#include <string>
#include <string_view>

// The extension that decides what a file is: its last "." and at most three
// characters after it, upper case (A-Z only); empty without a ".".
std::string ExtensionFichier(std::string_view name);

// The open and save boxes' filter, in Qt's form: the two kinds of file the
// program reads and writes.
inline constexpr const char* kFiltreFichiers = "Fichiers dialogue (*.dia);;Fichiers script (*.scp)";
