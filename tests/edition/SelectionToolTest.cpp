// The host's selection tool: clicks, Shift-clicks, the rubber band and the
// drag that moves, over art a user can and cannot select.

#include "tests/edition/EditionFixture.h"

#include "platform/document/DocumentSuites.h"
#include "platform/document/HandleIds.h"

namespace {

using platform::ArtId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST_F(Edition, AClickOnAPartOfAGroupSelectsTheWholeGroup) {
    const ArtId label = Group(100, 100, "Ovrette 1");
    const ArtId square = Square(300, 300, 20, "carré");
    // The second square starts 40 to the right of the first and covers h 140 to 160, so the click
    // hits a child, yet the selection holds the parent.
    Click({145, 110}); // inside the group's second square
    EXPECT_THAT(Selected(), ElementsAre(label));
    Click({310, 310});
    EXPECT_THAT(Selected(), ElementsAre(square));
    Click({500, 500}); // on nothing
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(Edition, ShiftClickAddsAndTakesOut) {
    const ArtId a = Square(100, 100, 20, "a");
    const ArtId b = Square(200, 100, 20, "b");
    Click({110, 110});
    Click({210, 110}, ai::kModifierShift);
    EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));
    // Shift on art that is already selected takes it out, so the same click made twice restores
    // the selection.
    Click({110, 110}, ai::kModifierShift);
    EXPECT_THAT(Selected(), ElementsAre(b));
    Click({400, 400}, ai::kModifierShift); // Shift on nothing keeps the selection
    EXPECT_THAT(Selected(), ElementsAre(b));
}

// Escape deselects between gestures; in the middle of a drag it leaves the
// selection that is being moved alone.
TEST_F(Edition, EscapeDeselectsButNotDuringAGesture) {
    const ArtId a = Square(100, 100, 20, "a");
    Click({110, 110});
    Press({110, 110});
    Drag({130, 110});
    // The press is still held here. The release that follows must find the selection intact and
    // complete the move: 100 + (130 - 110) = 120.
    host_.cancelTool();
    EXPECT_THAT(Selected(), ElementsAre(a));
    Release({130, 110});
    EXPECT_EQ(Doc().bounds(a)->left, 120);
    // With no gesture under way the same call deselects, and it does not take back the finished
    // move.
    host_.cancelTool();
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(Doc().bounds(a)->left, 120);
}

TEST_F(Edition, TheRubberBandSelectsWhatItMeets) {
    const ArtId a = Square(100, 100, 20, "a");
    const ArtId b = Square(200, 100, 20, "b");
    const ArtId c = Square(400, 400, 20, "c");
    Press({90, 150});
    // The band now spans h 90 to 205 and v 90 to 150. Square a is wholly inside, but b, which
    // covers 200 to 220, is only overlapped by 5: meeting the band is enough.
    Drag({205, 90});
    ASSERT_TRUE(Editing().band().has_value());
    EXPECT_EQ(Editing().band()->left, 90);
    // The band is normalised with v growing upwards, so its top is the larger v, here that of the
    // press.
    EXPECT_EQ(Editing().band()->top, 150);
    Release({205, 90});
    EXPECT_FALSE(Editing().band().has_value());
    EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));
    DragFromTo({390, 390}, {430, 430}, ai::kModifierShift);
    EXPECT_THAT(Selected(), UnorderedElementsAre(a, b, c));
    // The same band without Shift replaces the selection instead of adding to it, so a and b drop
    // out.
    DragFromTo({390, 390}, {430, 430});
    EXPECT_THAT(Selected(), ElementsAre(c));
}

struct Unselectable {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each gets both the
    // art and its layer and uses the one it needs.
    void (*make)(platform::Document&, ArtId art, platform::LayerId layer);
};

class NotSelectable : public Edition, public ::testing::WithParamInterface<Unselectable> {};

