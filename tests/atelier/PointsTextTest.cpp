// The status bar's lengths: two decimals, and values too large for that in
// their shortest exact form.

#include "apps/atelier/MainWindow.h"

#include <gtest/gtest.h>

#include <limits>

namespace atelier_test {
namespace {

struct Shown {
    double value;
    const char* text;
};

TEST(PointsText, EveryValueIsShownWhole) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Shown table[] = {
        {12.345, "12,35"},
        {-7.5, "-7,50"},
        {1e-300, "0,00"},
        {-1e-300, "-0,00"},
        {1e29, "99999999999999991433150857216,00"},
        {1e30, "1e+30"},
        {-1e100, "-1e+100"},
        {std::numeric_limits<double>::max(), "1,7976931348623157e+308"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Shown& s : table)
        EXPECT_EQ(platform::pointsText(s.value).toStdString(), s.text) << s.value;
}

} // namespace
} // namespace atelier_test
