#pragma once
// Mouse cursors: the toolkit's arrow and pointing hand, and cursors the
// plug-in paints into 16 × 16 images.

#include "host/ui/Drawing.h"
#include "host/ui/Geometry.h"

#include <string>

namespace ui {

class Cursor {
public:
    // The name the host shows for the current cursor: "fleche" and "main"
    // for the toolkit's own, the given name for the plug-in's.
    virtual const std::string& name() const = 0;
    // Measured from the image's top-left corner, y downwards.
    virtual Point hotSpot() const = 0;
    // The picture; null for the toolkit's own cursors.
    virtual const Image* image() const = 0;

protected:
    ~Cursor() = default;
};

class Cursors {
public:
    // A cursor of the image as it is now (later drawing into the image does
    // not change it) with the hot spot measured from the image's top-left
    // corner, y downwards. Kept as long as the toolkit.
    virtual const Cursor& createCursor(const Image& image, Point hotSpot,
                                       const std::string& name) = 0;
    virtual const Cursor& arrowCursor() = 0;
    virtual const Cursor& pointingHandCursor() = 0;
    // Shown until the next change, by the plug-in or by a cursor rectangle.
    virtual void setCursor(const Cursor& cursor) = 0;
    virtual const Cursor& currentCursor() const = 0;

protected:
    ~Cursors() = default;
};

} // namespace ui
