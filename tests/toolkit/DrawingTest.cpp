// The recording backend keeps every drawing call in order with the graphics
// state in force; views draw through the model.

#include "ToolkitFixture.h"

#include "platform/toolkit/RecordingDrawing.h"

#include <cmath>
#include <numbers>

namespace toolkit_test {
namespace {

using ::testing::ElementsAre;
using Kind = platform::DrawOp::Kind;

// Strips the operations down to their kinds so that a test can compare the order alone.
std::vector<Kind> kinds(const platform::RecordingDrawing& d) {
    std::vector<Kind> out;
    for (const auto& op : d.ops())
        out.push_back(op.kind);
    return out;
}

TEST(RecordingDrawingTest, KeepsOperationsInOrderWithTheirTransformAndColours) {
    platform::RecordingDrawing d;
    const ui::Color red{1, 0, 0, 1};
    d.setFillColor(red);
    // The red fill is set before the save, while the transform, stroke colour and antialiasing
    // change after it. This lets the restore below show which settings survive.
    d.saveGraphicsState();
    d.translate(10, 5);
    d.scale(2, 2);
    d.rotate(90);
    d.setStrokeColor({0, 0, 1, 0.5});
    d.setAntialiasing(false);
    ui::BezierPath head;
    head.moveTo({1, 12});
    head.lineTo({24, 12});
    head.curveTo({30, 0}, {26, 12}, {28, 6});
    head.close();
    head.lineWidth = 2;
    head.lineCap = ui::LineCap::Round;
    head.dashPattern = {3, 1};
    d.stroke(head);
    d.restoreGraphicsState();
    // Drawn after the restore, to be compared with the stroke drawn before it.
    d.fillRects({ui::makeRect(0, 0, 4, 4), ui::makeRect(6, 0, 4, 4)});

    EXPECT_THAT(kinds(d), ElementsAre(Kind::SetFillColor, Kind::Save, Kind::Translate, Kind::Scale,
                                      Kind::Rotate, Kind::SetStrokeColor, Kind::SetAntialiasing,
                                      Kind::Stroke, Kind::Restore, Kind::FillRects));
    // Each operation keeps a copy of the state in force when it was recorded, so the stroke still
    // shows the inner state after the restore.
    const platform::DrawOp& stroke = d.ops()[7];
    EXPECT_EQ(stroke.path, head);
    // Rotate, then scale, then translate: (1, 0) → (0, 1) → (0, 2) → (10, 7).
    EXPECT_EQ(stroke.state.transform.apply({1, 0}), (ui::Point{10, 7}));
    EXPECT_EQ(stroke.state.stroke, (ui::Color{0, 0, 1, 0.5}));
    EXPECT_EQ(stroke.state.fill, red);
    EXPECT_FALSE(stroke.state.antialiasing);

    const platform::DrawOp& rects = d.ops()[9];
    // The restore undid the translation, scale and rotation together, leaving the identity. The
    // stroke colour is back to its default, opaque black.
    EXPECT_EQ(rects.state.transform, platform::Affine{});
    EXPECT_TRUE(rects.state.antialiasing);
    EXPECT_EQ(rects.state.stroke, (ui::Color{0, 0, 0, 1}));
    EXPECT_EQ(rects.state.fill, red); // set before the save
    EXPECT_EQ(platform::describe(rects), "fillRects 0 0 4 4 6 0 4 4 rgba 1 0 0 1");
}

TEST(RecordingDrawingTest, AnUnmatchedRestoreKeepsTheState) {
    platform::RecordingDrawing d;
    d.translate(3, 4);
    // Nothing was saved, so there is nothing to go back to, and the translation by (3, 4) must
    // stay in force.
    d.restoreGraphicsState();
    d.fill(ui::BezierPath::oval(ui::makeRect(0, 0, 4, 4)));
    EXPECT_EQ(d.ops().back().state.transform.apply({0, 0}), (ui::Point{3, 4}));
}

TEST(RecordingDrawingTest, ComposesRotationsAboutTheCurrentOrigin) {
    platform::RecordingDrawing d;
    d.translate(12, 12);
    d.rotate(30);
    // The rotation turns about the translated origin (12, 12): the point 15 units to the right
    // lands at about (24.99, 19.5). The comparison is not exact because sine and cosine are
    // rounded.
    const ui::Point p = d.state().transform.apply({15, 0});
    EXPECT_NEAR(p.x, 12 + 15 * std::cos(std::numbers::pi / 6), 1e-12);
    EXPECT_NEAR(p.y, 12 + 15 * std::sin(std::numbers::pi / 6), 1e-12);
}

// What a tee records, its target gets too, in the same order; the journal
// writes each operation in French words with four decimals.
TEST(RecordingDrawingTest, ATeePassesEveryCallOnAndTheJournalWritesEach) {
    platform::RecordingDrawing target;
    // The tee records the calls itself and passes them to the target, so the two lists can be
    // compared afterwards.
    platform::TeeDrawing tee(target);
    tee.setColor({1.0 / 3, 0, 1, 1});
    tee.saveGraphicsState();
    tee.rotate(-45);
    tee.scale(2, 0.5);
    tee.setAntialiasing(true);
    // The tiny negative x is there for the rounding: with four decimals it must be written as 0,
    // not as -0. The oval is written by its bounds rather than as curves.
    ui::BezierPath oval = ui::BezierPath::oval(ui::makeRect(-0.00001, 1, 9, 9));
    oval.lineCap = ui::LineCap::Square;
    oval.dashPattern = {3, 1.25};
    tee.stroke(oval);
    tee.restoreGraphicsState();

    std::vector<std::string> lines;
    for (const platform::DrawOp& op : tee.ops())
        lines.push_back(platform::journalLine(op));
    std::vector<std::string> forwarded;
    for (const platform::DrawOp& op : target.ops())
        forwarded.push_back(platform::journalLine(op));
    EXPECT_THAT(lines, ElementsAre("couleur 0.3333 0 1 1", "sauver", "tourner -45", "echelle 2 0.5",
                                   "lissage oui",
                                   "tracer ovale 0 1 9 9 epaisseur 1 bout carre pointilles 3 "
                                   "1.25 phase 0",
                                   "restaurer"));
    EXPECT_EQ(forwarded, lines);
    // Matching lines do not prove matching states, so the state after the restore is compared as
    // well.
    EXPECT_EQ(target.state(), tee.state());

    // Built by hand instead of drawn, filling in the fields that the journal line shows.
    platform::DrawOp image;
    image.kind = Kind::DrawImage;
    image.image = "GlissiereCurseur.png";
    image.rects = {ui::makeRect(3, 0, 12, 10)};
    image.composite = ui::CompositeOp::Copy;
    image.fraction = 0.5;
    EXPECT_EQ(platform::journalLine(image),
              "image \"GlissiereCurseur.png\" 3 0 12 10 copie fraction 0.5");
}

using ViewDrawingTest = ToolkitTest;

TEST_F(ViewDrawingTest, ADrawnViewDrawsItsBoundsAndIsNoLongerDirty) {
    ASSERT_NE(load(), nullptr);
    platform::Widget& drawn = view("PANdessin");
    EXPECT_TRUE(drawn.needsDisplay());
    platform::RecordingDrawing d;
    // Drawing through the model is what clears the dirty mark; the view starts out dirty because
    // it has not been drawn yet.
    model_->draw(drawn, d);
    // An assertion, so that the first fill is not read below if there is none.
    ASSERT_EQ(d.ops(Kind::Fill).size(), 1u);
    EXPECT_EQ(d.ops(Kind::Fill)[0].path, ui::BezierPath::rect(ui::makeRect(2, 2, 17, 17)));
    EXPECT_FALSE(drawn.needsDisplay());
    // The mark can be set again after drawing, so a later change is not lost.
    drawn.setNeedsDisplay();
    EXPECT_TRUE(drawn.needsDisplay());
}

TEST_F(ViewDrawingTest, ASliderCellDrawsItsBarThenItsKnobAtTheValue) {
    ASSERT_NE(load(), nullptr);
    platform::Widget& slider = view("PANglissiere");
    // The knob is 10 wide on a bar of 160, which leaves 150 to travel: 51 / 255 × 150 = 30, and
    // the two ends give 0 and 150, so the knob stays within the bar.
    const struct {
        double value;
        double knobX;
    } cases[] = {{51, 30}, {0, 0}, {255, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slider.setDoubleValue(c.value);
        platform::RecordingDrawing d;
        model_->draw(slider, d);
        // The order matters because later drawing covers earlier drawing: the knob has to lie on
        // top of the bar.
        EXPECT_THAT(kinds(d), ElementsAre(Kind::FillRects, Kind::Fill));
        EXPECT_THAT(d.ops()[0].rects, ElementsAre(ui::makeRect(0, 0, 160, 10)));
        EXPECT_EQ(d.ops()[1].path, ui::BezierPath::oval(ui::makeRect(c.knobX, 0, 10, 10)));
    }
}

} // namespace
} // namespace toolkit_test
