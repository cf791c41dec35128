// Images read from the resources folder, cursors painted into 16 × 16
// images, cursor rectangles, and the services of the toolkit suite.

#include "ToolkitFixture.h"

#include "platform/core/SuiteRegistry.h"

#include <png.h>

#include <cstring>

namespace toolkit_test {
namespace {

using platform::Rgba;
using ::testing::ElementsAre;

// Checks pictures from file to screen use: PNG files are written into the resources folder, read
// back through the model's imageNamed, and compared pixel by pixel; images are also painted in
// memory, turned into cursors, and followed as the pointer moves over a view. Painting goes
// through the Drawing that lockFocus returns and ends with unlockFocus on the same image. PNG rows
// are given from the top while pixel() counts y from the bottom, so expected rows are mirrored.
// The last tests take the suites from a registry and check sound, URL, clock, text encoding and
// modifier keys against the fixture's journal and clock.
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 128},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kClear{0, 0, 0, 0};

class ImagesTest : public ToolkitTest {
protected:
    // A PNG of `width` × `height` whose rows are given from the top.
    void writePng(const std::string& fileName, int width, int height,
                  const std::vector<Rgba>& topDown) {
        // libpng's simplified interface needs the structure zeroed and its version set before the
        // call.
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        // The vector is handed to libpng as raw bytes, so Rgba must stay four 8-bit channels in
        // this order. Nothing checks that `topDown` holds width × height entries: a 2 × 3 picture
        // needs six.
        image.format = PNG_FORMAT_RGBA;
        // The zero after the path writes the 8-bit samples as they are, and the row stride of zero
        // means rows packed without gaps. A failed ASSERT leaves only this helper; the test that
        // called it goes on.
        ASSERT_TRUE(png_image_write_to_file(&image, (resources_ / fileName).c_str(), 0,
                                            topDown.data(), 0, nullptr))
            << image.message;
    }

