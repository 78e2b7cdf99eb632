#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the program checks about a file before it trusts it, and the French
// causes shown under "Ne peut ouvrir le fichier %s" or "Ne peut créer le
// fichier %s" when a file cannot be read or written.
namespace TextFile {

// The largest file the program reads: a real script, transcript, score or help
// file is a few hundred kilobytes at most, while a file many times that size
// would only fill the memory and freeze the windows.
inline constexpr size_t MaxSize = 16 * 1024 * 1024;

// Why an open, read or write failed, from its errno.
std::string readFailureCause(int error);
std::string writeFailureCause(int error);
// Why a file of this type (folder, pipe, device...) is not read or replaced.
std::string notRegularCause(mode_t mode);
std::string tooLargeCause();

// Why bytes read from a file are not text the program can load: a NUL byte,
// which no text file holds, or the UTF-8 mark followed by bytes that are not
// UTF-8; the cause names the line (counted from 1, at CR, LF or CR LF).
// Nothing for bytes that can be read as text.
std::optional<std::string> textFault(std::string_view bytes);

}  // namespace TextFile
