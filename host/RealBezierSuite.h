#pragma once
// "AI Real Bezier Suite" 1003: evaluating and cutting cubic Béziers.

#include "host/Types.h"

namespace ai {

struct RealBezierSuite {
    static constexpr const char* kName = "AI Real Bezier Suite";
    static constexpr int32 kVersion = 1003;

    virtual void Evaluate(const RealBezier& b, Real t, RealPoint* p) const = 0;
    // Splits at t into the parts before and after.
    virtual void Divide(const RealBezier& b, Real t, RealBezier* before,
                        RealBezier* after) const = 0;
    virtual Real Length(const RealBezier& b) const = 0;

protected:
    ~RealBezierSuite() = default;
};

} // namespace ai
