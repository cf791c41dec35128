// The indexed hit test against a search over every art, on random documents
// whose paths are then rewritten, reclosed, moved, hidden and disposed, in
// batches and interleaved one by one with queries of both kinds, as the
// index catches up lazily, holds changed art aside and folds it in.

#include "platform/document/HitIndex.h"
#include "platform/document/Document.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace platform {
namespace {

// Holds the best and second best distance seen for one art. The infinite start values mean that
// nothing was found, and they fail every comparison with a tolerance.
struct Nearest {
    double distance = INFINITY;
    int index = -1;
    double runnerUp = INFINITY; // the second best of this art, to spot ties
};

// Feeding 5, 3, 4 gives a best of 3 and a runner-up of 4. A distance equal to the best goes to the
// runner-up and leaves the index alone, so an exact tie shows as a gap of zero.
void keep(Nearest& n, double d, int index) {
    if (d < n.distance) {
        n.runnerUp = n.distance;
        n.distance = d;
        n.index = index;
    } else if (d < n.runnerUp) {
        n.runnerUp = d;
    }
}

// The weights are computed in double and the point is rounded to Real at the end. At t = 0.5 they
// are 1/8, 3/8, 3/8 and 1/8.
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
    // A cubic stays inside the box around its four control points, so the distance to that box is
    // never more than the distance to the curve. If even the box is too far, the curve can be
    // skipped.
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
    // The minimum is sought between the two neighbours of the best sample, clamped so that t stays
    // within 0 and 1 at the ends of the curve.
    double lo = std::max(0.0, (best - 1.0) / n), hi = std::min(1.0, (best + 1.0) / n);
    const double g = (std::sqrt(5.0) - 1) / 2;
    // Each step keeps about 0.618 of the interval, so 60 steps shrink it by a factor of roughly
    // 3e-13, far below the margin used for comparisons.
    for (int i = 0; i < 60; ++i) {
        double a = hi - g * (hi - lo), c = lo + g * (hi - lo);
        if (distance(cubicAt(b, a), p) < distance(cubicAt(b, c), p))
            hi = c;
        else
            lo = a;
    }
    // The distance may have more than one dip inside the interval, and the search could settle in
    // the worse one. Taking the smaller value means the result is never worse than the best
    // sample.
    return std::min(distance(cubicAt(b, (lo + hi) / 2), p),
                    distance(cubicAt(b, double(best) / n), p));
}

// What the index should answer. The defaults describe a miss, which is also the result when no art
// qualifies.
struct Expected {
    ai::int32 type = ai::kNothingHit;
    ArtId art = ArtId::None;
    int segment = 0;
    bool ambiguous = false; // a distance too near the tolerance or a tie
};

// Every path and text from front to back that a hit test may find.
void collect(const Document& doc, ArtId parent, bool blocked, std::vector<ArtId>& out) {
    for (ArtId id : doc.children(parent)) {
        const Art& a = doc.art(id);
        // Hidden or locked art also shuts out everything inside it, so the flag is handed down in
        // the recursion instead of being tested per art.
        bool skip = blocked || (a.userAttr & (ai::kArtHidden | ai::kArtLocked));
        if ((a.type == ai::ArtType::Path || a.type == ai::ArtType::Text) && !skip)
            out.push_back(id);
        collect(doc, id, skip, out);
    }
}

// Projects p onto the line and clamps to its ends. When both ends coincide the length is zero, so
// t is set to 0 to avoid the division and the distance to a results.
double segmentDistance(ai::RealPoint a, ai::RealPoint b, ai::RealPoint p) {
    const double dh = double(b.h) - a.h, dv = double(b.v) - a.v;
    const double length2 = dh * dh + dv * dv;
    const double t =
        length2 > 0 ? std::clamp(((p.h - a.h) * dh + (p.v - a.v) * dv) / length2, 0.0, 1.0) : 0;
    return std::hypot(a.h + t * dh - p.h, a.v + t * dv - p.v);
}

