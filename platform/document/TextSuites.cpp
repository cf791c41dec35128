// Point text frames and the text engine's ranges. A range always covers the
// whole text of its frame, and the frame has one set of character and
// paragraph features, so local features set the frame's.

#include "platform/document/SuiteSet.h"

#include <limits>

namespace platform {

namespace {

// A font's key is its index plus one, which leaves zero to mean no font. Key 1 gives index 0, and
// the highest key accepted, 2147483648, gives 2147483647; anything above would change its value in
// the cast to int. Whether a font with that index exists is not checked here.
int fontIndexOf(ai::TextFont font) {
    std::uint64_t key = idOf(font);
    if (key == 0 || key - 1 > std::uint64_t(std::numeric_limits<int>::max()))
        throw ai::Error(ai::kBadParameterErr);
    return static_cast<int>(key - 1);
}

} // namespace

// --- Frames

ai::Err TextFrameSuiteImpl::NewPointText(ai::PaintOrder order, ai::ArtHandle prep,
                                         ai::TextOrientation orientation,
                                         const ai::RealPoint& anchor, ai::ArtHandle* text) const {
    return guarded([&] {
        Document& doc = s_.doc();
        // Both the result slot and the target check come before newText(), so if either throws, no
        // frame has been made that the caller has no handle to.
        ai::ArtHandle& result = out(text);
        // The host lays out horizontal text only.
        if (orientation != ai::TextOrientation::Horizontal)
            throw ai::Error(ai::kBadParameterErr);
        requireEditableTarget(doc, order, toArtId(prep));
        result = toHandle(doc.newText(order, toArtId(prep), anchor));
    });
}

ai::Err TextFrameSuiteImpl::GetTextRange(ai::ArtHandle text, ai::TextRangeRef* range) const {
    return guarded([&] {
        // Looked up for its check alone: the result is not used, and if the lookup throws, no
        // range has been recorded yet.
        s_.doc().text(toArtId(text));
        ai::TextRangeRef& result = out(range);
        // Each call takes an id of its own, even for the same frame, so releasing one range leaves
        // the others usable. The entry holds the frame's id and no text, so a range sees later
        // changes to the contents.
        std::uint64_t id = s_.nextRange++;
        s_.ranges[id] = toArtId(text);
        result = handleOf<ai::TextRangeRef>(id);
    });
}

ai::Err TextFrameSuiteImpl::GetPointTextAnchor(ai::ArtHandle text, ai::RealPoint* anchor) const {
    return guarded([&] { out(anchor) = s_.doc().text(toArtId(text)).anchor; });
}

// --- Ranges

ArtId TextRangeSuiteImpl::textOf(ai::TextRangeRef range) const {
    // A range fails in the same way whether it was released or its frame is gone. The entry of a
    // removed frame stays in the map until Release(), so the range works again if that art id
    // exists again.
    auto it = s_.ranges.find(idOf(range));
    if (it == s_.ranges.end() || !s_.doc().exists(it->second))
        throw ai::Error(ai::kNoSuchObjectErr);
    return it->second;
}

// Forgets the range and leaves the frame alone. Erasing an id that is not in the map does nothing,
// so a second release has no effect.
void TextRangeSuiteImpl::Release(ai::TextRangeRef range) const {
    s_.ranges.erase(idOf(range));
}

ai::Err TextRangeSuiteImpl::GetContents(ai::TextRangeRef range, std::string* utf8) const {
    return guarded([&] { out(utf8) = s_.doc().text(textOf(range)).contents; });
}

// Empties the text but keeps the frame, its styles and the range, so InsertAfter() can fill it
// again through the same range.
ai::Err TextRangeSuiteImpl::Remove(ai::TextRangeRef range) const {
    return guarded([&] { s_.doc().setTextContents(textOf(range), {}); });
}

ai::Err TextRangeSuiteImpl::InsertAfter(ai::TextRangeRef range, const std::string& utf8) const {
    return guarded([&] {
        // The end of the range is the end of the text, so inserting after it appends: "10" and "
        // km" give "10 km", and the range then covers all of it.
        ArtId id = textOf(range);
        s_.doc().setTextContents(id, s_.doc().text(id).contents + utf8);
    });
}

ai::Err TextRangeSuiteImpl::SetLocalCharFeatures(ai::TextRangeRef range,
                                                 const ai::CharFeatures& features) const {
    return guarded([&] {
        ArtId id = textOf(range);
        // Works on a copy, so a feature that is not given keeps the frame's value: with only a
        // font size of 12, a style of size 10 and tracking 20 becomes size 12, tracking 20.
        CharStyle style = s_.doc().text(id).chars;
        if (features.fillColor)
            style.fill = features.fillColor->color;
        if (features.tracking)
            style.tracking = *features.tracking;
        if (features.fontSize)
            style.size = *features.fontSize;
        if (features.baselineShift)
            style.baselineShift = *features.baselineShift;
        // This may throw, but the style is still only a copy, so the features set above are
        // dropped with it and the frame stays as it was.
        if (features.font)
            style.fontIndex = fontIndexOf(*features.font);
        s_.doc().setCharStyle(id, style);
    });
}

ai::Err TextRangeSuiteImpl::SetLocalParaFeatures(ai::TextRangeRef range,
                                                 const ai::ParaFeatures& features) const {
    return guarded([&] {
        ArtId id = textOf(range);
        // Merged into a copy as for the character features, then written back in one call.
        ParaStyle style = s_.doc().text(id).para;
        if (features.leadingType)
            style.leading = *features.leadingType;
        if (features.startIndent)
            style.startIndent = *features.startIndent;
        if (features.firstLineIndent)
            style.firstLineIndent = *features.firstLineIndent;
        if (features.justification)
            style.justification = *features.justification;
        s_.doc().setParaStyle(id, style);
    });
}

ai::Err TextRangeSuiteImpl::GetCharFeatures(ai::TextRangeRef range,
                                            ai::CharFeatures* features) const {
    return guarded([&] {
        const CharStyle& style = s_.doc().text(textOf(range)).chars;
        ai::CharFeatures& result = out(features);
        // One style holds for the whole text, so each feature is filled in and none is left out as
        // mixed. Passing the result back to SetLocalCharFeatures() therefore sets them all.
        result.fillColor = ai::TextPaint{style.fill};
        result.tracking = style.tracking;
        result.fontSize = style.size;
        result.baselineShift = style.baselineShift;
        result.font = fontKeyOf(style.fontIndex);
    });
}

ai::Err TextRangeSuiteImpl::GetParaFeatures(ai::TextRangeRef range,
                                            ai::ParaFeatures* features) const {
    return guarded([&] {
        const ParaStyle& style = s_.doc().text(textOf(range)).para;
        ai::ParaFeatures& result = out(features);
        result.leadingType = style.leading;
        result.startIndent = style.startIndent;
        result.firstLineIndent = style.firstLineIndent;
        result.justification = style.justification;
    });
}

// --- Paint

ai::Err TextPaintSuiteImpl::ColorToTextPaint(const ai::Color& color, ai::TextPaint* paint) const {
    // Only wraps the colour and needs no document; SetLocalCharFeatures() takes it out again for
    // the fill.
    return guarded([&] { out(paint) = ai::TextPaint{color}; });
}

} // namespace platform
