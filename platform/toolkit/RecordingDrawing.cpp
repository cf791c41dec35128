/*
 * Turns drawing calls into a list of operations while keeping the graphics state those calls build
 * up. A state-changing method updates state_ first; record() then appends an operation holding a
 * copy of that state, and the method fills in the arguments. The image canvas and the tee call
 * these base methods before they paint pixels or forward the call, so the list and the visible
 * effect keep the same order. describe() and journalLine() turn a stored operation back into text:
 * the first adds the colour in force and the transform, the second prints just the operation's own
 * arguments.
 */
#include "platform/toolkit/RecordingDrawing.h"
#include "platform/core/NumberText.h"

#include "platform/core/Journal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <sstream>

namespace platform {

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks a name; the "?" after it
// serves values outside the enumerators.
const char* kindName(DrawOp::Kind kind) {
    switch (kind) {
    case DrawOp::Kind::SetFillColor:
        return "fillColor";
    case DrawOp::Kind::SetStrokeColor:
        return "strokeColor";
    case DrawOp::Kind::SetColor:
        return "color";
    case DrawOp::Kind::Fill:
        return "fill";
    case DrawOp::Kind::Stroke:
        return "stroke";
    case DrawOp::Kind::FillRects:
        return "fillRects";
    case DrawOp::Kind::SetAntialiasing:
        return "antialiasing";
    case DrawOp::Kind::Save:
        return "save";
    case DrawOp::Kind::Restore:
        return "restore";
    case DrawOp::Kind::Translate:
        return "translate";
    case DrawOp::Kind::Rotate:
        return "rotate";
    case DrawOp::Kind::Scale:
        return "scale";
    case DrawOp::Kind::DrawImage:
        return "image";
    }
    return "?";
}

// Each number brings its own leading space, so the put() pieces can be chained after the kind name
// without separators between them.
void put(std::ostream& out, const ui::Rect& r) {
    out << ' ' << r.origin.x << ' ' << r.origin.y << ' ' << r.size.width << ' ' << r.size.height;
}

void put(std::ostream& out, const ui::Color& c) {
    out << " rgba " << c.red << ' ' << c.green << ' ' << c.blue << ' ' << c.alpha;
}

void put(std::ostream& out, const ui::BezierPath& path) {
    for (const auto& e : path.elements()) {
        switch (e.op) {
        case ui::BezierPath::Op::MoveTo:
            out << " M " << e.points[0].x << ' ' << e.points[0].y;
            break;
        case ui::BezierPath::Op::LineTo:
            out << " L " << e.points[0].x << ' ' << e.points[0].y;
            break;
        case ui::BezierPath::Op::CurveTo:
            out << " C";
            // A curve prints all its points in stored order, where the other path steps need just
            // the first one or two.
            for (const auto& p : e.points)
                out << ' ' << p.x << ' ' << p.y;
            break;
        case ui::BezierPath::Op::Close:
            out << " Z";
            break;
        case ui::BezierPath::Op::Rect:
        case ui::BezierPath::Op::Oval:
            out << (e.op == ui::BezierPath::Op::Rect ? " rect" : " oval");
            // Rectangles and ovals keep their origin in points[0] and their size, not the opposite
            // corner, in points[1]. Points (2,3) and (10,5) therefore mean a rectangle 10 wide and
            // 5 high starting at (2,3).
            put(out, ui::Rect{e.points[0], {e.points[1].x, e.points[1].y}});
            break;
        }
    }
    out << " width " << path.lineWidth;
}

// Clamping comes before scaling, so a component outside 0 to 1 saturates instead of wrapping
// around in eight bits. Halves round away from zero: 0.5 gives 127.5 and so 128.
std::uint8_t byte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Exact for quarter turns, so that they keep rectangles axis-aligned.
void rotation(double degrees, double& cosine, double& sine) {
    const double quarter = degrees / 90;
    // The size limit keeps the conversion to long long in range; larger angles and those that are
    // no multiple of 90 take the general path below. There cos(90°) would come out as a tiny
    // nonzero number, and isAxisAligned() compares with exactly 0.
    if (std::fabs(quarter) < 1e15 && quarter == std::floor(quarter)) {
        static constexpr double cosines[] = {1, 0, -1, 0};
        // The remainder of a negative number is negative in C++, hence the added 4. For -90
        // degrees the quarter is -1, which gives k = 3, cosine 0 and, from index (3 + 3) % 4 = 2,
        // sine -1.
        const int k = static_cast<int>(((static_cast<long long>(quarter) % 4) + 4) % 4);
        cosine = cosines[k];
        sine = cosines[(k + 3) % 4];
        return;
    }
    const double radians = degrees * std::numbers::pi / 180;
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

} // namespace

// The product of the two matrices: the inner offset is carried through this transform's linear
// part before this offset is added. Translation by (10,0) after a scale of 2 sends (3,0) to (6,0)
// and then to (16,0).
Affine Affine::after(const Affine& i) const {
    return {a * i.a + c * i.b, b * i.a + d * i.b,        a * i.c + c * i.d,
            b * i.c + d * i.d, a * i.tx + c * i.ty + tx, b * i.tx + d * i.ty + ty};
}

// Fills and strokes take their colour from the state stored with the operation, because their
// calls carry none. The kind decides which other fields are printed, since the rest hold just
// their defaults.
std::string describe(const DrawOp& op) {
    std::ostringstream out;
    out << kindName(op.kind);
    switch (op.kind) {
    case DrawOp::Kind::SetFillColor:
    case DrawOp::Kind::SetStrokeColor:
    case DrawOp::Kind::SetColor:
        put(out, op.color);
        break;
    case DrawOp::Kind::Fill:
        put(out, op.path);
        put(out, op.state.fill);
        break;
    case DrawOp::Kind::Stroke:
        put(out, op.path);
        put(out, op.state.stroke);
        break;
    case DrawOp::Kind::FillRects:
        for (const auto& r : op.rects)
            put(out, r);
        put(out, op.state.fill);
        break;
    case DrawOp::Kind::SetAntialiasing:
        out << (op.on ? " on" : " off");
        break;
    case DrawOp::Kind::Translate:
    case DrawOp::Kind::Scale:
        out << ' ' << op.x << ' ' << op.y;
        break;
    case DrawOp::Kind::Rotate:
        out << ' ' << op.x;
        break;
    case DrawOp::Kind::DrawImage:
        out << ' ' << op.image;
        // at() throws when there is no destination; drawImage() stores exactly one rectangle, so
        // operations recorded here have it.
        put(out, op.rects.at(0));
        out << " fraction " << op.fraction;
        break;
    case DrawOp::Kind::Save:
    case DrawOp::Kind::Restore:
        break;
    }
    // The transform is left out while it is the identity, which keeps lines for plain drawing
    // short. Its six numbers appear in the order a, b, c, d, tx, ty.
    const Affine& t = op.state.transform;
    if (t != Affine{})
        out << " [" << t.a << ' ' << t.b << ' ' << t.c << ' ' << t.d << ' ' << t.tx << ' ' << t.ty
            << ']';
    return out.str();
}

// Returns copies in recording order, so the result stays usable after clear() or further drawing.
std::vector<DrawOp> RecordingDrawing::ops(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out),
                 [&](const DrawOp& op) { return op.kind == kind; });
    return out;
}

