#pragma once
// The window onto a document: a zoom (view pixels per document point), the
// document point at the window's centre, and the window's size in pixels.
// View pixels have their origin top left and v downwards; document points
// have v upwards.

#include "host/Types.h"

namespace platform {

class View {
public:
    ai::Real zoom() const { return zoom_; }
    // kBadParameterErr unless the zoom is finite and positive.
    void setZoom(ai::Real zoom);
    ai::RealPoint center() const { return center_; }
    void setCenter(ai::RealPoint center) { center_ = center; }
    int width() const { return width_; }
    int height() const { return height_; }
    // kBadParameterErr for a negative size.
    void setSize(int width, int height);

    // Nearest whole pixel.
    ai::Point toView(ai::RealPoint artwork) const;
    ai::RealPoint toArtwork(ai::Point view) const;
    ai::Rect toView(const ai::RealRect& artwork) const;
    ai::RealRect toArtwork(const ai::Rect& view) const;
    // The document rectangle the whole window shows.
    ai::RealRect bounds() const;

private:
    ai::Real zoom_ = 1;
    ai::RealPoint center_;
    int width_ = 800;
    int height_ = 600;
};

} // namespace platform
