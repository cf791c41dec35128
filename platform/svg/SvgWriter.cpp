#include "platform/core/AtomicFile.h"
#include "platform/document/Dump.h"
#include "platform/svg/Gzip.h"
#include "platform/svg/ScreenColor.h"
#include "platform/svg/Svg.h"
#include "platform/svg/SvgGeometry.h"
#include "platform/svg/SvgShared.h"
#include "platform/svg/SvgStyle.h"
#include "platform/text/FontCatalog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

using namespace svg;

const char* capName(ai::LineCap cap) {
    switch (cap) {
    case ai::LineCap::Round:
        return "round";
    case ai::LineCap::Projecting:
        return "square";
    case ai::LineCap::Butt:
        break;
    }
    return "butt";
}

const char* anchorName(ai::Justification j) {
    switch (j) {
    case ai::Justification::Center:
        return "middle";
    case ai::Justification::Right:
        return "end";
    case ai::Justification::Left:
        break;
    }
    return "start";
}

std::string paintText(bool painted, const ai::Color& color) {
    return painted && color.kind != ai::ColorTag::None ? hex(toScreenRgb(color)) : "none";
}

void set(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}

// An art's name as the editors show it, and its exact bytes in the host's
// own attribute: that one also survives an export that drops the editors'
// namespaces (Inkscape's plain SVG keeps no inkscape: or sodipodi:
// attribute), so that a label still reads back as one.
void setName(pugi::xml_node node, const std::string& value) {
    if (value.empty())
        return;
    if (const std::string shown = visibleString(value); !shown.empty())
        set(node, "inkscape:label", shown);
    set(node, "ovr:name", encode(value));
}

// What the visible attributes round off or cannot say.
void setExactPaint(pugi::xml_node node, const ai::PathStyle& s) {
    // SVG has no negative width (renderers would draw 1): the visible
    // attribute shows none.
    if (s.stroke.width < 0)
        set(node, "ovr:stroke-width", exact(s.stroke.width));
    set(node, "ovr:fill", colorText(s.fill.color));
    set(node, "ovr:stroke", colorText(s.stroke.color));
    set(node, "ovr:paint",
        std::string(s.fillPaint ? "fill" : "") + (s.fillPaint && s.strokePaint ? " " : "") +
            (s.strokePaint ? "stroke" : ""));
    if (s.fill.overprint || s.stroke.overprint)
        set(node, "ovr:overprint",
            std::string(s.fill.overprint ? "fill" : "") +
                (s.fill.overprint && s.stroke.overprint ? " " : "") +
                (s.stroke.overprint ? "stroke" : ""));
}

// `scale`: of lengths from document points into the element's user units.
void setPathStyle(pugi::xml_node node, const ai::PathStyle& s, double scale = 1) {
    set(node, "fill", paintText(s.fillPaint, s.fill.color));
    set(node, "fill-rule", s.evenodd ? "evenodd" : "nonzero");
    set(node, "stroke", paintText(s.strokePaint, s.stroke.color));
    set(node, "stroke-width", number(std::max<double>(s.stroke.width, 0) * scale));
    set(node, "stroke-linecap", capName(s.stroke.cap));
    set(node, "stroke-linejoin", lineJoinName(s.stroke.join));
    set(node, "stroke-miterlimit", number(s.stroke.miterLimit));
    const int dashes = std::clamp<int>(s.stroke.dash.length, 0, 6);
    std::string dash;
    for (int i = 0; i < dashes; ++i)
        dash += (i ? " " : "") + number(s.stroke.dash.array[i] * scale);
    set(node, "stroke-dasharray", dashes ? dash : "none");
    set(node, "stroke-dashoffset", number(s.stroke.dash.offset * scale));
    setExactPaint(node, s);
}

// Whether the host writes this attribute of art it writes from the document
// itself, `styled`: with its own style attributes.
bool writtenByHost(std::string_view name, ai::ArtType type, bool styled) {
    static constexpr std::string_view kGeometry[] = {
        "d",      "x",          "y",  "width", "height", "rx",         "ry",
        "cx",     "cy",         "r",  "x1",    "y1",     "x2",         "y2",
        "points", "pathLength", "dx", "dy",    "rotate", "textLength", "lengthAdjust"};
    const bool leaf = type != ai::ArtType::Group && type != ai::ArtType::Layer;
    if (name == "inkscape:label" || name == "data-name" || name == "style" ||
        name.substr(0, 4) == "ovr:")
        return true;
    if (name == "display" || (leaf && name == "visibility"))
        return true;
    if (!leaf)
        return false;
    if (std::find(std::begin(kGeometry), std::end(kGeometry), name) != std::end(kGeometry) ||
        name == "xml:space" || name.substr(0, 9) == "sodipodi:" || name == "inkscape:original-d" ||
        name == "inkscape:path-effect")
        return true;
    return styled && heldByDocument(name);
}

