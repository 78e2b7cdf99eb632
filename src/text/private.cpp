#include "text/private.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

bool makePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void makePrivateFile(const std::string& path) {
    // O_EXCL: a file made meanwhile by another program, or a link, is left as it is.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace TextFile
