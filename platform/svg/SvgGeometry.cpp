/*
 * Turns SVG text and shape measurements into Bézier subpaths, matrices and number lists. The
 * scanning helpers share one cursor passed by reference, and a successful read leaves it just past
 * what was consumed. Path commands go through Builder, which gathers anchors until a move, a close
 * or the final take() ends the subpath; arcs and quadratics become cubics before they reach it.
 * The basic shapes lay out their nodes directly. Failed path data still gives the subpaths read so
 * far, while a failed transform list gives nothing.
 */
#include "platform/svg/SvgGeometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace platform::svg {

namespace {

// Plain comparisons, unlike std::isspace, do not depend on the locale and accept negative char
// values.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes any run of blanks and commas, even an empty one, so "1,,2" and "1-2" both read as two
// numbers.
void skipSeparators(std::string_view s, std::size_t& i) {
    while (i < s.size() && (isSpace(s[i]) || s[i] == ','))
        ++i;
}

void skipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && isSpace(s[i]))
        ++i;
}

} // namespace

// "1e" is a 1 followed by something else.
std::optional<double> scanNumber(std::string_view s, std::size_t& i) {
    // k scans ahead while i stays at the start, so a failed read leaves the caller's cursor where
    // it was.
    std::size_t k = i;
    if (k < s.size() && (s[k] == '+' || s[k] == '-'))
        ++k;
    const std::size_t digitsStart = k;
    while (k < s.size() && isDigit(s[k]))
        ++k;
    bool digits = k > digitsStart;
    if (k < s.size() && s[k] == '.') {
        const std::size_t fraction = ++k;
        while (k < s.size() && isDigit(s[k]))
            ++k;
        // A digit on either side of the point is enough: "5." and ".5" are numbers, "." and "-"
        // are not.
        digits = digits || k > fraction;
    }
    if (!digits)
        return std::nullopt;
    // The exponent is taken in only when a digit follows the letter and its optional sign. For
    // "2em" k stays before the e, so 2 is read and "em" is left.
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        std::size_t e = k + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && isDigit(s[e])) {
            while (e < s.size() && isDigit(s[e]))
                ++e;
            k = e;
        }
    }
    // std::from_chars takes a minus but no plus, so a plus is stepped over. s[i] exists here
    // because a digit was found.
    std::size_t from = s[i] == '+' ? i + 1 : i;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data() + from, s.data() + k, value);
    if (ec == std::errc::result_out_of_range)
        value = s[i] == '-' ? -HUGE_VAL : HUGE_VAL;
    else if (ec != std::errc() || end != s.data() + k)
        return std::nullopt;
    i = k;
    return value;
}

namespace {

// Decides whether the last command repeats with new arguments, as in "L1 1 2 2", which draws two
// lines.
bool startsNumber(std::string_view s, std::size_t i) {
    return i < s.size() && (isDigit(s[i]) || s[i] == '.' || s[i] == '-' || s[i] == '+');
}

Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 operator*(double k, Vec2 a) {
    return {k * a.x, k * a.y};
}

// The tolerance grows with a's coordinates and is at least 1e-9; near 1000000 it is 0.001. This
// absorbs the rounding that relative commands add up.
bool near(Vec2 a, Vec2 b) {
    const double scale = std::max({1.0, std::abs(a.x), std::abs(a.y)});
    return std::abs(a.x - b.x) <= 1e-9 * scale && std::abs(a.y - b.y) <= 1e-9 * scale;
}

// Collects subpaths as the path commands draw them.
class Builder {
public:
    void moveTo(Vec2 p) {
        // The new subpath holds a lone anchor, which finish() drops unless a drawing command adds
        // a second.
        finish();
        current_.nodes = {{p, p, p}};
        open_ = true;
    }
    // A drawing command after a close starts a new subpath where the last one began.
    void lineTo(Vec2 from, Vec2 p) {
        begin(from);
        current_.nodes.push_back({p, p, p});
    }
    void cubicTo(Vec2 from, Vec2 c1, Vec2 c2, Vec2 p) {
        begin(from);
        // The first control belongs to the anchor already there, the second to the new one, whose
        // outgoing control rests on itself until a later curve moves it.
        current_.nodes.back().out = c1;
        current_.nodes.push_back({p, c2, p});
    }
    // The last anchor on the first is the same anchor: its control comes in.
    void close() {
        if (!open_)
            return;
        auto& n = current_.nodes;
        // In "M0 0 L10 0 L10 10 L0 0 Z" the fourth anchor falls on the first and is removed,
        // leaving three. Without handing over its incoming control, a curve that ends there would
        // lose its shape.
        if (n.size() > 1 && near(n.back().p, n.front().p)) {
            n.front().in = n.back().in;
            n.pop_back();
        }
        current_.closed = true;
        finish();
    }
    // Ends the subpath still open and moves the list out, so it is the last call on a builder.
    std::vector<Subpath> take() {
        finish();
        return std::move(done_);
    }

private:
    // Callers pass the pen position each time; it is used only when no subpath is open, as after a
    // close.
    void begin(Vec2 from) {
        if (!open_) {
            current_.nodes = {{from, from, from}};
            open_ = true;
        }
    }
    void finish() {
        if (open_ && current_.nodes.size() >= 2)
            done_.push_back(std::move(current_));
        // Also needed after the move above, which leaves current_ with unspecified contents.
        current_ = {};
        open_ = false;
    }