// The style declarations of art written from the document: those the host
// does not hold, and display:none for hidden art.
std::string keptStyle(std::string_view style, ai::ArtType type, bool styled, bool hidden) {
    std::string out;
    for (const auto& [name, value] : parseDeclarations(style))
        if (!writtenByHost(name, type, styled))
            out += (out.empty() ? "" : ";") + name + ":" + value;
    if (hidden)
        out += (out.empty() ? "" : ";") + std::string("display:none");
    return out;
}

// The user space art read from a file is written in, where its parent's
// content is `place`. What the host does not draw itself (foreign art that
// draws, gradients, clips, opacity…) keeps the one it was read in, moved as
// the document moved it; so does art written back as it came (`verbatim`).
// The rest, and what draws nothing (comments, definitions), is written where
// it stands.
Matrix spaceOf(const Art& a, bool verbatim, const Matrix& place) {
    const SourceElement& s = *a.source;
    if (a.type == ai::ArtType::Foreign)
        return a.foreignBounds ? toMatrix(a.moved) * toMatrix(s.outer) : place;
    if (!s.drawnByHost)
        return toMatrix(a.moved) * toMatrix(s.outer);
    return verbatim ? toMatrix(s.outer) : place;
}

// The user space of its content, once it is written in `outer`: its own
// transform kept.
Matrix contentOf(const Art& a, const Matrix& outer) {
    const SourceElement& s = *a.source;
    const Matrix read = toMatrix(s.outer);
    const std::optional<Matrix> back = inverse(read);
    if (nearlyEqual(outer, read) || !back)
        return toMatrix(s.inside);
    return outer * *back * toMatrix(s.inside);
}

// The style with its lengths multiplied by `k`.
ai::PathStyle scaled(ai::PathStyle style, double k) {
    if (k == 1)
        return style;
    auto times = [k](ai::Real& x) { x = static_cast<ai::Real>(x * k); };
    times(style.stroke.width);
    for (ai::Real& dash : style.stroke.dash.array)
        times(dash);
    times(style.stroke.dash.offset);
    return style;
}

// A path's style attributes stay as they came while its style is the one
// read (they may paint with gradients the host does not hold), its lengths
// multiplied by `scale` as the user space it is written in scales them.
bool styleAsRead(const Document& doc, const Art& a, double scale) {
    const ai::PathStyle read = scaled(a.source->pathStyle, scale);
    if (a.type == ai::ArtType::Path)
        return a.path.style == read;
    if (a.type == ai::ArtType::CompoundPath)
        return a.firstChild != ArtId::None && doc.path(a.firstChild).style == read;
    return false;
}

// Each text that follows `lead` in markup as saved, up to the next double
// quote (markup as saved holds each attribute as ` name="value"`).
template <class Each> void eachValueAfter(std::string_view text, std::string_view lead, Each each) {
    for (std::size_t at = text.find(lead); at != std::string_view::npos;
         at = text.find(lead, at + 1)) {
        const std::size_t from = at + lead.size(), end = text.find('"', from);
        if (end == std::string_view::npos)
            return;
        each(text.substr(from, end - from));
    }
}

// The ids an element's XML refers to: href="#id" under any prefix, and
// url(#id) with or without quotes (in the markup as saved, a double quote
// inside an attribute is &quot;).
void referencesIn(std::string_view text, std::vector<std::string>& out) {
    eachValueAfter(text, "href=\"#", [&](std::string_view id) { out.emplace_back(id); });
    for (std::size_t at = text.find("url("); at != std::string_view::npos;
         at = text.find("url(", at + 1)) {
        std::size_t i = at + 4;
        while (i < text.size()) {
            if (text[i] == ' ' || text[i] == '\'' || text[i] == '"')
                ++i;
            else if (text.substr(i, 6) == "&quot;")
                i += 6;
            else
                break;
        }
        if (i >= text.size() || text[i] != '#')
            continue;
        const std::size_t end = text.find_first_of(")'\"& \t\n", i + 1);
        if (end == std::string_view::npos)
            break;
        out.emplace_back(text.substr(i + 1, end - i - 1));
    }
}

