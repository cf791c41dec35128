/*
 * Builds one small scene of paths and text and checks what Document::hitTest reports for a cursor
 * near it: the kind of hit, the art, the segment, the point and the curve parameter. The fixture
 * creates the art from back to front before each test. The table of cases queries that scene
 * unchanged, while several single tests change attributes, layers or art and query again. The
 * expected results rest on three rules: anchors beat segments, front beats back, and within one
 * art the nearest curve wins.
 */
#include "host/RealMathSuite.h"
#include "platform/document/Bezier.h"
#include "platform/document/Document.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// Both handles sit on the anchor, so the curve between two such segments is a straight line and
// distances can be worked out by hand.
ai::PathSegment at(ai::Real h, ai::Real v) {
    return {{h, v}, {h, v}, {h, v}, true};
}

// Front to back:
//   text  "abcd", size 10, anchor (300, 300): bounds 300…320 × 297.5…307.5
//   post  a vertical line at h = 97 from v = −20 to 20
//   front a vertical line at h = 50 from v = −50 to 150, across the square
//   back  the closed, filled square (0, 0) (100, 0) (100, 100) (0, 100); its
//         closing curve, segment 0, is the left side
//   hidden a line from (200, 0) to (300, 0) with user attribute kArtHidden
class HitTest : public ::testing::Test {
protected:
    // Creation order is stacking order: each piece goes above the earlier ones, so hidden ends up
    // at the back and text at the front. Reordering these calls changes which art the cases should
    // find.
    void SetUp() override {
        hidden = path({at(200, 0), at(300, 0)});
        doc.setUserAttr(hidden, ai::kArtHidden, ai::kArtHidden);
        back = path({at(0, 0), at(100, 0), at(100, 100), at(0, 100)});
        doc.setClosed(back, true);
        front = path({at(50, -50), at(50, 150)});
        post = path({at(97, -20), at(97, 20)});
        text = doc.newText(ai::PaintOrder::AboveAll, ArtId::None, {300, 300});
        doc.setTextContents(text, "abcd");
        CharStyle chars;
        chars.size = 10;
        doc.setCharStyle(text, chars);
    }

    ArtId path(std::vector<ai::PathSegment> segments, ArtId group = ArtId::None) {
        ArtId id = group == ArtId::None
                       ? doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None)
                       : doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
        doc.setSegments(id, std::move(segments));
        return id;
    }

    // Request 11 finds anchors and segments but neither fills nor text; request 0 also finds
    // those.
    HitResult hit(ai::RealPoint p, double tolerance = 2, ai::int32 request = 11) const {
        return doc.hitTest(ArtId::None, p, tolerance, request);
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
    ArtId hidden, back, front, post, text;
};

struct HitCase {
    const char* name;
    ai::RealPoint point;
    double tolerance;
    ai::int32 request;
    ai::int32 type;
    // An index and not an ArtId, because the table is built before SetUp has created any art.
    int art; // 0 none, 1 back, 2 front, 3 post, 4 text
    int segment;
    ai::RealPoint expectedPoint;
};

class HitCases : public HitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitCases, FindsTheRightArt) {
    const HitCase& c = GetParam();
    const ArtId arts[] = {ArtId::None, back, front, post, text};
    HitResult r = hit(c.point, c.tolerance, c.request);
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(r.art, arts[c.art]);
    EXPECT_EQ(r.segment, c.segment);
    EXPECT_NEAR(r.point.h, c.expectedPoint.h, 1e-4);
    EXPECT_NEAR(r.point.v, c.expectedPoint.v, 1e-4);
    if (r.type == ai::kSegmentHit) {
        // The parameter names the reported point on the reported curve.
        ai::RealPoint onCurve = bezier::evaluate(doc.curve(r.art, r.segment), r.t);
        EXPECT_NEAR(onCurve.h, r.point.h, 1e-3);
        EXPECT_NEAR(onCurve.v, r.point.v, 1e-3);
    }
}

