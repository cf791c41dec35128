#pragma once
// The hit test's spatial index: an R-tree of the boxes around each path
// curve's control points (a curve lies inside its control points' box), and
// a second one of whole-art boxes for fills and text.
//
// It keeps up lazily. An edit only marks its art dirty; the next query
// catches up, rebuilding each dirty art's boxes once however often it
// changed. Rebuilt art goes first into a small loose set that queries scan
// directly, while its old boxes in the trees are ignored: a label redrawn
// at every drag event then costs no tree work at all. The loose set is
// folded into the trees when it holds more than kLooseLimit boxes, or when
// the host says it is idle (fold). When much changed at once (a new or
// restored document, a large fold) the trees are packed anew from every
// box rather than updated box by box.
//
// Bounds: a query scans at most kLooseLimit loose boxes beyond the trees'
// own search; the list of dirty art never grows past twice the document's
// art (beyond that everything is rebuilt, by packing).

#include "host/Types.h"
#include "platform/document/Document.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cstddef>
#include <functional>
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

    // What an art puts in: its path's curves, if it is a path, and the box
    // for fill and text tests, if it has one. Neither for art that is gone.
    struct Shape {
        const PathData* path = nullptr;
        std::optional<ai::RealRect> area;
    };
    using ShapeOf = std::function<Shape(ArtId)>;
    using EachArt = std::function<void(const std::function<void(ArtId)>&)>;

    // Loose boxes a query may scan before they are folded into the trees.
    static constexpr std::size_t kLooseLimit = 1024;

    // Notes a change of the art (made, edited, moved or gone); `artCount` is
    // the document's, which bounds the dirty list.
    void markDirty(ArtId art, std::size_t artCount);
    // Anything may have changed: the next catch-up rebuilds from every art.
    void markAllDirty();
    bool behind() const { return all_ || !dirty_.empty(); }
    // Brings the index up to date: `shapeOf` tells each dirty art's shape,
    // `eachArt` lists every art (used when everything is rebuilt).
    void catchUp(const ShapeOf& shapeOf, const EachArt& eachArt);
    // Moves the loose set into the trees. Catch up first.
    void fold();

    // Queries of an index that has caught up.
    std::vector<CurveRef> curvesNear(ai::RealPoint p, double tolerance) const;
    std::vector<ArtId> areasNear(ai::RealPoint p, double tolerance) const;

    // How the index holds what it holds, for tests and benchmarks.
    std::size_t looseCount() const { return looseBoxes_; }
    std::size_t treeCount() const { return curves_.size() + areas_.size(); }

    using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using CurveEntry = std::pair<Box, CurveRef>;
    using AreaEntry = std::pair<Box, ArtId>;
    // Measured by bench/bench_index.cpp on the index's own boxes: the
    // quadratic split folds a few hundred boxes into a large tree a third
    // quicker than R* and its searches are as quick (linear's are a tenth
    // quicker, its folds a tenth slower). Bulk changes are packed, which
    // needs no split rule.
    using Params = boost::geometry::index::quadratic<16>;

private:
    struct Boxes {
        std::vector<CurveEntry> curves;
        std::optional<AreaEntry> area;
        std::size_t size() const { return curves.size() + (area ? 1 : 0); }
    };
    static Boxes boxesOf(ArtId art, const Shape& shape);
    static Box around(ai::RealPoint p, double tolerance);
    void pack();

    boost::geometry::index::rtree<CurveEntry, Params> curves_;
    boost::geometry::index::rtree<AreaEntry, Params> areas_;
    // What each art has in the trees, to take it out again.
    std::unordered_map<ArtId, Boxes> inTree_;
    // Rebuilt art not yet in the trees; its boxes in the trees are stale.
    std::unordered_map<ArtId, Boxes> loose_;
    std::size_t looseBoxes_ = 0;
    std::vector<ArtId> dirty_; // may repeat an art
    bool all_ = false;
};

} // namespace platform
