/*
 * Reads SVG in the many forms other programs write and checks the document that comes out. Most
 * tests wrap a fragment with page(), pass it through the fixture's open() or onlyPath(), which
 * call readSvg and keep the document and warnings, and then inspect the art; two tests open sample
 * files instead. Expected points are in document space, where v grows upwards, so on the test page
 * y becomes 100 - y. Art and layers are listed front to back, so what comes last in the file has
 * index 0. Each successful open replaces the previous document, which ends the life of references
 * into it.
 */
#include "tests/svg/SvgTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using namespace platform::testing;
using ::testing::HasSubstr;

// Components run from 0 to 1. The gray and four-part members stay zero, as the tag selects the
// third.
ai::Color rgb(ai::Real r, ai::Real g, ai::Real b) {
    return {ai::ColorTag::Three, {}, {}, {r, g, b}};
}

// Keeps the points on the path and drops the curve handles, which tests check separately where
// they matter.
std::vector<ai::RealPoint> anchors(const PathData& p) {
    std::vector<ai::RealPoint> out;
    for (const ai::PathSegment& s : p.segments)
        out.push_back(s.p);
    return out;
}

// Compares each axis on its own with a tolerance of 0.001, enough to absorb float rounding after
// transforms and curve conversion. It takes any value with h and v members.
MATCHER_P2(Near, h, v, "") {
    return std::abs(arg.h - h) < 1e-3 && std::abs(arg.v - v) < 1e-3;
}

class SvgForeignTest : public ::testing::Test {
protected:
    // Opens SVG text; the art of its first layer, front to back.
    std::vector<ArtId> open(const std::string& svg) {
        SvgOpened opened = readSvg(svg, "dessin.svg", measurer, testFonts());
        EXPECT_EQ(opened.error, "");
        // Replaced, not appended to, so a test that opens several drawings in a loop sees the
        // warnings of the latest one.
        warnings = opened.warnings;
        // After a failed open the fixture still holds the earlier document, or none at all, so
        // callers must check the size of the returned list before they use doc.
        if (!opened.document)
            return {};
        // Destroys the document of the previous open; PathData references taken from it must not
        // be used after this.
        doc.emplace(std::move(*opened.document));
        return doc->children(doc->layerAt(0).group);
    }
    // The result refers into doc and lasts until the next open. If the drawing does not hold
    // exactly one path, the caller gets a shared empty path, so its own checks fail instead of
    // reading a bad reference.
    const PathData& onlyPath(const std::string& svg) {
        std::vector<ArtId> art = open(svg);
        EXPECT_EQ(art.size(), 1u);
        static const PathData none;
        // The size is tested first because doc may be empty when nothing was opened.
        if (art.size() != 1 || doc->art(art[0]).type != ai::ArtType::Path)
            return none;
        return doc->path(art[0]);
    }

    // Declared before doc, so it is destroyed after the document that was opened with it.
    FakeMeasurer measurer;
    std::optional<Document> doc;
    std::vector<std::string> warnings;
};

struct PathCase {
    const char* d;
    std::vector<ai::RealPoint> anchors; // document points: v = 100 − y
    bool closed;
};

class PathDataTest : public SvgForeignTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathDataTest, DrawsTheAnchorsOfEveryCommand) {
    const PathCase& c = GetParam();
    const PathData& p = onlyPath(page("<path d=\"" + std::string(c.d) + "\"/>"));
    // Stops here on a mismatch, as the loop indexes the segments by the expected count.
    ASSERT_EQ(p.segments.size(), c.anchors.size()) << c.d;
    for (std::size_t i = 0; i < c.anchors.size(); ++i)
        EXPECT_THAT(p.segments[i].p, Near(c.anchors[i].h, c.anchors[i].v)) << c.d << " #" << i;
    EXPECT_EQ(p.closed, c.closed) << c.d;
}

