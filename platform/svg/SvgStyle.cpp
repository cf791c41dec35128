/*
 * Turns SVG and CSS styling text into Style values: colours, paints, lengths, declaration lists
 * and a small subset of style sheets. The table kProperties is the hub: a row ties a property name
 * to its flags, its parser and the copy made for "inherit", and applyProperty, Style::inherited
 * and the name queries all work from it. StyleSheet::add stores rule blocks through
 * parseDeclarations, and matching hands them back weakest first, ready to be fed pair by pair to
 * applyProperty. Later calls override earlier ones, and some em lengths use the font size set so
 * far, so the order of calls matters.
 */
#include "platform/svg/SvgStyle.h"

#include "platform/svg/SvgGeometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace platform::svg {

namespace {

struct NamedColor {
    // In lower case, because parseColor lowers the text before it compares.
    std::string_view name;
    // Packed as 0xRRGGBB; parseColor takes it apart by shifts.
    std::uint32_t rgb;
};

// The CSS colour names.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"grey", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

// The result is a view into the same characters, so the source has to outlive it. Text that is all
// white space gives an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The length stays the same byte for byte. Callers rely on that: they test prefixes and units on
// the lowered copy and cut the original at the same offsets.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// substr stops at the end of `s`, so a text shorter than the prefix just compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Takes channels on a scale of 0 to 255 and gives 0 to 1. Clamping comes first, so 300 gives 1 and
// -20 gives 0. The arguments are doubles so that a percentage such as 50% (127.5) is not rounded
// on the way.
Rgb fromBytes(double r, double g, double b) {
    auto unit = [](double x) { return static_cast<ai::Real>(std::clamp(x, 0.0, 255.0) / 255); };
    return {unit(r), unit(g), unit(b)};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Expects the digits without '#'. Their count chooses the form, and a fourth or an eighth digit
// must be valid hex but its alpha is dropped. Times 17 doubles a digit, as f becomes ff: "f80"
// gives 255, 136, 0.
std::optional<Rgb> parseHex(std::string_view digits) {
    std::vector<int> v;
    for (char c : digits) {
        int h = hexValue(c);
        if (h < 0)
            return std::nullopt;
        v.push_back(h);
    }
    if (v.size() == 3 || v.size() == 4)
        return fromBytes(v[0] * 17, v[1] * 17, v[2] * 17);
    if (v.size() == 6 || v.size() == 8)
        return fromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
    return std::nullopt;
}

// rgb(255, 0, 0), rgb(100% 0% 0% / 50%), rgba(…).
std::optional<Rgb> parseRgbFunction(std::string_view inside) {
    // Only three channels are read. What follows them, such as an alpha, is neither checked nor
    // used.
    double channel[3];
    std::size_t i = 0;
    for (double& c : channel) {
        // Commas and spaces are skipped alike, so the old and the new syntax go through one loop.
        while (i < inside.size() &&
               (std::isspace(static_cast<unsigned char>(inside[i])) || inside[i] == ','))
            ++i;
        // The '%' test below counts on scanNumber having moved `i` past the number.
        std::optional<double> v = scanNumber(inside, i);
        if (!v)
            return std::nullopt;
        c = *v;
        if (i < inside.size() && inside[i] == '%') {
            c = c * 255 / 100;
            ++i;
        }
    }
    return fromBytes(channel[0], channel[1], channel[2]);
}

// nullopt means the text is no paint, which lets the property parsers keep the earlier value;
// "none" is a success and gives a default Paint. Colours come last, after the keywords and url(
// have been ruled out.
std::optional<Paint> parsePaint(std::string_view text) {
    text = trim(text);
    const std::string name = lower(text);
    Paint paint;
    if (name == "none" || name == "transparent")
        return paint;
    if (name == "currentcolor") {
        paint.kind = Paint::Kind::CurrentColor;
        return paint;
    }
    if (startsWith(name, "url(")) {
        const std::size_t close = text.find(')');
        if (close == std::string_view::npos)
            return std::nullopt;
        // 4 is the length of "url(". The cut is made in `text` and not in the lowered `name`,
        // because ids are case-sensitive.
        std::string_view ref = trim(text.substr(4, close - 4));
        if (ref.size() >= 2 && (ref.front() == '"' || ref.front() == '\''))
            ref = ref.substr(1, ref.size() - 2);
        paint.kind = Paint::Kind::Url;
        // The id is what follows '#'; a reference without one starts at its own end and leaves the
        // id empty. `url("#g1") red` gives the id g1 and falls back to red.
        paint.id = std::string(
            ref.substr(ref.find('#') == std::string_view::npos ? ref.size() : ref.find('#') + 1));
        // The fallback goes through this same function. One that cannot be read, or is a url
        // again, is ignored and the url paint still stands.
        if (std::string_view rest = trim(text.substr(close + 1)); !rest.empty())
            if (std::optional<Paint> fallback = parsePaint(rest);
                fallback && fallback->kind != Paint::Kind::Url) {
                paint.fallback = fallback->kind;
                paint.color = fallback->color;
            }
        return paint;
    }
    std::optional<Rgb> color = parseColor(text);
    if (!color)
        return std::nullopt;
    paint.kind = Paint::Kind::Color;
    paint.color = *color;
    return paint;
}

// A length that may be in ems (em, ex) or, with `percentIsEm`, a percentage
// of the font size.
std::optional<Length> parseEmLength(std::string_view text, bool percentIsEm) {
    text = trim(text);
    const std::string t = lower(text);
    // Cuts off a unit of that many characters and needs a whole number before it. "2rem" leaves
    // "2r", which fails here and again as a plain length.
    auto number = [&](std::size_t unit) { return parseDouble(text.substr(0, text.size() - unit)); };
    if (t.size() > 2 && t.ends_with("em"))
        if (std::optional<double> v = number(2))
            return Length{*v, true};
    // An ex counts as half an em, so 3ex is 1.5 em.
    if (t.size() > 2 && t.ends_with("ex"))
        if (std::optional<double> v = number(2))
            return Length{*v / 2, true};
    // 120% becomes 1.2 em.
    if (percentIsEm && t.size() > 1 && t.ends_with("%"))
        if (std::optional<double> v = number(1))
            return Length{*v / 100, true};
    // The false marks a length already in points, which takes no account of the font size.
    if (std::optional<double> v = parseLength(text))
        return Length{*v, false};
    return std::nullopt;
}

// Quotes are removed only when both ends carry the same one. Empty entries are dropped, so "a,,b"
// gives two names and blank text none.
std::vector<std::string> fontFamilies(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string_view name = trim(text.substr(start, comma - start));
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
            name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        if (!name.empty())
            out.emplace_back(name);
        start = comma + 1;
    }
    return out;
}

// Splits at commas and white space, and a run of them counts as one separator. One unreadable or
// negative entry voids the list, while blank text gives an empty list and not nullopt.
std::optional<std::vector<double>> parseDashes(std::string_view text) {
    std::vector<double> out;
    std::size_t start = 0;
    text = trim(text);
    while (start < text.size()) {
        std::size_t end = text.find_first_of(", \t\n\r", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start) {
            std::optional<double> v = parseLength(text.substr(start, end - start));
            // Zero is allowed: only a negative length is refused.
            if (!v || *v < 0)
                return std::nullopt;
            out.push_back(*v);
        }
        start = end + 1;
    }
    return out;
}

} // namespace

