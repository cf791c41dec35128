#pragma once
// "AI Preference Suite" 1005: typed entries of the host's preference file,
// addressed by a prefix (the plug-in's, e.g. "BrenxOvr"; null for the host's
// own entries) and a suffix ("Zoom", "snapomatic/Color/red").
//
// Every entry lives in a group: a put whose key (prefix and suffix together)
// has one part only is refused with kBadParameterErr.
//
// A get succeeds only on a present entry of its own type and leaves *value
// unchanged otherwise (kNotFoundErr). Strings are UTF-8.

#include "host/Types.h"

#include <string>

namespace ai {

struct PreferenceSuite {
    static constexpr const char* kName = "AI Preference Suite";
    static constexpr int32 kVersion = 1005;

    virtual Err GetBooleanPreference(const char* prefix, const char* suffix, bool* value) const = 0;
    virtual Err PutBooleanPreference(const char* prefix, const char* suffix, bool value) const = 0;
    virtual Err GetIntegerPreference(const char* prefix, const char* suffix,
                                     int32* value) const = 0;
    virtual Err PutIntegerPreference(const char* prefix, const char* suffix, int32 value) const = 0;
    virtual Err GetRealPreference(const char* prefix, const char* suffix, double* value) const = 0;
    virtual Err PutRealPreference(const char* prefix, const char* suffix, double value) const = 0;
    virtual Err GetStringPreference(const char* prefix, const char* suffix,
                                    std::string* value) const = 0;
    virtual Err PutStringPreference(const char* prefix, const char* suffix,
                                    const std::string& value) const = 0;
    virtual Err RemovePreference(const char* prefix, const char* suffix) const = 0;

protected:
    ~PreferenceSuite() = default;
};

} // namespace ai
