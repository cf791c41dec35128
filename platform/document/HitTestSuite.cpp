/*
 * Runs a hit test on the current document, files a copy of the result in the shared state under a
 * fresh number and hands that number out as the reference. The getters look the number up again,
 * so they tell what was found at the time of the test, not what later edits made of it.
 * ReleaseHitRef drops the entry.
 */
#include "platform/document/SuiteSet.h"

namespace platform {

ai::Err HitTestSuiteImpl::HitTest(ai::ArtHandle art, const ai::RealPoint& point, ai::Real tolerance,
                                  ai::int32 request, ai::HitRef* hit) const {
    // Cleared ahead of guarded, so that a failed test leaves null behind.
    if (hit)
        *hit = nullptr;
    return guarded([&] {
        ai::HitRef& result = out(hit);
        HitResult found = s_.doc().hitTest(toArtId(art), point, tolerance, request);
        s_.lastHitPoint = found.point;
        // A miss is stored too, so it also yields a reference to release.
        std::uint64_t id = s_.nextHit++;
        s_.hits[id] = found;
        result = handleOf<ai::HitRef>(id);
    });
}

void HitTestSuiteImpl::ReleaseHitRef(ai::HitRef hit) const {
    s_.hits.erase(idOf(hit));
}

// A released or unknown reference reads as no hit.
HitResult HitTestSuiteImpl::result(ai::HitRef hit) const {
    auto it = s_.hits.find(idOf(hit));
    return it == s_.hits.end() ? HitResult{} : it->second;
}

bool HitTestSuiteImpl::IsHit(ai::HitRef hit) const {
    return result(hit).type != ai::kNothingHit;
}

ai::int32 HitTestSuiteImpl::GetHitType(ai::HitRef hit) const {
    return result(hit).type;
}

ai::ArtHandle HitTestSuiteImpl::GetHitArt(ai::HitRef hit) const {
    return toHandle(result(hit).art);
}

ai::RealPoint HitTestSuiteImpl::GetHitPoint(ai::HitRef hit) const {
    return result(hit).point;
}

ai::int16 HitTestSuiteImpl::GetHitSegment(ai::HitRef hit) const {
    return result(hit).segment;
}

ai::Real HitTestSuiteImpl::GetHitParameter(ai::HitRef hit) const {
    return result(hit).t;
}

} // namespace platform
