/*
 * Exercises how annotators are registered, asked to draw and told of invalid areas. Calls go in
 * through suites acquired from the registry, as a plug-in makes them, while the tests start passes
 * directly on the service. Messages sent during a pass reach FakeSink, whose `answer` plays the
 * plug-in: it draws through the drawer found in the message, and the shapes land in the
 * AnnotationDrawing given to draw().
 */
#include "ShellFakes.h"

#include "host/Messages.h"
#include "platform/shell/Annotators.h"

using platform::AnnotationDrawing;
using platform::DrawnShape;

namespace {

class AnnotatorsTest : public ::testing::Test {
protected:
    AnnotatorsTest() {
        drawers.registerInto(registry);
        annotators.registerInto(registry);
        suite = acquire<ai::AnnotatorSuite>(registry);
        drawer = acquire<ai::AnnotatorDrawerSuite>(registry);
        snap = acquire<ai::CursorSnapSuite>(registry);
    }

    ai::AnnotatorHandle add(ai::PluginRef plugin) {
        ai::AnnotatorHandle a = nullptr;
        EXPECT_EQ(suite->AddAnnotator(plugin, "BrenxAnno", &a), ai::kNoErr);
        return a;
    }

    FakeSink sink;
    // Declared before `annotators`, which is constructed from it and from the sink.
    platform::AnnotatorDrawerService drawers;
    platform::AnnotatorService annotators{sink, drawers};
    platform::SuiteRegistry registry;
    const ai::AnnotatorSuite* suite = nullptr;
    const ai::AnnotatorDrawerSuite* drawer = nullptr;
    const ai::CursorSnapSuite* snap = nullptr;
    // An arbitrary non-null value used for comparison; the tests don't dereference it.
    ai::DocumentView view = reinterpret_cast<ai::DocumentView>(0x10);
};

TEST_F(AnnotatorsTest, OnlyActiveAnnotatorsAreAskedToDraw) {
    ai::AnnotatorHandle a = add(fakePlugin(1));
    ai::AnnotatorHandle b = add(fakePlugin(2));
    bool active = false;
    ASSERT_EQ(suite->GetAnnotatorActive(a, &active), ai::kNoErr);
    EXPECT_TRUE(active);
    // Annotators start active, so `a` has to be switched off explicitly before the first pass.
    ASSERT_EQ(suite->SetAnnotatorActive(a, false), ai::kNoErr);
    std::vector<ai::AnnotatorHandle> asked;
    sink.answer = [&](const SentMessage& m, void* message) {
        auto* am = static_cast<ai::AnnotatorMessage*>(message);
        EXPECT_EQ(m.caller, ai::kCallerAIAnnotation);
        EXPECT_EQ(m.selector, ai::kSelectorAIDrawAnnotation);
        EXPECT_EQ(am->view, view);
        // A drawer is supplied even though these passes are given no drawing to record into.
        EXPECT_NE(am->drawer, nullptr);
        asked.push_back(am->annotator);
        return ai::kNoErr;
    };

    EXPECT_EQ(annotators.draw(view, nullptr), ai::kNoErr);
    ASSERT_EQ(suite->SetAnnotatorActive(a, true), ai::kNoErr);
    EXPECT_EQ(annotators.draw(view, nullptr), ai::kNoErr);

    // The first pass asks just `b`; once `a` is active again the second asks `a` then `b`, in the
    // order they were added.
    EXPECT_EQ(asked, (std::vector<ai::AnnotatorHandle>{b, a, b}));
}

TEST_F(AnnotatorsTest, TheDrawerRecordsEachShapeWithTheCurrentPen) {
    add(fakePlugin(1));
    const ai::RGBColor16 layer{0, 0, 65535};
    const ai::RGBColor16 snapColor{65535, 0, 32768};
    sink.answer = [&](const SentMessage&, void* message) {
        ai::AnnotatorDrawer d = static_cast<ai::AnnotatorMessage*>(message)->drawer;
        // Seven points make two joined cubic curves: a start point, then two control points and an
        // end point for each, 1 + 3 × 2.
        const ai::Point curve[] = {{0, 0},   {10, 0},  {20, 10}, {20, 20},
                                   {20, 30}, {10, 40}, {0, 40}};
        EXPECT_EQ(drawer->SetColor(d, snapColor), ai::kNoErr);
        EXPECT_EQ(drawer->SetTextPreset(d, ai::kAnnotatorTextSmall), ai::kNoErr);
        EXPECT_EQ(drawer->DrawTextAligned(d, "Ovrette 1", ai::kAlignLeft, ai::kAlignBottom,
                                          {112, 92, 212, 104}),
                  ai::kNoErr);
        // The pen changes between shapes, so each recorded shape has to carry the colour and width
        // in force when it was drawn, not those left at the end of the pass.
        EXPECT_EQ(drawer->SetColor(d, layer), ai::kNoErr);
        EXPECT_EQ(drawer->SetLineWidth(d, 2), ai::kNoErr);
        EXPECT_EQ(drawer->DrawRect(d, {48, 48, 52, 52}, false), ai::kNoErr);
        EXPECT_EQ(drawer->SetLineWidth(d, 3), ai::kNoErr);
        EXPECT_EQ(drawer->DrawLine(d, {1, 2}, {30, 40}), ai::kNoErr);
        EXPECT_EQ(drawer->SetLineWidth(d, 1), ai::kNoErr);
        EXPECT_EQ(drawer->DrawBeziers(d, curve, 7, false), ai::kNoErr);
        return ai::kNoErr;
    };

    AnnotationDrawing drawn;
    ASSERT_EQ(annotators.draw(view, &drawn), ai::kNoErr);

    // Ten drawer calls give four shapes, because setting the colour, the width or the text preset
    // records nothing by itself.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, DrawnShape::Kind::Text);
    EXPECT_EQ(drawn[0].text, "Ovrette 1");
    EXPECT_EQ(drawn[0].color, snapColor);
    EXPECT_EQ(drawn[0].vAlign, ai::kAlignBottom);
    EXPECT_EQ(drawn[0].rect, (ai::Rect{112, 92, 212, 104}));
    EXPECT_EQ(drawn[1].kind, DrawnShape::Kind::Rect);
    EXPECT_FALSE(drawn[1].filled);
    EXPECT_EQ(drawn[1].color, layer);
    EXPECT_EQ(drawn[1].lineWidth, 2);
    EXPECT_EQ(drawn[2].kind, DrawnShape::Kind::Line);
    EXPECT_EQ(drawn[2].points, (std::vector<ai::Point>{{1, 2}, {30, 40}}));
    EXPECT_EQ(drawn[2].lineWidth, 3);
    EXPECT_EQ(drawn[3].kind, DrawnShape::Kind::Beziers);
    EXPECT_EQ(drawn[3].points.size(), 7u);
    EXPECT_EQ(drawn[3].points.back(), (ai::Point{0, 40}));
    EXPECT_EQ(drawn[3].lineWidth, 1);
}

TEST_F(AnnotatorsTest, EachPassStartsWithAFreshPenAndItsDrawerEndsWithIt) {
    add(fakePlugin(1));
    ai::AnnotatorDrawer kept = nullptr;
    sink.answer = [&](const SentMessage&, void* message) {
        kept = static_cast<ai::AnnotatorMessage*>(message)->drawer;
        // Draws before setting the colour, so a colour left over from the first pass would show up
        // in the second pass's line.
        drawer->DrawLine(kept, {0, 0}, {1, 1});
        return drawer->SetColor(kept, {1, 2, 3});
    };
    AnnotationDrawing first, second;
    ASSERT_EQ(annotators.draw(view, &first), ai::kNoErr);
    ASSERT_EQ(annotators.draw(view, &second), ai::kNoErr);
    ASSERT_EQ(second.size(), 1u);
    // Black and width 1 are the starting pen; {1, 2, 3} from the first pass is gone.
    EXPECT_EQ(second[0].color, (ai::RGBColor16{0, 0, 0}));
    EXPECT_EQ(second[0].lineWidth, 1);
    // The drawer handle was kept beyond its pass, and is now refused for drawing and for pen
    // changes alike.
    EXPECT_EQ(drawer->DrawLine(kept, {0, 0}, {1, 1}), ai::kNoSuchObjectErr);
    EXPECT_EQ(drawer->SetColor(kept, {}), ai::kNoSuchObjectErr);
}

TEST_F(AnnotatorsTest, BadShapesAreRefusedAndNotRecorded) {
    add(fakePlugin(1));
    sink.answer = [&](const SentMessage&, void* message) {
        ai::AnnotatorDrawer d = static_cast<ai::AnnotatorMessage*>(message)->drawer;
        const ai::Point pts[8] = {};
        // A valid count is 1 + 3n with at least one curve, such as 4 or 7. The value 1 fits the
        // formula with n = 0 but has no curve, so it is refused as well. The array has eight
        // points, enough for the largest count tried.
        for (ai::int32 count : {0, 1, 2, 3, 5, 6, 8})
            EXPECT_EQ(drawer->DrawBeziers(d, pts, count, false), ai::kBadParameterErr) << count;
        // Four is a valid count, so the null array is what causes this refusal.
        EXPECT_EQ(drawer->DrawBeziers(d, nullptr, 4, false), ai::kBadParameterErr);
        EXPECT_EQ(drawer->DrawTextAligned(d, "t", 3, ai::kAlignTop, {}), ai::kBadParameterErr);
        EXPECT_EQ(drawer->DrawTextAligned(d, "t", ai::kAlignLeft, -1, {}), ai::kBadParameterErr);
        EXPECT_EQ(drawer->DrawTextAligned(d, nullptr, ai::kAlignLeft, ai::kAlignTop, {}),
                  ai::kBadParameterErr);
        EXPECT_EQ(drawer->SetLineWidth(d, -1), ai::kBadParameterErr);
        EXPECT_EQ(drawer->SetTextPreset(d, 7), ai::kBadParameterErr);
        // The annotator still reports success, so the pass itself succeeds and the empty drawing
        // is due to the refused calls.
        return ai::kNoErr;
    };
    AnnotationDrawing drawn;
    ASSERT_EQ(annotators.draw(view, &drawn), ai::kNoErr);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(AnnotatorsTest, InvalidationsAreRecordedAndMarkedWhenMadeWhileDrawing) {
    add(fakePlugin(1));
    // Made outside a pass, so its record must have whileDrawing false; the one made from the
    // answer below must have it true.
    ASSERT_EQ(suite->InvalAnnotationRect(view, {0, 0, 800, 600}), ai::kNoErr);
    sink.answer = [&](const SentMessage&, void*) {
        // A null view is accepted here, and the rectangle is recorded all the same.
        return suite->InvalAnnotationRect(nullptr, {5, 6, 7, 8});
    };
    ASSERT_EQ(annotators.draw(view, nullptr), ai::kNoErr);

    const std::vector<platform::Invalidation>& inv = annotators.invalidations();
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0].view, view);
    EXPECT_EQ(inv[0].rect, (ai::Rect{0, 0, 800, 600}));
    EXPECT_FALSE(inv[0].whileDrawing);
    EXPECT_EQ(inv[1].rect, (ai::Rect{5, 6, 7, 8}));
    EXPECT_TRUE(inv[1].whileDrawing);
    // Records pile up across calls until they are cleared.
    annotators.clearInvalidations();
    EXPECT_TRUE(annotators.invalidations().empty());
}

