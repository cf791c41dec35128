/*
 * Opens an SVG file or text and builds a document from it, or returns an error that names the
 * file. openSvg loads the bytes; readSvg unpacks, parses, expands entities, settles namespaces and
 * then lets a Reader walk the tree. The Reader first maps the page and indexes ids and style
 * sheets, then sends elements through element, which passes a Context down and chooses between
 * groups, shapes, text and foreign art. Source elements keep what the file held beside the art,
 * and Notes gathers the warnings. The order of these steps matters, since later ones rely on
 * names, ids and matrices settled earlier.
 */
#include "platform/svg/SvgReader.h"

#include "platform/svg/Gzip.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>

namespace platform {

namespace svg {

// Entries stay in the order in which their kinds first appear. The count rises with each call,
// while a detail is stored once however often it comes.
void Notes::add(const std::string& kind, const std::string& detail) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.kind == kind; });
    if (it == entries_.end())
        it = entries_.insert(entries_.end(), Entry{kind, 0, {}});
    ++it->count;
    if (!detail.empty() &&
        std::find(it->details.begin(), it->details.end(), detail) == it->details.end())
        it->details.push_back(detail);
}

std::vector<std::string> Notes::lines() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) {
        std::string line = e.kind + ": ";
        // The count is shown only when no details were given: three plain calls give "kind: 3",
        // while details A, A and B give "kind: A, B".
        if (e.details.empty())
            line += std::to_string(e.count);
        for (std::size_t i = 0; i < e.details.size(); ++i)
            line += (i ? ", " : "") + e.details[i];
        out.push_back(std::move(line));
    }
    return out;
}

// Holds just the declarations on this element and links to the scope around it by pointer, so the
// outer scope has to outlive this one.
Scope::Scope(pugi::xml_node node, const Scope* around) : parent(around) {
    for (pugi::xml_attribute a : node.attributes()) {
        std::string_view name = a.name();
        if (name == "xmlns")
            bindings.emplace_back("", a.value());
        else if (name.substr(0, 6) == "xmlns:")
            bindings.emplace_back(name.substr(6), a.value());
    }
}

// Searches from the inside out, so an inner declaration hides an outer one, even when it binds the
// prefix to nothing. An empty result therefore means "no namespace"; the prefix xml needs no
// declaration.
std::string_view Scope::uri(std::string_view prefix) const {
    for (const Scope* s = this; s; s = s->parent)
        for (const auto& [p, u] : s->bindings)
            if (p == prefix)
                return u;
    return prefix == "xml" ? "http://www.w3.org/XML/1998/namespace" : "";
}

