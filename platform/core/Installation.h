#pragma once
// Where a host program finds the plug-in it runs unless told otherwise. In
// the build tree the module is beside the executable and the resources are
// the folder the build names; installed, both are where `cmake --install`
// puts them, found from the executable's folder so that the installation
// can be moved as a whole. $OVRETTES_RESOURCES names another resources
// folder in either case.

#include "host/Messages.h"

#include <filesystem>

namespace platform {

struct Installation {
    std::filesystem::path module;    // the plug-in module
    std::filesystem::path resources; // the plug-in's resources folder
    // A plug-in linked into the program, used in place of `module` (tests).
    ai::PluginMainProc entry = nullptr;
};

// `argv0` is the program's argv[0], read when /proc/self/exe cannot be;
// `builtResources` the folder the build installed the resources in.
Installation findInstallation(const char* argv0, const std::filesystem::path& builtResources);

} // namespace platform
