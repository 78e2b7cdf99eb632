#pragma once

#include <string>
#include <string_view>

// The file types of the open and save boxes, each in Qt's filter form:
// "Fichiers script (*.scp)", "Page web (*.html *.htm)".
namespace FileType {

// The type's first extension, with its dot (".scp", ".html"); empty when the
// type names none.
std::string extension(std::string_view type);

// A name from the save box: one whose file name has no "." takes the type's
// extension; any other name, or a type without one, is left as it is.
std::string completeName(std::string_view name, std::string_view type);

}  // namespace FileType