    std::vector<Subpath> done_;
    Subpath current_;
    bool open_ = false;
};

// Signed angle from u to v, between -π and π. The cross and dot products carry the same length
// factor, so the vectors need not be unit vectors.
double angleBetween(Vec2 u, Vec2 v) {
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

// The elliptical arc from `from` to `to`, as endpoint parameters give it,
// in cubic pieces of at most a quarter turn.
void arcTo(Builder& b, Vec2 from, double rx, double ry, double rotation, bool large, bool sweep,
           Vec2 to) {
    if (near(from, to))
        return;
    if (!std::isfinite(rotation) || !std::isfinite(from.x) || !std::isfinite(from.y) ||
        !std::isfinite(to.x) || !std::isfinite(to.y)) {
        b.lineTo(from, to);
        return;
    }
    rx = std::abs(rx);
    ry = std::abs(ry);
    // SVG draws a zero radius as a straight line; an infinite one is treated alike. The sign of a
    // radius was dropped above.
    if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
        b.lineTo(from, to);
        return;
    }
    const double phi = rotation * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const Vec2 half = 0.5 * (from - to);
    // Half the chord, turned into the ellipse's own axes with the chord's middle as origin.
    const Vec2 p1{cosPhi * half.x + sinPhi * half.y, -sinPhi * half.x + cosPhi * half.y};
    // Above 1, the radii are too short to span the chord, and scaling both by the root makes them
    // just fit. Radii 1 and 1 over a chord from 0 0 to 10 0 give 25, so both become 5.
    const double lambda = (p1.x * p1.x) / (rx * rx) + (p1.y * p1.y) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * p1.y * p1.y - ry * ry * p1.x * p1.x;
    const double den = rx * rx * p1.y * p1.y + ry * ry * p1.x * p1.x;
    // For scaled radii num is 0 in theory and may round to slightly below; the clamp keeps the
    // root from becoming NaN.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses pass through both ends. The sign picks the centre whose arc suits the two
    // flags.
    if (large == sweep)
        coef = -coef;
    const Vec2 cp{coef * rx * p1.y / ry, -coef * ry * p1.x / rx};
    const Vec2 mid = 0.5 * (from + to);
    const Vec2 centre{cosPhi * cp.x - sinPhi * cp.y + mid.x, sinPhi * cp.x + cosPhi * cp.y + mid.y};
    const Vec2 u{(p1.x - cp.x) / rx, (p1.y - cp.y) / ry};
    const Vec2 v{(-p1.x - cp.x) / rx, (-p1.y - cp.y) / ry};
    const double start = angleBetween({1, 0}, u);
    double extent = angleBetween(u, v);
    // The angle found is the short way round. Adding or taking a full turn makes the extent
    // positive with sweep and negative without it.
    if (!sweep && extent > 0)
        extent -= 2 * std::numbers::pi;
    else if (sweep && extent < 0)
        extent += 2 * std::numbers::pi;
    // Radii too large to square leave no angle to cut into pieces.
    if (!std::isfinite(start) || !std::isfinite(extent)) {
        b.lineTo(from, to);
        return;
    }

    auto onEllipse = [&](double ux, double uy) {
        return Vec2{cosPhi * rx * ux - sinPhi * ry * uy + centre.x,
                    sinPhi * rx * ux + cosPhi * ry * uy + centre.y};
    };
    // The 1e-9 keeps a quarter turn that rounds slightly up in one piece. "M0 0 A5 5 0 0 1 10 0"
    // has its centre at 5 0, start π and extent π, so two pieces meet at 5 -5.
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::abs(extent) / (std::numbers::pi / 2) - 1e-9)));
    const double step = extent / pieces;
    // Handle length on the unit circle, about 0.5523 for a quarter turn. It is negative for a
    // negative step, which points the handles along the direction of travel.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    Vec2 at = from;
    for (int i = 0; i < pieces; ++i) {
        const double a1 = start + i * step, a2 = a1 + step;
        const Vec2 c1 = onEllipse(std::cos(a1) - k * std::sin(a1), std::sin(a1) + k * std::cos(a1));
        const Vec2 c2 = onEllipse(std::cos(a2) + k * std::sin(a2), std::sin(a2) - k * std::cos(a2));
        // The last piece ends on `to` itself, so rounding leaves no gap before the next command.
        const Vec2 end = i + 1 == pieces ? to : onEllipse(std::cos(a2), std::sin(a2));
        b.cubicTo(at, c1, c2, end);
        at = end;
    }
}

