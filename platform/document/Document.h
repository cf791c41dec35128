#pragma once
// The stand-in host's document: layers of art (groups, paths and point text),
// held as plain copyable data (DocumentData) behind one class that keeps the
// tree's links, the hit-test index and the change counter right.
//
// Art and layers are named by ids that are never reused, so an id of art that
// was disposed names nothing. Failing calls throw ai::Error with the host's
// result code: kNoSuchObjectErr for an id the document does not know,
// kWrongTypeErr for art of the wrong kind, kBadParameterErr for an argument
// the call cannot take.

#include "host/ArtSuite.h"
#include "host/Color.h"
#include "host/HitTestSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TransformArtSuite.h"
#include "host/Types.h"
#include "platform/document/View.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class TextMeasurer;
class HitIndex;

enum class ArtId : std::uint64_t { None = 0 };
enum class LayerId : std::uint64_t { None = 0 };

// A path holds at most this many segments, as the host's 16-bit counts allow.
inline constexpr std::size_t kMaxSegments = 32767;

// A new document's page: A4 portrait, in points.
inline constexpr double kA4Width = 595.28;
inline constexpr double kA4Height = 841.89;

struct Rgb {
    ai::Real red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PathData {
    std::vector<ai::PathSegment> segments;
    bool closed = false;
    ai::PathStyle style;
};

struct CharStyle {
    ai::Color fill{ai::ColorTag::Gray, {1}, {}, {}}; // black
    ai::int32 tracking = 0;                          // thousandths of an em
    ai::Real size = 12;
    ai::Real baselineShift = 0; // raises the baseline above the anchor
    int fontIndex = 0;          // into the host's font list
    friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

struct ParaStyle {
    ai::LeadingType leading = ai::LeadingType::Roman;
    ai::Real startIndent = 0;
    ai::Real firstLineIndent = 0;
    ai::Justification justification = ai::Justification::Left;
    friend bool operator==(const ParaStyle&, const ParaStyle&) = default;
};

struct TextData {
    std::string contents; // UTF-8
    ai::RealPoint anchor; // on the first baseline, placed by the justification
    CharStyle chars;
    ParaStyle para;
};

// What a drawing made elsewhere held for one art, so that saving writes it
// back as it came. Shared by the snapshots of a document, never changed.
struct SourceElement {
    std::string name; // the element's qualified name
    // Its attributes as they came, in their order.
    std::vector<std::pair<std::string, std::string>> attributes;
    // The whole element as XML, for art written back as it came: leaves and
    // foreign art. Groups and compound paths keep their attributes only.
    std::string markup;
    // From the user units of its parent's content, and of its own content,
    // to document points (a, b, c, d, e, f).
    std::array<double, 6> outer{1, 0, 0, 1, 0, 0};
    std::array<double, 6> inside{1, 0, 0, 1, 0, 0};
    // The host draws it as the file does; else only a real SVG renderer
    // shows it (gradients, clips, opacity, filters, clones…).
    bool drawnByHost = true;
    // The styles the host read: while the art still has them, its style
    // attributes are written back as they came.
    ai::PathStyle pathStyle;
    CharStyle charStyle;
    ParaStyle paraStyle;
    // What the host cannot keep when the art is changed and written from
    // the document, one line per kind.
    std::vector<std::string> lostWhenChanged;
    // The children of a shape as XML (titles, descriptions, comments…),
    // written into it when it is written from the document.
    std::string inner;
    // It paints with a gradient or pattern, which a new style replaces.
    bool paintServer = false;
    // The transform of the group the host put around it when it saved it
    // elsewhere than it was read, or moved; written again while it is right.
    std::string placement;
};

struct Art {
    ai::ArtType type = ai::ArtType::Group;
    std::string name;
    std::map<std::string, std::string> tags; // string tags, by name
    ai::int32 userAttr = 0;
    PathData path; // paths only
    TextData text; // point text only
    // Foreign art: its kind (the element's name, "use", "image"…) and bounds.
    std::string foreignKind;
    std::optional<ai::RealRect> foreignBounds;
    // Set for art read from a file; `asRead` while nothing of it changed.
    std::shared_ptr<const SourceElement> source;
    bool asRead = false;
    // What transforms did to art read from a file since, in document points
    // (a, b, c, d, e, f): it is written in its user space moved by it, so
    // that what the host does not hold (clones, gradients, clips) moves too.
    std::array<double, 6> moved{1, 0, 0, 1, 0, 0};

