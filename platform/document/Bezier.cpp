/*
 * Widens the host's single-precision control points to doubles, does the geometry there, and
 * narrows the results where the host's types need it. Length, flattening and the nearest-point
 * search all halve the curve with split() until a piece is nearly straight, each with its own
 * tolerance and a depth cap that bounds the work. Bounds come instead from the roots of the
 * derivative. The functions keep no state between calls.
 */
#include "platform/document/Bezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::bezier {

namespace {

using Cubic = std::array<Vec, 4>;

Vec operator+(Vec a, Vec b) {
    return {a.h + b.h, a.v + b.v};
}
Vec operator-(Vec a, Vec b) {
    return {a.h - b.h, a.v - b.v};
}
Vec operator*(double k, Vec a) {
    return {k * a.h, k * a.v};
}
double dot(Vec a, Vec b) {
    return a.h * b.h + a.v * b.v;
}
double norm(Vec a) {
    return std::hypot(a.h, a.v);
}
Vec lerp(Vec a, Vec b, double t) {
    return a + t * (b - a);
}

Vec toVec(ai::RealPoint p) {
    return {p.h, p.v};
}
ai::RealPoint toPoint(Vec p) {
    return {static_cast<ai::Real>(p.h), static_cast<ai::Real>(p.v)};
}
Cubic toCubic(const ai::RealBezier& b) {
    return {toVec(b.p0), toVec(b.p1), toVec(b.p2), toVec(b.p3)};
}
// The subdivisions below end on flatness, which NaN never reaches.
bool finite(const Cubic& c) {
    return std::all_of(c.begin(), c.end(),
                       [](Vec v) { return std::isfinite(v.h) && std::isfinite(v.v); });
}
ai::RealBezier toBezier(const Cubic& c) {
    return {toPoint(c[0]), toPoint(c[1]), toPoint(c[2]), toPoint(c[3])};
}

Vec at(const Cubic& c, double t) {
    double u = 1 - t;
    return u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
}
Vec firstDerivative(const Cubic& c, double t) {
    double u = 1 - t;
    return 3 * u * u * (c[1] - c[0]) + 6 * u * t * (c[2] - c[1]) + 3 * t * t * (c[3] - c[2]);
}
Vec secondDerivative(const Cubic& c, double t) {
    return 6 * (1 - t) * (c[2] - 2 * c[1] + c[0]) + 6 * t * (c[3] - 2 * c[2] + c[1]);
}

// De Casteljau's cut at t.
std::pair<Cubic, Cubic> split(const Cubic& c, double t) {
    Vec a = lerp(c[0], c[1], t), b = lerp(c[1], c[2], t), d = lerp(c[2], c[3], t);
    Vec ab = lerp(a, b, t), bd = lerp(b, d, t);
    Vec m = lerp(ab, bd, t);
    // The halves share m, the point at t, so they join exactly; the second keeps the curve's
    // direction.
    return {{c[0], a, ab, m}, {m, bd, d, c[3]}};
}

double polygonLength(const Cubic& c) {
    return norm(c[1] - c[0]) + norm(c[2] - c[1]) + norm(c[3] - c[2]);
}

double lengthOf(const Cubic& c, int depth) {
    // The curve is never shorter than its chord nor longer than its control polygon, so once the
    // two agree their mean is the length. The tolerance is relative for long pieces and absolute
    // for tiny ones.
    double chord = norm(c[3] - c[0]);
    double polygon = polygonLength(c);
    if (depth >= 24 || polygon - chord <= 1e-9 * (1 + polygon))
        return (chord + polygon) / 2;
    auto [a, b] = split(c, 0.5);
    return lengthOf(a, depth + 1) + lengthOf(b, depth + 1);
}

// How far the controls stray from where a straight, evenly parametrised piece
// would have them; small means the piece is a line in both shape and speed.
double unevenness(const Cubic& c) {
    // Controls at 1 and 2 between ends 0 and 3 give 0; controls at 0 and 3 give 1, though the
    // shape is just as straight, because the speed varies.
    Vec third = (1.0 / 3) * (c[3] - c[0]);
    return std::max(norm(c[1] - (c[0] + third)), norm(c[2] - (c[3] - third)));
}

// Distance from p to the box around the control points: no point of the
// piece is nearer.
double boxDistance(const Cubic& c, Vec p) {
    double left = c[0].h, right = c[0].h, bottom = c[0].v, top = c[0].v;
    for (const Vec& q : c) {
        left = std::min(left, q.h);
        right = std::max(right, q.h);
        bottom = std::min(bottom, q.v);
        top = std::max(top, q.v);
    }
    // Zero on both axes when p is inside the box.
    double dh = std::max({left - p.h, 0.0, p.h - right});
    double dv = std::max({bottom - p.v, 0.0, p.v - top});
    return std::hypot(dh, dv);
}

void extendByRoots(const Cubic& c, double Vec::*axis, double& low, double& high) {
    // B'(t)/3 = a·t² + b·t + k
    double p0 = c[0].*axis, p1 = c[1].*axis, p2 = c[2].*axis, p3 = c[3].*axis;
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double k = p1 - p0;
    auto consider = [&](double t) {
        // The ends are already in the range the caller passes, so only interior turning points
        // count.
        if (t > 0 && t < 1) {
            double x = at(c, t).*axis;
            low = std::min(low, x);
            high = std::max(high, x);
        }
    };
    // Without a usable square term the derivative is linear, and dividing by 2a would blow up.
    // Values 0, 1, 1, 0 give a = 0, b = -2, k = 1: the turn is at t = 0.5, where the curve reaches
    // 0.75, not the controls' 1.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            consider(-k / b);
        return;
    }
    double disc = b * b - 4 * a * k;
    if (disc < 0)
        return;
    double root = std::sqrt(disc);
    consider((-b + root) / (2 * a));
    consider((-b - root) / (2 * a));
}

