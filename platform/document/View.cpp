/*
 * Converts between document points and window pixels by scaling around the window's centre and
 * turning the vertical axis over. The rectangle versions convert two opposite corners with the
 * point versions.
 */
#include "platform/document/View.h"

#include <cmath>

namespace platform {

void View::setZoom(ai::Real zoom) {
    // Zoom is a divisor in toArtwork(), so zero must never get in.
    if (!std::isfinite(zoom) || zoom <= 0)
        throw ai::Error(ai::kBadParameterErr);
    zoom_ = zoom;
}

void View::setSize(int width, int height) {
    if (width < 0 || height < 0)
        throw ai::Error(ai::kBadParameterErr);
    width_ = width;
    height_ = height;
}

ai::Point View::toView(ai::RealPoint artwork) const {
    // At zoom 2, centre (100, 100) and 800 by 600 pixels, the point (110, 120) lands on pixel
    // (420, 260).
    double h = (double(artwork.h) - center_.h) * zoom_ + width_ / 2.0;
    double v = (double(center_.v) - artwork.v) * zoom_ + height_ / 2.0;
    return {static_cast<ai::int32>(std::lround(h)), static_cast<ai::int32>(std::lround(v))};
}

ai::RealPoint View::toArtwork(ai::Point view) const {
    double h = (view.h - width_ / 2.0) / zoom_ + center_.h;
    double v = center_.v - (view.v - height_ / 2.0) / zoom_;
    return {static_cast<ai::Real>(h), static_cast<ai::Real>(v)};
}

ai::Rect View::toView(const ai::RealRect& artwork) const {
    ai::Point topLeft = toView(ai::RealPoint{artwork.left, artwork.top});
    ai::Point bottomRight = toView(ai::RealPoint{artwork.right, artwork.bottom});
    return {topLeft.h, topLeft.v, bottomRight.h, bottomRight.v};
}

ai::RealRect View::toArtwork(const ai::Rect& view) const {
    ai::RealPoint topLeft = toArtwork(ai::Point{view.left, view.top});
    ai::RealPoint bottomRight = toArtwork(ai::Point{view.right, view.bottom});
    return {topLeft.h, topLeft.v, bottomRight.h, bottomRight.v};
}

ai::RealRect View::bounds() const {
    // At zoom 1 around (0, 0), a window of 800 by 600 gives left -400, top 300, right 400, bottom
    // -300.
    return toArtwork(ai::Rect{0, 0, width_, height_});
}

} // namespace platform