// A quadratic Bézier is the cubic whose controls lie two thirds of the way
// from each end to its one control point.
void quadTo(Builder& b, Vec2 from, Vec2 control, Vec2 to) {
    // From 0 0 over control 3 3 to 6 0, the cubic controls are 2 2 and 4 2.
    b.cubicTo(from, from + (2.0 / 3) * (control - from), to + (2.0 / 3) * (control - to), to);
}

// The control points of a quarter ellipse, as a fraction of the radius.
constexpr double kKappa = 0.5522847498307936;

} // namespace

std::vector<Subpath> parsePathData(std::string_view s, bool* error) {
    Builder b;
    // current is the pen, start the point a close returns to; lastCubic and lastQuad are the
    // controls that S and T mirror.
    Vec2 current, start, lastCubic, lastQuad;
    char previous = 0; // the last command drawn, for S and T
    bool failed = false;
    std::size_t i = 0;
    auto numbers = [&](double* out, int count) {
        for (int n = 0; n < count; ++n) {
            skipSeparators(s, i);
            std::optional<double> v = scanNumber(s, i);
            if (!v)
                return false;
            out[n] = *v;
        }
        return true;
    };
    // Reads a single character, so flags need no separator: in "A5 5 0 0110 0" they are 0 and 1,
    // and the end point is 10 0.
    auto flag = [&](double* out) {
        skipSeparators(s, i);
        if (i >= s.size() || (s[i] != '0' && s[i] != '1'))
            return false;
        *out = s[i++] - '0';
        return true;
    };
    skipSpaces(s, i);
    // Empty or blank text is no error and gives no subpaths.
    if (i < s.size() && s[i] != 'M' && s[i] != 'm')
        failed = true; // path data starts with a move
    while (!failed) {
        skipSpaces(s, i);
        if (i >= s.size())
            break;
        char command = s[i++];
        const bool relative = command >= 'a' && command <= 'z';
        const char upper = relative ? static_cast<char>(command - 'a' + 'A') : command;
        if (upper == 'Z') {
            b.close();
            // A relative command after the close counts from the subpath's start.
            current = start;
            previous = 'Z';
            continue;
        }
        if (std::string_view("MLHVCSQTA").find(upper) == std::string_view::npos) {
            failed = true;
            break;
        }
        bool first = true;
        do {
            // Taken anew in each round, so every relative pair counts from the point before it:
            // "m1 1 2 2" moves to 1 1 and draws to 3 3.
            const Vec2 base = relative ? current : Vec2{};
            double a[7];
            switch (upper) {
            case 'M':
            case 'L':
            case 'T': {
                // An incomplete set draws nothing. "M0 0 L10 10 20" keeps the line to 10 10 and
                // fails on the lone 20.
                if (!numbers(a, 2)) {
                    failed = true;
                    break;
                }
                const Vec2 p = base + Vec2{a[0], a[1]};
                // Further pairs after a move are lines, so only the first one sets start.
                if (upper == 'M' && first) {
                    b.moveTo(p);
                    start = p;
                } else if (upper == 'T') {
                    // The mirrored control is used only right after Q or T. With the pen at 10 0
                    // and lastQuad at 5 5 it is 15 -5; otherwise it falls on the pen and the curve
                    // is a straight line.
                    const Vec2 q = (previous == 'Q' || previous == 'T')
                                       ? current + (current - lastQuad)
                                       : current;
                    quadTo(b, current, q, p);
                    lastQuad = q;
                } else {
                    b.lineTo(current, p);
                }
                previous = upper == 'T' ? 'T' : 'L';
                current = p;
                break;
            }
            case 'H':
            case 'V': {
                if (!numbers(a, 1)) {
                    failed = true;
                    break;
                }
                const Vec2 p = upper == 'H' ? Vec2{(relative ? current.x : 0) + a[0], current.y}
                                            : Vec2{current.x, (relative ? current.y : 0) + a[0]};
                b.lineTo(current, p);
                current = p;
                previous = 'L';
                break;
            }
            case 'C':
            case 'S': {
                const int count = upper == 'C' ? 6 : 4;
                if (!numbers(a, count)) {
                    failed = true;
                    break;
                }
                Vec2 c1, c2, p;
                if (upper == 'C') {
                    c1 = base + Vec2{a[0], a[1]};
                    c2 = base + Vec2{a[2], a[3]};
                    p = base + Vec2{a[4], a[5]};
                } else {
                    // S records itself as 'C' below, so a run of S commands keeps mirroring.
                    c1 = (previous == 'C') ? current + (current - lastCubic) : current;
                    c2 = base + Vec2{a[0], a[1]};
                    p = base + Vec2{a[2], a[3]};
                }
                b.cubicTo(current, c1, c2, p);
                lastCubic = c2;
                current = p;
                previous = 'C';
                break;
            }
            case 'Q': {
                if (!numbers(a, 4)) {
                    failed = true;
                    break;
                }
                const Vec2 q = base + Vec2{a[0], a[1]};
                const Vec2 p = base + Vec2{a[2], a[3]};
                quadTo(b, current, q, p);
                lastQuad = q;
                current = p;
                previous = 'Q';
                break;
            }
            case 'A': {
                if (!numbers(a, 3) || !flag(&a[3]) || !flag(&a[4]) || !numbers(&a[5], 2)) {
                    failed = true;
                    break;
                }
                const Vec2 p = base + Vec2{a[5], a[6]};
                arcTo(b, current, a[0], a[1], a[2], a[3] != 0, a[4] != 0, p);
                current = p;
                previous = 'A';
                break;
            }
            }
            first = false;
            skipSeparators(s, i);
        } while (!failed && startsNumber(s, i));
    }
    if (error)
        *error = failed;
    return b.take();
}

