/*
 * Looks up interface colours in a constant table by theme, window kind and colour kind. The suite
 * object refers back to its InterfaceTheme, so a query sees the theme set at that moment and
 * nothing is cached.
 */
#include "platform/shell/Theme.h"

namespace platform {

namespace {

constexpr ai::ThemeColor grey(float g) {
    return {g, g, g, 1};
}

// [dark][window kind][colour kind]: background, text, disabled text, edit
// text, edit background. Dialogs are a shade apart from panels.
constexpr ai::ThemeColor kColors[2][2][5] = {
    {
        {grey(0.91f), grey(0.10f), grey(0.55f), grey(0.0f), grey(1.0f)},
        {grey(0.94f), grey(0.12f), grey(0.55f), grey(0.0f), grey(1.0f)},
    },
    {
        {grey(0.24f), grey(0.88f), grey(0.50f), grey(0.96f), grey(0.13f)},
        {grey(0.20f), grey(0.85f), grey(0.50f), grey(0.96f), grey(0.15f)},
    },
};

} // namespace

void InterfaceTheme::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::UserInterfaceThemeSuite>(&suite_);
}

// Both kinds index kColors directly, so they are range-checked first, and their constants must
// keep matching the table's order. dark_ converts to 0 or 1: a light theme reads the first block,
// a dark one the second. On failure the output stays untouched.
ai::Err InterfaceTheme::color(ai::int32 windowKind, ai::int32 colorKind,
                              ai::ThemeColor* color) const {
    if (!color || windowKind < ai::kThemeDialog || windowKind > ai::kThemePanel ||
        colorKind < ai::kThemeBackground || colorKind > ai::kThemeEditBackground)
        return ai::kBadParameterErr;
    *color = kColors[dark_][windowKind][colorKind];
    return ai::kNoErr;
}

ai::Err InterfaceTheme::Suite::IsDarkInterface(bool* dark) const {
    if (!dark)
        return ai::kBadParameterErr;
    *dark = t.dark_;
    return ai::kNoErr;
}

ai::Err InterfaceTheme::Suite::GetThemeColor(ai::int32 windowKind, ai::int32 colorKind,
                                             ai::ThemeColor* color) const {
    return t.color(windowKind, colorKind, color);
}

} // namespace platform