    platform::ImageData& paintCursorImage() {
        platform::ImageData* image = model_->createImage({16, 16});
        // An EXPECT, because ASSERT can only be used in a function returning void. The next line
        // dereferences the pointer all the same.
        EXPECT_NE(image, nullptr);
        ui::Drawing& d = model_->lockFocus(*image);
        d.setFillColor(ui::Color::gray(1));
        // White goes first as a halo: columns 0 to 4 on rows 8 to 10, then columns 5 and 6 on rows
        // 3 to 15.
        d.fillRects({ui::makeRect(0, 8, 5, 3), ui::makeRect(5, 3, 2, 13)});
        d.setFillColor(ui::Color::gray(0));
        // Black is laid over the white: columns 1 to 4 of row 9, the single pixel (6, 9), and
        // column 6 on rows 4 to 7. Pixels (5, 9) and (6, 8) are left out, so they stay white and
        // set the centre apart from the arms.
        d.fillRects({ui::makeRect(1, 9, 4, 1), ui::makeRect(6, 9, 1, 1), ui::makeRect(6, 4, 1, 4)});
        model_->unlockFocus(*image);
        return *image;
    }
};

TEST_F(ImagesTest, ReadsAPngOfTheResourcesWithItsOriginAtTheBottomLeft) {
    // Two pixels a row from the top: red and blue become y = 2, the clear pair y = 1, green and
    // white y = 0. Blue has alpha 128, which shows that half-transparent colours come back
    // unchanged.
    writePng("Essai.png", 2, 3, {kRed, kBlue, kClear, kClear, kGreen, kWhite});
    const ui::Image* image = model_->imageNamed("Essai.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (ui::Size{2, 3}));
    EXPECT_EQ(image->name(), "Essai.png");
    const auto& data = dynamic_cast<const platform::ImageData&>(*image);
    EXPECT_EQ(data.pixel(0, 2), kRed); // the top row
    EXPECT_EQ(data.pixel(1, 2), kBlue);
    EXPECT_EQ(data.pixel(0, 0), kGreen);
    EXPECT_EQ(data.pixel(1, 0), kWhite);
    EXPECT_EQ(data.pixel(2, 0), kClear); // outside
    // Read once: the same image, and ".png" is tried after a bare name.
    EXPECT_EQ(model_->imageNamed("Essai.png"), image);
    EXPECT_NE(model_->imageNamed("Essai"), nullptr);
}

TEST_F(ImagesTest, AMissingOrBrokenImageIsNull) {
    // The eight signature bytes are right, so the file is only found to be broken when what
    // follows them is read.
    write("Casse.png", "\x89PNG\r\n\x1a\n not really");
    EXPECT_EQ(model_->imageNamed("Casse.png"), nullptr);
    EXPECT_EQ(model_->imageNamed("Absent.png"), nullptr);
    EXPECT_EQ(model_->imageNamed("../Essai.json"), nullptr);
    std::string error;
    EXPECT_EQ(platform::loadPng(resources_ / "Casse.png", &error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("Casse.png"));
}

// A header may claim any size; the model does not try to make the pixels,
// and says which file it refused.
TEST_F(ImagesTest, AnImageLargerThanTheToolkitTakesIsRefusedByName) {
    // The file is copied under another name, so the name expected in the message can only come
    // from the resources folder.
    std::filesystem::copy_file(std::filesystem::path(OVRETTES_SOURCE_DIR) /
                                   "tests/toolkit/files/huge-header.png",
                               resources_ / "Immense.png");
    std::vector<std::string> problems;
    // Set before the first imageNamed, since the refusal is reported during that call.
    model_->setProblemHandler([&](const std::string& line) { problems.push_back(line); });
    EXPECT_EQ(model_->imageNamed("Immense"), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr((resources_ / "Immense.png").string()));
    EXPECT_THAT(problems[0], ::testing::HasSubstr("100000 × 100000 pixels"));

    // A missing image is the caller's to handle; a broken one is reported.
    write("Casse.png", "\x89PNG\r\n\x1a\n not really");
    EXPECT_EQ(model_->imageNamed("Absent"), nullptr);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(model_->imageNamed("Casse.png"), nullptr);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[1], ::testing::HasSubstr("Casse.png"));
}

TEST_F(ImagesTest, ACursorIsMadeFromAPaintedImageAndAHotSpotFromTheTop) {
    platform::ImageData& image = paintCursorImage();
    // The hot spot counts its y from the top: 6 in an image 16 high is row 16 - 1 - 6 = 9 from the
    // bottom, the lone black pixel at (6, 9).
    const platform::CursorObject& cursor = model_->createCursor(image, {6, 6}, "CurseurRect");
    ASSERT_NE(cursor.image(), nullptr);
    // The centre of the cross, (6, 9) in image coordinates, is under the hot spot.
    EXPECT_EQ(cursor.hotSpotPixel(), (ui::Point{6, 9}));
    EXPECT_EQ(cursor.image()->pixel(6, 9), kBlack);
    EXPECT_EQ(cursor.image()->pixel(0, 9), kWhite); // the halo
    EXPECT_EQ(cursor.image()->pixel(5, 9), kWhite);
    EXPECT_EQ(cursor.image()->pixel(3, 9), kBlack);
    EXPECT_EQ(cursor.image()->pixel(6, 3), kWhite);
    EXPECT_EQ(cursor.image()->pixel(6, 7), kBlack);
    EXPECT_EQ(cursor.image()->pixel(6, 8), kWhite); // the open centre
    EXPECT_EQ(cursor.image()->pixel(15, 15), kClear);

    // The cursor keeps the picture it was made from.
    model_->lockFocus(image).fillRects({ui::makeRect(0, 0, 16, 16)});
    model_->unlockFocus(image);
    EXPECT_EQ(cursor.image()->pixel(15, 15), kClear);
    // The refill set no colour of its own; black is what the image is expected to hold now, while
    // the cursor's pixel at the same place is still clear.
    EXPECT_EQ(image.pixel(15, 15), kBlack);

    // A model on which no cursor has been set describes the arrow.
    EXPECT_EQ(model_->describeCursor(), "curseur fleche");
    model_->setCursor(cursor);
    EXPECT_EQ(model_->describeCursor(), "curseur CurseurRect");
}

TEST_F(ImagesTest, FilledRectanglesFollowTheTransformAndBlend) {
    platform::ImageData* image = model_->createImage({4, 4});
    ASSERT_NE(image, nullptr);
    ui::Drawing& d = model_->lockFocus(*image);
    d.setFillColor(ui::Color::gray(1));
    d.fillRects({ui::makeRect(0, 0, 4, 4)});
    // Order matters: the unit square is first doubled in width, then moved by one, and covers x
    // from 1 to 3 on row 1. Scaling before translating would put it at x from 2 to 4 and fill
    // pixel (3, 1).
    d.translate(1, 1);
    d.scale(2, 1);
    d.setFillColor({0, 0, 0, 0.5});
    d.fill(ui::BezierPath::rect(ui::makeRect(0, 0, 1, 1)));
    model_->unlockFocus(*image);
    EXPECT_EQ(image->pixel(0, 1), kWhite);
    // Half-opaque black over white gives 255 × 0.5 = 127.5, rounded up to 128; the result stays
    // opaque.
    EXPECT_EQ(image->pixel(1, 1), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(image->pixel(2, 1), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(image->pixel(3, 1), kWhite);
    EXPECT_EQ(image->pixel(1, 2), kWhite);
    // A side of zero gives null instead of an empty image.
    EXPECT_EQ(model_->createImage({0, 16}), nullptr);
}

TEST_F(ImagesTest, CursorRectsAndTrackingAreasFollowThePointer) {
    // Options and cursor are set before load, because the view copies its options when the
    // controller creates it.
    controller_.vueOptions.cursorRect = true;
    controller_.vueOptions.trackingOptions = ui::kTrackEnteredAndExited; // no moves
    controller_.vueCursor = &model_->pointingHandCursor();
    ASSERT_NE(load(), nullptr);
    platform::Widget& drawn = view("PANdessin");
    VueTest& vue = *controller_.vues.at(0);

    EXPECT_TRUE(model_->mouse(drawn, platform::MouseKind::Entered, {5, 5}));
    EXPECT_EQ(model_->describeCursor(), "curseur main");
    // The arrow is put back by hand, so the hand seen after the move can only come from the move
    // itself.
    model_->setCursor(model_->arrowCursor());
    EXPECT_TRUE(model_->mouse(drawn, platform::MouseKind::Moved, {6, 5}));
    EXPECT_EQ(model_->describeCursor(), "curseur main"); // the rectangle, without a tracking area
    EXPECT_TRUE(model_->mouse(drawn, platform::MouseKind::Exited, {30, 5}));
    EXPECT_EQ(model_->describeCursor(), "curseur fleche");

    // Areas active while the window is key are silent under a key dialog.
    window("COUdialogue").makeKeyAndOrderFront();
    // This second entry must leave no line in the log checked next. The move to (6, 5) is missing
    // there too, as the tracking options leave moves out.
    model_->mouse(drawn, platform::MouseKind::Entered, {5, 5});
    EXPECT_THAT(vue.events, ElementsAre("entered 5 5 0", "exited 30 5 0"));

    // A resize rebuilds the rectangles over the new bounds.
    drawn.setFrame(ui::makeRect(0, 100, 40, 21));
    ASSERT_EQ(drawn.cursorRects().size(), 1u);
    // Cursor rectangles use the view's own coordinates: the frame starts at (0, 100), the
    // rectangle at (0, 0).
    EXPECT_EQ(drawn.cursorRects()[0].rect, ui::makeRect(0, 0, 40, 21));

    drawn.setHidden(true);
    // A hidden view does not take the press, and mouse() says so by returning false.
    EXPECT_FALSE(model_->mouse(drawn, platform::MouseKind::Down, {5, 5}));
}

TEST_F(ImagesTest, TheSuiteOffersTheServices) {
    platform::SuiteRegistry registry;
    model_->registerInto(registry);
    const ui::DesktopSuite* tk = nullptr;
    const ui::WindowSuite* windows = nullptr;
    ASSERT_EQ(ai::AcquireSuite(&registry, &tk), ai::kNoErr);
    ASSERT_EQ(ai::AcquireSuite(&registry, &windows), ai::kNoErr);

    tk->playSound("Pop.aiff");
    tk->openURL("https://example.org/?q=\"a\"");
    // The journal escapes the quotes inside the URL, so the line can be told from one with a bare
    // quote.
    EXPECT_THAT(journal_.lines(),
                ElementsAre("son Pop.aiff", R"(url "https://example.org/?q=\"a\"")"));

    clock_.advance(2.5);
    // Exact equality is fine here: both sides read the same virtual clock, which moves only when
    // advanced.
    EXPECT_EQ(tk->currentTime(), clock_.now());

    // The input is UTF-8. The accented letter and the euro sign have Mac Roman codes 8E and DB;
    // the check mark has none and becomes a question mark.
    EXPECT_EQ(tk->toMacRoman("é€✓"), "\x8E\xDB?");
    EXPECT_EQ(tk->fromMacRoman("\x8E\xDB"), "é€");
    EXPECT_EQ(tk->toMacRoman("\xC3"), "?"); // a truncated sequence

    model_->setCurrentModifierFlags(ui::kOptionKey);
    EXPECT_EQ(tk->currentModifierFlags(), ui::kOptionKey);
    EXPECT_EQ(windows->mainScreenVisibleFrame().size, (ui::Size{1440, 878}));
    EXPECT_EQ(ai::ReleaseSuite<ui::DesktopSuite>(&registry), ai::kNoErr);
    EXPECT_EQ(ai::ReleaseSuite<ui::WindowSuite>(&registry), ai::kNoErr);
}

TEST_F(ImagesTest, GesturesCarryTheirModifiersOnlyWhileTheyRun) {
    ASSERT_NE(load(), nullptr);
    // Starts at -1, a value no click gives here, so an action that never ran is not mistaken for
    // one without modifiers.
    int during = -1;
    controller_.onAction = [&](const std::string&, ui::Control&) {
        during = model_->currentModifierFlags();
    };
    model_->click(view("PANbascule"), ui::kShiftKey);
    EXPECT_EQ(during, ui::kShiftKey);
    EXPECT_EQ(model_->currentModifierFlags(), 0);
}

} // namespace
} // namespace toolkit_test
