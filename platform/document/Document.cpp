/*
 * Holds the layers and the art tree, hands out read access by id and carries out the edits. A
 * typical edit checks its input, gets the art through edit() or change(), which also notes it in
 * the list takeChangedArt() returns, marks the hit index with reindex() if the shape may differ,
 * and ends with changed(), which raises the revision and calls the listeners. Siblings are linked
 * front to back and carry sparse order keys from which paintKey() builds comparable stacking
 * positions. The hit index is brought up to date only when asked for.
 */
#include "platform/document/Document.h"

#include "platform/document/Bezier.h"
#include "platform/document/HitIndex.h"
#include "platform/text/TextMeasurer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Gap between the order keys of siblings, so that most insertions between two
// siblings find a free key without renumbering them.
constexpr std::int64_t kOrderGap = std::int64_t{1} << 20;
// End keys stop moving outward here, so one more gap in either direction cannot overflow 64 bits.
constexpr std::int64_t kOrderLimit = std::int64_t{1} << 62;

// Highlight colours given to new layers in turn.
constexpr std::array<Rgb, 8> kLayerColors{{{0.31f, 0.5f, 1.0f},
                                           {1.0f, 0.31f, 0.31f},
                                           {0.31f, 1.0f, 0.31f},
                                           {0.31f, 0.31f, 1.0f},
                                           {1.0f, 1.0f, 0.31f},
                                           {1.0f, 0.31f, 1.0f},
                                           {0.31f, 1.0f, 1.0f},
                                           {0.5f, 0.5f, 0.5f}}};

[[noreturn]] void fail(ai::Err code) {
    throw ai::Error(code);
}

ai::PathStyle defaultPathStyle() {
    ai::PathStyle style;
    style.fill.color = {ai::ColorTag::Gray, {0}, {}, {}};   // white
    style.stroke.color = {ai::ColorTag::Gray, {1}, {}, {}}; // black
    style.stroke.width = 1;
    return style;
}

// NaN and infinity never enter the document: nothing could be drawn, saved
// or hit-tested from them.
bool finite(ai::RealPoint p) {
    return std::isfinite(p.h) && std::isfinite(p.v);
}
bool finite(const ai::PathSegment& s) {
    return finite(s.p) && finite(s.in) && finite(s.out);
}
bool finite(const ai::PathStyle& s) {
    const ai::DashStyle& dash = s.stroke.dash;
    return std::isfinite(s.stroke.width) && std::isfinite(s.stroke.miterLimit) &&
           std::isfinite(dash.offset) &&
           std::all_of(std::begin(dash.array), std::end(dash.array),
                       [](ai::Real r) { return std::isfinite(r); });
}
void requireFinite(bool finite) {
    if (!finite)
        fail(ai::kBadParameterErr);
}

// The transformed point, or nothing when it leaves the single precision.
std::optional<ai::RealPoint> apply(const ai::RealMatrix& m, ai::RealPoint p) {
    constexpr double kMax = std::numeric_limits<ai::Real>::max();
    const double h = double(m.a) * p.h + double(m.c) * p.v + m.tx;
    const double v = double(m.b) * p.h + double(m.d) * p.v + m.ty;
    // Worked out in double and tested in this negated form so that NaN, which fails both
    // comparisons, is refused along with overflow.
    if (!(std::abs(h) <= kMax && std::abs(v) <= kMax))
        return std::nullopt;
    return ai::RealPoint{static_cast<ai::Real>(h), static_cast<ai::Real>(v)};
}

// The box around every anchor and control point: fills lie inside it.
std::optional<ai::RealRect> controlBox(const PathData& path) {
    if (path.segments.size() < 2)
        return std::nullopt;
    std::optional<ai::RealRect> box;
    for (const ai::PathSegment& s : path.segments)
        for (ai::RealPoint p : {s.p, s.in, s.out})
            unite(box, {p.h, p.v, p.h, p.v});
    return box;
}

// `outer` applied after `inner`, both as (a, b, c, d, e, f).
std::array<double, 6> compose(const std::array<double, 6>& outer,
                              const std::array<double, 6>& inner) {
    // Scaling by 2 and then moving by 10 gives (2, 0, 0, 2, 10, 0); the other order gives 20 in
    // the fifth place, so the arguments must not be swapped.
    const auto& [a, b, c, d, e, f] = outer;
    const auto& [p, q, r, s, t, u] = inner;
    return {a * p + c * q, b * p + d * q,     a * r + c * s,
            b * r + d * s, a * t + c * u + e, b * t + d * u + f};
}

} // namespace

