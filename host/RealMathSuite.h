#pragma once
// "AI Real Math Suite" 1002: point, angle and matrix arithmetic in the host's
// single precision. Angles are radians unless the name says degrees.

#include "host/Types.h"

namespace ai {

inline constexpr double kPi = 3.14159265358979323846;

struct RealMathSuite {
    static constexpr const char* kName = "AI Real Math Suite";
    static constexpr int32 kVersion = 1002;

    virtual Real DegreeToRadian(Real degree) const = 0;
    virtual Real RadianToDegree(Real radian) const = 0;
    virtual Real RealSin(Real a) const = 0;
    virtual Real RealCos(Real a) const = 0;
    virtual Real RealAtan(Real y, Real x) const = 0;
    // Rounds `value` to a multiple of `multiple`: upwards when `ceiling`, else
    // to the nearest one, halves away from zero.
    virtual Real AlignToMultiple(Real value, Real multiple, bool ceiling) const = 0;

    virtual Real PointLength(const RealPoint& a, const RealPoint& b) const = 0;
    // Angle (radians, −π … π) of the vector a→b.
    virtual Real PointAngle(const RealPoint& a, const RealPoint& b) const = 0;
    // (length·cos a, length·sin a), a in radians.
    virtual void PointPolar(Real length, Real angle, RealPoint* result) const = 0;
    virtual void AddPoints(const RealPoint& a, const RealPoint& b, RealPoint* result) const = 0;
    virtual void SubtractPoints(const RealPoint& a, const RealPoint& b,
                                RealPoint* result) const = 0;

    virtual void SetMatrixIdentity(RealMatrix* m) const = 0;
    virtual void SetMatrixTranslate(RealMatrix* m, Real tx, Real ty) const = 0;
    virtual void SetMatrixScale(RealMatrix* m, Real sh, Real sv) const = 0;
    virtual void SetMatrixRotate(RealMatrix* m, Real angle) const = 0;
    // m = m · op: the new operation is applied after m.
    virtual void ConcatMatrixTranslate(RealMatrix* m, Real tx, Real ty) const = 0;
    virtual void ConcatMatrixScale(RealMatrix* m, Real sh, Real sv) const = 0;
    virtual void ConcatMatrixRotate(RealMatrix* m, Real angle) const = 0;
    virtual void ConcatMatrix(const RealMatrix& a, const RealMatrix& b,
                              RealMatrix* result) const = 0;
    virtual void TransformPoint(const RealMatrix& m, const RealPoint& p,
                                RealPoint* result) const = 0;

protected:
    ~RealMathSuite() = default;
};

} // namespace ai
