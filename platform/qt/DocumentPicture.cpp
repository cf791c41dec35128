/*
 * Turns a document into pixels for a view and works out which areas must be repainted after an
 * edit. sync compares the document with the copies kept in entries_, keeps the spatial index, the
 * paint list and the renderer's pictures in step, and returns the damage; paint then looks up what
 * touches the dirty region and draws it from back to front. Both rely on order_ and places_, which
 * list builds together, so paint expects a sync to have come first. Art that needs the renderer
 * goes through SVG into a kept image, while paths and text are drawn straight with the painter. A
 * backdrop image of the art below the first changed item saves repainting it while something above
 * it is edited.
 */
#include "platform/qt/DocumentPicture.h"

#include "platform/qt/SvgImages.h"
#include "platform/svg/ScreenColor.h"
#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/TextMeasurer.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QColor screenColor(const ai::Color& color) {
    const Rgb rgb = toScreenRgb(color);
    return QColor::fromRgbF(rgb.red, rgb.green, rgb.blue);
}

bool hidden(const Art& art) {
    return (art.userAttr & ai::kArtHidden) != 0;
}

// Drawn by the renderer from the art's SVG rather than from the model.
bool rendered(const Art& art) {
    return art.type == ai::ArtType::Foreign || (art.source && !art.source->drawnByHost);
}

// Values are compared exactly, with no tolerance, so the smallest edit of a width or colour counts
// as a new look.
bool sameStyle(const ai::PathStyle& a, const ai::PathStyle& b) {
    return a.fillPaint == b.fillPaint && a.fill.color == b.fill.color &&
           a.strokePaint == b.strokePaint && a.stroke.color == b.stroke.color &&
           a.stroke.width == b.stroke.width && a.stroke.dash == b.stroke.dash &&
           a.stroke.cap == b.stroke.cap && a.stroke.join == b.stroke.join &&
           a.stroke.miterLimit == b.stroke.miterLimit && a.evenodd == b.evenodd;
}

bool sameText(const TextData& a, const TextData& b) {
    return a.contents == b.contents && a.anchor == b.anchor && a.chars.fill == b.chars.fill &&
           a.chars.tracking == b.chars.tracking && a.chars.size == b.chars.size &&
           a.chars.baselineShift == b.chars.baselineShift &&
           a.chars.fontIndex == b.chars.fontIndex && a.para.justification == b.para.justification;
}

// Whether the art would look the same where it stands.
bool sameLook(const Art& a, const Art& b) {
    // The sibling links count as look because they give the stacking order. When B is put between
    // A and C, A's next and C's prior change too, and sync then lists the art anew.
    if (a.type != b.type || hidden(a) != hidden(b) || a.parent != b.parent || a.prior != b.prior ||
        a.next != b.next)
        return false;
    switch (a.type) {
    case ai::ArtType::Path:
        return a.path.closed == b.path.closed && a.path.segments == b.path.segments &&
               sameStyle(a.path.style, b.path.style);
    case ai::ArtType::Text:
        return sameText(a.text, b.text);
    // A compound path has nothing of its own to compare: a changed part comes under its own id,
    // and sync reaches the compound path through owner.
    default:
        return true;
    }
}

// Document y grows upwards, so growing the box raises top and lowers bottom.
ai::RealRect inflated(const ai::RealRect& r, double by) {
    const auto d = static_cast<ai::Real>(by);
    return {r.left - d, r.top + d, r.right + d, r.bottom - d};
}

// The QRectF keeps document coordinates, so its top() is the document's bottom: left 10, top 50,
// right 30, bottom 20 gives x from 10 to 30 and y from 20 to 50.
QRectF toQRect(const ai::RealRect& r) {
    return QRectF(QPointF(r.left, r.bottom), QPointF(r.right, r.top)).normalized();
}

// The left end of a text line and its baseline, as the document places it.
QPointF lineOrigin(const TextData& text, double width) {
    // The anchor is the start, middle or end of the line. With the anchor at 100 and a width of
    // 40, the left end is 100, 80 when centred and 60 when set right.
    double left = text.anchor.h;
    if (text.para.justification == ai::Justification::Center)
        left -= width / 2;
    else if (text.para.justification == ai::Justification::Right)
        left -= width;
    // The shift is added because document y points up; viewTransform turns it over later.
    return {left, double(text.anchor.v) + text.chars.baselineShift};
}