// "M-.5.5L1e1-1e0" needs no separators: it reads as -0.5, 0.5, then 10, -1, hence v 99.5 and 101.
// In "0110 10" the two arc flags are single digits, leaving 10 10 as the end point. A half circle
// gains an anchor in the middle. A last point equal to the first is merged when the path closes,
// so four points give three anchors. An unknown command or an incomplete pair ends the path but
// keeps what was read before it.
INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataTest,
    ::testing::Values(
        PathCase{"M10 20 L30 40", {{10, 80}, {30, 60}}, false},
        PathCase{"m10 20 l20 20 h10 v-10 z", {{10, 80}, {30, 60}, {40, 60}, {40, 70}}, true},
        PathCase{"M10,20H30V40H10Z", {{10, 80}, {30, 80}, {30, 60}, {10, 60}}, true},
        PathCase{"M-.5.5L1e1-1e0", {{-0.5f, 99.5f}, {10, 101}}, false},
        PathCase{"M0 0 10 0 10 10", {{0, 100}, {10, 100}, {10, 90}}, false},
        PathCase{"m0 0 10 0 0 10", {{0, 100}, {10, 100}, {10, 90}}, false},
        PathCase{"M0 0 C0 10 10 10 10 0 S20 -10 20 0", {{0, 100}, {10, 100}, {20, 100}}, false},
        PathCase{"M0 0 c0 10 10 10 10 0 s10 -10 10 0", {{0, 100}, {10, 100}, {20, 100}}, false},
        PathCase{"M0 0 Q5 10 10 0 T20 0", {{0, 100}, {10, 100}, {20, 100}}, false},
        PathCase{"M0 0 q5 10 10 0 t10 0", {{0, 100}, {10, 100}, {20, 100}}, false},
        PathCase{"M0 0 A10 10 0 0 1 20 0", {{0, 100}, {10, 110}, {20, 100}}, false},
        PathCase{"M0 0 a10 5 0 1 0 20 0", {{0, 100}, {10, 95}, {20, 100}}, false},
        PathCase{"M0 0a10 10 0 0110 10", {{0, 100}, {10, 90}}, false},
        PathCase{"M0 0 A5 5 0 0 1 20 0", {{0, 100}, {10, 110}, {20, 100}}, false}, // radii grown
        PathCase{"M0 0 A0 5 0 0 1 20 0", {{0, 100}, {20, 100}}, false},            // a line
        PathCase{"M0 0 L10 0 L10 10 L0 0 Z", {{0, 100}, {10, 100}, {10, 90}}, true},
        PathCase{"M0 0 L10 10 X 5", {{0, 100}, {10, 90}}, false},
        PathCase{"M0 0 L10 10 L20", {{0, 100}, {10, 90}}, false}));

TEST_F(SvgForeignTest, CurvesKeepTheirControlPointsAndSmoothness) {
    const PathData& p = onlyPath(page("<path d=\"M0 0 C0 10 10 10 10 0 S20 -10 20 0\"/>"));
    ASSERT_EQ(p.segments.size(), 3u);
    EXPECT_THAT(p.segments[0].out, Near(0, 90));
    EXPECT_THAT(p.segments[1].in, Near(10, 90));
    // The control (10, 10) mirrored about the anchor (10, 0) is (10, -10), so v is 110. The two
    // handles lie on one line, which makes the point smooth.
    EXPECT_THAT(p.segments[1].out, Near(10, 110)); // reflected for S
    EXPECT_FALSE(p.segments[1].corner);
    EXPECT_TRUE(p.segments[0].corner);

    // This opens a new drawing, so p above is no longer valid.
    const PathData& q = onlyPath(page("<path d=\"M0 0 Q5 10 10 0 T20 0\"/>"));
    ASSERT_EQ(q.segments.size(), 3u);
    // T mirrors the quadratic control (5, 10) about (10, 0) to (15, -10). A cubic handle goes two
    // thirds of the way there: h = 10 + 2/3 * 5 = 13.33, v = 100 + 2/3 * 10 = 106.67.
    EXPECT_THAT(q.segments[1].out, Near(10 + 2 * 5 / 3.0f, 100 + 2 * 10 / 3.0f));

    // A quarter circle's controls lie 0.5523 of the radius along its tangents.
    const PathData& arc = onlyPath(page("<path d=\"M0 0 A10 10 0 0 1 10 10\"/>"));
    ASSERT_EQ(arc.segments.size(), 2u);
    EXPECT_THAT(arc.segments[0].out, Near(5.5228f, 100));
    EXPECT_THAT(arc.segments[1].in, Near(10, 100 - 10 + 5.5228f));
}

TEST_F(SvgForeignTest, SeveralSubpathsBecomeOneCompoundPath) {
    std::vector<ArtId> art = open(page("<path inkscape:label=\"x\" "
                                       "xmlns:inkscape=\"http://www.inkscape.org/namespaces/"
                                       "inkscape\" d=\"M 10 10 L 20 20 M 30 30 L 40 40 Z\"/>"));
    ASSERT_EQ(art.size(), 1u);
    EXPECT_EQ(doc->art(art[0]).type, ai::ArtType::CompoundPath);
    EXPECT_EQ(doc->art(art[0]).name, "x");
    std::vector<ArtId> parts = doc->children(art[0]);
    ASSERT_EQ(parts.size(), 2u);
    // Parts are listed front to back, so the second subpath, the closed one, comes first.
    EXPECT_THAT(anchors(doc->path(parts[0])), ::testing::ElementsAre(Near(30, 70), Near(40, 60)));
    EXPECT_TRUE(doc->path(parts[0]).closed);
    EXPECT_FALSE(doc->path(parts[1]).closed);
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

struct ShapeCase {
    const char* element;
    std::size_t anchors;
    bool closed;
    // Left, top, right, bottom, with top above bottom in value: a rect at y 20 and 40 high has top
    // 80 and bottom 40.
    ai::RealRect bounds;
};

class ShapeTest : public SvgForeignTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, OpensAsAPath) {
    const ShapeCase& c = GetParam();
    std::vector<ArtId> art = open(page(c.element));
    ASSERT_EQ(art.size(), 1u) << c.element;
    EXPECT_EQ(doc->path(art[0]).segments.size(), c.anchors) << c.element;
    EXPECT_EQ(doc->path(art[0]).closed, c.closed) << c.element;
    ai::RealRect b = doc->bounds(art[0]).value();
    EXPECT_NEAR(b.left, c.bounds.left, 1e-3) << c.element;
    EXPECT_NEAR(b.top, c.bounds.top, 1e-3) << c.element;
    EXPECT_NEAR(b.right, c.bounds.right, 1e-3) << c.element;
    EXPECT_NEAR(b.bottom, c.bounds.bottom, 1e-3) << c.element;
}

