#pragma once
// The host's interface theme, dark or light, and its colours. Serves the
// "AI User Interface Theme" suite. Switching the theme does not notify the
// plug-ins by itself: the host's drivers follow it with
// kAIUIBrightnessChangedNotifier.

#include "host/UserInterfaceThemeSuite.h"
#include "platform/core/SuiteRegistry.h"

namespace platform {

class InterfaceTheme {
public:
    InterfaceTheme() = default;
    InterfaceTheme(const InterfaceTheme&) = delete;
    InterfaceTheme& operator=(const InterfaceTheme&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    bool dark() const { return dark_; }
    void setDark(bool dark) { dark_ = dark; }
    // The current theme's colour; kBadParameterErr for an unknown kind.
    ai::Err color(ai::int32 windowKind, ai::int32 colorKind, ai::ThemeColor* color) const;

private:
    struct Suite final : ai::UserInterfaceThemeSuite {
        explicit Suite(InterfaceTheme& t) : t(t) {}
        ai::Err IsDarkInterface(bool* dark) const override;
        ai::Err GetThemeColor(ai::int32 windowKind, ai::int32 colorKind,
                              ai::ThemeColor* color) const override;
        InterfaceTheme& t;
    };

    bool dark_ = false; // the host starts light
    Suite suite_{*this};
};

} // namespace platform
