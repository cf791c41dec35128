#pragma once
// What the desktop application cannot paint from the document model
// (gradients, clones, clips, opacity, filters, images…) painted by a real
// SVG renderer: librsvg, through cairo, into an image the canvas keeps.
// librsvg because it draws what the saved files are checked against
// (rsvg-convert) and covers SVG 1.1 with much of SVG 2; Qt's own SVG module
// leaves out filters, masks and most of CSS.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <string>

namespace platform {

// The SVG document `svg` drawn with its viewBox spread over `viewport`
// (pixels), the part of it inside `area`: an image of area's size whose
// pixel (0, 0) is area's top left corner. A null image when the SVG does not
// parse.
QImage renderSvg(const std::string& svg, const QRectF& viewport, const QRect& area);

} // namespace platform