// Grows a running box; the first rectangle is taken as it is, so an empty start does not pull the
// origin in.
void unite(std::optional<ai::RealRect>& into, const ai::RealRect& r) {
    if (!into) {
        into = r;
        return;
    }
    into->left = std::min(into->left, r.left);
    into->right = std::max(into->right, r.right);
    into->bottom = std::min(into->bottom, r.bottom);
    into->top = std::max(into->top, r.top);
}

Document::Document(const TextMeasurer& measurer, std::uint32_t serial)
    : measurer_(&measurer), index_(std::make_unique<HitIndex>()) {
    // The serial sits above the low 40 bits and the counter starts at 1: serial 3 begins at 3·2^40
    // + 1. Documents made with serials 3 and 4 so count in separate ranges of 2^40 ids.
    data_.nextId = (std::uint64_t{serial} << 40) | 1;
    data_.currentPathStyle = defaultPathStyle();
    newLayer();
    // newLayer() has just counted as a change; a fresh document starts at revision 0 all the same.
    revision_ = 0;
}

Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// --- Layers

const Layer& Document::layerAt(std::size_t index) const {
    if (index >= data_.layers.size())
        fail(ai::kBadParameterErr);
    return data_.layers[index];
}

const Layer* Document::findLayer(LayerId id) const {
    for (const Layer& l : data_.layers)
        if (l.id == id)
            return &l;
    return nullptr;
}

const Layer& Document::layer(LayerId id) const {
    if (const Layer* l = findLayer(id))
        return *l;
    fail(ai::kNoSuchObjectErr);
}

Layer& Document::editLayer(LayerId id) {
    return const_cast<Layer&>(layer(id));
}

std::size_t Document::layerIndex(LayerId id) const {
    return static_cast<std::size_t>(&layer(id) - data_.layers.data());
}

LayerId Document::layerByTitle(std::string_view title) const {
    for (const Layer& l : data_.layers)
        if (l.title == title)
            return l.id;
    return LayerId::None;
}

void Document::setCurrentLayer(LayerId id) {
    // Called for its throw, so `current` cannot become an id no layer has.
    layer(id);
    data_.current = id;
    changed();
}

std::string Document::freeLayerTitle() const {
    // Takes the lowest free number: with "Calque 1" and "Calque 3" present it gives "Calque 2".
    for (int n = 1;; ++n) {
        std::string title = "Calque " + std::to_string(n);
        if (layerByTitle(title) == LayerId::None)
            return title;
    }
}

LayerId Document::newLayer(std::size_t index, std::string title) {
    // An index equal to the count is allowed and puts the layer last, behind the others.
    if (index > data_.layers.size())
        fail(ai::kBadParameterErr);
    Layer l;
    l.id = LayerId{allocate()};
    l.title = title.empty() ? freeLayerTitle() : std::move(title);
    // Goes by the layers made so far, not those present, so deleting one does not set the turn
    // back; the ninth takes the first colour again.
    l.color = kLayerColors[static_cast<std::size_t>(data_.layersMade++) % kLayerColors.size()];
    l.group = makeLayerGroup(l.id);
    data_.layers.insert(data_.layers.begin() + static_cast<std::ptrdiff_t>(index), l);
    if (data_.current == LayerId::None)
        data_.current = l.id;
    changed();
    return l.id;
}

ArtId Document::makeLayerGroup(LayerId layer) {
    ArtId id{allocate()};
    Art& group = data_.art[id];
    group.type = ai::ArtType::Layer;
    group.layer = layer;
    return id;
}

void Document::deleteLayer(LayerId id) {
    std::size_t index = layerIndex(id);
    // One layer must remain: front() below and the current layer depend on it.
    if (data_.layers.size() == 1)
        fail(ai::kBadParameterErr);
    for (ArtId a : subtree(data_.layers[index].group)) {
        data_.art.erase(a);
        selected_.erase(a);
        // The id is marked although its art is gone: catching up then finds none and hands the
        // index an empty shape.
        reindex(a);
    }
    touchAll();
    data_.layers.erase(data_.layers.begin() + static_cast<std::ptrdiff_t>(index));
    // The front layer takes over, so that `current` does not go on naming the erased one.
    if (data_.current == id)
        data_.current = data_.layers.front().id;
    changed();
}

