#include "platform/svg/ScreenColor.h"
#include "platform/svg/Svg.h"
#include "platform/svg/SvgGeometry.h"
#include "platform/svg/SvgShared.h"
#include "platform/svg/SvgStyle.h"
#include "platform/text/FontCatalog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

namespace platform {

namespace {

using namespace svg;

// Deeper elements are skipped: the walk is recursive.
constexpr int kMaxDepth = 256;

// Warnings, one line per kind, in the order the kinds first came up.
class Notes {
public:
    void add(const std::string& kind, const std::string& detail = {}) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.kind == kind; });
        if (it == entries_.end())
            it = entries_.insert(entries_.end(), Entry{kind, 0, {}});
        ++it->count;
        if (!detail.empty() &&
            std::find(it->details.begin(), it->details.end(), detail) == it->details.end())
            it->details.push_back(detail);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const Entry& e : entries_) {
            std::string line = e.kind + ": ";
            if (e.details.empty())
                line += std::to_string(e.count);
            for (std::size_t i = 0; i < e.details.size(); ++i)
                line += (i ? ", " : "") + e.details[i];
            out.push_back(std::move(line));
        }
        return out;
    }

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

    Scope(pugi::xml_node node, const Scope* around) : parent(around) {
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            if (name == "xmlns")
                bindings.emplace_back("", a.value());
            else if (name.substr(0, 6) == "xmlns:")
                bindings.emplace_back(name.substr(6), a.value());
        }
    }
    std::string_view uri(std::string_view prefix) const {
        for (const Scope* s = this; s; s = s->parent)
            for (const auto& [p, u] : s->bindings)
                if (p == prefix)
                    return u;
        return prefix == "xml" ? "http://www.w3.org/XML/1998/namespace" : "";
    }
};

struct QName {
    std::string_view prefix, local;
};

QName split(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return {{}, name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

// The general entities a document type declares (exports of some editors
// name the SVG namespace through one).
std::map<std::string, std::string, std::less<>> entitiesOf(const pugi::xml_document& xml) {
    std::map<std::string, std::string, std::less<>> out;
    for (pugi::xml_node n : xml.children()) {
        if (n.type() != pugi::node_doctype)
            continue;
        std::string_view s = n.value();
        for (std::size_t at = s.find("<!ENTITY"); at != std::string_view::npos;
             at = s.find("<!ENTITY", at + 1)) {
            std::size_t i = at + 8;
            auto skip = [&] {
                while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
                    ++i;
            };
            skip();
            if (i < s.size() && s[i] == '%')
                continue;
            const std::size_t nameStart = i;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            std::string name(s.substr(nameStart, i - nameStart));
            skip();
            if (i >= s.size() || (s[i] != '"' && s[i] != '\''))
                continue;
            const std::size_t end = s.find(s[i], i + 1);
            if (end == std::string_view::npos)
                break;
            out.emplace(std::move(name), std::string(s.substr(i + 1, end - i - 1)));
        }
    }
    return out;
}

struct Context {
    const Scope* scope = nullptr;
    Style style;              // the parent's computed style
    Matrix ctm;               // user units to document points
    bool transformed = false; // a transform on the way from the root
    bool preserveSpace = false;
    int depth = 0;
};

bool isDrawable(std::string_view local) {
    static constexpr std::string_view kNames[] = {"g",    "a",        "switch",  "svg",
                                                  "path", "rect",     "circle",  "ellipse",
                                                  "line", "polyline", "polygon", "text"};
    return std::find(std::begin(kNames), std::end(kNames), local) != std::end(kNames);
}

// Elements that draw nothing by themselves.
bool isNonRendering(std::string_view local) {
    static constexpr std::string_view kNames[] = {"defs",
                                                  "title",
                                                  "desc",
                                                  "metadata",
                                                  "style",
                                                  "script",
                                                  "symbol",
                                                  "clipPath",
                                                  "mask",
                                                  "marker",
                                                  "pattern",
                                                  "linearGradient",
                                                  "radialGradient",
                                                  "filter",
                                                  "font",
                                                  "font-face",
                                                  "cursor",
                                                  "view",
                                                  "animate",
                                                  "animateMotion",
                                                  "animateTransform",
                                                  "animateColor",
                                                  "set",
                                                  "color-profile",
                                                  "stop"};
    return std::find(std::begin(kNames), std::end(kNames), local) != std::end(kNames);
}

ai::RealPoint toPoint(Vec2 v) {
    return {static_cast<ai::Real>(v.x), static_cast<ai::Real>(v.y)};
}

bool finite(Vec2 v) {
    return std::isfinite(static_cast<ai::Real>(v.x)) && std::isfinite(static_cast<ai::Real>(v.y));
}

// An anchor whose two controls leave it on one straight line, in opposite
// directions, is smooth.
bool smooth(Vec2 p, Vec2 in, Vec2 out) {
    const Vec2 a{p.x - in.x, p.y - in.y}, b{out.x - p.x, out.y - p.y};
    const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    if (la == 0 || lb == 0)
        return false;
    return std::abs(a.x * b.y - a.y * b.x) <= 1e-3 * la * lb && a.x * b.x + a.y * b.y > 0;
}

std::optional<std::vector<ai::PathSegment>> segmentsOf(const Subpath& s, const Matrix& m) {
    std::vector<ai::PathSegment> out;
    for (const Node& n : s.nodes) {
        const Vec2 p = apply(m, n.p), in = apply(m, n.in), o = apply(m, n.out);
        if (!finite(p) || !finite(in) || !finite(o))
            return std::nullopt;
        out.push_back({toPoint(p), toPoint(in), toPoint(o), !smooth(p, in, o)});
    }
    return out;
}

ai::Color rgbColor(const Rgb& c) {
    ai::Color color;
    color.kind = ai::ColorTag::Three;
    color.rgb = {c.red, c.green, c.blue};
    return color;
}

// What the screen shows of a host colour; nothing when it is not painted.
std::optional<std::array<std::uint8_t, 3>> shown(bool painted, const ai::Color& color) {
    if (!painted || color.kind == ai::ColorTag::None)
        return std::nullopt;
    return bytes(toScreenRgb(color));
}

std::optional<std::array<std::uint8_t, 3>> shown(const std::optional<Rgb>& visible) {
    if (!visible)
        return std::nullopt;
    return bytes(*visible);
}

bool hasWord(std::string_view list, std::string_view word) {
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos)
            end = list.size();
        if (list.substr(start, end - start) == word)
            return true;
        start = end + 1;
    }
    return false;
}

