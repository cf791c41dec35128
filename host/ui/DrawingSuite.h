#pragma once
// "Platform Drawing Suite" 1: images, read from the plug-in's resources
// folder or created to be painted (cursors, icons), and the drawing that
// paints into them. Drawn views get their Drawing in DrawnView::draw.
//
// The plug-in calls it on the main thread. Every image it hands out lives as
// long as the toolkit: an image pointer never goes stale while the plug-in
// is loaded.

#include "host/Types.h"
#include "host/ui/Drawing.h"
#include "host/ui/Geometry.h"

#include <string>

namespace ui {

struct DrawingSuite {
    static constexpr const char* kName = "Platform Drawing Suite";
    static constexpr ai::int32 kVersion = 1;

    // The image of this file in the plug-in's resources folder ("GlissiereCurseur.png";
    // ".png" is tried after a name without it). Read once and kept; null when
    // the file is missing or not an image.
    virtual const Image* imageNamed(const std::string& fileName) const = 0;
    // A new transparent image of whole points (sizes are rounded); null for an
    // empty size or one above 4096 points.
    virtual Image* createImage(Size size) const = 0;
    // Makes an image of this toolkit the drawing target until unlockFocus; the
    // drawing's coordinates are the image's points, origin bottom left. The
    // Drawing is valid until unlockFocus.
    virtual Drawing& lockFocus(Image& image) const = 0;
    virtual void unlockFocus(Image& image) const = 0;

protected:
    ~DrawingSuite() = default;
};

} // namespace ui