// The state is copied as it stands now, so callers must change state_ before they call this. The
// returned reference points into ops_ and holds until the next operation is appended, since growth
// can move the vector's elements.
DrawOp& RecordingDrawing::record(DrawOp::Kind kind) {
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    op.state = state_;
    return op;
}

void RecordingDrawing::setFillColor(const ui::Color& color) {
    state_.fill = color;
    record(DrawOp::Kind::SetFillColor).color = color;
}

void RecordingDrawing::setStrokeColor(const ui::Color& color) {
    state_.stroke = color;
    record(DrawOp::Kind::SetStrokeColor).color = color;
}

void RecordingDrawing::setColor(const ui::Color& color) {
    // One call sets both colours, yet it is recorded as one operation of its own kind and not as a
    // fill and a stroke colour.
    state_.fill = state_.stroke = color;
    record(DrawOp::Kind::SetColor).color = color;
}

void RecordingDrawing::fill(const ui::BezierPath& path) {
    record(DrawOp::Kind::Fill).path = path;
}

void RecordingDrawing::stroke(const ui::BezierPath& path) {
    record(DrawOp::Kind::Stroke).path = path;
}

void RecordingDrawing::fillRects(const std::vector<ui::Rect>& rects) {
    record(DrawOp::Kind::FillRects).rects = rects;
}

