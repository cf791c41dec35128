#pragma once
// "AI Hit Test Suite" 1005: what art lies under a point.
//
// Request kind 0 considers every visible, unlocked art: anchor points, path
// segments, then text frames and filled interiors. Kind 11 considers anchor
// points and path segments only. Art whose user attribute kArtHidden (bit 2)
// is set is skipped, as is art of hidden or locked layers. An anchor within
// the tolerance wins over a segment; art in front wins over art behind.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

inline constexpr int32 kAllHitRequest = 0;
inline constexpr int32 kSegmentHitRequest = 11;

enum HitType : int32 {
    kNothingHit = -1,
    kAnchorHit = 0,
    kSegmentHit = 3,
    kFillHit = 5,
    kTextHit = 7,
};

struct HitTestSuite {
    static constexpr const char* kName = "AI Hit Test Suite";
    static constexpr int32 kVersion = 1005;

    // Tests the document (art null) or one art at `point` within `tolerance`
    // points. Always gives a hit reference (to be released), hit or not.
    virtual Err HitTest(ArtHandle art, const RealPoint& point, Real tolerance, int32 request,
                        HitRef* hit) const = 0;
    virtual void ReleaseHitRef(HitRef hit) const = 0;

    virtual bool IsHit(HitRef hit) const = 0;
    virtual int32 GetHitType(HitRef hit) const = 0; // kNothingHit when no hit
    virtual ArtHandle GetHitArt(HitRef hit) const = 0;
    // The anchor itself, the nearest point of the segment, or the tested point
    // when nothing was hit.
    virtual RealPoint GetHitPoint(HitRef hit) const = 0;
    // The hit curve runs from anchor s−1 to anchor s; 0 is the closing curve
    // of a closed path. For an anchor hit, the anchor's index.
    virtual int16 GetHitSegment(HitRef hit) const = 0;
    virtual Real GetHitParameter(HitRef hit) const = 0; // t on the hit curve

protected:
    ~HitTestSuite() = default;
};

} // namespace ai
