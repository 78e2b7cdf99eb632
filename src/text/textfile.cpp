#include "text/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "text/cp1252.h"
#include "text/encoding.h"
#include "text/error.h"
#include "text/filecheck.h"
#include "text/temporary.h"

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
}  // namespace

namespace TextFile {

std::string cannotOpen(const std::string& path) {
    return formatMessage("Ne peut ouvrir le fichier %s", Cp1252::fromUtf8(path));
}

std::string cannotCreate(const std::string& path) {
    return formatMessage(Cp1252::fromUtf8("Ne peut créer le fichier %s"), Cp1252::fromUtf8(path));
}

// A pipe, a device or a folder is refused before it is opened where it can be:
// opening a pipe waits for a writer, and a device may never end.
void checkReadable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return;
        throw VocarelError(cannotOpen(path), readFailureCause(errno));
    }
    if (!S_ISREG(info.st_mode)) throw VocarelError(cannotOpen(path), notRegularCause(info.st_mode));
    if (static_cast<unsigned long long>(info.st_size) > MaxSize)
        throw VocarelError(cannotOpen(path), tooLargeCause());
}

std::string readBytes(const std::string& path, std::string* partial) {
    // Checked again once opened, and in any case before a byte is read.
    checkReadable(path);
    // Without O_NONBLOCK, opening a pipe put there since would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw VocarelError(cannotOpen(path), readFailureCause(errno));
    struct stat info {};
    const auto refuse = [&](std::string cause) {
        ::close(fd);
        return VocarelError(cannotOpen(path), std::move(cause));
    };
    if (::fstat(fd, &info) != 0) throw refuse(readFailureCause(errno));
    if (!S_ISREG(info.st_mode)) throw refuse(notRegularCause(info.st_mode));
    if (static_cast<unsigned long long>(info.st_size) > MaxSize) throw refuse(tooLargeCause());

    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            if (partial) *partial = std::move(bytes);
            throw refuse(readFailureCause(error));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > MaxSize) throw refuse(tooLargeCause());
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void writeBytesAtomic(const std::string& path, std::string_view bytes) {
    const auto refuse = [&path](int error) {
        return VocarelError(cannotCreate(path), writeFailureCause(error));
    };
    const std::string target = resolved(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) throw refuse(errno);
    // rename() would happily replace a read-only file, a device or a pipe, or fail late on a folder.
    if (exists && !S_ISREG(info.st_mode))
        throw VocarelError(cannotCreate(path), notRegularCause(info.st_mode));
    if (exists && ::access(target.c_str(), W_OK) != 0) throw refuse(errno);

    const auto [folder, name] = splitPath(target);
    std::string temporary = folder + "/" + temporaryName(name, "XXXXXX");
    const int fd = ::mkstemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()));
    if (fd < 0) throw refuse(errno);
    // Held until the file is closed, so that another save of the same file
    // tells this temporary from one a killed save left behind.
    ::flock(fd, LOCK_EX | LOCK_NB);

    int error = 0;
    const auto step = [&error](bool ok) {
        if (!ok && error == 0) error = errno;
        return ok;
    };
    bool ok = exists ? step(keepAttributes(fd, target, info)) : step(::fchmod(fd, defaultMode()) == 0);
    ok = ok && step(writeAll(fd, bytes)) && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        throw refuse(error);
    }
    // The new name must reach the disk too, or a crash could bring back the old file.
    syncFolder(folder);
    removeLeftovers(folder, name);
}

LineList readLines(const std::string& path) {
    std::string bytes = readBytes(path);
    refuseNonText(path, bytes);
    // A Windows-1252 file keeps its one buffer, for a first load pays for every
    // page it touches; a UTF-8 file's bytes are freed before the lines are made.
    const std::string text = decodeHandedText(std::move(bytes));
    return Lines::split(text);
}

void refuseNonText(const std::string& path, std::string_view bytes) {
    if (auto fault = textFault(bytes)) throw VocarelError(cannotOpen(path), std::move(*fault));
}

void writeLines(const std::string& path, const LineList& lines) {
    writeBytesAtomic(path, Lines::join(lines));
}

}  // namespace TextFile
