// The indexed hit test against a search over every art, on random documents
// whose paths are then rewritten, reclosed, moved, hidden and disposed.

#include "platform/document/Document.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace platform {
namespace {

struct Nearest {
    double distance = INFINITY;
    int index = -1;
    double runnerUp = INFINITY; // the second best of this art, to spot ties
};

void keep(Nearest& n, double d, int index) {
    if (d < n.distance) {
        n.runnerUp = n.distance;
        n.distance = d;
        n.index = index;
    } else if (d < n.runnerUp) {
        n.runnerUp = d;
    }
}

ai::RealPoint cubicAt(const ai::RealBezier& b, double t) {
    double u = 1 - t;
    auto mix = [&](double p0, double p1, double p2, double p3) {
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    return {ai::Real(mix(b.p0.h, b.p1.h, b.p2.h, b.p3.h)),
            ai::Real(mix(b.p0.v, b.p1.v, b.p2.v, b.p3.v))};
}

double distance(ai::RealPoint a, ai::RealPoint b) {
    return std::hypot(double(a.h) - b.h, double(a.v) - b.v);
}

// Dense sampling, then golden-section search around the best sample; curves
// whose control points all lie farther than `beyond` are not searched.
double curveDistance(const ai::RealBezier& b, ai::RealPoint p, double beyond) {
    double left = std::min({b.p0.h, b.p1.h, b.p2.h, b.p3.h});
    double right = std::max({b.p0.h, b.p1.h, b.p2.h, b.p3.h});
    double bottom = std::min({b.p0.v, b.p1.v, b.p2.v, b.p3.v});
    double top = std::max({b.p0.v, b.p1.v, b.p2.v, b.p3.v});
    if (std::hypot(std::max({left - p.h, 0.0, p.h - right}),
                   std::max({bottom - p.v, 0.0, p.v - top})) > beyond)
        return INFINITY;
    const int n = 400;
    int best = 0;
    for (int i = 1; i <= n; ++i)
        if (distance(cubicAt(b, double(i) / n), p) < distance(cubicAt(b, double(best) / n), p))
            best = i;
    double lo = std::max(0.0, (best - 1.0) / n), hi = std::min(1.0, (best + 1.0) / n);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        double a = hi - g * (hi - lo), c = lo + g * (hi - lo);
        if (distance(cubicAt(b, a), p) < distance(cubicAt(b, c), p))
            hi = c;
        else
            lo = a;
    }
    return std::min(distance(cubicAt(b, (lo + hi) / 2), p),
                    distance(cubicAt(b, double(best) / n), p));
}

struct Expected {
    ai::int32 type = ai::kNothingHit;
    ArtId art = ArtId::None;
    int segment = 0;
    bool ambiguous = false; // a distance too near the tolerance or a tie
};

// Every path from front to back, as a brute-force hit test of kind 11 sees it.
void collect(const Document& doc, ArtId parent, bool blocked, std::vector<ArtId>& out) {
    for (ArtId id : doc.children(parent)) {
        const Art& a = doc.art(id);
        bool skip = blocked || (a.userAttr & (ai::kArtHidden | ai::kArtLocked));
        if (a.type == ai::ArtType::Path && !skip)
            out.push_back(id);
        collect(doc, id, skip, out);
    }
}

Expected bruteForce(const Document& doc, ai::RealPoint p, double tolerance) {
    std::vector<ArtId> paths;
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        const Layer& l = doc.layerAt(i);
        collect(doc, l.group, !l.visible || l.locked, paths);
    }
    const double margin = 1e-3;
    Expected anchor, segment;
    bool near = false;
    for (ArtId id : paths) {
        const PathData& path = doc.path(id);
        const int n = int(path.segments.size());
        Nearest anchors, curves;
        for (int i = 0; i < n; ++i)
            keep(anchors, distance(path.segments[i].p, p), i);
        for (int s = 1; s < n; ++s)
            keep(curves, curveDistance(doc.curve(id, s), p, tolerance + 1), s);
        if (path.closed && n >= 2)
            keep(curves, curveDistance(doc.curve(id, 0), p, tolerance + 1), 0);
        for (double d : {anchors.distance, curves.distance})
            near = near || std::abs(d - tolerance) < margin;
        if (anchor.art == ArtId::None && anchors.distance <= tolerance) {
            anchor = {ai::kAnchorHit, id, anchors.index,
                      anchors.runnerUp - anchors.distance < margin};
        }
        if (segment.art == ArtId::None && curves.distance <= tolerance) {
            segment = {ai::kSegmentHit, id, curves.index,
                       curves.runnerUp - curves.distance < margin};
        }
    }
    Expected e = anchor.art != ArtId::None ? anchor : segment;
    e.ambiguous = e.ambiguous || near;
    return e;
}