// Both parts are views into `name`, which must stay alive. "svg:path" gives svg and path; a name
// without a colon has an empty prefix.
QName split(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return {{}, name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

namespace {

// The general entities a document type declares (exports of some editors
// name the SVG namespace through one).
using Entities = std::map<std::string, std::string, std::less<>>;

Entities entitiesOf(const pugi::xml_document& xml) {
    Entities out;
    for (pugi::xml_node n : xml.children()) {
        if (n.type() != pugi::node_doctype)
            continue;
        std::string_view s = n.value();
        // Resuming one character later is enough, as the next search skips to the following
        // declaration anyway.
        for (std::size_t at = s.find("<!ENTITY"); at != std::string_view::npos;
             at = s.find("<!ENTITY", at + 1)) {
            std::size_t i = at + 8;
            auto skip = [&] {
                while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
                    ++i;
            };
            skip();
            // Parameter entities serve the document type itself and cannot be used in content.
            if (i < s.size() && s[i] == '%')
                continue;
            const std::size_t nameStart = i;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            std::string name(s.substr(nameStart, i - nameStart));
            skip();
            // A name followed by a keyword instead of a quoted value declares an external entity.
            // It is left out, so nothing outside the file is loaded.
            if (i >= s.size() || (s[i] != '"' && s[i] != '\''))
                continue;
            const std::size_t end = s.find(s[i], i + 1);
            if (end == std::string_view::npos)
                break;
            // The first declaration of a name holds, as XML asks; emplace leaves it in place when
            // another follows.
            out.emplace(std::move(name), std::string(s.substr(i + 1, end - i - 1)));
        }
    }
    return out;
}

// `budget` is what entities may still add; nothing once it is spent.
std::optional<std::string> expanded(std::string_view v, const Entities& entities,
                                    std::size_t& budget) {
    // Makes a single pass: inserted text is not searched again, so entities inside entities do not
    // multiply. With w declared as 10, "a&w;b" becomes "a10b".
    if (v.find('&') == std::string_view::npos)
        return std::string(v);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // An ampersand without a semicolon, or with an unknown name, is copied as it is and the
        // scan goes on behind it.
        const std::size_t end = v[i] == '&' ? v.find(';', i) : std::string_view::npos;
        auto it = end == std::string_view::npos ? entities.end()
                                                : entities.find(v.substr(i + 1, end - i - 1));
        if (it == entities.end()) {
            out += v[i];
        } else {
            // Compared before the subtraction, because the unsigned budget would wrap round to a
            // huge number otherwise.
            if (it->second.size() > budget)
                return std::nullopt;
            budget -= it->second.size();
            out += it->second;
            // Lands on the semicolon, which the loop's own step then passes.
            i = end;
        }
    }
    return out;
}

bool isDrawable(std::string_view local) {
    static constexpr std::string_view kNames[] = {"g",    "a",        "switch",  "svg",
                                                  "path", "rect",     "circle",  "ellipse",
                                                  "line", "polyline", "polygon", "text"};
    return std::find(std::begin(kNames), std::end(kNames), local) != std::end(kNames);
}

// Elements that draw nothing by themselves.
bool isNonRendering(std::string_view local) {
    // An element in neither this list nor the one above, such as image or use, is taken to draw
    // something; element() keeps it as foreign art and notes it.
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

} // namespace

// Replaces the references in attributes and text in place. On false the tree is left partly
// expanded, so the caller has to drop it.
bool expandEntities(pugi::xml_document& xml, std::size_t limit) {
    const Entities entities = entitiesOf(xml);
    if (entities.empty())
        return true;
    // One budget for the whole tree: many small uses spend it just as one large value does.
    std::size_t budget = limit;
    // An explicit stack in place of recursion, so deep nesting does not use up the call stack. The
    // order of visits does not matter here.
    std::vector<pugi::xml_node> pending{xml.document_element()};
    while (!pending.empty()) {
        pugi::xml_node n = pending.back();
        pending.pop_back();
        for (pugi::xml_attribute a : n.attributes()) {
            const std::optional<std::string> v = expanded(a.value(), entities, budget);
            if (!v)
                return false;
            a.set_value(v->c_str());
        }
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            const std::optional<std::string> v = expanded(n.value(), entities, budget);
            if (!v)
                return false;
            n.set_value(v->c_str());
        }
        for (pugi::xml_node c : n.children())
            pending.push_back(c);
    }
    return true;
}

std::string markup(pugi::xml_node n) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, which would change the white space of kept
    // text.
    n.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

Reader::Reader(Document& doc, const FontCatalog& fonts) : doc_(doc), fonts_(fonts) {
    // One face per catalog font in the same order, so that an index into faces_ is also a font
    // index for findFont.
    for (const FontEntry& f : fonts.fonts())
        faces_.push_back(splitFontName(f.fullName));
}

// The root is an svg element in the SVG namespace.
void Reader::read(pugi::xml_node root, const Scope& scope) {
    // The order is fixed: mapRoot replaces page_ and sets root_, which the context copies below,
    // and index fills the style sheet that computeStyle consults.
    mapRoot(root);
    index(root, scope, 0);
    Context ctx;
    ctx.scope = &scope;
    ctx.ctm = ctx.outer = root_;
    ctx.style = computeStyle(root, Style{}, "svg");
    ctx.preserveSpace = value(root, "xml:space") == "preserve";

    auto isLayer = [&](pugi::xml_node n) {
        Scope s(n, &scope);
        return local(n, s) == "g" && attribute(n, s, kInkscapeNs, "groupmode") == "layer";
    };
    // What draws nothing at the root is kept beside the layers; the host's
    // own settings are read again.
    auto aside = [&](pugi::xml_node n) {
        Scope s(n, &scope);
        const QName q = split(n.name());
        // The markup is stored for saving, and settings() reads the current layer from the same
        // element at the end.
        if (s.uri(q.prefix) == kSodipodiNs && q.local == "namedview") {
            page_.namedView = markup(n);
            return true;
        }
        const std::string_view name = local(n, s);
        // Left out of the prologue because settings() turns it into the document's current path
        // style; stored as markup too, it would be held twice.
        if (name == "metadata" &&
            (ovr(n, s, "role") == kCurrentPathStyle || n.find_child([&](pugi::xml_node m) {
                return split(m.name()).local == kCurrentPathStyle;
            })))
            return true;
        if (name.empty() || isNonRendering(name)) {
            page_.prologue.push_back(markup(n));
            return true;
        }
        return false;
    };
    // What comes before and after the root element: the document type,
    // comments, processing instructions.
    bool after = false;
    for (pugi::xml_node n : root.parent().children()) {
        // The flag flips at the root, so the siblings before it and those behind it go to separate
        // lists.
        if (n == root)
            after = true;
        else if (isMisc(n) || n.type() == pugi::node_doctype)
            (after ? page_.after : page_.before).push_back(markup(n));
    }
    // The layer the document starts with. It takes the art when the file has no layers and is
    // deleted at the end when it has some.
    const LayerId first = doc_.layerAt(0).id;
    bool layered = false;
    // Decided before any child is read, since art ahead of the first layer already needs to know
    // where it belongs.
    for (pugi::xml_node n : root.children())
        layered = layered || (n.type() == pugi::node_element && isLayer(n));
    ArtId loose = ArtId::None; // the layer of art outside layers, in paint order
    ArtId last = ArtId::None;  // the layer read last
    for (pugi::xml_node n : root.children()) {
        // A comment between layers stays with the art before it, at the
        // front of its layer; before any layer, with what draws nothing.
        if (isMisc(n)) {
            const ArtId into = !layered               ? doc_.layer(first).group
                               : loose != ArtId::None ? loose
                                                      : last;
            // Reached in a layered file before any layer or loose art has been read.
            if (into == ArtId::None)
                page_.prologue.push_back(markup(n));
            else
                misc(n, into);
        }
        if (n.type() != pugi::node_element || aside(n))
            continue;
        if (!layered) {
            element(n, doc_.layer(first).group, ctx);
        } else if (isLayer(n)) {
            // Ends the run of loose art, so that what follows this layer gets a new layer above
            // it. A rect, a layer A and a circle become three layers in that order from the back,
            // which keeps the paint order.
            loose = ArtId::None;
            layer(n, ctx);
            last = doc_.layerAt(0).group;
        } else {
            if (loose == ArtId::None)
                loose = doc_.layer(doc_.newLayer(0)).group;
            element(n, loose, ctx);
        }
    }
    // By now at least one other layer exists, as layered is true.
    if (layered)
        doc_.deleteLayer(first);
    // Comes after the layers, whose ids it looks up. Then page_ is moved into the document, so a
    // Reader serves for one read.
    settings(root, scope);
    doc_.setPage(std::move(page_));
}

// --- Attributes.

std::string Reader::value(pugi::xml_node n, const char* name) const {
    // An absent attribute and an empty one both give "". Callers that must tell them apart ask the
    // node itself.
    return n.attribute(name).value();
}

// Matches by namespace and not by prefix, so the file may use any prefix bound to `ns`. Names
// without a prefix are passed over: in XML the default namespace does not apply to attributes.
std::optional<std::string> Reader::attribute(pugi::xml_node n, const Scope& scope,
                                             std::string_view ns, std::string_view name) const {
    for (pugi::xml_attribute a : n.attributes()) {
        QName q = split(a.name());
        if (!q.prefix.empty() && q.prefix != "xmlns" && q.local == name &&
            scope.uri(q.prefix) == ns)
            return std::string(a.value());
    }
    return std::nullopt;
}

std::optional<std::string> Reader::ovr(pugi::xml_node n, const Scope& scope,
                                       std::string_view name) const {
    return attribute(n, scope, kOvrNamespace, name);
}

// Empty for an element outside the SVG namespace, which callers use as the test for foreign
// elements. The result is a view into the node's name.
std::string_view Reader::local(pugi::xml_node n, const Scope& scope) const {
    QName q = split(n.name());
    return scope.uri(q.prefix) == kSvgNs ? q.local : std::string_view{};
}

std::optional<double> Reader::length(pugi::xml_node n, const char* name, double percent) const {
    return parseLength(value(n, name), percent);
}

Matrix Reader::within(pugi::xml_node n, const Matrix& ctm, const Matrix& offset) {
    const std::optional<Matrix> m = parseTransform(value(n, "transform"));
    if (!m)
        notes_.add("ignored transforms that do not parse");
    // A point meets the offset first, then the element's transform, then the matrix around it:
    // with an offset of 10 and scale(2), x = 0 goes to 10 and then to 20. If the product is not
    // finite, offset and transform are both dropped and the outer matrix is used.
    const Matrix inside = ctm * (m.value_or(Matrix{}) * offset);
    if (finite(inside))
        return inside;
    notes_.add("ignored transforms that place art beyond the range of numbers");
    return ctm;
}

// Collects ids and style rules ahead of drawing, because a paint may refer to an element further
// down and a style sheet may follow the shapes it styles.
void Reader::index(pugi::xml_node n, const Scope& around, int depth) {
    if (depth > kMaxDepth)
        return;
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element)
            continue;
        Scope scope(c, &around);
        std::string id = value(c, "id");
        // The first element with an id keeps it when the id is repeated.
        if (!id.empty())
            ids_.emplace(std::move(id), c);
        if (local(c, scope) == "style") {
            std::string css;
            // A sheet may be split over text and CDATA nodes, so the pieces are joined before they
            // are parsed.
            for (pugi::xml_node t : c.children())
                css += t.value();
            if (!sheet_.add(css))
                notes_.add("ignored style rules whose selectors are not an element, class or id");
        }
        index(c, scope, depth + 1);
    }
}

