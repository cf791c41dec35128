// ovrettes: the stand-in host on the command line (`ovrettes jouer SCRIPT …`).
// The default plug-in is the module beside this executable; the resources
// folder is the one the build names, or $OVRETTES_RESOURCES.

#include "platform/script/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::filesystem::path executableFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

int main(int argc, char** argv) {
    platform::Installation installation;
    installation.module = executableFolder(argv[0]) / "Ovrettes.so";
    const char* resources = std::getenv("OVRETTES_RESOURCES");
    installation.resources = resources && *resources ? resources : OVRETTES_DEFAULT_RESOURCES;
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::runCommandLine(args, std::cout, std::cerr, installation);
}