void referencesOf(const Art& a, std::vector<std::string>& out) {
    if (!a.source)
        return;
    if (!a.source->markup.empty()) {
        referencesIn(a.source->markup, out);
        return;
    }
    for (const auto& [name, value] : a.source->attributes) {
        if (std::string_view(name).ends_with("href") && value.starts_with('#'))
            out.push_back(value.substr(1));
        referencesIn(value, out);
    }
}

class Writer {
public:
    Writer(const Document& doc, const FontCatalog& fonts) : doc_(doc), fonts_(fonts) {}

    // `only`: the one art to write (with the groups around it), for a
    // renderer to draw it alone on the page; none: the whole document.
    std::string write(ArtId only = ArtId::None, SvgIds* svgIds = nullptr,
                      std::vector<ArtId>* copied = nullptr) {
        if (only != ArtId::None)
            keepOnly(only);
        pugi::xml_document xml;
        pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        xml.append_child(pugi::node_pcdata).set_value("\n");
        const Page& page = doc_.page();
        // The document type and comments around the root, in a file; a
        // renderer's picture of one art needs none of them.
        const auto around = [&](const std::vector<std::string>& nodes) {
            if (chain_.empty())
                for (const std::string& markup : nodes) {
                    verbatim(xml, markup);
                    xml.append_child(pugi::node_pcdata).set_value("\n");
                }
        };
        around(page.before);
        pugi::xml_node root = xml.append_child("svg");
        flip_ = Matrix{1, 0, 0, -1, 0, page.height};
        if (page.root) {
            for (const auto& [name, value] : page.root->attributes)
                set(root, name.c_str(), value);
            for (const auto& [prefix, uri] : {std::pair{"xmlns", std::string(kSvgNs)},
                                              {"xmlns:inkscape", std::string(kInkscapeNs)},
                                              {"xmlns:sodipodi", std::string(kSodipodiNs)},
                                              {"xmlns:ovr", std::string(kOvrNamespace)}})
                if (root.attribute(prefix).empty())
                    set(root, prefix, uri);
        } else {
            set(root, "xmlns", std::string(kSvgNs));
            set(root, "xmlns:inkscape", std::string(kInkscapeNs));
            set(root, "xmlns:sodipodi", std::string(kSodipodiNs));
            set(root, "xmlns:ovr", kOvrNamespace);
            set(root, "version", "1.1");
            const double points = unitPoints(page.unit);
            set(root, "width", number(page.width / points) + page.unit);
            set(root, "height", number(page.height / points) + page.unit);
            if (page.viewBox) {
                const auto& b = *page.viewBox;
                set(root, "viewBox",
                    number(b[0]) + " " + number(b[1]) + " " + number(b[2]) + " " + number(b[3]));
            }
        }

        if (!chain_.empty())
            fitPage(root);
        pugi::xml_node view = chain_.empty() ? namedView(root) : pugi::xml_node();
        if (chain_.empty()) {
            // The style rides on a metadata element of its own: an element of our
            // namespace there would be an unknown element to Inkscape.
            pugi::xml_node metadata = root.append_child("metadata");
            set(metadata, "ovr:role", kCurrentPathStyle);
            setPathStyle(metadata, doc_.currentPathStyle());
        }
        for (const std::string& markup : page.prologue)
            verbatim(root, markup);
        if (only != ArtId::None && svgIds)
            copyReferenced(root, only, *svgIds, copied);

        // SVG paints later elements on top: the backmost layer comes first.
        const std::size_t count = doc_.layerCount();
        std::vector<std::string> ids(count);
        std::vector<std::string_view> taken;
        // In the file's order: of layers read with one id, the first keeps it
        // (a reader finds the current layer by its id), the others get new ones.
        for (std::size_t i = count; i-- > 0;)
            if (const Art& g = doc_.art(doc_.layerAt(i).group); g.source)
                for (const auto& [name, value] : g.source->attributes)
                    if (name == "id" && std::find(taken.begin(), taken.end(), value) == taken.end())
                        taken.push_back(ids[i] = value);
        for (std::size_t i = count, n = 1; i-- > 0;) {
            while (ids[i].empty()) {
                std::string id = "calque-" + std::to_string(n++);
                if (std::find(taken.begin(), taken.end(), id) == taken.end())
                    ids[i] = id;
            }
        }
        for (std::size_t i = count; i-- > 0;) {
            const Layer& l = doc_.layerAt(i);
            if (!chain_.empty() && !chain_.count(l.group))
                continue;
            if (view && l.id == doc_.currentLayer()) {
                view.remove_attribute("inkscape:current-layer");
                set(view, "inkscape:current-layer", ids[i]);
            }
            layer(root, l, ids[i]);
        }
        xml.append_child(pugi::node_pcdata).set_value("\n");
        around(page.after);
        indent(root, 0);
        std::ostringstream out;
        xml.save(out, "", pugi::format_raw, pugi::encoding_utf8);
        return spliced(out.str());
    }

private:
    // Line breaks and indentation between elements, but none inside an
    // element that holds text, where they would show. (Saving indented
    // would also put them in the markup kept whole, which is saved raw.)
    static void indent(pugi::xml_node n, int depth) {
        if (!n.first_child() || n.find_child([](pugi::xml_node c) {
                return c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata;
            }))
            return;
        const std::string inner = "\n" + std::string(2 * (depth + 1), ' ');
        for (pugi::xml_node c = n.first_child(); c;) {
            const pugi::xml_node next = c.next_sibling();
            n.insert_child_before(pugi::node_pcdata, c).set_value(inner.c_str());
            if (c.type() == pugi::node_element)
                indent(c, depth + 1);
            c = next;
        }
        n.append_child(pugi::node_pcdata).set_value(("\n" + std::string(2 * depth, ' ')).c_str());
    }

