#pragma once
// "AI Transform Art Suite" 1002: moving, scaling and rotating art by a matrix.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

inline constexpr int32 kTransformObjects = 1; // the art's geometry only (no patterns)
inline constexpr int32 kScaleLines = 2;       // also scale stroke widths by lineScale

struct TransformArtSuite {
    static constexpr const char* kName = "AI Transform Art Suite";
    static constexpr int32 kVersion = 1002;

    // Applies `matrix` to the art (and everything inside a group or text's anchor).
    // Stroke widths are multiplied by `lineScale` only when kScaleLines is in flags.
    // Fails with kBadParameterErr, changing nothing, when a point or a width
    // would become NaN or leave the single precision.
    virtual Err TransformArt(ArtHandle art, const RealMatrix& matrix, Real lineScale,
                             int32 flags) const = 0;

protected:
    ~TransformArtSuite() = default;
};

} // namespace ai
