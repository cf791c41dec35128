/*
 * Measures text in real font files and checks that width, ascender and descender follow the size,
 * the tracking and the chosen font. The fixture builds a catalog from the test font folder and a
 * measurer on top of it; its tests look a font up by name and hand the resulting index to the
 * measurer. The last two tests build catalogs of their own, from a folder holding two copied fonts
 * and from a folder that should not exist, to pin down the default font and the empty list.
 */
#include "platform/text/FreeTypeMeasurer.h"

#include "platform/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::FontCatalog;
using platform::FreeTypeMeasurer;
using platform::LineMetrics;

class Measure : public ::testing::Test {
protected:
    // A name the catalog lacks fails the test here, but as a plain expectation: the negative index
    // still goes back to the caller and the test runs on.
    int font(const char* name) const {
        const int index = fonts_.indexOf(name);
        EXPECT_GE(index, 0) << name;
        return index;
    }
    double width(const std::string& text, int index, double size = 12, double tracking = 0) const {
        return measurer_.measure(text, index, size, tracking).width;
    }

    // Members are initialised in declaration order, so the catalog has to stay above the measurer
    // that is built from it.
    FontCatalog fonts_{OVRETTES_TEST_FONTS};
    FreeTypeMeasurer measurer_{fonts_};
};

TEST_F(Measure, EmptyLineHasNoWidthButTheFontsHeight) {
    const int sans = font("DejaVu Sans");
    // With no character to follow, a tracking of 50 must add nothing, so the width can be compared
    // exactly.
    const LineMetrics m = measurer_.measure("", sans, 12, 50);
    EXPECT_EQ(m.width, 0);
    // DejaVu Sans: 2048 units per em, ascender 1901, descender −483.
    EXPECT_NEAR(m.ascender, 12.0 * 1901 / 2048, 1e-9);
    // The font stores its descender as a negative number; the metrics give it as a positive
    // distance, here 12 × 483 / 2048 ≈ 2.83.
    EXPECT_NEAR(m.descender, 12.0 * 483 / 2048, 1e-9);
}

TEST_F(Measure, MoreTextIsWider) {
    const int sans = font("DejaVu Sans");
    const double one = width("Ovrette", sans);
    const double two = width("Ovrettes", sans);
    const double three = width("Ovrettes et légendes", sans);
    EXPECT_GT(one, 0);
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
}

TEST_F(Measure, EverythingScalesWithTheSize) {
    const int serif = font("DejaVu Serif");
    const LineMetrics small = measurer_.measure("Étiquette 12", serif, 12, 0);
    const LineMetrics large = measurer_.measure("Étiquette 12", serif, 30, 0);
    // 30 / 12 = 2.5. The tight tolerance leaves no room for rounding widths to whole units at
    // either size.
    EXPECT_NEAR(large.width, small.width * 2.5, 1e-9);
    EXPECT_NEAR(large.ascender, small.ascender * 2.5, 1e-9);
    EXPECT_NEAR(large.descender, small.descender * 2.5, 1e-9);
    EXPECT_GT(large.ascender + large.descender, small.ascender + small.descender);
}

TEST_F(Measure, TrackingIsAddedAfterEachCharacter) {
    const int sans = font("DejaVu Sans");
    struct Case {
        const char* text;
        // Characters, not bytes: "été" and "€ 5" both take 5 bytes in UTF-8 but count as 3, so a
        // count by bytes would add 6 points instead of 3.6.
        int characters;
    };
    const Case cases[] = {{"Ovrette", 7}, {"été", 3}, {"€ 5", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double plain = width(c.text, sans, 12, 0);
        // 100 thousandths of a 12 pt em: 1.2 pt a character.
        EXPECT_NEAR(width(c.text, sans, 12, 100) - plain, 1.2 * c.characters, 1e-9);
        EXPECT_LT(width(c.text, sans, 12, -50), plain);
    }
}

TEST_F(Measure, LinesAreShapedWithTheirFont) {
    const int sans = font("DejaVu Sans"), mono = font("DejaVu Sans Mono"),
              bold = font("DejaVu Sans Bold");
    // In a fixed-width font narrow and wide letters advance alike; the same strings must differ in
    // the proportional font on the next line.
    EXPECT_NEAR(width("iiii", mono), width("MMMM", mono), 1e-9);
    EXPECT_LT(width("iiii", sans), width("MMMM", sans));
    EXPECT_GT(width("Ovrettes", bold), width("Ovrettes", sans));
    // Kerning pulls the pair together.
    EXPECT_LT(width("AV", sans), width("A", sans) + width("V", sans));
}

TEST_F(Measure, AnIndexOutsideTheListMeasuresWithTheDefaultFont) {
    ASSERT_EQ(measurer_.defaultFont(), font("DejaVu Sans"));
    // The size is one past the last valid index, and -1 below covers the other side.
    EXPECT_EQ(width("Ovrettes", fonts_.size()), width("Ovrettes", font("DejaVu Sans")));
    EXPECT_EQ(width("Ovrettes", -1), width("Ovrettes", font("DejaVu Sans")));
}

// The default is fontconfig's sans-serif, not the first font by name.
TEST(MeasureDefault, IsTheSansSerifFontEvenWhenAnotherComesFirst) {
    namespace fs = std::filesystem;
    const platform::TemporaryFolder temporary("measure");
    const fs::path& folder = temporary.path();
    ASSERT_FALSE(folder.empty());
    for (const char* f : {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf"})
        fs::copy_file(fs::path(OVRETTES_TEST_FONTS) / f, folder / f);
    const FontCatalog fonts(folder);
    const FreeTypeMeasurer measurer(fonts);
    const int condensed = fonts.indexOf("DejaVu Sans Condensed");
    // The list is sorted by name, so Bold comes at 0 and Condensed at 1. This makes sure that the
    // expected default is not simply the first entry.
    ASSERT_EQ(condensed, 1);
    EXPECT_EQ(measurer.defaultFont(), condensed);
    const double bold = measurer.measure("Ovrettes", 0, 12, 0).width;
    const double narrow = measurer.measure("Ovrettes", condensed, 12, 0).width;
    // If both fonts gave the same width, the last comparison could not tell which of them was used
    // for the invalid index 7.
    ASSERT_NE(bold, narrow);
    EXPECT_EQ(measurer.measure("Ovrettes", 7, 12, 0).width, narrow);
}

TEST(MeasureWithoutFonts, AnEmptyListMeasuresZero) {
    FontCatalog none(std::filesystem::path(OVRETTES_TEST_FONTS) / "no-such-folder");
    FreeTypeMeasurer measurer(none);
    // Index 0 is already outside an empty list and there is no default font to fall back on, so
    // the metrics are zero rather than an error.
    const LineMetrics m = measurer.measure("Ovrettes", 0, 12, 0);
    EXPECT_EQ(m.width, 0);
    EXPECT_EQ(m.ascender, 0);
    EXPECT_EQ(m.descender, 0);
}

} // namespace
