#pragma once
// "AI Custom Color Suite" 1007: the document's named (global) colours. The
// host sends kAIArtCustomColorChangedNotifier when one changes.

#include "host/Types.h"

namespace ai {

struct CustomColorSuite {
    static constexpr const char* kName = "AI Custom Color Suite";
    static constexpr int32 kVersion = 1007;

    virtual Err CountCustomColors(int32* count) const = 0;

protected:
    ~CustomColorSuite() = default;
};

} // namespace ai
