/*
 * Drives a document through its suite interfaces and checks the error codes, output arguments and
 * handles that come back. DocumentSuites wraps one Document, so a change made through one suite is
 * seen by the others: a path made by the art suite gets its segments from the path suite and is
 * found again by walking down from its layer. Some tests also set or read the document directly,
 * to check that both sides agree. Failures arrive as codes, and several tests check what a failed
 * call leaves in its output argument. The math and Bézier tests at the end need no art.
 */
#include "platform/document/Document.h"
#include "platform/document/DocumentSuites.h"
#include "platform/document/HandleIds.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

class SuitesTest : public ::testing::Test {
protected:
    // AboveAll with a null reference puts the path at the front of the current layer. The check is
    // an EXPECT because googletest's ASSERT macros return without a value, which does not compile
    // in a function that returns one.
    ai::ArtHandle newPath() const {
        ai::ArtHandle art = nullptr;
        EXPECT_EQ(s.art().NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &art),
                  ai::kNoErr);
        return art;
    }
    ai::ArtHandle newText(ai::RealPoint anchor) const {
        ai::ArtHandle text = nullptr;
        EXPECT_EQ(s.textFrame().NewPointText(ai::PaintOrder::AboveAll, nullptr,
                                             ai::TextOrientation::Horizontal, anchor, &text),
                  ai::kNoErr);
        return text;
    }
    ai::LayerHandle current() const {
        ai::LayerHandle layer = nullptr;
        EXPECT_EQ(s.layer().GetCurrentLayer(&layer), ai::kNoErr);
        return layer;
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
    // Holds a pointer to doc, and doc is built from measurer, so the three members must keep this
    // order.
    DocumentSuites s{&doc};
};

// Bézier k runs from anchor k to k+1, so hit segment s (the curve ending at
// anchor s) is Bézier s−1 and the closing curve is the last one.
TEST_F(SuitesTest, BezierNumbersFollowTheirStartAnchor) {
    ai::ArtHandle art = newPath();
    // Each segment lists its anchor, incoming handle and outgoing handle. Bézier 0 therefore takes
    // (0, 0) and (1, 0) from segment 0, then (9, 0) and (10, 0) from segment 1.
    const ai::PathSegment segs[3] = {{{0, 0}, {0, 0}, {1, 0}, true},
                                     {{10, 0}, {9, 0}, {10, 1}, true},
                                     {{10, 10}, {10, 9}, {9, 10}, true}};
    // The count comes first, because SetPathSegments writes into segments that the count has made.
    ASSERT_EQ(s.path().SetPathSegmentCount(art, 3), ai::kNoErr);
    ASSERT_EQ(s.path().SetPathSegments(art, 0, 3, segs), ai::kNoErr);
    ai::RealBezier b;
    ASSERT_EQ(s.path().GetPathBezier(art, 0, &b), ai::kNoErr);
    EXPECT_EQ(b.p0, (ai::RealPoint{0, 0}));
    EXPECT_EQ(b.p1, (ai::RealPoint{1, 0}));
    EXPECT_EQ(b.p2, (ai::RealPoint{9, 0}));
    EXPECT_EQ(b.p3, (ai::RealPoint{10, 0}));
    ASSERT_EQ(s.path().GetPathBezier(art, 1, &b), ai::kNoErr);
    EXPECT_EQ(b.p3, (ai::RealPoint{10, 10}));
    EXPECT_EQ(s.path().GetPathBezier(art, 2, &b), ai::kBadParameterErr); // open: no closing curve
    // Closing adds the curve from the last anchor to the first, so three anchors have three curves
    // instead of two and number 2 becomes valid.
    ASSERT_EQ(s.path().SetPathClosed(art, true), ai::kNoErr);
    ASSERT_EQ(s.path().GetPathBezier(art, 2, &b), ai::kNoErr);
    EXPECT_EQ(b.p0, (ai::RealPoint{10, 10}));
    EXPECT_EQ(b.p3, (ai::RealPoint{0, 0}));
    EXPECT_EQ(s.path().GetPathBezier(art, -1, &b), ai::kBadParameterErr);
}

