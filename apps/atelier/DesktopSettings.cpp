/*
 * Stores the recent files and the Option key choice in an INI file through QSettings. Reading
 * tolerates a missing or hand-edited file by tidying the list and falling back to a default key,
 * while each change is followed by a sync.
 */
#include "apps/atelier/DesktopSettings.h"

#include "platform/prefs/PreferenceStore.h"

#include <QFileInfo>

namespace platform {

namespace {

const QString kRecentFiles = QStringLiteral("fichiers/recents");
const QString kOptionKey = QStringLiteral("clavier/option");
const QString kMeta = QStringLiteral("meta");

} // namespace

DesktopSettings::DesktopSettings(const std::filesystem::path& file)
    : settings_(QString::fromStdString(file.string()), QSettings::IniFormat) {}

std::filesystem::path DesktopSettings::defaultFile() {
    return configFilePath("atelier.ini");
}

std::filesystem::path DesktopSettings::file() const {
    return settings_.fileName().toStdString();
}

QStringList DesktopSettings::recentFiles() const {
    QStringList files = settings_.value(kRecentFiles).toStringList();
    // Blanks and duplicates go before the list is cut to length, so they take no place from real
    // entries. Of two equal paths the first, more recent one stays.
    files.removeAll(QString());
    files.removeDuplicates();
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    return files;
}

void DesktopSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the front instead of listing it twice:
    // adding c to a, b, c gives c, a, b. The match is on the absolute path, so a relative name
    // finds its earlier entry.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    settings_.setValue(kRecentFiles, files);
    settings_.sync();
}

void DesktopSettings::clearRecentFiles() {
    settings_.remove(kRecentFiles);
    settings_.sync();
}

OptionKey DesktopSettings::optionKey() const {
    // An absent or unknown value reads as Alt.
    return settings_.value(kOptionKey).toString() == kMeta ? OptionKey::Meta : OptionKey::Alt;
}

void DesktopSettings::setOptionKey(OptionKey key) {
    settings_.setValue(kOptionKey, key == OptionKey::Meta ? kMeta : QStringLiteral("alt"));
    settings_.sync();
}

} // namespace platform
