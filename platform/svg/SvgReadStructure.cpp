/*
 * Turns the root, the groups, the layers and the saved settings of a parsed SVG tree into page
 * data and art in the document. mapRoot sets the root matrix, page height and viewport that later
 * lengths and transforms rest on, so it has to run before art is read. group, chooseChild and
 * layer make or fill a container and hand its children back to element, with a Context that
 * carries matrix, style and scope downwards. settings comes last, because it finds the current
 * layer by the ids that layer has stored.
 */
#include "platform/svg/SvgReader.h"

#include <algorithm>
#include <cmath>

namespace platform::svg {

// --- The page.

void Reader::mapRoot(pugi::xml_node root) {
    const std::string widthText = value(root, "width"), heightText = value(root, "height");
    std::vector<double> box = parseNumbers(value(root, "viewBox"));
    bool hasBox = box.size() == 4 && box[2] > 0 && box[3] > 0 &&
                  std::all_of(box.begin(), box.end(), [](double v) { return std::isfinite(v); });
    // A missing, zero, negative, infinite or NaN length counts as none (0).
    const auto positive = [](std::optional<double> length) {
        return length && *length > 0 && std::isfinite(*length) ? *length : 0.0;
    };
    const double width = positive(parseLength(widthText));
    const double height = positive(parseLength(heightText));
    // True when the page's user space maps into finite numbers.
    const auto place = [&](bool withBox) {
        // Width 200, height 100 and the view box 10 20 100 50 give sx = sy = 2. The box corner
        // (10, 20) moves to (0, 0), stays there when scaled and lands at (0, 100) after the flip.
        // With a box but without both lengths, the scale stays 1.
        double sx = 1, sy = 1, x0 = 0, y0 = 0;
        if (withBox) {
            x0 = box[0];
            y0 = box[1];
            if (width > 0 && height > 0) {
                sx = width / box[2];
                sy = height / box[3];
            }
        }
        // These are members, so a second call overwrites what the first one set. viewport_ is in
        // user units, hence the box size rather than the page size when there is a box;
        // percentages are resolved against it.
        pageHeight_ = height > 0 ? height : withBox ? box[3] : kArtboardHeight;
        viewport_ =
            withBox ? Vec2{box[2], box[3]} : Vec2{width > 0 ? width : kArtboardWidth, pageHeight_};
        root_ = Matrix{1, 0, 0, -1, 0, pageHeight_} * Matrix{sx, 0, 0, sy, 0, 0} *
                Matrix{1, 0, 0, 1, -x0, -y0};
        return finite(root_);
    };
    // A view box that maps beyond the doubles counts as none.
    if (!place(hasBox)) {
        // Cleared before the page is filled in below, which must not record a box that the matrix
        // leaves out.
        hasBox = false;
        place(false);
    }

    Page page;
    page.width = width > 0 ? width : hasBox ? box[2] : kArtboardWidth;
    page.height = pageHeight_;
    page.unit = width > 0 ? lengthUnit(widthText) : "";
    page.viewBox.reset();
    if (hasBox)
        page.viewBox = std::array<double, 4>{box[0], box[1], box[2], box[3]};
    page.userSpace = toArray(root_);
    page.root = source(root, root_, root_, false);
    // Replaces page_ as a whole, so anything stored in it earlier would be lost. read() therefore
    // calls this first and adds the markup around the drawing afterwards.
    page_ = std::move(page);
}

// --- Groups and layers.

void Reader::group(pugi::xml_node n, ArtId parent, const Context& ctx) {
    // The art is made before its children, which need it as their parent. They are added in file
    // order, each on top of the one before, which is the paint order of SVG.
    const ArtId g = doc_.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, parent);
    describe(g, n, *ctx.scope, ctx.style, false);
    const std::string_view name = local(n, *ctx.scope);
    if (name == "switch") {
        chooseChild(n, g, ctx);
    } else {
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element)
                element(c, g, ctx);
            else if (isMisc(c))
                misc(c, g);
    }
    // Without the markup, as the children have become art with sources of their own.
    keep(g, n, ctx, false);
}

