#include "platform/prefs/PreferenceStore.h"

#include "platform/core/AtomicFile.h"

#include "platform/core/MacRoman.h"
#include "platform/core/SuiteRegistry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace platform {

using nlohmann::json;

namespace {

// The host's own entries of a new file: the smart-guide colour the cursor
// snapping draws with, and the light colour of the grid.
struct Default {
    const char* path;
    double value;
};
constexpr Default kDefaults[] = {
    {"snapomatic/Color/red", 0.9}, {"snapomatic/Color/green", 0.2}, {"snapomatic/Color/blue", 0.85},
    {"Grid/Color/Lite/r", 0.8},    {"Grid/Color/Lite/g", 0.85},     {"Grid/Color/Lite/b", 0.92},
};

// The parts of prefix + "/" + suffix (no prefix for the host's own entries);
// nothing for a malformed key (no suffix, an empty part, invalid UTF-8).
std::vector<std::string> keyParts(const char* prefix, const char* suffix) {
    if (!suffix || !*suffix)
        return {};
    const std::string key = prefix && *prefix ? std::string(prefix) + "/" + suffix : suffix;
    if (!isValidUtf8(key))
        return {};
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = key.find('/', start);
        parts.push_back(key.substr(start, slash - start));
        if (parts.back().empty())
            return {};
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// A name beside `file` that nothing has yet.
std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + timeStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; present(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, std::ostream& errors)
    : file_(std::move(file)), errors_(errors) {
    load();
    addMissingDefaults();
}

void PreferenceStore::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::PreferenceSuite>(&suite_);
}

namespace {

// The host's paths are a few parts deep; far deeper nesting is damage, and
// writing it back would recurse once per level.
constexpr int kMaxDepth = 32;
// Far above any real file; a device or a runaway file is not read whole.
constexpr std::size_t kMaxFileSize = 4u << 20;

struct TooDeep {};

// The bytes of a regular file of at most kMaxFileSize, or why not. Opened
// without blocking so that a FIFO in its place cannot stall the start.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot be read (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        why = "is too large (over " + std::to_string(kMaxFileSize >> 20) + " MB)";
    } else {
        text.emplace();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = "cannot be read (" + std::string(std::strerror(errno)) + ")";
                text.reset();
                break;
            }
            if (n == 0)
                break;
            text->append(buffer, static_cast<std::size_t>(n));
            // The file grew after fstat.
            if (text->size() > kMaxFileSize) {
                why = "is too large (over " + std::to_string(kMaxFileSize >> 20) + " MB)";
                text.reset();
                break;
            }
        }
    }
    ::close(fd);
    return text;
}

// Why `root` is no preference file, or nothing: every entry lives in a group
// named by its prefix.
std::optional<std::string> notPreferences(const json& root) {
    if (!root.is_object())
        return "is not a JSON object";
    for (const auto& [name, group] : root.items()) {
        if (!group.is_object())
            return "holds \"" + name + "\", which is not a group of entries";
    }
    return std::nullopt;
}

} // namespace

std::optional<json> parsePreferences(std::string_view text, std::string& why) {
    if (text.empty()) {
        why = "is empty";
        return std::nullopt;
    }
    try {
        json parsed = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth)
                throw TooDeep{};
            return true;
        });
        if (std::optional<std::string> reason = notPreferences(parsed)) {
            why = *reason;
            return std::nullopt;
        }
        return parsed;
    } catch (const TooDeep&) {
        why = "is nested more than " + std::to_string(kMaxDepth) + " levels deep";
    } catch (const json::parse_error& e) {
        why = "is not valid JSON (byte " + std::to_string(e.byte) + ")";
    } catch (const json::out_of_range&) {
        why = "holds a number out of range";
    } catch (const json::exception& e) {
        why = "cannot be read (" + std::string(e.what()) + ")";
    }
    return std::nullopt;
}

void PreferenceStore::load() {
    std::error_code ec;
    if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found)
        return;
    std::string why;
    std::optional<json> parsed;
    if (const std::optional<std::string> text = readRegularFile(file_, why))
        parsed = parsePreferences(*text, why);
    if (parsed)
        root_ = std::move(*parsed);
    else
        setAside(why);
}

void PreferenceStore::setAside(const std::string& reason) {
    const std::filesystem::path aside = asideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        writable_ = false;
        errors_ << "ovrettes: preference file " << file_.string() << " " << reason
                << " and cannot be kept aside (" << ec.message()
                << "); preferences will not be saved\n";
    } else {
        errors_ << "ovrettes: preference file " << file_.string() << " " << reason
                << "; kept aside as " << aside.string() << "\n";
    }
}

void PreferenceStore::addMissingDefaults() {
    for (const Default& d : kDefaults) {
        if (!find(nullptr, d.path))
            put(nullptr, d.path, d.value);
    }
}

const json* PreferenceStore::find(const char* prefix, const char* suffix) const {
    const json* node = &root_;
    for (const std::string& part : keyParts(prefix, suffix)) {
        if (!node->is_object())
            return nullptr;
        auto it = node->find(part);
        if (it == node->end())
            return nullptr;
        node = &*it;
    }
    return node == &root_ ? nullptr : node;
}

