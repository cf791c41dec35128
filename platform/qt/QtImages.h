#pragma once
// Pictures of the toolkit model as Qt sees them: images and mouse cursors.

#include "host/ui/Cursor.h"

#include <QCursor>
#include <QImage>

#include <map>

namespace platform {

class ImageData;

QImage toQImage(const ImageData& image);

// The Qt cursor of each toolkit cursor: the toolkit's arrow and pointing
// hand, and the plug-in's pictures with their hot spots. A cursor's picture
// never changes once made, so each is converted once.
class CursorCache {
public:
    const QCursor& cursor(const ui::Cursor& cursor);

private:
    std::map<const ui::Cursor*, QCursor> cursors_;
};

} // namespace platform
