#pragma once
// Cubic Bézier geometry in double precision over the host's single-precision
// points: evaluation, cutting, length, tight bounds, nearest point and
// flattening. The hit test and the Bézier suite share it.

#include "host/Types.h"

#include <limits>
#include <vector>

namespace platform::bezier {

struct Vec {
    double h = 0;
    double v = 0;
};

ai::RealPoint evaluate(const ai::RealBezier& b, double t);
void divide(const ai::RealBezier& b, double t, ai::RealBezier* before, ai::RealBezier* after);
double length(const ai::RealBezier& b);
// The smallest rectangle around the curve itself (not its control points).
ai::RealRect bounds(const ai::RealBezier& b);

struct Nearest {
    double t = 0;
    Vec point;
    double distance = std::numeric_limits<double>::infinity();
};
// The point of the curve nearest to `p`, by subdivision pruned on the control
// polygons' boxes, then Newton refinement. Parts of the curve farther than
// `within` are not searched; when the whole curve is, distance stays infinite.
Nearest nearest(const ai::RealBezier& b, ai::RealPoint p,
                double within = std::numeric_limits<double>::infinity());

// Appends points along the curve, after its start, close enough for fills.
void flatten(const ai::RealBezier& b, std::vector<Vec>& out);

} // namespace platform::bezier
