#pragma once
// The desktop application's session: the host and its document's file,
// and the command line that starts it.

#include "platform/document/UndoHistory.h"
#include "platform/host/Host.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// `ovrettes-atelier [FILE.svg] [--prefs FILE.json] [--polices DIR] [--module FILE.so]`
// (after Qt took its own options out).
struct AtelierArguments {
    std::filesystem::path document;
    std::filesystem::path prefs;
    std::filesystem::path fonts;
    std::filesystem::path module;
};
inline constexpr const char* kAtelierUsage =
    "usage: ovrettes-atelier [FILE.svg] [--prefs FILE.json] [--polices DIR] [--module FILE.so]\n"
    "       ovrettes-atelier --version\n";
// What --help adds to the usage.
inline constexpr const char* kAtelierHelp =
    "\n"
    "The stand-in host as a desktop application, with the Ovrettes plug-in.\n"
    "\n"
    "  FILE.svg             the drawing to open (.svg or .svgz)\n"
    "  --prefs FILE.json    the preference file (default:\n"
    "                       $XDG_CONFIG_HOME/ovrettes/preferences.json)\n"
    "  --polices DIR        the fonts are the font files in DIR\n"
    "  --module FILE.so     the plug-in module to load (default: the installed one)\n"
    "  -h, --help           print this help\n"
    "  --version            print the version\n"
    "\n"
    "The recent files and the key chosen for Option are kept in\n"
    "$XDG_CONFIG_HOME/ovrettes/atelier.ini.\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME …) are accepted too. The environment\n"
    "variable OVRETTES_RESOURCES names another resources folder. The gesture scripts of\n"
    "the command line `ovrettes jouer` (docs/scripts.md in the sources, installed as\n"
    "share/doc/ovrettes/scripts.md) drive the same host without a window.\n";
// The reason the words are not a command line; empty when they are one.
std::string parseArguments(const std::vector<std::string>& args, AtelierArguments& out);

class Atelier {
public:
    explicit Atelier(HostOptions options);
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    Host& host() { return host_; }
    UndoHistory& history() { return host_.history(); }
    // The document's file; empty for a document never saved.
    const std::filesystem::path& file() const { return file_; }
    // The file's name, or "Sans titre".
    std::string name() const;
    // Whether saving over the document's file would replace it with less
    // than it held (the document's own saves hold what they held).
    std::vector<std::string> lostOverItsFile();

    // Each replaces the host's document (the caller tells its views), which
    // starts its history afresh.
    void newDocument();
    // The reason, with the document kept, when the file cannot be opened;
    // else an empty string, and what was skipped in *warnings.
    std::string open(const std::filesystem::path& file, std::vector<std::string>* warnings);
    // Saves atomically; the reason, with the previous file left as it was,
    // when that fails.
    std::string save(const std::filesystem::path& file);

private:
    void replace(Document document, const std::filesystem::path& file);

    Host host_;
    std::filesystem::path file_;
    bool fromElsewhere_ = false; // file_ was opened, not saved by this session
};

} // namespace platform