void Document::setLayerTitle(LayerId id, std::string title) {
    editLayer(id).title = std::move(title);
    changed();
}

void Document::setLayerVisible(LayerId id, bool visible) {
    editLayer(id).visible = visible;
    changed();
}

void Document::setLayerLocked(LayerId id, bool locked) {
    editLayer(id).locked = locked;
    changed();
}

void Document::setLayerColor(LayerId id, Rgb color) {
    editLayer(id).color = color;
    changed();
}

// --- The art tree

const Art* Document::findArt(ArtId id) const {
    auto it = data_.art.find(id);
    return it == data_.art.end() ? nullptr : &it->second;
}

const Art& Document::art(ArtId id) const {
    if (const Art* a = findArt(id))
        return *a;
    fail(ai::kNoSuchObjectErr);
}

// For writes that leave the art's as-read mark alone, such as relinking; change() is for those
// that clear it. The id is noted before the caller writes.
Art& Document::edit(ArtId id) {
    Art& a = const_cast<Art&>(art(id));
    touch(id);
    return a;
}

void Document::touch(ArtId id) {
    if (touchedAll_)
        return;
    touched_.push_back(id);
    // The list may name art repeatedly, so its length is capped: with 100 pieces of art the 165th
    // entry gives up the list for "all changed".
    if (touched_.size() > data_.art.size() + 64)
        touchAll();
}

void Document::touchAll() {
    touchedAll_ = true;
    touched_.clear();
}

std::optional<std::vector<ArtId>> Document::takeChangedArt() {
    // No value means anything may have changed, an empty list means nothing did. Either way the
    // record starts afresh, so it serves a single reader.
    if (touchedAll_) {
        touchedAll_ = false;
        return std::nullopt;
    }
    return std::exchange(touched_, {});
}

Art& Document::change(ArtId id) {
    Art& a = edit(id);
    // Clears the mark that setSource() sets, since the art no longer matches what was read.
    a.asRead = false;
    return a;
}

Art& Document::editPath(ArtId id) {
    Art& a = change(id);
    if (a.type != ai::ArtType::Path)
        fail(ai::kWrongTypeErr);
    return a;
}

Art& Document::editText(ArtId id) {
    Art& a = change(id);
    if (a.type != ai::ArtType::Text)
        fail(ai::kWrongTypeErr);
    return a;
}

namespace {

struct Placement {
    ArtId parent;
    ArtId behind; // the sibling the new art goes in front of; None: at the back
};

// Turns an order and a reference art into a place without changing anything, so callers can refuse
// a bad target first. With siblings A, B, C from front to back, Below B means in front of C, and
// Below C means at the back.
Placement place(const Document& doc, ai::PaintOrder order, ArtId prep) {
    auto currentGroup = [&] { return doc.layer(doc.currentLayer()).group; };
    switch (order) {
    case ai::PaintOrder::Above:
    case ai::PaintOrder::Below: {
        if (prep == ArtId::None)
            fail(ai::kBadParameterErr);
        const Art& p = doc.art(prep);
        if (p.type == ai::ArtType::Layer)
            fail(ai::kBadParameterErr);
        return {p.parent, order == ai::PaintOrder::Above ? prep : p.next};
    }
    case ai::PaintOrder::InsideOnTop:
    case ai::PaintOrder::InsideOnBottom: {
        ArtId parent = prep == ArtId::None ? currentGroup() : prep;
        const Art& p = doc.art(parent);
        if (p.type != ai::ArtType::Group && p.type != ai::ArtType::Layer &&
            p.type != ai::ArtType::CompoundPath)
            fail(ai::kWrongTypeErr);
        // An empty parent gives None either way: on top and at the bottom are then the same place.
        return {parent, order == ai::PaintOrder::InsideOnTop ? p.firstChild : ArtId::None};
    }
    case ai::PaintOrder::AboveAll:
        return {currentGroup(), doc.art(currentGroup()).firstChild};
    case ai::PaintOrder::BelowAll:
        return {currentGroup(), ArtId::None};
    }
    fail(ai::kBadParameterErr);
}

} // namespace

LayerId Document::targetLayer(ai::PaintOrder order, ArtId prep) const {
    return layerOf(place(*this, order, prep).parent);
}

