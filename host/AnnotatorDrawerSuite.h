#pragma once
// "AI Annotator Drawer Suite" 1004: drawing during an "AI Draw" request.
//
// The drawer of the request's message is valid until the handler returns;
// afterwards every call fails with kNoSuchObjectErr. Coordinates are view
// pixels (origin top left, v downwards). Each shape takes the drawer's
// current colour, line width and text preset, which start as black, 1 and
// kAnnotatorTextSmall.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

// 16 bits a channel: 0 … 65535.
struct RGBColor16 {
    uint16 red = 0;
    uint16 green = 0;
    uint16 blue = 0;
    friend bool operator==(const RGBColor16&, const RGBColor16&) = default;
};

// Text presets.
inline constexpr int32 kAnnotatorTextSmall = 0;   // the host's annotation labels
inline constexpr int32 kAnnotatorTextRegular = 1; // the host's interface text

// Alignment codes of DrawTextAligned.
inline constexpr int32 kAlignLeft = 0, kAlignHCenter = 1, kAlignRight = 2;
inline constexpr int32 kAlignTop = 0, kAlignVCenter = 1, kAlignBottom = 2;

struct AnnotatorDrawerSuite {
    static constexpr const char* kName = "AI Annotator Drawer Suite";
    static constexpr int32 kVersion = 1004;

    virtual Err SetColor(AnnotatorDrawer drawer, const RGBColor16& color) const = 0;
    // kBadParameterErr for a negative width.
    virtual Err SetLineWidth(AnnotatorDrawer drawer, Real width) const = 0;
    virtual Err DrawLine(AnnotatorDrawer drawer, const Point& start, const Point& end) const = 0;
    // The outline, or the filled rectangle.
    virtual Err DrawRect(AnnotatorDrawer drawer, const Rect& rect, bool fill) const = 0;
    // Consecutive cubic curves: points[0] is the start, then each curve gives
    // its first control, its second control and its end (the next curve's
    // start). `count` = 1 + 3 × curves, with at least one curve, else
    // kBadParameterErr. A filled figure is closed from the last end to the start.
    virtual Err DrawBeziers(AnnotatorDrawer drawer, const Point* points, int32 count,
                            bool fill) const = 0;
    // kBadParameterErr for a preset other than those above.
    virtual Err SetTextPreset(AnnotatorDrawer drawer, int32 preset) const = 0;
    // One line of UTF-8 text placed in `rect` by the alignment codes above
    // (kBadParameterErr for any other code); it is clipped to the rectangle.
    virtual Err DrawTextAligned(AnnotatorDrawer drawer, const char* text, int32 hAlign,
                                int32 vAlign, const Rect& rect) const = 0;

protected:
    ~AnnotatorDrawerSuite() = default;
};

} // namespace ai