    // The art and what holds it: each group around it leads to one child.
    void keepOnly(ArtId id) {
        for (ArtId child = id, up = doc_.art(id).parent; up != ArtId::None;
             child = up, up = doc_.art(up).parent)
            chain_[up] = child;
    }

    // The page's user space spread exactly over the viewport a renderer is
    // given, as the document maps it.
    void fitPage(pugi::xml_node root) {
        for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
            root.remove_attribute(name);
        const Page& page = doc_.page();
        const Matrix toUser = inverse(toMatrix(page.userSpace)).value_or(Matrix{});
        const Vec2 a = apply(toUser, {0, page.height}), b = apply(toUser, {page.width, 0});
        set(root, "width", number(page.width));
        set(root, "height", number(page.height));
        char box[160];
        std::snprintf(box, sizeof box, "%.17g %.17g %.17g %.17g", std::min(a.x, b.x),
                      std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        set(root, "viewBox", box);
        set(root, "preserveAspectRatio", "none");
    }

    // The named view as the file had it, or the host's own.
    pugi::xml_node namedView(pugi::xml_node root) {
        const std::string& kept = doc_.page().namedView;
        pugi::xml_document fragment;
        if (!kept.empty() &&
            fragment.load_buffer(kept.data(), kept.size(),
                                 pugi::parse_default | pugi::parse_comments | pugi::parse_pi) &&
            fragment.first_child())
            return root.append_copy(fragment.first_child());
        pugi::xml_node view = root.append_child("sodipodi:namedview");
        set(view, "id", "base");
        set(view, "inkscape:document-units", "pt");
        return view;
    }

    // Markup written back exactly: a comment holds its place until the tree
    // is saved (saving would indent inside it, and spaces inside a text
    // show), then the markup replaces it.
    void verbatim(pugi::xml_node parent, const std::string& markup) {
        parent.append_child(pugi::node_comment)
            .set_value(("ovr-fragment-" + std::to_string(fragments_.size())).c_str());
        fragments_.push_back(&markup);
    }

    std::string spliced(const std::string& saved) const {
        std::string out;
        std::size_t from = 0;
        for (std::size_t i = 0; i < fragments_.size(); ++i) {
            const std::string marker = "<!--ovr-fragment-" + std::to_string(i) + "-->";
            const std::size_t at = saved.find(marker, from);
            if (at == std::string::npos)
                break;
            out.append(saved, from, at - from);
            out += *fragments_[i];
            from = at + marker.size();
        }
        out.append(saved, from, std::string::npos);
        return out;
    }

    void layer(pugi::xml_node root, const Layer& l, const std::string& id) {
        const Art& group = doc_.art(l.group);
        pugi::xml_node g = root.append_child("g");
        if (const SourceElement* s = group.source.get()) {
            for (const auto& [name, value] : s->attributes)
                if (name != "id" && name != "inkscape:groupmode" && name != "inkscape:label" &&
                    name != "sodipodi:insensitive" && name != "style" &&
                    name != "inkscape:highlight-color" && name.substr(0, 4) != "ovr:")
                    set(g, name.c_str(), value);
        }
        set(g, "id", id);
        set(g, "inkscape:groupmode", "layer");
        set(g, "inkscape:label", visibleString(l.title));
        if (visibleString(l.title) != l.title)
            set(g, "ovr:title", encode(l.title));
        if (l.locked)
            set(g, "sodipodi:insensitive", "true");
        std::string style;
        if (group.source)
            for (const auto& [name, value] : group.source->attributes)
                if (name == "style")
                    style = keptStyle(value, ai::ArtType::Group, false, !l.visible);
        if (!group.source && !l.visible)
            style = "display:none";
        if (!style.empty())
            set(g, "style", style);
        set(g, "inkscape:highlight-color", hex(l.color));
        set(g, "ovr:color",
            exact(l.color.red) + " " + exact(l.color.green) + " " + exact(l.color.blue));
        children(g, l.group, contentSpace(l.group));
    }

    // The user space the content of the art is written in.
    Matrix contentSpace(ArtId id) const {
        const Art& a = doc_.art(id);
        if (a.type == ai::ArtType::Layer)
            return a.source           ? toMatrix(a.source->inside)
                   : doc_.page().root ? toMatrix(doc_.page().userSpace)
                                      : flip_;
        if (!a.source)
            return flip_;
        return contentOf(a, spaceOf(a, false, contentSpace(a.parent)));
    }

    // What the art drawn alone refers to elsewhere in the document, and the
    // style sheets kept in layers, copied into definitions where the
    // renderer finds them by their ids.
    void copyReferenced(pugi::xml_node root, ArtId only, SvgIds& ids, std::vector<ArtId>* copied) {
        const auto within = [&](ArtId a, ArtId holder) {
            for (; a != ArtId::None; a = doc_.art(a).parent)
                if (a == holder)
                    return true;
            return false;
        };
        const auto written = [&](ArtId a) { return within(a, only) || chain_.count(a) != 0; };
        std::vector<ArtId> copies;
        std::vector<std::string> pending;
        const auto refer = [&](ArtId from) {
            for (std::vector<ArtId> todo{from}; !todo.empty();) {
                const ArtId a = todo.back();
                todo.pop_back();
                referencesOf(doc_.art(a), pending);
                for (ArtId c = doc_.art(a).firstChild; c != ArtId::None; c = doc_.art(c).next)
                    todo.push_back(c);
            }
        };
        refer(only);
        for (const auto& [group, child] : chain_)
            referencesOf(doc_.art(group), pending);
        for (ArtId style : ids.styles(doc_))
            if (!written(style)) {
                copies.push_back(style);
                refer(style);
            }
        for (std::unordered_set<std::string> seen; !pending.empty();) {
            const std::string ref = std::move(pending.back());
            pending.pop_back();
            if (!seen.insert(ref).second)
                continue;
            const ArtId owner = ids.owner(doc_, ref);
            if (owner == ArtId::None || !doc_.exists(owner) || written(owner) ||
                std::find(copies.begin(), copies.end(), owner) != copies.end())
                continue;
            copies.push_back(owner);
            refer(owner);
        }
        // A copy of what holds another copy holds it already.
        std::vector<ArtId> outermost;
        for (ArtId c : copies)
            if (std::none_of(copies.begin(), copies.end(),
                             [&](ArtId d) { return d != c && within(c, d); }))
                outermost.push_back(c);
        if (outermost.empty())
            return;
        pugi::xml_node defs = root.append_child("defs");
        for (ArtId c : outermost)
            art(defs, c, contentSpace(doc_.art(c).parent));
        if (copied)
            copied->insert(copied->end(), outermost.begin(), outermost.end());
    }

    // `place`: from the user units of `parent`'s content to document points.
    void children(pugi::xml_node parent, ArtId id, const Matrix& place) {
        if (auto one = chain_.find(id); one != chain_.end()) {
            art(parent, one->second, place);
            return;
        }
        for (ArtId kid = doc_.art(id).lastChild; kid != ArtId::None; kid = doc_.art(kid).prior)
            art(parent, kid, place);
    }

    bool unchanged(const Art& a) const {
        if (!a.asRead)
            return false;
        if (a.type == ai::ArtType::CompoundPath)
            for (ArtId c = a.firstChild; c != ArtId::None; c = doc_.art(c).next)
                if (!doc_.art(c).asRead)
                    return false;
        return true;
    }

    void art(pugi::xml_node parent, ArtId id, const Matrix& place) {
        const Art& a = doc_.art(id);
        const SourceElement* s = a.source.get();
        pugi::xml_node into = parent;
        const bool leaf = a.type != ai::ArtType::Group;
        const bool asItCame = s && (a.type == ai::ArtType::Foreign || (leaf && unchanged(a)));
        const Matrix outer = s ? spaceOf(a, asItCame, place) : place;
        // Art read elsewhere than it now sits, or moved since: a group gives
        // it the user space it is written in.
        if (s && !nearlyEqual(outer, place))
            if (std::optional<Matrix> back = inverse(place)) {
                into = parent.append_child("g");
                set(into, "ovr:role", kPlacement);
                const Matrix by = *back * outer;
                const std::optional<Matrix> read = parseTransform(s->placement);
                set(into, "transform",
                    read && nearlyEqual(*read, by) ? s->placement : transformText(by));
            }
        if (asItCame) {
            verbatim(into, s->markup);
            return;
        }
        if (a.type == ai::ArtType::Foreign)
            return;
        pugi::xml_node node;
        if (s && !leaf && unchanged(a)) {
            node = into.append_child(s->name.c_str());
            for (const auto& [name, value] : s->attributes)
                set(node, name.c_str(), value);
            children(node, id, contentOf(a, outer));
            return;
        }
        if (s) {
            // Changed art read from a file: written from the document in its
            // own user space, with the attributes the host does not use.
            const bool asGroup = s->name == "switch" || s->name == "a" || s->name == "svg";
            node = into.append_child(!leaf && asGroup ? s->name.c_str() : elementName(a.type));
            const Matrix inside = contentOf(a, outer);
            const bool styled =
                !styleAsRead(doc_, a, lengthScale(inside) / lengthScale(toMatrix(s->inside)));
            std::string_view style;
            for (const auto& [name, value] : s->attributes) {
                if (name == "style")
                    style = value;
                else if (!writtenByHost(name, a.type, styled))
                    set(node, name.c_str(), value);
            }
            if (std::string kept = keptStyle(style, a.type, styled, hidden(a)); !kept.empty())
                set(node, "style", kept);
            describe(node, a, false);
            content(node, id, a, inverse(inside).value_or(Matrix{}), inside, styled);
            if (!s->inner.empty())
                verbatim(node, s->inner);
            return;
        }
        node = into.append_child(elementName(a.type));
        // New art is written in page coordinates (y downwards), placed by a
        // transform where its parent's user space is another.
        if (std::optional<Matrix> back = inverse(place)) {
            const Matrix t = *back * flip_;
            if (!nearlyEqual(t, Matrix{}))
                set(node, "transform", transformText(t));
        }
        if (a.type == ai::ArtType::Group)
            set(node, "id", newGroupId(id, a));
        describe(node, a, true);
        content(node, id, a, flip_, flip_, true);
    }

    // A new group's id: the first word of its name and the art's number, the
    // same at every save while the document lives, and kept as read once the
    // file is opened again; never one an element read from a file has.
    std::string newGroupId(ArtId id, const Art& a) {
        if (!readIds_) {
            readIds_.emplace();
            for (const auto& [any, art] : doc_.data().art)
                if (art.source)
                    for (const auto& [name, value] : art.source->attributes)
                        if (name == "id")
                            readIds_->insert(value);
        }
        std::string word;
        for (char ch : a.name) {
            if (!std::isalpha(static_cast<unsigned char>(ch)))
                break;
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // The art's number within the document, without the document's serial
        // (the top bits).
        const std::uint64_t number =
            static_cast<std::uint64_t>(id) & ((std::uint64_t{1} << 40) - 1);
        const std::string base = (word.empty() ? "groupe" : word) + "-" + std::to_string(number);
        std::string chosen = base;
        for (int n = 2; readIds_->count(chosen); ++n)
            chosen = base + "-" + std::to_string(n);
        return chosen;
    }

    static const char* elementName(ai::ArtType type) {
        switch (type) {
        case ai::ArtType::Path:
        case ai::ArtType::CompoundPath:
            return "path";
        case ai::ArtType::Text:
            return "text";
        default:
            return "g";
        }
    }

    static bool hidden(const Art& a) { return (a.userAttr & ai::kArtHidden) != 0; }

    void describe(pugi::xml_node node, const Art& a, bool display) {
        setName(node, a.name);
        if (!a.tags.empty()) {
            std::string tags;
            for (const auto& [name, value] : a.tags)
                tags += (tags.empty() ? "" : ";") + encode(name, "=;") + "=" + encode(value, "=;");
            set(node, "ovr:tags", tags);
        }
        // The selection is the session's, not the drawing's.
        if (const ai::int32 kept = a.userAttr & ~ai::kArtSelected; kept != 0)
            set(node, "ovr:user", std::to_string(kept));
        if (display && hidden(a))
            set(node, "style", "display:none");
    }

    // `toLocal` maps document points into the element's content, `inside`
    // back out of it.
    void content(pugi::xml_node node, ArtId id, const Art& a, const Matrix& toLocal,
                 const Matrix& inside, bool styled) {
        const double scale = 1 / lengthScale(inside);
        if (a.type == ai::ArtType::Path) {
            path(node, a.path, toLocal, scale, styled);
        } else if (a.type == ai::ArtType::CompoundPath) {
            compound(node, id, toLocal, scale, styled);
        } else if (a.type == ai::ArtType::Text) {
            text(node, a.text, toLocal, scale);
        } else {
            children(node, id, inside);
        }
    }

    void path(pugi::xml_node node, const PathData& p, const Matrix& toLocal, double scale,
              bool styled) {
        set(node, "d", pathData(p.segments, p.closed, toLocal));
        if (styled)
            setPathStyle(node, p.style, scale);
        else
            setExactPaint(node, p.style);
        set(node, "ovr:segments", segmentsText(p.segments));
        set(node, "ovr:closed", p.closed ? "true" : "false");
    }

    // One path element; the subpaths in the order the file gives them, the
    // backmost first, with their exact segments parted by ';'.
    void compound(pugi::xml_node node, ArtId id, const Matrix& toLocal, double scale, bool styled) {
        std::vector<const PathData*> parts;
        for (ArtId a = doc_.art(id).lastChild; a != ArtId::None; a = doc_.art(a).prior)
            parts.push_back(&doc_.path(a));
        set(node, "d", pathData(parts, toLocal));
        if (parts.empty())
            return;
        if (styled)
            setPathStyle(node, parts.back()->style, scale);
        else
            setExactPaint(node, parts.back()->style);
        std::string segments, closed;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            segments += (i ? ";" : "") + segmentsText(parts[i]->segments);
            closed += (i ? " " : "") + std::string(parts[i]->closed ? "true" : "false");
        }
        set(node, "ovr:segments", segments);
        set(node, "ovr:closed", closed);
    }

    static std::string segmentsText(const std::vector<ai::PathSegment>& segments) {
        std::string out;
        for (const ai::PathSegment& s : segments) {
            if (!out.empty())
                out += ' ';
            for (ai::Real v : {s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v})
                out += exact(v) + ' ';
            out += s.corner ? '1' : '0';
        }
        return out;
    }

    void text(pugi::xml_node node, const TextData& t, const Matrix& toLocal, double scale) {
        const CharStyle& c = t.chars;
        const Vec2 at = apply(toLocal, {t.anchor.h, t.anchor.v});
        set(node, "xml:space", "preserve");
        set(node, "x", number(at.x));
        set(node, "y", number(at.y));
        if (const FontEntry* font = fonts_.at(c.fontIndex)) {
            const FontFace face = splitFontName(font->fullName);
            set(node, "font-family", "'" + visibleString(face.family) + "'");
            set(node, "font-weight", std::to_string(face.weight));
            set(node, "font-style", face.italic ? "italic" : "normal");
            set(node, "ovr:font", encode(font->fullName));
        }
        set(node, "font-size", number(c.size * scale));
        set(node, "letter-spacing", number(c.tracking * double(c.size) * scale / 1000));
        set(node, "baseline-shift", number(c.baselineShift * scale));
        set(node, "text-anchor", anchorName(t.para.justification));
        set(node, "fill", paintText(true, c.fill));
        set(node, "stroke", "none");
        set(node, "ovr:anchor", exact(t.anchor.h) + " " + exact(t.anchor.v));
        set(node, "ovr:color", colorText(c.fill));
        set(node, "ovr:tracking", std::to_string(c.tracking));
        set(node, "ovr:leading",
            t.para.leading == ai::LeadingType::Japanese ? "japanese" : "roman");
        set(node, "ovr:indents", exact(t.para.startIndent) + " " + exact(t.para.firstLineIndent));
        const std::string shown = visibleString(t.contents);
        if (shown != t.contents)
            set(node, "ovr:contents", encode(t.contents));
        if (!shown.empty())
            node.append_child(pugi::node_pcdata).set_value(shown.c_str());
    }

    const Document& doc_;
    const FontCatalog& fonts_;
    Matrix flip_;
    std::vector<const std::string*> fragments_;
    // Writing one art alone: the child each group around it leads to.
    std::unordered_map<ArtId, ArtId> chain_;
    // The ids of the elements read from files, gathered at the first new group.
    std::optional<std::unordered_set<std::string>> readIds_;
};

} // namespace

