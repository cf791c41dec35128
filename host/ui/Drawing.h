#pragma once
// Vector drawing for program-drawn views and images: calibrated RGB colours
// with alpha, Bézier paths, fills and strokes, the graphics state and images
// (DrawingSuite makes and reads them).
//
// A Drawing is handed to a view for the duration of one draw request (or to
// the plug-in between lockFocus and unlockFocus of an image); the plug-in
// never keeps it. Coordinates are the view's (or image's) own points, origin
// bottom left, y upwards, before the current transform.

#include "host/ui/Geometry.h"

#include <string>
#include <vector>

namespace ui {

// Calibrated RGB, each component 0 … 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color gray(double white, double alpha = 1) { return {white, white, white, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

enum class LineCap { Butt, Round, Square };

// A path as a list of elements, with the stroke settings that travel with it.
class BezierPath {
public:
    enum class Op { MoveTo, LineTo, CurveTo, Close, Rect, Oval };
    struct Element {
        Op op;
        // MoveTo, LineTo: points[0]. CurveTo: control 1, control 2, end.
        // Rect, Oval: points[0] the origin, points[1] the size as a point.
        Point points[3] = {};
        friend bool operator==(const Element&, const Element&) = default;
    };

    static BezierPath rect(const Rect& r) {
        BezierPath p;
        p.appendRect(r);
        return p;
    }
    static BezierPath oval(const Rect& r) {
        BezierPath p;
        p.appendOval(r);
        return p;
    }

    void moveTo(Point p) { elements_.push_back({Op::MoveTo, {p}}); }
    void lineTo(Point p) { elements_.push_back({Op::LineTo, {p}}); }
    void curveTo(Point end, Point control1, Point control2) {
        elements_.push_back({Op::CurveTo, {control1, control2, end}});
    }
    void close() { elements_.push_back({Op::Close, {}}); }
    // A closed rectangle, and the ellipse inscribed in a rectangle, each its own subpath.
    void appendRect(const Rect& r) {
        elements_.push_back({Op::Rect, {r.origin, {r.size.width, r.size.height}}});
    }
    void appendOval(const Rect& r) {
        elements_.push_back({Op::Oval, {r.origin, {r.size.width, r.size.height}}});
    }

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }

    double lineWidth = 1;
    LineCap lineCap = LineCap::Butt;
    double miterLimit = 10;
    // Lengths of dashes and gaps in points; empty: a solid line.
    std::vector<double> dashPattern;
    double dashPhase = 0;

    friend bool operator==(const BezierPath&, const BezierPath&) = default;

private:
    std::vector<Element> elements_;
};

// An image the toolkit holds (DrawingSuite): read from the resources folder
// or created by the plug-in. It lives as long as the toolkit.
class Image {
public:
    virtual const std::string& name() const = 0; // file name; empty for a created image
    virtual Size size() const = 0;

protected:
    ~Image() = default;
};

enum class CompositeOp {
    SourceOver, // the image over what is already drawn, by its alpha
    Copy,       // the image replaces what is below
};

class Drawing {
public:
    // The colour for fills, for strokes, or both.
    virtual void setFillColor(const Color& color) = 0;
    virtual void setStrokeColor(const Color& color) = 0;
    virtual void setColor(const Color& color) = 0;

    // Fill with the non-zero winding rule; stroke with the path's settings.
    virtual void fill(const BezierPath& path) = 0;
    virtual void stroke(const BezierPath& path) = 0;
    // Fills each rectangle with the fill colour, replacing what is below.
    virtual void fillRects(const std::vector<Rect>& rects) = 0;

    virtual void setAntialiasing(bool on) = 0;

    // The graphics state is the transform, both colours and anti-aliasing.
    virtual void saveGraphicsState() = 0;
    virtual void restoreGraphicsState() = 0;
    // Each changes the user space before the current transform applies.
    virtual void translate(double dx, double dy) = 0;
    virtual void rotate(double degrees) = 0; // counter-clockwise
    virtual void scale(double sx, double sy) = 0;

    // Draws the whole image into `destination`, composited by `op` and
    // multiplied by `fraction` (0 … 1).
    virtual void drawImage(const Image& image, const Rect& destination,
                           CompositeOp op = CompositeOp::SourceOver, double fraction = 1) = 0;

    // The desktop's window background colour (slider bars are filled with it).
    virtual Color windowBackgroundColor() const = 0;

protected:
    ~Drawing() = default;
};

} // namespace ui