ArtId Document::newArt(ai::ArtType type, ai::PaintOrder order, ArtId prep) {
    if (type != ai::ArtType::Group && type != ai::ArtType::Path && type != ai::ArtType::Text &&
        type != ai::ArtType::CompoundPath)
        fail(ai::kBadParameterErr);
    // Resolved before an id is taken, so a refused call leaves the document as it was.
    Placement at = place(*this, order, prep);
    // A compound path holds its subpaths only.
    if (art(at.parent).type == ai::ArtType::CompoundPath && type != ai::ArtType::Path)
        fail(ai::kWrongTypeErr);
    ArtId id{allocate()};
    Art& a = data_.art[id];
    a.type = type;
    if (type == ai::ArtType::Path)
        a.path.style = data_.currentPathStyle;
    if (type == ai::ArtType::Text)
        a.text.chars.fontIndex = measurer_->defaultFont();
    link(id, at.parent, at.behind);
    reindex(id);
    changed();
    return id;
}

ArtId Document::newText(ai::PaintOrder order, ArtId prep, ai::RealPoint anchor) {
    // Checked here although setTextAnchor() checks again: by then the art would already exist.
    // Listeners are called twice, first while the anchor is still the default.
    requireFinite(finite(anchor));
    ArtId id = newArt(ai::ArtType::Text, order, prep);
    setTextAnchor(id, anchor);
    return id;
}

ArtId Document::newForeign(ai::PaintOrder order, ArtId prep, std::string kind,
                           std::optional<ai::RealRect> bounds) {
    Placement at = place(*this, order, prep);
    if (art(at.parent).type == ai::ArtType::CompoundPath)
        fail(ai::kWrongTypeErr);
    ArtId id{allocate()};
    Art& a = data_.art[id];
    a.type = ai::ArtType::Foreign;
    a.foreignKind = std::move(kind);
    a.foreignBounds = bounds;
    // No reindex here: catchUpIndex() gives shapes to paths and text only.
    link(id, at.parent, at.behind);
    changed();
    return id;
}

void Document::setSource(ArtId id, std::shared_ptr<const SourceElement> source) {
    Art& a = edit(id);
    a.source = std::move(source);
    a.asRead = a.source != nullptr;
    changed();
}

void Document::replaceSource(ArtId id, std::shared_ptr<const SourceElement> source) {
    // Unlike setSource(), leaves asRead as it was.
    edit(id).source = std::move(source);
    changed();
}

void Document::setPage(Page page) {
    data_.page = std::move(page);
    touchAll();
    changed();
}

void Document::link(ArtId child, ArtId parent, ArtId behind) {
    Art& p = edit(parent);
    // At most two rounds: if no key is free, renumber() spreads the siblings and the second round
    // must find one. The neighbours are looked up afresh each time because their keys may have
    // changed.
    for (int attempt = 0;; ++attempt) {
        ArtId prior = behind == ArtId::None ? p.lastChild : art(behind).prior;
        const Art* before = prior == ArtId::None ? nullptr : &art(prior);
        const Art* after = behind == ArtId::None ? nullptr : &art(behind);
        std::optional<std::int64_t> order;
        // An only child gets 0; at either end the key lies one gap outside the neighbour, and in
        // between it is the midpoint. Between 0 and 1048576 that is 524288, and inserting at the
        // same spot again halves the room, which lasts for 20 insertions.
        if (!before && !after)
            order = 0;
        else if (!before && after->order > -kOrderLimit)
            order = after->order - kOrderGap;
        else if (!after && before->order < kOrderLimit)
            order = before->order + kOrderGap;
        else if (before && after && after->order - before->order >= 2)
            order = before->order + (after->order - before->order) / 2;
        if (!order) {
            if (attempt > 0)
                fail(ai::kCantHappenErr);
            renumber(parent);
            continue;
        }
        // Nothing is linked until a key is found. A missing neighbour on either side means the
        // parent's first or last child must be updated in its place.
        Art& c = edit(child);
        c.order = *order;
        c.parent = parent;
        c.prior = prior;
        c.next = behind;
        (prior == ArtId::None ? p.firstChild : edit(prior).next) = child;
        (behind == ArtId::None ? p.lastChild : edit(behind).prior) = child;
        return;
    }
}