std::string svgText(const Document& doc, const FontCatalog& fonts) {
    return Writer(doc, fonts).write();
}

std::string svgOfArt(const Document& doc, const FontCatalog& fonts, ArtId id, SvgIds& ids,
                     std::vector<ArtId>* copied) {
    return Writer(doc, fonts).write(id, &ids, copied);
}

std::string svgOfArt(const Document& doc, const FontCatalog& fonts, ArtId id) {
    SvgIds ids;
    return svgOfArt(doc, fonts, id, ids);
}

ArtId SvgIds::owner(const Document& doc, const std::string& id) {
    build(doc);
    auto it = owners_.find(id);
    return it == owners_.end() ? ArtId::None : it->second;
}

const std::vector<ArtId>& SvgIds::styles(const Document& doc) {
    build(doc);
    return styles_;
}

void SvgIds::build(const Document& doc) {
    if (built_)
        return;
    owners_.clear();
    styles_.clear();
    const auto idsIn = [&](std::string_view markup, ArtId owner) {
        eachValueAfter(markup, " id=\"", [&](std::string_view id) { owners_.emplace(id, owner); });
    };
    for (const std::string& markup : doc.page().prologue)
        idsIn(markup, ArtId::None);
    for (const auto& [id, a] : doc.data().art) {
        // A compound path's parts share its element.
        if (!a.source ||
            (a.parent != ArtId::None && doc.art(a.parent).type == ai::ArtType::CompoundPath))
            continue;
        if (a.type == ai::ArtType::Foreign && a.foreignKind == "style")
            styles_.push_back(id);
        if (!a.source->markup.empty())
            idsIn(a.source->markup, id);
        else
            for (const auto& [name, value] : a.source->attributes)
                if (name == "id")
                    owners_.emplace(value, id);
    }
    // In the order of the file, which their rules follow.
    std::sort(styles_.begin(), styles_.end(), [&](ArtId a, ArtId b) { return doc.inFront(b, a); });
    built_ = true;
}

std::vector<std::string> lostOnSave(const Document& doc) {
    std::set<std::string> lost;
    for (const auto& [id, a] : doc.data().art) {
        const SourceElement* s = a.source.get();
        if (!s || a.asRead)
            continue;
        lost.insert(s->lostWhenChanged.begin(), s->lostWhenChanged.end());
        // What paints with a gradient keeps its user space, moved.
        if (s->paintServer &&
            (a.type == ai::ArtType::Path || a.type == ai::ArtType::CompoundPath) &&
            !styleAsRead(doc, a, lengthScale(toMatrix(a.moved))))
            lost.insert("the gradient or pattern of a shape given another style");
    }
    return {lost.begin(), lost.end()};
}

std::string saveSvg(const Document& doc, const std::filesystem::path& file,
                    const FontCatalog& fonts) {
    std::string text = svgText(doc, fonts);
    if (file.extension() == ".svgz")
        text = gzip(text);
    std::string reason = writeFileAtomically(file, text);
    return reason.empty() ? reason : file.string() + ": cannot be saved: " + reason;
}

} // namespace platform
