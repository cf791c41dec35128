#pragma once
// A new empty folder in the system's temporary folder, removed with all it
// holds when the object goes: the host's preference file when it was given
// none, and every test's throw-away files.

#include <filesystem>
#include <string>

namespace platform {

class TemporaryFolder {
public:
    // Named `prefix` and six random characters; path() is empty when the
    // system could not make one.
    explicit TemporaryFolder(const std::string& prefix = "ovrettes");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace platform