// The first character or the opening word selects the form, and names are tried last. The empty
// check comes first because front() and back() need a character.
std::optional<Rgb> parseColor(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '#')
        return parseHex(text.substr(1));
    const std::string name = lower(text);
    if ((startsWith(name, "rgb(") || startsWith(name, "rgba(")) && name.back() == ')') {
        const std::size_t open = text.find('(');
        // Takes what stands between the parentheses: in "rgb(1,2,3)" the size is 10 and `open` is
        // 3, so 5 characters are read from offset 4.
        return parseRgbFunction(text.substr(open + 1, text.size() - open - 2));
    }
    // The whole text has to equal a name. Orange, 0xffa500, splits into 255, 165 and 0.
    for (const NamedColor& c : kNamedColors)
        if (c.name == name)
            return fromBytes((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF);
    return std::nullopt;
}

namespace {

struct Unit {
    std::string_view name;
    // How many points one of this unit makes.
    double points;
};
// A px equals a pt here, so an inch is 72 px. No name ends in another, so the order of the entries
// does not matter.
constexpr Unit kUnits[] = {{"px", 1},         {"pt", 1},         {"pc", 12},
                           {"mm", 72 / 25.4}, {"cm", 72 / 2.54}, {"in", 72}};

} // namespace

// Names the unit only when a number stands before it: "12MM" gives "mm", but "admin" gives ""
// although it ends in "in". Plain numbers, percentages and ems give "" as well, which unitPoints
// turns into a factor of 1.
std::string lengthUnit(std::string_view text) {
    text = trim(text);
    const std::string t = lower(text);
    for (const Unit& u : kUnits)
        if (t.size() > u.name.size() && t.ends_with(u.name) &&
            parseDouble(text.substr(0, text.size() - u.name.size())))
            return std::string(u.name);
    return "";
}

