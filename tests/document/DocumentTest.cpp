/*
 * Exercises the document model directly, without the suites: layers, paint order, disposal,
 * bounds, transforms, curve numbering, change notices and snapshots. Most tests build a little art
 * on the current layer of a fresh document, change it and compare what the document then reports.
 * Failures are read through codeOf, which turns a thrown error into its code. Sibling order is
 * checked through the fixture's children(), which compares the forward list, the backward links
 * and inFront with each other.
 */
#include "platform/document/Document.h"
#include "tests/document/ErrorCode.h"
#include "tests/document/FakeMeasurer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Both control points sit on the anchor, so curves between two such segments are straight lines
// and their bounds are those of the anchors.
ai::PathSegment at(ai::Real h, ai::Real v) {
    return {{h, v}, {h, v}, {h, v}, true};
}

class DocumentTest : public ::testing::Test {
protected:
    // New art placed with AboveAll or BelowAll becomes a child of this group, so it is the parent
    // that most order checks look at.
    ArtId layerGroup() const { return doc.layer(doc.currentLayer()).group; }
    // Children, checked against the prior links walked from the back.
    std::vector<ArtId> children(ArtId parent) const {
        // The list is read in both directions because an insertion or a removal may mend one link
        // and miss the other. Use this helper rather than doc.children when a test changes the
        // order.
        std::vector<ArtId> front = doc.children(parent);
        std::vector<ArtId> back;
        // The walk starts at the back, so each art is put at the start of the vector and the
        // result comes out front to back like the other list.
        for (ArtId a = doc.art(parent).lastChild; a != ArtId::None; a = doc.priorSibling(a))
            back.insert(back.begin(), a);
        EXPECT_EQ(front, back);
        // Neighbours must also compare correctly through inFront, which catches order keys that
        // disagree with the links.
        for (std::size_t i = 1; i < front.size(); ++i)
            EXPECT_TRUE(doc.inFront(front[i - 1], front[i]));
        return front;
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
};

// New text starts in the font the measurer calls the host's default.
TEST(DocumentFonts, NewTextStartsInTheDefaultFont) {
    // The index 3 differs from zero, so a text that ignored the measurer and kept a zero index
    // would fail. The metrics play no part here.
    struct FourthFont final : TextMeasurer {
        LineMetrics measure(const std::string&, int, double, double) const override { return {}; }
        int defaultFont() const override { return 3; }
    } measurer;
    Document doc{measurer};
    const ArtId text = doc.newText(ai::PaintOrder::AboveAll, ArtId::None, {10, 20});
    EXPECT_EQ(doc.text(text).chars.fontIndex, 3);
}

TEST_F(DocumentTest, NewDocumentHasOneEditableLayerCalque1) {
    ASSERT_EQ(doc.layerCount(), 1u);
    const Layer& l = doc.layerAt(0);
    EXPECT_EQ(l.title, "Calque 1");
    EXPECT_EQ(doc.currentLayer(), l.id);
    EXPECT_TRUE(l.visible);
    EXPECT_FALSE(l.locked);
    EXPECT_EQ(doc.art(l.group).type, ai::ArtType::Layer);
    EXPECT_EQ(doc.layerOf(l.group), l.id);
}

// A new layer goes to index 0, in front of the others, so the titles read 3, 2, 1 from the front.
TEST_F(DocumentTest, NewLayersGoOnTopWithTheSmallestFreeNumber) {
    LayerId second = doc.newLayer();
    LayerId third = doc.newLayer();
    EXPECT_EQ(doc.layerAt(0).id, third);
    EXPECT_EQ(doc.layerAt(0).title, "Calque 3");
    EXPECT_EQ(doc.layerAt(1).title, "Calque 2");
    EXPECT_EQ(doc.layerAt(2).title, "Calque 1");
    // Removing "Calque 2" leaves 1 and 3 in use. The next layer must then take 2, not 4 from a
    // running count and not 3 from the number of layers.
    doc.deleteLayer(second);
    EXPECT_EQ(doc.layer(doc.newLayer()).title, "Calque 2");
    EXPECT_EQ(doc.layerByTitle("Calque 3"), third);
    // Titles are compared with regard to case.
    EXPECT_EQ(doc.layerByTitle("calque 3"), LayerId::None);
}

TEST_F(DocumentTest, DeletingALayerTakesItsArtAndKeepsTheLastLayer) {
    LayerId top = doc.newLayer();
    // New art goes to the current layer, so the layer to be deleted must be made current first.
    doc.setCurrentLayer(top);
    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    ArtId inside = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    doc.deleteLayer(top);
    EXPECT_FALSE(doc.exists(group));
    EXPECT_FALSE(doc.exists(inside));
    // The deleted layer was the current one, so the document has to move on to a layer that still
    // exists.
    EXPECT_EQ(doc.currentLayer(), doc.layerAt(0).id);
    // One layer is left now, and a document refuses to lose its last one.
    EXPECT_EQ(codeOf([&] { doc.deleteLayer(doc.currentLayer()); }), ai::kBadParameterErr);
    EXPECT_EQ(codeOf([&] { doc.layer(top); }), ai::kNoSuchObjectErr);
}

struct OrderCase {
    const char* name;
    ai::PaintOrder order;
    int prep;     // 0 none, 1 group G, 2 its front child A, 3 its back child B
    bool inLayer; // where the new art is expected: the layer (else G)
    int position; // its index among that parent's children
};

// Takes the helpers of DocumentTest and adds one OrderCase per run.
class PaintOrderTest : public DocumentTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PaintOrderTest, PlacesNewArt) {
    // Layer: [G]; G: [A, B], A in front.
    ArtId g = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    // B is made before A because InsideOnTop puts each new art in front of the earlier ones; the
    // other way round would give [B, A].
    ArtId b = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, g);
    ArtId a = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, g);
    // Indexed by OrderCase::prep, so the order of this array must match the numbers explained
    // there.
    const ArtId preps[] = {ArtId::None, g, a, b};
    const OrderCase& c = GetParam();
    ArtId n = doc.newArt(ai::ArtType::Path, c.order, preps[c.prep]);
    // The expected list is the old siblings with the new art inserted. BelowFront, for instance,
    // has A as its reference and position 1, which gives [A, new, B]. BelowGroup inserts at 1 in
    // the layer and gives [G, new].
    std::vector<ArtId> old = c.inLayer ? std::vector<ArtId>{g} : std::vector<ArtId>{a, b};
    old.insert(old.begin() + c.position, n);
    EXPECT_EQ(children(c.inLayer ? layerGroup() : g), old);
    EXPECT_EQ(doc.parent(n), c.inLayer ? layerGroup() : g);
}