// Later steps override earlier ones: inherited values, presentation attributes, sheet rules, then
// the style attribute. With fill="red", a matching rule for blue and style="fill:green", the
// result is green.
Style Reader::computeStyle(pugi::xml_node n, const Style& parent, std::string_view name) const {
    Style s = parent.inherited();
    for (pugi::xml_attribute a : n.attributes())
        if (isPresentationAttribute(a.name()))
            applyProperty(s, parent, a.name(), a.value());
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

void Reader::element(pugi::xml_node n, ArtId parent, const Context& ctx) {
    Scope scope(n, ctx.scope);
    const std::string_view name = local(n, scope);
    // Tested ahead of everything else, since such a group makes no art of its own. At the depth
    // limit it falls through and is kept whole like any other element.
    if (name == "g" && ctx.depth < kMaxDepth && ovr(n, scope, "role") == kPlacement) {
        placed(n, parent, ctx);
        return;
    }
    if (ctx.depth >= kMaxDepth || name.empty() || isNonRendering(name) || !isDrawable(name)) {
        // A copy with this element's own scope: foreign() resolves the name through ctx.scope and
        // would miss a prefix declared on the element itself.
        Context here = ctx;
        here.scope = &scope;
        foreign(n, parent, here, !name.empty() && !isNonRendering(name));
        return;
    }
    Context inner;
    inner.scope = &scope;
    inner.depth = ctx.depth + 1;
    // The matrix outside this element's transform, beside inner.ctm, which includes it. keep()
    // stores both.
    inner.outer = ctx.ctm;
    inner.style = computeStyle(n, ctx.style, name);
    // Every entry in `kept` names something the host cannot draw. A list that is not empty makes
    // keep() mark the art as not drawn by the host, besides giving the warnings below.
    for (const std::string& effect : inner.style.effects)
        inner.kept.push_back(effect == "clip-path" ? "clipping paths (clip-path)"
                             : effect == "mask"    ? "masks (mask)"
                             : effect == "filter"  ? "filters (filter)"
                                                   : "markers (marker)");
    if (inner.style.opacity < 1)
        inner.kept.push_back("opacity");
    // Fill, stroke and their opacities are inherited, so they are checked on the elements that
    // paint. On a group they would be reported without any painted art, and again for its
    // children.
    const bool leaf = name != "g" && name != "a" && name != "svg" && name != "switch";
    if (leaf) {
        if (inner.style.fillOpacity < 1 || inner.style.strokeOpacity < 1)
            inner.kept.push_back("fill and stroke opacity");
        for (const Paint* p : {&inner.style.fill, &inner.style.stroke}) {
            if (p->kind != Paint::Kind::Url)
                continue;
            // A reference to an unknown id gives an empty target and adds no entry.
            auto it = ids_.find(p->id);
            const std::string_view target = it == ids_.end() ? "" : split(it->second.name()).local;
            // keep() searches the list for exactly these two words, "gradients" and "patterns", to
            // set paintServer; change them in both places.
            if (target == "linearGradient" || target == "radialGradient")
                inner.kept.push_back("gradients");
            else if (target == "pattern")
                inner.kept.push_back("patterns");
        }
    }
    Matrix offset;
    if (name == "svg") {
        // Of a nested viewport just the position is applied. A view box or size is noted as kept
        // and does not enter the matrix.
        offset = Matrix{1,
                        0,
                        0,
                        1,
                        length(n, "x", viewport_.x).value_or(0),
                        length(n, "y", viewport_.y).value_or(0)};
        if (!n.attribute("viewBox").empty() || !n.attribute("width").empty() ||
            !n.attribute("height").empty())
            inner.kept.push_back("nested viewports (<svg>)");
    }
    inner.ctm = within(n, ctx.ctm, offset);
    const std::string space = value(n, "xml:space");
    // An absent attribute inherits the setting, while any value other than "preserve" turns it off
    // for this element and what it holds.
    inner.preserveSpace = space.empty() ? ctx.preserveSpace : space == "preserve";
    for (const std::string& what : inner.kept)
        notes_.add("kept as in the file, not editable: " + what);

    // isDrawable has let through a fixed set of names, so what is neither text nor a container
    // here is a basic shape or a path.
    if (name == "text")
        text(n, parent, inner);
    else if (name == "g" || name == "a" || name == "svg" || name == "switch")
        group(n, parent, inner);
    else
        shape(n, name, parent, inner);
}

bool isMisc(pugi::xml_node n) {
    return n.type() == pugi::node_comment || n.type() == pugi::node_pi;
}

// A comment or processing instruction, kept in its place as art that draws
// nothing.
void Reader::misc(pugi::xml_node n, ArtId parent) {
    // Given no bounds, as it draws nothing, and only its markup as source. Being art, it keeps its
    // place among its neighbours.
    const ArtId id =
        doc_.newForeign(ai::PaintOrder::InsideOnTop, parent,
                        n.type() == pugi::node_comment ? "#comment" : "#pi", std::nullopt);
    auto s = std::make_shared<SourceElement>();
    s->markup = markup(n);
    doc_.setSource(id, std::move(s));
}

// The group the host put around art to place it: what it holds is read
// where it stands, in the user space the group gives it.
void Reader::placed(pugi::xml_node n, ArtId parent, const Context& ctx) {
    // No art is made for the group. Style and scope stay those of the surroundings; the matrix and
    // the depth change.
    Context inside = ctx;
    inside.depth = ctx.depth + 1;
    const std::string transform = value(n, "transform");
    inside.ctm = ctx.ctm * parseTransform(transform).value_or(Matrix{});
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element) {
            // Stored before element() is called, because source() looks the child up while its art
            // is being made. The key is the node's address, so the tree has to stay in memory and
            // unmoved.
            placements_[c.internal_object()] = transform;
            element(c, parent, inside);
        } else if (isMisc(c)) {
            misc(c, parent);
        }
}

