/*
 * Turns a document into a JSON tree, then into text, then into a file. dumpDocument walks the
 * layers by index and hands each top-level art to artJson, which calls itself for the children of
 * groups and compound paths. Small helpers turn numbers, points, colours and styles into JSON
 * values. writeDocumentDump chains the steps and reports a failed write by throwing.
 */
#include "platform/document/Dump.h"

#include "platform/core/AtomicFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace platform {

using nlohmann::json;

namespace {

// The double of fewest digits that reads back as this float, so that the
// dump shows 0.1 rather than 0.10000000149011612.
json number(ai::Real x) {
    // JSON has no notation for infinity or NaN, so these become null.
    if (!std::isfinite(x))
        return nullptr;
    char text[32];
    // Nine significant digits are enough for any float, so the last round needs no check. 0.1
    // passes at six, as %g drops trailing zeros; 16777216 gives 16777200 at six and 16777220 at
    // seven, and first reads back at eight.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(x));
        if (std::strtof(text, nullptr) == x)
            break;
    }
    // Printing and reading follow the same C locale, so a decimal comma would be read back
    // correctly too.
    return std::strtod(text, nullptr);
}

json point(ai::RealPoint p) {
    return json::array({number(p.h), number(p.v)});
}

// The kind decides which member is read, and the single key names the colour model. No colour
// gives null.
json color(const ai::Color& c) {
    switch (c.kind) {
    case ai::ColorTag::Gray:
        // The JSON library takes a brace list as an object when each element is a pair that starts
        // with a string, hence the double braces.
        return {{"gray", number(c.g.gray)}};
    case ai::ColorTag::Three:
        return {{"rgb", json::array({number(c.rgb.red), number(c.rgb.green), number(c.rgb.blue)})}};
    case ai::ColorTag::Four:
        return {{"cmyk", json::array({number(c.f.cyan), number(c.f.magenta), number(c.f.yellow),
                                      number(c.f.black)})}};
    case ai::ColorTag::None:
        break;
    }
    return nullptr;
}

// Butt leaves the switch for the shared return, so a value outside the enumeration also gets a
// name instead of a null pointer. justificationName and lineJoinName work the same way.
const char* capName(ai::LineCap cap) {
    switch (cap) {
    case ai::LineCap::Round:
        return "round";
    case ai::LineCap::Projecting:
        return "projecting";
    case ai::LineCap::Butt:
        break;
    }
    return "butt";
}

const char* justificationName(ai::Justification j) {
    switch (j) {
    case ai::Justification::Right:
        return "right";
    case ai::Justification::Center:
        return "center";
    case ai::Justification::Left:
        break;
    }
    return "left";
}

// Both colours are written even when their paint is off, so a change to an unused colour still
// shows in the dump.
json style(const ai::PathStyle& s) {
    return {{"fill", s.fillPaint},
            {"stroke", s.strokePaint},
            {"width", number(s.stroke.width)},
            {"fillColor", color(s.fill.color)},
            {"strokeColor", color(s.stroke.color)},
            {"cap", capName(s.stroke.cap)},
            {"join", lineJoinName(s.stroke.join)},
            {"miter", number(s.stroke.miterLimit)}};
}

