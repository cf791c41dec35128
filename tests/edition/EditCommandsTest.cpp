// The Édition commands: delete, duplicate, nudge, copy, cut and paste as
// SVG, each one step of the history.

#include "tests/edition/EditionFixture.h"

#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using platform::ArtId;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// The art of the current layer in the dump, front to back.
nlohmann::json LayerArt(platform::Document& doc) {
    const nlohmann::json dump = platform::dumpDocument(doc);
    // The layer is found by its title, so the layers of a test need distinct titles: with two
    // alike, the first in the dump would be returned.
    for (const nlohmann::json& layer : dump["layers"])
        if (layer["title"] == doc.layer(doc.currentLayer()).title)
            return layer["art"];
    // A null value has size 0, so the SizeIs(1) and SizeIs(2) checks fail when no title matched.
    return nullptr;
}

// `before` is taken with nothing selected and compared again once the undo has selected the group,
// so the dump must leave the selection out. The commit ahead of the click keeps the making of the
// art out of the step that is undone.
TEST_F(Edition, DeleteRemovesTheSelectionAndUndoBringsItBackSelected) {
    const ArtId label = Group(100, 100, "Ovrette 1");
    Square(300, 300, 20, "kept");
    History().commit();
    const std::string before = Dump();
    Click({110, 110});
    ASSERT_TRUE(Editing().deleteSelection());
    History().commit();
    EXPECT_FALSE(Doc().exists(label));
    EXPECT_THAT(LayerArt(Doc()), SizeIs(1));
    ASSERT_TRUE(History().undo());
    EXPECT_EQ(Dump(), before);
    EXPECT_THAT(Selected(), ElementsAre(label));
    ASSERT_TRUE(History().redo());
    EXPECT_FALSE(Doc().exists(label));
    EXPECT_FALSE(Editing().deleteSelection()); // nothing selected any more
}

TEST_F(Edition, DuplicatePutsSelectedCopiesBesideAndInFront) {
    const ArtId label = Group(100, 100, "Ovrette 1");
    History().commit();
    Click({110, 110});
    ASSERT_TRUE(Editing().duplicate());
    History().commit();
    const std::vector<ArtId> copies = Selected();
    ASSERT_THAT(copies, SizeIs(1));
    EXPECT_NE(copies[0], label);
    EXPECT_TRUE(Doc().inFront(copies[0], label));
    const ai::RealRect original = *Doc().bounds(label);
    const ai::RealRect copy = *Doc().bounds(copies[0]);
    EXPECT_EQ(copy.left, original.left + platform::kCopyOffset.h);
    EXPECT_EQ(copy.top, original.top + platform::kCopyOffset.v);
    // The copy has the original's names and tags, and parts of its own.
    nlohmann::json art = LayerArt(Doc());
    // LayerArt lists front to back, so the copy, which lies in front, is art[0] and the original
    // is art[1].
    ASSERT_THAT(art, SizeIs(2));
    EXPECT_EQ(art[0]["name"], "Ovrette 1");
    EXPECT_EQ(art[0]["tags"], art[1]["tags"]);
    EXPECT_THAT(Doc().children(copies[0]), SizeIs(2));
    ASSERT_TRUE(History().undo());
    EXPECT_THAT(LayerArt(Doc()), SizeIs(1));
}

// `act` makes the edit and returns whether it took effect; `moved` is the displacement expected of
// each selected square. `name` ends up in the test's name, so it must be unique in the suite and
// hold only characters GoogleTest accepts there.
struct Nudge {
    const char* name;
    std::function<bool(platform::Editing&)> act;
    ai::RealPoint moved;
};

class Nudges : public Edition, public ::testing::WithParamInterface<Nudge> {};

