#pragma once
// "AI Text Frame Suite" 1003: point text art.

#include "host/ArtSuite.h"
#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

enum class TextOrientation : int16 { Horizontal = 0, Vertical = 1 };

struct TextFrameSuite {
    static constexpr const char* kName = "AI Text Frame Suite";
    static constexpr int32 kVersion = 1003;

    // New empty point text with its anchor at `anchor` (see ArtSuite::NewArt for
    // order and prep, and its failures); kBadParameterErr for a NaN or
    // infinite anchor.
    virtual Err NewPointText(PaintOrder order, ArtHandle prep, TextOrientation orientation,
                             const RealPoint& anchor, ArtHandle* text) const = 0;
    // The whole text of the frame as a range of the text engine (release it
    // with TextRangeSuite::Release).
    virtual Err GetTextRange(ArtHandle text, TextRangeRef* range) const = 0;
    // The anchor: with centred justification, the middle of the first baseline.
    virtual Err GetPointTextAnchor(ArtHandle text, RealPoint* anchor) const = 0;

protected:
    ~TextFrameSuite() = default;
};

} // namespace ai