class Reader {
public:
    Reader(const pugi::xml_document& xml, Document& doc, const FontCatalog& fonts)
        : doc_(doc), fonts_(fonts), entities_(entitiesOf(xml)) {
        for (const FontEntry& f : fonts.fonts())
            faces_.push_back(splitFontName(f.fullName));
    }

    std::vector<std::string> warnings() const { return notes_.lines(); }
    bool isSvg(pugi::xml_node n, const Scope& scope) const { return !local(n, scope).empty(); }

    // The root is an svg element in the SVG namespace.
    void read(pugi::xml_node root, const Scope& scope) {
        mapRoot(root);
        index(root, scope, 0);
        Context ctx;
        ctx.scope = &scope;
        ctx.ctm = root_;
        ctx.style = computeStyle(root, Style{}, "svg");
        ctx.preserveSpace = value(root, "xml:space") == "preserve";

        auto isLayer = [&](pugi::xml_node n) {
            Scope s(n, &scope);
            return local(n, s) == "g" && attribute(n, s, kInkscapeNs, "groupmode") == "layer";
        };
        const LayerId first = doc_.layerAt(0).id;
        bool layered = false;
        for (pugi::xml_node n : root.children())
            layered = layered || (n.type() == pugi::node_element && isLayer(n));
        ArtId loose = ArtId::None; // the layer of art outside layers, in paint order
        for (pugi::xml_node n : root.children()) {
            if (n.type() != pugi::node_element)
                continue;
            Scope s(n, &scope);
            if (!layered) {
                element(n, doc_.layer(first).group, ctx);
            } else if (isLayer(n)) {
                loose = ArtId::None;
                layer(n, ctx);
            } else {
                if (loose == ArtId::None && isDrawable(local(n, s)))
                    loose = doc_.layer(doc_.newLayer(0)).group;
                element(n, loose, ctx);
            }
        }
        if (layered)
            doc_.deleteLayer(first);
        settings(root, scope);
    }

private:
    // --- Attributes.

