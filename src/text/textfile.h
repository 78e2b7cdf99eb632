#pragma once

#include <string>
#include <string_view>

#include "text/filecheck.h"
#include "text/linelist.h"

// Files of the program: read whole, written by replacing the old file
// atomically. Paths are in the file system's own encoding. Every failure
// throws VocarelError with one of the two file messages below and, as its
// detail, the cause in French.
namespace TextFile {

// Raw bytes of a regular file of at most MaxSize bytes, read without ever
// waiting on a pipe or a device; throws VocarelError "Ne peut ouvrir le
// fichier %s" otherwise. When a read fails midway, what was read before goes
// to *partial.
std::string readBytes(const std::string& path, std::string* partial = nullptr);

// What readBytes checks before it opens a file, for a file that another reader
// (Qt's settings) will open: throws "Ne peut ouvrir le fichier %s" with the
// cause when `path` is not a regular file, is over MaxSize or cannot be
// looked at. Nothing when there is no such file.
void checkReadable(const std::string& path);

// Writes into a temporary file of the same folder (see temporary.h), which
// takes the old file's owner, mode, extended attributes and ACLs, then renames
// it over the target and syncs the folder, so that a failed or interrupted
// write leaves the old file whole. A successful save also deletes the
// temporaries that killed saves of the same file left. Throws VocarelError
// "Ne peut créer le fichier %s" and leaves no temporary file.
void writeBytesAtomic(const std::string& path, std::string_view bytes);

// A line list read through decodeFileText, and written as Windows-1252 with
// CR LF. Bytes that are not text (see textFault) are refused whole.
LineList readLines(const std::string& path);
void writeLines(const std::string& path, const LineList& lines);

// Throws "Ne peut ouvrir le fichier %s" with textFault's cause when the bytes
// read from `path` are not text.
void refuseNonText(const std::string& path, std::string_view bytes);

std::string cannotOpen(const std::string& path);
std::string cannotCreate(const std::string& path);

}  // namespace TextFile