// A rounded corner takes two anchors, so four make 8, and one radius given alone serves for both.
// Radii are cut to half the side: rx 20 on a width of 30 becomes 15, so the top and bottom edges
// vanish and 6 anchors remain; with ry 20 on a height of 40 the other two edges vanish as well,
// leaving 4. 10% is 10 on this page and 30mm is 30 * 72 / 25.4 = 85.04 points. The polygon's
// unpaired last number is dropped.
INSTANTIATE_TEST_SUITE_P(
    Elements, ShapeTest,
    ::testing::Values(
        ShapeCase{"<rect x='10' y='20' width='30' height='40'/>", 4, true, {10, 80, 40, 40}},
        ShapeCase{"<rect x='10' y='20' width='30' height='40' rx='5'/>", 8, true, {10, 80, 40, 40}},
        ShapeCase{"<rect x='10' y='20' width='30' height='40' ry='5'/>", 8, true, {10, 80, 40, 40}},
        ShapeCase{"<rect x='10' y='20' width='30' height='40' rx='20' ry='20'/>",
                  4,
                  true,
                  {10, 80, 40, 40}},
        ShapeCase{"<rect x='10' y='20' width='30' height='40' rx='20' ry='5'/>",
                  6,
                  true,
                  {10, 80, 40, 40}},
        ShapeCase{"<rect x='10%' y='20' width='30mm' height='40'/>",
                  4,
                  true,
                  {10, 80, 10 + 30 * 72 / 25.4f, 40}},
        ShapeCase{"<circle cx='50' cy='50' r='10'/>", 4, true, {40, 60, 60, 40}},
        ShapeCase{"<ellipse cx='50' cy='50' rx='20' ry='10'/>", 4, true, {30, 60, 70, 40}},
        ShapeCase{"<line x1='10' y1='10' x2='30' y2='20'/>", 2, false, {10, 90, 30, 80}},
        ShapeCase{"<polyline points='0,0 10,0 10,10'/>", 3, false, {0, 100, 10, 90}},
        ShapeCase{"<polygon points='0,0 10,0 10,10 5'/>", 3, true, {0, 100, 10, 90}}));

TEST_F(SvgForeignTest, ShapesThatDrawNothingAreLeftOut) {
    // Covers a zero width, a negative radius, a single point in both a polyline and a path, and
    // path data that does not start with a move.
    EXPECT_TRUE(open(page("<rect width='0' height='10'/><circle r='-1'/><polyline points='1 2'/>"
                          "<path d='M 5 5'/><path d='L 5 5'/>"))
                    .empty());
}

// Except the child a <switch> chose: kept as the file has it, so that the
// saved file chooses it again and not the next one.
TEST_F(SvgForeignTest, TheChildASwitchChoseIsKeptThoughItDrawsNothing) {
    // The first rect has no height and so draws nothing, yet it carries no condition that fails,
    // so the switch picks it over the second.
    std::vector<ArtId> art = open(page("<switch><rect width='1'/><rect width='5' height='5'/>"
                                       "</switch>"));
    ASSERT_EQ(art.size(), 1u);
    const std::vector<ArtId> kept = doc->children(art[0]);
    ASSERT_EQ(kept.size(), 2u);
    // The second rect could be drawn, but it was not chosen, so it too is kept in its source form.
    for (ArtId a : kept)
        EXPECT_EQ(doc->art(a).type, ai::ArtType::Foreign);
    // Dumping the whole document lets the round trip below compare everything at once, including
    // the order of the switch's children.
    const nlohmann::json dump = dumpDocument(*doc);
    SvgOpened back = readSvg(svgText(*doc, testFonts()), "saved.svg", measurer, testFonts());
    ASSERT_TRUE(back.document) << back.error;
    EXPECT_EQ(dumpDocument(*back.document), dump);
}

TEST_F(SvgForeignTest, RoundedCornersAreSmoothAndTheirEndsCorners) {
    const PathData& p = onlyPath(page("<rect x='10' y='20' width='30' height='40' rx='5'/>"));
    ASSERT_EQ(p.segments.size(), 8u);
    // The outline starts where the top left corner ends: 10 + 5 = 15 along the top edge, at v =
    // 100 - 20.
    EXPECT_THAT(p.segments[0].p, Near(15, 80));
    // The handle points back into the corner's curve, to 15 - 2.76 = 12.24. On the other side a
    // straight edge follows, so the anchor counts as a corner even though the outline looks smooth
    // there.
    EXPECT_THAT(p.segments[0].in, Near(15 - 5 * 0.5523f, 80));
    EXPECT_TRUE(p.segments[0].corner);
}

