/*
 * Brings back exact host values that plain SVG shows only approximately, from the extra attributes
 * read through ovr. For names, fonts, paints, anchors, text contents, tracking and layer colours,
 * the saved value is turned into its visible form and used if that still agrees with the element;
 * otherwise an edit made elsewhere wins. Tags, overprint, leading and indents are taken without
 * such a comparison. describe and savedLayerColor write to doc_, while the other saved… methods
 * refine a style or text record that the caller has first filled from the visible attributes.
 */
#include "platform/svg/SvgReader.h"

#include "platform/svg/ScreenColor.h"

namespace platform::svg {

namespace {

// What the screen shows of a host colour; nothing when it is not painted.
std::optional<std::array<std::uint8_t, 3>> shown(bool painted, const ai::Color& color) {
    // An unpainted colour and one of kind None both give nothing, so they compare equal to an
    // absent visible paint.
    if (!painted || color.kind == ai::ColorTag::None)
        return std::nullopt;
    return bytes(toScreenRgb(color));
}

// The same form for the visible side. Comparing bytes lets an exact colour survive as long as it
// looks the same on the screen.
std::optional<std::array<std::uint8_t, 3>> shown(const std::optional<Rgb>& visible) {
    if (!visible)
        return std::nullopt;
    return bytes(*visible);
}

// Matches whole words between single spaces: "stroke" is found in "fill stroke" but not in
// "stroke-width".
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

} // namespace

// Name, tags and user attributes of any art.
void Reader::describe(ArtId id, pugi::xml_node n, const Scope& scope, const Style& style,
                      bool leaf) {
    // The editor's label wins over the host's copy of the name when they
    // differ: it was renamed there.
    std::optional<std::string> label = attribute(n, scope, kInkscapeNs, "label");
    const std::optional<std::string> saved = ovr(n, scope, "name");
    if (label)
        doc_.setName(id, exactString(*label, saved));
    else if (std::optional<std::string> name = saved ? decode(*saved) : std::nullopt)
        doc_.setName(id, *name);
    else if (!n.attribute("data-name").empty())
        doc_.setName(id, value(n, "data-name"));
    if (std::optional<std::string> tags = ovr(n, scope, "tags")) {
        std::size_t start = 0;
        // Pairs are parted by ';' and each is cut at its first '='. Decoding comes after the
        // cutting, so a separator that appears through decoding splits nothing. In "a=1;b" the
        // second tag gets an empty value.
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
    // The hidden bit follows the element as it is now, not the saved number. style.hidden counts
    // on leaves alone, displayNone on groups as well.
    const bool hidden = style.displayNone || (leaf && style.hidden);
    user = (user & ~ai::kArtHidden) | (hidden ? ai::kArtHidden : 0);
    if (user != 0)
        doc_.setUserAttr(id, ~0, user);
}

// What a saved string became, or its exact bytes when they still show as that.
std::string Reader::exactString(const std::string& visible,
                                const std::optional<std::string>& encoded) {
    if (encoded)
        if (std::optional<std::string> d = decode(*encoded); d && visibleString(*d) == visible)
            return *d;
    return visible;
}

// Seven numbers make one segment: anchor, incoming control, outgoing control as x and y, then the
// corner flag. The parts carry no style; made applies one to them all.
std::optional<std::vector<PathData>> Reader::savedSubpaths(pugi::xml_node n,
                                                           const Scope& scope) const {
    const std::optional<std::string> text = ovr(n, scope, "segments");
    const std::optional<std::string> closed = ovr(n, scope, "closed");
    if (!text || !closed)
        return std::nullopt;
    // Subpaths are parted by ';', their closed flags by spaces.
    std::vector<PathData> out;
    std::size_t from = 0, flag = 0;
    for (;;) {
        // std::min turns npos into the text's length, so the last part needs no case of its own.
        const std::size_t end = std::min(text->find(';', from), text->size());
        std::optional<std::vector<ai::Real>> v =
            parseReals(std::string_view(*text).substr(from, end - from));
        // An empty list passes the test for sevens, which is how a path without points comes back.
        if (!v || v->size() % 7 != 0 || v->size() / 7 > kMaxSegments)
            return std::nullopt;
        PathData& part = out.emplace_back();
        for (std::size_t i = 0; i < v->size(); i += 7) {
            const ai::Real* s = v->data() + i;
            part.segments.push_back({{s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, s[6] != 0});
        }
        const std::size_t flagEnd = std::min(closed->find(' ', flag), closed->size());
        const std::string_view word = std::string_view(*closed).substr(flag, flagEnd - flag);
        if (word != "true" && word != "false")
            return std::nullopt;
        part.closed = word == "true";
        flag = flagEnd + 1;
        // At the last part, flag lies past the end only if no closed word is left over; a surplus
        // word rejects the whole record.
        if (end == text->size())
            return flag > closed->size() ? std::optional(std::move(out)) : std::nullopt;
        from = end + 1;
    }
}

// The saved font by its full name, while the text still asks for its face.
int Reader::findFontOrSaved(pugi::xml_node n, const Scope& scope, const Style& s) {
    if (std::optional<std::string> saved = ovr(n, scope, "font"))
        if (std::optional<std::string> name = decode(*saved)) {
            const int index = fonts_.indexOf(*name);
            const FontFace face = splitFontName(*name);
            // The font must be present and must agree with the first family asked for, the weight
            // and the slant. If the text was restyled since, the ordinary search decides.
            if (index >= 0 && !s.fontFamilies.empty() &&
                sameFamily(visibleString(face.family), s.fontFamilies.front()) &&
                face.weight == s.fontWeight && face.italic == s.italic)
                return index;
        }
    return findFont(s);
}

// `which` is both the attribute holding the colour and the word looked up in the "paint" flags.
// The caller must have set painted and color from the visible paint, since they stand when nothing
// here applies.
void Reader::savedPaint(pugi::xml_node n, const Scope& scope, const char* which,
                        const std::optional<Rgb>& visible, bool& painted, ai::Color& color) const {
    std::optional<ai::Color> saved;
    if (std::optional<std::string> c = ovr(n, scope, which))
        saved = parseColorText(*c);
    if (!saved)
        return;
    const std::optional<std::string> flags = ovr(n, scope, "paint");
    const bool savedPainted = flags ? hasWord(*flags, which) : painted;
    // Also true when both sides show nothing, so an unpainted object gets its stored colour back.
    if (shown(savedPainted, *saved) == shown(visible)) {
        painted = savedPainted;
        color = *saved;
    } else if (!visible) {
        color = *saved; // no longer painted: the colour is kept
    }
}

void Reader::savedOverprint(pugi::xml_node n, const Scope& scope, ai::PathStyle& ps) const {
    if (std::optional<std::string> o = ovr(n, scope, "overprint")) {
        ps.fill.overprint = hasWord(*o, "fill");
        ps.stroke.overprint = hasWord(*o, "stroke");
    }
}

// A negative saved width has no SVG counterpart, so it is restored only where the visible width is
// 0. The visible width must be set before this call.
void Reader::savedStrokeWidth(pugi::xml_node n, const Scope& scope, ai::PathStyle& ps) const {
    if (std::optional<std::string> w = ovr(n, scope, "stroke-width"))
        if (std::optional<ai::Real> v = parseReal(*w); v && *v < 0 && ps.stroke.width == 0)
            ps.stroke.width = *v;
}

void Reader::savedText(pugi::xml_node n, const Scope& scope, const Context& ctx, double spacing,
                       double size, const std::optional<Rgb>& fill, TextData& t) const {
    const std::string xText = value(n, "x"), yText = value(n, "y");
    const double scale = lengthScale(ctx.ctm);
    const std::optional<Matrix> toLocal = inverse(ctx.ctm);
    if (std::optional<std::string> a = ovr(n, scope, "anchor"))
        if (std::optional<std::vector<ai::Real>> v = parseReals(*a);
            toLocal && v && v->size() == 2) {
            const Vec2 at = apply(*toLocal, {(*v)[0], (*v)[1]});
            // The saved page position is mapped into the element's space and compared as formatted
            // text, so any change of x or y, or of the transform's effect on them, keeps the
            // visible anchor.
            if (xText == number(at.x) && yText == number(at.y))
                t.anchor = {(*v)[0], (*v)[1]};
        }
    if (std::optional<std::string> c = ovr(n, scope, "contents"))
        t.contents = exactString(t.contents, c);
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
}

// The saved colour while Inkscape's highlight colour still shows it.
void Reader::savedLayerColor(pugi::xml_node n, const Scope& scope, LayerId id) {
    const std::optional<std::string> highlight =
        attribute(n, scope, kInkscapeNs, "highlight-color");
    const std::optional<Rgb> visible = highlight ? parseColor(*highlight) : std::nullopt;
    std::optional<std::vector<ai::Real>> exactColor;
    if (std::optional<std::string> c = ovr(n, scope, "color"))
        exactColor = parseReals(*c);
    if (exactColor && exactColor->size() == 3) {
        const Rgb c{(*exactColor)[0], (*exactColor)[1], (*exactColor)[2]};
        // Without a readable highlight colour there is nothing to contradict the saved one, so it
        // is used. If neither exists, the layer's colour is left alone.
        if (!visible || bytes(*visible) == bytes(c))
            doc_.setLayerColor(id, c);
        else
            doc_.setLayerColor(id, *visible);
    } else if (visible) {
        doc_.setLayerColor(id, *visible);
    }
}

} // namespace platform::svg
