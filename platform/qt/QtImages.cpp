/*
 * Converts toolkit images to QImage and toolkit cursors to QCursor, keeping each converted cursor
 * in a map under the toolkit cursor's address.
 */
#include "platform/qt/QtImages.h"

#include "platform/toolkit/Image.h"

#include <QPixmap>

namespace platform {

QImage toQImage(const ImageData& image) {
    if (image.width() <= 0 || image.height() <= 0)
        return {};
    // This QImage only wraps the model's bytes, four to a pixel without row padding; copy() gives
    // the result its own.
    return QImage(image.rgba().data(), image.width(), image.height(), image.width() * 4,
                  QImage::Format_RGBA8888)
        .copy();
}

const QCursor& CursorCache::cursor(const ui::Cursor& cursor) {
    auto found = cursors_.find(&cursor);
    if (found != cursors_.end())
        return found->second;
    QCursor made(Qt::ArrowCursor);
    const auto* image = dynamic_cast<const ImageData*>(cursor.image());
    if (image && image->width() > 0)
        made = QCursor(QPixmap::fromImage(toQImage(*image)), static_cast<int>(cursor.hotSpot().x),
                       static_cast<int>(cursor.hotSpot().y));
    else if (cursor.name() == "main")
        made = QCursor(Qt::PointingHandCursor);
    // Map entries stay put, so the returned reference survives later insertions.
    return cursors_.emplace(&cursor, made).first->second;
}

} // namespace platform