void Reader::foreign(pugi::xml_node n, ArtId parent, const Context& ctx, bool draws,
                     const std::string& why) {
    const QName q = split(n.name());
    // Elements of other namespaces keep their full name with the prefix, SVG ones the local name
    // alone, so a prefixed svg:image still counts as an image below.
    const std::string kind(local(n, *ctx.scope).empty() ? n.name() : q.local);
    if (draws) {
        const std::string_view what = kind == "image"           ? "images"
                                      : kind == "use"           ? "clones"
                                      : kind == "foreignObject" ? "foreign objects"
                                                                : "elements";
        notes_.add("kept as in the file, not editable: " +
                   (why.empty() ? std::string(what) + " (<" + kind + ">)" : why));
    }
    // Limits the work of drawnBounds, which is called only for elements that draw.
    int budget = 10000;
    const ArtId id = doc_.newForeign(ai::PaintOrder::InsideOnTop, parent, kind,
                                     draws ? drawnBounds(n, ctx.ctm, 0, budget) : std::nullopt);
    describe(id, n, *ctx.scope, ctx.style, true);
    std::shared_ptr<SourceElement> s = source(n, ctx.ctm, ctx.ctm, true);
    // What draws nothing leaves nothing for the host to miss, so it counts as drawn.
    s->drawnByHost = !draws;
    doc_.setSource(id, std::move(s));
}

