// The Qt backend of the toolkit's drawing: view coordinates run upwards
// from the bottom left, the graphics state saves and restores, rectangle
// fills replace what is below, images stand upright.

#include "platform/qt/QtDrawing.h"
#include "platform/toolkit/Image.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace atelier_test {
namespace {

const ui::Color kRed{1, 0, 0, 1};
const ui::Color kBlue{0, 0, 1, 1};

struct DrawCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(ui::Drawing&)> draw;
    // Row r covers the toolkit's heights from 29 - r to 30 - r: row 25 is the strip between 4 and
    // 5.
    QPoint pixel; // Qt image coordinates of the 40 × 30 picture, y downwards
    QColor expected;
};

class QtDrawingCases : public ::testing::TestWithParam<DrawCase> {};

TEST_P(QtDrawingCases, PaintWhereTheToolkitSays) {
    QImage image(40, 30, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and one case expects a pixel that nothing painted.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is read.
        QPainter painter(&image);
        // The 30 is the picture's height, needed to turn heights counted from the bottom into rows
        // counted from the top.
        platform::QtDrawing drawing(painter, 30, ui::Color::gray(0.9));
        // With hard edges a pixel is either painted or not, so colours can be compared exactly.
        drawing.setAntialiasing(false);
        GetParam().draw(drawing);
    }
    EXPECT_EQ(image.pixelColor(GetParam().pixel).rgba(), GetParam().expected.rgba())
        << GetParam().name << ": "
        << image.pixelColor(GetParam().pixel).name(QColor::HexArgb).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, QtDrawingCases,
    ::testing::Values(DrawCase{"TheOriginIsBottomLeft",
                               [](ui::Drawing& d) {
                                   // Heights 0 to 10 are rows 20 to 29, so row 25 is inside.
                                   d.setFillColor(kRed);
                                   d.fill(ui::BezierPath::rect(ui::makeRect(0, 0, 10, 10)));
                               },
                               {5, 25},
                               Qt::red},
                      DrawCase{"AboveTheRectangleNothing",
                               [](ui::Drawing& d) {
                                   // The same square, probed at row 5, between heights 24 and 25.
                                   // If the y axis were not turned over, the square would cover
                                   // rows 0 to 9 and this pixel would be red.
                                   d.setFillColor(kRed);
                                   d.fill(ui::BezierPath::rect(ui::makeRect(0, 0, 10, 10)));
                               },
                               {5, 5},
                               Qt::transparent},
                      DrawCase{"RectangleFillsReplace",
                               [](ui::Drawing& d) {
                                   d.setFillColor(kRed);
                                   d.fill(ui::BezierPath::rect(ui::makeRect(0, 0, 40, 30)));
                                   d.setFillColor({0, 0, 1, 0.5});
                                   // The half-transparent blue takes the place of the red: the
                                   // pixel keeps alpha 0.5, stored as 128. Ordinary blending over
                                   // the opaque red would give an opaque purple.
                                   d.fillRects({ui::makeRect(0, 0, 20, 30)});
                               },
                               {10, 10},
                               QColor(0, 0, 255, 128)},
                      DrawCase{"RotationIsCounterClockwise",
                               [](ui::Drawing& d) {
                                   d.setFillColor(kBlue);
                                   // The origin moves first, so the turn is about (20, 15). The
                                   // flat rectangle then stands on its end, from x 18 to 20 and
                                   // heights 15 to 25, which is rows 5 to 14. Turned clockwise it
                                   // would lie at x 20 to 22, rows 15 to 24, and miss the pixel.
                                   d.translate(20, 15);
                                   d.rotate(90);
                                   d.fill(ui::BezierPath::rect(ui::makeRect(0, 0, 10, 2)));
                               },
                               {19, 8},
                               Qt::blue},
                      DrawCase{"RestoreBringsBackTheColour",
                               [](ui::Drawing& d) {
                                   d.setFillColor(kRed);
                                   d.saveGraphicsState();
                                   d.setFillColor(kBlue);
                                   d.scale(2, 2);
                                   d.restoreGraphicsState();
                                   d.restoreGraphicsState(); // unmatched: kept as it is
                                   // Shows that the scale is undone as well as the colour: still
                                   // doubled, the square would start at x 60, outside the picture.
                                   d.fill(ui::BezierPath::rect(ui::makeRect(30, 0, 5, 5)));
                               },
                               {32, 28},
                               Qt::red},
                      DrawCase{"StrokesTakeTheirWidth",
                               [](ui::Drawing& d) {
                                   ui::BezierPath line;
                                   line.moveTo({0, 15});
                                   line.lineTo({40, 15});
                                   // Half the width lies on each side of height 15, so the stroke
                                   // covers heights 13 to 17, rows 13 to 16. The probe at row 16
                                   // is its outermost row, which a stroke of width 1 or 2 would
                                   // not reach.
                                   line.lineWidth = 4;
                                   d.setStrokeColor(kBlue);
                                   d.stroke(line);
                               },
                               {20, 16},
                               Qt::blue},
                      DrawCase{"ImagesStandUpright",
                               [](ui::Drawing& d) {
                                   // The image's own rows also count upwards. Stretched to 20 by
                                   // 20, each of its pixels becomes a 10 by 10 square, and the red
                                   // one covers heights 10 to 20, rows 10 to 19. Upside down, red
                                   // would be in rows 20 to 29 and the probe at row 15 would find
                                   // blue.
                                   platform::ImageData image("", 2, 2);
                                   image.setPixel(0, 1, {255, 0, 0, 255}); // top left
                                   image.setPixel(1, 1, {0, 0, 255, 255});
                                   image.setPixel(0, 0, {0, 0, 255, 255});
                                   image.setPixel(1, 0, {0, 0, 255, 255});
                                   d.drawImage(image, ui::makeRect(0, 0, 20, 20),
                                               ui::CompositeOp::SourceOver, 1);
                               },
                               {5, 15},
                               Qt::red}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

} // namespace
} // namespace atelier_test
