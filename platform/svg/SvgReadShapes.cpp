/*
 * Draws SVG shapes as paths in the document and measures what elements would cover. For drawing,
 * shape gets subpaths in user units from outline, maps them through the context's matrix, and
 * passes them to made, which creates a path or a compound path and has describe and keep finish
 * it. pathStyle resolves the visible paint and stroke first, then lets the saved values refine
 * them. drawnBounds walks the same outlines without creating art. Percentages rest on viewport_,
 * and references to other elements on ids_.
 */
#include "platform/svg/SvgReader.h"

#include <algorithm>

namespace platform::svg {

namespace {

// An anchor whose two controls leave it on one straight line, in opposite
// directions, is smooth.
bool smooth(Vec2 p, Vec2 in, Vec2 out) {
    const Vec2 a{p.x - in.x, p.y - in.y}, b{out.x - p.x, out.y - p.y};
    const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    if (la == 0 || lb == 0)
        return false;
    // The cross product over both lengths is the sine of the bend, so up to 0.001 passes whatever
    // the handle lengths. The dot product rules out a cusp: with p at 0 0 and in at -10 0, out at
    // 5 0 is smooth and out at -5 0 is a corner.
    return std::abs(a.x * b.y - a.y * b.x) <= 1e-3 * la * lb && a.x * b.x + a.y * b.y > 0;
}

std::optional<std::vector<ai::PathSegment>> segmentsOf(const Subpath& s, const Matrix& m) {
    std::vector<ai::PathSegment> out;
    for (const Node& n : s.nodes) {
        // Smoothness is judged after the mapping, on the points that are stored. One point that is
        // not finite rejects the whole subpath.
        const Vec2 p = apply(m, n.p), in = apply(m, n.in), o = apply(m, n.out);
        if (!finite(p) || !finite(in) || !finite(o))
            return std::nullopt;
        out.push_back({toPoint(p), toPoint(in), toPoint(o), !smooth(p, in, o)});
    }
    return out;
}

void widen(std::optional<ai::RealRect>& box, const ai::RealRect& r) {
    if (!box) {
        box = r;
        return;
    }
    // Page coordinates grow upwards, so top takes the larger y and bottom the smaller.
    box->left = std::min(box->left, r.left);
    box->right = std::max(box->right, r.right);
    box->top = std::max(box->top, r.top);
    box->bottom = std::min(box->bottom, r.bottom);
}

} // namespace

ai::Color rgbColor(const Rgb& c) {
    ai::Color color;
    color.kind = ai::ColorTag::Three;
    color.rgb = {c.red, c.green, c.blue};
    return color;
}

std::vector<Subpath> Reader::outline(pugi::xml_node n, std::string_view name, bool* error) const {
    // SVG's reference length for percentages that belong to neither axis. A viewport of 300 by 400
    // gives 500 / √2, about 353.6, so a radius of 10% is about 35.4.
    const double diagonal = std::hypot(viewport_.x, viewport_.y) / std::sqrt(2.0);
    auto len = [&](const char* a, double percent) { return length(n, a, percent).value_or(0); };
    std::optional<Subpath> one;
    if (name == "path") {
        return parsePathData(value(n, "d"), error);
    } else if (name == "rect") {
        // The -1 tells rectangle that a radius is missing, which differs from a given 0.
        one = rectangle(len("x", viewport_.x), len("y", viewport_.y), len("width", viewport_.x),
                        len("height", viewport_.y), length(n, "rx", viewport_.x).value_or(-1),
                        length(n, "ry", viewport_.y).value_or(-1));
    } else if (name == "circle") {
        const double r = len("r", diagonal);
        one = ellipse(len("cx", viewport_.x), len("cy", viewport_.y), r, r);
    } else if (name == "ellipse") {
        one = ellipse(len("cx", viewport_.x), len("cy", viewport_.y), len("rx", viewport_.x),
                      len("ry", viewport_.y));
    } else if (name == "line") {
        one = polyline({len("x1", viewport_.x), len("y1", viewport_.y), len("x2", viewport_.x),
                        len("y2", viewport_.y)},
                       false);
    } else if (name == "polyline" || name == "polygon") {
        std::vector<double> points = parseNumbers(value(n, "points"));
        if (points.size() % 2)
            points.pop_back();
        one = polyline(points, name == "polygon");
    }
    // Other element names leave this empty; drawnBounds relies on that for groups.
    std::vector<Subpath> out;
    if (one)
        out.push_back(std::move(*one));
    return out;
}

void Reader::shape(pugi::xml_node n, std::string_view name, ArtId parent, const Context& ctx) {
    const Scope& scope = *ctx.scope;
    // Stays false for the basic shapes, since outline passes it on only for path data.
    bool error = false;
    const std::vector<Subpath> subpaths = outline(n, name, &error);
    if (error)
        notes_.add("drew path data up to its first error");

    const double scale = lengthScale(ctx.ctm);
    ai::PathStyle style = pathStyle(n, scope, ctx.style, scale);

    // A saved path still drawn as it was saved, in the page's user space or
    // in the one it was read in: its exact subpaths (also those of a path
    // of no point, which its path data cannot hold).
    if (std::optional<std::vector<PathData>> exact = savedSubpaths(n, scope);
        exact && name == "path") {
        const std::string d = value(n, "d");
        const std::optional<Matrix> toLocal = inverse(ctx.ctm);
        // This page flip is its own inverse: with a height of 800, y 100 becomes 700 and back.
        // Using it directly avoids the rounding of a computed inverse, which could change a digit
        // in the text compared below.
        const bool own = nearlyEqual(ctx.ctm, Matrix{1, 0, 0, -1, 0, pageHeight_});
        // The saved segments are written out again and must match d character for character, so
        // any edit of the path data falls through to the visible outline.
        if ((own && pathData(pointers(*exact), Matrix{1, 0, 0, -1, 0, pageHeight_}) == d) ||
            (toLocal && pathData(pointers(*exact), *toLocal) == d)) {
            made(n, parent, ctx, style, std::move(*exact));
            return;
        }
    }
    std::vector<PathData> paths;
    std::string unfit;
    for (const Subpath& s : subpaths) {
        std::optional<std::vector<ai::PathSegment>> segments = segmentsOf(s, ctx.ctm);
        if (!segments)
            unfit = "shapes with coordinates out of range";
        else if (segments->size() > kMaxSegments)
            unfit = "paths of more than " + std::to_string(kMaxSegments) + " points";
        else
            paths.push_back({std::move(*segments), s.closed, style});
    }
    // One unfit subpath sends the whole element to foreign; the good ones are not drawn by
    // themselves.
    if (!unfit.empty()) {
        foreign(n, parent, ctx, true, unfit);
        return;
    }
    made(n, parent, ctx, style, std::move(paths));
}

// One path, or a compound path of several, front to back as the path data
// gives them back to front.
void Reader::made(pugi::xml_node n, ArtId parent, const Context& ctx, const ai::PathStyle& style,
                  std::vector<PathData> paths) {
    // Shapes that draw nothing, such as a rectangle without width, leave no art behind.
    if (paths.empty())
        return;
    ArtId id;
    if (paths.size() == 1) {
        id = makePath(parent, std::move(paths[0].segments), paths[0].closed, style);
    } else {
        id = doc_.newArt(ai::ArtType::CompoundPath, ai::PaintOrder::InsideOnTop, parent);
        // Each part gets the same style, while name, tags and attributes go to the compound path
        // alone.
        for (PathData& p : paths)
            makePath(id, std::move(p.segments), p.closed, style);
    }
    describe(id, n, *ctx.scope, ctx.style, true);
    keep(id, n, ctx, true);
}

std::optional<ai::RealRect> Reader::drawnBounds(pugi::xml_node n, const Matrix& ctm, int depth,
                                                int& budget) const {
    // The depth stops references that lead back to themselves. The budget is shared by the whole
    // walk, so it also bounds nested references that fan out widely.
    if (depth > 16 || --budget < 0)
        return std::nullopt;
    const std::string_view name = split(n.name()).local;
    // A transform that does not parse counts as none.
    Matrix m = ctm * parseTransform(value(n, "transform")).value_or(Matrix{});
    std::optional<ai::RealRect> box;
    auto add = [&](Vec2 p) {
        const Vec2 q = apply(m, p);
        if (finite(q))
            widen(box, {static_cast<ai::Real>(q.x), static_cast<ai::Real>(q.y),
                        static_cast<ai::Real>(q.x), static_cast<ai::Real>(q.y)});
    };
    if (name == "use") {
        std::string href = value(n, "xlink:href");
        if (href.empty())
            href = value(n, "href");
        auto it = href.size() > 1 && href[0] == '#' ? ids_.find(href.substr(1)) : ids_.end();
        if (it == ids_.end())
            return std::nullopt;
        // The offset comes after the element's own transform, so it is applied to the target
        // first. The target then adds its own transform in the recursive call.
        m = m * Matrix{1,
                       0,
                       0,
                       1,
                       length(n, "x", viewport_.x).value_or(0),
                       length(n, "y", viewport_.y).value_or(0)};
        return drawnBounds(it->second, m, depth + 1, budget);
    }
    if (name == "image" || name == "foreignObject" || name == "svg") {
        const double x = length(n, "x", viewport_.x).value_or(0);
        const double y = length(n, "y", viewport_.y).value_or(0);
        const double w = length(n, "width", viewport_.x).value_or(0);
        const double h = length(n, "height", viewport_.y).value_or(0);
        if (w > 0 && h > 0) {
            // All four corners are needed, since a rotation can make any of them the outermost.
            for (Vec2 p : {Vec2{x, y}, Vec2{x + w, y}, Vec2{x, y + h}, Vec2{x + w, y + h}})
                add(p);
            return box;
        }
    }
    // Controls are included because a cubic lies within the hull of its four points. The box
    // therefore holds the curve, but may be larger.
    for (const Subpath& s : outline(n, name, nullptr))
        for (const Node& node : s.nodes)
            for (Vec2 p : {node.p, node.in, node.out})
                add(p);
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            if (std::optional<ai::RealRect> r = drawnBounds(c, m, depth + 1, budget))
                widen(box, *r);
    return box;
}

// Returns the new path so that a caller can describe it; the parent may be a compound path that
// made has just created.
ArtId Reader::makePath(ArtId parent, std::vector<ai::PathSegment> segments, bool closed,
                       const ai::PathStyle& ps) {
    const ArtId p = doc_.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, parent);
    // Closed while still empty: the hit-test index takes the segments once.
    doc_.setClosed(p, closed);
    doc_.setSegments(p, std::move(segments));
    doc_.setPathStyle(p, ps);
    return p;
}