std::optional<Subpath> rectangle(double x, double y, double w, double h, double rx, double ry) {
    // Written as a negation so that NaN is turned away too.
    if (!(w > 0) || !(h > 0))
        return std::nullopt;
    // A negative radius means "not given"; the reader passes -1 for a missing attribute.
    if (rx < 0 && ry < 0)
        rx = ry = 0;
    else if (rx < 0)
        rx = ry;
    else if (ry < 0)
        ry = rx;
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    Subpath r;
    r.closed = true;
    auto corner = [](Vec2 p) { return Node{p, p, p}; };
    if (rx == 0 || ry == 0) {
        r.nodes = {corner({x, y}), corner({x + w, y}), corner({x + w, y + h}), corner({x, y + h})};
        return r;
    }
    const double kx = kKappa * rx, ky = kKappa * ry;
    // Each rounded corner runs between two anchors; the sides join them.
    auto add = [&](Vec2 p, Vec2 in, Vec2 out) {
        // When a radius takes up half a side, that side has no length and its two anchors
        // coincide. They merge, keeping the first one's `in` and the second one's `out`: a 10 by
        // 10 square with radii 5 gets four nodes instead of eight.
        if (!r.nodes.empty() && near(r.nodes.back().p, p)) {
            r.nodes.back().out = out;
            return;
        }
        r.nodes.push_back({p, in, out});
    };
    // Starts at the left end of the top side and goes round by way of the right side. Swapping
    // calls would break both the outline and the merging of neighbours.
    add({x + rx, y}, {x + rx - kx, y}, {x + rx, y});
    add({x + w - rx, y}, {x + w - rx, y}, {x + w - rx + kx, y});
    add({x + w, y + ry}, {x + w, y + ry - ky}, {x + w, y + ry});
    add({x + w, y + h - ry}, {x + w, y + h - ry}, {x + w, y + h - ry + ky});
    add({x + w - rx, y + h}, {x + w - rx + kx, y + h}, {x + w - rx, y + h});
    add({x + rx, y + h}, {x + rx, y + h}, {x + rx - kx, y + h});
    add({x, y + h - ry}, {x, y + h - ry + ky}, {x, y + h - ry});
    add({x, y + ry}, {x, y + ry}, {x, y + ry - ky});
    return r;
}

