// NaN and infinity never enter the document: every setter refuses them and
// changes nothing, and the curve routines end on whatever they are given.

#include "platform/document/Bezier.h"
#include "platform/document/Document.h"
#include "tests/document/ErrorCode.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace platform {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

// The group holds both the path and the text, so one transform of the group reaches both.
class NonFinite : public ::testing::Test {
protected:
    NonFinite() {
        group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
        path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
        doc.setSegments(path, {{{1, 1}, {0, 1}, {2, 1}, true}, {{5, 5}, {5, 5}, {5, 5}, true}});
        text = doc.newText(ai::PaintOrder::InsideOnTop, group, {1, 2});
    }

    // The call is refused and the document is as it was.
    void expectRefused(const char* what, const std::function<void()>& call) {
        // Copies and not references, so that a change made by the call shows up in the comparisons
        // below.
        const std::vector<ai::PathSegment> segments = doc.path(path).segments;
        const ai::PathStyle style = doc.path(path).style;
        const ai::RealPoint anchor = doc.text(text).anchor;
        const std::size_t count = doc.children(group).size();
        const std::uint64_t revision = doc.revision();
        EXPECT_EQ(codeOf(call), ai::kBadParameterErr) << what;
        EXPECT_EQ(doc.path(path).segments, segments) << what;
        EXPECT_EQ(doc.path(path).style.stroke.width, style.stroke.width) << what;
        EXPECT_EQ(doc.text(text).anchor, anchor) << what;
        EXPECT_EQ(doc.children(group).size(), count) << what;
        // An unchanged revision also speaks for state that is not compared above, such as the dash
        // array.
        EXPECT_EQ(doc.revision(), revision) << what;
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
    ArtId group{}, path{}, text{};
};

TEST_F(NonFinite, PathSetterRefusesEveryPointOfASegment) {
    struct Case {
        const char* what;
        ai::PathSegment segment;
    };
    const Case cases[] = {
        {"anchor NaN", {{kNan, 0}, {0, 0}, {0, 0}, true}},
        {"anchor infinite", {{0, -kInf}, {0, 0}, {0, 0}, true}},
        {"in NaN", {{0, 0}, {0, kNan}, {0, 0}, true}},
        {"out infinite", {{0, 0}, {0, 0}, {kInf, 0}, true}},
    };
    for (const Case& c : cases)
        expectRefused(c.what, [&] {
            // A valid segment comes first, so one bad coordinate in a later segment must reject
            // the whole list.
            doc.setSegments(path, {doc.path(path).segments[0], c.segment});
        });
    // The largest finite values are ordinary coordinates.
    EXPECT_EQ(codeOf([&] {
                  // Comes last because it succeeds and replaces both segments of the path.
                  doc.setSegments(path, {{{kMax, -kMax}, {0, 0}, {0, 0}, true}});
              }),
              ai::kNoErr);
}

TEST_F(NonFinite, TextAnchorsStylesAndTransformsRefuseThem) {
    expectRefused("new text", [&] { doc.newText(ai::PaintOrder::InsideOnTop, group, {kNan, 0}); });
    expectRefused("anchor", [&] { doc.setTextAnchor(text, {0, kInf}); });
    for (ai::Real bad : {kNan, kInf}) {
        ai::PathStyle style = doc.path(path).style;
        style.stroke.width = bad;
        expectRefused("stroke width", [&] { doc.setPathStyle(path, style); });
        // Read afresh, so the stroke width is valid again and the dash alone causes the refusal.
        style = doc.path(path).style;
        style.stroke.dash.array[2] = bad;
        expectRefused("dash", [&] { doc.setPathStyle(path, style); });
        expectRefused("current style", [&] { doc.setCurrentPathStyle(style); });
    }
    const ai::RealMatrix nan{kNan, 0, 0, 1, 0, 0};
    // The largest float is about 3.4e38: a coordinate of 1 still fits as 1e38, but 5 would become
    // 5e38. One overflowing segment is enough to refuse the transform of the whole group.
    const ai::RealMatrix huge{1e38f, 0, 0, 1e38f, 0, 0}; // 5 × 1e38 leaves the floats
    const ai::RealMatrix far{1, 0, 0, 1, kMax, 0};       // the anchor at 1 + max stays max
    expectRefused("NaN matrix", [&] { doc.transform(group, nan, 1, ai::kTransformObjects); });
    expectRefused("overflowing matrix",
                  [&] { doc.transform(group, huge, 1, ai::kTransformObjects); });
    // The matrix keeps its default value, so the line scale is the only bad argument.
    expectRefused("line scale", [&] { doc.transform(group, {}, kInf, ai::kScaleLines); });
    // Floats near the maximum are about 2e31 apart, so adding 1 rounds back to kMax, which is
    // finite and therefore accepted.
    doc.transform(path, far, 1, ai::kTransformObjects);
    EXPECT_EQ(doc.path(path).segments[0].p.h, kMax);
}

TEST(NonFiniteCurves, NearestPointAndLengthEndAtOnce) {
    const ai::RealBezier curves[] = {
        {{0, 0}, {kNan, 0}, {10, 10}, {20, 0}},
        {{0, 0}, {1, 1}, {2, 2}, {kInf, 0}},
        {{-kInf, 0}, {1, 1}, {2, 2}, {kInf, 0}},
    };
    for (const ai::RealBezier& c : curves) {
        // Bad input must show in the result as a non-finite number. The calls must also return: a
        // search that waits for a NaN error to become small would run forever.
        EXPECT_FALSE(std::isfinite(bezier::nearest(c, {1, 1}).distance));
        EXPECT_FALSE(std::isfinite(bezier::length(c)));
    }
    const ai::RealBezier ordinary{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_FALSE(std::isfinite(bezier::nearest(ordinary, {kNan, 1}).distance));
    // At t = 0.5 the curve is at h = (3 × 10 + 10) / 8 = 5 and v = (3 × 10 + 3 × 10) / 8 = 7.5,
    // which is the cursor, hence distance 0.
    EXPECT_NEAR(bezier::nearest(ordinary, {5, 7.5f}).distance, 0, 1e-3);
}

} // namespace
} // namespace platform
