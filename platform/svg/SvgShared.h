#pragma once
// What the SVG writer and reader share: namespaces, number and string
// encodings, colour records as text, font names split into CSS features, and
// the path data a document path is drawn with.

#include "host/Color.h"
#include "host/PathSuite.h"
#include "platform/document/Document.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::svg {

inline constexpr std::string_view kSvgNs = "http://www.w3.org/2000/svg";
inline constexpr std::string_view kInkscapeNs = "http://www.inkscape.org/namespaces/inkscape";
inline constexpr std::string_view kSodipodiNs =
    "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";
inline constexpr std::string_view kXlinkNs = "http://www.w3.org/1999/xlink";
// The role of the root's metadata element that holds the document's current
// path style (files of earlier versions hold it in a child element so named).
inline constexpr const char* kCurrentPathStyle = "current-path-style";
// The role of the group the host puts around art to give it the user space
// it was read in, moved as the document moved it: read as no group at all.
inline constexpr const char* kPlacement = "placement";

// A number SVG readers take: the shortest text of its single-precision value,
// 0 for what is not finite.
std::string number(double x);
// The shortest text that reads back as the same float, NaN and infinities
// included.
std::string exact(ai::Real x);
// The whole of `text` as one finite number (no spaces around it).
std::optional<ai::Real> parseReal(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// Numbers separated by spaces; nullopt when one of them is not a number.
std::optional<std::vector<ai::Real>> parseReals(std::string_view text);

// The string as an XML attribute or text can hold it and SVG shows it:
// control characters become spaces, bytes that are not UTF-8 (and the
// non-characters XML forbids) U+FFFD.
std::string visibleString(std::string_view text);
// Any bytes, percent-encoded where visibleString would change them, where
// they are '%' or one of `reserved`.
std::string encode(std::string_view text, std::string_view reserved = {});
std::optional<std::string> decode(std::string_view text);

// "gray G", "rgb R G B", "cmyk C M Y K" or "none", host values exactly.
std::string colorText(const ai::Color& color);
std::optional<ai::Color> parseColorText(std::string_view text);

// Screen colour components as 0 … 255 (rounded, clamped).
std::array<std::uint8_t, 3> bytes(const Rgb& color);
std::string hex(const Rgb& color); // "#rrggbb"

// A font's full name as CSS says it: "DejaVu Sans Bold Oblique" is family
// "DejaVu Sans", weight 700, italic. Trailing style words are taken off.
struct FontFace {
    std::string family;
    int weight = 400;
    bool italic = false;
};
FontFace splitFontName(std::string_view fullName);
bool sameFamily(std::string_view a, std::string_view b); // ASCII case ignored

// The path data of a document path on a page of this height (y downwards):
// straight lines as L, curves as C, the closing straight line as Z alone.
std::string pathData(const std::vector<ai::PathSegment>& segments, bool closed, double pageHeight);
struct Matrix;
// The same in any user space: `toLocal` maps document points into it.
std::string pathData(const std::vector<ai::PathSegment>& segments, bool closed,
                     const Matrix& toLocal);
// Several subpaths as one path data, in their order.
std::string pathData(const std::vector<const PathData*>& parts, const Matrix& toLocal);
std::vector<const PathData*> pointers(const std::vector<PathData>& parts);

// x' = a·x + c·y + e, y' = b·x + d·y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    friend bool operator==(const Matrix&, const Matrix&) = default;
};
struct Vec2 {
    double x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};
Matrix operator*(const Matrix& outer, const Matrix& inner); // inner applied first
Vec2 apply(const Matrix& m, Vec2 p);
// How much the matrix scales lengths (the root of its determinant's size).
double lengthScale(const Matrix& m);
// The inverse; nullopt for a matrix that flattens the plane.
std::optional<Matrix> inverse(const Matrix& m);
// Every term a finite number.
bool finite(const Matrix& m);
// Equal but for rounding: each term within 1e-9 of the largest.
bool nearlyEqual(const Matrix& a, const Matrix& b);
std::array<double, 6> toArray(const Matrix& m);
Matrix toMatrix(const std::array<double, 6>& a);
// The matrix as a transform attribute.
std::string transformText(const Matrix& m);

} // namespace platform::svg