template <class S> void expectRegistered(SuiteRegistry& registry, const S& suite) {
    // Compares addresses: the registry must hand out the very object that DocumentSuites returns,
    // not a copy. The release balances the acquire, so nothing is still held when removeFrom runs.
    const S* acquired = nullptr;
    EXPECT_EQ(ai::AcquireSuite(&registry, &acquired), ai::kNoErr) << S::kName;
    EXPECT_EQ(acquired, &suite) << S::kName;
    ai::ReleaseSuite<S>(&registry);
}

TEST_F(SuitesTest, RegistersEverySuiteByNameAndVersion) {
    SuiteRegistry registry;
    s.registerInto(registry);
    expectRegistered(registry, s.art());
    expectRegistered(registry, s.path());
    expectRegistered(registry, s.pathStyle());
    expectRegistered(registry, s.layer());
    expectRegistered(registry, s.tag());
    expectRegistered(registry, s.transformArt());
    expectRegistered(registry, s.hitTest());
    expectRegistered(registry, s.documentView());
    expectRegistered(registry, s.textFrame());
    expectRegistered(registry, s.textRange());
    expectRegistered(registry, s.textPaint());
    expectRegistered(registry, s.realMath());
    expectRegistered(registry, s.realBezier());
    s.removeFrom(registry);
    const void* suite = nullptr;
    // One suite stands for the others here; after removal its name and version must no longer be
    // found.
    EXPECT_EQ(registry.AcquireSuite(ai::ArtSuite::kName, ai::ArtSuite::kVersion, &suite),
              ai::kSuiteNotFoundErr);
}

TEST_F(SuitesTest, NewArtFailsOnLockedOrHiddenLayers) {
    struct Case {
        bool locked, visible;
        ai::Err expected;
    } cases[] = {
        {false, true, ai::kNoErr}, {true, true, ai::kLockedErr}, {false, false, ai::kLockedErr}};
    // Both flags are set in each round, so no case inherits the state of the one before. Either
    // flag alone stops new art, and a hidden layer gives the same kLockedErr as a locked one.
    for (const Case& c : cases) {
        s.layer().SetLayerLocked(current(), c.locked);
        s.layer().SetLayerVisible(current(), c.visible);
        ai::ArtHandle art = nullptr;
        EXPECT_EQ(s.art().NewArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, nullptr, &art),
                  c.expected);
        EXPECT_EQ(s.textFrame().NewPointText(ai::PaintOrder::InsideOnTop, nullptr,
                                             ai::TextOrientation::Horizontal, {0, 0}, &art),
                  c.expected);
        bool editable = false;
        s.layer().GetLayerEditable(current(), &editable);
        // The editable flag must agree with creation: true just when the layer is visible and
        // unlocked.
        EXPECT_EQ(editable, c.expected == ai::kNoErr);
    }
    ai::ArtHandle art = nullptr;
    // The last case left the layer hidden. Undoing that makes sure the errors below come from the
    // arguments and not from the layer.
    s.layer().SetLayerLocked(current(), false);
    s.layer().SetLayerVisible(current(), true);
    // Text comes from NewPointText, which takes an anchor; NewArt refuses the type.
    EXPECT_EQ(s.art().NewArt(ai::ArtType::Text, ai::PaintOrder::AboveAll, nullptr, &art),
              ai::kBadParameterErr);
    EXPECT_EQ(s.art().NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, nullptr),
              ai::kBadParameterErr);
}

TEST_F(SuitesTest, WalksTheTreeFromTheLayer) {
    ai::ArtHandle back = newPath();
    ai::ArtHandle front = newPath();
    // The variable end starts as back, so finding it null later proves that GetArtSibling writes
    // null after the last child. Newer art lies in front, so the walk gives front and then back.
    ai::ArtHandle layerGroup = nullptr, first = nullptr, next = nullptr, end = back,
                  parent = nullptr;
    s.layer().GetFirstArtOfLayer(current(), &layerGroup);
    s.art().GetArtFirstChild(layerGroup, &first);
    s.art().GetArtSibling(first, &next);
    s.art().GetArtSibling(next, &end);
    s.art().GetArtParent(front, &parent);
    EXPECT_EQ(first, front);
    EXPECT_EQ(next, back);
    EXPECT_EQ(end, nullptr);
    EXPECT_EQ(parent, layerGroup);
    ai::ArtType type;
    s.art().GetArtType(layerGroup, &type);
    // The root of a layer's art is itself art, of type Layer, which is why it can be the parent of
    // front.
    EXPECT_EQ(type, ai::ArtType::Layer);
}

