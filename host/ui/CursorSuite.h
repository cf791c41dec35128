#pragma once
// "Platform Cursor Suite" 1: the toolkit's arrow and pointing hand, cursors
// the plug-in paints into 16 × 16 images, and the cursor shown.
//
// The plug-in calls it on the main thread. Every cursor it hands out lives as
// long as the toolkit: a cursor reference never goes stale while the plug-in
// is loaded.

#include "host/Types.h"
#include "host/ui/Cursor.h"
#include "host/ui/Drawing.h"
#include "host/ui/Geometry.h"

#include <string>

namespace ui {

struct CursorSuite {
    static constexpr const char* kName = "Platform Cursor Suite";
    static constexpr ai::int32 kVersion = 1;

    // A cursor of an image of this toolkit as it is now (later drawing into
    // the image does not change it) with the hot spot measured from the
    // image's top-left corner, y downwards.
    virtual const Cursor& createCursor(const Image& image, Point hotSpot,
                                       const std::string& name) const = 0;
    virtual const Cursor& arrowCursor() const = 0;
    virtual const Cursor& pointingHandCursor() const = 0;
    // Shown until the next change, by the plug-in or by a cursor rectangle.
    virtual void setCursor(const Cursor& cursor) const = 0;
    virtual const Cursor& currentCursor() const = 0;

protected:
    ~CursorSuite() = default;
};

} // namespace ui
