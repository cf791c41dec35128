/*
 * Reads a text element into one string of point text with a single character style. gather walks
 * the nested spans and collects their characters, the first visible style and a fallback position;
 * collapse then normalises the white space and findFont picks a face. text joins these with the
 * matrix of its context, makes the art and stores the source element beside it. What a single
 * upright string cannot show is listed in the kept notes, which leave the drawing of it to the
 * file.
 */
#include "platform/svg/SvgReader.h"

#include <algorithm>

namespace platform::svg {

// Appends to the one `out` through the whole recursion, depth first, so characters arrive in
// reading order. Spans deeper than kMaxDepth and elements such as title add nothing.
void Reader::gather(pugi::xml_node n, const Scope& around, const Style& style, TextContent& out,
                    int depth) {
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            std::string_view s = c.value();
            // The first run with a visible character decides the style of the whole text. In a
            // text that holds two blanks and then a red tspan "Hi", the blanks are passed over and
            // red is taken.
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
        // Lines have no separator in the file: "one" and "two" would read "onetwo". The first line
        // gets no space, as there is no text before it.
        if (attribute(c, scope, kSodipodiNs, "role") == "line" && !out.text.empty())
            out.text += ' ';
        // The first tspan with an x or a y settles the position; later ones are not asked once
        // either is set.
        if (!out.x && !out.y && name == "tspan") {
            out.x = firstLength(value(c, "x"), viewport_.x);
            out.y = firstLength(value(c, "y"), viewport_.y);
        }
        gather(c, scope, childStyle, out, depth + 1);
    }
}

std::optional<double> Reader::firstLength(std::string_view list, double percent) {
    // The search for the end starts at the first character that is no separator, so leading blanks
    // do not end the number at once. "10 20 30" gives "10"; a list without a second separator is
    // passed on whole.
    const std::size_t end = list.find_first_of(" ,\t\r\n", list.find_first_not_of(" ,\t\r\n"));
    std::string_view first = list.substr(0, end);
    return parseLength(first, percent);
}

// Without preserve, line breaks vanish, tabs become spaces, runs shrink to one space and both ends
// are trimmed: two blanks, "a", a line break, a tab, a blank, "b" and a blank give "a b". With
// preserve, a break or tab becomes one space and nothing is trimmed.
std::string Reader::collapse(std::string_view s, bool preserve) {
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

int Reader::findFont(const Style& s) {
    // Also guards the lookup of the fallback face below, which would index an empty list.
    if (fonts_.size() == 0 || s.fontFamilies.empty())
        return fonts_.fallback();
    // The face of `family` nearest the style's weight and slant, or -1.
    const auto nearest = [&](std::string_view family) {
        int best = -1, bestScore = 0;
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            if (!sameFamily(faces_[i].family, family))
                continue;
            // The wrong slant costs more than any usual difference in weight. For italic 700, an
            // upright 700 face scores 1000 and an italic 400 face 300, so the italic one wins.
            // Equal scores keep the earlier face.
            const int score = (faces_[i].italic != s.italic ? 1000 : 0) +
                              std::abs(faces_[i].weight - s.fontWeight);
            if (best < 0 || score < bestScore) {
                best = static_cast<int>(i);
                bestScore = score;
            }
        }
        return best;
    };
    // A family is tried in three ways before the next one gets its turn, so the order given in the
    // file outranks a closer match further down.
    for (const std::string& family : s.fontFamilies) {
        if (const int generic = fonts_.generic(family); generic >= 0)
            return generic;
        if (const int best = nearest(family); best >= 0)
            return best;
        if (int fullName = fonts_.indexOf(family); fullName >= 0)
            return fullName;
    }
    // A bold or italic text in a missing font stays bold or italic in the
    // face that replaces it.
    const int fallback = fonts_.fallback();
    const int face = nearest(faces_[static_cast<std::size_t>(fallback)].family);
    notes_.add("replaced fonts missing from the font list by " + fonts_.at(fallback)->fullName,
               s.fontFamilies.front());
    return face >= 0 ? face : fallback;
}