TEST_F(SuitesTest, ValidArtSearchesTheCurrentLayerUnlessAskedForAll) {
    ai::ArtHandle art = newPath();
    ai::LayerHandle other = nullptr;
    ASSERT_EQ(s.layer().InsertLayer(current(), ai::LayerOrder::Above, &other), ai::kNoErr);
    // The path stays in the first layer, so a search of the current layer no longer finds it;
    // passing true searches the other layers too.
    ASSERT_EQ(s.layer().SetCurrentLayer(other), ai::kNoErr);
    EXPECT_TRUE(s.art().ValidArt(art, true));
    EXPECT_FALSE(s.art().ValidArt(art, false));
}

TEST_F(SuitesTest, LayersByOrderAndTitle) {
    ai::LayerHandle first = current(), above = nullptr, below = nullptr, found = nullptr;
    s.layer().InsertLayer(first, ai::LayerOrder::Above, &above);
    s.layer().InsertLayer(first, ai::LayerOrder::Below, &below);
    // Layers are numbered from 0, front to back, whatever the order in which they were inserted.
    ai::LayerHandle expected[] = {above, first, below};
    ai::int32 count = 0;
    s.layer().CountLayers(&count);
    ASSERT_EQ(count, 3);
    for (ai::int32 i = 0; i < count; ++i) {
        ai::LayerHandle l = nullptr;
        s.layer().GetNthLayer(i, &l);
        EXPECT_EQ(l, expected[i]) << i;
    }
    ai::LayerHandle l = nullptr;
    EXPECT_EQ(s.layer().GetNthLayer(3, &l), ai::kBadParameterErr);
    // Default titles count layers by creation and not by position: below was created third.
    EXPECT_EQ(s.layer().GetLayerByTitle(&found, "Calque 3"), ai::kNoErr);
    EXPECT_EQ(found, below);
    EXPECT_EQ(s.layer().GetLayerByTitle(&found, "Étiquettes"), ai::kNotFoundErr);
    // A failed search clears the output, which still held below from the search before.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(s.layer().SetLayerTitle(below, "Étiquettes"), ai::kNoErr);
    EXPECT_EQ(s.layer().GetLayerByTitle(&found, "Étiquettes"), ai::kNoErr);
    EXPECT_EQ(found, below);
}

TEST_F(SuitesTest, SegmentCountsAndRanges) {
    ai::ArtHandle path = newPath();
    ai::PathSegment a{{1, 2}, {0, 2}, {3, 2}, false};
    EXPECT_EQ(s.path().SetPathSegmentCount(path, 3), ai::kNoErr);
    EXPECT_EQ(s.path().SetPathSegments(path, 1, 1, &a), ai::kNoErr);
    ai::PathSegment got[3];
    ASSERT_EQ(s.path().GetPathSegments(path, 0, 3, got), ai::kNoErr);
    // Growing the count adds default segments, and writing index 1 leaves its neighbours alone.
    EXPECT_EQ(got[0], ai::PathSegment{});
    EXPECT_EQ(got[1], a);

    ai::PathSegment untouched[2] = {a, a};
    // Asks for segments 2 and 3 of a path that ends at 2. The call fails as a whole, so not even
    // segment 2 is copied.
    EXPECT_EQ(s.path().GetPathSegments(path, 2, 2, untouched), ai::kBadParameterErr);
    EXPECT_EQ(untouched[0], a);
    EXPECT_EQ(s.path().SetPathSegments(path, -1, 1, &a), ai::kBadParameterErr);
    EXPECT_EQ(s.path().SetPathSegmentCount(path, -1), ai::kBadParameterErr);
    EXPECT_EQ(s.path().SetPathSegmentCount(path, 1), ai::kNoErr);
    ai::int16 count = 0;
    s.path().GetPathSegmentCount(path, &count);
    EXPECT_EQ(count, 1);

    ai::ArtHandle text = newText({0, 0});
    // A valid handle to the wrong kind of art gives kWrongTypeErr, which callers can tell from the
    // kBadParameterErr of a bad range.
    EXPECT_EQ(s.path().GetPathSegmentCount(text, &count), ai::kWrongTypeErr);
    ai::PathStyle style;
    EXPECT_EQ(s.pathStyle().GetPathStyle(text, &style), ai::kWrongTypeErr);
}