struct TransformCase {
    const char* transform;
    ai::RealPoint first, second; // of "M 10 10 L 20 10"
    // One width cannot follow an uneven scale, so it grows by the square root of the area factor:
    // scale(2 1) gives the root of 2, while a skew or a rotation leaves 1.
    ai::Real width;              // of a stroke 1 wide
};

class TransformTest : public SvgForeignTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, MovesTheGeometry) {
    const TransformCase& c = GetParam();
    std::vector<ArtId> art = open(page("<g transform='" + std::string(c.transform) +
                                       "'><path stroke='black' d='M 10 10 L 20 10'/></g>"));
    ASSERT_EQ(art.size(), 1u);
    // The group stays in the tree, but its transform has already been applied to the points and
    // the stroke width of the path inside.
    const std::vector<ArtId> inside = doc->children(art[0]);
    ASSERT_EQ(inside.size(), 1u);
    const PathData& p = doc->path(inside[0]);
    EXPECT_THAT(p.segments[0].p, Near(c.first.h, c.first.v)) << c.transform;
    EXPECT_THAT(p.segments[1].p, Near(c.second.h, c.second.v)) << c.transform;
    EXPECT_NEAR(p.style.stroke.width, c.width, 1e-4) << c.transform;
}

// The last transform in a list applies first: translate(10) scale(2) takes x 10 to 20 and then to
// 30. rotate(90) takes (10, 10) to (-10, 10), so v is 90, and (20, 10) to (-10, 20), so v is 80;
// with a centre of (10, 10) the first point stays put. The unfinished "rotate(" moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Lists, TransformTest,
    ::testing::Values(TransformCase{"translate(5,5)", {15, 85}, {25, 85}, 1},
                      TransformCase{"translate(5)", {15, 90}, {25, 90}, 1},
                      TransformCase{"scale(2)", {20, 80}, {40, 80}, 2},
                      TransformCase{"scale(2 1)", {20, 90}, {40, 90}, std::sqrt(2.0f)},
                      TransformCase{"rotate(90)", {-10, 90}, {-10, 80}, 1},
                      TransformCase{"rotate(90 10 10)", {10, 90}, {10, 80}, 1},
                      TransformCase{"skewX(45)", {20, 90}, {30, 90}, 1},
                      TransformCase{"skewY(45)", {10, 80}, {20, 70}, 1},
                      TransformCase{"matrix(1 0 0 1 3 4)", {13, 86}, {23, 86}, 1},
                      TransformCase{"translate(10) scale(2)", {30, 80}, {50, 80}, 2},
                      TransformCase{"translate(10),scale(2)", {30, 80}, {50, 80}, 2},
                      TransformCase{"rotate(", {10, 90}, {20, 90}, 1}));

TEST_F(SvgForeignTest, TransformsOfNestedElementsCompose) {
    std::vector<ArtId> art = open(page("<g transform='translate(10 0)'><g transform='scale(2)'>"
                                       "<rect transform='translate(1 1)' width='4' height='4'/>"
                                       "</g></g>"));
    ArtId rect = doc->children(doc->children(art[0])[0])[0];
    // Innermost first: (0, 0) moves to (1, 1), doubles to (2, 2) and shifts to (12, 2), which is v
    // 98. The opposite corner (4, 4) goes through (5, 5) and (10, 10) to (20, 10).
    EXPECT_THAT(doc->path(rect).segments[0].p, Near(12, 98));
    EXPECT_THAT(doc->path(rect).segments[2].p, Near(20, 90));
}

