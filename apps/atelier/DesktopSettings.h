#pragma once
// The desktop application's own settings, apart from the plug-in's
// preference file: the files opened or saved last, and the key that stands
// for Option. An INI file, $XDG_CONFIG_HOME/ovrettes/atelier.ini (else
// ~/.config/ovrettes/atelier.ini); each change is written at once.

#include "platform/qt/QtEvents.h"

#include <QSettings>
#include <QStringList>

#include <filesystem>

namespace platform {

class DesktopSettings {
public:
    static constexpr int kMaxRecentFiles = 8;

    explicit DesktopSettings(const std::filesystem::path& file = defaultFile());
    static std::filesystem::path defaultFile();
    std::filesystem::path file() const;

    // Absolute paths, the most recent first, at most kMaxRecentFiles; a
    // file that has gone stays listed (the menu greys it).
    QStringList recentFiles() const;
    // Puts the file first (once) and forgets the oldest beyond the limit.
    void addRecentFile(const QString& path);
    void clearRecentFiles();

    OptionKey optionKey() const;
    void setOptionKey(OptionKey key);

private:
    QSettings settings_;
};

} // namespace platform
