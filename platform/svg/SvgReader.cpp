#include "platform/svg/SvgReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace svg {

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
        if (e.details.empty())
            line += std::to_string(e.count);
        for (std::size_t i = 0; i < e.details.size(); ++i)
            line += (i ? ", " : "") + e.details[i];
        out.push_back(std::move(line));
    }
    return out;
}

Scope::Scope(pugi::xml_node node, const Scope* around) : parent(around) {
    for (pugi::xml_attribute a : node.attributes()) {
        std::string_view name = a.name();
        if (name == "xmlns")
            bindings.emplace_back("", a.value());
        else if (name.substr(0, 6) == "xmlns:")
            bindings.emplace_back(name.substr(6), a.value());
    }
}

std::string_view Scope::uri(std::string_view prefix) const {
    for (const Scope* s = this; s; s = s->parent)
        for (const auto& [p, u] : s->bindings)
            if (p == prefix)
                return u;
    return prefix == "xml" ? "http://www.w3.org/XML/1998/namespace" : "";
}

QName split(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return {{}, name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

namespace {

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

} // namespace

Reader::Reader(const pugi::xml_document& xml, Document& doc, const FontCatalog& fonts)
    : doc_(doc), fonts_(fonts), entities_(entitiesOf(xml)) {
    for (const FontEntry& f : fonts.fonts())
        faces_.push_back(splitFontName(f.fullName));
}

// The root is an svg element in the SVG namespace.
void Reader::read(pugi::xml_node root, const Scope& scope) {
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

// --- Attributes.

std::string Reader::expand(std::string_view v) const {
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

std::string Reader::value(pugi::xml_node n, const char* name) const {
    return expand(n.attribute(name).value());
}

std::optional<std::string> Reader::attribute(pugi::xml_node n, const Scope& scope,
                                             std::string_view ns, std::string_view name) const {
    for (pugi::xml_attribute a : n.attributes()) {
        QName q = split(a.name());
        if (!q.prefix.empty() && q.prefix != "xmlns" && q.local == name &&
            expand(scope.uri(q.prefix)) == ns)
            return expand(a.value());
    }
    return std::nullopt;
}

std::optional<std::string> Reader::ovr(pugi::xml_node n, const Scope& scope,
                                       std::string_view name) const {
    return attribute(n, scope, kOvrNamespace, name);
}

std::string_view Reader::local(pugi::xml_node n, const Scope& scope) const {
    QName q = split(n.name());
    return expand(scope.uri(q.prefix)) == kSvgNs ? q.local : std::string_view{};
}

std::optional<double> Reader::length(pugi::xml_node n, const char* name, double percent) const {
    return parseLength(value(n, name), percent);
}

void Reader::index(pugi::xml_node n, const Scope& around, int depth) {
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
                notes_.add("ignored style rules whose selectors are not an element, class or id");
        }
        index(c, scope, depth + 1);
    }
}

Style Reader::computeStyle(pugi::xml_node n, const Style& parent, std::string_view name) const {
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

void Reader::element(pugi::xml_node n, ArtId parent, const Context& ctx) {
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

} // namespace svg

namespace {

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
    const svg::Scope scope(root, nullptr);
    if (svg::split(root.name()).local != "svg")
        return refused(fileName, "not an SVG document: the root element is <" +
                                     std::string(root.name()) + ">");
    Document doc(measurer, serial);
    svg::Reader reader(xml, doc, fonts);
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
