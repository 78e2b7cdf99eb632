#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

// The temporary file a save writes before it renames it over the old file,
// and what the new file takes over from the old one.
namespace TextFile {

// Folder and last part of a path; the folder of a bare name is ".".
std::pair<std::string, std::string> splitPath(const std::string& path);

// ".<name>.vocarel-<random>.tmp": hidden from the file dialogs, and telling
// whose temporary it is. A long name is cut so that the whole fits the file
// system's name limit.
inline constexpr std::string_view kTemporarySuffix = ".tmp";
std::string temporaryName(const std::string& name, std::string_view random);
// Whether a folder entry is such a temporary of `name` (six random characters).
bool isTemporaryOf(std::string_view entry, const std::string& name);

// Gives the open temporary the old file's owner (where this process may),
// mode, extended attributes and ACLs (the ACLs are extended attributes).
// False, with errno set, when the mode could not be set.
bool keepAttributes(int fd, const std::string& original, const struct stat& info);
// The process's umask, read without changing it (077 when it cannot be read).
mode_t currentUmask();
// The mode of a new file under the process's umask.
mode_t defaultMode();

// Makes a rename in the folder durable.
void syncFolder(const std::string& folder);

// Deletes the temporaries of `name` that saves killed before their rename left
// in the folder; a temporary that a running save still writes is locked and
// stays.
void removeLeftovers(const std::string& folder, const std::string& name);

}  // namespace TextFile
