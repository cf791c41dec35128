#include "platform/core/AtomicFile.h"
#include "platform/document/Dump.h"
#include "platform/svg/ScreenColor.h"
#include "platform/svg/Svg.h"
#include "platform/svg/SvgShared.h"
#include "platform/text/FontCatalog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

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

// A string SVG shows, with its exact bytes beside it when showing changed them.
void setString(pugi::xml_node node, const char* visible, const char* exactCopy,
               const std::string& value) {
    const std::string shown = visibleString(value);
    if (!shown.empty())
        set(node, visible, shown);
    if (shown != value)
        set(node, exactCopy, encode(value));
}

void setPathStyle(pugi::xml_node node, const ai::PathStyle& s) {
    set(node, "fill", paintText(s.fillPaint, s.fill.color));
    set(node, "fill-rule", s.evenodd ? "evenodd" : "nonzero");
    set(node, "stroke", paintText(s.strokePaint, s.stroke.color));
    set(node, "stroke-width", number(s.stroke.width));
    set(node, "stroke-linecap", capName(s.stroke.cap));
    set(node, "stroke-linejoin", lineJoinName(s.stroke.join));
    set(node, "stroke-miterlimit", number(s.stroke.miterLimit));
    const int dashes = std::clamp<int>(s.stroke.dash.length, 0, 6);
    std::string dash;
    for (int i = 0; i < dashes; ++i)
        dash += (i ? " " : "") + number(s.stroke.dash.array[i]);
    set(node, "stroke-dasharray", dashes ? dash : "none");
    set(node, "stroke-dashoffset", number(s.stroke.dash.offset));
    // What the visible attributes round off or cannot say.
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

class Writer {
public:
    Writer(const Document& doc, const FontCatalog& fonts) : doc_(doc), fonts_(fonts) {}

    std::string write() {
        pugi::xml_document xml;
        pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node root = xml.append_child("svg");
        set(root, "xmlns", std::string(kSvgNs));
        set(root, "xmlns:inkscape", std::string(kInkscapeNs));
        set(root, "xmlns:sodipodi", std::string(kSodipodiNs));
        set(root, "xmlns:ovr", kOvrNamespace);
        set(root, "version", "1.1");
        set(root, "width", number(kArtboardWidth) + "pt");
        set(root, "height", number(kArtboardHeight) + "pt");
        set(root, "viewBox", "0 0 " + number(kArtboardWidth) + " " + number(kArtboardHeight));

        pugi::xml_node view = root.append_child("sodipodi:namedview");
        set(view, "id", "base");
        set(view, "inkscape:document-units", "pt");
        pugi::xml_node metadata = root.append_child("metadata");
        setPathStyle(metadata.append_child("ovr:current-path-style"), doc_.currentPathStyle());

        // SVG paints later elements on top: the backmost layer comes first.
        const std::size_t count = doc_.layerCount();
        for (std::size_t i = count; i-- > 0;) {
            const Layer& l = doc_.layerAt(i);
            const std::string id = "calque-" + std::to_string(count - i);
            if (l.id == doc_.currentLayer())
                set(view, "inkscape:current-layer", id);
            layer(root, l, id);
        }
        std::ostringstream out;
        xml.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
        return out.str();
    }

private:
    void layer(pugi::xml_node root, const Layer& l, const std::string& id) {
        pugi::xml_node g = root.append_child("g");
        set(g, "id", id);
        set(g, "inkscape:groupmode", "layer");
        set(g, "inkscape:label", visibleString(l.title));
        if (visibleString(l.title) != l.title)
            set(g, "ovr:title", encode(l.title));
        if (l.locked)
            set(g, "sodipodi:insensitive", "true");
        if (!l.visible)
            set(g, "style", "display:none");
        set(g, "inkscape:highlight-color", hex(l.color));
        set(g, "ovr:color",
            exact(l.color.red) + " " + exact(l.color.green) + " " + exact(l.color.blue));
        children(g, l.group);
    }

    void children(pugi::xml_node parent, ArtId id) {
        std::vector<ArtId> kids = doc_.children(id);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            art(parent, *it);
    }

    void art(pugi::xml_node parent, ArtId id) {
        const Art& a = doc_.art(id);
        pugi::xml_node node;
        switch (a.type) {
        case ai::ArtType::Path:
            node = parent.append_child("path");
            break;
        case ai::ArtType::Text:
            node = parent.append_child("text");
            break;
        default:
            node = parent.append_child("g");
        }
        setString(node, "inkscape:label", "ovr:name", a.name);
        if (!a.tags.empty()) {
            std::string tags;
            for (const auto& [name, value] : a.tags)
                tags += (tags.empty() ? "" : ";") + encode(name, "=;") + "=" + encode(value, "=;");
            set(node, "ovr:tags", tags);
        }
        if (a.userAttr != 0)
            set(node, "ovr:user", std::to_string(a.userAttr));
        if (a.userAttr & ai::kArtHidden)
            set(node, "style", "display:none");
        if (a.type == ai::ArtType::Path)
            path(node, a.path);
        else if (a.type == ai::ArtType::Text)
            text(node, a.text);
        else
            children(node, id);
    }

    void path(pugi::xml_node node, const PathData& p) {
        set(node, "d", pathData(p.segments, p.closed, kArtboardHeight));
        setPathStyle(node, p.style);
        std::string segments;
        for (const ai::PathSegment& s : p.segments) {
            if (!segments.empty())
                segments += ' ';
            for (ai::Real v : {s.p.h, s.p.v, s.in.h, s.in.v, s.out.h, s.out.v})
                segments += exact(v) + ' ';
            segments += s.corner ? '1' : '0';
        }
        set(node, "ovr:segments", segments);
        set(node, "ovr:closed", p.closed ? "true" : "false");
    }

    void text(pugi::xml_node node, const TextData& t) {
        const CharStyle& c = t.chars;
        set(node, "xml:space", "preserve");
        set(node, "x", number(t.anchor.h));
        set(node, "y", number(kArtboardHeight - double(t.anchor.v)));
        if (const FontEntry* font = fonts_.at(c.fontIndex)) {
            const FontFace face = splitFontName(font->fullName);
            set(node, "font-family", "'" + visibleString(face.family) + "'");
            set(node, "font-weight", std::to_string(face.weight));
            set(node, "font-style", face.italic ? "italic" : "normal");
            set(node, "ovr:font", encode(font->fullName));
        }
        set(node, "font-size", number(c.size));
        set(node, "letter-spacing", number(c.tracking * double(c.size) / 1000));
        set(node, "baseline-shift", number(c.baselineShift));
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
};

} // namespace

std::string svgText(const Document& doc, const FontCatalog& fonts) {
    return Writer(doc, fonts).write();
}

std::string saveSvg(const Document& doc, const std::filesystem::path& file,
                    const FontCatalog& fonts) {
    std::string reason = writeFileAtomically(file, svgText(doc, fonts));
    return reason.empty() ? reason : file.string() + ": cannot be saved: " + reason;
}

} // namespace platform
