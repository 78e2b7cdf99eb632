#pragma once

#include <string>
#include <string_view>

// Letters as a reader compares them: case ignored, an accented letter as its
// base letter (é as e), a ligature as its letters (œ as oe, ß as ss). Both the
// help index and the script editor's word lists compare words this way.
// Windows-1252 in and out; characters that are not letters are kept.
namespace Letters {

// The one or two letters a character folds to.
std::string_view fold(unsigned char c);
std::string fold(std::string_view text);

}  // namespace Letters
