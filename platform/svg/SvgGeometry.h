#pragma once
// SVG geometry in user units: path data (every command, arcs turned into
// cubics), the basic shapes as the same Bézier nodes, transform lists and
// number lists.

#include "platform/svg/SvgShared.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::svg {

// An anchor with its control points before (`in`) and after (`out`) it; a
// straight line's ends have their controls on themselves.
struct Node {
    Vec2 p, in, out;
};

struct Subpath {
    std::vector<Node> nodes; // two at least
    bool closed = false;
};

// The subpaths that draw something (one anchor alone draws nothing). Reading
// stops at the first error, keeping what came before it as SVG readers do;
// `error` tells whether there was one.
std::vector<Subpath> parsePathData(std::string_view d, bool* error = nullptr);

// Rounded corners: rx and ry as SVG settles them (one given: both; clamped
// to half the sides). Nothing for a width or height that is not positive.
std::optional<Subpath> rectangle(double x, double y, double width, double height, double rx,
                                 double ry);
std::optional<Subpath> ellipse(double cx, double cy, double rx, double ry);
// polyline and polygon: nothing with fewer than two points.
std::optional<Subpath> polyline(const std::vector<double>& coordinates, bool closed);

// A transform list; nullopt when it does not parse (the element is then drawn
// untransformed, as SVG readers do).
std::optional<Matrix> parseTransform(std::string_view text);

// One number at `i` as SVG writes them ("-.5.5" is −0.5 then 0.5, "1e-3" one
// number); `i` moves past it.
std::optional<double> scanNumber(std::string_view text, std::size_t& i);

// Numbers separated by spaces and commas, up to the first that does not parse.
std::vector<double> parseNumbers(std::string_view text);

} // namespace platform::svg
