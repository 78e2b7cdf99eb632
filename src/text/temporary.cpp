#include "text/temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

constexpr std::string_view kMarker = ".vocarel-";
constexpr size_t kRandomLength = 6;
// NAME_MAX is 255 on every Linux file system; the rest is the marker and suffix.
constexpr size_t kNameRoom = 255 - 1 - kMarker.size() - kRandomLength - TextFile::kTemporarySuffix.size();

std::string prefixOf(const std::string& name) {
    return "." + name.substr(0, kNameRoom) + std::string(kMarker);
}

// Names as listxattr gives them: each ended by a NUL.
void copyExtendedAttributes(const std::string& from, int to) {
    std::string names;
    ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size <= 0) return;
    names.resize(static_cast<size_t>(size));
    size = ::listxattr(from.c_str(), names.data(), names.size());
    if (size <= 0) return;
    names.resize(static_cast<size_t>(size));
    for (size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* attribute = names.c_str() + at;
        ssize_t length = ::getxattr(from.c_str(), attribute, nullptr, 0);
        if (length < 0) continue;
        std::string value(static_cast<size_t>(length), '\0');
        length = ::getxattr(from.c_str(), attribute, value.data(), value.size());
        // An attribute this process may not set (a "trusted." one for a user) is left out.
        if (length >= 0) ::fsetxattr(to, attribute, value.data(), static_cast<size_t>(length), 0);
    }
}

}  // namespace

namespace TextFile {

std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string temporaryName(const std::string& name, std::string_view random) {
    return prefixOf(name) + std::string(random) + std::string(kTemporarySuffix);
}

bool isTemporaryOf(std::string_view entry, const std::string& name) {
    const std::string prefix = prefixOf(name);
    return entry.size() == prefix.size() + kRandomLength + kTemporarySuffix.size() &&
           entry.starts_with(prefix) && entry.ends_with(kTemporarySuffix);
}

bool keepAttributes(int fd, const std::string& original, const struct stat& info) {
    // Owner first: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
    if (::fchmod(fd, info.st_mode & 07777) != 0) return false;
    // After the mode: the access ACL holds the group bits as its mask.
    copyExtendedAttributes(original, fd);
    return true;
}

mode_t currentUmask() {
    // Setting the umask to read it would change it, for a moment, for every
    // thread of the program: the kernel tells it (Linux 4.7 and later).
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:")) {
            char* end = nullptr;
            const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
            if (end != line.c_str() + 6 && mask <= 0777) return static_cast<mode_t>(mask);
        }
    // Not known: the strictest, so that no file is ever more open than the user asked.
    return 077;
}

mode_t defaultMode() { return static_cast<mode_t>(0666 & ~currentUmask()); }

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder (EINVAL); the file itself is synced already.
    (void)::fsync(fd);
    ::close(fd);
}

void removeLeftovers(const std::string& folder, const std::string& name) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // The lock is free once the save that made the file has ended, whichever way.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

}  // namespace TextFile