// Copies name and attributes in file order, together with the matrix outside the element and the
// one inside. `whole` adds the full markup, which containers go without because their children
// have sources of their own.
std::shared_ptr<SourceElement> Reader::source(pugi::xml_node n, const Matrix& outer,
                                              const Matrix& inside, bool whole) const {
    auto s = std::make_shared<SourceElement>();
    s->name = n.name();
    for (pugi::xml_attribute a : n.attributes())
        s->attributes.emplace_back(a.name(), a.value());
    if (whole)
        s->markup = markup(n);
    s->outer = toArray(outer);
    s->inside = toArray(inside);
    if (auto it = placements_.find(n.internal_object()); it != placements_.end())
        s->placement = it->second;
    return s;
}

// Has to run once the art is complete, since it records the styles the art has at this moment as
// those that were read.
void Reader::keep(ArtId id, pugi::xml_node n, const Context& ctx, bool whole,
                  std::vector<std::string> lost) {
    std::shared_ptr<SourceElement> s = source(n, ctx.outer, ctx.ctm, whole);
    // The one place where the kept list turns into a flag; an empty list means the host's drawing
    // matches the file in what was checked.
    s->drawnByHost = ctx.kept.empty();
    s->lostWhenChanged = std::move(lost);
    s->paintServer = std::find(ctx.kept.begin(), ctx.kept.end(), "gradients") != ctx.kept.end() ||
                     std::find(ctx.kept.begin(), ctx.kept.end(), "patterns") != ctx.kept.end();
    const Art& a = doc_.art(id);
    // What a shape holds (titles, descriptions, comments…) stays when the
    // shape is written from the document.
    if (whole && (a.type == ai::ArtType::Path || a.type == ai::ArtType::CompoundPath))
        for (pugi::xml_node c : n.children())
            if (c.type() != pugi::node_pcdata)
                s->inner += markup(c);
    // A compound path takes the style from its first child, and one without children records none.
    if (a.type == ai::ArtType::Path)
        s->pathStyle = a.path.style;
    else if (a.type == ai::ArtType::CompoundPath && a.firstChild != ArtId::None)
        s->pathStyle = doc_.path(a.firstChild).style;
    else if (a.type == ai::ArtType::Text) {
        s->charStyle = a.text.chars;
        s->paraStyle = a.text.para;
    }
    // The parts share one source object with the compound path, so a change made through one of
    // them shows in the others. The pointer is moved away only after this loop.
    if (a.type == ai::ArtType::CompoundPath)
        for (ArtId c : doc_.children(id))
            doc_.setSource(c, s);
    doc_.setSource(id, std::move(s));
}

} // namespace svg