void Reader::text(pugi::xml_node n, ArtId parent, const Context& ctx) {
    const Scope& scope = *ctx.scope;
    TextContent content;
    gather(n, scope, ctx.style, content, ctx.depth);
    const Style& s = content.style ? *content.style : ctx.style;
    const std::string shownText = collapse(content.text, ctx.preserveSpace);
    const std::string xText = value(n, "x"), yText = value(n, "y");
    // The position on the text element wins over the one from a tspan, and 0 stands in when
    // neither has one.
    const double x = firstLength(xText, viewport_.x).value_or(content.x.value_or(0));
    const double y = firstLength(yText, viewport_.y).value_or(content.y.value_or(0));
    const Vec2 anchor = apply(ctx.ctm, {x, y});
    const double scale = lengthScale(ctx.ctm);
    const double size = s.fontSize * scale;
    if (!finite(anchor) || !toReal(size)) {
        foreign(n, parent, ctx, true, "shapes with coordinates out of range");
        return;
    }
    // Point text stays upright: only a scale the same both ways (and the
    // page's flip) keeps its look. The file keeps the rest.
    Context here = ctx;
    const Matrix& m = ctx.ctm;
    const double tolerance = 1e-9 * scale;
    // The page flip makes an upright matrix {s, 0, 0, -s}, so a + d is 0: {2, 0, 0, -2} passes and
    // the stretched {2, 0, 0, -1} does not. A half turn, {-2, 0, 0, 2}, also sums to 0 and is
    // caught by the sign of a. The tolerance grows with the scale.
    if (std::abs(m.b) > tolerance || std::abs(m.c) > tolerance || std::abs(m.a + m.d) > tolerance ||
        !(m.a > 0))
        here.kept.push_back("the rotation, skew, stretch or mirroring of texts");
    std::vector<std::string> lost;
    // One part (Inkscape's line) shows as one string; several, or text on
    // a path, only as the file has them.
    int parts = 0;
    // A plain child counts 1, a textPath or a child with elements inside counts 2 at once. Two
    // sibling tspans thus reach 2, and the loop stops there.
    for (pugi::xml_node c = n.first_child(); c && parts < 2; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            parts += split(c.name()).local == "textPath" || c.find_child([](pugi::xml_node g) {
                return g.type() == pugi::node_element;
            })
                         ? 2
                         : 1;
    if (parts >= 2) {
        here.kept.push_back("the parts of texts (<tspan>)");
        lost.push_back("the parts of a text (<tspan>)");
    }
    // The host's texts are filled only: an outlined one shows as the file
    // draws it.
    if (s.stroke.kind != Paint::Kind::None) {
        here.kept.push_back("the outlines of texts");
        lost.push_back("the outline of a text");
    }
    if (n.find_node([](pugi::xml_node c) { return c.type() == pugi::node_comment; }))
        lost.push_back("the comments inside a text");
    // Starts behind the entries copied from ctx, which element() has already noted; they would be
    // counted twice otherwise.
    for (std::size_t i = ctx.kept.size(); i < here.kept.size(); ++i)
        notes_.add("kept as in the file, not editable: " + here.kept[i]);

    TextData t;
    t.contents = shownText;
    t.anchor = toPoint(anchor);
    t.chars.size = static_cast<ai::Real>(size);
    t.chars.baselineShift = toReal(s.baselineShift.resolve(s.fontSize) * scale).value_or(0);
    const double spacing = s.letterSpacing.resolve(s.fontSize);
    // Tracking is in thousandths of the font size: a spacing of 0.5 at size 10 gives 50. The tests
    // keep a division by zero and a value without an integer form away from lround.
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

    savedText(n, scope, ctx, spacing, size, fill, t);

    const ArtId id = doc_.newText(ai::PaintOrder::InsideOnTop, parent, t.anchor);
    // The styles must be in the document before keep() runs, because it copies them from the art
    // into the source as the state that was read.
    doc_.setTextContents(id, t.contents);
    doc_.setCharStyle(id, t.chars);
    doc_.setParaStyle(id, t.para);
    describe(id, n, scope, ctx.style, true);
    keep(id, n, here, true, std::move(lost));
}

} // namespace platform::svg