TEST_F(AnnotatorsTest, HostInvalidationReachesActiveAnnotatorsWithItsRectangle) {
    ai::AnnotatorHandle a = add(fakePlugin(1));
    add(fakePlugin(2));
    ASSERT_EQ(suite->SetAnnotatorActive(a, false), ai::kNoErr);
    // Copied out of the message during the call, to be compared once the invalidation has
    // returned.
    ai::Rect got;
    sink.answer = [&](const SentMessage& m, void* message) {
        EXPECT_EQ(m.selector, ai::kSelectorAIInvalAnnotation);
        got = static_cast<ai::AnnotatorMessage*>(message)->invalidationRect;
        return ai::kNoErr;
    };
    EXPECT_EQ(annotators.invalidate(view, {1, 2, 3, 4}), ai::kNoErr);
    // Two annotators exist but `a` is inactive, so a single message goes out, to the second
    // plug-in.
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].plugin, fakePlugin(2));
    EXPECT_EQ(got, (ai::Rect{1, 2, 3, 4}));
}

TEST_F(AnnotatorsTest, SnapFeedbackFollowsTheUsersSwitch) {
    // Smart guides are on by default.
    EXPECT_TRUE(snap->UseSmartGuides(view));
    annotators.setSmartGuides(false);
    EXPECT_FALSE(snap->UseSmartGuides(view));
    EXPECT_FALSE(snap->UseSmartGuides(nullptr));
}

TEST_F(AnnotatorsTest, UnknownAnnotatorsAndBadNamesAreRefused) {
    // A non-null handle that AddAnnotator didn't return, so the service has to look it up rather
    // than just test for null.
    auto bogus = reinterpret_cast<ai::AnnotatorHandle>(0x42);
    bool active = false;
    EXPECT_EQ(suite->SetAnnotatorActive(bogus, true), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->GetAnnotatorActive(bogus, &active), ai::kNoSuchObjectErr);
    ai::AnnotatorHandle a = nullptr;
    EXPECT_EQ(suite->AddAnnotator(fakePlugin(1), "", &a), ai::kBadParameterErr);
    EXPECT_EQ(suite->AddAnnotator(nullptr, "BrenxAnno", &a), ai::kBadParameterErr);
    // The two refused additions must leave no half-registered annotator behind.
    EXPECT_TRUE(annotators.annotators().empty());
}

} // namespace