// A switch draws its first child meant for every reader; the others are
// kept as they are, drawing nothing.
void Reader::chooseChild(pugi::xml_node n, ArtId parent, const Context& ctx) {
    bool chosen = false;
    for (pugi::xml_node c : n.children()) {
        if (isMisc(c))
            misc(c, parent);
        if (c.type() != pugi::node_element)
            continue;
        Scope s(c, ctx.scope);
        // empty() of a pugixml attribute means that it is absent, so requiredExtensions rules a
        // child out even when its value is blank.
        if (chosen || !c.attribute("requiredExtensions").empty() ||
            local(c, s) == "foreignObject" || local(c, s).empty()) {
            foreign(c, parent, ctx, false);
            continue;
        }
        // The chosen child is kept even where it draws nothing (a shape of
        // no size): without it, the next child would be chosen.
        const ArtId front = doc_.art(parent).firstChild;
        element(c, parent, ctx);
        // New art goes in at the front, so an unchanged firstChild shows that element() added
        // nothing.
        if (doc_.art(parent).firstChild == front)
            foreign(c, parent, ctx, false);
        chosen = true;
    }
}

void Reader::layer(pugi::xml_node n, const Context& ctx) {
    Scope scope(n, ctx.scope);
    // Index 0 is the front of the layer stack: a layer later in the file covers the earlier ones.
    // read() relies on this when it takes layerAt(0) as the layer just made.
    const LayerId id = doc_.newLayer(0);
    const std::optional<std::string> label = attribute(n, scope, kInkscapeNs, "label");
    if (label)
        doc_.setLayerTitle(id, exactString(*label, ovr(n, scope, "title")));
    Context inner;
    // Points at a local, so this context must not outlive the call.
    inner.scope = &scope;
    inner.depth = ctx.depth + 1;
    inner.style = computeStyle(n, ctx.style, "g");
    inner.ctm = within(n, ctx.ctm, Matrix{});
    inner.outer = ctx.ctm;
    inner.preserveSpace = ctx.preserveSpace;
    const ArtId group = doc_.layer(id).group;
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            element(c, group, inner);
        else if (isMisc(c))
            misc(c, group);
    doc_.setSource(group, source(n, ctx.ctm, inner.ctm, false));

    savedLayerColor(n, scope, id);
    const std::optional<std::string> insensitive = attribute(n, scope, kSodipodiNs, "insensitive");
    // A missing attribute equals neither string, which leaves the layer unlocked.
    doc_.setLayerLocked(id, insensitive == "true" || insensitive == "1");
    doc_.setLayerVisible(id, !inner.style.displayNone);
    // With duplicate ids the first layer keeps the name, as emplace does not overwrite.
    if (std::string element = value(n, "id"); !element.empty())
        layerIds_.emplace(std::move(element), id);
}

// The current layer as Inkscape names it, and the current path style.
void Reader::settings(pugi::xml_node root, const Scope& scope) {
    for (pugi::xml_node c : root.children()) {
        if (c.type() != pugi::node_element)
            continue;
        Scope s(c, &scope);
        const QName q = split(c.name());
        if (s.uri(q.prefix) == kSodipodiNs && q.local == "namedview") {
            if (std::optional<std::string> current =
                    attribute(c, s, kInkscapeNs, "current-layer")) {
                // An id that belongs to no layer leaves the document's current layer as it is.
                auto it = layerIds_.find(*current);
                if (it != layerIds_.end())
                    doc_.setCurrentLayer(it->second);
            }
        }
        if (local(c, s) != "metadata")
            continue;
        if (ovr(c, s, "role") == kCurrentPathStyle) {
            // Computed from an empty parent style, so nothing set on the root leaks in. The style
            // may sit on the metadata element itself, as here, or on a child element, as in the
            // loop below.
            doc_.setCurrentPathStyle(pathStyle(c, s, computeStyle(c, Style{}, {}), 1));
            continue;
        }
        for (pugi::xml_node m : c.children()) {
            Scope ms(m, &s);
            const QName mq = split(m.name());
            if (m.type() == pugi::node_element && ms.uri(mq.prefix) == kOvrNamespace &&
                mq.local == kCurrentPathStyle) {
                const Style style = computeStyle(m, Style{}, {});
                doc_.setCurrentPathStyle(pathStyle(m, ms, style, 1));
            }
        }
    }
}

} // namespace platform::svg