void Document::unlink(ArtId child) {
    // The art must have a parent: dispose() turns away layer groups, which have none, before
    // calling this.
    Art& c = edit(child);
    Art& p = edit(c.parent);
    (c.prior == ArtId::None ? p.firstChild : edit(c.prior).next) = c.next;
    (c.next == ArtId::None ? p.lastChild : edit(c.next).prior) = c.prior;
    c.parent = c.prior = c.next = ArtId::None;
}

// Only keys change, not links or the front-to-back order; three children get 0, 1048576 and
// 2097152.
void Document::renumber(ArtId parent) {
    std::int64_t order = 0;
    for (ArtId id = art(parent).firstChild; id != ArtId::None; id = art(id).next) {
        edit(id).order = order;
        order += kOrderGap;
    }
}

// Breadth first, with the list serving as its own queue: parents come before children and siblings
// stay front to back, which copyArt() relies on. Indexed rather than iterated because push_back
// may move the elements.
std::vector<ArtId> Document::subtree(ArtId root) const {
    std::vector<ArtId> ids{root};
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (ArtId c = art(ids[i]).firstChild; c != ArtId::None; c = art(c).next)
            ids.push_back(c);
    return ids;
}

void Document::dispose(ArtId id) {
    if (art(id).type == ai::ArtType::Layer)
        fail(ai::kWrongTypeErr);
    // Collected while the links are intact, since the loop below erases the art they run through.
    std::vector<ArtId> ids = subtree(id);
    unlink(id);
    for (ArtId a : ids) {
        // Erased ids are listed too, so that whoever takes the changes learns of the removal.
        touch(a);
        data_.art.erase(a);
        selected_.erase(a);
        reindex(a);
    }
    changed();
}

std::vector<ArtId> Document::children(ArtId id) const {
    std::vector<ArtId> out;
    for (ArtId c = art(id).firstChild; c != ArtId::None; c = art(c).next)
        out.push_back(c);
    return out;
}

LayerId Document::layerOf(ArtId id) const {
    const Art* a = &art(id);
    while (a->type != ai::ArtType::Layer)
        a = &art(a->parent);
    return a->layer;
}

std::optional<ai::RealRect> Document::textBounds(const TextData& text) const {
    LineMetrics m = measurer_->measure(text.contents, text.chars.fontIndex, text.chars.size,
                                       text.chars.tracking);
    double left = text.anchor.h;
    // The anchor is the start, middle or end of the line by justification: at 100 with a width of
    // 30, `left` is 100, 85 or 70.
    if (text.para.justification == ai::Justification::Center)
        left -= m.width / 2;
    else if (text.para.justification == ai::Justification::Right)
        left -= m.width;
    double baseline = double(text.anchor.v) + text.chars.baselineShift;
    return ai::RealRect{static_cast<ai::Real>(left), static_cast<ai::Real>(baseline + m.ascender),
                        static_cast<ai::Real>(left + m.width),
                        static_cast<ai::Real>(baseline - m.descender)};
}

std::optional<ai::RealRect> Document::bounds(ArtId id) const {
    const Art& a = art(id);
    std::optional<ai::RealRect> box;
    switch (a.type) {
    case ai::ArtType::Path: {
        const auto& s = a.path.segments;
        // A lone anchor has no curve but still a place, a box of zero size.
        if (s.size() == 1)
            box = ai::RealRect{s[0].p.h, s[0].p.v, s[0].p.h, s[0].p.v};
        // 4 anchors make 3 curves when open, 4 when closed; the modulo below turns the last of the
        // closed path's into 0, curve()'s number for the closing one. Only the outline counts, not
        // the stroke width.
        std::size_t curves = s.size() < 2 ? 0 : a.path.closed ? s.size() : s.size() - 1;
        for (std::size_t i = 0; i < curves; ++i)
            unite(box, bezier::bounds(curve(id, static_cast<int>((i + 1) % s.size()))));
        break;
    }
    case ai::ArtType::Text:
        box = textBounds(a.text);
        break;
    case ai::ArtType::Foreign:
        box = a.foreignBounds;
        break;
    default:
        for (ArtId c = a.firstChild; c != ArtId::None; c = art(c).next)
            if (auto b = bounds(c))
                unite(box, *b);
    }
    return box;
}

