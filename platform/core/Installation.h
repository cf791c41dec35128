#pragma once
// Where a host program finds the plug-in it runs unless told otherwise: the
// module beside the executable, and the resources folder the build names or
// $OVRETTES_RESOURCES.

#include "host/Messages.h"

#include <filesystem>

namespace platform {

struct Installation {
    std::filesystem::path module;    // the plug-in module, beside the executable
    std::filesystem::path resources; // the plug-in's resources folder
    // A plug-in linked into the program, used in place of `module` (tests).
    ai::PluginMainProc entry = nullptr;
};

// `argv0` is the program's argv[0], read when /proc/self/exe cannot be;
// `builtResources` the folder the build installed the resources in.
Installation findInstallation(const char* argv0, const std::filesystem::path& builtResources);

} // namespace platform