namespace {

// Leaves the document empty, so callers can tell failure by the error text and the absent
// document.
SvgOpened refused(const std::string& fileName, const std::string& reason) {
    SvgOpened out;
    out.error = fileName + ": " + reason;
    return out;
}

// What binary data that is not SVG seems to be, by its first bytes.
std::string binaryKind(std::string_view text) {
    struct Magic {
        std::string_view bytes, kind;
    };
    static constexpr Magic kMagic[] = {{"\x89PNG", "a PNG image"},
                                       {"\xFF\xD8\xFF", "a JPEG image"},
                                       {"GIF8", "a GIF image"},
                                       {"%PDF", "a PDF document"},
                                       {"PK\x03\x04", "a ZIP archive"}};
    // Compares the start of the data alone: "GIF89a" begins with GIF8 and is called a GIF image.
    // Shorter data is no problem, as substr stops at its end.
    for (const Magic& m : kMagic)
        if (text.substr(0, m.bytes.size()) == m.bytes)
            return std::string(m.kind);
    // Looks at the first 4096 bytes, which avoids a scan of a large file. An empty result lets
    // readSvg go on to the parser.
    if (text.substr(0, 4096).find('\0') != std::string_view::npos)
        return "binary data, not text";
    return "";
}

// The first name of an element or attribute whose prefix no xmlns declares
// around it, as "ovr:color of <g>". Its namespace is unknown; the saved file
// declares the project's and Inkscape's prefixes, which would give it one.
std::string undeclaredPrefix(pugi::xml_node root) {
    // A deque, because scopes point to one another: adding or removing at its end leaves the other
    // elements where they are, while a growing vector would move them.
    std::deque<svg::Scope> scopes;
    scopes.emplace_back(root, nullptr);
    const auto declared = [&](std::string_view name) {
        const svg::QName q = svg::split(name);
        // The prefix may be missing, declare others (xmlns) or be bound around the element. One
        // bound to an empty namespace counts as undeclared.
        return q.prefix.empty() || q.prefix == "xmlns" || !scopes.back().uri(q.prefix).empty();
    };
    // Visits elements in document order without recursion. While n is examined, the last scope is
    // the one of n.
    for (pugi::xml_node n = root; n;) {
        if (!declared(n.name()))
            return "<" + std::string(n.name()) + ">";
        for (pugi::xml_attribute a : n.attributes())
            if (!declared(a.name()))
                return std::string(a.name()) + " of <" + n.name() + ">";
        pugi::xml_node child = n.first_child();
        while (child && child.type() != pugi::node_element)
            child = child.next_sibling();
        if (child) {
            scopes.emplace_back(child, &scopes.back());
            n = child;
            continue;
        }
        for (;;) {
            // Tested before a sibling is sought, so the walk does not leave the root element.
            if (n == root)
                return "";
            // Drops the scope of n, which leaves its parent's on top, the right surroundings for
            // the next sibling.
            scopes.pop_back();
            pugi::xml_node next = n.next_sibling();
            while (next && next.type() != pugi::node_element)
                next = next.next_sibling();
            if (next) {
                scopes.emplace_back(next, &scopes.back());
                n = next;
                break;
            }
            n = n.parent();
        }
    }
    return "";
}

// The writer names its own attributes and elements with these prefixes and
// keeps the file's names as they are. A file that binds one of them to
// another namespace, or one of these namespaces to another prefix, has its
// names renamed here, so that a saved file means what the document holds.
class OwnPrefixes {
public:
    explicit OwnPrefixes(pugi::xml_node root) : root_(root) {
        // The whole tree is scanned before anything is renamed, so that fresh() can avoid prefixes
        // that appear further down. A declaration counts by the prefix it declares.
        each([&](pugi::xml_node n, int) {
            use(svg::split(n.name()).prefix);
            for (pugi::xml_attribute a : n.attributes()) {
                const std::string_view name = a.name();
                use(name.starts_with("xmlns:") ? name.substr(6) : svg::split(name).prefix);
            }
        });
    }