std::vector<std::int64_t> Document::paintKey(ArtId id) const {
    // Collected from the art upwards, then reversed so that the layer decides first, then each
    // ancestor from the outside in. Art in a group of the front layer may give {0, 0, 1048576}.
    std::vector<std::int64_t> key;
    const Art* a = &art(id);
    for (; a->type != ai::ArtType::Layer; a = &art(a->parent))
        key.push_back(a->order);
    key.push_back(static_cast<std::int64_t>(layerIndex(a->layer)));
    std::reverse(key.begin(), key.end());
    return key;
}

bool Document::inFront(ArtId a, ArtId b) const {
    // Smaller keys are in front. A group's key is a prefix of its children's, so the group itself
    // sorts ahead of them.
    return paintKey(a) < paintKey(b);
}

// --- Names, tags, attributes

void Document::setName(ArtId id, std::string name) {
    change(id).name = std::move(name);
    changed();
}

void Document::setTag(ArtId id, const std::string& name, std::string value) {
    change(id).tags[name] = std::move(value);
    changed();
}

void Document::removeTag(ArtId id, const std::string& name) {
    // Returning early keeps the revision, the listeners and the as-read mark undisturbed.
    if (art(id).tags.count(name) == 0)
        return;
    change(id).tags.erase(name);
    changed();
}

void Document::setUserAttr(ArtId id, ai::int32 mask, ai::int32 flags) {
    Art& a = change(id);
    // Only masked bits are replaced: 0110 with mask 0011 and flags 0001 becomes 0101.
    a.userAttr = (a.userAttr & ~mask) | (flags & mask);
    // The selected bit and the selected_ set must say the same; the selection revision rises only
    // when the bit really flips, and changed() below does the notifying.
    if ((mask & ai::kArtSelected) && ((a.userAttr & ai::kArtSelected) != 0) != selected(id)) {
        if (a.userAttr & ai::kArtSelected)
            selected_.insert(id);
        else
            selected_.erase(id);
        ++selectionRevision_;
    }
    changed();
}

void Document::setSelected(ArtId id, bool selected) {
    // Does not use edit() or change(): selecting is no change to the art, so neither the change
    // list, the as-read mark nor the document revision moves.
    Art& a = const_cast<Art&>(art(id));
    if (a.type == ai::ArtType::Layer)
        fail(ai::kWrongTypeErr);
    if (selected == this->selected(id))
        return;
    a.userAttr = selected ? a.userAttr | ai::kArtSelected : a.userAttr & ~ai::kArtSelected;
    if (selected)
        selected_.insert(id);
    else
        selected_.erase(id);
    selectionChanged();
}

void Document::selectionChanged() {
    ++selectionRevision_;
    // Listeners may add or remove listeners while being called, so a copy is walked; one removed
    // during the round is still called in it.
    auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener();
}

ArtId Document::copyArt(const Document& from, ArtId id, ai::PaintOrder order, ArtId prep) {
    if (from.art(id).type == ai::ArtType::Layer)
        fail(ai::kWrongTypeErr);
    const Placement at = place(*this, order, prep);
    if (art(at.parent).type == ai::ArtType::CompoundPath && from.art(id).type != ai::ArtType::Path)
        fail(ai::kWrongTypeErr);
    // Taken whole before anything is added: `from` may be this document.
    struct Node {
        ArtId original;
        ArtId parent; // the original's
        Art copy;
    };
    std::vector<Node> nodes;
    for (ArtId a : from.subtree(id))
        nodes.push_back({a, from.art(a).parent, from.art(a)});
    std::unordered_map<ArtId, ArtId> made;
    for (Node& n : nodes) {
        const ArtId copy{allocate()};
        made[n.original] = copy;
        Art& a = n.copy;
        // The copied links name the original's neighbours and would tie the copy to them; link()
        // sets new ones below.
        a.parent = a.firstChild = a.lastChild = a.next = a.prior = ArtId::None;
        // A copy is not in selected_, so its bit must be off too.
        a.userAttr &= ~ai::kArtSelected;
        // Foreign art and art the host does not draw itself keep their source; the rest drops it
        // and with it the as-read mark.
        if (a.type != ai::ArtType::Foreign && !(a.source && !a.source->drawnByHost)) {
            a.source.reset();
            a.asRead = false;
        }
        data_.art[copy] = std::move(a);
    }
    // Parents come before their children, and siblings front to back.
    for (const Node& n : nodes) {
        // All copies exist by now, so each parent can be looked up. Appending at the back in list
        // order reproduces the original sibling order.
        const ArtId copy = made[n.original];
        if (n.original == id)
            link(copy, at.parent, at.behind);
        else
            link(copy, made[n.parent], ArtId::None);
        reindex(copy);
    }
    changed();
    return made[id];
}

