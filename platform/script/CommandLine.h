#pragma once
// The command line `ovrettes jouer SCRIPT [options]`: starts a host, loads
// the plug-in ("Startup", then the application-started notification),
// plays the script, ends the session (the application-shutdown
// notification, then "Shutdown") and writes the outputs. The journal goes
// to `out` as it happens, one event a line; messages go to `err`.

#include "platform/core/Installation.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// Exit statuses.
inline constexpr int kPlayed = 0;
inline constexpr int kHostFailed = 1;   // the plug-in, the document or an output failed
inline constexpr int kScriptFailed = 2; // bad usage, an unreadable script or a failing line

// `args` are the words after the program's name. A failing script line is
// reported as `ovrettes: SCRIPT:LINE: message`; the outputs of what ran are
// still written.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Installation& installation);

} // namespace platform
