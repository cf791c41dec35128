#include "platform/document/HitIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace bgi = boost::geometry::index;

namespace {

template <class Box> Box boxOf(std::initializer_list<ai::RealPoint> points) {
    double left = points.begin()->h, right = left;
    double bottom = points.begin()->v, top = bottom;
    for (const ai::RealPoint& p : points) {
        left = std::min<double>(left, p.h);
        right = std::max<double>(right, p.h);
        bottom = std::min<double>(bottom, p.v);
        top = std::max<double>(top, p.v);
    }
    return Box({left, bottom}, {right, top});
}

// Curves with a coordinate that is not a number cannot be hit, and would
// upset the tree's ordering.
template <class Box> bool finite(const Box& b) {
    return std::isfinite(b.min_corner().template get<0>()) &&
           std::isfinite(b.min_corner().template get<1>()) &&
           std::isfinite(b.max_corner().template get<0>()) &&
           std::isfinite(b.max_corner().template get<1>());
}

} // namespace

HitIndex::Box HitIndex::around(ai::RealPoint p, double tolerance) {
    double r = std::max(tolerance, 0.0);
    return Box({p.h - r, p.v - r}, {p.h + r, p.v + r});
}

void HitIndex::put(ArtId art, const PathData* path, std::optional<ai::RealRect> area) {
    remove(art);
    if (path) {
        const auto& s = path->segments;
        std::vector<CurveEntry> entries;
        if (s.size() == 1)
            entries.push_back({boxOf<Box>({s[0].p}), {art, kLoneAnchor}});
        for (std::size_t i = 1; i < s.size(); ++i)
            entries.push_back({boxOf<Box>({s[i - 1].p, s[i - 1].out, s[i].in, s[i].p}),
                               {art, static_cast<ai::int32>(i)}});
        if (path->closed && s.size() >= 2)
            entries.push_back(
                {boxOf<Box>({s.back().p, s.back().out, s.front().in, s.front().p}), {art, 0}});
        std::erase_if(entries, [](const CurveEntry& e) { return !finite(e.first); });
        if (!entries.empty()) {
            curves_.insert(entries.begin(), entries.end());
            curvesOf_[art] = std::move(entries);
        }
    }
    if (area) {
        AreaEntry entry{Box({area->left, area->bottom}, {area->right, area->top}), art};
        if (finite(entry.first)) {
            areas_.insert(entry);
            areaOf_[art] = entry;
        }
    }
}

void HitIndex::remove(ArtId art) {
    if (auto it = curvesOf_.find(art); it != curvesOf_.end()) {
        for (const CurveEntry& e : it->second)
            curves_.remove(e);
        curvesOf_.erase(it);
    }
    if (auto it = areaOf_.find(art); it != areaOf_.end()) {
        areas_.remove(it->second);
        areaOf_.erase(it);
    }
}

void HitIndex::clear() {
    curves_.clear();
    areas_.clear();
    curvesOf_.clear();
    areaOf_.clear();
}

std::vector<HitIndex::CurveRef> HitIndex::curvesNear(ai::RealPoint p, double tolerance) const {
    std::vector<CurveEntry> found;
    curves_.query(bgi::intersects(around(p, tolerance)), std::back_inserter(found));
    std::vector<CurveRef> refs;
    refs.reserve(found.size());
    for (const CurveEntry& e : found)
        refs.push_back(e.second);
    return refs;
}

std::vector<ArtId> HitIndex::areasNear(ai::RealPoint p, double tolerance) const {
    std::vector<AreaEntry> found;
    areas_.query(bgi::intersects(around(p, tolerance)), std::back_inserter(found));
    std::vector<ArtId> arts;
    arts.reserve(found.size());
    for (const AreaEntry& e : found)
        arts.push_back(e.second);
    return arts;
}

} // namespace platform
