/*
 * Turns document values into the text an SVG file carries and reads such text back: numbers,
 * colours, percent-encoded strings, font names, path data and transforms. The parsers share
 * parseWhole and words, and give nullopt when one part is bad, so no half-read value gets out.
 * String handling rests on decodeUtf8, which visibleString and encode walk through in step so that
 * they agree on what is a valid character. Path data is built in one function that sends each
 * point through a Matrix; a page height is just one such matrix.
 */
#include "platform/svg/SvgShared.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace platform::svg {

namespace {

// One character of UTF-8: its code point and byte count, or a count of 0 for
// a byte that starts no valid character (overlong forms and surrogates too).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// `i` must lie inside `s`. The lead byte gives the length, each further byte adds six bits, and
// the range test at the end refuses what the bit pattern alone lets through. For C3 A9 the lead
// leaves 3, and 3 << 6 | 0x29 gives 0xE9.
Decoded decodeUtf8(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80)
        return {c, 1};
    // 0x80 to 0xC1 get 0: continuation bytes start nothing, and C0 and C1 could only start
    // overlong forms.
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > s.size())
        return {};
    char32_t code = c & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code point that needs each length, indexed by that length, so E0 80 80 (code 0)
    // fails as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

bool isControl(char32_t code) {
    return code < 0x20 || code == 0x7F;
}

