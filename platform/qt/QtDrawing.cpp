/*
 * Translates the toolkit's drawing calls into QPainter calls. The constructor saves the painter
 * and flips its y axis, so later calls can pass view coordinates through unchanged; the destructor
 * undoes both. Fill and stroke colours are kept here and not in the painter, so saving and
 * restoring must move two stacks in step: the painter's own and saved_.
 */
#include "platform/qt/QtDrawing.h"

#include "platform/qt/QtImages.h"
#include "platform/toolkit/Image.h"

#include <QPainter>

namespace platform {

QColor toQColor(const ui::Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                            static_cast<float>(c.blue), static_cast<float>(c.alpha));
}

QPainterPath toQPainterPath(const ui::BezierPath& path) {
    QPainterPath out;
    // Qt's default is the odd-even rule, which would leave a hole where two subpaths of the same
    // direction overlap; the winding rule fills it.
    out.setFillRule(Qt::WindingFill);
    for (const ui::BezierPath::Element& e : path.elements()) {
        const ui::Point* p = e.points;
        switch (e.op) {
        case ui::BezierPath::Op::MoveTo:
            out.moveTo(p[0].x, p[0].y);
            break;
        case ui::BezierPath::Op::LineTo:
            out.lineTo(p[0].x, p[0].y);
            break;
        case ui::BezierPath::Op::CurveTo:
            // The first two points are the control points, the third is the end of the curve.
            out.cubicTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case ui::BezierPath::Op::Close:
            out.closeSubpath();
            break;
        case ui::BezierPath::Op::Rect:
            // For rectangles and ovals the second point holds width and height, not the opposite
            // corner.
            out.addRect(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case ui::BezierPath::Op::Oval:
            out.addEllipse(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        }
    }
    return out;
}

QtDrawing::QtDrawing(QPainter& painter, double height, ui::Color windowBackground)
    : painter_(painter), background_(windowBackground) {
    painter_.save();
    // With a height of 100, y 0 lands on the painter's 100 and y 100 on its 0. The translation
    // must come before the scale, or the offset would itself be flipped.
    painter_.translate(0, height);
    painter_.scale(1, -1);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

QtDrawing::~QtDrawing() {
    // States the view saved and did not restore are popped first, so that the last restore meets
    // the constructor's own save and the caller gets the painter back as it was.
    for (std::size_t i = 0; i < saved_.size(); ++i)
        painter_.restore();
    painter_.restore();
}

void QtDrawing::fill(const ui::BezierPath& path) {
    painter_.fillPath(toQPainterPath(path), toQColor(fill_));
}

void QtDrawing::stroke(const ui::BezierPath& path) {
    static constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    QPen pen(toQColor(stroke_), path.lineWidth, Qt::SolidLine,
             kCaps[static_cast<int>(path.lineCap)], Qt::MiterJoin);
    pen.setMiterLimit(path.miterLimit);
    if (!path.dashPattern.empty()) {
        // Qt measures dashes in pen widths, the toolkit in points.
        const double unit = path.lineWidth > 0 ? path.lineWidth : 1;
        // With a line width of 2, dashes of 4 and 6 points become 2 and 3, and a phase of 1
        // becomes 0.5. A width of 0 counts as 1, which avoids a division by zero.
        QList<qreal> dashes;
        for (double length : path.dashPattern)
            dashes.append(length / unit);
        // Qt needs an even number of entries: a single 3 becomes 3, 3, which is three on and three
        // off.
        if (dashes.size() % 2) {
            const QList<qreal> once = dashes; // an odd list repeats, as the toolkit's does
            dashes.append(once);
        }
        pen.setDashPattern(dashes);
        pen.setDashOffset(path.dashPhase / unit);
    }
    painter_.strokePath(toQPainterPath(path), pen);
}

void QtDrawing::fillRects(const std::vector<ui::Rect>& rects) {
    const QPainter::CompositionMode mode = painter_.compositionMode();
    // Source mode replaces the pixels, alpha included, where fill() blends: a fully transparent
    // colour clears the rectangles. The former mode is put back for the calls that follow.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ui::Rect& r : rects)
        painter_.fillRect(QRectF(r.origin.x, r.origin.y, r.size.width, r.size.height),
                          toQColor(fill_));
    painter_.setCompositionMode(mode);
}

void QtDrawing::setAntialiasing(bool on) {
    painter_.setRenderHint(QPainter::Antialiasing, on);
}

void QtDrawing::saveGraphicsState() {
    painter_.save();
    saved_.emplace_back(fill_, stroke_);
}

void QtDrawing::restoreGraphicsState() {
    // Without this test an extra restore would pop the constructor's save and lose the flip.
    if (saved_.empty())
        return;
    painter_.restore();
    std::tie(fill_, stroke_) = saved_.back();
    saved_.pop_back();
}

void QtDrawing::translate(double dx, double dy) {
    painter_.translate(dx, dy);
}

void QtDrawing::rotate(double degrees) {
    // In the flipped space a positive Qt angle turns counter-clockwise.
    painter_.rotate(degrees);
}

void QtDrawing::scale(double sx, double sy) {
    painter_.scale(sx, sy);
}

void QtDrawing::drawImage(const ui::Image& image, const ui::Rect& destination, ui::CompositeOp op,
                          double fraction) {
    const auto* data = dynamic_cast<const ImageData*>(&image);
    if (!data)
        return;
    painter_.save();
    painter_.setCompositionMode(op == ui::CompositeOp::Copy ? QPainter::CompositionMode_Source
                                                            : QPainter::CompositionMode_SourceOver);
    // The fraction multiplies the opacity in force: 0.5 on top of 0.5 draws at 0.25. The save and
    // restore around it keep it to this image.
    painter_.setOpacity(painter_.opacity() * fraction);
    // Images are stored top row first: draw them upright in the flipped space.
    painter_.translate(destination.origin.x, destination.origin.y + destination.size.height);
    // The origin is now the destination's top edge: for y 10 and height 20 it is 30, and the rows
    // run down from there to 10.
    painter_.scale(1, -1);
    painter_.drawImage(QRectF(0, 0, destination.size.width, destination.size.height),
                       toQImage(*data));
    painter_.restore();
}

} // namespace platform
