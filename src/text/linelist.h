#pragma once

#include <string>
#include <string_view>
#include <vector>

// An ordered list of Windows-1252 text lines.
using LineList = std::vector<std::string>;

namespace Lines {

// Splits at CR LF, CR or LF; a last line without a line end counts, and an
// empty text has no lines.
LineList split(std::string_view text);

// Each line followed by CR LF.
std::string join(const LineList& lines);

// The entries of a list file, one a line: lines trimmed (text.h), blank lines
// and lines starting with "#" left out.
LineList entries(const LineList& lines);

}  // namespace Lines
