#include "platform/core/Installation.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

Installation findInstallation(const char* argv0, const std::filesystem::path& builtResources) {
    Installation found;
    found.module = executableFolder(argv0) / "Ovrettes.so";
    const char* resources = std::getenv("OVRETTES_RESOURCES");
    found.resources = resources && *resources ? resources : builtResources;
    return found;
}

} // namespace platform
