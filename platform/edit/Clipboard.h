#pragma once
// Copy and paste as SVG: the clipboard holds an SVG drawing of the copied
// art, written and read by the host's SVG writer and reader, so that what is
// copied here pastes into other SVG editors (Inkscape) and what they copy
// pastes here; a label that goes there and back is still a label.

#include "platform/document/Document.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontCatalog;

// The clipboard formats: the drawing under the SVG type, and as text.
inline constexpr const char* kSvgMimeType = "image/svg+xml";

// The selection as an SVG drawing on the document's page, its art directly
// under the root (no layer), where the document has it; empty when nothing
// is selected.
std::string selectionSvg(const Document& doc, const FontCatalog& fonts);

enum class PasteRefusal {
    None,
    NotSvg,      // the text is no SVG drawing
    Unreadable,  // it is, but broken (`detail` says how)
    Empty,       // a drawing with no art
    LockedLayer, // the current layer is locked or hidden
};

struct Pasted {
    std::vector<ArtId> art; // the new art, front to back; now the selection
    PasteRefusal refusal = PasteRefusal::None;
    std::string detail;
    // In English, for the command line: empty when pasted.
    std::string message() const;
};

// Puts the art of the SVG drawing `text` in front in the current layer,
// moved by `offset`, and selects it. Refused, changing nothing, when the
// text is not a readable SVG drawing with art, or the layer takes no art.
Pasted pasteSvg(Document& doc, std::string_view text, const FontCatalog& fonts,
                ai::RealPoint offset);

} // namespace platform