// Whether the fill covers p, from a fine sampling of the outline, and
// whether p lies too near the line that closes an open path to tell.
struct Inside {
    bool inside = false;
    bool unsure = false;
};
// Follows the outline as a polygon and counts how often it winds round p. Paths without a fill or
// with fewer than two anchors cover nothing.
Inside fillCovers(const Document& doc, ArtId id, ai::RealPoint p) {
    const PathData& path = doc.path(id);
    const int n = int(path.segments.size());
    if (!path.style.fillPaint || n < 2)
        return {};
    std::vector<ai::RealPoint> outline{path.segments[0].p};
    // Sampling starts at i = 1 because the start of each curve is already the last point in the
    // outline.
    auto sample = [&](int s) {
        const ai::RealBezier b = doc.curve(id, s);
        for (int i = 1; i <= 200; ++i)
            outline.push_back(cubicAt(b, i / 200.0));
    };
    for (int s = 1; s < n; ++s)
        sample(s);
    // A closed path ends with its real closing curve. An open one gets none, and the wrap-around
    // in the loop below then joins its ends with a straight line.
    if (path.closed)
        sample(0);
    int winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ai::RealPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        // An edge counts only if its ends lie on different sides of p, with "on the line"
        // belonging to the lower side. A corner exactly at p's height is thus not counted twice,
        // and level edges drop out before the division by their height.
        if ((a.v <= p.v) == (b.v <= p.v))
            continue;
        // Crossings to the right of p count +1 upwards and -1 downwards.
        if (a.h + (p.v - a.v) * (double(b.h) - a.h) / (double(b.v) - a.v) > p.h)
            winding += b.v > a.v ? 1 : -1;
    }
    const bool unsure =
        !path.closed && segmentDistance(path.segments.back().p, path.segments[0].p, p) < 0.05;
    // Two loops in the same direction give a winding of 2: covered under the nonzero rule, not
    // covered under even-odd.
    return {path.style.evenodd ? winding % 2 != 0 : winding != 0, unsure};
}

// How far p lies outside the box, the larger of both directions (the hit
// test's tolerance is a square); negative inside.
double boxGap(const ai::RealRect& r, ai::RealPoint p) {
    // For a box from 0 to 10 both ways, the point (13, 11) is 3 and 1 outside, so the gap is 3.
    // The point (5, 9) gives -1.
    return std::max(std::max(r.left - p.h, p.h - r.right), std::max(r.bottom - p.v, p.v - r.top));
}

// Looks at every art without any index, front to back, and remembers the first anchor, curve and
// area hit separately. The three are ranked at the end, once all arts have been seen.
Expected bruteForce(const Document& doc, ai::RealPoint p, double tolerance, ai::int32 request) {
    std::vector<ArtId> arts;
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        const Layer& l = doc.layerAt(i);
        collect(doc, l.group, !l.visible || l.locked, arts);
    }
    // Two computations of a distance can differ slightly, so cases closer than this to a limit or
    // a tie are marked and left out of the comparison.
    const double margin = 1e-3;
    Expected anchor, segment, area;
    bool near = false;
    for (ArtId id : arts) {
        if (doc.art(id).type == ai::ArtType::Text) {
            const double gap = boxGap(*doc.bounds(id), p);
            near = near || std::abs(gap - tolerance) < margin;
            if (area.art == ArtId::None && gap <= tolerance)
                area = {ai::kTextHit, id, 0, false};
            continue;
        }
        // Once an area has been found, art behind it cannot replace it, and the costly outline
        // sampling is skipped.
        if (area.art == ArtId::None) {
            const Inside fill = fillCovers(doc, id, p);
            if (fill.inside)
                area = {ai::kFillHit, id, 0, fill.unsure};
            // An unsure fill counts even when p seems to lie outside, since the index might decide
            // the other way.
            near = near || fill.unsure;
        }
        const PathData& path = doc.path(id);
        const int n = int(path.segments.size());
        Nearest anchors, curves;
        for (int i = 0; i < n; ++i)
            keep(anchors, distance(path.segments[i].p, p), i);
        // Curves skipped as too far come back as infinity. The extra 1 keeps exact distances for
        // all curves near the tolerance, where the margin matters.
        for (int s = 1; s < n; ++s)
            keep(curves, curveDistance(doc.curve(id, s), p, tolerance + 1), s);
        // The closing curve has index 0 and is offered last, in line with the numbering by end
        // anchor.
        if (path.closed && n >= 2)
            keep(curves, curveDistance(doc.curve(id, 0), p, tolerance + 1), 0);
        for (double d : {anchors.distance, curves.distance})
            near = near || std::abs(d - tolerance) < margin;
        // The frontmost art within the tolerance wins, even if art behind it is nearer. Nearness
        // only chooses the index within that art.
        if (anchor.art == ArtId::None && anchors.distance <= tolerance) {
            anchor = {ai::kAnchorHit, id, anchors.index,
                      anchors.runnerUp - anchors.distance < margin};
        }
        if (segment.art == ArtId::None && curves.distance <= tolerance) {
            segment = {ai::kSegmentHit, id, curves.index,
                       curves.runnerUp - curves.distance < margin};
        }
    }
    // An anchor beats a curve and a curve beats an area, whatever their paint order: an anchor far
    // behind is preferred to a fill in front. Areas count only for the request that asks for all
    // kinds.
    Expected e = anchor.art != ArtId::None       ? anchor
                 : segment.art != ArtId::None    ? segment
                 : request == ai::kAllHitRequest ? area
                                                 : Expected{};
    e.ambiguous = e.ambiguous || near;
    return e;
}

