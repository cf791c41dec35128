#pragma once
// The text engine's suites (version 101): ranges of a text frame's content and
// the character and paragraph features applied to them, plus the text paint.

#include "host/Color.h"
#include "host/Handles.h"
#include "host/Types.h"

#include <optional>
#include <string>

namespace ai {

// A text-engine font, as FontSuite::FontToTextFont makes it.
using TextFont = FontKey;

// A text paint is a host colour wrapped for the text engine.
struct TextPaint {
    Color color;
};

enum class Justification : int32 { Left = 0, Right = 1, Center = 2 };
enum class LeadingType : int32 { Roman = 0, Japanese = 1 };

// Local features: only the fields that hold a value are applied.
struct CharFeatures {
    std::optional<TextPaint> fillColor;
    std::optional<int32> tracking;
    std::optional<Real> fontSize;
    std::optional<Real> baselineShift;
    std::optional<TextFont> font;
};

struct ParaFeatures {
    std::optional<LeadingType> leadingType;
    std::optional<Real> startIndent;
    std::optional<Real> firstLineIndent;
    std::optional<Justification> justification;
};

struct TextRangeSuite {
    static constexpr const char* kName = "ATE Text Range Suite";
    static constexpr int32 kVersion = 101;

    virtual void Release(TextRangeRef range) const = 0;
    // Content as UTF-8.
    virtual Err GetContents(TextRangeRef range, std::string* utf8) const = 0;
    // Empties the range; the frame keeps its features for what is inserted next.
    virtual Err Remove(TextRangeRef range) const = 0;
    // Appends UTF-8 text after the range's end; it takes the range's features.
    virtual Err InsertAfter(TextRangeRef range, const std::string& utf8) const = 0;
    virtual Err SetLocalCharFeatures(TextRangeRef range, const CharFeatures& features) const = 0;
    virtual Err SetLocalParaFeatures(TextRangeRef range, const ParaFeatures& features) const = 0;
    virtual Err GetCharFeatures(TextRangeRef range, CharFeatures* features) const = 0;
    virtual Err GetParaFeatures(TextRangeRef range, ParaFeatures* features) const = 0;

protected:
    ~TextRangeSuite() = default;
};

struct TextPaintSuite {
    static constexpr const char* kName = "AIATE Paint Suite";
    static constexpr int32 kVersion = 1002;

    virtual Err ColorToTextPaint(const Color& color, TextPaint* paint) const = 0;

protected:
    ~TextPaintSuite() = default;
};

} // namespace ai
