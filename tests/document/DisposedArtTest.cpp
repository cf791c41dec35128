// Every suite call on a handle to art that is gone answers kNoSuchObjectErr,
// changes nothing and does not crash.

#include "platform/document/Document.h"
#include "platform/document/DocumentSuites.h"
#include "platform/document/HandleIds.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// Pairs a suite call with the name printed when it fails. The handle under test is a parameter, so
// one table can run against live, disposed and made-up handles alike.
struct Call {
    const char* name;
    std::function<ai::Err(const DocumentSuites&, ai::ArtHandle)> run;
};

// The other arguments are ordinary ones, which leaves the handle as the reason for a refusal. The
// output locals are never read afterwards: the tests look at the returned code alone. A new suite
// call that takes an art handle needs an entry here to be covered by both loops below.
const Call kCalls[] = {
    {"NewArtAbove",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle out;
         return s.art().NewArt(ai::ArtType::Path, ai::PaintOrder::Above, a, &out);
     }},
    {"NewArtInside",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle out;
         return s.art().NewArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, a, &out);
     }},
    {"DisposeArt", [](const DocumentSuites& s, ai::ArtHandle a) { return s.art().DisposeArt(a); }},
    {"GetArtType",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtType t;
         return s.art().GetArtType(a, &t);
     }},
    {"GetArtParent",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle h;
         return s.art().GetArtParent(a, &h);
     }},
    {"GetArtFirstChild",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle h;
         return s.art().GetArtFirstChild(a, &h);
     }},
    {"GetArtSibling",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle h;
         return s.art().GetArtSibling(a, &h);
     }},
    {"GetArtPriorSibling",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle h;
         return s.art().GetArtPriorSibling(a, &h);
     }},
    {"GetLayerOfArt",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::LayerHandle l;
         return s.art().GetLayerOfArt(a, &l);
     }},
    {"GetArtBounds",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::RealRect r;
         return s.art().GetArtBounds(a, &r);
     }},
    {"GetArtName",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         std::string n;
         return s.art().GetArtName(a, &n);
     }},
    {"SetArtName",
     [](const DocumentSuites& s, ai::ArtHandle a) { return s.art().SetArtName(a, "x"); }},
    {"GetArtUserAttr",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         // The mask -1 has every bit set, so the call asks for all attributes at once.
         ai::int32 v;
         return s.art().GetArtUserAttr(a, -1, &v);
     }},
    {"SetArtUserAttr",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         return s.art().SetArtUserAttr(a, ai::kArtHidden, ai::kArtHidden);
     }},
    {"GetPathSegmentCount",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::int16 n;
         return s.path().GetPathSegmentCount(a, &n);
     }},
    {"SetPathSegmentCount",
     [](const DocumentSuites& s, ai::ArtHandle a) { return s.path().SetPathSegmentCount(a, 2); }},
    {"GetPathSegments",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::PathSegment seg[1];
         return s.path().GetPathSegments(a, 0, 1, seg);
     }},
    {"SetPathSegments",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::PathSegment seg[1];
         return s.path().SetPathSegments(a, 0, 1, seg);
     }},
    {"GetPathClosed",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         bool c;
         return s.path().GetPathClosed(a, &c);
     }},
    {"SetPathClosed",
     [](const DocumentSuites& s, ai::ArtHandle a) { return s.path().SetPathClosed(a, true); }},
    {"GetPathBezier",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::RealBezier b;
         return s.path().GetPathBezier(a, 1, &b);
     }},
    {"GetPathStyle",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::PathStyle st;
         return s.pathStyle().GetPathStyle(a, &st);
     }},
    {"SetPathStyle",
     [](const DocumentSuites& s, ai::ArtHandle a) { return s.pathStyle().SetPathStyle(a, {}); }},
    {"SetTag", [](const DocumentSuites& s,
                  ai::ArtHandle a) { return s.tag().SetTag(a, "lab", ai::kTagString, "jj"); }},
    {"GetTag",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         std::string v;
         return s.tag().GetTag(a, "lab", ai::kTagString, &v);
     }},
    {"RemoveTag",
     [](const DocumentSuites& s, ai::ArtHandle a) { return s.tag().RemoveTag(a, "lab"); }},
    {"CountTags",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::int32 n;
         return s.tag().CountTags(a, &n);
     }},
    {"GetNthTag",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         std::string n;
         return s.tag().GetNthTag(a, 0, &n);
     }},
    {"TransformArt",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         // The matrix is the identity plus a move by (5, 5), a real change that the revision check
         // would notice if it went through.
         return s.transformArt().TransformArt(a, {1, 0, 0, 1, 5, 5}, 1, ai::kTransformObjects);
     }},
    {"HitTestScoped",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         // The handle is the scope of the search here, not its result. A null scope means the
         // whole document, as in the last test, so a dead handle must not be treated like null.
         ai::HitRef hit;
         return s.hitTest().HitTest(a, {0, 0}, 5, ai::kAllHitRequest, &hit);
     }},
    {"NewPointTextAbove",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::ArtHandle out;
         return s.textFrame().NewPointText(ai::PaintOrder::Above, a,
                                           ai::TextOrientation::Horizontal, {0, 0}, &out);
     }},
    {"GetTextRange",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::TextRangeRef r;
         return s.textFrame().GetTextRange(a, &r);
     }},
    {"GetPointTextAnchor",
     [](const DocumentSuites& s, ai::ArtHandle a) {
         ai::RealPoint p;
         return s.textFrame().GetPointTextAnchor(a, &p);
     }},
};

