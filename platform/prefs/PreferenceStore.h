#pragma once
// The host's preference file: typed entries addressed by a prefix and a
// slash-separated suffix, kept as nested JSON objects
// ({"BrenxOvr": {"Zoom": 150.0}}). The store reads the file once, answers
// from memory, and writes the whole file back atomically on flush().

#include "host/PreferenceSuite.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SuiteRegistry;

// $XDG_CONFIG_HOME/ovrettes/preferences.json, else ~/.config/ovrettes/….
std::filesystem::path defaultPreferencePath();
// Another file of the same folder ($XDG_CONFIG_HOME/ovrettes/NAME …).
std::filesystem::path configFilePath(std::string_view name);
// The same rule over given values; a relative or empty XDG_CONFIG_HOME is
// ignored, as the XDG rules ask.
std::filesystem::path preferencePathFor(std::string_view xdgConfigHome, std::string_view home);

// The entries of a preference file's text, or nothing with `why` set (as
// the store words it after the file's name): the store's rules on nesting,
// numbers and groups, without the file.
std::optional<nlohmann::json> parsePreferences(std::string_view text, std::string& why);

class PreferenceStore {
public:
    // Reads `file`. A missing file gives the host's defaults. A file that
    // cannot be read or parsed (not a regular file, over 4 MB, nested over 32
    // levels, a number out of range, a top-level member that is no group of
    // entries) is renamed aside (never overwritten), one line
    // goes to `errors`, and the store starts from the defaults. `errors` must
    // outlive the store.
    PreferenceStore(std::filesystem::path file, std::ostream& errors);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const ai::PreferenceSuite* suite() const { return &suite_; }
    void registerInto(SuiteRegistry& registry) const;

    // Writes the file when something changed since the last write: temporary
    // file in the same folder, flush, fsync, rename. Creates a missing folder.
    // False when the file could not be written, with one line on `errors`
    // for the first of a run of failures; the changes are kept for the next
    // try.
    bool flush();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    class Suite final : public ai::PreferenceSuite {
    public:
        explicit Suite(PreferenceStore& store) : store_(store) {}
        ai::Err GetBooleanPreference(const char* prefix, const char* suffix,
                                     bool* value) const override;
        ai::Err PutBooleanPreference(const char* prefix, const char* suffix,
                                     bool value) const override;
        ai::Err GetIntegerPreference(const char* prefix, const char* suffix,
                                     ai::int32* value) const override;
        ai::Err PutIntegerPreference(const char* prefix, const char* suffix,
                                     ai::int32 value) const override;
        ai::Err GetRealPreference(const char* prefix, const char* suffix,
                                  double* value) const override;
        ai::Err PutRealPreference(const char* prefix, const char* suffix,
                                  double value) const override;
        ai::Err GetStringPreference(const char* prefix, const char* suffix,
                                    std::string* value) const override;
        ai::Err PutStringPreference(const char* prefix, const char* suffix,
                                    const std::string& value) const override;
        ai::Err RemovePreference(const char* prefix, const char* suffix) const override;

    private:
        PreferenceStore& store_;
    };

    // The entry at prefix/suffix, or null (absent, or a path part is no object).
    const nlohmann::json* find(const char* prefix, const char* suffix) const;
    ai::Err put(const char* prefix, const char* suffix, nlohmann::json value);
    ai::Err remove(const char* prefix, const char* suffix);
    void load();
    void setAside(const std::string& reason);
    void addMissingDefaults();

    std::filesystem::path file_;
    std::ostream& errors_;
    nlohmann::json root_ = nlohmann::json::object();
    bool dirty_ = false;
    bool writable_ = true; // false while an unreadable file could not be set aside
    bool writeFailureSaid_ = false;
    Suite suite_{*this};
};

} // namespace platform