TEST_F(SuitesTest, NewPathsTakeTheCurrentStyle) {
    ai::PathStyle current, style;
    s.pathStyle().GetCurrentPathStyle(&current);
    EXPECT_TRUE(current.fillPaint);
    EXPECT_EQ(current.fill.color.g.gray, 0);
    EXPECT_EQ(current.stroke.color.g.gray, 1);
    EXPECT_EQ(current.stroke.width, 1);
    // The new path is never given a style of its own, so matching colours must come from the
    // current style.
    s.pathStyle().GetPathStyle(newPath(), &style);
    EXPECT_EQ(style.stroke.color, current.stroke.color);
    EXPECT_EQ(style.fill.color, current.fill.color);
}

TEST_F(SuitesTest, StringTagsOnly) {
    ai::ArtHandle art = newPath();
    std::string value = "unchanged";
    EXPECT_EQ(s.tag().GetTag(art, "lab", ai::kTagString, &value), ai::kNotFoundErr);
    // Unlike a failed search by layer title, a missing tag leaves the output untouched.
    EXPECT_EQ(value, "unchanged");
    EXPECT_EQ(s.tag().SetTag(art, "lab", "integer", "1"), ai::kBadParameterErr);
    EXPECT_EQ(s.tag().SetTag(art, "lab", ai::kTagString, "jj"), ai::kNoErr);
    EXPECT_EQ(s.tag().SetTag(art, "FlEl", ai::kTagString, "jj"), ai::kNoErr);
    EXPECT_EQ(s.tag().GetTag(art, "lab", ai::kTagString, &value), ai::kNoErr);
    EXPECT_EQ(value, "jj");
    ai::int32 count = 0;
    s.tag().CountTags(art, &count);
    EXPECT_EQ(count, 2);
    std::string name;
    // Two tags have the indices 0 and 1, so 2 is just past the end.
    EXPECT_EQ(s.tag().GetNthTag(art, 2, &name), ai::kBadParameterErr);
    EXPECT_EQ(s.tag().RemoveTag(art, "lab"), ai::kNoErr);
    // Removing a tag that is absent succeeds, so callers need not look first. With "lab" gone,
    // "FlEl" is at index 0.
    EXPECT_EQ(s.tag().RemoveTag(art, "FlPo"), ai::kNoErr);
    EXPECT_EQ(s.tag().GetNthTag(art, 0, &name), ai::kNoErr);
    EXPECT_EQ(name, "FlEl");
}