    // Kept by the document. Children run front (first) to back (last).
    ArtId parent = ArtId::None;
    ArtId firstChild = ArtId::None;
    ArtId lastChild = ArtId::None;
    ArtId next = ArtId::None;      // the sibling behind
    ArtId prior = ArtId::None;     // the sibling in front
    LayerId layer = LayerId::None; // layer groups only
    std::int64_t order = 0;        // rises from front to back among siblings
};

struct Layer {
    LayerId id = LayerId::None;
    std::string title;
    bool visible = true;
    bool locked = false;
    Rgb color;
    ArtId group = ArtId::None; // the layer's art is this group's children
};

// The document's artboard as its file gave it. Document (h, v) in points,
// v upwards, from the page's lower left corner.
struct Page {
    double width = kA4Width, height = kA4Height; // points
    std::string unit = "pt"; // of width and height in the file ("" for user units)
    // The user space shown on the page: x, y, width, height; none when absent.
    std::optional<std::array<double, 4>> viewBox = std::array<double, 4>{0, 0, kA4Width, kA4Height};
    // From the file's user units to document points (a, b, c, d, e, f).
    std::array<double, 6> userSpace{1, 0, 0, -1, 0, kA4Height};
    // What a file made elsewhere held around its art, written back as it came:
    // the root element's attributes, the elements at the root that draw
    // nothing (defs, styles, metadata…) and the editor's named view.
    std::shared_ptr<const SourceElement> root;
    std::vector<std::string> prologue;
    std::string namedView;
    // The document type, comments and processing instructions before the
    // root element, and after it.
    std::vector<std::string> before, after;
};

// Everything a document holds; a copy is a snapshot of it.
struct DocumentData {
    Page page;
    std::vector<Layer> layers; // front (index 0) to back
    std::unordered_map<ArtId, Art> art;
    LayerId current = LayerId::None;
    ai::PathStyle currentPathStyle;
    std::uint64_t nextId = 1;
    int layersMade = 0; // picks each new layer's colour
};

// Widens `into` to hold `r` (none: `r` itself).
void unite(std::optional<ai::RealRect>& into, const ai::RealRect& r);

// What a hit test found. `point` is the tested point when nothing was hit.
struct HitResult {
    ai::int32 type = ai::kNothingHit;
    ArtId art = ArtId::None;
    ai::RealPoint point;
    ai::int16 segment = 0;
    ai::Real t = 0;
};

class Document {
public:
    // `serial` sets the document's id range apart from other documents', so
    // that an id kept from a closed document never names art of another one.
    // The measurer must outlive the document.
    explicit Document(const TextMeasurer& measurer, std::uint32_t serial = 1);
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // --- Layers, front (index 0) to back.
    std::size_t layerCount() const { return data_.layers.size(); }
    const Layer& layerAt(std::size_t index) const; // kBadParameterErr out of range
    const Layer& layer(LayerId id) const;
    const Layer* findLayer(LayerId id) const;
    std::size_t layerIndex(LayerId id) const;
    // The first layer from the front with this exact title, or None.
    LayerId layerByTitle(std::string_view title) const;
    LayerId currentLayer() const { return data_.current; }
    void setCurrentLayer(LayerId id);
    // Inserts a layer at `index` (0: frontmost); an empty title gives "Calque N"
    // with N the smallest number no layer title uses.
    LayerId newLayer(std::size_t index = 0, std::string title = {});
    // Removes the layer and its art; the last layer cannot go (kBadParameterErr).
    void deleteLayer(LayerId id);
    void setLayerTitle(LayerId id, std::string title);
    void setLayerVisible(LayerId id, bool visible);
    void setLayerLocked(LayerId id, bool locked);
    void setLayerColor(LayerId id, Rgb color);
    std::string freeLayerTitle() const;

