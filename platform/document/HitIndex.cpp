/*
 * Finds art that may lie near a point, using bounding boxes of curves and areas. Two trees hold
 * the settled boxes, inTree_ keeps a copy of them per art, and loose_ holds recently changed art,
 * which is searched one by one. Marking art dirty only takes a note; catchUp must run before a
 * query for the change to be seen. When the loose boxes grow too many, fold moves them into the
 * trees.
 */
#include "platform/document/HitIndex.h"

#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace bgi = boost::geometry::index;

namespace {

// The list must not be empty, as the first point starts the box. A Bézier curve stays within the
// hull of its two ends and two control points, so a box around those four holds the whole curve.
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
    // A negative tolerance counts as zero. For point (10, 20) and tolerance 3 the box runs from
    // (7, 17) to (13, 23); its corners are about 4.24 away, so matches are candidates, not proven
    // hits.
    double r = std::max(tolerance, 0.0);
    return Box({p.h - r, p.v - r}, {p.h + r, p.v + r});
}

HitIndex::Boxes HitIndex::boxesOf(ArtId art, const Shape& shape) {
    Boxes boxes;
    if (shape.path) {
        const auto& s = shape.path->segments;
        auto& entries = boxes.curves;
        if (s.size() == 1)
            entries.push_back({boxOf<Box>({s[0].p}), {art, kLoneAnchor}});
        // A curve bears the index of the segment it ends at. A closed path of four anchors gives
        // 1, 2, 3 and then 0 for the curve back to the start.
        for (std::size_t i = 1; i < s.size(); ++i)
            entries.push_back({boxOf<Box>({s[i - 1].p, s[i - 1].out, s[i].in, s[i].p}),
                               {art, static_cast<ai::int32>(i)}});
        if (shape.path->closed && s.size() >= 2)
            entries.push_back(
                {boxOf<Box>({s.back().p, s.back().out, s.front().in, s.front().p}), {art, 0}});
        std::erase_if(entries, [](const CurveEntry& e) { return !finite(e.first); });
    }
    if (shape.area) {
        const ai::RealRect& a = *shape.area;
        // The box wants its lower corner first, so bottom is the smaller value: the vertical axis
        // points up.
        AreaEntry entry{Box({a.left, a.bottom}, {a.right, a.top}), art};
        if (finite(entry.first))
            boxes.area = entry;
    }
    return boxes;
}

// Repeats are allowed here and removed in catchUp. With 100 arts, a list longer than 200 plus
// kLooseLimit is given up for a full rebuild, which keeps it bounded when no query comes.
void HitIndex::markDirty(ArtId art, std::size_t artCount) {
    if (all_)
        return;
    dirty_.push_back(art);
    if (dirty_.size() > 2 * artCount + kLooseLimit)
        markAllDirty();
}

void HitIndex::markAllDirty() {
    all_ = true;
    dirty_.clear();
}

void HitIndex::catchUp(const ShapeOf& shapeOf, const EachArt& eachArt) {
    // A rebuild starts from empty maps and drops the flag only once all shapes are read, so an
    // exception from a callback leaves the rebuild due.
    if (all_) {
        inTree_.clear();
        loose_.clear();
        looseBoxes_ = 0;
        eachArt([&](ArtId id) {
            Boxes boxes = boxesOf(id, shapeOf(id));
            if (boxes.size() > 0)
                inTree_.emplace(id, std::move(boxes));
        });
        all_ = false;
        pack();
        return;
    }
    if (dirty_.empty())
        return;
    // Sorting brings repeats together, so each art's shape is asked for once.
    std::sort(dirty_.begin(), dirty_.end());
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    for (ArtId id : dirty_) {
        Boxes boxes = boxesOf(id, shapeOf(id));
        // Art that is already loose has its old count taken off first, or looseBoxes_ would count
        // it twice. Art left without boxes still gets an entry, as that entry hides its outdated
        // boxes in the trees.
        auto [it, added] = loose_.try_emplace(id);
        if (!added)
            looseBoxes_ -= it->second.size();
        looseBoxes_ += boxes.size();
        it->second = std::move(boxes);
    }
    dirty_.clear();
    if (looseBoxes_ > kLooseLimit)
        fold();
}

void HitIndex::fold() {
    if (loose_.empty())
        return;
    // Box by box while the loose set is small beside the trees; packing
    // every box anew is quicker beyond that.
    const bool repack = loose_.size() * 8 > inTree_.size();
    // With 100 arts in the trees, 12 loose ones (96) go in box by box and 13 (104) cause a repack.
    // When repacking, this loop updates inTree_ alone.
    for (auto& [id, boxes] : loose_) {
        auto old = inTree_.find(id);
        if (!repack && old != inTree_.end()) {
            // The tree removes by equal value, so it needs the exact entries stored earlier;
            // inTree_ must not be overwritten before this.
            for (const CurveEntry& e : old->second.curves)
                curves_.remove(e);
            if (old->second.area)
                areas_.remove(*old->second.area);
        }
        if (boxes.size() == 0) {
            if (old != inTree_.end())
                inTree_.erase(old);
            continue;
        }
        // Insertion comes before the move below, which empties these boxes.
        if (!repack) {
            curves_.insert(boxes.curves.begin(), boxes.curves.end());
            if (boxes.area)
                areas_.insert(*boxes.area);
        }
        inTree_[id] = std::move(boxes);
    }
    loose_.clear();
    looseBoxes_ = 0;
    if (repack)
        pack();
}

// The trees' packing constructor sorts the boxes into well-filled nodes:
// quicker to build and to search than the same boxes inserted one by one.
void HitIndex::pack() {
    std::vector<CurveEntry> curves;
    std::vector<AreaEntry> areas;
    // inTree_ is the sole source, so boxes of removed or changed art vanish with the old trees.
    for (const auto& [id, boxes] : inTree_) {
        curves.insert(curves.end(), boxes.curves.begin(), boxes.curves.end());
        if (boxes.area)
            areas.push_back(*boxes.area);
    }
    curves_ = decltype(curves_)(curves);
    areas_ = decltype(areas_)(areas);
}

std::vector<HitIndex::CurveRef> HitIndex::curvesNear(ai::RealPoint p, double tolerance) const {
    const Box probe = around(p, tolerance);
    std::vector<CurveRef> refs;
    // The trees still hold the old boxes of loose art; without this filter, moved art would also
    // be found where it used to be.
    curves_.query(bgi::intersects(probe) && bgi::satisfies([&](const CurveEntry& e) {
                      return !loose_.count(e.second.art);
                  }),
                  boost::make_function_output_iterator(
                      [&](const CurveEntry& e) { refs.push_back(e.second); }));
    for (const auto& [id, boxes] : loose_)
        for (const CurveEntry& e : boxes.curves)
            if (boost::geometry::intersects(e.first, probe))
                refs.push_back(e.second);
    return refs;
}

// An art has at most one area box, taken from either the tree or the loose set, so it appears at
// most once. The order of the result means nothing.
std::vector<ArtId> HitIndex::areasNear(ai::RealPoint p, double tolerance) const {
    const Box probe = around(p, tolerance);
    std::vector<ArtId> arts;
    areas_.query(bgi::intersects(probe) &&
                     bgi::satisfies([&](const AreaEntry& e) { return !loose_.count(e.second); }),
                 boost::make_function_output_iterator(
                     [&](const AreaEntry& e) { arts.push_back(e.second); }));
    for (const auto& [id, boxes] : loose_)
        if (boxes.area && boost::geometry::intersects(boxes.area->first, probe))
            arts.push_back(id);
    return arts;
}

} // namespace platform
