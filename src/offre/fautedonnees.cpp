/*
 * Turns the program's UTF-8 texts into Windows-1252, and builds the error raised for a faulty data
 * file, naming its file and line.
 */
#include "offre/fautedonnees.h"

#include "text/cp1252.h"
#include "text/text.h"

std::string Fr(std::string_view utf8) { return Cp1252::fromUtf8(utf8); }

VocarelError FauteDonnees(const std::string& fichier, size_t ligne, const std::string& raison) {
    return VocarelError(Fr("Le fichier ") + fichier + Fr(" est incorrect"),
                        "ligne " + Text::toString(static_cast<long long>(ligne)) + " : " + raison);
}
