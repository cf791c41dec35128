#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new file of a name no other file has, created with `mode` less the
// process's umask.
int createTemporary(const std::filesystem::path& file, std::string& name, unsigned mode) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file.string() + ".tmp-" + std::to_string(random() % 1000000000u);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                unsigned newFileMode) {
    std::string temporary;
    const int fd = createTemporary(file, temporary, newFileMode);
    if (fd < 0)
        return std::strerror(errno);
    struct stat old {};
    bool ok = writeAll(fd, content);
    if (ok && ::stat(file.c_str(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return std::strerror(error);
    }
    // The rename itself reaches the disk with the folder.
    std::filesystem::path folder = file.parent_path();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace platform
