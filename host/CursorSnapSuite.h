#pragma once
// "AI Cursor Snap Suite" 1004: the host's snapping feedback (smart guides).

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct CursorSnapSuite {
    static constexpr const char* kName = "AI Cursor Snap Suite";
    static constexpr int32 kVersion = 1004;

    // True when the user has the snapping feedback on for `view` (null: the
    // current view); annotators then show their hover feedback.
    virtual bool UseSmartGuides(DocumentView view) const = 0;

protected:
    ~CursorSnapSuite() = default;
};

} // namespace ai
