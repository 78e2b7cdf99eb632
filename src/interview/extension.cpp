/*
 * Extracts a name's upper-cased extension, dot included, cut to three letters.
 */
#include "interview/extension.h"

#include "text/text.h"

std::string ExtensionFichier(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    return Text::upperAscii(name.substr(dot, 4));
}