// At (98, 0) the post is in front and 1 away, the corner (100, 0) of back is 2 away, yet the
// anchor wins. At (50.5, 100.5) front and back are both 0.5 away, so stacking decides. The
// tolerance is inclusive: distance 3 hits at tolerance 3, 3.01 does not. A miss returns no art,
// segment 0 and the cursor itself. googletest needs the case names to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Scene, HitCases,
    ::testing::Values(
        HitCase{"ClosingCurveIsSegmentZero", {0.5f, 30}, 2, 11, ai::kSegmentHit, 1, 0, {0, 30}},
        HitCase{
            "OpenPathCurveEndingAtAnchorOne", {51, 120}, 2, 11, ai::kSegmentHit, 2, 1, {50, 120}},
        HitCase{"AnchorGivesItsIndex", {100.5f, 99}, 2, 11, ai::kAnchorHit, 1, 2, {100, 100}},
        HitCase{"FrontSegmentOverBackSegment",
                {50.5f, 100.5f},
                2,
                11,
                ai::kSegmentHit,
                2,
                1,
                {50, 100.5f}},
        HitCase{"BackAnchorOverFrontSegment", {98, 0}, 3, 11, ai::kAnchorHit, 1, 1, {100, 0}},
        HitCase{"SegmentAtExactlyTheTolerance", {-3, 50}, 3, 11, ai::kSegmentHit, 1, 0, {0, 50}},
        HitCase{"SegmentJustBeyondTheTolerance",
                {-3.01f, 50},
                3,
                11,
                ai::kNothingHit,
                0,
                0,
                {-3.01f, 50}},
        HitCase{"AnchorAtExactlyTheTolerance", {0, -3}, 3, 11, ai::kAnchorHit, 1, 0, {0, 0}},
        HitCase{"FillForKindZero", {25, 25}, 2, 0, ai::kFillHit, 1, 0, {25, 25}},
        HitCase{"NoFillForKindEleven", {25, 25}, 2, 11, ai::kNothingHit, 0, 0, {25, 25}},
        HitCase{"TextForKindZero", {310, 300}, 2, 0, ai::kTextHit, 4, 0, {310, 300}},
        HitCase{"TextWithinTheTolerance", {321.5f, 300}, 2, 0, ai::kTextHit, 4, 0, {321.5f, 300}},
        HitCase{"NoTextForKindEleven", {310, 300}, 2, 11, ai::kNothingHit, 0, 0, {310, 300}},
        HitCase{"SegmentsBeforeFills", {49, 25}, 2, 0, ai::kSegmentHit, 2, 1, {50, 25}},
        HitCase{"HiddenArtIsSkipped", {250, 0.5f}, 2, 0, ai::kNothingHit, 0, 0, {250, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, TheHiddenBitSkipsArtOnlyWhileSet) {
    doc.setUserAttr(front, ai::kArtHidden, ai::kArtHidden);
    // The top side of back is also 0.5 from this point, so back is found once front is hidden.
    EXPECT_EQ(hit({50.5f, 100.5f}).art, back);
    // The second argument selects the bits to change and the third gives their values, so 0 clears
    // the flag.
    doc.setUserAttr(front, ai::kArtHidden, 0);
    EXPECT_EQ(hit({50.5f, 100.5f}).art, front);
    doc.setUserAttr(hidden, ai::kArtHidden, 0);
    EXPECT_EQ(hit({250, 0.5f}).art, hidden);
}

TEST_F(HitTest, LockedArtAndArtInHiddenOrLockedGroupsIsSkipped) {
    doc.setUserAttr(front, ai::kArtLocked, ai::kArtLocked);
    // At v = 120 back is 20 away, so nothing takes the place of the locked path.
    EXPECT_EQ(hit({50.5f, 120}).type, ai::kNothingHit);

    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    ArtId inner = path({at(500, 0), at(600, 0)}, group);
    EXPECT_EQ(hit({550, 1}).art, inner);
    // Only the group gets the flag; inner is skipped because of its parent.
    doc.setUserAttr(group, ai::kArtHidden, ai::kArtHidden);
    EXPECT_EQ(hit({550, 1}).type, ai::kNothingHit);
}

TEST_F(HitTest, HiddenAndLockedLayersAreSkipped) {
    LayerId top = doc.newLayer();
    doc.setCurrentLayer(top);
    ArtId cover = path({at(-10, 30), at(10, 30)});
    EXPECT_EQ(hit({0, 30}).art, cover);
    doc.setLayerLocked(top, true);
    EXPECT_EQ(hit({0, 30}).art, back);
    // Unlocked before it is hidden, so that each flag is shown to be enough alone.
    doc.setLayerLocked(top, false);
    doc.setLayerVisible(top, false);
    EXPECT_EQ(hit({0, 30}).art, back);
    doc.setLayerVisible(top, true);
    EXPECT_EQ(hit({0, 30}).art, cover);
}

TEST_F(HitTest, TheNearestCurveOfOneArtWins) {
    // Both the bottom side (segment 1) and the left side (segment 0) lie
    // within the tolerance, the corner anchor just beyond; the bottom is nearer.
    HitResult r = hit({4, 1}, 4.1);
    EXPECT_EQ(r.type, ai::kSegmentHit);
    // The corner is √17 ≈ 4.123 away, so no anchor is in range. The left side is 4 away and the
    // bottom 1; taking the first curve in range would give segment 0.
    EXPECT_EQ(r.segment, 1);
}

TEST_F(HitTest, AScopedTestLooksAtThatArtOnly) {
    HitResult r = doc.hitTest(back, {50.5f, 100.5f}, 2, 11);
    EXPECT_EQ(r.art, back);
    // Segment 3 runs from (100, 100) to (0, 100), the top side. The path front is equally near and
    // lies above, but is out of scope.
    EXPECT_EQ(r.segment, 3);
    EXPECT_EQ(doc.hitTest(post, {50, 100}, 2, 11).type, ai::kNothingHit);
}

TEST_F(HitTest, CurvedSegmentsReportTheirNearestPoint) {
    // A quarter circle of radius 50 about the origin; the cursor at 45°,
    // radius 51, is 1 from the curve's point at radius 50.
    const double k = 0.5522847498 * 50;
    // The handles follow the tangents at both ends, with the usual length of about 0.5523 × radius
    // for a quarter circle.
    ArtId arc = path({{{50, 0}, {50, 0}, {50, ai::Real(k)}, false},
                      {{0, 50}, {ai::Real(k), 50}, {0, 50}, false}});
    const double c = std::cos(ai::kPi / 4);
    HitResult r = hit({ai::Real(51 * c), ai::Real(51 * c)}, 2);
    ASSERT_EQ(r.art, arc);
    EXPECT_EQ(r.type, ai::kSegmentHit);
    // The cursor lies on the arc's axis of symmetry, so the nearest point is halfway along, where
    // h = v.
    EXPECT_NEAR(r.t, 0.5, 1e-3);
    EXPECT_NEAR(std::hypot(r.point.h, r.point.v), 50, 0.02);
    EXPECT_NEAR(r.point.h, r.point.v, 1e-3);
}

// One segment makes no curve, so only the anchor can be hit.
TEST_F(HitTest, APathOfOneSegmentIsHitAtItsAnchor) {
    ArtId dot = path({at(700, 700)});
    HitResult r = hit({701, 700});
    EXPECT_EQ(r.art, dot);
    EXPECT_EQ(r.type, ai::kAnchorHit);
    EXPECT_EQ(r.segment, 0);
}

TEST_F(HitTest, UnknownRequestsAndScopesFail) {
    EXPECT_THROW(doc.hitTest(ArtId::None, {0, 0}, 2, 3), ai::Error);
    EXPECT_THROW(doc.hitTest(ArtId{12345}, {0, 0}, 2, 11), ai::Error);
    // A negative or NaN tolerance is a miss and not an error, unlike an unknown request or art.
    // The point lies exactly on the left side of back, so the tolerance alone causes the miss.
    EXPECT_EQ(doc.hitTest(ArtId::None, {0, 30}, -1, 11).type, ai::kNothingHit);
    EXPECT_EQ(doc.hitTest(ArtId::None, {0, 30}, std::nan(""), 11).type, ai::kNothingHit);
}

} // namespace
} // namespace platform
