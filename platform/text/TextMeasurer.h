#pragma once
// How the document asks for the size of a line of point text. The text area
// of the stand-in host implements it with real font metrics.

#include <string>

namespace platform {

struct LineMetrics {
    double width = 0;     // shaped advance width of the line, points
    double ascender = 0;  // above the baseline, points, >= 0
    double descender = 0; // below the baseline, points, >= 0
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // `fontIndex` is an index into the host's font list (out of range: the
    // default font); `tracking` is in thousandths of an em, added after each
    // character as the host does.
    virtual LineMetrics measure(const std::string& utf8, int fontIndex, double size,
                                double tracking) const = 0;
    // The host's default font, which new text starts in.
    virtual int defaultFont() const { return 0; }
};

} // namespace platform
