/*
 * Works out where the user's configuration files live: the environment and the account database
 * supply the folders, one pure function applies the rule, and the other paths derive from its
 * result.
 */
#include "platform/prefs/PreferenceStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// HOME, else the account's home folder.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with a null `found`, so both are checked; `pw_dir` points
    // into `buffer` and is copied on return.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

std::filesystem::path preferencePathFor(std::string_view xdgConfigHome, std::string_view home) {
    const bool usable = !xdgConfigHome.empty() && xdgConfigHome.front() == '/';
    const std::filesystem::path config =
        usable ? std::filesystem::path(xdgConfigHome) : std::filesystem::path(home) / ".config";
    return config / "ovrettes" / "preferences.json";
}

std::filesystem::path configFilePath(std::string_view name) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An unset variable becomes "" because a string_view cannot be built from null.
    return preferencePathFor(xdg ? xdg : "", homeFolder()).parent_path() / name;
}

std::filesystem::path defaultPreferencePath() {
    return configFilePath("preferences.json");
}

} // namespace platform