// The prep passed with AboveAll and BelowAll is a child of G on purpose: the new art must still
// land in the layer.
INSTANTIATE_TEST_SUITE_P(
    Orders, PaintOrderTest,
    ::testing::Values(OrderCase{"AboveFront", ai::PaintOrder::Above, 2, false, 0},
                      OrderCase{"AboveBack", ai::PaintOrder::Above, 3, false, 1},
                      OrderCase{"BelowFront", ai::PaintOrder::Below, 2, false, 1},
                      OrderCase{"BelowBack", ai::PaintOrder::Below, 3, false, 2},
                      OrderCase{"AboveGroup", ai::PaintOrder::Above, 1, true, 0},
                      OrderCase{"BelowGroup", ai::PaintOrder::Below, 1, true, 1},
                      OrderCase{"InsideOnTop", ai::PaintOrder::InsideOnTop, 1, false, 0},
                      OrderCase{"InsideOnBottom", ai::PaintOrder::InsideOnBottom, 1, false, 2},
                      OrderCase{"InsideOnTopOfLayer", ai::PaintOrder::InsideOnTop, 0, true, 0},
                      OrderCase{"InsideOnBottomOfLayer", ai::PaintOrder::InsideOnBottom, 0, true,
                                1},
                      OrderCase{"AboveAllIgnoresPrep", ai::PaintOrder::AboveAll, 3, true, 0},
                      OrderCase{"BelowAllIgnoresPrep", ai::PaintOrder::BelowAll, 2, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers a reference that cannot hold children, a missing one, a layer's group used as a sibling,
// an unknown id, an order outside the enum and a layer requested as art.
TEST_F(DocumentTest, PaintOrderFailures) {
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    struct Case {
        ai::ArtType type;
        ai::PaintOrder order;
        ArtId prep;
        ai::Err expected;
    } cases[] = {
        {ai::ArtType::Path, ai::PaintOrder::InsideOnTop, path, ai::kWrongTypeErr},
        {ai::ArtType::Path, ai::PaintOrder::Above, ArtId::None, ai::kBadParameterErr},
        {ai::ArtType::Path, ai::PaintOrder::Below, layerGroup(), ai::kBadParameterErr},
        {ai::ArtType::Path, ai::PaintOrder::Above, ArtId{999}, ai::kNoSuchObjectErr},
        {ai::ArtType::Path, static_cast<ai::PaintOrder>(42), path, ai::kBadParameterErr},
        {ai::ArtType::Layer, ai::PaintOrder::AboveAll, ArtId::None, ai::kBadParameterErr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeOf([&] { doc.newArt(c.type, c.order, c.prep); }), c.expected)
            << static_cast<int>(c.order);
    // A refused call must leave nothing behind, so the layer still holds just the first path.
    EXPECT_THAT(children(layerGroup()), ElementsAre(path));
}

TEST_F(DocumentTest, ManyInsertionsAtOneSpotKeepThePaintOrder) {
    // Each new art goes directly above the back one, which halves the free
    // order keys every time until the siblings are renumbered.
    ArtId front = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    // Both ends are fixed first, so every insertion falls into the same gap between two existing
    // neighbours.
    ArtId back = doc.newArt(ai::ArtType::Path, ai::PaintOrder::BelowAll, ArtId::None);
    std::vector<ArtId> expected{front};
    // Even a gap of 2^64 is down to 1 after 64 halvings, so 200 rounds go well past that point.
    // Each new art lies behind those inserted before it, hence the push_back.
    for (int i = 0; i < 200; ++i)
        expected.push_back(doc.newArt(ai::ArtType::Path, ai::PaintOrder::Above, back));
    expected.push_back(back);
    EXPECT_THAT(children(layerGroup()), ElementsAreArray(expected));
}

TEST_F(DocumentTest, ArtOfAFrontLayerIsInFrontOfArtBehind) {
    ArtId low = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setCurrentLayer(doc.newLayer());
    // The front layer's art is put as far back as it can go and the other path was put at the very
    // front of its own layer. The layer order has to win over both, at any depth.
    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::BelowAll, ArtId::None);
    ArtId high = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnBottom, group);
    EXPECT_TRUE(doc.inFront(high, low));
    EXPECT_FALSE(doc.inFront(low, high));
}

TEST_F(DocumentTest, DisposeRemovesTheArtAndWhatItHolds) {
    ArtId back = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    ArtId inner = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    ArtId front = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.dispose(group);
    EXPECT_FALSE(doc.exists(group));
    EXPECT_FALSE(doc.exists(inner));
    // The two neighbours of the removed group must be linked to each other again.
    EXPECT_THAT(children(layerGroup()), ElementsAre(front, back));
    EXPECT_EQ(codeOf([&] { doc.dispose(group); }), ai::kNoSuchObjectErr);
    // A layer's own group goes away with deleteLayer and cannot be disposed as art.
    EXPECT_EQ(codeOf([&] { doc.dispose(layerGroup()); }), ai::kWrongTypeErr);
    // Ids are never given again.
    ArtId next = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    EXPECT_NE(next, group);
    EXPECT_NE(next, inner);
}

TEST_F(DocumentTest, PathBoundsAreThoseOfTheCurvesNotOfTheControls) {
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    // An arch from (0, 0) to (10, 0) with controls at height 10: its top is 7.5.
    doc.setSegments(path, {{{0, 0}, {0, 0}, {0, 10}, false}, {{10, 0}, {10, 10}, {10, 0}, false}});
    // Halfway along the curve each control weighs 3/8, so the height is 2 x 3/8 x 10 = 7.5, while
    // a box around the controls would reach 10.
    ai::RealRect b = doc.bounds(path).value();
    EXPECT_FLOAT_EQ(b.left, 0);
    EXPECT_FLOAT_EQ(b.right, 10);
    EXPECT_FLOAT_EQ(b.bottom, 0);
    EXPECT_FLOAT_EQ(b.top, 7.5);
    // A path without segments has no bounds at all, rather than an empty rectangle at the origin.
    EXPECT_FALSE(doc.bounds(doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None)));
}

TEST_F(DocumentTest, GroupBoundsUniteTheirChildren) {
    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    EXPECT_FALSE(doc.bounds(group));
    ArtId a = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    ArtId b = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    doc.setSegments(a, {at(0, 0), at(10, 5)});
    doc.setSegments(b, {at(-5, 20)});
    // The rectangle lists left, top, right and bottom. Left and top come from the single anchor of
    // b, right and bottom from a, so both children must count, even one with no curve.
    EXPECT_EQ(doc.bounds(group).value(), (ai::RealRect{-5, 20, 10, 0}));
}

TEST_F(DocumentTest, TextBoundsFollowJustificationSizeAndBaselineShift) {
    // "abcd" at size 10: 20 wide, 7.5 above and 2.5 below the baseline.
    struct Case {
        ai::Justification justification;
        ai::Real left;
    } cases[] = {{ai::Justification::Left, 100},
                 {ai::Justification::Center, 90},
                 {ai::Justification::Right, 80}};
    ArtId text = doc.newText(ai::PaintOrder::AboveAll, ArtId::None, {100, 50});
    doc.setTextContents(text, "abcd");
    CharStyle chars;
    chars.size = 10;
    chars.baselineShift = -4;
    doc.setCharStyle(text, chars);
    for (const Case& c : cases) {
        ParaStyle para;
        para.justification = c.justification;
        doc.setParaStyle(text, para);
        // The shift of -4 puts the baseline at 50 - 4 = 46, so the top is 46 + 7.5 = 53.5 and the
        // bottom 46 - 2.5 = 43.5. The width of 20 starts at the anchor, is centred on it or ends
        // there: 100, 90 or 80.
        EXPECT_EQ(doc.bounds(text).value(), (ai::RealRect{c.left, 53.5f, c.left + 20, 43.5f}))
            << static_cast<int>(c.justification);
    }
}

TEST_F(DocumentTest, TransformMovesEverythingInsideAndScalesLinesOnRequest) {
    ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    ArtId text = doc.newText(ai::PaintOrder::InsideOnTop, group, {1, 2});
    doc.setSegments(path, {{{1, 1}, {0, 1}, {2, 1}, true}});
    const ai::RealMatrix doubleThenMove{2, 0, 0, 2, 10, 20};

    doc.transform(group, doubleThenMove, 3, ai::kTransformObjects);
    // Each point maps to (2h + 10, 2v + 20), controls included: the anchor (1, 1) goes to (12, 22)
    // and the control (0, 1) to (10, 22).
    EXPECT_EQ(doc.path(path).segments[0], (ai::PathSegment{{12, 22}, {10, 22}, {14, 22}, true}));
    EXPECT_EQ(doc.text(text).anchor, (ai::RealPoint{12, 24}));
    // The line scale of 3 was passed but not asked for in the flags, so the width stays as it was.
    EXPECT_EQ(doc.path(path).style.stroke.width, 1);

    // The default matrix leaves points where they are, which separates the scaling of the line
    // from the movement.
    doc.transform(path, {}, 3, ai::kTransformObjects | ai::kScaleLines);
    EXPECT_EQ(doc.path(path).style.stroke.width, 3);
    EXPECT_EQ(doc.path(path).segments[0].p, (ai::RealPoint{12, 22}));
}

TEST_F(DocumentTest, CurvesAreNumberedByTheirEndAnchor) {
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setSegments(path, {at(0, 0), at(10, 0), at(10, 10)});
    EXPECT_EQ(doc.curve(path, 2).p0, (ai::RealPoint{10, 0}));
    EXPECT_EQ(doc.curve(path, 2).p3, (ai::RealPoint{10, 10}));
    // Curve 0 ends at the first anchor and so exists only on a closed path. Three anchors give an
    // open path curves 1 and 2, which makes 3 out of range.
    EXPECT_EQ(codeOf([&] { doc.curve(path, 0); }), ai::kBadParameterErr);
    EXPECT_EQ(codeOf([&] { doc.curve(path, 3); }), ai::kBadParameterErr);
    doc.setClosed(path, true);
    EXPECT_EQ(doc.curve(path, 0).p0, (ai::RealPoint{10, 10}));
    EXPECT_EQ(doc.curve(path, 0).p3, (ai::RealPoint{0, 0}));
}

TEST_F(DocumentTest, PathsRefuseMoreSegmentsThanTheHostCounts) {
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    // One segment over the limit is enough to be refused.
    EXPECT_EQ(
        codeOf([&] { doc.setSegments(path, std::vector<ai::PathSegment>(kMaxSegments + 1)); }),
        ai::kBadParameterErr);
    EXPECT_EQ(codeOf([&] { doc.setTextContents(path, "x"); }), ai::kWrongTypeErr);
}

TEST_F(DocumentTest, ChangesRaiseTheRevisionAndCallListeners) {
    int calls = 0;
    int id = doc.addListener([&] { ++calls; });
    std::uint64_t before = doc.revision();
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setName(path, "x");
    // One change means one call and one step of the revision, so both counters move by two for the
    // two changes.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(doc.revision(), before + 2);
    doc.removeListener(id);
    doc.setName(path, "y");
    EXPECT_EQ(calls, 2);
}

// The snapshot is followed by an addition and a disposal, so restoring has to bring art back as
// well as take art away.
TEST_F(DocumentTest, RestoringASnapshotUndoesAndNeverReusesIds) {
    ArtId kept = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setSegments(kept, {at(0, 0), at(10, 0)});
    DocumentData before = doc.snapshot();
    ArtId added = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setSegments(added, {at(0, 5), at(10, 5)});
    doc.dispose(kept);

    doc.restore(before);
    EXPECT_TRUE(doc.exists(kept));
    EXPECT_FALSE(doc.exists(added));
    // The hit test must follow the restored content too. The kept path passes through (5, 0),
    // whereas (5, 5) is 5 away from it and would be hit only if the removed path were still
    // indexed.
    EXPECT_EQ(doc.hitTest(ArtId::None, {5, 0}, 1, ai::kSegmentHitRequest).art, kept);
    EXPECT_EQ(doc.hitTest(ArtId::None, {5, 5}, 1, ai::kSegmentHitRequest).type, ai::kNothingHit);
    // The restored state does not rewind the id counter; otherwise an old handle to the removed
    // art would suddenly name the new one.
    ArtId next = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    EXPECT_NE(next, added);
}

TEST_F(DocumentTest, DocumentsOfOtherSerialsShareNoIds) {
    // The second argument is the serial. Ids from one document must be unknown in another, even
    // though both begin with the same default layer.
    Document other(measurer, 2);
    EXPECT_FALSE(other.exists(layerGroup()));
    EXPECT_FALSE(other.findLayer(doc.currentLayer()));
}

} // namespace
} // namespace platform