    // An attribute the renaming would give twice to an element, as
    // "ovr:color of <g>"; empty when there is none.
    std::string free() {
        std::string twice;
        // The renamings in force, innermost last, by the depth they start at.
        std::vector<std::pair<int, Renames>> scopes;
        each([&](pugi::xml_node n, int depth) {
            // Elements come parents first, so an entry at this depth or deeper belongs to a branch
            // that has ended. One made at depth 2 goes when the next element at depth 2 or less is
            // reached.
            while (!scopes.empty() && scopes.back().first >= depth)
                scopes.pop_back();
            Renames renames = scopes.empty() ? Renames{} : scopes.back().second;
            if (declare(n, renames))
                scopes.emplace_back(depth, renames);
            // After the first double attribute the renaming stops and the tree stays half changed;
            // readSvg then refuses the file.
            if (twice.empty())
                twice = rename(n, renames);
        });
        return twice;
    }

private:
    struct Own {
        std::string_view prefix, uri;
    };
    static constexpr Own kOwn[] = {
        {"inkscape", svg::kInkscapeNs}, {"sodipodi", svg::kSodipodiNs}, {"ovr", kOvrNamespace}};
    using Renames = std::vector<std::pair<std::string, std::string>>;

    // Every element, the root at depth 0, without recursion.
    template <class Visit> void each(Visit visit) {
        struct Walker : pugi::xml_tree_walker {
            Visit& visit;
            explicit Walker(Visit& v) : visit(v) {}
            bool for_each(pugi::xml_node& n) override {
                if (n.type() == pugi::node_element)
                    visit(n, depth() + 1);
                return true;
            }
        } walker(visit);
        visit(root_, 0);
        root_.traverse(walker);
    }

    void use(std::string_view prefix) {
        if (!prefix.empty() && !used_.count(prefix))
            used_.emplace(prefix);
    }

    // Replaces an existing entry, so a prefix appears once in the list and renamed() can take the
    // first match.
    static void set(Renames& renames, std::string_view from, std::string to) {
        for (auto& [f, t] : renames)
            if (f == from) {
                t = std::move(to);
                return;
            }
        renames.emplace_back(std::string(from), std::move(to));
    }

    // The element's declarations change the renamings; true when they do.
    bool declare(pugi::xml_node n, Renames& renames) {
        bool changed = false;
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view name = a.name();
            if (!name.starts_with("xmlns:"))
                continue;
            const std::string_view prefix = name.substr(6), uri = a.value();
            const Own* byPrefix = nullptr;
            const Own* byUri = nullptr;
            // The namespace decides before the prefix does. A prefix "ink" bound to Inkscape's
            // namespace becomes "inkscape", while "ovr" bound to some other namespace becomes
            // "ovr1", or the next free number.
            for (const Own& own : kOwn) {
                if (own.prefix == prefix)
                    byPrefix = &own;
                if (own.uri == uri)
                    byUri = &own;
            }
            std::string to(prefix);
            if (byUri)
                to = byUri->prefix;
            else if (byPrefix)
                to = fresh(prefix);
            // A declaration of its own ends a renaming of the elements around.
            if (to == prefix && std::none_of(renames.begin(), renames.end(),
                                             [&](const auto& r) { return r.first == prefix; }))
                continue;
            set(renames, prefix, std::move(to));
            // An entry that maps a prefix to itself also counts as a change, as it has to hide the
            // outer renaming for this branch; renamed() then leaves such names alone.
            changed = true;
        }
        return changed;
    }

    std::string fresh(std::string_view prefix) {
        // Tries ovr1, ovr2 and so on. The name is reserved at once, so two foreign namespaces do
        // not receive the same one, and the loop ends because the set of used names is finite.
        for (int n = 1;; ++n) {
            std::string name = std::string(prefix) + std::to_string(n);
            if (!used_.count(name)) {
                used_.insert(name);
                return name;
            }
        }
    }

    static std::string renamed(std::string_view name, const Renames& renames, bool declaration) {
        // In a declaration the part to rename stands after "xmlns:". With ink mapped to inkscape,
        // "ink:label" gives "inkscape:label" and "xmlns:ink" gives "xmlns:inkscape".
        const svg::QName q = declaration ? svg::QName{name.substr(6), {}} : svg::split(name);
        for (const auto& [from, to] : renames)
            if (!q.prefix.empty() && q.prefix == from && from != to)
                return declaration ? "xmlns:" + to : to + ":" + std::string(q.local);
        return std::string(name);
    }

    static std::string rename(pugi::xml_node n, const Renames& renames) {
        if (renames.empty())
            return "";
        n.set_name(renamed(n.name(), renames, false).c_str());
        std::set<std::string, std::less<>> names;
        for (pugi::xml_attribute a = n.first_attribute(); a;) {
            // Fetched before the body runs, which may remove `a` from the element.
            const pugi::xml_attribute next = a.next_attribute();
            const std::string_view name = a.name();
            const std::string to =
                renamed(name, renames, name.starts_with("xmlns:") && name.size() > 6);
            a.set_name(to.c_str());
            // If prefixes a and b both become ovr, a:color and b:color collide as "ovr:color" and
            // are reported. Two declarations that now agree in name and value are harmless, and
            // the second is removed.
            if (!names.insert(to).second) {
                // Two prefixes of one namespace declared on one element.
                if (!to.starts_with("xmlns:") ||
                    n.attribute(to.c_str()).value() != std::string_view(a.value()))
                    return to + " of <" + n.name() + ">";
                n.remove_attribute(a);
            }
            a = next;
        }
        return "";
    }