// The colour a paint shows; nothing for none.
std::optional<Rgb> Reader::paintColor(const Paint& paint, const Style& style) {
    auto fallback = [&]() -> std::optional<Rgb> {
        if (paint.fallback == Paint::Kind::Color)
            return paint.color;
        if (paint.fallback == Paint::Kind::CurrentColor)
            return style.color;
        return std::nullopt;
    };
    switch (paint.kind) {
    case Paint::Kind::None:
        return std::nullopt;
    case Paint::Kind::Color:
        return paint.color;
    case Paint::Kind::CurrentColor:
        return style.color;
    case Paint::Kind::Url:
        break;
    }
    // A gradient is reduced to the colour of its first stop. An unknown id, another kind of target
    // or a gradient without stops gives the paint's fallback, and nothing if it has none.
    auto it = ids_.find(paint.id);
    if (it == ids_.end())
        return fallback();
    const std::string_view target = split(it->second.name()).local;
    if (target == "linearGradient" || target == "radialGradient")
        if (std::optional<Rgb> first = firstStop(it->second, 0))
            return first;
    return fallback();
}

std::optional<Rgb> Reader::firstStop(pugi::xml_node gradient, int depth) const {
    for (pugi::xml_node c : gradient.children()) {
        if (c.type() != pugi::node_element || split(c.name()).local != "stop")
            continue;
        std::string color = value(c, "stop-color");
        // The style attribute overrides stop-color, and the last declaration in it wins.
        for (const auto& [property, v] : parseDeclarations(value(c, "style")))
            if (property == "stop-color")
                color = v;
        return parseColor(color).value_or(Rgb{});
    }
    std::string href = value(gradient, "xlink:href");
    if (href.empty())
        href = value(gradient, "href");
    // A gradient without stops of its own takes those of the one it refers to. At most eight links
    // are followed, which ends a circle of references.
    if (depth < 8 && href.size() > 1 && href[0] == '#')
        if (auto it = ids_.find(href.substr(1)); it != ids_.end())
            return firstStop(it->second, depth + 1);
    return std::nullopt;
}

