/*
 * Checks the interface theme in its light and dark states. The fixture takes the state as the test
 * parameter, sets it on the theme and reads colours back through the suite, so each parameterised
 * test runs once per state. Legibility is judged by differences in luminance rather than by fixed
 * colours, which leaves the palette free to change within those limits.
 */
#include "ShellFakes.h"

#include "platform/shell/Theme.h"

#include <cmath>

namespace {

// The Rec. 709 weights add up to 1, so with channels from 0 to 1 black gives 0 and white gives 1.
// They are applied to the channel values as they are, with no gamma step.
float luminance(const ai::ThemeColor& c) {
    return 0.2126f * c.red + 0.7152f * c.green + 0.0722f * c.blue;
}

class ThemeTest : public ::testing::TestWithParam<bool> {
protected:
    ThemeTest() {
        theme.registerInto(registry);
        suite = acquire<ai::UserInterfaceThemeSuite>(registry);
        // Set after the suite was acquired: the suite must reflect the current state and not the
        // one at registration.
        theme.setDark(GetParam());
    }

    ai::ThemeColor color(ai::int32 window, ai::int32 kind) {
        ai::ThemeColor c;
        EXPECT_EQ(suite->GetThemeColor(window, kind, &c), ai::kNoErr);
        return c;
    }

    platform::InterfaceTheme theme;
    platform::SuiteRegistry registry;
    const ai::UserInterfaceThemeSuite* suite = nullptr;
};

TEST_P(ThemeTest, BrightnessIsReported) {
    // Starts as the opposite of the expected value, so a call that writes nothing fails the test.
    bool dark = !GetParam();
    ASSERT_EQ(suite->IsDarkInterface(&dark), ai::kNoErr);
    EXPECT_EQ(dark, GetParam());
}

TEST_P(ThemeTest, TextStandsOutOfItsBackgroundInEveryWindow) {
    for (ai::int32 window : {ai::kThemeDialog, ai::kThemePanel}) {
        const ai::ThemeColor back = color(window, ai::kThemeBackground);
        const ai::ThemeColor editBack = color(window, ai::kThemeEditBackground);
        // The absolute difference suits both themes, whether the text is lighter or darker than
        // its background.
        EXPECT_GT(std::fabs(luminance(color(window, ai::kThemeText)) - luminance(back)), 0.6f);
        EXPECT_GT(std::fabs(luminance(color(window, ai::kThemeEditText)) - luminance(editBack)),
                  0.7f);
        // Disabled text is readable but fainter than text.
        const float disabled =
            std::fabs(luminance(color(window, ai::kThemeDisabledText)) - luminance(back));
        EXPECT_GT(disabled, 0.2f);
        EXPECT_LT(disabled, std::fabs(luminance(color(window, ai::kThemeText)) - luminance(back)));
        // The background must lie on the side of 0.5 that matches the theme: below it when dark,
        // at or above it when light.
        EXPECT_EQ(luminance(back) < 0.5f, GetParam()) << "window " << window;
        // Walks the kinds as consecutive numbers, so a kind added between these two constants is
        // covered without a change here.
        for (ai::int32 kind = ai::kThemeBackground; kind <= ai::kThemeEditBackground; ++kind)
            EXPECT_EQ(color(window, kind).alpha, 1.0f);
    }
}

TEST_P(ThemeTest, UnknownKindsAreRefused) {
    ai::ThemeColor c;
    EXPECT_EQ(suite->GetThemeColor(2, ai::kThemeText, &c), ai::kBadParameterErr);
    EXPECT_EQ(suite->GetThemeColor(ai::kThemePanel, 5, &c), ai::kBadParameterErr);
    EXPECT_EQ(suite->GetThemeColor(-1, -1, &c), ai::kBadParameterErr);
}

// The generator turns false into "Clair" and true into "Sombre", which makes the theme readable in
// the test names.
INSTANTIATE_TEST_SUITE_P(BothThemes, ThemeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sombre" : "Clair"; });

// Uses the theme object directly, without registry or suite. The first reading relies on a new
// theme being light.
TEST(ThemeSwitch, TheSwitchChangesEveryColourKindThePluginReads) {
    platform::InterfaceTheme theme;
    for (ai::int32 kind :
         {ai::kThemeBackground, ai::kThemeText, ai::kThemeEditText, ai::kThemeEditBackground}) {
        ai::ThemeColor light, dark;
        ASSERT_EQ(theme.color(ai::kThemePanel, kind, &light), ai::kNoErr);
        theme.setDark(true);
        ASSERT_EQ(theme.color(ai::kThemePanel, kind, &dark), ai::kNoErr);
        // Back to light, so that the next kind's first reading is again the light one.
        theme.setDark(false);
        EXPECT_NE(light, dark) << "kind " << kind;
    }
}

} // namespace
