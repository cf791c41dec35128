#pragma once
// SVG paint and presentation properties: colours, lengths, the properties
// the document keeps (fill, stroke, fonts, visibility…) as one element
// computes them, and style sheets of simple selectors.

#include "host/PathStyleSuite.h"
#include "host/TextEngineSuites.h"
#include "platform/svg/SvgShared.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::svg {

// #rgb, #rrggbb (with or without alpha, which is ignored), rgb()/rgba() in
// numbers or percents, and the CSS colour names.
std::optional<Rgb> parseColor(std::string_view text);

struct Paint {
    enum class Kind { None, Color, CurrentColor, Url };
    Kind kind = Kind::None;
    Rgb color;                  // Color; the fallback of a Url
    std::string id;             // Url: the element it names
    Kind fallback = Kind::None; // Url: what to paint when it cannot
};

// A length in user units, or in ems of the font size.
struct Length {
    double value = 0;
    bool em = false;
    double resolve(double fontSize) const { return em ? value * fontSize : value; }
};

// Absolute units are converted at 72 per inch (px counts as pt); `percent`
// sets what 100% is (none: a percentage does not parse).
std::optional<double> parseLength(std::string_view text,
                                  std::optional<double> percent = std::nullopt);
// The unit of a length ("mm" of "210mm"; "" for a bare number or one that
// does not parse), and how many points one of it is.
std::string lengthUnit(std::string_view text);
double unitPoints(std::string_view unit);

struct Style {
    // Inherited.
    Paint fill{Paint::Kind::Color, {}, {}, Paint::Kind::None};
    Paint stroke;
    Rgb color; // what currentColor means
    double strokeWidth = 1;
    ai::LineCap cap = ai::LineCap::Butt;
    ai::LineJoin join = ai::LineJoin::Miter;
    double miterLimit = 4;
    std::vector<double> dash;
    double dashOffset = 0;
    bool evenOdd = false;
    std::vector<std::string> fontFamilies;
    double fontSize = 12;
    int fontWeight = 400;
    bool italic = false;
    ai::Justification anchor = ai::Justification::Left;
    Length letterSpacing;
    bool hidden = false; // visibility
    double fillOpacity = 1, strokeOpacity = 1;

    // Not inherited.
    bool displayNone = false;
    double opacity = 1;
    Length baselineShift;
    std::vector<std::string> effects; // clip-path, mask, filter, marker set here

    // What a child starts from.
    Style inherited() const;
};

// Sets one property from its CSS value ("inherit" takes the parent's);
// values that do not parse leave it as it was. Unknown names are ignored.
void applyProperty(Style& style, const Style& parent, std::string_view name,
                   std::string_view value);
bool isPresentationAttribute(std::string_view name);
// Whether the document holds the property in its path and text styles (the
// rest, such as opacity and clipping, only a file can keep).
bool heldByDocument(std::string_view name);

// "a: b; c: d" as (name, value) pairs, names in lower case, "!important" dropped.
std::vector<std::pair<std::string, std::string>> parseDeclarations(std::string_view text);

// Rules of <style> elements whose selectors are an element name, classes and
// an id (".st0", "path", "#logo", "rect.a.b", "*"). Rules with other
// selectors are left out.
class StyleSheet {
public:
    using Declarations = std::vector<std::pair<std::string, std::string>>;
    // Returns false when some selector was left out.
    bool add(std::string_view css);
    // The declarations of the rules that match, in the order they apply.
    std::vector<const Declarations*> matching(std::string_view element, std::string_view id,
                                              std::string_view classes) const;
    bool empty() const { return rules_.empty(); }

private:
    struct Rule {
        std::string element; // empty or "*": any
        std::string id;
        std::vector<std::string> classes;
        int specificity = 0;
        std::size_t declarations = 0; // index into declarations_
    };
    std::vector<Rule> rules_;
    std::vector<Declarations> declarations_;
};

} // namespace platform::svg