// --- Paths

const PathData& Document::path(ArtId id) const {
    const Art& a = art(id);
    if (a.type != ai::ArtType::Path)
        fail(ai::kWrongTypeErr);
    return a.path;
}

void Document::setSegments(ArtId id, std::vector<ai::PathSegment> segments) {
    // Both checks come before editPath(), so refused segments leave the path untouched.
    if (segments.size() > kMaxSegments)
        fail(ai::kBadParameterErr);
    requireFinite(std::all_of(segments.begin(), segments.end(),
                              [](const ai::PathSegment& s) { return finite(s); }));
    editPath(id).path.segments = std::move(segments);
    reindex(id);
    changed();
}

void Document::setClosed(ArtId id, bool closed) {
    editPath(id).path.closed = closed;
    reindex(id);
    changed();
}

void Document::setPathStyle(ArtId id, const ai::PathStyle& style) {
    requireFinite(finite(style));
    // No reindex: controlBox() reads the anchors and controls, not the style.
    editPath(id).path.style = style;
    changed();
}

ai::RealBezier Document::curve(ArtId id, int segment) const {
    const PathData& p = path(id);
    const auto& s = p.segments;
    std::size_t n = s.size();
    std::size_t from, to;
    // Curve k ends at anchor k: of 4 anchors, curve 3 runs from 2 to 3, and curve 0, in a closed
    // path, from 3 back to 0.
    if (segment >= 1 && static_cast<std::size_t>(segment) < n) {
        from = static_cast<std::size_t>(segment) - 1;
        to = static_cast<std::size_t>(segment);
    } else if (segment == 0 && p.closed && n >= 2) {
        from = n - 1;
        to = 0;
    } else {
        fail(ai::kBadParameterErr);
    }
    return {s[from].p, s[from].out, s[to].in, s[to].p};
}

void Document::setCurrentPathStyle(const ai::PathStyle& style) {
    requireFinite(finite(style));
    data_.currentPathStyle = style;
    changed();
}

// --- Point text

const TextData& Document::text(ArtId id) const {
    const Art& a = art(id);
    if (a.type != ai::ArtType::Text)
        fail(ai::kWrongTypeErr);
    return a.text;
}

void Document::setTextContents(ArtId id, std::string utf8) {
    editText(id).text.contents = std::move(utf8);
    reindex(id);
    changed();
}

void Document::setCharStyle(ArtId id, const CharStyle& style) {
    editText(id).text.chars = style;
    reindex(id);
    changed();
}

void Document::setParaStyle(ArtId id, const ParaStyle& style) {
    editText(id).text.para = style;
    reindex(id);
    changed();
}

void Document::setTextAnchor(ArtId id, ai::RealPoint anchor) {
    requireFinite(finite(anchor));
    editText(id).text.anchor = anchor;
    reindex(id);
    changed();
}

// --- Transforms

