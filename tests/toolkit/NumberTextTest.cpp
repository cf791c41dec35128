// Numbers as text: the shortest exact form, fixed decimals that fall back to
// it, and the drawing journal's four decimals, for huge, tiny, negative and
// non-finite values.

#include "platform/core/NumberText.h"
#include "platform/toolkit/RecordingDrawing.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// Compares the text made from numbers with tables of expected strings, for three forms: shortest,
// fixed decimals and the drawing journal's. All results are compared as text, so not-a-number
// needs no special case, though it never equals itself.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// A template so that float rows stay floats: 0.1f widened to double would no longer have "0.1" as
// its shortest form.
template <class T> struct Shown {
    T value;
    const char* text;
};

TEST(NumberText, ShortestDoubles) {
    const Shown<double> table[] = {
        {0.1, "0.1"},       {-2.5, "-2.5"},
        {1e300, "1e+300"},  {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
        {5e-324, "5e-324"}, {-1e-300, "-1e-300"},
        {kInf, "inf"},      {-kInf, "-inf"},
        {kNan, "nan"},
    };
    for (const auto& s : table)
        EXPECT_EQ(shortestText(s.value), s.text) << s.text;
}

TEST(NumberText, ShortestFloats) {
    const Shown<float> table[] = {
        {0.1f, "0.1"},
        {-0.1f, "-0.1"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& s : table)
        EXPECT_EQ(shortestText(s.value), s.text) << s.text;
}

TEST(NumberText, FixedDecimalsOrTheShortestFormWhenTheyDoNotFit) {
    // The sign of a tiny negative survives the rounding here, as "-0.00". The default room is 32
    // characters: 1e29 has 29 digits, a point and two decimals, exactly 32, while 1e30 needs 34
    // and falls back.
    const Shown<double> table[] = {
        {2.5, "2.50"},
        {-1234.567, "-1234.57"},
        {1e-300, "0.00"},
        {-1e-300, "-0.00"},
        {1e29, "99999999999999991433150857216.00"}, // 32 characters: the room
        {1e30, "1e+30"},
        {-1e100, "-1e+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNan, "nan"},
    };
    for (const auto& s : table)
        EXPECT_EQ(fixedText(s.value, 2), s.text) << s.text;
    // With room for 64 characters the same 1e30 is written out in full.
    EXPECT_EQ(fixedText(1e30, 2, 64), "1000000000000000019884624838656.00");
}

TEST(NumberText, TheDrawingJournalRoundsToFourDecimalsOrShowsTheShortestForm) {
    // Unlike the fixed form, trailing zeros are dropped and a negative that rounds to nothing
    // loses its sign: -0.00001 gives "0".
    const Shown<double> table[] = {
        {12.34567, "12.3457"},
        {-2.5, "-2.5"},
        {-0.00001, "0"},
        {1e-300, "0"},
        {1e20, "100000000000000000000"},
        {1e60, "1e+60"},
        {-1e300, "-1e+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNan, "nan"},
    };
    for (const auto& s : table) {
        DrawOp op;
        op.kind = DrawOp::Kind::Rotate;
        op.x = s.value;
        EXPECT_EQ(journalLine(op), std::string("tourner ") + s.text) << s.text;
    }
}

} // namespace
} // namespace platform
