// ovrettes: the stand-in host on the command line (`ovrettes jouer SCRIPT …`).
// The default plug-in is the module beside this executable; the resources
// folder is the one the build names, or $OVRETTES_RESOURCES.

#include "platform/script/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const platform::Installation installation =
        platform::findInstallation(argv[0], OVRETTES_DEFAULT_RESOURCES);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::runCommandLine(args, std::cout, std::cerr, installation);
}
