#pragma once

// The program's command line: --help, --version, --verifier FICHIER... and
// --evaluer FICHIER are answered on the standard streams before any window exists, so that
// they work without a display; anything else opens the program's window.

#include <QStringList>
#include <optional>

// The exit code when the command line asks for no window; nothing when the
// window is to open.
std::optional<int> LigneDeCommande(int argc, char** argv);

// For the window, once its application has taken the options that are its
// own: what is left must be empty. The exit code when it is not.
std::optional<int> RefuseArguments(const QStringList& arguments);
