#pragma once
// "AI Runtime Suite" 1011: the running host application.

#include "host/Types.h"

#include <string>

namespace ai {

struct RuntimeSuite {
    static constexpr const char* kName = "AI Runtime Suite";
    static constexpr int32 kVersion = 1011;

    // The application's name as shown to the user (UTF-8).
    virtual Err GetAppName(std::string* name) const = 0;
    // Its version, "major.minor".
    virtual Err GetAppVersion(std::string* version) const = 0;

protected:
    ~RuntimeSuite() = default;
};

} // namespace ai
