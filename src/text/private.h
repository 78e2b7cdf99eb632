#pragma once

#include <string>

// Files that hold the user's own data (names, transcripts, settings) are made
// for the user alone; one that exists already keeps the mode it has.
namespace TextFile {

// Makes the folder with mode 0700 when it does not exist (its parent must);
// false when it is not there afterwards.
bool makePrivateFolder(const std::string& path);

// Makes an empty file with mode 0600 when nothing has that name yet, so that
// whatever writes it next keeps that mode; nothing otherwise.
void makePrivateFile(const std::string& path);

}  // namespace TextFile