// Each CR or LF becomes one space, so a CR LF pair becomes two.
QString oneLine(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

// Fonts are kept under the index asked for, even when the fallback entry served it, so a font file
// is loaded once for each index. The size in the kept font means nothing; paintText sets it on its
// own copy.
const QFont& FontCache::font(int index) {
    auto found = fonts_.find(index);
    if (found != fonts_.end())
        return found->second;
    QFont made;
    const FontEntry* entry =
        catalog_.at(index) ? catalog_.at(index) : catalog_.at(catalog_.fallback());
    if (entry) {
        // A file that cannot be loaded gives the id -1 and an empty family list, which leaves the
        // default QFont in place.
        const int id =
            QFontDatabase::addApplicationFont(QString::fromStdString(entry->file.string()));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        const QString full = QString::fromStdString(entry->fullName);
        // The family and style whose names make the full name; a full name
        // that is the family alone is its regular style.
        auto pick = [&](auto matches) {
            for (const QString& family : families)
                for (const QString& style : QFontDatabase::styles(family))
                    if (matches(family, style)) {
                        made = QFontDatabase::font(family, style, 12);
                        return true;
                    }
            return false;
        };
        // The exact family and style pair is tried over all families before the regular names are,
        // and if neither matches the file's first family is used.
        const bool found = pick([&](const QString& family, const QString& style) {
                               return family + QLatin1Char(' ') + style == full;
                           }) ||
                           pick([&](const QString& family, const QString& style) {
                               static const QStringList kRegular = {
                                   QStringLiteral("Regular"), QStringLiteral("Book"),
                                   QStringLiteral("Normal"), QStringLiteral("Roman")};
                               return family == full && kRegular.contains(style);
                           });
        if (!found && !families.isEmpty())
            made = QFont(families.front());
    }
    // Hinting would snap glyphs to whole pixels, so letter shapes and advances would shift from
    // one zoom to the next instead of scaling evenly.
    made.setHintingPreference(QFont::PreferNoHinting);
    return fonts_.emplace(index, made).first->second;
}

// Puts the view's centre in the middle of the widget and turns y over. For an 800 by 600 view at
// zoom 2 centred on (100, 200) the offsets are 200 and 700, so that point lands on 2 * 100 + 200 =
// 400 and -2 * 200 + 700 = 300.
QTransform viewTransform(const View& view) {
    const double z = view.zoom();
    const ai::RealPoint c = view.center();
    return QTransform(z, 0, 0, -z, view.width() / 2.0 - c.h * z, view.height() / 2.0 + c.v * z);
}

DocumentPicture::DocumentPicture(const FontCatalog& fonts) : catalog_(fonts), fonts_(fonts) {}

// Needed when ids may come to mean other art, since the caches are keyed by ArtId. Clearing
// synced_ makes the next sync read everything; the fonts stay because they are keyed by catalogue
// index.
void DocumentPicture::forget() {
    rendered_.clear();
    ids_.forget();
    copiedFor_.clear();
    dependents_.clear();
    entries_.clear();
    order_.clear();
    places_.clear();
    where_.clear();
    layers_.clear();
    synced_ = false;
    backdrop_ = {};
    firstChanged_.reset();
    changedBefore_ = false;
}

// The area the art may mark, in document points. It serves as damage, as index box and as the
// extent of the renderer's picture, so it must err on the large side: one too small leaves old
// pixels behind or cuts the art off.
std::optional<ai::RealRect> DocumentPicture::covered(const Document& doc, ArtId id,
                                                     const Art& art) const {
    std::optional<ai::RealRect> box = doc.bounds(id);
    if (!box)
        return std::nullopt;
    // This test comes before the one for groups, so that a group drawn by the renderer gets a box.
    // A 200 by 100 box grows by 4 + 20 = 24 points on each side.
    if (rendered(art)) {
        // Strokes, markers and filters reach past the geometry.
        const double size = std::max(box->right - box->left, box->top - box->bottom);
        return inflated(*box, 4 + size * 0.1);
    }
    // A plain group paints nothing, and what it holds has boxes of its own.
    if (art.type == ai::ArtType::Group)
        return std::nullopt;
    if (art.type == ai::ArtType::Text)
        return inflated(*box, art.text.chars.size * 0.3); // accents, overhangs
    // paintPath gives a compound path the style of its first part, so the stroke that widens the
    // box is read from there too.
    const PathData& path = art.type == ai::ArtType::CompoundPath && art.firstChild != ArtId::None
                               ? doc.path(art.firstChild)
                               : art.path;
    const ai::StrokeStyle& stroke = path.style.stroke;
    if (!path.style.strokePaint)
        return box;
    // A mitred corner can reach the miter limit times half the width. The factor is at least 1.5,
    // which also covers the corner of a square cap at about 1.42. A width of 10 with limit 4 grows
    // the box by 20, with round joins by 7.5.
    const double miter = stroke.join == ai::LineJoin::Miter ? std::max(1.0f, stroke.miterLimit) : 1;
    return inflated(*box, stroke.width / 2 * std::max(miter, 1.5));
}

// Hidden art and the parts inside compound paths get entries and index boxes too; paint leaves
// them out because places_ does not name them.
void DocumentPicture::readAll(const Document& doc) {
    entries_.clear();
    std::vector<Placed> placed;
    for (const auto& [id, art] : doc.data().art)
        if (art.type != ai::ArtType::Layer) {
            const Entry& e = entries_[id] = {art, covered(doc, id, art)};
            if (e.box)
                placed.push_back({boxOf(*e.box), id});
        }
    // Packed at once: quicker to build and to search than box by box.
    where_ = decltype(where_)(placed);
}

DocumentPicture::Box DocumentPicture::boxOf(const ai::RealRect& r) {
    const QRectF q = toQRect(r);
    return Box({q.left(), q.top()}, {q.right(), q.bottom()});
}

// Art without a box stays out of the index, so paint never finds it there.
void DocumentPicture::place(ArtId id, const std::optional<ai::RealRect>& box) {
    if (box)
        where_.insert({boxOf(*box), id});
}

// The index removes a value only if box and id both equal what was inserted, so this must get the
// stored box before the entry is given a new one.
void DocumentPicture::displace(ArtId id, const std::optional<ai::RealRect>& box) {
    if (box)
        where_.remove(Placed{boxOf(*box), id});
}

// The paint list: visible layers from the back, what each group holds
// from the back, hidden art and all it holds left out.
void DocumentPicture::list(const Document& doc) {
    // order_ and places_ are rebuilt together because places_ holds indexes into order_. Counting
    // down from layerCount also copes with no layers: with three, the loop visits 2, 1 and 0.
    order_.clear();
    places_.clear();
    for (std::size_t i = doc.layerCount(); i-- > 0;) {
        const Layer& layer = doc.layerAt(i);
        if (layer.visible)
            listChildren(doc, layer.group);
    }
}

// Children are linked from front to back, so starting at lastChild and following prior gives the
// paint order.
void DocumentPicture::listChildren(const Document& doc, ArtId group) {
    for (ArtId id = doc.art(group).lastChild; id != ArtId::None; id = doc.art(id).prior) {
        const Art& art = doc.art(id);
        if (hidden(art) || (art.type == ai::ArtType::Foreign && !art.foreignBounds))
            continue;
        // A plain group is replaced by what it holds. A rendered group stays one item and its
        // contents are not listed, which is how owner can find the group for them.
        if (art.type == ai::ArtType::Group && !rendered(art)) {
            listChildren(doc, id);
            continue;
        }
        places_[id] = order_.size();
        auto entry = entries_.find(id);
        order_.push_back({id, entry == entries_.end() ? std::nullopt : entry->second.box});
    }
}

// The area of everything below a group, at any depth, from the boxes in entries_. It follows the
// document's present links, and hidden art inside only makes the damage larger.
void DocumentPicture::damageInside(const Document& doc, ArtId group, Damage& damage) const {
    for (ArtId id = doc.art(group).firstChild; id != ArtId::None; id = doc.art(id).next) {
        auto entry = entries_.find(id);
        if (entry != entries_.end() && entry->second.box)
            damage.rects.push_back(*entry->second.box);
        damageInside(doc, id, damage);
    }
}

// Brings the caches up to date and returns what to repaint, in document points. Without a list of
// changes, on the first run or when the layers differ, everything is read again and damage.all is
// set; otherwise the work is limited to the changed ids.
DocumentPicture::Damage DocumentPicture::sync(Document& doc) {
    Damage damage;
    // The loop below skips layers, so a layer shown, hidden or reordered is noticed through this
    // comparison alone.
    std::vector<LayerLook> layers;
    for (const Layer& l : doc.data().layers)
        layers.push_back({l.id, l.visible, l.group});
    std::optional<std::vector<ArtId>> changed = doc.takeChangedArt();
    if (!synced_ || !changed || layers != layers_) {
        layers_ = std::move(layers);
        readAll(doc);
        list(doc);
        revision_ = doc.revision();
        synced_ = true;
        damage.all = true;
        ids_.forget();
        copiedFor_.clear();
        dependents_.clear();
        backdrop_ = {};
        firstChanged_.reset();
        changedBefore_ = false;
        return damage;
    }
    touched_.clear();
    revision_ = doc.revision();
    // An id may be reported more than once; sorted and made unique, it is handled once.
    std::sort(changed->begin(), changed->end());
    changed->erase(std::unique(changed->begin(), changed->end()), changed->end());
    bool relist = false;
    std::vector<ArtId> movedGroups;
    for (ArtId id : *changed) {
        // Four cases follow from these two lookups: gone from the document, a layer, new to
        // entries_, or known and perhaps altered.
        const Art* now = doc.findArt(id);
        auto entry = entries_.find(id);
        // Done before the cases below, because even disposed art may still be shown as a copy in
        // another item's picture.
        redoCopiesOf(doc, id, damage);
        if (!now || entry == entries_.end())
            ids_.forget(); // art made or disposed: ids may have come or gone
        if (!now) {        // disposed
            if (entry != entries_.end()) {
                if (entry->second.box)
                    damage.rects.push_back(*entry->second.box);
                // The parent comes from the kept copy, as the document no longer has the art. It
                // and the box must be read before the entry is erased.
                const ArtId around = entry->second.art.parent;
                displace(id, entry->second.box);
                entries_.erase(entry);
                if (const ArtId item = owner(doc, around); item != ArtId::None)
                    redo(doc, item, damage);
                relist = true;
            }
            continue;
        }
        if (now->type == ai::ArtType::Layer)
            continue;
        // Part of what one picture shows: that picture is redone.
        if (const ArtId item = owner(doc, id); item != ArtId::None && item != id)
            redo(doc, item, damage);
        if (entry == entries_.end()) { // made
            // The new art is placed and damaged even when it lies inside a larger item; list
            // decides whether it is painted by itself.
            Entry& made = entries_[id] = {*now, covered(doc, id, *now)};
            touched_.push_back(id);
            if (made.box)
                damage.rects.push_back(*made.box);
            place(id, made.box);
            relist = true;
            continue;
        }
        Entry& e = entry->second;
        if (sameLook(e.art, *now))
            continue;
        // Any of these changes can alter the paint list, so order_ must be built again; other
        // edits keep each item's place.
        const bool moved = hidden(e.art) != hidden(*now) || e.art.parent != now->parent ||
                           e.art.prior != now->prior || e.art.next != now->next;
        relist = relist || moved;
        if (now->type == ai::ArtType::Group) {
            // A group paints nothing itself; hidden, shown or moved, all it
            // holds looks different where it stands.
            e.art = *now;
            // Put off until the loop ends, because the children may be in the list of changes too
            // and their boxes may not be current yet.
            if (moved)
                movedGroups.push_back(id);
            continue;
        }
        e.art = *now;
        redo(doc, id, damage);
    }
    for (ArtId group : movedGroups)
        damageInside(doc, group, damage);
    // Must come before the backdrop check, which compares ids and places with the new list.
    if (relist)
        list(doc);
    if (relist || !touched_.empty())
        keepOrDropBackdrop(touched_);
    return damage;
}

// The backdrop stays while the art it holds is the same art, in the same
// order, none of it changed; it is made once art changes twice running.
void DocumentPicture::keepOrDropBackdrop(const std::vector<ArtId>& touched) {
    // The lowest changed place decides. With a backdrop holding places 0 to 4, a change at place 7
    // keeps it and one at place 3 drops it. Touched art that is not in the paint list has no place
    // and is passed over.
    std::optional<std::size_t> first;
    for (ArtId id : touched)
        if (auto at = places_.find(id); at != places_.end())
            first = first ? std::min(*first, at->second) : at->second;
    if (!backdrop_.image.isNull()) {
        const std::vector<ArtId>& ids = backdrop_.ids;
        const bool same = ids.size() <= order_.size() && (!first || *first >= ids.size()) &&
                          std::equal(ids.begin(), ids.end(), order_.begin(),
                                     [](ArtId id, const Item& item) { return id == item.id; });
        if (!same)
            backdrop_ = {};
    }
    // The place found here is where the next backdrop will end. If no listed art was touched, the
    // earlier value stands.
    if (first)
        firstChanged_ = first;
    changedBefore_ = true;
}

// Climbs from the art to the first ancestor, itself included, that the paint list names. Art in
// plain groups reaches its layer and gives None if it is not listed itself, as hidden art does.
ArtId DocumentPicture::owner(const Document& doc, ArtId id) const {
    for (const Art* a = doc.findArt(id); a && a->type != ai::ArtType::Layer;
         id = a->parent, a = doc.findArt(id))
        if (places_.count(id))
            return id;
    return ArtId::None;
}

// The pictures that copied the art, or what holds it, are drawn again.
void DocumentPicture::redoCopiesOf(const Document& doc, ArtId id, Damage& damage) {
    // The climb over the parents is needed because a copy of a group shows its members. Disposed
    // art has no parent to follow, so only its own dependents are redone. redo leaves dependents_
    // unchanged, so the set can be walked meanwhile.
    for (ArtId at = id; at != ArtId::None && !dependents_.empty();) {
        if (auto found = dependents_.find(at); found != dependents_.end())
            for (ArtId item : found->second)
                if (doc.findArt(item)) // else it goes in this sync too
                    redo(doc, item, damage);
        const Art* a = doc.findArt(at);
        at = a ? a->parent : ArtId::None;
    }
}

// The pictures of `item` now show these copies of other art.
void DocumentPicture::copied(ArtId item, std::vector<ArtId> copies) {
    // copiedFor_ and dependents_ are the same relation seen from both ends and must change
    // together. If an item copied 3 and 4 and now copies 4 and 5, it leaves the set of 3 and joins
    // that of 5. Empty sets are erased so that redoCopiesOf can stop early.
    auto& old = copiedFor_[item];
    for (ArtId c : old)
        if (auto d = dependents_.find(c);
            d != dependents_.end() && d->second.erase(item) && d->second.empty())
            dependents_.erase(d);
    for (ArtId c : copies)
        dependents_[c].insert(item);
    old = std::move(copies);
}

// The item looks different: its old and new areas are repainted, and what
// the renderer drew of it is drawn again.
void DocumentPicture::redo(const Document& doc, ArtId item, Damage& damage) {
    auto entry = entries_.find(item);
    if (entry == entries_.end())
        return;
    // Repeats do no harm here, as keepOrDropBackdrop looks for the lowest place.
    touched_.push_back(item);
    Entry& e = entry->second;
    if (e.box)
        damage.rects.push_back(*e.box);
    // The old box has to leave the index before e.box is overwritten, or its value could no longer
    // be found.
    displace(item, e.box);
    e.box = covered(doc, item, doc.art(item));
    if (e.box)
        damage.rects.push_back(*e.box);
    place(item, e.box);
    // order_ holds its own copy of the box, which paintRendered uses for the picture's extent.
    // Hidden art and art inside another item have no place to update.
    if (auto place = places_.find(item); place != places_.end())
        order_[place->second].box = e.box;
    // The new picture is made at the next paint that needs it, so several edits between paints
    // cost one rendering.
    rendered_.erase(item);
}

// Paints the dirty region, in view pixels, onto whatever transform the painter brings. The caches
// are checked against the view first, then a backdrop may be made, then the items are looked up
// and drawn.
void DocumentPicture::paint(QPainter& painter, const Document& doc, const QRegion& dirty,
                            const Ground& ground, const std::vector<double>& groundKey) {
    namespace bgi = boost::geometry::index;
    base_ = painter.worldTransform();
    toView_ = viewTransform(doc.view());
    zoom_ = doc.view().zoom();
    // Rendered pictures are pixels for one view, so any scroll or zoom throws them all away.
    if (toView_ != renderedView_) {
        rendered_.clear();
        renderedView_ = toView_;
    }
    const QRect whole(0, 0, doc.view().width(), doc.view().height());
    whole_ = whole;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The ground is a callable and cannot be compared, so groundKey stands for its look: the
    // caller must change the key when the ground would be drawn differently.
    if (!backdrop_.image.isNull() && (backdrop_.view != toView_ || backdrop_.size != whole.size() ||
                                      backdrop_.ratio != ratio || backdrop_.ground != groundKey))
        backdrop_ = {};
    // The backdrop serves partial repaints onto whole device pixels; a
    // full repaint paints everything.
    const bool partial = !(QRegion(whole) - dirty).isEmpty() && !whole.isEmpty() &&
                         base_.type() <= QTransform::TxTranslate &&
                         base_.dx() == std::round(base_.dx()) &&
                         base_.dy() == std::round(base_.dy());
    if (partial && backdrop_.image.isNull() && changedBefore_ && firstChanged_)
        makeBackdrop(painter, doc, whole, ratio, ground, groundKey);
    const bool fromBackdrop = partial && !backdrop_.image.isNull();
    // Items at places below this one are already in the backdrop and must not be painted over it
    // again.
    const std::size_t from = fromBackdrop ? backdrop_.ids.size() : 0;
    const QTransform toDocument = toView_.inverted();
    std::vector<std::size_t> found;
    for (const QRect& r : dirty) {
        // A pixel beyond the rectangle: antialiasing reaches the pixels an
        // area only touches.
        const QRectF within = toDocument.mapRect(QRectF(r).adjusted(-1, -1, 1, 1));
        where_.query(
            bgi::intersects(Box({within.left(), within.top()}, {within.right(), within.bottom()})),
            boost::make_function_output_iterator([&](const Placed& p) {
                // The index also holds art that is hidden or part of another item; having no
                // place, it drops out here.
                if (auto at = places_.find(p.second); at != places_.end() && at->second >= from)
                    found.push_back(at->second);
            }));
    }
    // The index returns hits in no useful order, and one item may touch several rectangles.
    // Sorting the places restores the stacking, and removing repeats keeps soft edges from being
    // blended twice.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    painter.save();
    if (fromBackdrop) {
        // Source replaces the pixels instead of blending the backdrop over what was there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The source rectangle is in the image's own pixels: at ratio 2, the area at (10, 20)
        // sized 30 by 40 is read from (20, 40) sized 60 by 80.
        for (const QRect& r : dirty)
            painter.drawImage(
                QRectF(r), backdrop_.image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        ground(painter, dirty.boundingRect());
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are painted whole and no clip is set here, so pixels outside the dirty region stay
    // untouched only if the painter comes already clipped to it, as in a Qt paint event.
    for (std::size_t index : found)
        paintItem(painter, doc, order_[index]);
    painter.restore();
}

// Paints the whole page with its upper left corner at the painter's origin and no ground behind
// it. A picture of its own is used, so nothing kept for a view is touched.
void DocumentPicture::paintPage(QPainter& painter, const Document& doc, const FontCatalog& fonts,
                                double scale) {
    DocumentPicture picture(fonts);
    picture.readAll(doc);
    picture.list(doc);
    const Page& page = doc.page();
    picture.base_ = painter.worldTransform();
    // Document y starts at the page's foot: for a height of 800 at scale 0.5, y 800 maps to 0 and
    // y 0 to 400.
    picture.toView_ = QTransform(scale, 0, 0, -scale, 0, page.height * scale);
    picture.zoom_ = scale;
    // paintRendered cuts its pictures to whole_, so here they end at the page's edge.
    picture.whole_ = picture.toView_.mapRect(QRectF(0, 0, page.width, page.height)).toAlignedRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item& item : picture.order_)
        picture.paintItem(painter, doc, item);
    painter.restore();
}

// The ground and the paint list up to the first changed piece, over the
// whole view.
void DocumentPicture::makeBackdrop(const QPainter& onto, const Document& doc, const QRect& whole,
                                   double ratio, const Ground& ground,
                                   const std::vector<double>& groundKey) {
    // The list may have grown shorter since the place was noted: with the place at 6 and four
    // items left, all four go in.
    const std::size_t count = std::min(*firstChanged_, order_.size());
    QImage image(whole.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // paintText works out point sizes from the device's resolution, so the image takes over the
    // target's, or text would change size with the backdrop. An inch is 0.0254 metres, so 96 dpi
    // becomes 3780 dots per metre.
    if (const QPaintDevice* device = onto.device()) {
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    // The paint functions set the painter's transform from base_, so it has to be the image
    // painter's while this runs and the caller's again afterwards.
    const QTransform base = base_;
    {
        // The inner block ends the painter before the image is moved into backdrop_.
        QPainter painter(&image);
        base_ = painter.worldTransform();
        ground(painter, whole);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (std::size_t index = 0; index < count; ++index)
            paintItem(painter, doc, order_[index]);
    }
    base_ = base;
    std::vector<ArtId> ids;
    ids.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        ids.push_back(order_[index].id);
    backdrop_ = {std::move(image), std::move(ids), toView_, whole.size(), ratio, groundKey};
}

void DocumentPicture::paintItem(QPainter& painter, const Document& doc, const Item& item) {
    if (!item.box)
        return;
    const Art* art = doc.findArt(item.id);
    if (!art)
        return;
    // Asked before the type, because a path, text or group may also have a source that hands it to
    // the renderer.
    if (rendered(*art)) {
        paintRendered(painter, doc, item);
    } else if (art->type == ai::ArtType::Path) {
        paintPath(painter, {&art->path});
    } else if (art->type == ai::ArtType::CompoundPath) {
        std::vector<const PathData*> parts;
        for (ArtId part = art->firstChild; part != ArtId::None; part = doc.art(part).next)
            parts.push_back(&doc.path(part));
        paintPath(painter, parts);
    } else if (art->type == ai::ArtType::Text)
        paintText(painter, doc, art->text);
}

// The renderer's picture of the art over the part of the view it covers,
// drawn once for a view and kept.
void DocumentPicture::paintRendered(QPainter& painter, const Document& doc, const Item& item) {
    // Rounded outwards to whole pixels and cut to the view, so art much larger than the window
    // does not need a picture of its full size.
    const QRect area = toView_.mapRect(toQRect(*item.box)).toAlignedRect() & whole_;
    auto kept = rendered_.find(item.id);
    if (kept == rendered_.end() || !kept->second.area.contains(area)) {
        const Page& page = doc.page();
        const QRectF viewport = toView_.mapRect(QRectF(0, 0, page.width, page.height));
        // The new picture covers the old area as well, so for one view it only grows and does not
        // swing between two parts of the same item.
        const QRect drawn = kept == rendered_.end() ? area : area | kept->second.area;
        ++renders_;
        std::vector<ArtId> copies;
        const std::string svg = svgOfArt(doc, catalog_, item.id, ids_, &copies);
        // What this rendering copied is noted at once, so that a later change of the copied art
        // reaches this item through redoCopiesOf.
        copied(item.id, std::move(copies));
        kept = rendered_.insert_or_assign(item.id, Rendered{renderSvg(svg, viewport, drawn), drawn})
                   .first;
    }
    // A null image stays in the cache, so a rendering that failed is not repeated while the kept
    // area still covers the item.
    if (kept->second.image.isNull())
        return;
    // The image is already in view pixels, so toView_ must not be applied again.
    painter.setWorldTransform(base_);
    painter.drawImage(kept->second.area.topLeft(), kept->second.image);
}

// One path, or the parts of a compound path filled together with the
// style of the first.
void DocumentPicture::paintPath(QPainter& painter, const std::vector<const PathData*>& parts) {
    QPainterPath outline;
    for (const PathData* path : parts) {
        const std::vector<ai::PathSegment>& s = path->segments;
        if (s.empty())
            continue;
        outline.moveTo(s[0].p.h, s[0].p.v);
        auto curve = [&](const ai::PathSegment& from, const ai::PathSegment& to) {
            outline.cubicTo(from.out.h, from.out.v, to.in.h, to.in.v, to.p.h, to.p.v);
        };
        // Each curve leaves by the out handle of one point and arrives by the in handle of the
        // next.
        for (std::size_t i = 1; i < s.size(); ++i)
            curve(s[i - 1], s[i]);
        // The last point is joined to the first with its own curve before the subpath is closed,
        // so the closing side may be bent and the corner gets a join, not two caps. A single point
        // has nothing to close.
        if (path->closed && s.size() > 1) {
            curve(s.back(), s.front());
            outline.closeSubpath();
        }
    }
    if (parts.empty() || outline.isEmpty())
        return;
    const ai::PathStyle& style = parts.front()->style;
    // The outline stays in document points and the painter scales it, so the pen's width and
    // dashes follow the zoom without further sums.
    painter.setWorldTransform(toView_ * base_);
    if (style.fillPaint && style.fill.color.kind != ai::ColorTag::None) {
        outline.setFillRule(style.evenodd ? Qt::OddEvenFill : Qt::WindingFill);
        painter.fillPath(outline, screenColor(style.fill.color));
    }
    if (style.strokePaint && style.stroke.color.kind != ai::ColorTag::None) {
        // The enum values are used as indexes, so both tables must keep the order of the ai cap
        // and join enums.
        static constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
        static constexpr Qt::PenJoinStyle kJoins[] = {Qt::MiterJoin, Qt::RoundJoin, Qt::BevelJoin};
        const ai::StrokeStyle& stroke = style.stroke;
        QPen pen(screenColor(stroke.color), stroke.width, Qt::SolidLine,
                 kCaps[static_cast<int>(stroke.cap)], kJoins[static_cast<int>(stroke.join)]);
        pen.setMiterLimit(stroke.miterLimit);
        // Qt counts dashes in pen widths, hence the division and the test for a width above zero.
        // A pattern of the single length 6 at width 2 gives 3, and is doubled to 3, 3 because Qt
        // needs an even count. The floor of 0.01 keeps a length from being zero.
        if (stroke.dash.length > 0 && stroke.width > 0) {
            QList<qreal> dashes;
            for (int i = 0; i < std::min<int>(stroke.dash.length, 6); ++i)
                dashes.append(std::max(stroke.dash.array[i], 0.01f) / stroke.width);
            if (dashes.size() % 2) {
                const QList<qreal> once = dashes;
                dashes.append(once);
            }
            pen.setDashPattern(dashes);
            pen.setDashOffset(stroke.dash.offset / stroke.width);
        }
        painter.strokePath(outline, pen);
    }
}

void DocumentPicture::paintText(QPainter& painter, const Document& doc, const TextData& text) {
    const double pixels = text.chars.size * zoom_;
    // Text less than half a pixel high could not be seen, so it is not measured or drawn.
    if (pixels < 0.5 || text.contents.empty() || text.chars.fill.kind == ai::ColorTag::None)
        return;
    // The width comes from the document's measurer, in document points, so centred and right-set
    // lines start where the document places them whatever the screen font's advances are.
    const LineMetrics metrics = doc.measurer().measure(text.contents, text.chars.fontIndex,
                                                       text.chars.size, text.chars.tracking);
    const QPointF at = toView_.map(lineOrigin(text, metrics.width));
    // Only the origin goes through toView_; drawing the text with that transform would turn the
    // glyphs upside down.
    painter.setWorldTransform(base_);
    QFont font = fonts_.font(text.chars.fontIndex);
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Pixels become points at the device's resolution: 24 pixels at 96 dpi is 18 points.
    font.setPointSizeF(pixels * 72 / dpi);
    // Tracking is in thousandths of the type size, so 50 at 24 pixels adds 1.2 pixels after each
    // letter.
    font.setLetterSpacing(QFont::AbsoluteSpacing, text.chars.tracking / 1000.0 * pixels);
    painter.setFont(font);
    painter.setPen(screenColor(text.chars.fill));
    painter.drawText(at, oneLine(text.contents));
}

} // namespace platform