// Fill and stroke as the element shows them; a saved file's exact colours
// and flags where they show the same.
ai::PathStyle Reader::pathStyle(pugi::xml_node n, const Scope& scope, const Style& s,
                                double scale) {
    ai::PathStyle ps;
    ps.fill.color = {};
    ps.stroke.color = {};
    auto paint = [&](const Paint& p, const char* which, bool& painted, ai::Color& color) {
        // The visible result must come first: savedPaint compares with it and leaves it standing
        // when the saved colour no longer matches.
        const std::optional<Rgb> visible = paintColor(p, s);
        painted = visible.has_value();
        if (visible)
            color = rgbColor(*visible);
        savedPaint(n, scope, which, visible, painted, color);
    };
    paint(s.fill, "fill", ps.fillPaint, ps.fill.color);
    paint(s.stroke, "stroke", ps.strokePaint, ps.stroke.color);
    savedOverprint(n, scope, ps);
    ps.evenodd = s.evenOdd;
    // A value beyond the single precision is ignored, as SVG ignores a
    // malformed one: the initial value stands.
    auto real = [&](double v, ai::Real initial) {
        std::optional<ai::Real> r = toReal(v);
        if (!r)
            notes_.add("ignored stroke values out of range");
        return r.value_or(initial);
    };
    ps.stroke.width = real(s.strokeWidth * scale, 1);
    ps.stroke.cap = s.cap;
    ps.stroke.join = s.join;
    // The miter limit is a ratio, so unlike widths and dashes it is not scaled.
    ps.stroke.miterLimit = real(s.miterLimit, 4);
    // A longer dash list is cut to its first six entries.
    const std::size_t dashes = std::min<std::size_t>(s.dash.size(), 6);
    ps.stroke.dash.length = static_cast<ai::int16>(dashes);
    for (std::size_t i = 0; i < dashes; ++i)
        ps.stroke.dash.array[i] = real(s.dash[i] * scale, 0);
    ps.stroke.dash.offset = real(s.dashOffset * scale, 0);
    // Has to follow the width above, because it acts only when that came out as 0.
    savedStrokeWidth(n, scope, ps);
    return ps;
}

} // namespace platform::svg