// These two are well-formed UTF-8, so decodeUtf8 lets them pass and its callers test for them.
bool isNonCharacter(char32_t code) {
    return code == 0xFFFE || code == 0xFFFF;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// "+1" is a number in SVG; from_chars takes no plus sign.
std::string_view withoutPlus(std::string_view text) {
    // The sign stays when a minus follows, or "+-1" would be read as -1.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

// The end pointer has to reach the end of the text, so "12px" and "12 " fail where from_chars
// alone would give 12. A value out of range for T fails through `ec`.
template <typename T> std::optional<T> parseWhole(std::string_view text) {
    text = withoutPlus(text);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    // from_chars takes "nan" and "inf", which no saved coordinate holds.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The views point into `text` and live no longer than its characters. Runs of white space separate
// once, so no word is empty.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The size test comes first because std::equal is given no end for `b`.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string number(double x) {
    float value = static_cast<float>(x);
    // Tested after the narrowing, because the float is what gets written.
    if (!std::isfinite(value))
        value = 0;
    return exact(value);
}

std::string exact(ai::Real x) {
    return shortestText(x);
}

std::optional<ai::Real> parseReal(std::string_view text) {
    return parseWhole<ai::Real>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseWhole<double>(text);
}

// Blank text gives an empty list, not nullopt. Only white space separates, so "1,2" is one bad
// word and voids the list.
std::optional<std::vector<ai::Real>> parseReals(std::string_view text) {
    std::vector<ai::Real> out;
    for (std::string_view word : words(text)) {
        std::optional<ai::Real> value = parseReal(word);
        if (!value)
            return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

// An invalid byte is replaced alone and the walk goes on at the next one, so a broken sequence
// does not swallow valid text: C3 41 gives U+FFFD and then "A".
std::string visibleString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = decodeUtf8(text, i);
        if (d.length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (isControl(d.code))
            out += ' ';
        else if (isNonCharacter(d.code))
            out += kReplacement;
        else
            out.append(text.substr(i, d.length));
        i += d.length;
    }
    return out;
}

// Escapes what visibleString would alter, and '%' itself so that decode can give back the same
// bytes. With ';' reserved, "a;b%" becomes "a%3Bb%25".
std::string encode(std::string_view text, std::string_view reserved) {
    std::string out;
    auto escape = [&](std::string_view bytes) {
        for (unsigned char c : bytes) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        Decoded d = decodeUtf8(text, i);
        std::size_t length = d.length == 0 ? 1 : d.length;
        std::string_view bytes = text.substr(i, length);
        // Only ASCII can be reserved: the cast to char would cut a larger code point down to an
        // unrelated byte.
        if (d.length == 0 || isControl(d.code) || isNonCharacter(d.code) || d.code == '%' ||
            (d.code < 0x80 && reserved.find(static_cast<char>(d.code)) != std::string_view::npos))
            escape(bytes);
        else
            out.append(bytes);
        i += length;
    }
    return out;
}

// The result is raw bytes and need not be valid UTF-8. An incomplete or non-hex escape fails the
// whole text.
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be present: in "a%4" `i` is 1, and 3 >= 3 refuses it.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The tag decides which member is read. parseColorText fills the same member for the same word, so
// the two have to change together.
std::string colorText(const ai::Color& color) {
    switch (color.kind) {
    case ai::ColorTag::Gray:
        return "gray " + exact(color.g.gray);
    case ai::ColorTag::Three:
        return "rgb " + exact(color.rgb.red) + " " + exact(color.rgb.green) + " " +
               exact(color.rgb.blue);
    case ai::ColorTag::Four:
        return "cmyk " + exact(color.f.cyan) + " " + exact(color.f.magenta) + " " +
               exact(color.f.yellow) + " " + exact(color.f.black);
    case ai::ColorTag::None:
        break;
    }
    return "none";
}

// The count of numbers must fit the word: "rgb 1 0" and "none 0" both fail. The words are matched
// in lower case only, and values are not clamped.
std::optional<ai::Color> parseColorText(std::string_view text) {
    std::vector<std::string_view> w = words(text);
    if (w.empty())
        return std::nullopt;
    std::vector<ai::Real> values;
    for (std::size_t i = 1; i < w.size(); ++i) {
        std::optional<ai::Real> v = parseReal(w[i]);
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    ai::Color c;
    if (w[0] == "gray" && values.size() == 1) {
        c.kind = ai::ColorTag::Gray;
        c.g.gray = values[0];
    } else if (w[0] == "rgb" && values.size() == 3) {
        c.kind = ai::ColorTag::Three;
        c.rgb = {values[0], values[1], values[2]};
    } else if (w[0] == "cmyk" && values.size() == 4) {
        c.kind = ai::ColorTag::Four;
        c.f = {values[0], values[1], values[2], values[3]};
    } else if (w[0] == "none" && values.empty()) {
        c.kind = ai::ColorTag::None;
    } else {
        return std::nullopt;
    }
    return c;
}

std::array<std::uint8_t, 3> bytes(const Rgb& color) {
    auto byte = [](ai::Real x) {
        // NaN is caught first because std::clamp would hand it on to lround. A half rounds up: 0.5
        // gives 127.5 and then 128.
        double clamped = std::isnan(x) ? 0.0 : std::clamp(double(x), 0.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(clamped * 255));
    };
    return {byte(color.red), byte(color.green), byte(color.blue)};
}

std::string hex(const Rgb& color) {
    auto b = bytes(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", b[0], b[1], b[2]);
    return text;
}

// Reads backwards from the last word and stops at the first that is no style word, so style words
// inside the family name stay there.
FontFace splitFontName(std::string_view fullName) {
    struct StyleWord {
        std::string_view word;
        int weight; // 0: not a weight
        bool italic;
    };
    static constexpr StyleWord kWords[] = {
        {"Thin", 100, false},       {"Hairline", 100, false},  {"ExtraLight", 200, false},
        {"UltraLight", 200, false}, {"Light", 300, false},     {"Regular", 400, false},
        {"Book", 400, false},       {"Normal", 400, false},    {"Roman", 400, false},
        {"Medium", 500, false},     {"SemiBold", 600, false},  {"DemiBold", 600, false},
        {"Bold", 700, false},       {"ExtraBold", 800, false}, {"UltraBold", 800, false},
        {"Black", 900, false},      {"Heavy", 900, false},     {"Italic", 0, true},
        {"Oblique", 0, true}};
    std::vector<std::string_view> w = words(fullName);
    FontFace face;
    // Counts the words still left to the family. The loop stops at 1, so a font called just "Bold"
    // keeps its name and weight 400.
    std::size_t kept = w.size();
    bool weightSeen = false;
    while (kept > 1) {
        const StyleWord* found = nullptr;
        for (const StyleWord& s : kWords)
            if (equalsIgnoringCase(s.word, w[kept - 1]))
                found = &s;
        // A second weight ends the search: "Foo Light Bold Italic" gives italic, 700 and the
        // family "Foo Light".
        if (!found || (found->weight != 0 && weightSeen))
            break;
        if (found->italic)
            face.italic = true;
        else {
            face.weight = found->weight;
            weightSeen = true;
        }
        --kept;
    }
    for (std::size_t i = 0; i < kept; ++i)
        face.family += (i ? " " : "") + std::string(w[i]);
    return face;
}

bool sameFamily(std::string_view a, std::string_view b) {
    return equalsIgnoringCase(a, b);
}

std::string pathData(const std::vector<ai::PathSegment>& segments, bool closed, double pageHeight) {
    // Flips the y axis: on a page 100 high, y = 30 lands at 100 - 30 = 70.
    return pathData(segments, closed, Matrix{1, 0, 0, -1, 0, pageHeight});
}

// Each piece between two points takes its first handle from the earlier segment's `out` and its
// second from the later one's `in`. No segments give an empty string.
std::string pathData(const std::vector<ai::PathSegment>& segments, bool closed,
                     const Matrix& toLocal) {
    std::string d;
    auto point = [&](ai::RealPoint p) {
        const Vec2 local = apply(toLocal, {p.h, p.v});
        d += number(local.x);
        d += ' ';
        d += number(local.y);
    };
    auto curve = [&](const ai::PathSegment& from, const ai::PathSegment& to) {
        // Compared exactly, and in document space, so rounding in `toLocal` cannot turn a line
        // into a curve.
        if (from.out == from.p && to.in == to.p) {
            d += " L ";
        } else {
            d += " C ";
            point(from.out);
            d += ' ';
            point(to.in);
            d += ' ';
        }
        point(to.p);
    };
    if (segments.empty())
        return d;
    d += "M ";
    point(segments[0].p);
    for (std::size_t i = 1; i < segments.size(); ++i)
        curve(segments[i - 1], segments[i]);
    if (closed) {
        const ai::PathSegment& last = segments.back();
        const ai::PathSegment& first = segments.front();
        // A curved closing piece is drawn before Z, since Z adds only a straight line. A lone
        // point has no piece to draw.
        if (segments.size() > 1 && !(last.out == last.p && first.in == first.p))
            curve(last, first);
        d += " Z";
    }
    return d;
}

std::string pathData(const std::vector<const PathData*>& parts, const Matrix& toLocal) {
    std::string d;
    for (const PathData* p : parts)
        d += (d.empty() ? "" : " ") + pathData(p->segments, p->closed, toLocal);
    return d;
}

// The pointers reach into `parts`, which must outlive them and not be resized meanwhile.
std::vector<const PathData*> pointers(const std::vector<PathData>& parts) {
    std::vector<const PathData*> out;
    for (const PathData& p : parts)
        out.push_back(&p);
    return out;
}

// Order matters: a scale by 2 times a move by 3 gives e = 6, the other way round e = 3.
Matrix operator*(const Matrix& m, const Matrix& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

Vec2 apply(const Matrix& m, Vec2 p) {
    return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f};
}

// The determinant is the area factor. Unequal axes give a mean, 4 and 1 giving 2, and a mirrored
// matrix differs only in the sign that abs drops.
double lengthScale(const Matrix& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

std::optional<Matrix> inverse(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    if (det == 0 || !std::isfinite(det))
        return std::nullopt;
    // The last two terms undo the move after the linear part: scale 2 with e = 6 gives a = 0.5 and
    // e = -3.
    return Matrix{m.d / det,
                  -m.b / det,
                  -m.c / det,
                  m.a / det,
                  (m.c * m.f - m.d * m.e) / det,
                  (m.b * m.e - m.a * m.f) / det};
}

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.e) && std::isfinite(m.f);
}

bool nearlyEqual(const Matrix& a, const Matrix& b) {
    const double x[] = {a.a, a.b, a.c, a.d, a.e, a.f}, y[] = {b.a, b.b, b.c, b.d, b.e, b.f};
    // Starting at 1 keeps the tolerance from shrinking below 1e-9 for matrices of small terms.
    double largest = 1;
    for (int i = 0; i < 6; ++i)
        largest = std::max({largest, std::abs(x[i]), std::abs(y[i])});
    // The negated <= makes a NaN difference count as unequal.
    for (int i = 0; i < 6; ++i)
        if (!(std::abs(x[i] - y[i]) <= 1e-9 * largest))
            return false;
    return true;
}

std::array<double, 6> toArray(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

Matrix toMatrix(const std::array<double, 6>& a) {
    return {a[0], a[1], a[2], a[3], a[4], a[5]};
}

std::string transformText(const Matrix& m) {
    // Seventeen digits bring a double back unchanged. Six terms of at most 24 characters and the
    // fixed text stay under 160, so the buffer holds them.
    char text[200];
    std::snprintf(text, sizeof text, "matrix(%.17g %.17g %.17g %.17g %.17g %.17g)", m.a, m.b, m.c,
                  m.d, m.e, m.f);
    return text;
}

} // namespace platform::svg
