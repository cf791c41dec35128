#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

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
// process's umask, and locked while it is written: a lock that can be taken
// tells a later save that the file was left by an interrupted one.
int createTemporary(const std::filesystem::path& file, std::string& name, unsigned mode) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file.string() + kTemporaryMark + std::to_string(random() % 1000000000u);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    return -1;
}

// Whether `name` is one of our temporary files of `file`: its name, the
// mark, digits only.
bool temporaryOf(const std::string& name, const std::string& file) {
    const std::string prefix = file + kTemporaryMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Removes what interrupted saves of `file` left: our temporary files that
// nobody holds locked.
void removeStaleTemporaries(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::string base = file.filename().string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path p = it->path();
        if (!temporaryOf(p.filename().string(), base) || !it->is_regular_file(ec) ||
            it->is_symlink(ec))
            continue;
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(p.c_str());
        ::close(fd);
    }
}

// The file a save of `file` replaces: through symbolic links to their
// target, so that the link stays a link.
std::filesystem::path throughLinks(std::filesystem::path file) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, ec); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

} // namespace

std::string writeFileAtomically(const std::filesystem::path& given, std::string_view content,
                                unsigned newFileMode) {
    const std::filesystem::path file = throughLinks(given);
    removeStaleTemporaries(file);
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
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // Closed after the rename, the data synced: the lock covers the whole
    // life of the temporary name.
    ::close(fd);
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