    std::string expand(std::string_view v) const {
        if (entities_.empty() || v.find('&') == std::string_view::npos)
            return std::string(v);
        std::string out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t end = v[i] == '&' ? v.find(';', i) : std::string_view::npos;
            auto it = end == std::string_view::npos ? entities_.end()
                                                    : entities_.find(v.substr(i + 1, end - i - 1));
            if (it == entities_.end()) {
                out += v[i];
            } else {
                out += it->second;
                i = end;
            }
        }
        return out;
    }

    std::string value(pugi::xml_node n, const char* name) const {
        return expand(n.attribute(name).value());
    }

    std::optional<std::string> attribute(pugi::xml_node n, const Scope& scope, std::string_view ns,
                                         std::string_view name) const {
        for (pugi::xml_attribute a : n.attributes()) {
            QName q = split(a.name());
            if (!q.prefix.empty() && q.prefix != "xmlns" && q.local == name &&
                expand(scope.uri(q.prefix)) == ns)
                return expand(a.value());
        }
        return std::nullopt;
    }

    std::optional<std::string> ovr(pugi::xml_node n, const Scope& scope,
                                   std::string_view name) const {
        return attribute(n, scope, kOvrNamespace, name);
    }

    std::string_view local(pugi::xml_node n, const Scope& scope) const {
        QName q = split(n.name());
        return expand(scope.uri(q.prefix)) == kSvgNs ? q.local : std::string_view{};
    }

    // --- The page and what is named.

    void mapRoot(pugi::xml_node root) {
        std::vector<double> box = parseNumbers(value(root, "viewBox"));
        const bool hasBox = box.size() == 4 && box[2] > 0 && box[3] > 0;
        std::optional<double> width = parseLength(value(root, "width"));
        std::optional<double> height = parseLength(value(root, "height"));
        if (width && !(*width > 0))
            width.reset();
        if (height && !(*height > 0))
            height.reset();
        double sx = 1, sy = 1, x0 = 0, y0 = 0;
        if (hasBox) {
            x0 = box[0];
            y0 = box[1];
            if (width && height) {
                sx = *width / box[2];
                sy = *height / box[3];
            }
        }
        pageHeight_ = height ? *height : hasBox ? box[3] : kArtboardHeight;
        viewport_ =
            hasBox ? Vec2{box[2], box[3]} : Vec2{width.value_or(kArtboardWidth), pageHeight_};
        root_ = Matrix{1, 0, 0, -1, 0, pageHeight_} * Matrix{sx, 0, 0, sy, 0, 0} *
                Matrix{1, 0, 0, 1, -x0, -y0};
        ownMapping_ = sx == 1 && sy == 1 && x0 == 0 && y0 == 0;
    }

    void index(pugi::xml_node n, const Scope& around, int depth) {
        if (depth > kMaxDepth)
            return;
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element)
                continue;
            Scope scope(c, &around);
            std::string id = value(c, "id");
            if (!id.empty())
                ids_.emplace(std::move(id), c);
            if (local(c, scope) == "style") {
                std::string css;
                for (pugi::xml_node t : c.children())
                    css += t.value();
                if (!sheet_.add(css))
                    notes_.add(
                        "ignored style rules whose selectors are not an element, class or id");
            }
            index(c, scope, depth + 1);
        }
    }

    Style computeStyle(pugi::xml_node n, const Style& parent, std::string_view name) const {
        Style s = parent.inherited();
        for (pugi::xml_attribute a : n.attributes())
            if (isPresentationAttribute(a.name()))
                applyProperty(s, parent, a.name(), expand(a.value()));
        if (!sheet_.empty())
            for (const StyleSheet::Declarations* d :
                 sheet_.matching(name, value(n, "id"), value(n, "class")))
                for (const auto& [property, v] : *d)
                    applyProperty(s, parent, property, v);
        for (const auto& [property, v] : parseDeclarations(value(n, "style")))
            applyProperty(s, parent, property, v);
        return s;
    }

    // --- Elements.

    void element(pugi::xml_node n, ArtId parent, const Context& ctx) {
        Scope scope(n, ctx.scope);
        const std::string_view name = local(n, scope);
        if (name.empty() || isNonRendering(name))
            return;
        if (ctx.depth >= kMaxDepth) {
            notes_.add("skipped elements nested too deeply");
            return;
        }
        if (name == "image" || name == "use" || name == "foreignObject") {
            const char* what = name == "image" ? "images"
                               : name == "use" ? "clones"
                                               : "foreign objects";
            notes_.add("skipped " + std::string(what) + " (<" + std::string(name) + ">)");
            return;
        }
        if (!isDrawable(name)) {
            notes_.add("skipped <" + std::string(name) + "> elements");
            return;
        }
        Context inner;
        inner.scope = &scope;
        inner.depth = ctx.depth + 1;
        inner.style = computeStyle(n, ctx.style, name);
        for (const std::string& effect : inner.style.effects)
            notes_.add(effect == "clip-path" ? "ignored clipping paths (clip-path)"
                       : effect == "mask"    ? "ignored masks (mask)"
                       : effect == "filter"  ? "ignored filters (filter)"
                                             : "ignored markers (marker)");
        std::optional<Matrix> m = parseTransform(value(n, "transform"));
        if (!m)
            notes_.add("ignored transforms that do not parse");
        Matrix local = m.value_or(Matrix{});
        if (name == "svg")
            local = local * Matrix{1,
                                   0,
                                   0,
                                   1,
                                   length(n, "x", viewport_.x).value_or(0),
                                   length(n, "y", viewport_.y).value_or(0)};
        inner.ctm = ctx.ctm * local;
        inner.transformed = ctx.transformed || !(local == Matrix{});
        const std::string space = value(n, "xml:space");
        inner.preserveSpace = space.empty() ? ctx.preserveSpace : space == "preserve";

        if (name == "text")
            text(n, parent, inner);
        else if (name == "g" || name == "a" || name == "svg")
            group(n, parent, inner);
        else if (name == "switch")
            chooseChild(n, parent, inner);
        else
            shape(n, name, parent, inner);
    }

    void group(pugi::xml_node n, ArtId parent, const Context& ctx) {
        const ArtId g = doc_.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, parent);
        describe(g, n, *ctx.scope, ctx.style, false);
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element)
                element(c, g, ctx);
    }

    // A switch draws its first child meant for every reader.
    void chooseChild(pugi::xml_node n, ArtId parent, const Context& ctx) {
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element || !c.attribute("requiredExtensions").empty())
                continue;
            Scope s(c, ctx.scope);
            if (local(c, s) == "foreignObject")
                continue;
            element(c, parent, ctx);
            return;
        }
    }

    void layer(pugi::xml_node n, const Context& ctx) {
        Scope scope(n, ctx.scope);
        const LayerId id = doc_.newLayer(0);
        const std::optional<std::string> label = attribute(n, scope, kInkscapeNs, "label");
        if (label)
            doc_.setLayerTitle(id, exactString(*label, ovr(n, scope, "title")));
        Context inner;
        inner.scope = &scope;
        inner.depth = ctx.depth + 1;
        inner.style = computeStyle(n, ctx.style, "g");
        std::optional<Matrix> m = parseTransform(value(n, "transform"));
        inner.ctm = ctx.ctm * m.value_or(Matrix{});
        inner.transformed = ctx.transformed || !(m.value_or(Matrix{}) == Matrix{});
        inner.preserveSpace = ctx.preserveSpace;
        const ArtId group = doc_.layer(id).group;
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element)
                element(c, group, inner);

        const std::optional<std::string> highlight =
            attribute(n, scope, kInkscapeNs, "highlight-color");
        const std::optional<Rgb> visible = highlight ? parseColor(*highlight) : std::nullopt;
        std::optional<std::vector<ai::Real>> exactColor;
        if (std::optional<std::string> c = ovr(n, scope, "color"))
            exactColor = parseReals(*c);
        if (exactColor && exactColor->size() == 3) {
            const Rgb c{(*exactColor)[0], (*exactColor)[1], (*exactColor)[2]};
            if (!visible || bytes(*visible) == bytes(c))
                doc_.setLayerColor(id, c);
            else
                doc_.setLayerColor(id, *visible);
        } else if (visible) {
            doc_.setLayerColor(id, *visible);
        }
        const std::optional<std::string> insensitive =
            attribute(n, scope, kSodipodiNs, "insensitive");
        doc_.setLayerLocked(id, insensitive == "true" || insensitive == "1");
        doc_.setLayerVisible(id, !inner.style.displayNone);
        if (std::string element = value(n, "id"); !element.empty())
            layerIds_.emplace(std::move(element), id);
    }

    // The current layer as Inkscape names it, and the current path style.
    void settings(pugi::xml_node root, const Scope& scope) {
        for (pugi::xml_node c : root.children()) {
            if (c.type() != pugi::node_element)
                continue;
            Scope s(c, &scope);
            const QName q = split(c.name());
            if (expand(s.uri(q.prefix)) == kSodipodiNs && q.local == "namedview") {
                if (std::optional<std::string> current =
                        attribute(c, s, kInkscapeNs, "current-layer")) {
                    auto it = layerIds_.find(*current);
                    if (it != layerIds_.end())
                        doc_.setCurrentLayer(it->second);
                }
            }
            if (local(c, s) != "metadata")
                continue;
            for (pugi::xml_node m : c.children()) {
                Scope ms(m, &s);
                const QName mq = split(m.name());
                if (m.type() == pugi::node_element && expand(ms.uri(mq.prefix)) == kOvrNamespace &&
                    mq.local == "current-path-style") {
                    const Style style = computeStyle(m, Style{}, {});
                    doc_.setCurrentPathStyle(pathStyle(m, ms, style, 1));
                }
            }
        }
    }

    // Name, tags and user attributes of any art.
    void describe(ArtId id, pugi::xml_node n, const Scope& scope, const Style& style, bool leaf) {
        std::optional<std::string> label = attribute(n, scope, kInkscapeNs, "label");
        if (!label && !n.attribute("data-name").empty())
            label = value(n, "data-name");
        if (label)
            doc_.setName(id, exactString(*label, ovr(n, scope, "name")));
        if (std::optional<std::string> tags = ovr(n, scope, "tags")) {
            std::size_t start = 0;
            while (start <= tags->size() && !tags->empty()) {
                std::size_t end = tags->find(';', start);
                if (end == std::string::npos)
                    end = tags->size();
                const std::string_view tag = std::string_view(*tags).substr(start, end - start);
                const std::size_t equals = tag.find('=');
                std::optional<std::string> name = decode(tag.substr(0, equals));
                std::optional<std::string> v = equals == std::string_view::npos
                                                   ? std::optional<std::string>("")
                                                   : decode(tag.substr(equals + 1));
                if (name && v)
                    doc_.setTag(id, *name, *v);
                start = end + 1;
            }
        }
        ai::int32 user = 0;
        if (std::optional<std::string> u = ovr(n, scope, "user"))
            if (std::optional<double> v = parseDouble(*u);
                v && *v == std::trunc(*v) && std::abs(*v) <= 0x7FFFFFFF)
                user = static_cast<ai::int32>(*v);
        const bool hidden = style.displayNone || (leaf && style.hidden);
        user = (user & ~ai::kArtHidden) | (hidden ? ai::kArtHidden : 0);
        if (user != 0)
            doc_.setUserAttr(id, ~0, user);
    }

    // What a saved string became, or its exact bytes when they still show as that.
    static std::string exactString(const std::string& visible,
                                   const std::optional<std::string>& encoded) {
        if (encoded)
            if (std::optional<std::string> d = decode(*encoded); d && visibleString(*d) == visible)
                return *d;
        return visible;
    }

    std::optional<double> length(pugi::xml_node n, const char* name, double percent) const {
        return parseLength(value(n, name), percent);
    }

    // --- Paths.

    void shape(pugi::xml_node n, std::string_view name, ArtId parent, const Context& ctx) {
        const Scope& scope = *ctx.scope;
        const double diagonal = std::hypot(viewport_.x, viewport_.y) / std::sqrt(2.0);
        auto len = [&](const char* a, double percent) { return length(n, a, percent).value_or(0); };
        std::vector<Subpath> subpaths;
        std::optional<Subpath> one;
        if (name == "path") {
            bool error = false;
            subpaths = parsePathData(value(n, "d"), &error);
            if (error)
                notes_.add("drew path data up to its first error");
        } else if (name == "rect") {
            one = rectangle(len("x", viewport_.x), len("y", viewport_.y), len("width", viewport_.x),
                            len("height", viewport_.y), length(n, "rx", viewport_.x).value_or(-1),
                            length(n, "ry", viewport_.y).value_or(-1));
        } else if (name == "circle") {
            const double r = len("r", diagonal);
            one = ellipse(len("cx", viewport_.x), len("cy", viewport_.y), r, r);
        } else if (name == "ellipse") {
            one = ellipse(len("cx", viewport_.x), len("cy", viewport_.y), len("rx", viewport_.x),
                          len("ry", viewport_.y));
        } else if (name == "line") {
            one = polyline({len("x1", viewport_.x), len("y1", viewport_.y), len("x2", viewport_.x),
                            len("y2", viewport_.y)},
                           false);
        } else {
            std::vector<double> points = parseNumbers(value(n, "points"));
            if (points.size() % 2)
                points.pop_back();
            one = polyline(points, name == "polygon");
        }
        if (one)
            subpaths.push_back(std::move(*one));

        const double scale = lengthScale(ctx.ctm);
        const bool own = ownMapping_ && !ctx.transformed;
        ai::PathStyle style = pathStyle(n, scope, ctx.style, scale);

        // A saved path still drawn as it was saved: its exact segments.
        if (std::optional<std::vector<ai::PathSegment>> exact = savedSegments(n, scope);
            exact && own && name == "path") {
            const bool closed = ovr(n, scope, "closed") == "true";
            if (pathData(*exact, closed, pageHeight_) == value(n, "d")) {
                makePath(parent, n, scope, ctx.style, std::move(*exact), closed, style);
                return;
            }
        }
        std::vector<std::pair<std::vector<ai::PathSegment>, bool>> paths;
        for (const Subpath& s : subpaths) {
            std::optional<std::vector<ai::PathSegment>> segments = segmentsOf(s, ctx.ctm);
            if (!segments) {
                notes_.add("skipped shapes with coordinates out of range");
                continue;
            }
            if (segments->size() > kMaxSegments) {
                notes_.add("skipped paths of more than " + std::to_string(kMaxSegments) +
                           " points");
                continue;
            }
            paths.emplace_back(std::move(*segments), s.closed);
        }
        if (paths.size() == 1) {
            makePath(parent, n, scope, ctx.style, std::move(paths[0].first), paths[0].second,
                     style);
        } else if (paths.size() > 1) {
            notes_.add("opened paths of several subpaths as groups of paths (holes are filled)");
            const ArtId g = doc_.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, parent);
            describe(g, n, scope, ctx.style, true);
            for (auto& [segments, closed] : paths) {
                const ArtId p = doc_.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, g);
                doc_.setSegments(p, std::move(segments));
                doc_.setClosed(p, closed);
                doc_.setPathStyle(p, style);
            }
        }
    }

    std::optional<std::vector<ai::PathSegment>> savedSegments(pugi::xml_node n,
                                                              const Scope& scope) const {
        std::optional<std::string> text = ovr(n, scope, "segments");
        if (!text)
            return std::nullopt;
        std::optional<std::vector<ai::Real>> v = parseReals(*text);
        if (!v || v->size() % 7 != 0 || v->size() / 7 > kMaxSegments)
            return std::nullopt;
        std::vector<ai::PathSegment> out;
        for (std::size_t i = 0; i < v->size(); i += 7) {
            const ai::Real* s = v->data() + i;
            out.push_back({{s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, s[6] != 0});
        }
        return out;
    }

    void makePath(ArtId parent, pugi::xml_node n, const Scope& scope, const Style& style,
                  std::vector<ai::PathSegment> segments, bool closed, const ai::PathStyle& ps) {
        const ArtId p = doc_.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, parent);
        doc_.setSegments(p, std::move(segments));
        doc_.setClosed(p, closed);
        doc_.setPathStyle(p, ps);
        describe(p, n, scope, style, true);
    }

    // The colour a paint shows; nothing for none.
    std::optional<Rgb> paintColor(const Paint& paint, const Style& style) {
        auto fallback = [&]() -> std::optional<Rgb> {
            if (paint.fallback == Paint::Kind::Color)
                return paint.color;
            if (paint.fallback == Paint::Kind::CurrentColor)
                return style.color;
            return std::nullopt;
        };
        switch (paint.kind) {
        case Paint::Kind::None:
            return std::nullopt;
        case Paint::Kind::Color:
            return paint.color;
        case Paint::Kind::CurrentColor:
            return style.color;
        case Paint::Kind::Url:
            break;
        }
        auto it = ids_.find(paint.id);
        if (it == ids_.end())
            return fallback();
        const std::string_view target = split(it->second.name()).local;
        if (target == "linearGradient" || target == "radialGradient") {
            notes_.add("painted gradients with their first colour");
            if (std::optional<Rgb> first = firstStop(it->second, 0))
                return first;
        } else if (target == "pattern") {
            notes_.add("painted patterns with their fallback colour or none");
        }
        return fallback();
    }

    std::optional<Rgb> firstStop(pugi::xml_node gradient, int depth) const {
        for (pugi::xml_node c : gradient.children()) {
            if (c.type() != pugi::node_element || split(c.name()).local != "stop")
                continue;
            std::string color = value(c, "stop-color");
            for (const auto& [property, v] : parseDeclarations(value(c, "style")))
                if (property == "stop-color")
                    color = v;
            return parseColor(color).value_or(Rgb{});
        }
        std::string href = value(gradient, "xlink:href");
        if (href.empty())
            href = value(gradient, "href");
        if (depth < 8 && href.size() > 1 && href[0] == '#')
            if (auto it = ids_.find(href.substr(1)); it != ids_.end())
                return firstStop(it->second, depth + 1);
        return std::nullopt;
    }

    // Fill and stroke as the element shows them; a saved file's exact colours
    // and flags where they show the same.
    ai::PathStyle pathStyle(pugi::xml_node n, const Scope& scope, const Style& s, double scale) {
        ai::PathStyle ps;
        ps.fill.color = {};
        ps.stroke.color = {};
        auto paint = [&](const Paint& p, const char* which, bool& painted, ai::Color& color) {
            const std::optional<Rgb> visible = paintColor(p, s);
            painted = visible.has_value();
            if (visible)
                color = rgbColor(*visible);
            std::optional<ai::Color> saved;
            if (std::optional<std::string> c = ovr(n, scope, which))
                saved = parseColorText(*c);
            if (!saved)
                return;
            const std::optional<std::string> flags = ovr(n, scope, "paint");
            const bool savedPainted = flags ? hasWord(*flags, which) : painted;
            if (shown(savedPainted, *saved) == shown(visible)) {
                painted = savedPainted;
                color = *saved;
            } else if (!visible) {
                color = *saved; // no longer painted: the colour is kept
            }
        };
        paint(s.fill, "fill", ps.fillPaint, ps.fill.color);
        paint(s.stroke, "stroke", ps.strokePaint, ps.stroke.color);
        if (std::optional<std::string> o = ovr(n, scope, "overprint")) {
            ps.fill.overprint = hasWord(*o, "fill");
            ps.stroke.overprint = hasWord(*o, "stroke");
        }
        ps.evenodd = s.evenOdd;
        ps.stroke.width = static_cast<ai::Real>(s.strokeWidth * scale);
        ps.stroke.cap = s.cap;
        ps.stroke.join = s.join;
        ps.stroke.miterLimit = static_cast<ai::Real>(s.miterLimit);
        const std::size_t dashes = std::min<std::size_t>(s.dash.size(), 6);
        ps.stroke.dash.length = static_cast<ai::int16>(dashes);
        for (std::size_t i = 0; i < dashes; ++i)
            ps.stroke.dash.array[i] = static_cast<ai::Real>(s.dash[i] * scale);
        ps.stroke.dash.offset = static_cast<ai::Real>(s.dashOffset * scale);
        return ps;
    }

    // --- Text.

    struct TextContent {
        std::string text;
        std::optional<Style> style; // of the element that holds the first letter
        std::optional<double> x, y; // of the first tspan that places itself
    };

    void gather(pugi::xml_node n, const Scope& around, const Style& style, TextContent& out,
                int depth) {
        for (pugi::xml_node c : n.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                std::string_view s = c.value();
                if (!out.style && s.find_first_not_of(" \t\r\n") != std::string_view::npos)
                    out.style = style;
                out.text += s;
                continue;
            }
            if (c.type() != pugi::node_element || depth >= kMaxDepth)
                continue;
            Scope scope(c, &around);
            const std::string_view name = local(c, scope);
            if (name != "tspan" && name != "textPath" && name != "a")
                continue;
            const Style childStyle = computeStyle(c, style, name);
            if (childStyle.displayNone)
                continue;
            if (attribute(c, scope, kSodipodiNs, "role") == "line" && !out.text.empty())
                out.text += ' ';
            if (!out.x && !out.y && name == "tspan") {
                out.x = firstLength(value(c, "x"), viewport_.x);
                out.y = firstLength(value(c, "y"), viewport_.y);
            }
            gather(c, scope, childStyle, out, depth + 1);
        }
    }

    static std::optional<double> firstLength(std::string_view list, double percent) {
        const std::size_t end = list.find_first_of(" ,\t\r\n", list.find_first_not_of(" ,\t\r\n"));
        std::string_view first = list.substr(0, end);
        return parseLength(first, percent);
    }

    static std::string collapse(std::string_view s, bool preserve) {
        std::string out;
        for (char c : s) {
            if (c == '\n' || c == '\r') {
                if (preserve)
                    out += ' ';
                continue;
            }
            if (c == '\t')
                c = ' ';
            if (!preserve && c == ' ' && (out.empty() || out.back() == ' '))
                continue;
            out += c;
        }
        if (!preserve && !out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    }

    int findFont(const Style& s) {
        if (fonts_.size() == 0 || s.fontFamilies.empty())
            return 0;
        for (const std::string& family : s.fontFamilies) {
            int best = -1, bestScore = 0;
            for (std::size_t i = 0; i < faces_.size(); ++i) {
                if (!sameFamily(faces_[i].family, family))
                    continue;
                const int score = (faces_[i].italic != s.italic ? 1000 : 0) +
                                  std::abs(faces_[i].weight - s.fontWeight);
                if (best < 0 || score < bestScore) {
                    best = static_cast<int>(i);
                    bestScore = score;
                }
            }
            if (best >= 0)
                return best;
            if (int fullName = fonts_.indexOf(family); fullName >= 0)
                return fullName;
        }
        notes_.add("replaced fonts missing from the font list by " + fonts_.at(0)->fullName,
                   s.fontFamilies.front());
        return 0;
    }

    void text(pugi::xml_node n, ArtId parent, const Context& ctx) {
        const Scope& scope = *ctx.scope;
        TextContent content;
        gather(n, scope, ctx.style, content, ctx.depth);
        const Style& s = content.style ? *content.style : ctx.style;
        const std::string shownText = collapse(content.text, ctx.preserveSpace);
        const std::string xText = value(n, "x"), yText = value(n, "y");
        const double x = firstLength(xText, viewport_.x).value_or(content.x.value_or(0));
        const double y = firstLength(yText, viewport_.y).value_or(content.y.value_or(0));
        const Vec2 anchor = apply(ctx.ctm, {x, y});
        const double scale = lengthScale(ctx.ctm);
        const double size = s.fontSize * scale;
        if (!finite(anchor) || !std::isfinite(static_cast<ai::Real>(size))) {
            notes_.add("skipped shapes with coordinates out of range");
            return;
        }
        // Point text stays upright: only a scale the same both ways (and the
        // page's flip) keeps its look.
        const Matrix& m = ctx.ctm;
        const double tolerance = 1e-9 * scale;
        if (std::abs(m.b) > tolerance || std::abs(m.c) > tolerance ||
            std::abs(m.a + m.d) > tolerance || !(m.a > 0))
            notes_.add("texts lost their rotation, skew, stretch or mirroring");

        TextData t;
        t.contents = shownText;
        t.anchor = toPoint(anchor);
        t.chars.size = static_cast<ai::Real>(size);
        t.chars.baselineShift = static_cast<ai::Real>(s.baselineShift.resolve(s.fontSize) * scale);
        const double spacing = s.letterSpacing.resolve(s.fontSize);
        t.chars.tracking = s.fontSize != 0 && std::isfinite(spacing / s.fontSize)
                               ? static_cast<ai::int32>(std::clamp(
                                     std::lround(spacing / s.fontSize * 1000), -100000L, 100000L))
                               : 0;
        t.para.justification = s.anchor;
        const std::optional<Rgb> fill = paintColor(s.fill, s);
        if (fill)
            t.chars.fill = rgbColor(*fill);
        else
            t.chars.fill.kind = ai::ColorTag::None;
        t.chars.fontIndex = findFontOrSaved(n, scope, s);

        // What a saved file says exactly, where the text still shows it.
        const bool own = ownMapping_ && !ctx.transformed;
        if (std::optional<std::string> a = ovr(n, scope, "anchor"))
            if (std::optional<std::vector<ai::Real>> v = parseReals(*a);
                own && v && v->size() == 2 && xText == number((*v)[0]) &&
                yText == number(pageHeight_ - double((*v)[1])))
                t.anchor = {(*v)[0], (*v)[1]};
        if (std::optional<std::string> c = ovr(n, scope, "contents"))
            t.contents = exactString(shownText, c);
        if (std::optional<std::string> c = ovr(n, scope, "color"))
            if (std::optional<ai::Color> saved = parseColorText(*c);
                saved && shown(true, *saved) == shown(fill))
                t.chars.fill = *saved;
        if (std::optional<std::string> tr = ovr(n, scope, "tracking"))
            if (std::optional<double> v = parseDouble(*tr);
                v && std::abs(*v) <= 100000 && *v == std::trunc(*v) &&
                static_cast<ai::Real>(spacing * scale) == static_cast<ai::Real>(*v * size / 1000))
                t.chars.tracking = static_cast<ai::int32>(*v);
        if (ovr(n, scope, "leading") == "japanese")
            t.para.leading = ai::LeadingType::Japanese;
        if (std::optional<std::string> in = ovr(n, scope, "indents"))
            if (std::optional<std::vector<ai::Real>> v = parseReals(*in); v && v->size() == 2) {
                t.para.startIndent = (*v)[0];
                t.para.firstLineIndent = (*v)[1];
            }

        const ArtId id = doc_.newText(ai::PaintOrder::InsideOnTop, parent, t.anchor);
        doc_.setTextContents(id, t.contents);
        doc_.setCharStyle(id, t.chars);
        doc_.setParaStyle(id, t.para);
        describe(id, n, scope, ctx.style, true);
    }

    // The saved font by its full name, while the text still asks for its face.
    int findFontOrSaved(pugi::xml_node n, const Scope& scope, const Style& s) {
        if (std::optional<std::string> saved = ovr(n, scope, "font"))
            if (std::optional<std::string> name = decode(*saved)) {
                const int index = fonts_.indexOf(*name);
                const FontFace face = splitFontName(*name);
                if (index >= 0 && !s.fontFamilies.empty() &&
                    sameFamily(visibleString(face.family), s.fontFamilies.front()) &&
                    face.weight == s.fontWeight && face.italic == s.italic)
                    return index;
            }
        return findFont(s);
    }

    Document& doc_;
    const FontCatalog& fonts_;
    std::map<std::string, std::string, std::less<>> entities_;
    std::vector<FontFace> faces_;
    Notes notes_;
    StyleSheet sheet_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    std::unordered_map<std::string, LayerId> layerIds_;
    Matrix root_;
    bool ownMapping_ = true;
    double pageHeight_ = kArtboardHeight;
    Vec2 viewport_{kArtboardWidth, kArtboardHeight};
};