json artJson(const Document& doc, ArtId id, const FontNamer& fontName) {
    const Art& a = doc.art(id);
    // Tags start as an explicit empty object: untagged art shows {} and not null.
    json j{{"name", a.name}, {"tags", json::object()}};
    for (const auto& [name, value] : a.tags)
        j["tags"][name] = value;
    switch (a.type) {
    case ai::ArtType::Path: {
        j["type"] = "path";
        j["closed"] = a.path.closed;
        json segments = json::array();
        for (const ai::PathSegment& s : a.path.segments)
            segments.push_back({{"p", point(s.p)}, {"in", point(s.in)}, {"out", point(s.out)}});
        j["segments"] = std::move(segments);
        j["style"] = style(a.path.style);
        break;
    }
    case ai::ArtType::Text: {
        const TextData& t = a.text;
        // Text without bounds gets a default rectangle, so its "bounds" always has four entries;
        // foreign art shows null instead.
        ai::RealRect b = doc.bounds(id).value_or(ai::RealRect{});
        j["type"] = "text";
        j["contents"] = t.contents;
        j["anchor"] = point(t.anchor);
        // Both branches give a string, so the type of "font" does not depend on whether a namer
        // was passed.
        j["font"] = fontName ? fontName(t.chars.fontIndex) : std::to_string(t.chars.fontIndex);
        j["size"] = number(t.chars.size);
        j["baselineShift"] = number(t.chars.baselineShift);
        j["tracking"] = t.chars.tracking;
        j["justification"] = justificationName(t.para.justification);
        j["color"] = color(t.chars.fill);
        j["bounds"] =
            json::array({number(b.left), number(b.top), number(b.right), number(b.bottom)});
        break;
    }
    case ai::ArtType::Foreign: {
        j["type"] = "foreign";
        j["kind"] = a.foreignKind;
        j["bounds"] = nullptr;
        if (const std::optional<ai::RealRect> b = a.foreignBounds)
            j["bounds"] =
                json::array({number(b->left), number(b->top), number(b->right), number(b->bottom)});
        break;
    }
    case ai::ArtType::CompoundPath: {
        j["type"] = "compound";
        // The fill rule is read from the first child's style. The test for None comes first so
        // that an empty compound path does not look up a path; it reports "nonzero".
        const bool evenOdd = a.firstChild != ArtId::None && doc.path(a.firstChild).style.evenodd;
        j["fillRule"] = evenOdd ? "evenodd" : "nonzero";
        json children = json::array();
        for (ArtId c : doc.children(id))
            children.push_back(artJson(doc, c, fontName));
        j["children"] = std::move(children);
        break;
    }
    // Besides groups, this takes in art of a type not handled above, so its children are still
    // dumped.
    default: {
        j["type"] = "group";
        json children = json::array();
        for (ArtId c : doc.children(id))
            children.push_back(artJson(doc, c, fontName));
        j["children"] = std::move(children);
    }
    }
    return j;
}

} // namespace

const char* lineJoinName(ai::LineJoin join) {
    switch (join) {
    case ai::LineJoin::Round:
        return "round";
    case ai::LineJoin::Bevel:
        return "bevel";
    case ai::LineJoin::Miter:
        break;
    }
    return "miter";
}

json dumpDocument(const Document& doc, const FontNamer& fontName) {
    json layers = json::array();
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        const Layer& l = doc.layerAt(i);
        json art = json::array();
        // The layer's own group is not written; its children become the layer's "art".
        for (ArtId id : doc.children(l.group))
            art.push_back(artJson(doc, id, fontName));
        layers.push_back({{"title", l.title},
                          {"locked", l.locked},
                          {"visible", l.visible},
                          {"color", json::array({number(l.color.red), number(l.color.green),
                                                 number(l.color.blue)})},
                          {"art", std::move(art)}});
    }
    const Page& p = doc.page();
    // "viewBox" is present from the start as null, so readers find the key even on a page without
    // one.
    json page{{"width", p.width}, {"height", p.height}, {"unit", p.unit}, {"viewBox", nullptr}};
    if (p.viewBox)
        page["viewBox"] =
            json::array({(*p.viewBox)[0], (*p.viewBox)[1], (*p.viewBox)[2], (*p.viewBox)[3]});
    // The current layer is given by title; no layer or art id goes into the dump.
    return {{"page", std::move(page)},
            {"currentLayer", doc.layer(doc.currentLayer()).title},
            {"layers", std::move(layers)}};
}

std::string dumpText(const json& dump, int indent) {
    // The library's default handler would throw on bytes that are not UTF-8. The false leaves
    // valid non-ASCII text unescaped.
    return dump.dump(indent, ' ', false, json::error_handler_t::replace);
}

void writeDocumentDump(const Document& doc, const std::filesystem::path& file,
                       const FontNamer& fontName) {
    // The text is complete in memory before the file is touched, so an exception while dumping
    // leaves the old file alone.
    std::string text = dumpText(dumpDocument(doc, fontName), 2) + "\n";
    // Replaced whole, as documents are: a full disk leaves the previous dump.
    if (const std::string why = writeFileAtomically(file, text); !why.empty())
        throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

} // namespace platform
