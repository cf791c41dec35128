#pragma once
// The hit test's spatial index: an R-tree of the boxes around each path
// curve's control points (a curve lies inside its control points' box), and
// a second one of whole-art boxes for fills and text. Kept up to date art by
// art as the document changes.

#include "host/Types.h"
#include "platform/document/Document.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class HitIndex {
public:
    // A curve of a path by its segment number; kLoneAnchor for the anchor of
    // a path of one segment, which has no curve.
    static constexpr ai::int32 kLoneAnchor = -1;
    struct CurveRef {
        ArtId art = ArtId::None;
        ai::int32 segment = 0;
        friend bool operator==(const CurveRef&, const CurveRef&) = default;
    };

    // Replaces what the index holds for this art. `area` is the box for fill
    // and text tests, if the art has one.
    void put(ArtId art, const PathData* path, std::optional<ai::RealRect> area);
    void remove(ArtId art);
    void clear();

    std::vector<CurveRef> curvesNear(ai::RealPoint p, double tolerance) const;
    std::vector<ArtId> areasNear(ai::RealPoint p, double tolerance) const;

private:
    using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using CurveEntry = std::pair<Box, CurveRef>;
    using AreaEntry = std::pair<Box, ArtId>;
    using Params = boost::geometry::index::rstar<16>;

    static Box around(ai::RealPoint p, double tolerance);

    boost::geometry::index::rtree<CurveEntry, Params> curves_;
    boost::geometry::index::rtree<AreaEntry, Params> areas_;
    // What each art put in, to take it out again.
    std::unordered_map<ArtId, std::vector<CurveEntry>> curvesOf_;
    std::unordered_map<ArtId, AreaEntry> areaOf_;
};

} // namespace platform
