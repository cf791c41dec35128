/*
 * Reduces whatever art is selected in a Document to the objects directly below a layer, and finds,
 * moves, deletes and copies art at that level. selectionRoot climbs to the level, selectable
 * filters, and selection() combines them into the list that the edits take before they change
 * anything. No state is kept here: the selection lives in the document, and a change to it is
 * detected through its revision counter.
 */
#include "platform/edit/Selection.h"

#include "platform/edit/CopiedIds.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

bool meets(const ai::RealRect& a, const ai::RealRect& b) {
    // Edges count as inside, so boxes that only touch do meet, and a box of no size can stand for
    // a point. Both boxes need left <= right and bottom <= top.
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

void frontToBack(const Document& doc, std::vector<ArtId>& art) {
    std::sort(art.begin(), art.end(), [&](ArtId a, ArtId b) { return doc.inFront(a, b); });
}

} // namespace

ArtId selectionRoot(const Document& doc, ArtId id) {
    while (true) {
        const ArtId up = doc.parent(id);
        if (up == ArtId::None || doc.art(up).type == ai::ArtType::Layer)
            return id;
        id = up;
    }
}

bool selectable(const Document& doc, ArtId root) {
    return doc.exists(root) && doc.art(root).type != ai::ArtType::Layer && doc.hitTestable(root);
}

std::vector<ArtId> selection(const Document& doc) {
    // Several selected parts of one group share a root: the set keeps it once, and the sort below
    // gives the order that a set lacks.
    std::unordered_set<ArtId> roots;
    for (ArtId id : doc.selectedArt())
        if (const ArtId root = selectionRoot(doc, id); selectable(doc, root))
            roots.insert(root);
    std::vector<ArtId> out(roots.begin(), roots.end());
    frontToBack(doc, out);
    return out;
}

std::vector<ai::RealRect> selectionBoxes(const Document& doc) {
    std::vector<ai::RealRect> boxes;
    for (ArtId id : selection(doc))
        if (std::optional<ai::RealRect> b = doc.bounds(id))
            boxes.push_back(*b);
    return boxes;
}

std::optional<ai::RealRect> selectionBounds(const Document& doc) {
    std::optional<ai::RealRect> all;
    for (const ai::RealRect& b : selectionBoxes(doc))
        unite(all, b);
    return all;
}

bool setSelection(Document& doc, const std::vector<ArtId>& roots) {
    const std::uint64_t before = doc.selectionRevision();
    const std::unordered_set<ArtId> wanted(roots.begin(), roots.end());
    // A copy, because setSelected changes the selection being walked. A part selected inside a
    // wanted root is deselected too, unless it is listed itself.
    const std::vector<ArtId> now(doc.selectedArt().begin(), doc.selectedArt().end());
    for (ArtId id : now)
        if (!wanted.count(id))
            doc.setSelected(id, false);
    for (ArtId id : roots)
        doc.setSelected(id, true);
    return doc.selectionRevision() != before;
}

ArtId artAt(const Document& doc, ai::RealPoint point, double tolerance) {
    const HitResult hit = doc.hitTest(ArtId::None, point, tolerance, ai::kAllHitRequest);
    if (hit.type != ai::kNothingHit && hit.art != ArtId::None) {
        const ArtId root = selectionRoot(doc, hit.art);
        // A hit on art that cannot be selected ends the search here; the boxes below are tried
        // only when nothing was hit.
        return selectable(doc, root) ? root : ArtId::None;
    }
    // Foreign art (an image, a clone) has no geometry to hit: its box is
    // what shows of it.
    for (ArtId id : allSelectable(doc))
        if (const Art& a = doc.art(id);
            a.type == ai::ArtType::Foreign && a.foreignBounds &&
            meets(*a.foreignBounds, {point.h, point.v, point.h, point.v}))
            return id;
    return ArtId::None;
}

std::vector<ArtId> allSelectable(const Document& doc) {
    std::vector<ArtId> out;
    for (std::size_t i = 0; i < doc.layerCount(); ++i)
        for (ArtId id : doc.children(doc.layerAt(i).group))
            if (selectable(doc, id))
                out.push_back(id);
    return out;
}

std::vector<ArtId> artIn(const Document& doc, const ai::RealRect& rect) {
    std::vector<ArtId> out;
    for (ArtId id : allSelectable(doc))
        if (std::optional<ai::RealRect> b = doc.bounds(id); b && meets(*b, rect))
            out.push_back(id);
    return out;
}

bool moveSelection(Document& doc, ai::Real dh, ai::Real dv) {
    const std::vector<ArtId> art = selection(doc);
    ai::RealMatrix m;
    m.tx = dh;
    m.ty = dv;
    for (ArtId id : art)
        doc.transform(id, m, 1, ai::kTransformObjects);
    return !art.empty();
}

bool deleteSelection(Document& doc) {
    // The roots lie directly below layers, so disposing of one does not take away another still in
    // the list.
    const std::vector<ArtId> art = selection(doc);
    for (ArtId id : art)
        doc.dispose(id);
    return !art.empty();
}

bool duplicateSelection(Document& doc, ai::RealPoint offset) {
    const std::vector<ArtId> art = selection(doc);
    std::vector<ArtId> copies;
    ai::RealMatrix m;
    m.tx = offset.h;
    m.ty = offset.v;
    for (ArtId id : art) {
        const ArtId copy = doc.copyArt(doc, id, ai::PaintOrder::Above, id);
        doc.transform(copy, m, 1, ai::kTransformObjects);
        copies.push_back(copy);
    }
    // Run once over all the copies, so that a reference from one copy to another can follow too.
    // Null, because source and target are the same document.
    settleCopiedIds(doc, copies, nullptr);
    // Without editable art the selection stays as it is; an empty list would also deselect art
    // that is locked or hidden.
    if (!art.empty())
        setSelection(doc, copies);
    return !art.empty();
}

} // namespace platform