void RecordingDrawing::setAntialiasing(bool on) {
    state_.antialiasing = on;
    record(DrawOp::Kind::SetAntialiasing).on = on;
}

void RecordingDrawing::saveGraphicsState() {
    // The whole state is pushed, including transform, colours and antialiasing, so saves can nest
    // and each restore takes back the latest one.
    saved_.push_back(state_);
    record(DrawOp::Kind::Save);
}

void RecordingDrawing::restoreGraphicsState() {
    // With nothing saved the state stays as it is, but the call is still recorded. In both cases
    // the recorded operation shows the state after the restore.
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    record(DrawOp::Kind::Restore);
}

void RecordingDrawing::translate(double dx, double dy) {
    // The new step is the inner one, so it acts in the coordinates already in force. After
    // scale(2,2), translate(10,0) moves the origin by 20 in outer units; in the opposite order it
    // moves by 10.
    state_.transform = state_.transform.after({1, 0, 0, 1, dx, dy});
    DrawOp& op = record(DrawOp::Kind::Translate);
    op.x = dx;
    op.y = dy;
}

void RecordingDrawing::rotate(double degrees) {
    double cosine = 1, sine = 0;
    rotation(degrees, cosine, sine);
    // Positive angles turn the x axis towards the y axis: rotate(90) sends (1,0) to (0,1). The
    // recorded operation keeps the degrees as given, while the matrix holds the exact or computed
    // sine and cosine.
    state_.transform = state_.transform.after({cosine, sine, -sine, cosine, 0, 0});
    record(DrawOp::Kind::Rotate).x = degrees;
}

void RecordingDrawing::scale(double sx, double sy) {
    state_.transform = state_.transform.after({sx, 0, 0, sy, 0, 0});
    DrawOp& op = record(DrawOp::Kind::Scale);
    op.x = sx;
    op.y = sy;
}

void RecordingDrawing::drawImage(const ui::Image& image, const ui::Rect& destination,
                                 ui::CompositeOp composite, double fraction) {
    // Only the image's name is stored, not its pixels, so later changes to the image do not show
    // in the record.
    DrawOp& op = record(DrawOp::Kind::DrawImage);
    op.image = image.name();
    op.rects = {destination};
    op.composite = composite;
    op.fraction = fraction;
}

void ImageCanvas::fill(const ui::BezierPath& path) {
    // The path is recorded whole, even the elements that paint nothing. Its rectangles are then
    // painted one by one in path order, with the fill colour and transform in force.
    RecordingDrawing::fill(path);
    for (const auto& e : path.elements())
        if (e.op == ui::BezierPath::Op::Rect)
            paint({e.points[0], {e.points[1].x, e.points[1].y}}, false);
}

void ImageCanvas::fillRects(const std::vector<ui::Rect>& rects) {
    // Passing true below makes even a translucent colour overwrite what was there, alpha included.
    RecordingDrawing::fillRects(rects);
    for (const auto& r : rects)
        paint(r, true);
}

