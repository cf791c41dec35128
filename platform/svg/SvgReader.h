#pragma once
// The SVG reader's inside, shared by its parts, one per element family:
// SvgReader.cpp (the walk, attributes, styles, the entry points),
// SvgReadStructure.cpp (the page, groups and layers, the named view),
// SvgReadShapes.cpp (shapes, paths and paint), SvgReadText.cpp (text) and
// SvgReadOwn.cpp (the project's own attributes, which give back exactly what
// a saved document held).

#include "platform/svg/Svg.h"
#include "platform/svg/SvgGeometry.h"
#include "platform/svg/SvgShared.h"
#include "platform/svg/SvgStyle.h"
#include "platform/text/FontCatalog.h"

#include <pugixml.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::svg {

// Deeper elements are skipped: the walk is recursive.
inline constexpr int kMaxDepth = 256;

// Warnings, one line per kind, in the order the kinds first came up.
class Notes {
public:
    void add(const std::string& kind, const std::string& detail = {});
    std::vector<std::string> lines() const;

private:
    struct Entry {
        std::string kind;
        int count = 0;
        std::vector<std::string> details;
    };
    std::vector<Entry> entries_;
};

// The namespace prefixes declared on an element and around it.
struct Scope {
    const Scope* parent = nullptr;
    std::vector<std::pair<std::string_view, std::string_view>> bindings;

    Scope(pugi::xml_node node, const Scope* around);
    std::string_view uri(std::string_view prefix) const;
};

struct QName {
    std::string_view prefix, local;
};
QName split(std::string_view name);

// What an element inherits from the elements around it.
struct Context {
    const Scope* scope = nullptr;
    Style style;  // the parent's computed style
    Matrix ctm;   // user units to document points
    Matrix outer; // the same for the parent's content
    bool preserveSpace = false;
    int depth = 0;
    // What of this element the host does not draw as the file does.
    std::vector<std::string> kept;
};

// The element as XML, exactly as it stands in the tree.
std::string markup(pugi::xml_node n);
// A comment or a processing instruction.
bool isMisc(pugi::xml_node n);

inline ai::RealPoint toPoint(Vec2 v) {
    return {static_cast<ai::Real>(v.x), static_cast<ai::Real>(v.y)};
}

// The value in the document's single precision; nothing for NaN and beyond
// (where a plain conversion would be undefined).
inline std::optional<ai::Real> toReal(double x) {
    if (!(std::abs(x) <= std::numeric_limits<ai::Real>::max()))
        return std::nullopt;
    return static_cast<ai::Real>(x);
}

// Finite once in the document's single precision.
inline bool finite(Vec2 v) {
    return toReal(v.x) && toReal(v.y);
}

ai::Color rgbColor(const Rgb& c);

class Reader {
public:
    // Entities of the document type are expanded before (expandEntities).
    Reader(Document& doc, const FontCatalog& fonts);

    std::vector<std::string> warnings() const { return notes_.lines(); }
    bool isSvg(pugi::xml_node n, const Scope& scope) const { return !local(n, scope).empty(); }

    // The root is an svg element in the SVG namespace.
    void read(pugi::xml_node root, const Scope& scope);

private:
    // --- Attributes and styles (SvgReader.cpp).
    std::string value(pugi::xml_node n, const char* name) const;
    std::optional<std::string> attribute(pugi::xml_node n, const Scope& scope, std::string_view ns,
                                         std::string_view name) const;
    std::optional<std::string> ovr(pugi::xml_node n, const Scope& scope,
                                   std::string_view name) const;
    std::string_view local(pugi::xml_node n, const Scope& scope) const;
    std::optional<double> length(pugi::xml_node n, const char* name, double percent) const;
    // The user space of `n`'s content within `ctm`: its transform, then
    // `offset`; `ctm` itself when they would leave the doubles.
    Matrix within(pugi::xml_node n, const Matrix& ctm, const Matrix& offset);
    void index(pugi::xml_node n, const Scope& around, int depth);
    Style computeStyle(pugi::xml_node n, const Style& parent, std::string_view name) const;
    void element(pugi::xml_node n, ArtId parent, const Context& ctx);
    void placed(pugi::xml_node n, ArtId parent, const Context& ctx);
    // What the host keeps without editing it; `draws`: whether it shows
    // something on the page (a warning names it, or `why`).
    void foreign(pugi::xml_node n, ArtId parent, const Context& ctx, bool draws,
                 const std::string& why = {});
    // Roughly where an element draws, for foreign art, from at most `budget`
    // elements (clones of clones would multiply them without end).
    std::optional<ai::RealRect> drawnBounds(pugi::xml_node n, const Matrix& ctm, int depth,
                                            int& budget) const;
    std::shared_ptr<SourceElement> source(pugi::xml_node n, const Matrix& outer,
                                          const Matrix& inside, bool whole) const;
    // Gives the art its source: `whole` for leaves, written back whole.
    void keep(ArtId id, pugi::xml_node n, const Context& ctx, bool whole,
              std::vector<std::string> lost = {});
    void misc(pugi::xml_node n, ArtId parent);