std::optional<Subpath> ellipse(double cx, double cy, double rx, double ry) {
    if (!(rx > 0) || !(ry > 0))
        return std::nullopt;
    const double kx = kKappa * rx, ky = kKappa * ry;
    Subpath e;
    e.closed = true;
    // Starts at the right end and runs towards growing y, with the handles along the tangents.
    e.nodes = {{{cx + rx, cy}, {cx + rx, cy - ky}, {cx + rx, cy + ky}},
               {{cx, cy + ry}, {cx + kx, cy + ry}, {cx - kx, cy + ry}},
               {{cx - rx, cy}, {cx - rx, cy + ky}, {cx - rx, cy - ky}},
               {{cx, cy - ry}, {cx - kx, cy - ry}, {cx + kx, cy - ry}}};
    return e;
}

std::optional<Subpath> polyline(const std::vector<double>& c, bool closed) {
    if (c.size() < 4)
        return std::nullopt;
    Subpath p;
    p.closed = closed;
    // A last coordinate without a partner is left out.
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        const Vec2 v{c[i], c[i + 1]};
        p.nodes.push_back({v, v, v});
    }
    // The close already draws the side back to the start, so a repeated first point goes. At least
    // two nodes remain.
    if (closed && p.nodes.size() > 2 && near(p.nodes.back().p, p.nodes.front().p))
        p.nodes.pop_back();
    return p;
}

std::optional<Matrix> parseTransform(std::string_view s) {
    Matrix m;
    std::size_t i = 0;
    for (;;) {
        skipSeparators(s, i);
        if (i >= s.size())
            return m;
        const std::size_t nameStart = i;
        // The cast is needed because std::isalpha is undefined for negative char values.
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
            ++i;
        const std::string_view name = s.substr(nameStart, i - nameStart);
        skipSpaces(s, i);
        if (i >= s.size() || s[i] != '(')
            return std::nullopt;
        ++i;
        std::vector<double> v;
        for (;;) {
            skipSeparators(s, i);
            if (i < s.size() && s[i] == ')')
                break;
            // Text that ends before the ')' fails here too, since no number can be read at its
            // end.
            std::optional<double> n = scanNumber(s, i);
            if (!n)
                return std::nullopt;
            v.push_back(*n);
        }
        ++i;
        const std::size_t n = v.size();
        Matrix t;
        // An empty argument list must not be indexed; it is refused by the last branch below.
        const double rad = n > 0 ? v[0] * std::numbers::pi / 180 : 0;
        if (name == "matrix" && n == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            t.e = v[0];
            t.f = n == 2 ? v[1] : 0;
        } else if (name == "scale" && (n == 1 || n == 2)) {
            t.a = v[0];
            t.d = n == 2 ? v[1] : v[0];
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            const Matrix r{std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 0, 0};
            // Moves the centre to the origin, turns, and moves back: rotate(90 10 10) takes 20 10
            // to 10 20.
            if (n == 3)
                t = Matrix{1, 0, 0, 1, v[1], v[2]} * r * Matrix{1, 0, 0, 1, -v[1], -v[2]};
            else
                t = r;
        } else if (name == "skewX" && n == 1) {
            t.c = std::tan(rad);
        } else if (name == "skewY" && n == 1) {
            t.b = std::tan(rad);
        } else {
            return std::nullopt;
        }
        // Each function multiplies on the right, so the last one in the list acts on a point
        // first.
        m = m * t;
    }
}

std::vector<double> parseNumbers(std::string_view s) {
    std::vector<double> out;
    std::size_t i = 0;
    for (;;) {
        skipSeparators(s, i);
        std::optional<double> v = i < s.size() ? scanNumber(s, i) : std::nullopt;
        if (!v)
            return out;
        out.push_back(*v);
    }
}

} // namespace platform::svg
