#pragma once
// "AI Path Suite" 1010: the segments of path art.
//
// A segment is an anchor `p` with the control point `in` before it and `out`
// after it. The curve from segment i to segment i+1 uses out of i and in of
// i+1; a closed path adds the curve from the last segment to segment 0.
// Calls on art that is not a path fail with kWrongTypeErr.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

struct PathSegment {
    RealPoint p;
    RealPoint in;
    RealPoint out;
    bool corner = true;
    friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

struct PathSuite {
    static constexpr const char* kName = "AI Path Suite";
    static constexpr int32 kVersion = 1010;

    virtual Err GetPathSegmentCount(ArtHandle path, int16* count) const = 0;
    // Growing the count adds segments at the origin; shrinking drops the last ones.
    // Fails with kBadParameterErr for a negative count.
    virtual Err SetPathSegmentCount(ArtHandle path, int16 count) const = 0;
    // Reads or writes `count` segments from index `first`; fails with
    // kBadParameterErr, copying nothing, when the range leaves the path or a
    // point written is NaN or infinite.
    virtual Err GetPathSegments(ArtHandle path, int16 first, int16 count,
                                PathSegment* segments) const = 0;
    virtual Err SetPathSegments(ArtHandle path, int16 first, int16 count,
                                const PathSegment* segments) const = 0;
    virtual Err GetPathClosed(ArtHandle path, bool* closed) const = 0;
    virtual Err SetPathClosed(ArtHandle path, bool closed) const = 0;
    // Bézier number `segment`: from anchor segment to anchor segment+1; in a
    // closed path the last one is the closing curve (last anchor to anchor 0).
    // Note that a hit reports the curve by its end anchor: hit segment s is
    // Bézier s−1 (and hit segment 0, the closing curve, is Bézier count−1).
    virtual Err GetPathBezier(ArtHandle path, int16 segment, RealBezier* bezier) const = 0;

protected:
    ~PathSuite() = default;
};

} // namespace ai
