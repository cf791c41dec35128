#pragma once
// "Host Debug Suite" 1: the host's log, where the plug-in base writes its
// warnings (the host shows them in its journal).

#include "host/Types.h"

namespace ai {

struct DebugSuite {
    static constexpr const char* kName = "Host Debug Suite";
    static constexpr int32 kVersion = 1;

    // Writes one line of text (a trailing newline is dropped).
    virtual void Warning(const char* text) const = 0;

protected:
    ~DebugSuite() = default;
};

} // namespace ai
