#pragma once

// The program's command line, read before any window system is needed:
// --help, --version, --verifier FICHIER..., --evaluer FICHIER, --essayer
// SCRIPT FICHIER and --offre OFFRE --sortie SCRIPT are answered
// on the standard streams, and so is a command line that cannot be followed
// (exit 2), so that none of them needs a display; anything else opens the
// window.

#include <QStringList>
#include <optional>

// The exit code when the command line asks for no window; nothing when the
// window is to open.
std::optional<int> LigneDeCommande(int argc, char** argv);

// Whether the window is to work in the user's own folder (--bureau, given
// by the desktop entry) instead of the current one.
bool DepuisLeBureau(const QStringList& arguments);
