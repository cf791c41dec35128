/*
 * Turns the selection into SVG text and SVG text back into selected art. Copying builds a scratch
 * document from the selected art, writes it and lifts the art out of its layers. Pasting reads the
 * text into a document of its own, copies that art into the current layer, settles clashing ids
 * and selects the result. Every refusal is decided before the first copy is made, so a refused
 * paste leaves the document as it was.
 */
#include "platform/edit/Clipboard.h"

#include "platform/edit/CopiedIds.h"
#include "platform/edit/Selection.h"
#include "platform/svg/Svg.h"

#include <pugixml.hpp>

#include <sstream>

namespace platform {

namespace {

// Art directly under the root: other editors paste a layer as a layer.
std::string withoutLayers(const std::string& svg) {
    pugi::xml_document xml;
    // Spaces between elements are kept and nothing is indented anew: the
    // markup of art kept as read is copied exactly (a space in a text shows).
    if (!xml.load_buffer(svg.data(), svg.size(), pugi::parse_full | pugi::parse_ws_pcdata))
        return svg;
    pugi::xml_node root = xml.document_element();
    for (pugi::xml_node layer = root.first_child(); layer;) {
        // Taken now, since a removed layer has no next sibling to ask for; the same goes for each
        // child that is moved below.
        const pugi::xml_node next = layer.next_sibling();
        if (std::string_view(layer.attribute("inkscape:groupmode").value()) == "layer") {
            for (pugi::xml_node c = layer.first_child(); c;) {
                const pugi::xml_node following = c.next_sibling();
                // Each child goes just before its old layer, so the paint order stays. Text
                // between the children is dropped with the layer.
                if (c.type() == pugi::node_element)
                    root.insert_move_before(c, layer);
                c = following;
            }
            root.remove_child(layer);
        }
        layer = next;
    }
    std::ostringstream out;
    xml.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

bool looksLikeSvg(std::string_view text) {
    // A quick test only, with ":svg" for a root that has a namespace prefix; readSvg() decides
    // whether the drawing is sound.
    return text.find("<svg") != std::string_view::npos ||
           text.find(":svg") != std::string_view::npos;
}

} // namespace

std::string selectionSvg(const Document& doc, const FontCatalog& fonts) {
    const std::vector<ArtId> art = selection(doc);
    if (art.empty())
        return {};
    Document copy(doc.measurer());
    // The page brings its definitions along, which the copied art may refer to.
    copy.setPage(doc.page());
    // Back to front, each put in front: the order stays.
    for (auto it = art.rbegin(); it != art.rend(); ++it)
        copy.copyArt(doc, *it, ai::PaintOrder::AboveAll, ArtId::None);
    return withoutLayers(svgText(copy, fonts));
}

std::string Pasted::message() const {
    switch (refusal) {
    case PasteRefusal::None:
        return {};
    case PasteRefusal::NotSvg:
        return "the clipboard holds no SVG drawing";
    case PasteRefusal::Unreadable:
        return "the clipboard's SVG drawing cannot be read: " + detail;
    case PasteRefusal::Empty:
        return "the clipboard's SVG drawing holds nothing to paste";
    case PasteRefusal::LockedLayer:
        return "the current layer is locked or hidden";
    }
    return {};
}

Pasted pasteSvg(Document& doc, std::string_view text, const FontCatalog& fonts,
                ai::RealPoint offset) {
    Pasted out;
    const Layer& layer = doc.layer(doc.currentLayer());
    if (layer.locked || !layer.visible) {
        out.refusal = PasteRefusal::LockedLayer;
        return out;
    }
    if (!looksLikeSvg(text)) {
        out.refusal = PasteRefusal::NotSvg;
        return out;
    }
    SvgOpened read = readSvg(text, "clipboard", doc.measurer(), fonts);
    if (!read.document) {
        out.refusal = PasteRefusal::Unreadable;
        // Drops the source name in front: "clipboard: no root" becomes "no root". A message
        // without ": " is kept whole.
        out.detail = read.error.substr(
            read.error.find(": ") == std::string::npos ? 0 : read.error.find(": ") + 2);
        return out;
    }
    const Document& drawing = *read.document;
    std::vector<ArtId> art;
    // Layers and their children are both listed front to back, so both are walked backwards.
    for (std::size_t i = drawing.layerCount(); i-- > 0;) {
        const std::vector<ArtId> kids = drawing.children(drawing.layerAt(i).group);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            art.push_back(*it);
    }
    if (art.empty()) {
        out.refusal = PasteRefusal::Empty;
        return out;
    }
    ai::RealMatrix m;
    m.tx = offset.h;
    m.ty = offset.v;
    // Back to front, each put in front: the drawing's order stays.
    for (ArtId id : art) {
        const ArtId copy = doc.copyArt(drawing, id, ai::PaintOrder::AboveAll, ArtId::None);
        doc.transform(copy, m, 1, ai::kTransformObjects);
        // The last one copied is the frontmost, so inserting at the start leaves the list front to
        // back.
        out.art.insert(out.art.begin(), copy);
    }
    // Needs the copies in place, and the drawing still alive for the definitions on its page.
    settleCopiedIds(doc, out.art, &drawing.page());
    setSelection(doc, out.art);
    return out;
}

} // namespace platform