// Expects lower case, as lengthUnit returns it. Unknown names and "" count as points, just as
// parseLength reads a bare number.
double unitPoints(std::string_view unit) {
    for (const Unit& u : kUnits)
        if (u.name == unit)
            return u.points;
    return 1;
}

// The result is in points: "10mm" gives 10 * 72 / 25.4, about 28.35. `percent` is what 100% stands
// for, so "25%" with 200 gives 50, and without a value for it a percentage fails.
std::optional<double> parseLength(std::string_view text, std::optional<double> percent) {
    text = trim(text);
    const std::string t = lower(text);
    // A text that ends like a unit but has no number before it falls through to the tests below
    // and fails there.
    for (const Unit& u : kUnits)
        if (t.size() > u.name.size() && t.ends_with(u.name))
            if (std::optional<double> v = parseDouble(text.substr(0, text.size() - u.name.size())))
                return *v * u.points;
    if (t.size() > 1 && t.back() == '%') {
        std::optional<double> v = parseDouble(text.substr(0, text.size() - 1));
        if (v && percent)
            return *v / 100 * *percent;
        return std::nullopt;
    }
    return parseDouble(text);
}

namespace {

// One property's value as the parsers see it: trimmed, and in lower case for
// keywords.
struct Value {
    // A view into the caller's text, so a parser has to copy whatever the style keeps.
    std::string_view text;
    std::string keyword;
};

using Parser = void (*)(Style&, const Style& parent, const Value&);
using Copier = void (*)(Style&, const Style& from);

// The member is a template argument, so each instance is a plain function that fits Copier and can
// stand in the constexpr table.
template <auto Member> void copyField(Style& to, const Style& from) {
    to.*Member = from.*Member;
}

// One row of the table that drives the styling. A parser is also given the parent's style because
// sizes in ems and weights such as "bolder" are relative to it.
struct Property {
    std::string_view name;
    bool inherited; // a child starts from its parent's value
    bool attribute; // may also be given as a presentation attribute
    bool held;      // the document holds it in its path and text styles
    Parser parse;   // leaves the style as it was when the value does not parse
    Copier take;    // what "inherit" copies; nothing for the effects
};

// An unreadable paint changes nothing, so a valid value applied earlier stays in force.
void parseFill(Style& s, const Style&, const Value& v) {
    if (std::optional<Paint> p = parsePaint(v.text))
        s.fill = *p;
}

void parseStroke(Style& s, const Style&, const Value& v) {
    if (std::optional<Paint> p = parsePaint(v.text))
        s.stroke = *p;
}

void parseColorProperty(Style& s, const Style&, const Value& v) {
    if (std::optional<Rgb> c = parseColor(v.text))
        s.color = *c;
}

// Ems use s.fontSize as it stands at this call, so font-size has to be applied first: at size 10,
// "2em" gives 20. Zero is accepted, a negative width is not.
void parseStrokeWidth(Style& s, const Style&, const Value& v) {
    if (std::optional<Length> l = parseEmLength(v.text, false); l && l->value >= 0)
        s.strokeWidth = l->resolve(s.fontSize);
}

// A keyword among `names`, or the value left as it was.
template <typename T, std::size_t N>
void keyword(T& field, const Value& v, const std::pair<std::string_view, T> (&names)[N]) {
    // `v.keyword` is already lowered, so the names in the tables must be in lower case.
    for (const auto& [name, value] : names)
        if (v.keyword == name) {
            field = value;
            return;
        }
}

void parseCap(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, ai::LineCap> kNames[] = {
        {"butt", ai::LineCap::Butt},
        {"round", ai::LineCap::Round},
        {"square", ai::LineCap::Projecting}};
    keyword(s.cap, v, kNames);
}

// "miter-clip" and "arcs" are drawn as plain miter joins.
void parseJoin(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, ai::LineJoin> kNames[] = {
        {"miter", ai::LineJoin::Miter},
        {"miter-clip", ai::LineJoin::Miter},
        {"arcs", ai::LineJoin::Miter},
        {"round", ai::LineJoin::Round},
        {"bevel", ai::LineJoin::Bevel}};
    keyword(s.join, v, kNames);
}

void parseMiterLimit(Style& s, const Style&, const Value& v) {
    if (std::optional<double> d = parseDouble(v.text))
        s.miterLimit = *d;
}

// "none" and a blank value both leave no dashes, while an unreadable list keeps the earlier ones.
void parseDashArray(Style& s, const Style&, const Value& v) {
    if (v.keyword == "none")
        s.dash.clear();
    else if (std::optional<std::vector<double>> d = parseDashes(v.text))
        s.dash = *d;
}

// Unlike a width, an offset may be negative. Its ems too use the font size set so far.
void parseDashOffset(Style& s, const Style&, const Value& v) {
    if (std::optional<Length> l = parseEmLength(v.text, false))
        s.dashOffset = l->resolve(s.fontSize);
}

void parseFillRule(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, bool> kNames[] = {{"evenodd", true},
                                                                   {"nonzero", false}};
    keyword(s.evenOdd, v, kNames);
}

// A list without a single name counts as no value, so the earlier families stay.
void parseFontFamily(Style& s, const Style&, const Value& v) {
    if (std::vector<std::string> f = fontFamilies(v.text); !f.empty())
        s.fontFamilies = std::move(f);
}

// Relative sizes use the parent's font size and not the one in `s`. With a parent at 12, "150%"
// gives 18 however often font-size is applied, where s.fontSize would compound.
void parseFontSize(Style& s, const Style& parent, const Value& v) {
    if (std::optional<Length> l = parseEmLength(v.text, true))
        s.fontSize = l->resolve(parent.fontSize);
}

// The relative keywords move 300 from the parent's weight and stay within 100 to 900: "bolder"
// takes 400 to 700, and 700 to 900. Numbers outside 1 to 1000 are ignored, and a fraction is cut
// off.
void parseFontWeight(Style& s, const Style& parent, const Value& v) {
    if (v.keyword == "normal")
        s.fontWeight = 400;
    else if (v.keyword == "bold")
        s.fontWeight = 700;
    else if (v.keyword == "bolder")
        s.fontWeight = std::min(900, parent.fontWeight + 300);
    else if (v.keyword == "lighter")
        s.fontWeight = std::max(100, parent.fontWeight - 300);
    else if (std::optional<double> d = parseDouble(v.text); d && *d >= 1 && *d <= 1000)
        s.fontWeight = static_cast<int>(*d);
}

void parseFontStyle(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, bool> kNames[] = {
        {"normal", false}, {"italic", true}, {"oblique", true}};
    keyword(s.italic, v, kNames);
}

void parseTextAnchor(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, ai::Justification> kNames[] = {
        {"start", ai::Justification::Left},
        {"middle", ai::Justification::Center},
        {"end", ai::Justification::Right}};
    keyword(s.anchor, v, kNames);
}

// Stored with its ems unresolved, so font-size may still be applied afterwards.
void parseLetterSpacing(Style& s, const Style&, const Value& v) {
    if (v.keyword == "normal")
        s.letterSpacing = {};
    else if (std::optional<Length> l = parseEmLength(v.text, false))
        s.letterSpacing = *l;
}

// "collapse" is treated as hidden.
void parseVisibility(Style& s, const Style&, const Value& v) {
    static constexpr std::pair<std::string_view, bool> kNames[] = {
        {"visible", false}, {"hidden", true}, {"collapse", true}};
    keyword(s.hidden, v, kNames);
}

// Every keyword other than "none" clears the flag, so a later "inline" undoes an earlier "none".
void parseDisplay(Style& s, const Style&, const Value& v) {
    s.displayNone = v.keyword == "none";
}

// "sub" and "super" are fixed parts of the font size: at size 10 they shift by -2 and 3.3.
// Percentages turn into ems, so "50%" is 0.5 em, and the value is stored unresolved.
void parseBaselineShift(Style& s, const Style&, const Value& v) {
    if (v.keyword == "baseline")
        s.baselineShift = {};
    else if (v.keyword == "sub")
        s.baselineShift = {-0.2, true};
    else if (v.keyword == "super")
        s.baselineShift = {0.33, true};
    else if (std::optional<Length> l = parseEmLength(v.text, true))
        s.baselineShift = *l;
}

// 0 … 1, or a percentage.
std::optional<double> parseOpacity(const Value& v) {
    // The '%' has to go before parsing because parseDouble takes the whole text or nothing. "50%"
    // gives 0.5, and 1.7 is clamped to 1.
    std::optional<double> d = v.text.ends_with('%')
                                  ? parseDouble(v.text.substr(0, v.text.size() - 1))
                                  : parseDouble(v.text);
    if (d && v.text.ends_with('%'))
        *d /= 100;
    if (d && std::isfinite(*d))
        return std::clamp(*d, 0.0, 1.0);
    return std::nullopt;
}

template <double Style::*Member> void parseOpacityOf(Style& s, const Style&, const Value& v) {
    if (std::optional<double> d = parseOpacity(v))
        s.*Member = *d;
}

// Effects the document cannot draw, noted by name (the three marker
// properties and their shorthand as "marker").
template <const std::string_view& Effect> void parseEffect(Style& s, const Style&, const Value& v) {
    // An effect is noted once, so marker-start and marker-end together leave a single "marker". An
    // empty value adds nothing.
    if (v.keyword != "none" && !v.keyword.empty() &&
        std::find(s.effects.begin(), s.effects.end(), Effect) == s.effects.end())
        s.effects.emplace_back(Effect);
}

// Fills the `take` slot of the effect rows, so that callers can call it without a null test.
void takeNothing(Style&, const Style&) {}

// parseEffect takes these by reference as template arguments, which needs named objects with
// static storage; string literals cannot be used there.
constexpr std::string_view kClipPath = "clip-path", kMask = "mask", kFilter = "filter",
                           kMarker = "marker";

// The flags stand in the order inherited, attribute, held. Names must be unique and in lower case,
// since findProperty compares exactly and returns the first match. The shorthand "marker" is the
// one row that is not a presentation attribute.
constexpr Property kProperties[] = {
    {"fill", true, true, true, parseFill, copyField<&Style::fill>},
    {"stroke", true, true, true, parseStroke, copyField<&Style::stroke>},
    {"color", true, true, false, parseColorProperty, copyField<&Style::color>},
    {"stroke-width", true, true, true, parseStrokeWidth, copyField<&Style::strokeWidth>},
    {"stroke-linecap", true, true, true, parseCap, copyField<&Style::cap>},
    {"stroke-linejoin", true, true, true, parseJoin, copyField<&Style::join>},
    {"stroke-miterlimit", true, true, true, parseMiterLimit, copyField<&Style::miterLimit>},
    {"stroke-dasharray", true, true, true, parseDashArray, copyField<&Style::dash>},
    {"stroke-dashoffset", true, true, true, parseDashOffset, copyField<&Style::dashOffset>},
    {"fill-rule", true, true, true, parseFillRule, copyField<&Style::evenOdd>},
    {"font-family", true, true, true, parseFontFamily, copyField<&Style::fontFamilies>},
    {"font-size", true, true, true, parseFontSize, copyField<&Style::fontSize>},
    {"font-weight", true, true, true, parseFontWeight, copyField<&Style::fontWeight>},
    {"font-style", true, true, true, parseFontStyle, copyField<&Style::italic>},
    {"text-anchor", true, true, true, parseTextAnchor, copyField<&Style::anchor>},
    {"letter-spacing", true, true, true, parseLetterSpacing, copyField<&Style::letterSpacing>},
    {"visibility", true, true, true, parseVisibility, copyField<&Style::hidden>},
    {"fill-opacity", true, true, false, parseOpacityOf<&Style::fillOpacity>,
     copyField<&Style::fillOpacity>},
    {"stroke-opacity", true, true, false, parseOpacityOf<&Style::strokeOpacity>,
     copyField<&Style::strokeOpacity>},
    {"display", false, true, true, parseDisplay, copyField<&Style::displayNone>},
    {"opacity", false, true, false, parseOpacityOf<&Style::opacity>, copyField<&Style::opacity>},
    {"baseline-shift", false, true, true, parseBaselineShift, copyField<&Style::baselineShift>},
    {"clip-path", false, true, false, parseEffect<kClipPath>, takeNothing},
    {"mask", false, true, false, parseEffect<kMask>, takeNothing},
    {"filter", false, true, false, parseEffect<kFilter>, takeNothing},
    {"marker-start", false, true, false, parseEffect<kMarker>, takeNothing},
    {"marker-mid", false, true, false, parseEffect<kMarker>, takeNothing},
    {"marker-end", false, true, false, parseEffect<kMarker>, takeNothing},
    {"marker", false, false, false, parseEffect<kMarker>, takeNothing},
};

// The result points into the static table and stays valid. It is null for an unknown name, which
// callers have to test.
const Property* findProperty(std::string_view name) {
    for (const Property& p : kProperties)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace

// Gives the style a child element starts from: a full copy, with the rows not marked inherited set
// back to their initial values. A parent at opacity 0.5 thus hands on its fill, but the child
// begins with the default opacity.
Style Style::inherited() const {
    Style child = *this;
    // A default Style supplies the initial values, and is built once for all calls.
    static const Style initial;
    for (const Property& p : kProperties)
        if (!p.inherited)
            p.take(child, initial);
    // The effect rows copy nothing in the loop above, so without this a child would also report
    // its parent's clip or filter.
    child.effects.clear();
    return child;
}

// `name` must be in lower case, as parseDeclarations gives it; unknown names are ignored. `parent`
// should be the parent's own style and not its inherited() copy, or "opacity: inherit" would find
// the initial value instead of the parent's.
void applyProperty(Style& s, const Style& parent, std::string_view name, std::string_view raw) {
    const Property* p = findProperty(name);
    if (!p)
        return;
    Value v{trim(raw), {}};
    v.keyword = lower(v.text);
    // Handled before the parser is called, so no parser has to know the word.
    if (v.keyword == "inherit")
        p->take(s, parent);
    else
        p->parse(s, parent, v);
}

// False for an unknown name, and for "marker", which is read only from CSS declarations.
bool isPresentationAttribute(std::string_view name) {
    const Property* p = findProperty(name);
    return p && p->attribute;
}

// An unknown name counts as not held.
bool heldByDocument(std::string_view name) {
    const Property* p = findProperty(name);
    return p && p->held;
}

// Pairs come in source order with duplicates kept, so applying them in turn lets the last one win.
// A piece without a colon or a name is skipped, but an empty value is kept. Names are lowered, not
// checked against the table.
std::vector<std::pair<std::string, std::string>> parseDeclarations(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    while (start < text.size()) {
        // A ';' inside quotes or parentheses does not end the declaration.
        std::size_t end = start;
        // Zero outside quotes, otherwise the quote character that has to close them, so an
        // apostrophe within double quotes ends nothing.
        char quote = 0;
        int depth = 0;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                // Held at zero, since after a stray ')' a negative depth would keep the next ';'
                // from ending the declaration.
                depth = std::max(0, depth - 1);
            } else if (c == ';' && depth == 0) {
                break;
            }
        }
        std::string_view declaration = text.substr(start, end - start);
        // Steps over the ';'. At the end of the text it goes past the size and ends the loop, so
        // the last declaration needs no semicolon.
        start = end + 1;
        // The first colon divides name from value; later ones, as in an absolute URL, stay in the
        // value.
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view value = trim(declaration.substr(colon + 1));
        // The mark is cut off because the parsers would refuse it as part of the value: "red
        // !important" becomes "red".
        if (const std::size_t bang = value.rfind('!');
            bang != std::string_view::npos && lower(trim(value.substr(bang + 1))) == "important")
            value = trim(value.substr(0, bang));
        std::string name = lower(trim(declaration.substr(0, colon)));
        if (!name.empty())
            out.emplace_back(std::move(name), std::string(value));
    }
    return out;
}

