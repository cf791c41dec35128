#pragma once
// The host's selection and the edits made on it, over the document model:
// what the selection tool and the Édition menu do. The host selects art the
// way vector editors do, by the art a layer holds directly: a click on any
// part of a label (a group) selects the label's whole group. Art is
// selectable while it, what holds it and its layer are visible and
// unlocked; selected art that stops being so is left alone by the edits.

#include "platform/document/Document.h"

#include <optional>
#include <vector>

namespace platform {

// The art of the layer that holds `id` (itself when the layer holds it).
ArtId selectionRoot(const Document& doc, ArtId id);
bool selectable(const Document& doc, ArtId root);

// The selectable art under the selection, front to back; each is the art of
// a layer (a selected part selects what holds it).
std::vector<ArtId> selection(const Document& doc);
// The bounds of each art of the selection, and of the whole (none when it
// has no geometry).
std::vector<ai::RealRect> selectionBoxes(const Document& doc);
std::optional<ai::RealRect> selectionBounds(const Document& doc);

// Makes exactly `roots` the selection; false when nothing changed.
bool setSelection(Document& doc, const std::vector<ArtId>& roots);
// The selectable art in front under `point` (within `tolerance` points of
// its anchors and segments, or in its fill or text), none when there is none.
ArtId artAt(const Document& doc, ai::RealPoint point, double tolerance);
// The selectable art whose bounds meet the rectangle.
std::vector<ArtId> artIn(const Document& doc, const ai::RealRect& rect);
std::vector<ArtId> allSelectable(const Document& doc);

// Each moves or removes the art of selection(); false when there is none.
bool moveSelection(Document& doc, ai::Real dh, ai::Real dv);
bool deleteSelection(Document& doc);
// Copies of the selection, each in front of its original and moved by the
// offset; the copies become the selection.
bool duplicateSelection(Document& doc, ai::RealPoint offset);

// Where a paste or a duplicate goes from where the art was: 10 pt right and
// 10 pt down, so that the copy shows beside what it copies.
inline constexpr ai::RealPoint kCopyOffset{10, -10};

} // namespace platform
