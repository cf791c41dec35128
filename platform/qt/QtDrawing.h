#pragma once
// The Qt backend of the toolkit's drawing interface: program-drawn views
// paint through it onto a QPainter. View coordinates (origin bottom left,
// y upwards) are flipped onto the painter's at construction.

#include "host/ui/Drawing.h"

#include <QColor>
#include <QPainterPath>

#include <utility>
#include <vector>

class QPainter;

namespace platform {

QColor toQColor(const ui::Color& color);
// The path in the drawing's own coordinates; rectangles and ovals are
// subpaths of their own, as the toolkit's paths make them.
QPainterPath toQPainterPath(const ui::BezierPath& path);

class QtDrawing final : public ui::Drawing {
public:
    // `height`: the view's height in points, where its y axis is flipped.
    QtDrawing(QPainter& painter, double height, ui::Color windowBackground);
    ~QtDrawing();
    QtDrawing(const QtDrawing&) = delete;
    QtDrawing& operator=(const QtDrawing&) = delete;

    void setFillColor(const ui::Color& color) override { fill_ = color; }
    void setStrokeColor(const ui::Color& color) override { stroke_ = color; }
    void setColor(const ui::Color& color) override { fill_ = stroke_ = color; }
    void fill(const ui::BezierPath& path) override;
    void stroke(const ui::BezierPath& path) override;
    void fillRects(const std::vector<ui::Rect>& rects) override;
    void setAntialiasing(bool on) override;
    // An unmatched restore keeps the state as it is.
    void saveGraphicsState() override;
    void restoreGraphicsState() override;
    void translate(double dx, double dy) override;
    void rotate(double degrees) override;
    void scale(double sx, double sy) override;
    // Images of the toolkit model (platform::ImageData); others draw nothing.
    void drawImage(const ui::Image& image, const ui::Rect& destination, ui::CompositeOp op,
                   double fraction) override;
    ui::Color windowBackgroundColor() const override { return background_; }

private:
    QPainter& painter_;
    ui::Color fill_{0, 0, 0, 1};
    ui::Color stroke_{0, 0, 0, 1};
    ui::Color background_;
    std::vector<std::pair<ui::Color, ui::Color>> saved_;
};

} // namespace platform
