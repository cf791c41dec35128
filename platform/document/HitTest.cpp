// The document's hit test. Candidates come from the index (the curves whose
// control box meets the tolerance square around the point), so the cost
// follows the art near the point, not the size of the document. Among the
// hits, anchors win over segments, and segments over fills and text, whatever
// art they belong to; within one kind the art in front wins, and within one
// art the nearest anchor or curve.

#include "host/ArtSuite.h"
#include "host/HitTestSuite.h"
#include "platform/document/Bezier.h"
#include "platform/document/Document.h"
#include "platform/document/HitIndex.h"

#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

double distance(ai::RealPoint a, ai::RealPoint b) {
    return std::hypot(double(a.h) - b.h, double(a.v) - b.v);
}

struct Found {
    HitResult hit;
    double distance = 0;
};

// Keeps the nearer hit of one art; ties go to the lower segment number.
void keepNearer(std::unordered_map<ArtId, Found>& best, const Found& f) {
    auto [it, added] = best.try_emplace(f.hit.art, f);
    const Found& old = it->second;
    if (!added && (f.distance < old.distance ||
                   (f.distance == old.distance && f.hit.segment < old.hit.segment)))
        it->second = f;
}

// How many times the path winds around p; an open path is filled as if
// closed by a straight line.
int winding(const Document& doc, ArtId id, ai::RealPoint p) {
    const PathData& path = doc.path(id);
    const std::size_t n = path.segments.size();
    if (n < 2)
        return 0;
    std::vector<bezier::Vec> outline{{path.segments[0].p.h, path.segments[0].p.v}};
    for (std::size_t s = 1; s < n; ++s)
        bezier::flatten(doc.curve(id, static_cast<int>(s)), outline);
    if (path.closed)
        bezier::flatten(doc.curve(id, 0), outline);
    int turns = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        bezier::Vec a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.v <= p.v) == (b.v <= p.v))
            continue;
        double cross = a.h + (p.v - a.v) * (b.h - a.h) / (b.v - a.v);
        if (cross > p.h)
            turns += b.v > a.v ? 1 : -1;
    }
    return turns;
}

// Whether the path's fill covers p, by its winding rule. The subpaths of a
// compound path are filled together: a hole is not inside.
bool insideFill(const Document& doc, ArtId id, ai::RealPoint p) {
    const PathData& path = doc.path(id);
    if (!path.style.fillPaint)
        return false;
    int turns = 0;
    const Art& parent = doc.art(doc.parent(id));
    if (parent.type == ai::ArtType::CompoundPath)
        for (ArtId part = parent.firstChild; part != ArtId::None; part = doc.art(part).next)
            turns += winding(doc, part, p);
    else
        turns = winding(doc, id, p);
    return path.style.evenodd ? (turns % 2) != 0 : turns != 0;
}

} // namespace

bool Document::hitTestable(ArtId id) const {
    for (const Art* a = &art(id);; a = &art(a->parent)) {
        if (a->type == ai::ArtType::Layer) {
            const Layer& l = layer(a->layer);
            return l.visible && !l.locked;
        }
        if (a->userAttr & (ai::kArtHidden | ai::kArtLocked))
            return false;
    }
}

HitResult Document::hitTest(ArtId scope, ai::RealPoint point, double tolerance,
                            ai::int32 request) const {
    if (request != ai::kAllHitRequest && request != ai::kSegmentHitRequest)
        throw ai::Error(ai::kBadParameterErr);
    if (scope != ArtId::None)
        art(scope);
    HitResult none;
    none.point = point;
    if (!(tolerance >= 0) || !std::isfinite(tolerance) || !std::isfinite(point.h) ||
        !std::isfinite(point.v))
        return none;
    catchUpIndex();

    std::unordered_map<ArtId, bool> usable;
    auto canHit = [&](ArtId id) {
        auto [it, added] = usable.try_emplace(id, false);
        if (added) {
            bool inScope = scope == ArtId::None;
            for (ArtId a = id; !inScope && a != ArtId::None; a = art(a).parent)
                inScope = a == scope;
            it->second = inScope && hitTestable(id);
        }
        return it->second;
    };
    auto frontmost = [&](const std::unordered_map<ArtId, Found>& found) {
        const Found* best = nullptr;
        for (const auto& [id, f] : found)
            if (!best || inFront(id, best->hit.art))
                best = &f;
        return best ? best->hit : none;
    };

    std::unordered_map<ArtId, Found> anchors, segments;
    for (const HitIndex::CurveRef& ref : index_->curvesNear(point, tolerance)) {
        const Art* a = findArt(ref.art);
        if (!a || a->type != ai::ArtType::Path || !canHit(ref.art))
            continue;
        const auto& s = a->path.segments;
        auto tryAnchor = [&](std::size_t i) {
            double d = distance(point, s[i].p);
            if (d <= tolerance)
                keepNearer(anchors,
                           {{ai::kAnchorHit, ref.art, s[i].p, static_cast<ai::int16>(i), 0}, d});
        };
        if (ref.segment == HitIndex::kLoneAnchor) {
            if (s.size() == 1)
                tryAnchor(0);
            continue;
        }
        const std::size_t seg = static_cast<std::size_t>(ref.segment);
        if (!(seg < s.size() && (seg >= 1 || (a->path.closed && s.size() >= 2))))
            continue;
        tryAnchor(seg == 0 ? s.size() - 1 : seg - 1);
        tryAnchor(seg);
        bezier::Nearest near = bezier::nearest(curve(ref.art, ref.segment), point, tolerance);
        if (near.distance <= tolerance)
            keepNearer(segments,
                       {{ai::kSegmentHit,
                         ref.art,
                         {static_cast<ai::Real>(near.point.h), static_cast<ai::Real>(near.point.v)},
                         static_cast<ai::int16>(ref.segment),
                         static_cast<ai::Real>(near.t)},
                        near.distance});
    }
    if (!anchors.empty())
        return frontmost(anchors);
    if (!segments.empty())
        return frontmost(segments);
    if (request != ai::kAllHitRequest)
        return none;

    std::unordered_map<ArtId, Found> areas;
    for (ArtId id : index_->areasNear(point, tolerance)) {
        const Art* a = findArt(id);
        if (!a || !canHit(id))
            continue;
        if (a->type == ai::ArtType::Text) {
            // The index keeps the text's bounds; the point lies within
            // `tolerance` of them or it would not have been found.
            areas[id] = {{ai::kTextHit, id, point, 0, 0}, 0};
        } else if (a->type == ai::ArtType::Path && insideFill(*this, id, point)) {
            areas[id] = {{ai::kFillHit, id, point, 0, 0}, 0};
        }
    }
    return frontmost(areas);
}

} // namespace platform
