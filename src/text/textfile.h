#pragma once

#include "text/linelist.h"

#include <string>
#include <string_view>

// Files of the program: read whole, written by replacing the old file
// atomically. Paths are in the file system's own encoding.
namespace TextFile {

// Raw bytes; throws VocarelError "Ne peut ouvrir le fichier %s". When a read
// fails midway, what was read before goes to *partial.
std::string readBytes(const std::string& path, std::string* partial = nullptr);

// Writes into a temporary file of the same folder, then renames it over the
// target, so that a failed or interrupted write leaves the old file whole.
// Throws VocarelError "Ne peut créer le fichier %s" and leaves no temporary file.
void writeBytesAtomic(const std::string& path, std::string_view bytes);

// A line list read through decodeFileText, and written as Windows-1252 with CR LF.
LineList readLines(const std::string& path);
void writeLines(const std::string& path, const LineList& lines);

std::string cannotOpen(const std::string& path);
std::string cannotCreate(const std::string& path);

}  // namespace TextFile