    const Page& page() const { return data_.page; }
    void setPage(Page page);

    // --- The art tree.
    bool exists(ArtId id) const { return data_.art.count(id) != 0; }
    const Art& art(ArtId id) const;
    const Art* findArt(ArtId id) const;
    // New empty group or open path (with the current path style), or point
    // text, placed by `order` relative to `prep` as ai::PaintOrder describes.
    ArtId newArt(ai::ArtType type, ai::PaintOrder order, ArtId prep);
    ArtId newText(ai::PaintOrder order, ArtId prep, ai::RealPoint anchor);
    // Compound paths are made with newArt and filled with paths made inside.
    // Foreign art comes only from files: kept, never edited.
    ArtId newForeign(ai::PaintOrder order, ArtId prep, std::string kind,
                     std::optional<ai::RealRect> bounds);
    // What the file held for the art, now written back as it came until it
    // changes (any setter below, a transform).
    void setSource(ArtId id, std::shared_ptr<const SourceElement> source);
    // The same element told again (a copy's, under other XML ids): whether
    // the art changed since it was read stays as it was.
    void replaceSource(ArtId id, std::shared_ptr<const SourceElement> source);
    // The layer that newArt with these arguments would put art into.
    LayerId targetLayer(ai::PaintOrder order, ArtId prep) const;
    // Removes the art and everything inside it. A layer's group goes only with
    // its layer (kWrongTypeErr).
    void dispose(ArtId id);

    ArtId parent(ArtId id) const { return art(id).parent; }
    ArtId firstChild(ArtId id) const { return art(id).firstChild; }
    ArtId nextSibling(ArtId id) const { return art(id).next; }
    ArtId priorSibling(ArtId id) const { return art(id).prior; }
    std::vector<ArtId> children(ArtId id) const; // front to back
    LayerId layerOf(ArtId id) const;
    // Geometric bounds; art without geometry (an empty path or group) has
    // none, and a group with no geometry inside has none.
    std::optional<ai::RealRect> bounds(ArtId id) const;
    // True when `a` is painted in front of `b` (neither inside the other).
    bool inFront(ArtId a, ArtId b) const;

    void setName(ArtId id, std::string name);
    void setTag(ArtId id, const std::string& name, std::string value);
    void removeTag(ArtId id, const std::string& name); // absent: nothing to do
    // The bits of `mask` take those of `flags`.
    void setUserAttr(ArtId id, ai::int32 mask, ai::int32 flags);

    // The selection: the art whose ai::kArtSelected bit is set. Selecting is
    // no change of the content: neither the revision nor what the art was
    // read as changes, only selectionRevision() (listeners are told).
    bool selected(ArtId id) const { return selected_.count(id) != 0; }
    void setSelected(ArtId id, bool selected);
    // Every art selected, in no order.
    const std::unordered_set<ArtId>& selectedArt() const { return selected_; }
    std::uint64_t selectionRevision() const { return selectionRevision_; }

    // Copies `id` of `from` (this document or another) and everything inside
    // it, placed as newArt places art, and returns the copy. The copies are
    // new art, not selected: what a file held for the original (its element
    // and ids) is not theirs, except for foreign art, which is nothing else,
    // and art only a real SVG renderer draws (gradients, clips…), which would
    // lose it. Those keep the original's XML ids: the caller gives them
    // their own where they would clash.
    ArtId copyArt(const Document& from, ArtId id, ai::PaintOrder order, ArtId prep);

    // Paths (kWrongTypeErr for other art). Here and for text anchors and
    // transforms, a NaN or infinite value is refused with kBadParameterErr
    // and changes nothing.
    const PathData& path(ArtId id) const;
    void setSegments(ArtId id, std::vector<ai::PathSegment> segments);
    void setClosed(ArtId id, bool closed);
    void setPathStyle(ArtId id, const ai::PathStyle& style);
    // The cubic of segment number `segment` (from anchor segment−1 to anchor
    // segment; 0 is the closing curve of a closed path).
    ai::RealBezier curve(ArtId id, int segment) const;
    const ai::PathStyle& currentPathStyle() const { return data_.currentPathStyle; }
    void setCurrentPathStyle(const ai::PathStyle& style);