// A path part that holds a value, or an entry that holds a group of entries,
// is never replaced: that would silently drop what is stored there.
ai::Err PreferenceStore::put(const char* prefix, const char* suffix, json value) {
    const std::vector<std::string> parts = keyParts(prefix, suffix);
    // An entry outside any group would make the file unreadable next time.
    if (parts.size() < 2 || parts.size() > static_cast<std::size_t>(kMaxDepth))
        return ai::kBadParameterErr;
    json* node = &root_;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto it = node->find(parts[i]);
        if (it == node->end())
            it = node->emplace(parts[i], json::object()).first;
        else if (!it->is_object())
            return ai::kWrongTypeErr;
        node = &*it;
    }
    auto it = node->find(parts.back());
    if (it == node->end()) {
        node->emplace(parts.back(), std::move(value));
    } else if (it->is_object()) {
        return ai::kWrongTypeErr;
    } else if (it->type() == value.type() && *it == value) {
        return ai::kNoErr;
    } else {
        *it = std::move(value);
    }
    dirty_ = true;
    return ai::kNoErr;
}

ai::Err PreferenceStore::remove(const char* prefix, const char* suffix) {
    std::vector<std::string> parts = keyParts(prefix, suffix);
    if (parts.empty())
        return ai::kBadParameterErr;
    const std::string leaf = parts.back();
    parts.pop_back();
    json* node = &root_;
    for (const std::string& part : parts) {
        auto it = node->find(part);
        if (it == node->end() || !it->is_object())
            return ai::kNotFoundErr;
        node = &*it;
    }
    if (node->erase(leaf) == 0)
        return ai::kNotFoundErr;
    dirty_ = true;
    return ai::kNoErr;
}

bool PreferenceStore::flush() {
    if (!dirty_)
        return true;
    if (!writable_)
        return false;
    // Said once until a write succeeds again: the host flushes often.
    auto fail = [&](const std::string& what) {
        if (!writeFailureSaid_)
            errors_ << "ovrettes: cannot write preference file " << file_.string() << ": " << what
                    << "\n";
        writeFailureSaid_ = true;
        return false;
    };
    const std::filesystem::path folder = file_.parent_path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(ec.message());

    // Only this user reads a preference file made anew.
    if (std::string why = writeFileAtomically(file_, root_.dump(4) + "\n", 0600); !why.empty())
        return fail(why);
    dirty_ = false;
    writeFailureSaid_ = false;
    return true;
}

// The suite: gets succeed only on an entry of their own type.

ai::Err PreferenceStore::Suite::GetBooleanPreference(const char* prefix, const char* suffix,
                                                     bool* value) const {
    const json* e = store_.find(prefix, suffix);
    if (!value || !e || !e->is_boolean())
        return value ? ai::kNotFoundErr : ai::kBadParameterErr;
    *value = e->get<bool>();
    return ai::kNoErr;
}

ai::Err PreferenceStore::Suite::PutBooleanPreference(const char* prefix, const char* suffix,
                                                     bool value) const {
    return store_.put(prefix, suffix, value);
}

ai::Err PreferenceStore::Suite::GetIntegerPreference(const char* prefix, const char* suffix,
                                                     ai::int32* value) const {
    const json* e = store_.find(prefix, suffix);
    std::optional<ai::int32> n;
    if (e && e->is_number_unsigned()) {
        if (e->get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<ai::int32>::max()))
            n = static_cast<ai::int32>(e->get<std::uint64_t>());
    } else if (e && e->is_number_integer()) {
        const auto v = e->get<std::int64_t>();
        if (v >= std::numeric_limits<ai::int32>::min() &&
            v <= std::numeric_limits<ai::int32>::max())
            n = static_cast<ai::int32>(v);
    }
    if (!value || !n)
        return value ? ai::kNotFoundErr : ai::kBadParameterErr;
    *value = *n;
    return ai::kNoErr;
}

ai::Err PreferenceStore::Suite::PutIntegerPreference(const char* prefix, const char* suffix,
                                                     ai::int32 value) const {
    return store_.put(prefix, suffix, value);
}

ai::Err PreferenceStore::Suite::GetRealPreference(const char* prefix, const char* suffix,
                                                  double* value) const {
    const json* e = store_.find(prefix, suffix);
    if (!value || !e || !e->is_number_float())
        return value ? ai::kNotFoundErr : ai::kBadParameterErr;
    *value = e->get<double>();
    return ai::kNoErr;
}

// JSON has no NaN nor infinity: such a value could not be read back.
ai::Err PreferenceStore::Suite::PutRealPreference(const char* prefix, const char* suffix,
                                                  double value) const {
    if (!std::isfinite(value))
        return ai::kBadParameterErr;
    return store_.put(prefix, suffix, value);
}

ai::Err PreferenceStore::Suite::GetStringPreference(const char* prefix, const char* suffix,
                                                    std::string* value) const {
    const json* e = store_.find(prefix, suffix);
    if (!value || !e || !e->is_string())
        return value ? ai::kNotFoundErr : ai::kBadParameterErr;
    *value = e->get<std::string>();
    return ai::kNoErr;
}

// The file holds UTF-8 only; other bytes could not be written.
ai::Err PreferenceStore::Suite::PutStringPreference(const char* prefix, const char* suffix,
                                                    const std::string& value) const {
    if (!isValidUtf8(value))
        return ai::kBadParameterErr;
    return store_.put(prefix, suffix, value);
}

ai::Err PreferenceStore::Suite::RemovePreference(const char* prefix, const char* suffix) const {
    return store_.remove(prefix, suffix);
}

} // namespace platform
