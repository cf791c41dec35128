#pragma once
// "AI User Suite" 1010: alerts shown to the user.

#include "host/Types.h"

namespace ai {

struct UserSuite {
    static constexpr const char* kName = "AI User Suite";
    static constexpr int32 kVersion = 1010;

    // Shows a modal alert with `message` (UTF-8) and an OK button.
    virtual void MessageAlert(const char* message) const = 0;
    // Shows the host's alert for a failed operation with this result code.
    virtual void ErrorAlert(Err error) const = 0;

protected:
    ~UserSuite() = default;
};

} // namespace ai
