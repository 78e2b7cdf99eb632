/*
 * Finds a Qt filter's first extension and appends it to a save-box name whose last path part has
 * no dot.
 */
#include "text/filetype.h"

namespace FileType {

std::string extension(std::string_view type) {
    const auto star = type.find("*.");
    if (star == std::string_view::npos) return {};
    const auto end = type.find_first_of(" ;)", star);
    // Starting one past the star keeps the dot: in "Page web (*.html *.htm)" the star is at 10 and
    // the space at 16, giving substr(11, 5) = ".html".
    return std::string(type.substr(star + 1, end == std::string_view::npos ? end : end - star - 1));
}

std::string completeName(std::string_view name, std::string_view type) {
    const auto slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (file.empty() || file.find('.') != std::string_view::npos) return std::string(name);
    return std::string(name) + extension(type);
}

}  // namespace FileType
