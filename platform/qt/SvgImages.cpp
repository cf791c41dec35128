// glib's headers before Qt's: glib names a member `signals`, which Qt
// defines as a keyword.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "platform/qt/SvgImages.h"

#include <memory>

namespace platform {

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

} // namespace

QImage renderSvg(const std::string& svg, const QRectF& viewport, const QRect& area) {
    if (area.isEmpty())
        return {};
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        g_clear_error(&error);
        return {};
    }
    // cairo's ARGB32 is Qt's premultiplied ARGB32: the image is drawn in place.
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(),
                                            image.height(), static_cast<int>(image.bytesPerLine()));
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -area.left(), -area.top());
    const RsvgRectangle box{viewport.x(), viewport.y(), viewport.width(), viewport.height()};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &box, &error);
    g_clear_error(&error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return drawn ? image : QImage();
}

} // namespace platform