void Document::transform(ArtId id, const ai::RealMatrix& m, ai::Real lineScale, ai::int32 flags) {
    const bool objects = (flags & ai::kTransformObjects) != 0;
    const bool lines = (flags & ai::kScaleLines) != 0;
    // Everything is computed before anything changes: a transform that would
    // leave the single precision anywhere changes nothing.
    std::vector<ai::RealPoint> moved;
    std::vector<ai::Real> widths;
    std::vector<std::optional<ai::RealRect>> boxes;
    // Both passes walk this one list, so results are taken back in the order they were stored.
    const std::vector<ArtId> arts = subtree(id);
    auto move = [&](ai::RealPoint p) {
        std::optional<ai::RealPoint> q = apply(m, p);
        requireFinite(q.has_value());
        moved.push_back(*q);
        return *q;
    };
    for (ArtId a : arts) {
        const Art& node = art(a);
        if (node.type == ai::ArtType::Path) {
            if (objects)
                for (const ai::PathSegment& s : node.path.segments) {
                    move(s.p);
                    move(s.in);
                    move(s.out);
                }
            if (lines) {
                const double width = double(node.path.style.stroke.width) * lineScale;
                requireFinite(std::abs(width) <= std::numeric_limits<ai::Real>::max());
                widths.push_back(static_cast<ai::Real>(width));
            }
        } else if (node.type == ai::ArtType::Text && objects) {
            move(node.text.anchor);
        } else if (node.type == ai::ArtType::Foreign && objects) {
            std::optional<ai::RealRect> box;
            // All four corners are moved, as a rotation can make any of them the extreme: a box 2
            // wide and 1 high at the origin, turned by 90 degrees, spans -1 to 0 across and 0 to 2
            // upwards.
            if (const std::optional<ai::RealRect>& r = node.foreignBounds)
                for (ai::RealPoint corner : {ai::RealPoint{r->left, r->top},
                                             {r->right, r->top},
                                             {r->left, r->bottom},
                                             {r->right, r->bottom}}) {
                    const ai::RealPoint p = move(corner);
                    unite(box, {p.h, p.v, p.h, p.v});
                }
            // Pushed even when empty, since the second pass takes one box per foreign art.
            boxes.push_back(box);
        }
    }
    auto nextPoint = moved.begin();
    auto nextWidth = widths.begin();
    auto nextBox = boxes.begin();
    const std::array<double, 6> by{m.a, m.b, m.c, m.d, m.tx, m.ty};
    for (ArtId a : arts) {
        // Groups and foreign art hold nothing the transform changes but
        // `moved`: they are still written as they were read.
        const ai::ArtType type = art(a).type;
        // A text the host does not draw itself (its parts, its rotation) is
        // drawn from the file's markup in the user space it was read in,
        // moved: a transform leaves that markup as it was.
        const SourceElement* source = art(a).source.get();
        const bool fromMarkup = type == ai::ArtType::Text && source && !source->drawnByHost;
        Art& node = type == ai::ArtType::Path || (type == ai::ArtType::Text && !fromMarkup)
                        ? change(a)
                        : edit(a);
        // The new matrix applies after what the art's `moved` already holds, so successive
        // transforms build up.
        if (objects && type != ai::ArtType::Layer)
            node.moved = compose(by, node.moved);
        if (node.type == ai::ArtType::Path) {
            if (objects)
                for (ai::PathSegment& s : node.path.segments) {
                    s.p = *nextPoint++;
                    s.in = *nextPoint++;
                    s.out = *nextPoint++;
                }
            if (lines)
                node.path.style.stroke.width = *nextWidth++;
        } else if (node.type == ai::ArtType::Text && objects) {
            node.text.anchor = *nextPoint++;
        } else if (node.type == ai::ArtType::Foreign && objects) {
            // The corners were stored only when there was a box; stepping over them keeps the
            // later points aligned.
            nextPoint += node.foreignBounds ? 4 : 0;
            node.foreignBounds = *nextBox++;
        }
        reindex(a);
    }
    changed();
}

// --- Index, changes, snapshots

void Document::reindex(ArtId id) {
    index_->markDirty(id, data_.art.size());
}

void Document::catchUpIndex() const {
    if (!index_->behind())
        return;
    index_->catchUp(
        [this](ArtId id) -> HitIndex::Shape {
            const Art* a = findArt(id);
            if (a && a->type == ai::ArtType::Path)
                return {&a->path, controlBox(a->path)};
            if (a && a->type == ai::ArtType::Text)
                return {nullptr, textBounds(a->text)};
            return {};
        },
        [this](const std::function<void(ArtId)>& each) {
            for (const auto& [id, a] : data_.art)
                each(id);
        });
}

void Document::settleIndex() {
    catchUpIndex();
    index_->fold();
}

void Document::changed() {
    // Must come last in an edit: listeners run at once and see the document as it stands. They are
    // copied for the same reason as in selectionChanged().
    ++revision_;
    auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener();
}

int Document::addListener(std::function<void()> listener) {
    listeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void Document::removeListener(int id) {
    listeners_.erase(id);
}

void Document::restore(DocumentData data) {
    // The id counter does not go back: ids given out since the snapshot are not used again, so a
    // stale handle cannot come to name newer art.
    data.nextId = std::max(data.nextId, data_.nextId);
    data_ = std::move(data);
    // The set is not part of the snapshot; it is rebuilt from the art's selected bits.
    selected_.clear();
    for (const auto& [id, a] : data_.art)
        if (a.userAttr & ai::kArtSelected)
            selected_.insert(id);
    ++selectionRevision_;
    touchAll();
    index_->markAllDirty();
    changed();
}

} // namespace platform