TEST_F(SvgForeignTest, StylesCascadeFromGroupsAttributesAndStyleDeclarations) {
    std::vector<ArtId> art =
        open(page("<g fill='#00f' stroke='red' stroke-width='3' stroke-linejoin='bevel'>"
                  "<path d='M0 0 L1 1' fill='green' style='fill: rgb(255, 128, 0) !important; "
                  "stroke-linecap:round; stroke-miterlimit:7; stroke-dasharray: 1, 2 3'/>"
                  "<path d='M0 0 L1 1' fill='none' stroke='#abc' style='stroke-width:0.5pt'/>"
                  "<path d='M0 0 L1 1' style='display:none'/>"
                  "<path d='M0 0 L1 1' visibility='hidden' stroke='inherit' stroke-dasharray='-1'/>"
                  "</g>"));
    std::vector<ArtId> paths = doc->children(art[0]);
    ASSERT_EQ(paths.size(), 4u);
    // The first path in the file is the rearmost, so it has the last index; the checks below go
    // through the file from top to bottom.
    const ai::PathStyle& styled = doc->path(paths[3]).style;
    EXPECT_TRUE(styled.fillPaint);
    // The declaration in the style attribute wins over fill='green', and both win over the group's
    // blue. 128 becomes 128/255.
    EXPECT_TRUE(styled.fill.color == rgb(1, 128.0f / 255, 0));
    EXPECT_TRUE(styled.stroke.color == rgb(1, 0, 0));
    EXPECT_EQ(styled.stroke.width, 3);
    EXPECT_EQ(styled.stroke.cap, ai::LineCap::Round);
    EXPECT_EQ(styled.stroke.join, ai::LineJoin::Bevel);
    EXPECT_EQ(styled.stroke.miterLimit, 7);
    // The dash list mixes commas and spaces, and both separate numbers.
    ASSERT_EQ(styled.stroke.dash.length, 3);
    EXPECT_EQ(styled.stroke.dash.array[2], 3);

    const ai::PathStyle& unfilled = doc->path(paths[2]).style;
    EXPECT_FALSE(unfilled.fillPaint);
    // Short hex notation doubles each digit, so #abc is aa, bb, cc.
    EXPECT_TRUE(unfilled.stroke.color == rgb(0xaa / 255.0f, 0xbb / 255.0f, 0xcc / 255.0f));
    // A point is one document unit, so 0.5pt stays 0.5.
    EXPECT_EQ(unfilled.stroke.width, 0.5f);
    EXPECT_EQ(doc->art(paths[2]).userAttr, 0);

    // Art with display:none or visibility:hidden is kept and marked hidden, not left out, and it
    // still takes its colours from the group.
    EXPECT_EQ(doc->art(paths[1]).userAttr, ai::kArtHidden);
    EXPECT_TRUE(doc->path(paths[1]).style.fill.color == rgb(0, 0, 1));
    EXPECT_EQ(doc->art(paths[0]).userAttr, ai::kArtHidden);
    EXPECT_TRUE(doc->path(paths[0]).style.stroke.color == rgb(1, 0, 0));
    // A negative length makes the dash list invalid, so the stroke is solid.
    EXPECT_EQ(doc->path(paths[0]).style.stroke.dash.length, 0);
}

TEST_F(SvgForeignTest, ReadsColoursInEveryNotation) {
    // Opacity is not part of the colour: #0000ff80 reads as plain blue and rgba(0,0,0,0.5) as
    // black. Names ignore case, and 51 of 255 is 0.2.
    const std::pair<const char*, ai::Color> cases[] = {
        {"#f00", rgb(1, 0, 0)},
        {"#00FF00", rgb(0, 1, 0)},
        {"#0000ff80", rgb(0, 0, 1)},
        {"rgb(0, 51, 255)", rgb(0, 0.2f, 1)},
        {"rgb(100%,0%,50%)", rgb(1, 0, 0.5f)},
        {"rgba(0,0,0,0.5)", rgb(0, 0, 0)},
        {"cornflowerblue", rgb(0x64 / 255.0f, 0x95 / 255.0f, 0xed / 255.0f)},
        {"White", rgb(1, 1, 1)},
    };
    for (const auto& [text, color] : cases) {
        const PathData& p =
            onlyPath(page("<path d='M0 0 L1 1' fill='" + std::string(text) + "'/>"));
        EXPECT_TRUE(p.style.fillPaint) << text;
        EXPECT_TRUE(p.style.fill.color == color) << text;
    }
    // currentColor takes the element's own color value. A paint reference that leads nowhere falls
    // back to the colour written after it, here olive.
    const PathData& current =
        onlyPath(page("<path d='M0 0 L1 1' color='teal' stroke='currentColor' "
                      "fill='url(#missing) olive'/>"));
    EXPECT_TRUE(current.style.stroke.color == rgb(0, 128 / 255.0f, 128 / 255.0f));
    EXPECT_TRUE(current.style.fill.color == rgb(128 / 255.0f, 128 / 255.0f, 0));
}

TEST_F(SvgForeignTest, TextOpensAsPointTextWithItsFontAndSize) {
    // A negative index means the font is not installed. Without this check, two failed lookups
    // could compare equal further down and hide the problem.
    ASSERT_GE(testFonts().indexOf("DejaVu Serif Italic"), 0) << "the test fonts are missing";
    std::vector<ArtId> art =
        open(page("<text x='10 11 12' y='20' font-family='Nowhere, \"DejaVu Serif\", serif' "
                  "font-style='italic' font-size='14' text-anchor='middle' "
                  "letter-spacing='1.4' fill='#f00'>\n  Bonjour  <tspan font-weight='bold'>le"
                  "</tspan>\n  monde </text>"
                  "<text x='0' y='50' font-family='Arial' transform='scale(2)'>A</text>"));
    ASSERT_EQ(art.size(), 2u);
    const TextData& t = doc->text(art[1]);
    // Line breaks and runs of spaces collapse to one space, the ends are trimmed, and the tspan's
    // text joins the rest without its bold.
    EXPECT_EQ(t.contents, "Bonjour le monde");
    // Of the list of x positions, the first one places the whole text.
    EXPECT_EQ(t.anchor, (ai::RealPoint{10, 80}));
    EXPECT_EQ(t.chars.size, 14);
    // Tracking is in thousandths of the font size: 1.4 / 14 * 1000 = 100.
    EXPECT_EQ(t.chars.tracking, 100);
    EXPECT_EQ(t.chars.fontIndex, testFonts().indexOf("DejaVu Serif Italic"));
    EXPECT_EQ(t.para.justification, ai::Justification::Center);
    EXPECT_TRUE(t.chars.fill == rgb(1, 0, 0));

    const TextData& scaled = doc->text(art[0]);
    // The scale takes (0, 50) to (0, 100), the bottom of the page. No size is given, so the
    // default 12 doubles to 24.
    EXPECT_EQ(scaled.anchor, (ai::RealPoint{0, 0}));
    EXPECT_EQ(scaled.chars.size, 24);
    EXPECT_EQ(scaled.chars.fontIndex, testFonts().fallback());
    // The first text gives no warning: "Nowhere" is missing, but a later name in its list was
    // found.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Arial"));
}

