// Real-number arithmetic in the host's single precision; each result is
// computed in double and rounded once.

#include "platform/document/Bezier.h"
#include "platform/document/SuiteSet.h"

#include <cmath>

namespace platform {

namespace {

// The explicit cast is needed because the braced returns below don't accept an implicit narrowing
// from double.
ai::Real real(double x) {
    return static_cast<ai::Real>(x);
}

// p' = second(first(p))
ai::RealMatrix then(const ai::RealMatrix& first, const ai::RealMatrix& second) {
    // A matrix maps (h, v) to (a*h + c*v + tx, b*h + d*v + ty). The second matrix therefore also
    // acts on the first one's translation: moving by 10 and then scaling by 2 gives tx = 2*10 + 0
    // = 20, so h = 1 goes to 2*1 + 20 = 22, the same as (1 + 10) * 2.
    const ai::RealMatrix& m = first;
    const ai::RealMatrix& n = second;
    return {real(double(n.a) * m.a + double(n.c) * m.b),
            real(double(n.b) * m.a + double(n.d) * m.b),
            real(double(n.a) * m.c + double(n.c) * m.d),
            real(double(n.b) * m.c + double(n.d) * m.d),
            real(double(n.a) * m.tx + double(n.c) * m.ty + n.tx),
            real(double(n.b) * m.tx + double(n.d) * m.ty + n.ty)};
}

ai::RealMatrix translation(ai::Real tx, ai::Real ty) {
    return {1, 0, 0, 1, tx, ty};
}
ai::RealMatrix scaling(ai::Real sh, ai::Real sv) {
    return {sh, 0, 0, sv, 0, 0};
}
ai::RealMatrix rotation(ai::Real angle) {
    // The angle is in radians and turns the h axis toward the v axis: (1, 0) goes to (cos, sin).
    double c = std::cos(double(angle)), s = std::sin(double(angle));
    return {real(c), real(s), real(-s), real(c), 0, 0};
}

} // namespace

ai::Real RealMathSuiteImpl::DegreeToRadian(ai::Real degree) const {
    return real(degree * ai::kPi / 180);
}
ai::Real RealMathSuiteImpl::RadianToDegree(ai::Real radian) const {
    return real(radian * 180 / ai::kPi);
}
ai::Real RealMathSuiteImpl::RealSin(ai::Real a) const {
    return real(std::sin(double(a)));
}
ai::Real RealMathSuiteImpl::RealCos(ai::Real a) const {
    return real(std::cos(double(a)));
}
ai::Real RealMathSuiteImpl::RealAtan(ai::Real y, ai::Real x) const {
    // atan2 takes y first, keeps the quadrant and copes with x = 0: y = 1, x = -1 gives three
    // quarters of pi, where y/x alone would give minus a quarter.
    return real(std::atan2(double(y), double(x)));
}

// A multiple of 0 leaves the value as it is rather than dividing by zero.
ai::Real RealMathSuiteImpl::AlignToMultiple(ai::Real value, ai::Real multiple, bool ceiling) const {
    if (multiple == 0)
        return value;
    // For 7 and a multiple of 5, steps is 1.4: rounding gives 5, ceiling gives 10. Halves round
    // away from zero, so -7.5 gives -10. With a negative multiple, ceiling goes down instead: 7
    // and -5 give -1.4, then -1, then 5.
    double steps = double(value) / multiple;
    return real((ceiling ? std::ceil(steps) : std::round(steps)) * multiple);
}

ai::Real RealMathSuiteImpl::PointLength(const ai::RealPoint& a, const ai::RealPoint& b) const {
    return real(std::hypot(double(b.h) - a.h, double(b.v) - a.v));
}
ai::Real RealMathSuiteImpl::PointAngle(const ai::RealPoint& a, const ai::RealPoint& b) const {
    // The direction from a to b, between minus pi and pi; 0 when the points coincide.
    return real(std::atan2(double(b.v) - a.v, double(b.h) - a.h));
}
void RealMathSuiteImpl::PointPolar(ai::Real length, ai::Real angle, ai::RealPoint* result) const {
    // The offset that PointLength and PointAngle describe: added to a, it leads back to b, up to
    // rounding.
    if (result)
        *result = {real(length * std::cos(double(angle))), real(length * std::sin(double(angle)))};
}
void RealMathSuiteImpl::AddPoints(const ai::RealPoint& a, const ai::RealPoint& b,
                                  ai::RealPoint* result) const {
    // Both sums are formed before the assignment, so result may point to a or b.
    if (result)
        *result = {a.h + b.h, a.v + b.v};
}
void RealMathSuiteImpl::SubtractPoints(const ai::RealPoint& a, const ai::RealPoint& b,
                                       ai::RealPoint* result) const {
    if (result)
        *result = {a.h - b.h, a.v - b.v};
}

void RealMathSuiteImpl::SetMatrixIdentity(ai::RealMatrix* m) const {
    // Takes RealMatrix's default member values, so the identity depends on those defaults.
    if (m)
        *m = {};
}
void RealMathSuiteImpl::SetMatrixTranslate(ai::RealMatrix* m, ai::Real tx, ai::Real ty) const {
    if (m)
        *m = translation(tx, ty);
}
void RealMathSuiteImpl::SetMatrixScale(ai::RealMatrix* m, ai::Real sh, ai::Real sv) const {
    if (m)
        *m = scaling(sh, sv);
}
void RealMathSuiteImpl::SetMatrixRotate(ai::RealMatrix* m, ai::Real angle) const {
    if (m)
        *m = rotation(angle);
}
void RealMathSuiteImpl::ConcatMatrixTranslate(ai::RealMatrix* m, ai::Real tx, ai::Real ty) const {
    // The new step acts after what m already does and isn't scaled by it: with m scaling by 2,
    // adding a move of 10 takes h = 1 to 12, not 22.
    if (m)
        *m = then(*m, translation(tx, ty));
}
void RealMathSuiteImpl::ConcatMatrixScale(ai::RealMatrix* m, ai::Real sh, ai::Real sv) const {
    if (m)
        *m = then(*m, scaling(sh, sv));
}
void RealMathSuiteImpl::ConcatMatrixRotate(ai::RealMatrix* m, ai::Real angle) const {
    if (m)
        *m = then(*m, rotation(angle));
}
// a · b: a is applied first, then b.
void RealMathSuiteImpl::ConcatMatrix(const ai::RealMatrix& a, const ai::RealMatrix& b,
                                     ai::RealMatrix* result) const {
    // The product is complete before it is stored, so result may be a or b itself.
    if (result)
        *result = then(a, b);
}
void RealMathSuiteImpl::TransformPoint(const ai::RealMatrix& m, const ai::RealPoint& p,
                                       ai::RealPoint* result) const {
    if (result)
        *result = {real(double(m.a) * p.h + double(m.c) * p.v + m.tx),
                   real(double(m.b) * p.h + double(m.d) * p.v + m.ty)};
}

void RealBezierSuiteImpl::Evaluate(const ai::RealBezier& b, ai::Real t, ai::RealPoint* p) const {
    if (p)
        *p = bezier::evaluate(b, t);
}
void RealBezierSuiteImpl::Divide(const ai::RealBezier& b, ai::Real t, ai::RealBezier* before,
                                 ai::RealBezier* after) const {
    // Both output pointers are passed on as they are; handling null is left to bezier::divide.
    bezier::divide(b, t, before, after);
}
ai::Real RealBezierSuiteImpl::Length(const ai::RealBezier& b) const {
    return real(bezier::length(b));
}

} // namespace platform
