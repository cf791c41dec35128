/*
 * Converts a colour to screen RGB by plain arithmetic chosen by its kind, without any colour
 * profile.
 */
#include "platform/svg/ScreenColor.h"

namespace platform {

Rgb toScreenRgb(const ai::Color& color) {
    switch (color.kind) {
    case ai::ColorTag::Gray: {
        const ai::Real level = 1 - color.g.gray;
        return {level, level, level};
    }
    case ai::ColorTag::Three:
        return {color.rgb.red, color.rgb.green, color.rgb.blue};
    case ai::ColorTag::Four: {
        const ai::Real k = color.f.black;
        // Cyan 0.5 with black 0.5 gives 1 − (0.25 + 0.5) = 0.25; full black gives 0 for any ink.
        auto channel = [k](ai::Real ink) -> ai::Real { return 1 - (ink * (1 - k) + k); };
        return {channel(color.f.cyan), channel(color.f.magenta), channel(color.f.yellow)};
    }
    case ai::ColorTag::None:
        break;
    }
    return {};
}

} // namespace platform