void flattenInto(const Cubic& c, int depth, std::vector<Vec>& out) {
    // Each finished piece adds just its end, so joined pieces repeat no point and the curve's
    // start is left to the caller. The cap of 12 halvings allows at most 4096 points.
    if (depth >= 12 || unevenness(c) <= 0.05) {
        out.push_back(c[3]);
        return;
    }
    auto [a, b] = split(c, 0.5);
    flattenInto(a, depth + 1, out);
    flattenInto(b, depth + 1, out);
}

} // namespace

ai::RealPoint evaluate(const ai::RealBezier& b, double t) {
    return toPoint(at(toCubic(b), t));
}

void divide(const ai::RealBezier& b, double t, ai::RealBezier* before, ai::RealBezier* after) {
    // Both halves are complete before either is written, so an output may be `b` itself; a null
    // output is skipped.
    auto [first, second] = split(toCubic(b), t);
    if (before)
        *before = toBezier(first);
    if (after)
        *after = toBezier(second);
}

double length(const ai::RealBezier& b) {
    const Cubic c = toCubic(b);
    return finite(c) ? lengthOf(c, 0) : std::numeric_limits<double>::quiet_NaN();
}

ai::RealRect bounds(const ai::RealBezier& b) {
    Cubic c = toCubic(b);
    double left = std::min(c[0].h, c[3].h), right = std::max(c[0].h, c[3].h);
    double bottom = std::min(c[0].v, c[3].v), top = std::max(c[0].v, c[3].v);
    extendByRoots(c, &Vec::h, left, right);
    extendByRoots(c, &Vec::v, bottom, top);
    return {static_cast<ai::Real>(left), static_cast<ai::Real>(top), static_cast<ai::Real>(right),
            static_cast<ai::Real>(bottom)};
}

Nearest nearest(const ai::RealBezier& b, ai::RealPoint point, double within) {
    const Cubic whole = toCubic(b);
    const Vec p = toVec(point);
    Nearest best;
    if (!finite(whole) || !std::isfinite(p.h) || !std::isfinite(p.v))
        return best;
    // Shrinks to the best distance so far, which lets later boxes be discarded unopened.
    double limit = within;
    auto consider = [&](double t) {
        t = std::clamp(t, 0.0, 1.0);
        Vec q = at(whole, t);
        double d = norm(q - p);
        // A point exactly `within` away still counts; after that only a strictly nearer one
        // replaces the best.
        if (d <= limit && d < best.distance) {
            best = {t, q, d};
            limit = d;
        }
    };
    consider(0);
    consider(1);

    struct Piece {
        Cubic c;
        double t0, t1;
        int depth;
    };
    std::vector<Piece> stack{{whole, 0, 1, 0}};
    while (!stack.empty()) {
        Piece piece = stack.back();
        stack.pop_back();
        if (boxDistance(piece.c, p) > limit)
            continue;
        // Such a piece is near enough a line with even speed that the fraction along the chord is
        // also the fraction of its parameter range: 0.4 into the piece from 0.25 to 0.5 is t =
        // 0.35.
        if (piece.depth >= 40 || unevenness(piece.c) <= 1e-4) {
            Vec chord = piece.c[3] - piece.c[0];
            double len2 = dot(chord, chord);
            double u = len2 > 0 ? std::clamp(dot(p - piece.c[0], chord) / len2, 0.0, 1.0) : 0;
            consider(piece.t0 + u * (piece.t1 - piece.t0));
            continue;
        }
        double mid = (piece.t0 + piece.t1) / 2;
        auto [first, second] = split(piece.c, 0.5);
        Piece a{first, piece.t0, mid, piece.depth + 1};
        Piece c{second, mid, piece.t1, piece.depth + 1};
        // The nearer half goes last, so it is searched first and prunes the other.
        if (boxDistance(a.c, p) < boxDistance(c.c, p))
            std::swap(a, c);
        stack.push_back(a);
        stack.push_back(c);
    }
    // Nothing lay within reach, so there is no t to refine.
    if (!std::isfinite(best.distance))
        return best;

    // Newton's method on (B(t) − p)·B'(t) = 0, kept only where it improves.
    double t = best.t;
    for (int i = 0; i < 8; ++i) {
        Vec d1 = firstDerivative(whole, t);
        Vec off = at(whole, t) - p;
        double f = dot(off, d1);
        double df = dot(d1, d1) + dot(off, secondDerivative(whole, t));
        // Here the squared distance is not curving upwards, and a Newton step could head for a
        // maximum.
        if (df <= 0)
            break;
        double next = std::clamp(t - f / df, 0.0, 1.0);
        if (next == t)
            break;
        t = next;
        consider(t);
    }
    return best;
}

void flatten(const ai::RealBezier& b, std::vector<Vec>& out) {
    flattenInto(toCubic(b), 0, out);
}

} // namespace platform::bezier