void ImageCanvas::paint(const ui::Rect& rect, bool copy) {
    // A turned or sheared rectangle has no whole rows and columns to fill, so it is left at its
    // record. A rotation by 180 degrees still passes, because rotation() makes its sine exactly 0.
    const Affine& t = state().transform;
    if (!t.isAxisAligned())
        return;
    const ui::Point p0 = t.apply(rect.origin);
    // Two opposite corners are enough while the axes stay aligned. A negative scale can swap them,
    // which is why the bounds below are sorted with min and max.
    const ui::Point p1 = t.apply({rect.maxX(), rect.maxY()});
    // Pixels whose centre lies in [min, max) on both axes.
    const int x0 = static_cast<int>(std::ceil(std::min(p0.x, p1.x) - 0.5));
    const int x1 = static_cast<int>(std::ceil(std::max(p0.x, p1.x) - 0.5));
    const int y0 = static_cast<int>(std::ceil(std::min(p0.y, p1.y) - 0.5));
    const int y1 = static_cast<int>(std::ceil(std::max(p0.y, p1.y) - 0.5));
    const ui::Color& c = state().fill;
    // The loops are cut to the image, so rectangles partly or wholly outside touch just the pixels
    // that exist. A span from 0 to 21 gives the bounds 0 and 21, thus columns 0 to 20, and
    // neighbouring rectangles sharing an edge never claim the same pixel.
    for (int y = std::max(y0, 0); y < std::min(y1, image_.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image_.width()); ++x) {
            if (copy || c.alpha >= 1) {
                image_.setPixel(x, y, {byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)});
                continue;
            }
            const Rgba below = image_.pixel(x, y);
            // What is left of the old pixel's alpha once the new colour covers it.
            // Half-transparent red over opaque blue gives da = 0.5 and a = 1.
            const double da = below.a / 255.0 * (1 - c.alpha);
            const double a = c.alpha + da;
            auto mix = [&](double src, std::uint8_t dst) {
                // Colours are stored unmultiplied, so the weighted sum is divided by the resulting
                // alpha; with alpha 0 there is nothing to divide by and the result is 0. In the
                // red-over-blue case red and blue both become 0.5, stored as 128.
                return a > 0 ? (src * c.alpha + dst / 255.0 * da) / a : 0;
            };
            image_.setPixel(x, y,
                            {byte(mix(c.red, below.r)), byte(mix(c.green, below.g)),
                             byte(mix(c.blue, below.b)), byte(a)});
        }
}

// As in the methods that follow, the call is recorded before it is forwarded, so the tee keeps its
// own state and list whatever the target does with the call.
void TeeDrawing::setFillColor(const ui::Color& color) {
    RecordingDrawing::setFillColor(color);
    target_.setFillColor(color);
}

void TeeDrawing::setStrokeColor(const ui::Color& color) {
    RecordingDrawing::setStrokeColor(color);
    target_.setStrokeColor(color);
}

void TeeDrawing::setColor(const ui::Color& color) {
    RecordingDrawing::setColor(color);
    target_.setColor(color);
}

void TeeDrawing::fill(const ui::BezierPath& path) {
    RecordingDrawing::fill(path);
    target_.fill(path);
}

void TeeDrawing::stroke(const ui::BezierPath& path) {
    RecordingDrawing::stroke(path);
    target_.stroke(path);
}

void TeeDrawing::fillRects(const std::vector<ui::Rect>& rects) {
    RecordingDrawing::fillRects(rects);
    target_.fillRects(rects);
}

void TeeDrawing::setAntialiasing(bool on) {
    RecordingDrawing::setAntialiasing(on);
    target_.setAntialiasing(on);
}

void TeeDrawing::saveGraphicsState() {
    RecordingDrawing::saveGraphicsState();
    target_.saveGraphicsState();
}

void TeeDrawing::restoreGraphicsState() {
    RecordingDrawing::restoreGraphicsState();
    target_.restoreGraphicsState();
}

void TeeDrawing::translate(double dx, double dy) {
    RecordingDrawing::translate(dx, dy);
    target_.translate(dx, dy);
}

void TeeDrawing::rotate(double degrees) {
    RecordingDrawing::rotate(degrees);
    target_.rotate(degrees);
}

void TeeDrawing::scale(double sx, double sy) {
    RecordingDrawing::scale(sx, sy);
    target_.scale(sx, sy);
}

void TeeDrawing::drawImage(const ui::Image& image, const ui::Rect& destination, ui::CompositeOp op,
                           double fraction) {
    RecordingDrawing::drawImage(image, destination, op, fraction);
    target_.drawImage(image, destination, op, fraction);
}

