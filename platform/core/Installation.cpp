/*
 * Locates the plug-in module and its resources from the running executable's folder, telling build
 * tree from installation by whether the module sits beside the executable.
 */
#include "platform/core/Installation.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kModuleName = "Ovrettes.so";

std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    // Reached when the link cannot be read; a bare argv0 resolves against the current directory.
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

Installation findInstallation(const char* argv0, const std::filesystem::path& builtResources) {
    const std::filesystem::path folder = executableFolder(argv0);
    Installation found;
    std::error_code error;
    if (std::filesystem::exists(folder / kModuleName, error)) {
        found.module = folder / kModuleName;
        found.resources = builtResources;
    } else {
        // The build names these folders relative to the installed executables'.
        found.module = (folder / OVRETTES_INSTALLED_MODULE_DIR / kModuleName).lexically_normal();
        found.resources = (folder / OVRETTES_INSTALLED_RESOURCES).lexically_normal();
    }
    // Applied last so that it overrides either layout; an empty value counts as unset, and the
    // module path is unaffected.
    if (const char* resources = std::getenv("OVRETTES_RESOURCES"); resources && *resources)
        found.resources = resources;
    return found;
}

} // namespace platform