TEST_F(SuitesTest, ARangeCoversTheWholeTextOfItsFrame) {
    ai::ArtHandle text = newText({100, 50});
    ai::TextRangeRef range = nullptr;
    ASSERT_EQ(s.textFrame().GetTextRange(text, &range), ai::kNoErr);
    s.textRange().InsertAfter(range, "ab");
    // The same range is used again and covers the text added so far, so "cd" lands after "ab".
    s.textRange().InsertAfter(range, "cd");
    std::string contents;
    s.textRange().GetContents(range, &contents);
    EXPECT_EQ(contents, "abcd");

    ai::TextPaint red;
    s.textPaint().ColorToTextPaint({ai::ColorTag::Three, {}, {}, {1, 0, 0}}, &red);
    ai::CharFeatures chars;
    chars.fillColor = red;
    chars.fontSize = 10;
    chars.baselineShift = 10 / -3.0f;
    chars.font = fontKeyOf(4);
    ai::ParaFeatures para;
    para.justification = ai::Justification::Center;
    ASSERT_EQ(s.textRange().SetLocalCharFeatures(range, chars), ai::kNoErr);
    ASSERT_EQ(s.textRange().SetLocalParaFeatures(range, para), ai::kNoErr);

    ai::CharFeatures got;
    s.textRange().GetCharFeatures(range, &got);
    EXPECT_EQ(got.fillColor->color, red.color);
    EXPECT_EQ(got.font, fontKeyOf(4));
    // Tracking was not among the features set, yet it reads back with a value, 0.
    EXPECT_EQ(got.tracking, 0);
    // The font key and the document's index are two forms of one value: fontKeyOf(4) is stored as
    // 4.
    EXPECT_EQ(doc.text(toArtId(text)).chars.fontIndex, 4);
    ai::RealRect bounds;
    s.art().GetArtBounds(text, &bounds);
    // Four characters at size 10 are 20 wide and centred on 100, which gives 90 to 110. The top is
    // the anchor at 50, lowered by the shift of 10 / 3 and raised by an ascent of 7.5, about
    // 54.17.
    EXPECT_FLOAT_EQ(bounds.left, 90);
    EXPECT_FLOAT_EQ(bounds.right, 110);
    EXPECT_FLOAT_EQ(bounds.top, 50 - 10 / 3.0f + 7.5f);

    // Emptied, the frame keeps its features for what comes next.
    s.textRange().Remove(range);
    s.textRange().GetContents(range, &contents);
    EXPECT_EQ(contents, "");
    s.textRange().InsertAfter(range, "z");
    s.textRange().GetCharFeatures(range, &got);
    EXPECT_EQ(*got.fontSize, 10);
    ai::RealPoint anchor;
    s.textFrame().GetPointTextAnchor(text, &anchor);
    // Neither the edits nor the centring move the anchor; centring changes just the bounds around
    // it.
    EXPECT_EQ(anchor, (ai::RealPoint{100, 50}));

    // Emptied first, so that the null font is the only feature in the call and must be the cause
    // of the refusal.
    chars = {};
    chars.font = nullptr;
    EXPECT_EQ(s.textRange().SetLocalCharFeatures(range, chars), ai::kBadParameterErr);
    // Released before the variable is reused as the output of the next call.
    s.textRange().Release(range);
    EXPECT_EQ(s.textFrame().GetTextRange(newPath(), &range), ai::kWrongTypeErr);
    EXPECT_EQ(s.textFrame().NewPointText(ai::PaintOrder::AboveAll, nullptr,
                                         ai::TextOrientation::Vertical, {0, 0}, &text),
              ai::kBadParameterErr);
}

TEST_F(SuitesTest, HitRefsAlwaysComeAndReadAsNoHitWhenMissing) {
    ai::HitRef hit = nullptr;
    // The document has no art, so this misses. The call still succeeds and gives a ref, which has
    // to be released like that of a hit.
    ASSERT_EQ(s.hitTest().HitTest(nullptr, {5, 5}, 2, ai::kSegmentHitRequest, &hit), ai::kNoErr);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(s.hitTest().IsHit(hit));
    EXPECT_EQ(s.hitTest().GetHitType(hit), ai::kNothingHit);
    EXPECT_EQ(s.hitTest().GetHitPoint(hit), (ai::RealPoint{5, 5}));
    s.hitTest().ReleaseHitRef(hit);
    // While held, the ref of a miss gave the cursor (5, 5); once released it reads as the default
    // point.
    EXPECT_EQ(s.hitTest().GetHitPoint(hit), (ai::RealPoint{}));
    EXPECT_EQ(s.hitTest().HitTest(nullptr, {5, 5}, 2, 4, &hit), ai::kBadParameterErr);
    // An unknown request clears the output, which still held the released ref.
    EXPECT_EQ(hit, nullptr);
}

TEST_F(SuitesTest, ViewMapsArtworkToPixels) {
    // A null view stands for the main view, so both rounds expect the same numbers.
    const ai::DocumentView views[] = {nullptr, DocumentSuites::mainView()};
    doc.view().setSize(200, 100);
    for (ai::DocumentView view : views) {
        ASSERT_EQ(s.documentView().SetDocumentViewZoom(view, 2), ai::kNoErr);
        ASSERT_EQ(s.documentView().SetDocumentViewCenter(view, {50, 50}), ai::kNoErr);
        ai::Point p;
        s.documentView().ArtworkPointToViewPoint(view, {60, 40}, &p);
        // Artwork v grows upwards and view v downwards, around the centre pixel (100, 50): 100 +
        // (60 − 50) × 2 = 120 and 50 + (50 − 40) × 2 = 70.
        EXPECT_EQ(p, (ai::Point{120, 70}));
        ai::RealPoint back;
        s.documentView().ViewPointToArtworkPoint(view, p, &back);
        EXPECT_EQ(back, (ai::RealPoint{60, 40}));
        ai::RealRect bounds;
        s.documentView().GetDocumentViewBounds(view, &bounds);
        // At zoom 2, 200 × 100 pixels show 100 × 50 artwork units around (50, 50): h from 0 to
        // 100, and v from 75 at the top to 25 at the bottom.
        EXPECT_EQ(bounds, (ai::RealRect{0, 75, 100, 25}));
        ai::Rect rect;
        s.documentView().ArtworkRectToViewRect(view, bounds, &rect);
        EXPECT_EQ(rect, (ai::Rect{0, 0, 200, 100}));
    }
    EXPECT_EQ(s.documentView().SetDocumentViewZoom(nullptr, 0), ai::kBadParameterErr);
    ai::Real zoom = 0;
    EXPECT_EQ(s.documentView().GetDocumentViewZoom(handleOf<ai::DocumentView>(7), &zoom),
              ai::kNoSuchObjectErr);
}

