/*
 * Holds a colour as a tag plus one record per colour model, side by side rather than in a union.
 * Equality looks at the tag and then only at the record it selects.
 */
#pragma once
// The host's colour record, as paths and text carry it.

#include "host/Types.h"

namespace ai {

enum class ColorTag : int16 {
    Gray = 0,  // gray: 0 white … 1 black
    Four = 1,  // CMYK, each 0 … 1
    Three = 5, // RGB, each 0 … 1
    None = 6,
};

struct GrayColor {
    Real gray = 0;
};
struct FourColor {
    Real cyan = 0, magenta = 0, yellow = 0, black = 0;
};
struct ThreeColor {
    Real red = 0, green = 0, blue = 0;
};

struct Color {
    // A default colour is gray 0, which is white.
    ColorTag kind = ColorTag::Gray;
    GrayColor g;
    FourColor f;
    ThreeColor rgb;
    friend bool operator==(const Color& a, const Color& b) {
        if (a.kind != b.kind)
            return false;
        // Two Gray colours of 0.5 are equal even if their rgb values differ.
        switch (a.kind) {
        case ColorTag::Gray:
            return a.g.gray == b.g.gray;
        case ColorTag::Four:
            return a.f.cyan == b.f.cyan && a.f.magenta == b.f.magenta && a.f.yellow == b.f.yellow &&
                   a.f.black == b.f.black;
        case ColorTag::Three:
            return a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green && a.rgb.blue == b.rgb.blue;
        case ColorTag::None:
            return true;
        }
        // Reached only when kind holds a value outside the four enumerators.
        return false;
    }
};

} // namespace ai