    // Point text (kWrongTypeErr for other art).
    const TextData& text(ArtId id) const;
    void setTextContents(ArtId id, std::string utf8);
    void setCharStyle(ArtId id, const CharStyle& style);
    void setParaStyle(ArtId id, const ParaStyle& style);
    void setTextAnchor(ArtId id, ai::RealPoint anchor);

    // Moves the geometry of the art and everything inside it (text: its
    // anchor; foreign art: its bounds, and `moved` of all art) when flags
    // hold kTransformObjects; stroke widths are multiplied by lineScale when
    // they hold kScaleLines. Groups and foreign art stay as read.
    void transform(ArtId id, const ai::RealMatrix& m, ai::Real lineScale, ai::int32 flags);

    // The hit test of ai::HitTestSuite over the whole document (scope None)
    // or over one art and what it holds. Request kinds: ai::kAllHitRequest,
    // ai::kSegmentHitRequest (others: kBadParameterErr).
    HitResult hitTest(ArtId scope, ai::RealPoint point, double tolerance, ai::int32 request) const;
    // Visible, unlocked, and neither it nor a group around it hidden or locked.
    bool hitTestable(ArtId id) const;
    // Tells the hit-test index that the user paused (a gesture ended): what
    // changed since it was last settled moves into its trees.
    void settleIndex();
    const HitIndex& hitIndex() const { return *index_; }

    View& view() { return view_; }
    const View& view() const { return view_; }
    const TextMeasurer& measurer() const { return *measurer_; }

    // Rises with every change of the document's content.
    std::uint64_t revision() const { return revision_; }
    // Called after every change; returns an id for removeListener.
    int addListener(std::function<void()> listener);
    void removeListener(int id);
    // The art made, edited, moved or disposed since the last call (an id may
    // come more than once), for the one view that repaints only what
    // changed; nothing when anything may have changed (a new or restored
    // document, a deleted layer, more changes than there is art).
    std::optional<std::vector<ArtId>> takeChangedArt();

    // Undo by snapshots: take one before a change, restore it to undo. Ids
    // handed out since the snapshot stay used, so none is given twice.
    const DocumentData& data() const { return data_; }
    DocumentData snapshot() const { return data_; }
    void restore(DocumentData data);

private:
    Art& edit(ArtId id);
    // edit() for a change of the art itself (not of its links).
    Art& change(ArtId id);
    Art& editPath(ArtId id);
    Art& editText(ArtId id);
    Layer& editLayer(LayerId id);
    std::uint64_t allocate() { return data_.nextId++; }
    ArtId makeLayerGroup(LayerId layer);
    // Links `child` into `parent` directly in front of `behind` (None: at the back).
    void link(ArtId child, ArtId parent, ArtId behind);
    void unlink(ArtId child);
    void renumber(ArtId parent);
    std::vector<ArtId> subtree(ArtId root) const;
    void reindex(ArtId id);
    // The index is a cache of the art's shapes: bringing it up to date
    // changes no answer, so queries may do it.
    void catchUpIndex() const;
    std::optional<ai::RealRect> textBounds(const TextData& text) const;
    std::vector<std::int64_t> paintKey(ArtId id) const;
    void changed();
    void touch(ArtId id);
    void touchAll();
    void selectionChanged();

    DocumentData data_;
    const TextMeasurer* measurer_;
    std::unique_ptr<HitIndex> index_;
    View view_;
    std::uint64_t revision_ = 0;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 1;
    std::vector<ArtId> touched_; // for takeChangedArt
    bool touchedAll_ = true;
    std::unordered_set<ArtId> selected_; // the art whose selected bit is set
    std::uint64_t selectionRevision_ = 0;
};

} // namespace platform