// Owns a random document and lists of its live ids, and compares the index with the search.
// Everything random comes from one generator, so adding or moving a draw changes all that follows.
class HitIndexTest : public ::testing::Test {
protected:
    ai::Real coordinate(double low, double high) {
        return ai::Real(std::uniform_real_distribution<double>(low, high)(random));
    }
    // Gives 0 to n - 1, so n must be at least 1; pick therefore needs a vector that is not empty.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <class T> T pick(const std::vector<T>& from) {
        return from[std::size_t(below(int(from.size())))];
    }

    // One to five anchors, each within 40 of the last in both directions, so paths are compact and
    // overlap a good deal. Single anchors are included, since they have no curve.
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

    ai::PaintOrder inside() {
        return below(2) ? ai::PaintOrder::InsideOnTop : ai::PaintOrder::InsideOnBottom;
    }

    ArtId randomPath() {
        // The parent may be a layer's own group or the group inside it, so paths occur at two
        // depths.
        ArtId id = doc.newArt(ai::ArtType::Path, inside(), pick(groups));
        doc.setSegments(id, randomSegments());
        doc.setClosed(id, below(3) == 0);
        ai::PathStyle style = doc.path(id).style;
        style.fillPaint = below(3) == 0;
        style.evenodd = below(2) == 0;
        doc.setPathStyle(id, style);
        paths.push_back(id);
        return id;
    }

    ArtId randomText() {
        ArtId id = doc.newArt(ai::ArtType::Text, inside(), pick(groups));
        doc.setTextAnchor(id, {coordinate(0, 300), coordinate(0, 300)});
        doc.setTextContents(id, std::string(std::size_t(1 + below(6)), 'x'));
        texts.push_back(id);
        return id;
    }

    // Makes two layers with one inner group each. The groups vector then holds the front layer's
    // group, its inner group, and the same pair for the back layer; edit relies on this order.
    void build() {
        LayerId second = doc.newLayer();
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            ArtId layerGroup = doc.layerAt(i).group;
            groups.push_back(layerGroup);
            groups.push_back(
                doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, layerGroup));
        }
        // The front layer is hidden in about one document out of four.
        doc.setLayerVisible(second, below(4) != 0);
        for (int i = 0; i < 80; ++i)
            randomPath();
        for (int i = 0; i < 12; ++i)
            randomText();
    }

    // One random change of a path, a text, a group or a layer.
    void edit() {
        // The path is drawn before the kind of change is known, so a draw is spent even when a
        // text or a layer is changed.
        ArtId id = pick(paths);
        switch (below(10)) {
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
            doc.setUserAttr(id, ai::kArtLocked, below(2) ? ai::kArtLocked : 0);
            break;
        case 5:
            doc.dispose(id);
            // The list must hold live ids only, as the next pick would otherwise ask the document
            // for art that is gone. The new path keeps the number at 80.
            std::erase(paths, id);
            randomPath();
            break;
        case 6: {
            ArtId text = pick(texts);
            if (below(2))
                doc.setTextAnchor(text, {coordinate(0, 300), coordinate(0, 300)});
            else
                doc.setTextContents(text, std::string(std::size_t(below(6)), 'x'));
            break;
        }
        case 7: {
            ArtId text = pick(texts);
            doc.dispose(text);
            std::erase(texts, text);
            randomText();
            break;
        }
        case 8: {
            const Layer& l = doc.layerAt(std::size_t(below(int(doc.layerCount()))));
            doc.setLayerLocked(l.id, below(3) == 0);
            break;
        }
        // Reached when the draw is 9. The matrix turns the group a little and shrinks it to about
        // 0.91, so repeated use does not let the coordinates grow without limit.
        default:
            // Moving a whole group moves every path inside it.
            doc.transform(groups[1], {0.9f, 0.1f, -0.1f, 0.9f, 5, -5}, 1, ai::kTransformObjects);
        }
    }

    void mutate() {
        for (int i = 0; i < 40; ++i)
            edit();
    }

    // Points on or near random curves, in or near texts, and anywhere.
    ai::RealPoint probe() {
        // Purely random points would mostly hit nothing, so about one in eight is taken near a
        // text and most others near a curve.
        if (below(8) == 0) {
            const ai::RealRect b = doc.bounds(pick(texts)).value_or(ai::RealRect{});
            return {coordinate(b.left - 5, b.right + 5), coordinate(b.bottom - 5, b.top + 5)};
        }
        ArtId id = pick(paths);
        const PathData& path = doc.path(id);
        // A path with a single anchor has no curve to aim at, and below would be called with 0 in
        // the next step.
        if (below(4) == 0 || path.segments.size() < 2)
            return {coordinate(-50, 350), coordinate(-50, 350)};
        ai::RealBezier b = doc.curve(id, 1 + below(int(path.segments.size()) - 1));
        ai::RealPoint p = cubicAt(b, coordinate(0, 1));
        // The offset reaches as far as the largest tolerance used, so both hits and near misses
        // occur.
        return {p.h + coordinate(-6, 6), p.v + coordinate(-6, 6)};
    }

    // Compares one query of the index with the search; false when the
    // point is too near an edge to tell.
    bool agrees(ai::RealPoint p, double tolerance, ai::int32 request) {
        // The search runs first and may rule the case out; the index is then not queried for that
        // point.
        Expected e = bruteForce(doc, p, tolerance, request);
        if (e.ambiguous)
            return false;
        HitResult r = doc.hitTest(ArtId::None, p, tolerance, request);
        const std::string where = std::to_string(p.h) + ", " + std::to_string(p.v) + " within " +
                                  std::to_string(tolerance) + " kind " + std::to_string(request);
        EXPECT_EQ(r.type, e.type) << where;
        EXPECT_EQ(r.art, e.art) << where;
        EXPECT_EQ(r.segment, e.segment) << where;
        return true;
    }

    // Returns how many points could really be compared. Callers require a minimum, because a test
    // that skipped nearly all of them would otherwise pass without showing anything.
    int compare(int probes, ai::int32 request = ai::kSegmentHitRequest) {
        int compared = 0;
        for (int i = 0; i < probes; ++i)
            compared += agrees(probe(), coordinate(0.5, 6), request);
        return compared;
    }

    void fresh(int round) {
        // Each round gets its own serial, so its ids differ from those of the round before. The
        // lists still hold old ids at this point and must be emptied before build fills them.
        doc = Document(measurer, std::uint32_t(round + 1));
        groups.clear();
        paths.clear();
        texts.clear();
        build();
    }

    // The fixed seed makes every run the same, so a failure can be repeated.
    std::mt19937 random{20240611};
    testing::FakeMeasurer measurer;
    Document doc{measurer};
    std::vector<ArtId> groups;
    std::vector<ArtId> paths;
    std::vector<ArtId> texts;
};