    pugi::xml_node root_;
    std::set<std::string, std::less<>> used_;
};

// Larger SVG files are not opened: what a gzip stream may grow to.
constexpr std::size_t kMaxUncompressed = std::size_t{1} << 30;

} // namespace

// Checks run from cheap to costly and each failure gets its own message. Nothing reaches the
// caller as a document until the reading has succeeded.
SvgOpened readSvg(std::string_view text, const std::string& fileName, const TextMeasurer& measurer,
                  const FontCatalog& fonts, std::uint32_t serial) {
    // Declared outside the branch because `text` becomes a view into it and is used to the end of
    // the function.
    std::string uncompressed;
    if (svg::isGzip(text)) {
        std::string error;
        std::optional<std::string> inflated = svg::gunzip(text, kMaxUncompressed, error);
        if (!inflated)
            return refused(fileName, "not an SVG document: it " + error);
        uncompressed = std::move(*inflated);
        text = uncompressed;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused(fileName, "the file is empty");
    // Ahead of the parser, whose complaint about a PNG would be a puzzling XML error.
    if (const std::string kind = binaryKind(text); !kind.empty())
        return refused(fileName, "not an SVG document: it is " + kind);
    pugi::xml_document xml;
    // The extra flags keep what pugixml drops by default: blank text, which separates words
    // between spans, the document type with its entities, comments and processing instructions.
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.data(), text.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype |
                            pugi::parse_comments | pugi::parse_pi);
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
    // Grows with the size of the file but does not fall below a fixed minimum, so small files may
    // still use entities freely.
    const std::size_t limit =
        std::max(svg::kMinEntityExpansion, svg::kEntityExpansionFactor * text.size());
    // Must come before the namespace checks below, since a declaration may name its namespace
    // through an entity.
    if (!svg::expandEntities(xml, limit))
        return refused(fileName, "its entities expand to more than " + std::to_string(limit) +
                                     " bytes, far more than the file holds");
    pugi::xml_node root = xml.document_element();
    if (svg::split(root.name()).local != "svg")
        return refused(fileName, "not an SVG document: the root element is <" +
                                     std::string(root.name()) + ">");
    // An <svg> root without a namespace is SVG, as librsvg and Inkscape take it.
    if (std::string_view(root.name()) == "svg" && root.attribute("xmlns").empty())
        root.prepend_attribute("xmlns") = std::string(svg::kSvgNs).c_str();
    // Inkscape's older name of the sodipodi namespace is the same namespace.
    for (pugi::xml_attribute a : root.attributes())
        if (std::string_view(a.name()).starts_with("xmlns:") &&
            std::string_view(a.value()) == "http://inkscape.sourceforge.net/DTD/sodipodi-0.dtd")
            a.set_value(std::string(svg::kSodipodiNs).c_str());
    if (const std::string name = undeclaredPrefix(root); !name.empty())
        return refused(fileName, "not namespace-well-formed XML: the prefix of " + name +
                                     " is declared by no xmlns attribute");
    // Follows the check for undeclared prefixes and precedes the scope below, which must see the
    // declarations under their new names.
    if (const std::string name = OwnPrefixes(root).free(); !name.empty())
        return refused(fileName, "not namespace-well-formed XML: " + name + " is given twice");
    const svg::Scope scope(root, nullptr);
    Document doc(measurer, serial);
    svg::Reader reader(doc, fonts);
    if (!reader.isSvg(root, scope))
        return refused(fileName,
                       "not an SVG document: <svg> is not in the SVG namespace but in \"" +
                           std::string(scope.uri(svg::split(root.name()).prefix)) + "\"");
    // Errors thrown by the document while art is added become a refusal; the half-filled document
    // is dropped with this function's locals.
    try {
        reader.read(root, scope);
    } catch (const ai::Error& e) {
        return refused(fileName, "cannot be opened (host error " + std::to_string(e.code()) + ")");
    }
    SvgOpened out;
    // Taken while the reader's document is still in place; the move below empties `doc`, to which
    // the reader holds a reference.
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
    // fread gives 0 both at the end of the file and on an error, so ferror has to tell them apart
    // afterwards.
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    const int error = errno;
    std::fclose(f);
    if (failed)
        return refused(name, std::string("cannot be read: ") + std::strerror(error));
    return readSvg(text, name, measurer, fonts, serial);
}

} // namespace platform