TEST_F(SuitesTest, RealMath) {
    const ai::RealMathSuite& m = s.realMath();
    ai::RealPoint p;
    m.PointPolar(2, m.DegreeToRadian(90), &p);
    EXPECT_NEAR(p.h, 0, 1e-6);
    EXPECT_FLOAT_EQ(p.v, 2);
    // The angle is that of the direction from the first point to the second: (−1, 1) points to
    // 135°.
    EXPECT_FLOAT_EQ(m.RadianToDegree(m.PointAngle({1, 1}, {0, 2})), 135);
    EXPECT_FLOAT_EQ(m.PointLength({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(m.AlignToMultiple(50, 45, true), 90);
    EXPECT_FLOAT_EQ(m.AlignToMultiple(50, 45, false), 45);
    // Rounding up goes towards plus infinity and not away from zero, so −50 gives −45 and not −90.
    // A multiple of 0 leaves the value as it is.
    EXPECT_FLOAT_EQ(m.AlignToMultiple(-50, 45, true), -45);
    EXPECT_FLOAT_EQ(m.AlignToMultiple(7, 0, true), 7);

    // Translate, then scale: (1, 0) → (11, 0) → (22, 0).
    ai::RealMatrix t;
    m.SetMatrixTranslate(&t, 10, 0);
    // The scale applies after what the matrix already does, so it also doubles the translation.
    // Scaling first would give 1 × 2 + 10 = 12.
    m.ConcatMatrixScale(&t, 2, 2);
    m.TransformPoint(t, {1, 0}, &p);
    EXPECT_EQ(p, (ai::RealPoint{22, 0}));
    ai::RealMatrix r, both;
    m.SetMatrixRotate(&r, ai::Real(ai::kPi / 2));
    m.ConcatMatrix(r, t, &both); // rotate first: (1, 0) → (0, 1) → (10, 1) → (20, 2)
    m.TransformPoint(both, {1, 0}, &p);
    // The cosine of a rounded π / 2 is not exactly 0, so these checks allow a small error where
    // the pure translate and scale above did not.
    EXPECT_NEAR(p.h, 20, 1e-5);
    EXPECT_NEAR(p.v, 2, 1e-5);
}

TEST_F(SuitesTest, RealBezier) {
    const ai::RealBezierSuite& b = s.realBezier();
    // Evenly spaced control points on a straight line, so the length is simply the distance
    // between the ends.
    const ai::RealBezier line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_FLOAT_EQ(b.Length(line), 3);
    const double k = 0.5522847498;
    // A quarter of the unit circle, whose length must come close to π / 2 ≈ 1.571.
    const ai::RealBezier quarter{{1, 0}, {1, ai::Real(k)}, {ai::Real(k), 1}, {0, 1}};
    EXPECT_NEAR(b.Length(quarter), ai::kPi / 2, 1e-3);
    ai::RealBezier before, after;
    ai::RealPoint mid;
    b.Divide(quarter, 0.25f, &before, &after);
    b.Evaluate(quarter, 0.25f, &mid);
    EXPECT_EQ(before.p0, quarter.p0);
    // Compared exactly: both parts must meet at the very point that Evaluate gives, so that a
    // divided curve has no gap.
    EXPECT_EQ(before.p3, mid);
    EXPECT_EQ(after.p0, mid);
    EXPECT_EQ(after.p3, quarter.p3);
    // Dividing must not change the shape, so the two lengths add up to the whole.
    EXPECT_NEAR(b.Length(before) + b.Length(after), b.Length(quarter), 1e-5);
}

} // namespace
} // namespace platform