TEST_F(HitIndexTest, AgreesWithABruteForceSearchThroughChanges) {
    for (int round = 0; round < 4; ++round) {
        fresh(round);
        EXPECT_GT(compare(150), 100);
        mutate();
        EXPECT_GT(compare(150), 100);
        mutate();
        // Restoring the current state changes no art but replaces the data under the index, which
        // has to give the same answers afterwards. The ids in the lists remain good.
        DocumentData snapshot = doc.snapshot();
        doc.restore(snapshot);
        EXPECT_GT(compare(150), 100);
        EXPECT_GT(compare(150, ai::kAllHitRequest), 100);
    }
}

// Edits, disposals, settling and queries of both kinds in random order, so
// that queries meet art that changed once, many times or not at all since
// the last one, held aside or already folded into the trees.
TEST_F(HitIndexTest, AgreesThroughInterleavedEditsAndQueries) {
    // These record that the run met both states of the index, changed art held aside and
    // everything folded in. Without them the test could pass while exercising just one.
    bool sawLoose = false, sawFolded = false;
    int compared = 0;
    for (int round = 0; round < 3; ++round) {
        fresh(round);
        for (int step = 0; step < 600; ++step) {
            // Of twelve draws, one settles the index, four edit, one plays the hover and six
            // query.
            switch (below(12)) {
            case 0:
                doc.settleIndex();
                sawFolded = sawFolded ||
                            (doc.hitIndex().looseCount() == 0 && doc.hitIndex().treeCount() > 0);
                break;
            case 1:
            case 2:
            case 3:
            case 4:
                edit();
                break;
            case 5: {
                // The hover hides the art under the cursor for its second
                // test, then shows it again.
                ArtId id = pick(paths);
                // The path may have been hidden by an earlier edit, so its former state is put
                // back rather than simply showing it.
                const ai::int32 was = doc.art(id).userAttr & ai::kArtHidden;
                doc.setUserAttr(id, ai::kArtHidden, ai::kArtHidden);
                compared += agrees(probe(), coordinate(0.5, 6), ai::kSegmentHitRequest);
                doc.setUserAttr(id, ai::kArtHidden, was);
                break;
            }
            default:
                compared += agrees(probe(), coordinate(0.5, 6),
                                   below(2) ? ai::kAllHitRequest : ai::kSegmentHitRequest);
                sawLoose = sawLoose || doc.hitIndex().looseCount() > 0;
            }
        }
    }
    // Seven draws in twelve query, about 1050 of the 1800 steps, less the ambiguous ones. New odds
    // or a new seed must keep this count within reach.
    EXPECT_GT(compared, 1000);
    EXPECT_TRUE(sawLoose);
    EXPECT_TRUE(sawFolded);
}

