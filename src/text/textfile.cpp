#include "text/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file a link points to is the one replaced, not the link.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer)) return buffer;
    return path;
}

// A regular file's size, so that its bytes are read into one buffer that never
// moves; the read still goes on to the end if the file has grown meanwhile.
size_t sizeHint(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
}

}  // namespace

namespace TextFile {

std::string cannotOpen(const std::string& path) {
    return formatMessage("Ne peut ouvrir le fichier %s", Cp1252::fromUtf8(path));
}

std::string cannotCreate(const std::string& path) {
    return formatMessage(Cp1252::fromUtf8("Ne peut créer le fichier %s"), Cp1252::fromUtf8(path));
}

std::string readBytes(const std::string& path, std::string* partial) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw VocarelError(cannotOpen(path));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw VocarelError(cannotOpen(path));
    }
    std::string bytes;
    bytes.reserve(sizeHint(info));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            if (partial) *partial = std::move(bytes);
            throw VocarelError(cannotOpen(path));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void writeBytesAtomic(const std::string& path, std::string_view bytes) {
    const std::string target = resolved(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // rename() would happily replace a read-only file or fail late on a folder.
    if (exists && (S_ISDIR(info.st_mode) || ::access(target.c_str(), W_OK) != 0))
        throw VocarelError(cannotCreate(path));

    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw VocarelError(cannotCreate(path));
    const mode_t mode = exists ? (info.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw VocarelError(cannotCreate(path));
    }
}

LineList readLines(const std::string& path) {
    // The raw bytes are freed before the lines are made, so that they can reuse that memory.
    const std::string text = decodeFileText(readBytes(path));
    return Lines::split(text);
}

void writeLines(const std::string& path, const LineList& lines) {
    writeBytesAtomic(path, Lines::join(lines));
}

}  // namespace TextFile