namespace {

// Rounded to four decimals, without trailing zeros; never "-0".
std::string decimal(double v) {
    if (!std::isfinite(v))
        return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    // From 2^52 on a double has no fraction, and v * 10000 could overflow.
    double r = std::abs(v) < 0x1p52 ? std::round(v * 10000) / 10000 : v;
    // Negative zero equals zero, so this assignment drops the sign: -0.00001 rounds to -0 and is
    // printed as "0".
    if (r == 0)
        r = 0;
    std::string s = fixedText(r, 4, 64);
    // Zeros may be stripped only behind a decimal point; otherwise "100" would shrink to "1", and
    // an exponent would lose its digits.
    if (s.find('.') == std::string::npos || s.find('e') != std::string::npos)
        return s;
    // "1.5000" becomes "1.5" and "21.0000" first "21." and then "21". The point stops the loop, so
    // zeros before it survive.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

void words(std::string& out, std::initializer_list<double> values) {
    for (double v : values)
        out += ' ' + decimal(v);
}

void words(std::string& out, const ui::Color& c) {
    words(out, {c.red, c.green, c.blue, c.alpha});
}

void words(std::string& out, const ui::Rect& r) {
    words(out, {r.origin.x, r.origin.y, r.size.width, r.size.height});
}

void words(std::string& out, const ui::BezierPath& path) {
    using Op = ui::BezierPath::Op;
    for (const auto& e : path.elements()) {
        const ui::Point* p = e.points;
        switch (e.op) {
        case Op::MoveTo:
            out += " depart";
            words(out, {p[0].x, p[0].y});
            break;
        case Op::LineTo:
            out += " ligne";
            words(out, {p[0].x, p[0].y});
            break;
        case Op::CurveTo:
            out += " courbe";
            words(out, {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y});
            break;
        case Op::Close:
            out += " fermer";
            break;
        case Op::Rect:
        case Op::Oval:
            out += e.op == Op::Rect ? " rectangle" : " ovale";
            words(out, ui::Rect{p[0], {p[1].x, p[1].y}});
            break;
        }
    }
}

} // namespace

// Fill and stroke lines name no colour, because the colour calls have lines of their own earlier
// in the list. A reader has to follow the lines in order to know what was in force.
std::string journalLine(const DrawOp& op) {
    using K = DrawOp::Kind;
    std::string out;
    switch (op.kind) {
    case K::SetFillColor:
        out = "couleur-remplissage";
        words(out, op.color);
        break;
    case K::SetStrokeColor:
        out = "couleur-trait";
        words(out, op.color);
        break;
    case K::SetColor:
        out = "couleur";
        words(out, op.color);
        break;
    case K::Fill:
        out = "remplir";
        words(out, op.path);
        break;
    case K::Stroke: {
        out = "tracer";
        words(out, op.path);
        out += " epaisseur " + decimal(op.path.lineWidth);
        static constexpr const char* kCaps[] = {"plat", "rond", "carre"};
        // The cap's numeric value is the index, so the table must stay in the order of the
        // enumerators and grow with them.
        out += std::string(" bout ") + kCaps[static_cast<int>(op.path.lineCap)];
        // The dash phase is printed just when there is a pattern, since it has no meaning for a
        // solid line.
        if (!op.path.dashPattern.empty()) {
            out += " pointilles";
            for (double d : op.path.dashPattern)
                out += ' ' + decimal(d);
            out += " phase " + decimal(op.path.dashPhase);
        }
        break;
    }
    case K::FillRects:
        out = "rectangles";
        for (const ui::Rect& r : op.rects)
            words(out, r);
        break;
    case K::SetAntialiasing:
        out = op.on ? "lissage oui" : "lissage non";
        break;
    case K::Save:
        out = "sauver";
        break;
    case K::Restore:
        out = "restaurer";
        break;
    case K::Translate:
        out = "translater";
        words(out, {op.x, op.y});
        break;
    case K::Rotate:
        out = "tourner";
        words(out, {op.x});
        break;
    case K::Scale:
        out = "echelle";
        words(out, {op.x, op.y});
        break;
    case K::DrawImage:
        out = "image " + Journal::quote(op.image);
        words(out, op.rects.at(0));
        out += op.composite == ui::CompositeOp::Copy ? " copie" : " par-dessus";
        out += " fraction " + decimal(op.fraction);
        break;
    }
    return out;
}

} // namespace platform
