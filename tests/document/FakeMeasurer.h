#pragma once
// A measurer with round numbers: every character is half the size wide (plus
// the tracking), the ascender is 0.75 size and the descender 0.25 size.

#include "platform/text/TextMeasurer.h"

namespace platform::testing {

class FakeMeasurer final : public TextMeasurer {
public:
    LineMetrics measure(const std::string& utf8, int, double size, double tracking) const override {
        int characters = 0;
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80;
        return {characters * (size / 2 + tracking * size / 1000), 0.75 * size, 0.25 * size};
    }
};

} // namespace platform::testing