SvgOpened refused(const std::string& fileName, const std::string& reason) {
    SvgOpened out;
    out.error = fileName + ": " + reason;
    return out;
}

} // namespace

SvgOpened readSvg(std::string_view text, const std::string& fileName, const TextMeasurer& measurer,
                  const FontCatalog& fonts, std::uint32_t serial) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused(fileName, "the file is empty");
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.data(), text.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype);
    if (!parsed) {
        const std::size_t offset = std::min(
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)), text.size());
        const std::string_view before = text.substr(0, offset);
        const std::size_t line =
            1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column =
            1 + offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        return refused(fileName, "not well-formed XML at line " + std::to_string(line) +
                                     ", column " + std::to_string(column) + ": " +
                                     parsed.description());
    }
    const pugi::xml_node root = xml.document_element();
    const Scope scope(root, nullptr);
    if (split(root.name()).local != "svg")
        return refused(fileName, "not an SVG document: the root element is <" +
                                     std::string(root.name()) + ">");
    Document doc(measurer, serial);
    Reader reader(xml, doc, fonts);
    if (!reader.isSvg(root, scope))
        return refused(fileName, "not an SVG document: <svg> is not in the SVG namespace");
    try {
        reader.read(root, scope);
    } catch (const ai::Error& e) {
        return refused(fileName, "cannot be opened (host error " + std::to_string(e.code()) + ")");
    }
    SvgOpened out;
    out.warnings = reader.warnings();
    out.document.emplace(std::move(doc));
    return out;
}

SvgOpened openSvg(const std::filesystem::path& file, const TextMeasurer& measurer,
                  const FontCatalog& fonts, std::uint32_t serial) {
    const std::string name = file.string();
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f)
        return refused(name, std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed)
        return refused(name, std::string("cannot be read: ") + std::strerror(error));
    return readSvg(text, name, measurer, fonts, serial);
}

} // namespace platform