// Neither a click, nor the rubber band, nor Tout sélectionner reaches it, and
// the edits leave it alone when it was selected before.
TEST_P(NotSelectable, NoGestureReachesIt) {
    const ArtId art = Square(100, 100, 20, "a");
    Click({110, 110});
    // This shows that the art could be selected beforehand; otherwise the empty selections below
    // might have another cause.
    ASSERT_THAT(Selected(), ElementsAre(art));
    // The change goes straight to the document, not through the selection tool, and the art must
    // drop out of the selection at once.
    GetParam().make(Doc(), art, Doc().currentLayer());
    EXPECT_THAT(Selected(), IsEmpty());
    // Taken after the change, so that the comparison covers only what the refused edits do.
    const std::string before = Dump();
    EXPECT_FALSE(Editing().deleteSelection());
    EXPECT_FALSE(Editing().nudge(10, 0));
    EXPECT_EQ(Dump(), before);
    Click({110, 110});
    EXPECT_THAT(Selected(), IsEmpty());
    // The band covers 50 to 200 both ways and would take in the whole square if it could be
    // selected.
    DragFromTo({50, 50}, {200, 200});
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(Editing().selectAll());
    EXPECT_THAT(Selected(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotSelectable,
    ::testing::Values(
        Unselectable{"LockedArt",
                     [](platform::Document& d, ArtId a, platform::LayerId) {
                         d.setUserAttr(a, ai::kArtLocked, ai::kArtLocked);
                     }},
        Unselectable{"HiddenArt",
                     [](platform::Document& d, ArtId a, platform::LayerId) {
                         d.setUserAttr(a, ai::kArtHidden, ai::kArtHidden);
                     }},
        Unselectable{"LockedLayer", [](platform::Document& d, ArtId,
                                       platform::LayerId l) { d.setLayerLocked(l, true); }},
        Unselectable{"HiddenLayer", [](platform::Document& d, ArtId,
                                       platform::LayerId l) { d.setLayerVisible(l, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// `moved` is the displacement expected from the press at (110, 110) to `to`, after any constraint
// that Shift puts on it.
struct DragCase {
    const char* name;
    ai::RealPoint to; // from (110, 110)
    ai::int32 mods;
    ai::RealPoint moved;
};

class DragMoves : public Edition, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragMoves, TheSelectionByTheDrag) {
    const ArtId a = Square(100, 100, 20, "a");
    const ArtId b = Square(300, 100, 20, "b");
    const ArtId other = Square(500, 500, 20, "other");
    Click({310, 110});
    // Both squares are selected, so a press on a must carry b along by the same amount.
    Click({110, 110}, ai::kModifierShift);
    const std::string before = Dump();
    // Shift at the press would take the art out: it is held once the drag began.
    Press({110, 110});
    Drag({115, 112});
    Drag(GetParam().to, GetParam().mods);
    Release(GetParam().to, GetParam().mods);
    const ai::RealPoint d = GetParam().moved;
    for (const auto& [id, h] : {std::pair{a, 100.f}, std::pair{b, 300.f}}) {
        const ai::RealRect box = *Doc().bounds(id);
        // The tolerance leaves room for float rounding in a constrained drag.
        EXPECT_NEAR(box.left, h + d.h, 1e-3) << GetParam().name;
        EXPECT_NEAR(box.bottom, 100 + d.v, 1e-3) << GetParam().name;
    }
    EXPECT_EQ(Doc().bounds(other)->left, 500);
    // The whole drag is one step.
    ASSERT_TRUE(History().undo());
    // Press holds the history until Release, so the moves of the drag make a single step and one
    // undo must restore both squares.
    EXPECT_EQ(Dump(), before);
}

// The displacement is counted from the press, not from the first drag point: Free gives (140 -
// 110, 95 - 110) = (30, -15). Shift keeps it to the nearest of level, upright and diagonal: (40,
// -5) becomes (40, 0), (2, -50) becomes (0, -50), and (30, 32) becomes (31, 31), the mean of the
// two on both axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragMoves,
    ::testing::Values(DragCase{"Free", {140, 95}, 0, {30, -15}},
                      DragCase{"ShiftNearlyLevel", {150, 105}, ai::kModifierShift, {40, 0}},
                      DragCase{"ShiftNearlyUpright", {112, 60}, ai::kModifierShift, {0, -50}},
                      DragCase{"ShiftDiagonal", {140, 142}, ai::kModifierShift, {31, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Edition, APressOnArtOutsideTheSelectionMovesOnlyThatArt) {
    const ArtId a = Square(100, 100, 20, "a");
    const ArtId b = Square(300, 100, 20, "b");
    Click({110, 110});
    // A press on unselected art replaces the selection before the move starts, so b goes from 300
    // to 310 and a, selected until then, stays.
    DragFromTo({310, 110}, {320, 110});
    EXPECT_THAT(Selected(), ElementsAre(b));
    EXPECT_EQ(Doc().bounds(a)->left, 100);
    EXPECT_EQ(Doc().bounds(b)->left, 310);
}

// The plug-in sees the host's selection through the art suite, and what it
// selects there is the host's selection.
TEST_F(Edition, PlugInsSeeTheSameSelection) {
    const ArtId label = Group(100, 100, "Ovrette 1");
    const ai::ArtSuite& suite = host_.documentSuites().art();
    // A value the suite would not return, so that a call that reports success without writing its
    // result fails the check on 0.
    ai::int32 bits = -1;
    ASSERT_EQ(suite.GetArtUserAttr(platform::toHandle(label), ai::kArtSelected, &bits), ai::kNoErr);
    EXPECT_EQ(bits, 0);
    Click({110, 110});
    ASSERT_EQ(suite.GetArtUserAttr(platform::toHandle(label), ai::kArtSelected, &bits), ai::kNoErr);
    EXPECT_EQ(bits, ai::kArtSelected);
    // The third argument says which attributes are meant and the last gives their value, so this
    // clears the selected bit alone.
    ASSERT_EQ(suite.SetArtUserAttr(platform::toHandle(label), ai::kArtSelected, 0), ai::kNoErr);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(Edition, SelectingIsNoChangeOfTheDrawing) {
    Square(100, 100, 20, "a");
    // Committing the new square first means that the commit at the end could only find something
    // if selecting had changed the document.
    History().commit();
    const std::uint64_t revision = Doc().revision();
    Click({110, 110});
    Editing().selectAll();
    Editing().deselectAll();
    EXPECT_EQ(Doc().revision(), revision);
    EXPECT_FALSE(History().commit());
}

} // namespace