// A missing font is replaced by the face of the host's default family that
// keeps the text's weight and slant (moved, the text is written in it).
TEST_F(SvgForeignTest, MissingFontsAreReplacedInTheirWeightAndSlant) {
    struct Case {
        const char* style;
        const char* font;
    };
    const Case cases[] = {{"", "DejaVu Sans"},
                          {"font-weight:bold", "DejaVu Sans Bold"},
                          {"font-style:italic", "DejaVu Sans Oblique"},
                          {"font-weight:bold;font-style:italic", "DejaVu Sans Bold Oblique"}};
    for (const Case& c : cases) {
        ASSERT_GE(testFonts().indexOf(c.font), 0) << "the test fonts are missing";
        // The style attribute is in double quotes because the family name inside it needs single
        // ones.
        std::vector<ArtId> art = open(page("<text x='1' y='2' style=\"font-family:'Bitstream "
                                           "Vera Sans';" +
                                           std::string(c.style) + "\">A</text>"));
        ASSERT_EQ(art.size(), 1u) << c.style;
        EXPECT_EQ(doc->text(art[0]).chars.fontIndex, testFonts().indexOf(c.font)) << c.style;
        // One per pass, since each open starts a new list of warnings.
        ASSERT_EQ(warnings.size(), 1u) << c.style;
        EXPECT_THAT(warnings[0], HasSubstr("Bitstream Vera Sans"));
    }
}

// A generic family takes the font fontconfig chooses for it, and is no
// missing font; no family at all is the host's default.
TEST_F(SvgForeignTest, GenericFamiliesOpenInFontconfigsChoice) {
    struct Case {
        const char* family;
        const char* font;
    };
    // The empty family stands for a text without a font-family attribute, which is left out of the
    // markup below.
    const Case cases[] = {{"Nowhere, monospace", "DejaVu Sans Mono"},
                          {"serif", "DejaVu Serif"},
                          {"'Nowhere', sans-serif", "DejaVu Sans"},
                          {"", "DejaVu Sans"}};
    for (const Case& c : cases) {
        const std::string family =
            *c.family ? std::string(" font-family=\"") + c.family + "\"" : "";
        std::vector<ArtId> art = open(page("<text x='1' y='2'" + family + ">A</text>"));
        ASSERT_EQ(art.size(), 1u) << c.family;
        EXPECT_EQ(doc->text(art[0]).chars.fontIndex, testFonts().indexOf(c.font)) << c.family;
        // A missing name earlier in the list is not reported when the generic family at its end
        // supplies a font.
        EXPECT_TRUE(warnings.empty()) << c.family;
    }
}

TEST_F(SvgForeignTest, ViewBoxIsScaledOntoTheWidthAndHeight) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm' "
                            "viewBox='0 0 210 297'><path d='M 10 20 L 0 297' "
                            "stroke-width='0.5'/></svg>";
    const PathData& p = onlyPath(svg);
    // 210mm for 210 viewBox units makes one unit a millimetre, about 2.835 points.
    const float mm = 72 / 25.4f;
    // y is measured from the bottom of the 297 high page, so y 20 becomes 277 units up and y 297
    // becomes 0. The stroke width is scaled by the same factor.
    EXPECT_THAT(p.segments[0].p, Near(10 * mm, (297 - 20) * mm));
    EXPECT_THAT(p.segments[1].p, Near(0, 0));
    EXPECT_NEAR(p.style.stroke.width, 0.5f * mm, 1e-4);

    // Without a width and height the viewBox size is taken, 50 by 50. Its origin at -10 moves (0,
    // 0) to (10, 10), hence v 40.
    const PathData& shifted = onlyPath("<svg xmlns='http://www.w3.org/2000/svg' "
                                       "viewBox='-10 -10 50 50'><path d='M 0 0 L 40 40'/></svg>");
    EXPECT_THAT(shifted.segments[0].p, Near(10, 40));
    EXPECT_THAT(shifted.segments[1].p, Near(50, 0));
}