// Builds a small tree, keeps handles to it and then disposes it, so each test starts with handles
// that used to be good. The measurer, the document and the suites are declared in the order in
// which each needs the one before it, since members are constructed in that order.
class DisposedArt : public ::testing::Test {
protected:
    void SetUp() override {
        ArtId group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
        ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
        // Two anchors give the path a segment 0 and a curve 1, so the indexes used in the table
        // were in range while the path lived.
        doc.setSegments(path, {{{0, 0}, {0, 0}, {0, 0}, true}, {{9, 0}, {9, 0}, {9, 0}, true}});
        ArtId text = doc.newText(ai::PaintOrder::InsideOnTop, group, {0, 0});
        // The range has to be taken while the text still exists; it is the one object here that
        // outlives its art. A failure stops the setup, as the range tests would mean nothing
        // without it.
        ASSERT_EQ(suites.textFrame().GetTextRange(toHandle(text), &range), ai::kNoErr);
        ArtId lone = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
        // Disposing the group takes the path and the text with it.
        doc.dispose(group);
        // This path is disposed directly and has no parent group, unlike the path and the text
        // that go with theirs.
        doc.dispose(lone);
        // Handles are computed from ids, so they can still be made after the disposal. The last
        // one comes from a bare number and not from an art the document created, which covers a
        // handle that was never good.
        gone = {toHandle(group), toHandle(path), toHandle(text), toHandle(lone),
                handleOf<ai::ArtHandle>(0xdeadbeef)};
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
    DocumentSuites suites{&doc};
    ai::TextRangeRef range = nullptr;
    std::vector<ai::ArtHandle> gone;
};

// Runs every table entry on all five handles. EXPECT rather than ASSERT lets the loop go on, so
// one run reports each failing pair.
TEST_F(DisposedArt, EveryCallFailsWithNoSuchObject) {
    // Read after the setup has made its own changes, so the comparison at the end covers the suite
    // calls alone.
    const std::uint64_t revision = doc.revision();
    for (const Call& call : kCalls)
        for (ai::ArtHandle handle : gone)
            EXPECT_EQ(call.run(suites, handle), ai::kNoSuchObjectErr)
                << call.name << " on " << idOf(handle);
    // ValidArt answers with a bool instead of an error code, so it cannot sit in the table. Both
    // values of its second argument must give false.
    for (ai::ArtHandle handle : gone) {
        EXPECT_FALSE(suites.art().ValidArt(handle, true));
        EXPECT_FALSE(suites.art().ValidArt(handle, false));
    }
    // A call that returned the right error but had already changed something would show up here as
    // a raised revision.
    EXPECT_EQ(doc.revision(), revision);
}

// The suites lose their document while the document itself lives on in the fixture. The handle is
// therefore good, and the error can come only from the missing document.
TEST_F(DisposedArt, EveryCallFailsWithoutADocument) {
    suites.setDocument(nullptr);
    ai::ArtHandle layerGroup = toHandle(doc.layerAt(0).group);
    for (const Call& call : kCalls)
        EXPECT_EQ(call.run(suites, layerGroup), ai::kNoSuchObjectErr) << call.name;
    EXPECT_FALSE(suites.art().ValidArt(layerGroup, true));
}

// A text range keeps referring to its text after the text is gone, so reads and writes through it
// must be refused too.
TEST_F(DisposedArt, RangesOfDisposedTextFail) {
    std::string text;
    ai::CharFeatures chars;
    ai::ParaFeatures para;
    // A braced list is evaluated from left to right, so the calls run in the order written, all on
    // the same unreleased range.
    const ai::Err results[] = {
        suites.textRange().GetContents(range, &text),
        suites.textRange().Remove(range),
        suites.textRange().InsertAfter(range, "x"),
        suites.textRange().SetLocalCharFeatures(range, chars),
        suites.textRange().SetLocalParaFeatures(range, para),
        suites.textRange().GetCharFeatures(range, &chars),
        suites.textRange().GetParaFeatures(range, &para),
    };
    for (ai::Err e : results)
        EXPECT_EQ(e, ai::kNoSuchObjectErr);
    // Releasing has to work although the text is gone, and the released range must go on answering
    // with the same error.
    suites.textRange().Release(range);
    EXPECT_EQ(suites.textRange().GetContents(range, &text), ai::kNoSuchObjectErr);
}

// A hit reference outlives the art it names. It keeps giving the same handle, and it is the art
// suite that reports the handle as dead.
TEST_F(DisposedArt, AHitOnArtDisposedLaterNamesInvalidArt) {
    ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setSegments(path, {{{0, 0}, {0, 0}, {0, 0}, true}, {{9, 0}, {9, 0}, {9, 0}, true}});
    ai::HitRef hit = nullptr;
    // The path runs straight from (0, 0) to (9, 0), so the point (4, 1) is 1 away from it, inside
    // the tolerance of 2.
    ASSERT_EQ(suites.hitTest().HitTest(nullptr, {4, 1}, 2, ai::kSegmentHitRequest, &hit),
              ai::kNoErr);
    ASSERT_TRUE(suites.hitTest().IsHit(hit));
    EXPECT_EQ(suites.art().DisposeArt(suites.hitTest().GetHitArt(hit)), ai::kNoErr);
    EXPECT_FALSE(suites.art().ValidArt(suites.hitTest().GetHitArt(hit), true));
    // Disposing the same hit twice gives an error the second time, not a second removal.
    EXPECT_EQ(suites.art().DisposeArt(suites.hitTest().GetHitArt(hit)), ai::kNoSuchObjectErr);
    suites.hitTest().ReleaseHitRef(hit);
}

} // namespace
} // namespace platform