// Adds to what earlier calls stored. Comments are removed first, then each block is cut out and
// parsed, then its selectors are split. A selector is kept when it consists of an element, classes
// and an id on one element; another kind is skipped and makes the result false, while its
// neighbours in the list still count.
bool StyleSheet::add(std::string_view css) {
    std::string text;
    for (std::size_t i = 0; i < css.size(); ++i) {
        if (css.substr(i, 2) == "/*") {
            const std::size_t end = css.find("*/", i + 2);
            // Lands on the closing '/', which the loop's ++i steps over. An unclosed comment runs
            // to the end of the text.
            i = end == std::string_view::npos ? css.size() : end + 1;
            // The space keeps the words on either side of a comment from joining into one.
            text += ' ';
        } else {
            text += css[i];
        }
    }
    // Bytes from 0x80 up belong to UTF-8 characters and count as name characters, so such names
    // stay whole.
    auto isName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    bool allKept = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string::npos)
            break;
        std::string_view prelude = trim(std::string_view(text).substr(i, open - i));
        // The block ends at its matching brace (at-rules hold nested blocks).
        std::size_t close = open + 1;
        for (int depth = 1; close < text.size() && depth > 0; ++close)
            depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
        // The loop leaves `close` one past the matching brace, hence the 2: in "a{b}" `open` is 1
        // and `close` is 4, so the block is one character long.
        const std::string_view block = std::string_view(text).substr(open + 1, close - open - 2);
        i = close;
        if (startsWith(prelude, "@")) {
            // A statement such as @import has no block and so ends up in front of the next rule.
            // In "@import x; rect" the selector is what follows the last semicolon.
            const std::size_t semicolon = prelude.rfind(';');
            if (semicolon == std::string_view::npos)
                continue; // @media and the like: their rules are left out
            prelude = trim(prelude.substr(semicolon + 1));
        }
        // The block is stored once and its selectors share it by index: "rect, .big" makes two
        // rules with the same index. An index, unlike a pointer, still holds when declarations_
        // grows.
        const std::size_t index = declarations_.size();
        declarations_.push_back(parseDeclarations(block));
        std::size_t start = 0;
        // With <= an empty prelude, or the end after a trailing comma, still counts as one empty
        // selector, which is not simple.
        while (start <= prelude.size()) {
            std::size_t comma = prelude.find(',', start);
            if (comma == std::string_view::npos)
                comma = prelude.size();
            std::string_view selector = trim(prelude.substr(start, comma - start));
            start = comma + 1;
            Rule rule;
            rule.declarations = index;
            std::size_t k = 0;
            // An element left empty also matches any element, so ".big" and "*.big" select the
            // same.
            if (k < selector.size() && selector[k] == '*') {
                rule.element = "*";
                ++k;
            }
            while (k < selector.size() && isName(selector[k]))
                rule.element += selector[k++];
            bool simple = !selector.empty();
            while (simple && k < selector.size()) {
                // Each further part needs '.' or '#' and then a name. A space, '>', ':' or '['
                // arrives here as `kind` and rules the selector out.
                const char kind = selector[k++];
                std::string name;
                while (k < selector.size() && isName(selector[k]))
                    name += selector[k++];
                if (name.empty() || (kind != '.' && kind != '#'))
                    simple = false;
                else if (kind == '.')
                    rule.classes.push_back(name);
                else
                    rule.id = name;
            }
            if (!simple) {
                allKept = false;
                continue;
            }
            // Packs the CSS ranking into one number: "rect.big#x" gets 100 + 10 + 1 = 111, ".big"
            // 10, and "*" nothing.
            rule.specificity = (rule.id.empty() ? 0 : 100) +
                               10 * static_cast<int>(rule.classes.size()) +
                               (rule.element.empty() || rule.element == "*" ? 0 : 1);
            rules_.push_back(std::move(rule));
        }
    }
    return allKept;
}