TEST_F(SvgForeignTest, OpensAnInkscapeDrawing) {
    SvgOpened opened = openSvg(svgSamples() / "inkscape-layers.svg", measurer, testFonts());
    ASSERT_EQ(opened.error, "");
    ASSERT_TRUE(opened.document);
    const Document& d = *opened.document;
    // ElementsAre fixes the number and the order of the warnings, so a new warning for this sample
    // fails here.
    EXPECT_THAT(
        opened.warnings,
        ::testing::ElementsAre(HasSubstr("gradients"), HasSubstr("<image>"), HasSubstr("<tspan>")));
    // Layers come front to back, the reverse of their order in the file.
    ASSERT_EQ(d.layerCount(), 3u);
    EXPECT_EQ(d.layerAt(0).title, "Caché");
    EXPECT_FALSE(d.layerAt(0).visible);
    EXPECT_EQ(d.layerAt(1).title, "Dessin");
    EXPECT_EQ(d.layerAt(2).title, "Fond");
    EXPECT_TRUE(d.layerAt(2).locked);
    EXPECT_FALSE(d.layerAt(1).locked);
    EXPECT_EQ(d.currentLayer(), d.layerAt(1).id);

    const std::vector<ArtId> fond = d.children(d.layerAt(2).group);
    ASSERT_EQ(fond.size(), 2u);
    EXPECT_EQ(d.art(fond[0]).foreignKind, "image");
    EXPECT_TRUE(d.path(fond[1]).style.fill.color == rgb(0x33 / 255.0f, 0x66 / 255.0f, 0.6f));

    const std::vector<ArtId> art = d.children(d.layerAt(1).group);
    ASSERT_EQ(art.size(), 5u);
    const TextData& t = d.text(art[0]);
    EXPECT_EQ(t.contents, "Première ligne");
    EXPECT_EQ(t.anchor, (ai::RealPoint{20, 20}));
    EXPECT_EQ(t.chars.size, 16);
    EXPECT_EQ(t.chars.fontIndex, testFonts().indexOf("DejaVu Sans Bold"));

    EXPECT_EQ(d.art(art[1]).name, "Tourné");
    // The path inside the group already has the group's transform applied, so its anchors are in
    // document points.
    EXPECT_THAT(anchors(d.path(d.children(art[1])[0])),
                ::testing::ElementsAre(Near(200, 150), Near(200, 100)));

    const PathData& rounded = d.path(art[2]);
    EXPECT_EQ(rounded.segments.size(), 8u);
    EXPECT_THAT(rounded.segments[0].p, Near(170, 80));
    EXPECT_EQ(rounded.style.stroke.width, 4);
    ai::RealRect b = d.bounds(art[2]).value();
    // The bounds follow the outline and not the painted stroke: the stroke is 4 wide, yet the top
    // is 80, the same as the first anchor.
    EXPECT_THAT((ai::RealPoint{b.left, b.top}), Near(160, 80));
    EXPECT_THAT((ai::RealPoint{b.right, b.bottom}), Near(240, 40));

    EXPECT_THAT(anchors(d.path(art[3])),
                ::testing::ElementsAre(Near(200, 200), Near(250, 250), Near(300, 200)));
    EXPECT_TRUE(d.path(art[3]).closed);

    const PathData& box = d.path(art[4]);
    EXPECT_EQ(d.art(art[4]).name, "Boîte");
    EXPECT_THAT(anchors(box), ::testing::ElementsAre(Near(50, 250), Near(150, 250), Near(150, 200),
                                                     Near(50, 200)));
    EXPECT_TRUE(box.closed);
    EXPECT_FALSE(box.style.fillPaint);
    EXPECT_EQ(box.style.stroke.cap, ai::LineCap::Round);
    EXPECT_EQ(box.style.stroke.join, ai::LineJoin::Round);
}