// Many changes at once (more boxes than the loose set holds) are folded in
// at the next query; a few stay loose until the host settles the index.
TEST_F(HitIndexTest, FoldsLargeChangesAtOnceAndSmallOnesWhenSettled) {
    fresh(0);
    doc.settleIndex();
    EXPECT_EQ(doc.hitIndex().looseCount(), 0u);
    for (int i = 0; i < 3; ++i)
        doc.setSegments(paths[std::size_t(i)], randomSegments());
    // The index catches up when it is queried, so the loose count means something only after this
    // comparison.
    EXPECT_GT(compare(20), 10);
    EXPECT_GT(doc.hitIndex().looseCount(), 0u);
    // A path has at most five segments, so three changed paths can leave no more than 15 boxes
    // aside.
    EXPECT_LE(doc.hitIndex().looseCount(), 3u * 5u);
    doc.settleIndex();
    EXPECT_EQ(doc.hitIndex().looseCount(), 0u);
    EXPECT_GT(compare(20), 10);

    // The new paths have one to five segments each, enough together to pass the limit, so the next
    // query must fold them without a call to settleIndex.
    for (std::size_t i = 0; i < HitIndex::kLooseLimit; ++i)
        randomPath();
    EXPECT_GT(compare(20), 10);
    EXPECT_EQ(doc.hitIndex().looseCount(), 0u);
}

} // namespace
} // namespace platform
