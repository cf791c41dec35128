/*
 * Walks two documents in step, layer by layer and then down each art tree, and reports differences
 * through GoogleTest. Numbers are compared exactly, with no tolerance. EXPECT lets the walk go on;
 * ASSERT guards counts and types that later lines rely on and ends only the function it is in, so
 * after a mismatch in one subtree its siblings are still compared. The "where" text grows on the
 * way down, as in "Calque 1/group name/child name", to place a failure.
 */
#include "tests/svg/SvgTestSupport.h"

namespace platform::testing {

namespace {

// If the message shows the same kind twice, it is the components that differ.
void expectSameColor(const ai::Color& a, const ai::Color& b, const std::string& where) {
    EXPECT_TRUE(a == b) << where << ": kinds " << int(a.kind) << " and " << int(b.kind);
}

void expectSameStyle(const ai::PathStyle& a, const ai::PathStyle& b, const std::string& where) {
    EXPECT_EQ(a.fillPaint, b.fillPaint) << where;
    EXPECT_EQ(a.strokePaint, b.strokePaint) << where;
    expectSameColor(a.fill.color, b.fill.color, where + " fill");
    expectSameColor(a.stroke.color, b.stroke.color, where + " stroke");
    EXPECT_EQ(a.fill.overprint, b.fill.overprint) << where;
    EXPECT_EQ(a.stroke.overprint, b.stroke.overprint) << where;
    EXPECT_EQ(a.stroke.width, b.stroke.width) << where;
    EXPECT_TRUE(a.stroke.dash == b.stroke.dash) << where << " dash";
    EXPECT_EQ(a.stroke.cap, b.stroke.cap) << where;
    EXPECT_EQ(a.stroke.join, b.stroke.join) << where;
    EXPECT_EQ(a.stroke.miterLimit, b.stroke.miterLimit) << where;
    EXPECT_EQ(a.evenodd, b.evenodd) << where;
}

void expectSameArt(const Document& da, ArtId ia, const Document& db, ArtId ib,
                   const std::string& where) {
    const Art& a = da.art(ia);
    const Art& b = db.art(ib);
    const std::string here = where + "/" + a.name;
    // Must come before the branches below: they look at the type of a alone and then read the
    // matching part of both.
    ASSERT_EQ(a.type, b.type) << here;
    EXPECT_EQ(a.name, b.name) << here;
    EXPECT_EQ(a.tags, b.tags) << here;
    EXPECT_EQ(a.userAttr, b.userAttr) << here;
    // Groups have no branch of their own; what they hold is compared by the recursion at the end.
    if (a.type == ai::ArtType::Path) {
        EXPECT_EQ(a.path.segments, b.path.segments) << here;
        EXPECT_EQ(a.path.closed, b.path.closed) << here;
        expectSameStyle(a.path.style, b.path.style, here);
    } else if (a.type == ai::ArtType::Text) {
        const TextData &ta = a.text, &tb = b.text;
        EXPECT_EQ(ta.contents, tb.contents) << here;
        EXPECT_EQ(ta.anchor, tb.anchor) << here;
        expectSameColor(ta.chars.fill, tb.chars.fill, here + " text");
        EXPECT_EQ(ta.chars.tracking, tb.chars.tracking) << here;
        EXPECT_EQ(ta.chars.size, tb.chars.size) << here;
        EXPECT_EQ(ta.chars.baselineShift, tb.chars.baselineShift) << here;
        EXPECT_EQ(ta.chars.fontIndex, tb.chars.fontIndex) << here;
        EXPECT_EQ(ta.para.leading, tb.para.leading) << here;
        EXPECT_EQ(ta.para.startIndent, tb.para.startIndent) << here;
        EXPECT_EQ(ta.para.firstLineIndent, tb.para.firstLineIndent) << here;
        EXPECT_EQ(ta.para.justification, tb.para.justification) << here;
    } else if (a.type == ai::ArtType::Foreign) {
        EXPECT_EQ(a.foreignKind, b.foreignKind) << here;
        EXPECT_EQ(a.foreignBounds, b.foreignBounds) << here << " " << a.foreignKind;
    }
    // Children are paired by position, so a change of paint order counts as a difference. The size
    // check keeps cb[i] within range.
    std::vector<ArtId> ca = da.children(ia), cb = db.children(ib);
    ASSERT_EQ(ca.size(), cb.size()) << here;
    for (std::size_t i = 0; i < ca.size(); ++i)
        expectSameArt(da, ca[i], db, cb[i], here);
}

} // namespace

void expectSameDocument(const Document& a, const Document& b) {
    ASSERT_EQ(a.layerCount(), b.layerCount());
    for (std::size_t i = 0; i < a.layerCount(); ++i) {
        const Layer &la = a.layerAt(i), &lb = b.layerAt(i);
        EXPECT_EQ(la.title, lb.title);
        EXPECT_EQ(la.visible, lb.visible) << la.title;
        EXPECT_EQ(la.locked, lb.locked) << la.title;
        EXPECT_TRUE(la.color == lb.color) << la.title;
        expectSameArt(a, la.group, b, lb.group, la.title);
    }
    // Compares positions, not ids, as the two documents number their layers independently.
    EXPECT_EQ(a.layerIndex(a.currentLayer()), b.layerIndex(b.currentLayer()));
    expectSameStyle(a.currentPathStyle(), b.currentPathStyle(), "current path style");
}

} // namespace platform::testing
