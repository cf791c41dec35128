#pragma once
// "AI User Interface Theme Suite" 1001: the brightness and colours of the
// host's interface, which the user switches between a dark and a light
// theme (the host then sends kAIUIBrightnessChangedNotifier).

#include "host/Types.h"

namespace ai {

// Each channel 0 … 1, 32-bit floats.
struct ThemeColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    friend bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

// Kinds of window a colour is asked for.
inline constexpr int32 kThemeDialog = 0;
inline constexpr int32 kThemePanel = 1;

// Kinds of colour.
inline constexpr int32 kThemeBackground = 0; // the window's own colour
inline constexpr int32 kThemeText = 1;       // labels and static text
inline constexpr int32 kThemeDisabledText = 2;
inline constexpr int32 kThemeEditText = 3;       // text typed in edit fields
inline constexpr int32 kThemeEditBackground = 4; // the inside of edit fields

struct UserInterfaceThemeSuite {
    static constexpr const char* kName = "AI User Interface Theme Suite";
    static constexpr int32 kVersion = 1001;

    virtual Err IsDarkInterface(bool* dark) const = 0;
    // The current theme's colour; kBadParameterErr for a kind other than those above.
    virtual Err GetThemeColor(int32 windowKind, int32 colorKind, ThemeColor* color) const = 0;

protected:
    ~UserInterfaceThemeSuite() = default;
};

} // namespace ai