    // --- Structure (SvgReadStructure.cpp).
    void mapRoot(pugi::xml_node root);
    void group(pugi::xml_node n, ArtId parent, const Context& ctx);
    void chooseChild(pugi::xml_node n, ArtId parent, const Context& ctx);
    void layer(pugi::xml_node n, const Context& ctx);
    void settings(pugi::xml_node root, const Scope& scope);

    // --- Shapes, paths and paint (SvgReadShapes.cpp).
    void shape(pugi::xml_node n, std::string_view name, ArtId parent, const Context& ctx);
    std::vector<Subpath> outline(pugi::xml_node n, std::string_view name, bool* error) const;
    void made(pugi::xml_node n, ArtId parent, const Context& ctx, const ai::PathStyle& style,
              std::vector<PathData> paths);
    ArtId makePath(ArtId parent, std::vector<ai::PathSegment> segments, bool closed,
                   const ai::PathStyle& ps);
    std::optional<Rgb> paintColor(const Paint& paint, const Style& style);
    std::optional<Rgb> firstStop(pugi::xml_node gradient, int depth) const;
    ai::PathStyle pathStyle(pugi::xml_node n, const Scope& scope, const Style& s, double scale);

    // --- Text (SvgReadText.cpp).
    struct TextContent {
        std::string text;
        std::optional<Style> style; // of the element that holds the first letter
        std::optional<double> x, y; // of the first tspan that places itself
    };
    void gather(pugi::xml_node n, const Scope& around, const Style& style, TextContent& out,
                int depth);
    static std::optional<double> firstLength(std::string_view list, double percent);
    static std::string collapse(std::string_view s, bool preserve);
    int findFont(const Style& s);
    void text(pugi::xml_node n, ArtId parent, const Context& ctx);

    // --- The project's own attributes (SvgReadOwn.cpp).
    void describe(ArtId id, pugi::xml_node n, const Scope& scope, const Style& style, bool leaf);
    static std::string exactString(const std::string& visible,
                                   const std::optional<std::string>& encoded);
    // The exact subpaths a saved path or compound path holds, in the file's
    // order (their styles are not saved here).
    std::optional<std::vector<PathData>> savedSubpaths(pugi::xml_node n, const Scope& scope) const;
    // A paint's saved colour and flag (`which`: "fill" or "stroke") where
    // the element still shows them.
    void savedPaint(pugi::xml_node n, const Scope& scope, const char* which,
                    const std::optional<Rgb>& visible, bool& painted, ai::Color& color) const;
    void savedOverprint(pugi::xml_node n, const Scope& scope, ai::PathStyle& ps) const;
    // A negative width, which the visible attribute shows as none.
    void savedStrokeWidth(pugi::xml_node n, const Scope& scope, ai::PathStyle& ps) const;
    // What a saved file says exactly of a text, where the text still shows it.
    void savedText(pugi::xml_node n, const Scope& scope, const Context& ctx, double spacing,
                   double size, const std::optional<Rgb>& fill, TextData& t) const;
    int findFontOrSaved(pugi::xml_node n, const Scope& scope, const Style& s);
    void savedLayerColor(pugi::xml_node n, const Scope& scope, LayerId id);

    Document& doc_;
    const FontCatalog& fonts_;
    std::vector<FontFace> faces_;
    Notes notes_;
    StyleSheet sheet_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    std::unordered_map<std::string, LayerId> layerIds_;
    // The transforms of the placing groups around the elements they hold.
    std::unordered_map<const pugi::xml_node_struct*, std::string> placements_;
    Matrix root_;
    double pageHeight_ = kArtboardHeight;
    Vec2 viewport_{kArtboardWidth, kArtboardHeight};
    Page page_;
};

// Replaces the general entities the document type declares by their text in
// every attribute and text of the tree (exports of some editors name the SVG
// namespace through one), so that what is kept is written back as it reads.
// False, the tree half expanded, when the entities would add more than
// `limit` bytes: one large entity referenced many times multiplies memory.
bool expandEntities(pugi::xml_document& xml, std::size_t limit);
// The limit is this many times the file's size, and 1 MB at least, as the
// XML readers of browsers do.
inline constexpr std::size_t kEntityExpansionFactor = 8;
inline constexpr std::size_t kMinEntityExpansion = 1u << 20;

} // namespace platform::svg