TEST_F(SvgForeignTest, OpensAnExportWithAStyleSheetAndEntities) {
    SvgOpened opened = openSvg(svgSamples() / "export-styles.svg", measurer, testFonts());
    ASSERT_EQ(opened.error, "");
    ASSERT_TRUE(opened.document);
    const Document& d = *opened.document;
    // What cannot be taken over is named in a warning, while the style rules that can be read
    // still take effect, as the colours below show.
    EXPECT_THAT(opened.warnings,
                ::testing::ElementsAre(HasSubstr("style rules"), HasSubstr("clip-path"),
                                       HasSubstr("<use>")));
    ASSERT_EQ(d.layerCount(), 1u);
    EXPECT_EQ(d.layerAt(0).title, "Calque 1");
    const std::vector<ArtId> top = d.children(d.layerAt(0).group);
    ASSERT_EQ(top.size(), 1u);
    const std::vector<ArtId> all = d.children(top[0]);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(d.art(all[0]).type, ai::ArtType::Foreign);
    EXPECT_EQ(d.art(all[0]).foreignKind, "use");
    // The frontmost child is the kept <use>. It is dropped here so that the indexes below count
    // paths alone.
    const std::vector<ArtId> art(all.begin() + 1, all.end());

    const PathData& curve = d.path(art[0]);
    EXPECT_THAT(anchors(curve), ::testing::ElementsAre(Near(10, 10), Near(15, 10), Near(20, 10)));
    // The handle is checked as well, since the anchors alone would look the same for a straight
    // line.
    EXPECT_THAT(curve.segments[1].out, Near(15, 5));
    EXPECT_FALSE(curve.style.fillPaint);

    const PathData& line = d.path(art[1]);
    EXPECT_THAT(anchors(line), ::testing::ElementsAre(Near(0, 0), Near(200, 100)));
    EXPECT_TRUE(line.style.stroke.color == rgb(0.5f, 0, 0.5f));

    EXPECT_TRUE(d.path(art[2]).style.fill.color == rgb(0, 1, 0)); // #special over .st0
    EXPECT_TRUE(d.path(art[3]).style.fill.color == rgb(1, 0, 0)); // .st0
    EXPECT_EQ(d.path(art[3]).style.stroke.miterLimit, 10);
    EXPECT_EQ(d.path(art[3]).style.stroke.width, 2); // from the group
    const ai::PathStyle& dashed = d.path(art[4]).style;
    EXPECT_FALSE(dashed.fillPaint);
    // Fill, colour and dashes are checked together because each is a separate property that must
    // reach the path's style.
    EXPECT_TRUE(dashed.stroke.color == rgb(0, 128 / 255.0f, 1));
    EXPECT_EQ(dashed.stroke.dash.length, 2);
    EXPECT_EQ(d.path(art[4]).segments.size(), 4u);
    const PathData& triangle = d.path(art[5]);
    EXPECT_TRUE(triangle.style.fill.color == rgb(0, 0, 128 / 255.0f)); // polygon{…} over the group
    EXPECT_TRUE(triangle.style.stroke.color == rgb(0, 128 / 255.0f, 128 / 255.0f));
    EXPECT_THAT(anchors(triangle),
                ::testing::ElementsAre(Near(10, 90), Near(50, 90), Near(30, 60)));
}

// Art outside Inkscape layers gets a layer of its own, in paint order.
TEST_F(SvgForeignTest, ArtBetweenLayersGetsALayer) {
    // In file order: a rect, the layer A, then two circles. Front to back this gives the circles'
    // layer, A, and the rect's layer. The empty <defs> paints nothing and gets no layer.
    open("<svg xmlns='http://www.w3.org/2000/svg' "
         "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape'>"
         "<rect width='1' height='1'/><g inkscape:groupmode='layer' inkscape:label='A'/>"
         "<defs/><circle r='1'/><circle r='2'/></svg>");
    ASSERT_EQ(doc->layerCount(), 3u);
    EXPECT_EQ(doc->layerAt(1).title, "A");
    EXPECT_EQ(doc->children(doc->layerAt(0).group).size(), 2u);
    EXPECT_EQ(doc->children(doc->layerAt(2).group).size(), 1u);
    // Layers made for loose art need titles that differ from each other.
    EXPECT_NE(doc->layerAt(0).title, doc->layerAt(2).title);
}

TEST_F(SvgForeignTest, WhatCannotBeEditedIsKeptWithOneWarningPerKind) {
    std::vector<ArtId> art = open(page(
        "<image width='1' height='1'/><image width='2' height='2'/>"
        "<foreignObject><p>x</p></foreignObject><video/>"
        "<rect width='1' height='1' filter='url(#f)' mask='url(#m)'/>"
        "<switch><foreignObject requiredExtensions='x'/><rect width='2' height='2'/></switch>"));
    ASSERT_EQ(art.size(), 6u);
    // Front to back: the switch, the rect, then what is kept as it came.
    EXPECT_EQ(doc->art(art[0]).type, ai::ArtType::Group);
    EXPECT_EQ(doc->art(art[1]).type, ai::ArtType::Path);
    // An unsupported filter or mask does not stop the rect from opening as a path, so its type
    // alone does not show that they were there; the test looks at this flag as well.
    EXPECT_FALSE(doc->art(art[1]).source->drawnByHost);
    // The first entry spells out std::pair so that the type of the list can be deduced; the
    // shorter entries convert to it.
    for (auto [index, kind] : {std::pair{2, "video"}, {3, "foreignObject"}, {4, "image"}}) {
        EXPECT_EQ(doc->art(art[static_cast<std::size_t>(index)]).type, ai::ArtType::Foreign);
        EXPECT_EQ(doc->art(art[static_cast<std::size_t>(index)]).foreignKind, kind);
    }
    // Two images share one warning that carries their count. The kinds follow the order in which
    // they first appear in the file, and the switch adds no warning of its own.
    EXPECT_THAT(warnings, ::testing::ElementsAre(HasSubstr("<image>): 2"),
                                                 HasSubstr("<foreignObject>"), HasSubstr("<video>"),
                                                 HasSubstr("filters"), HasSubstr("masks")));
}

} // namespace
} // namespace platform