class HitIndexTest : public ::testing::Test {
protected:
    ai::Real coordinate(double low, double high) {
        return ai::Real(std::uniform_real_distribution<double>(low, high)(random));
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::vector<ai::PathSegment> randomSegments() {
        std::vector<ai::PathSegment> s(std::size_t(1 + below(5)));
        ai::Real h = coordinate(0, 300), v = coordinate(0, 300);
        for (ai::PathSegment& seg : s) {
            h += coordinate(-40, 40);
            v += coordinate(-40, 40);
            seg.p = {h, v};
            bool curved = below(2);
            seg.in =
                curved ? ai::RealPoint{h + coordinate(-20, 20), v + coordinate(-20, 20)} : seg.p;
            seg.out =
                curved ? ai::RealPoint{h + coordinate(-20, 20), v + coordinate(-20, 20)} : seg.p;
        }
        return s;
    }

    ArtId randomPath() {
        ArtId parent = groups[std::size_t(below(int(groups.size())))];
        ArtId id = doc.newArt(
            ai::ArtType::Path,
            below(2) ? ai::PaintOrder::InsideOnTop : ai::PaintOrder::InsideOnBottom, parent);
        doc.setSegments(id, randomSegments());
        doc.setClosed(id, below(3) == 0);
        paths.push_back(id);
        return id;
    }

    void build() {
        LayerId second = doc.newLayer();
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            ArtId layerGroup = doc.layerAt(i).group;
            groups.push_back(layerGroup);
            groups.push_back(
                doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, layerGroup));
        }
        doc.setLayerVisible(second, below(4) != 0);
        for (int i = 0; i < 80; ++i)
            randomPath();
    }

    void mutate() {
        for (int i = 0; i < 40; ++i) {
            ArtId id = paths[std::size_t(below(int(paths.size())))];
            switch (below(6)) {
            case 0:
                doc.setSegments(id, randomSegments());
                break;
            case 1:
                doc.setClosed(id, !doc.path(id).closed);
                break;
            case 2:
                doc.transform(id, {1, 0, 0, 1, coordinate(-30, 30), coordinate(-30, 30)}, 1,
                              ai::kTransformObjects);
                break;
            case 3:
                doc.setUserAttr(id, ai::kArtHidden, below(2) ? ai::kArtHidden : 0);
                break;
            case 4:
                doc.dispose(id);
                std::erase(paths, id);
                randomPath();
                break;
            default:
                // Moving a whole group moves every path inside it.
                doc.transform(groups[1], {0.9f, 0.1f, -0.1f, 0.9f, 5, -5}, 1,
                              ai::kTransformObjects);
            }
        }
    }

    // Points on or near random curves, and anywhere.
    ai::RealPoint probe() {
        ArtId id = paths[std::size_t(below(int(paths.size())))];
        const PathData& path = doc.path(id);
        if (below(4) == 0 || path.segments.size() < 2)
            return {coordinate(-50, 350), coordinate(-50, 350)};
        ai::RealBezier b = doc.curve(id, 1 + below(int(path.segments.size()) - 1));
        ai::RealPoint p = cubicAt(b, coordinate(0, 1));
        return {p.h + coordinate(-6, 6), p.v + coordinate(-6, 6)};
    }

    int compare(int probes) {
        int compared = 0;
        for (int i = 0; i < probes; ++i) {
            ai::RealPoint p = probe();
            double tolerance = coordinate(0.5, 6);
            Expected e = bruteForce(doc, p, tolerance);
            if (e.ambiguous)
                continue;
            HitResult r = doc.hitTest(ArtId::None, p, tolerance, ai::kSegmentHitRequest);
            EXPECT_EQ(r.type, e.type) << p.h << ", " << p.v << " within " << tolerance;
            EXPECT_EQ(r.art, e.art) << p.h << ", " << p.v << " within " << tolerance;
            EXPECT_EQ(r.segment, e.segment) << p.h << ", " << p.v << " within " << tolerance;
            ++compared;
        }
        return compared;
    }

    std::mt19937 random{20240611};
    testing::FakeMeasurer measurer;
    Document doc{measurer};
    std::vector<ArtId> groups;
    std::vector<ArtId> paths;
};

TEST_F(HitIndexTest, AgreesWithABruteForceSearchThroughChanges) {
    for (int round = 0; round < 4; ++round) {
        doc = Document(measurer, std::uint32_t(round + 1));
        groups.clear();
        paths.clear();
        build();
        EXPECT_GT(compare(150), 100);
        mutate();
        EXPECT_GT(compare(150), 100);
        mutate();
        DocumentData snapshot = doc.snapshot();
        doc.restore(snapshot);
        EXPECT_GT(compare(150), 100);
    }
}

} // namespace
} // namespace platform