TEST_P(Nudges, MoveTheSelection) {
    const ArtId a = Square(100, 100, 20, "a");
    const ArtId b = Square(300, 100, 20, "b");
    Editing().selectAll();
    ASSERT_TRUE(GetParam().act(Editing()));
    for (const auto& [id, h] : {std::pair{a, 100.f}, std::pair{b, 300.f}}) {
        EXPECT_EQ(Doc().bounds(id)->left, h + GetParam().moved.h);
        // v grows upwards, so the bottom of a square made at v = 100 is 100 itself, and ShiftDown
        // expects 100 - 10 = 90. Whole numbers of this size are exact in a float, hence the plain
        // equality.
        EXPECT_EQ(Doc().bounds(id)->bottom, 100 + GetParam().moved.v);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Nudges,
    ::testing::Values(
        Nudge{"Right", [](platform::Editing& e) { return e.nudge(1, 0); }, {1, 0}},
        Nudge{"ShiftDown", [](platform::Editing& e) { return e.nudge(0, -10); }, {0, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Edition, CopyIsAnSvgDrawingOfTheSelectionAlone) {
    Group(100, 100, "Ovrette 1");
    Square(300, 300, 20, "not copied");
    EXPECT_EQ(Editing().copy(), ""); // nothing selected
    // The first square of the group covers 100 to 120 both ways, so this click selects the group
    // and leaves the square at (300, 300) out.
    Click({110, 110});
    const std::string svg = Editing().copy();
    EXPECT_THAT(svg, HasSubstr("<svg"));
    EXPECT_THAT(svg, HasSubstr("Ovrette 1"));
    EXPECT_THAT(svg, Not(HasSubstr("not copied")));
    // No layer: other editors paste the art itself.
    EXPECT_THAT(svg, Not(HasSubstr("inkscape:groupmode")));
    // Not the selection either: it is the session's.
    EXPECT_THAT(svg, Not(HasSubstr("ovr:user")));
}

TEST_F(Edition, PasteGivesBackWhatWasCopiedBesideItAndSelected) {
    const ArtId label = Group(100, 100, "Ovrette 1");
    Click({110, 110});
    const std::string svg = Editing().copy();
    History().commit();
    const platform::Pasted pasted = Editing().paste(svg);
    // This has to stop the test on a refusal: pasted.art[0] is read below and needs a paste that
    // gave art.
    ASSERT_EQ(pasted.refusal, platform::PasteRefusal::None) << pasted.message();
    History().commit();
    ASSERT_THAT(pasted.art, SizeIs(1));
    EXPECT_THAT(Selected(), ElementsAre(pasted.art[0]));
    // The pasted group is the original moved by the offset.
    ai::RealMatrix back;
    // The offset is taken back so that the two groups can be compared whole. If the paste had
    // changed a name, a tag, a part or a coordinate beyond the offset, the two entries of the dump
    // would differ.
    back.tx = -platform::kCopyOffset.h;
    back.ty = -platform::kCopyOffset.v;
    Doc().transform(pasted.art[0], back, 1, ai::kTransformObjects);
    const nlohmann::json art = LayerArt(Doc());
    ASSERT_THAT(art, SizeIs(2));
    EXPECT_EQ(art[0], art[1]);
    EXPECT_TRUE(Doc().inFront(pasted.art[0], label));
}

TEST_F(Edition, PasteGoesIntoTheCurrentLayer) {
    Square(100, 100, 20, "a");
    Editing().selectAll();
    // From here the art exists only in `svg`: the cut has emptied the layer, so what is found
    // after the paste can only come from that text.
    const std::string svg = Editing().cut();
    EXPECT_THAT(LayerArt(Doc()), IsEmpty());
    const platform::LayerId other = Doc().newLayer(0, "Autre");
    // The layer is made current explicitly, so the test does not depend on what newLayer does to
    // the current layer.
    Doc().setCurrentLayer(other);
    const platform::Pasted pasted = Editing().paste(svg);
    ASSERT_THAT(pasted.art, SizeIs(1));
    EXPECT_EQ(Doc().layerOf(pasted.art[0]), other);
}

struct Refused {
    const char* name;
    std::string text;
    platform::PasteRefusal refusal;
};

class PasteRefused : public Edition, public ::testing::WithParamInterface<Refused> {};

TEST_P(PasteRefused, AndNothingChanges) {
    // The selected, committed square gives a refusal something to spoil: the selection, the dump
    // and the revision must all come through the paste unchanged.
    Square(100, 100, 20, "a");
    Editing().selectAll();
    History().commit();
    const std::string before = Dump();
    const std::uint64_t revision = Doc().revision();
    const platform::Pasted pasted = Editing().paste(GetParam().text);
    EXPECT_EQ(pasted.refusal, GetParam().refusal);
    EXPECT_THAT(pasted.message(), Not(IsEmpty()));
    EXPECT_THAT(pasted.art, IsEmpty());
    EXPECT_EQ(Doc().revision(), revision);
    EXPECT_EQ(Dump(), before);
    EXPECT_THAT(Selected(), SizeIs(1));
    // commit() returns false when there is nothing to record. The setup was committed above, so a
    // true here would mean that the refused paste left a step behind.
    EXPECT_FALSE(History().commit());
}

const std::string kSquareSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' "
                               "height='100'><rect width='10' height='10'/></svg>";

// BrokenSvg loses its last nine characters, '/></svg>, and so ends inside the value of the rect's
// height. NotAnSvgRoot does contain an svg element, but not as its root, and is expected to be
// Unreadable where the Html case, which has none, is NotSvg.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteRefused,
    ::testing::Values(Refused{"PlainText", "Bonjour, Ovrettes", platform::PasteRefusal::NotSvg},
                      Refused{"Nothing", "", platform::PasteRefusal::NotSvg},
                      Refused{"Html", "<p>texte</p>", platform::PasteRefusal::NotSvg},
                      Refused{"BrokenSvg", kSquareSvg.substr(0, kSquareSvg.size() - 9),
                              platform::PasteRefusal::Unreadable},
                      Refused{"NotAnSvgRoot", "<html><svg/></html>",
                              platform::PasteRefusal::Unreadable},
                      Refused{"EmptyDrawing", "<svg xmlns='http://www.w3.org/2000/svg'/>",
                              platform::PasteRefusal::Empty}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Edition, PasteIntoALockedLayerIsRefused) {
    // The lock is set before the dump is taken, so that the dumps differ only if the paste changes
    // something. The pasted text is the one PasteTakesForeignSvg accepts, which leaves the lock as
    // the reason for the refusal.
    Doc().setLayerLocked(Doc().currentLayer(), true);
    const std::string before = Dump();
    const platform::Pasted pasted = Editing().paste(kSquareSvg);
    EXPECT_EQ(pasted.refusal, platform::PasteRefusal::LockedLayer);
    EXPECT_EQ(Dump(), before);
}

// What another editor copies (plain SVG, no attribute of ours) pastes too.
TEST_F(Edition, PasteTakesForeignSvg) {
    const platform::Pasted pasted = Editing().paste(kSquareSvg);
    ASSERT_EQ(pasted.refusal, platform::PasteRefusal::None) << pasted.message();
    ASSERT_THAT(pasted.art, SizeIs(1));
    // The rect of the drawing arrives as a path, the same type of art that Square makes.
    EXPECT_EQ(Doc().art(pasted.art[0]).type, ai::ArtType::Path);
}

TEST_F(Edition, SavingKeepsNoSelection) {
    Square(100, 100, 20, "a");
    // Something must be selected when the text is made, or the check below would hold without
    // proving anything.
    Editing().selectAll();
    const std::string svg = platform::svgText(Doc(), host_.text().fonts());
    EXPECT_THAT(svg, Not(HasSubstr("ovr:user")));
}

} // namespace
