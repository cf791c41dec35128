#pragma once
// A mouse cursor: the toolkit's arrow or pointing hand, or one the plug-in
// painted (CursorSuite makes them and shows them).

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

} // namespace ui