// `classes` is the raw class attribute, split at white space. The blocks come back weakest first,
// so applying them front to back lets the strongest have the last word.
std::vector<const StyleSheet::Declarations*> StyleSheet::matching(std::string_view element,
                                                                  std::string_view id,
                                                                  std::string_view classes) const {
    std::vector<std::string_view> own;
    for (std::size_t start = 0; start < classes.size();) {
        std::size_t end = classes.find_first_of(" \t\n\r", start);
        if (end == std::string_view::npos)
            end = classes.size();
        if (end > start)
            own.push_back(classes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const Rule*> found;
    for (const Rule& r : rules_) {
        // Names are compared exactly, letter case included.
        if (!r.element.empty() && r.element != "*" && r.element != element)
            continue;
        if (!r.id.empty() && r.id != id)
            continue;
        // The rule's classes must all be among the element's. A rule without classes passes, as
        // all_of is true for an empty range.
        if (!std::all_of(r.classes.begin(), r.classes.end(), [&](const std::string& c) {
                return std::find(own.begin(), own.end(), c) != own.end();
            }))
            continue;
        found.push_back(&r);
    }
    // The sort has to be stable so that rules of equal specificity stay in the order they were
    // added and the later one wins. "rect" (1) comes before ".big" (10) wherever they stand in the
    // sheet.
    std::stable_sort(found.begin(), found.end(),
                     [](const Rule* a, const Rule* b) { return a->specificity < b->specificity; });
    std::vector<const Declarations*> out;
    // These point into the sheet's own storage: use them while it lives and before the next add. A
    // block appears twice when two of its selectors match.
    for (const Rule* r : found)
        out.push_back(&declarations_[r->declarations]);
    return out;
}

} // namespace platform::svg
