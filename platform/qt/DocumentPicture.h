#pragma once
// The picture of a document on a view: layers back to front, hidden layers
// and hidden art left out, paths filled and stroked with their styles (the
// host's one screen conversion of colours), point text in its own font,
// placed as the document measures it, compound paths filled as one. What
// the model cannot paint as the file does (foreign art, and art whose look
// needs gradients, clips, opacity, filters…) is drawn by librsvg from the
// art's own SVG into an image kept until the art or the view changes, in its
// place among the rest.
//
// It also says what changed since it last looked, so that a view repaints
// only that: each piece of art it painted is remembered with the area it
// covers, and the next look compares the art the document reports changed
// (Document::takeChangedArt, of which it is the one taker) with it. The art
// to repaint is found through an R-tree of those areas and painted in paint
// order, so that a small repaint of a large document costs little however
// much art it holds.
//
// While the same art keeps changing (a label dragged), what lies behind it
// is kept as one image of the whole view, ground included: the backdrop. A
// partial repaint copies the damage from it and paints over it only the art
// from the first changed piece onwards, in paint order, so art in front of
// the changing art is still painted in front. The backdrop holds the art
// before that piece; it is dropped when any of that art changes, moves or
// goes, when the view, the device pixel ratio or the ground changes.

#include "platform/document/Document.h"
#include "platform/svg/Svg.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;

namespace platform {

class FontCatalog;

// The Qt font of each host font, by its index in the host's font list.
class FontCache {
public:
    explicit FontCache(const FontCatalog& fonts) : catalog_(fonts) {}
    const QFont& font(int index);

private:
    const FontCatalog& catalog_;
    std::map<int, QFont> fonts_;
};

// Document points to view pixels, as the document's view maps them.
QTransform viewTransform(const View& view);

class DocumentPicture {
public:
    explicit DocumentPicture(const FontCatalog& fonts);

    struct Damage {
        bool all = false;                // repaint everything
        std::vector<ai::RealRect> rects; // else these areas (document points)
    };
    // What looks different since the last call: the areas of art that
    // changed, appeared or went (before and after), or everything when the
    // layers changed or the picture was forgotten.
    Damage sync(Document& doc);
    // Another document: the next sync repaints everything.
    void forget();
    // Whether sync has seen the document as it is.
    bool upToDate(const Document& doc) const { return synced_ && doc.revision() == revision_; }
    // How many pieces of art it paints (visible paths and texts).
    std::size_t paintedCount() const { return order_.size(); }
    // How many pictures the renderer has drawn so far.
    std::size_t renderedCount() const { return renders_; }

    // Paints the art that meets the rectangles of `dirty` (view pixels) with
    // `painter` in view pixels, each piece once, over the ground that
    // `ground` paints in the area it is given; sync first, so that the
    // areas it finds art by are current. The painter should be clipped to
    // `dirty`. `groundKey` names the ground's look: a backdrop made over
    // another ground is not used.
    using Ground = std::function<void(QPainter&, const QRect&)>;
    void paint(QPainter& painter, const Document& doc, const QRegion& dirty, const Ground& ground,
               const std::vector<double>& groundKey);
    // The whole page at `scale` device pixels a point, its top left corner
    // at the painter's origin, with no ground: what an export shows. A
    // picture of its own paints it, so that the document's changes stay for
    // the canvas's picture to take.
    static void paintPage(QPainter& painter, const Document& doc, const FontCatalog& fonts,
                          double scale);
    // Whether a backdrop is kept, and how many art pieces it holds.
    bool hasBackdrop() const { return !backdrop_.image.isNull(); }
    std::size_t backdropCount() const { return backdrop_.ids.size(); }

private:
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    struct Entry {
        Art art;                         // as last painted
        std::optional<ai::RealRect> box; // area covered, stroke and glyphs included
    };
    struct Item {
        ArtId id;
        std::optional<ai::RealRect> box;
    };
    using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using Placed = std::pair<Box, ArtId>;
    static Box boxOf(const ai::RealRect& r);
    void place(ArtId id, const std::optional<ai::RealRect>& box);
    void displace(ArtId id, const std::optional<ai::RealRect>& box);

    struct LayerLook {
        LayerId id;
        bool visible;
        ArtId group;
        friend bool operator==(const LayerLook&, const LayerLook&) = default;
    };

    void readAll(const Document& doc);
    void list(const Document& doc);
    void listChildren(const Document& doc, ArtId group);
    void damageInside(const Document& doc, ArtId group, Damage& damage) const;
    void paintPath(QPainter& painter, const std::vector<const PathData*>& parts);
    void paintRendered(QPainter& painter, const Document& doc, const Item& item);
    // The art in the paint list that paints `id` (itself or what holds it).
    ArtId owner(const Document& doc, ArtId id) const;
    void redo(const Document& doc, ArtId item, Damage& damage);
    void redoCopiesOf(const Document& doc, ArtId id, Damage& damage);
    void copied(ArtId item, std::vector<ArtId> copies);
    void paintText(QPainter& painter, const Document& doc, const TextData& text);
    std::optional<ai::RealRect> covered(const Document& doc, ArtId id, const Art& art) const;

    const FontCatalog& catalog_;
    FontCache fonts_;
    std::unordered_map<ArtId, Entry> entries_;
    std::vector<Item> order_;                       // the visible paths and texts, back to front
    std::unordered_map<ArtId, std::size_t> places_; // their index in order_
    // The areas of all art that has one, painted or not: hiding art takes it
    // out of the paint list, not out of this tree.
    boost::geometry::index::rtree<Placed, boost::geometry::index::quadratic<16>> where_;
    std::vector<LayerLook> layers_;
    // What the renderer drew, in view pixels, for the view it drew for.
    struct Rendered {
        QImage image;
        QRect area;
    };
    std::unordered_map<ArtId, Rendered> rendered_;
    // Where the renderer finds what a picture refers to; the art each
    // picture copied, and the pictures that copied each art.
    SvgIds ids_;
    std::unordered_map<ArtId, std::vector<ArtId>> copiedFor_;
    std::unordered_map<ArtId, std::unordered_set<ArtId>> dependents_;
    QTransform renderedView_;
    std::size_t renders_ = 0;
    std::uint64_t revision_ = 0;
    bool synced_ = false;

    // The view with the paint list's first `ids` painted on the ground.
    struct Backdrop {
        QImage image;
        std::vector<ArtId> ids;
        QTransform view;
        QSize size;
        double ratio = 1;
        std::vector<double> ground;
    };
    Backdrop backdrop_;
    // Set by a sync in which art changed: the first changed piece in paint
    // order, and whether the sync before it changed art too.
    std::optional<std::size_t> firstChanged_;
    bool changedBefore_ = false;
    std::vector<ArtId> touched_; // redone or made during one sync
    void keepOrDropBackdrop(const std::vector<ArtId>& touched);
    void paintItem(QPainter& painter, const Document& doc, const Item& item);
    void makeBackdrop(const QPainter& onto, const Document& doc, const QRect& whole, double ratio,
                      const Ground& ground, const std::vector<double>& groundKey);

    // Set for one paint.
    QTransform base_;   // the painter's own, view pixels
    QTransform toView_; // document points to view pixels
    double zoom_ = 1;   // view pixels a point
    QRect whole_;       // the view, view pixels
};

} // namespace platform
