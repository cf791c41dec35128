// The document canvas: mouse gestures become the current tool's messages,
// with the cursor in document points through the host's view and the
// modifiers as the host counts them.

#include "AtelierFixture.h"

#include "host/Messages.h"

#include <QLabel>
#include <QMouseEvent>

namespace atelier_test {
namespace {

TEST(Canvas, ALabelDrawnWithTheMouseIsTheLabelOfTheSameToolMessages) {
    const QPoint from(300, 250);
    const QPoint to(420, 180);
    Session mouse(Plugin::Ovrettes);
    mouse.drawLabel(from, to);

    Session messages(Plugin::Ovrettes);
    messages.host().toolEvent(ai::kSelectorAITrackToolCursor, messages.point(from), 0);
    messages.host().toolEvent(ai::kSelectorAIToolMouseDown, messages.point(from), 0);
    for (int i = 1; i <= 3; ++i) {
        messages.wait(0.2);
        messages.host().toolEvent(ai::kSelectorAIToolMouseDrag,
                                  messages.point(from + (to - from) * i / 3), 0);
    }
    messages.host().toolEvent(ai::kSelectorAIToolMouseUp, messages.point(to), 0);

    const nlohmann::json drawn = mouse.dump();
    EXPECT_EQ(drawn, messages.dump());
    // A label: a group holding its leader, which starts at the pressed point.
    const nlohmann::json& label = drawn["layers"][0]["art"];
    ASSERT_EQ(label.size(), 1u);
    ASSERT_EQ(label[0]["type"], "group");
    const ai::RealPoint start = mouse.point(from);
    bool found = false;
    std::vector<const nlohmann::json*> art{&label[0]};
    while (!art.empty()) {
        const nlohmann::json& a = *art.back();
        art.pop_back();
        if (a.contains("children"))
            for (const nlohmann::json& child : a["children"])
                art.push_back(&child);
        if (a.contains("segments"))
            for (const nlohmann::json& segment : a["segments"])
                found = found || (segment["p"][0].get<float>() == start.h &&
                                  segment["p"][1].get<float>() == start.v);
    }
    EXPECT_TRUE(found) << drawn.dump(1);
}

TEST(Canvas, TheViewMapsPixelsAsThePictureShowsThem) {
    Session s;
    // Zoomed and scrolled, a press still lands on the document point under it.
    s.canvas().setZoom(2.5);
    s.canvas().scrollBy(QPointF(-37, 21));
    const QPoint at(333, 222);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    const ai::RealPoint p = s.point(at);
    EXPECT_EQ(s.pixel(p), at);
    char expected[64];
    std::snprintf(expected, sizeof expected, "AI Mouse Down %g %g 0x0000", p.h, p.v);
    EXPECT_EQ(s.logged("AI Mouse Down").size(), 1u);
    EXPECT_EQ(s.logged(expected).size(), 1u) << expected;
}

struct ModifierCase {
    Qt::KeyboardModifiers qt;
    const char* bits;
    platform::OptionKey option = platform::OptionKey::Alt;
};

class CanvasModifiers : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(CanvasModifiers, ReachTheToolAsTheHostsBits) {
    Session s;
    // As the user sets it, in the Édition menu.
    s.window().optionKeyToggle()->setChecked(GetParam().option == platform::OptionKey::Meta);
    const QPoint at(200, 200);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, GetParam().qt, at);
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, GetParam().qt, at);
    const std::vector<std::string> down = s.logged("AI Mouse Down");
    ASSERT_EQ(down.size(), 1u);
    EXPECT_NE(down[0].find(GetParam().bits), std::string::npos) << down[0];
}

constexpr platform::OptionKey kMeta = platform::OptionKey::Meta;

INSTANTIATE_TEST_SUITE_P(
    Keys, CanvasModifiers,
    ::testing::Values(ModifierCase{Qt::NoModifier, "0x0000"},
                      ModifierCase{Qt::ControlModifier, "0x0100"}, // Command
                      ModifierCase{Qt::ShiftModifier, "0x0200"},
                      ModifierCase{Qt::AltModifier, "0x0800"},  // Option
                      ModifierCase{Qt::MetaModifier, "0x1000"}, // Control
                      ModifierCase{Qt::ControlModifier | Qt::ShiftModifier, "0x0300"},
                      // The Windows key as Option, Alt as Control.
                      ModifierCase{Qt::MetaModifier, "0x0800", kMeta},
                      ModifierCase{Qt::AltModifier, "0x1000", kMeta},
                      ModifierCase{Qt::ControlModifier, "0x0100", kMeta},
                      ModifierCase{Qt::MetaModifier | Qt::ShiftModifier, "0x0A00", kMeta}));

TEST(Canvas, HoveringShowsTheToolsCursorAndInformation) {
    Session s;
    QTest::mouseMove(&s.canvas(), QPoint(250, 260));
    const QCursor cursor = s.canvas().cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
    EXPECT_TRUE(s.window().toolInfo()->text().contains(QStringLiteral("sur \"essai\"")));
    const ai::RealPoint p = s.point(QPoint(250, 260));
    EXPECT_TRUE(s.window().toolInfo()->text().contains(
        QString::number(p.h, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));
}

// A session hears its first hover, without modifiers, even where an earlier
// session of the same program left the pointer after a Shift-click; its next
// label then takes the next number.
TEST(Canvas, EverySessionHearsItsFirstHover) {
    for (int session = 1; session <= 2; ++session) {
        Session s(Plugin::Ovrettes);
        s.drawLabel(QPoint(220, 260), QPoint(330, 190));
        EXPECT_EQ(s.model().view("PANzoneTexteAuto").stringValue(), "2") << "session " << session;
        QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(500, 500));
    }
}

TEST(Canvas, AModifierPressedOverTheDocumentIsNewsToTheTool) {
    Session s;
    QPoint at(240, 240);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyPress(&s.canvas(), Qt::Key_Shift);
    const std::vector<std::string> drags = s.logged("AI Mouse Drag");
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_NE(drags[0].find("0x0200"), std::string::npos) << drags[0];
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, Qt::ShiftModifier, at);
}

// Escape over the document while a label collects tips gives it up: its
// art goes, the label drawn before stays, and the next takes the next number.
TEST(Canvas, EscapeGivesUpTheLabelCollectingTips) {
    Session s(Plugin::Ovrettes);
    s.drawLabel(QPoint(150, 150), QPoint(220, 120));
    const nlohmann::json drawn = s.dump();
    QTest::mouseMove(&s.canvas(), QPoint(300, 300));
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    s.wait(0.3);
    ASSERT_EQ(s.dump()["layers"][0]["art"].size(), 2u);
    QTest::keyClick(&s.canvas(), Qt::Key_Escape);
    EXPECT_EQ(s.dump(), drawn);
    s.drawLabel(QPoint(250, 450), QPoint(350, 400));
    const nlohmann::json art = s.dump()["layers"][0]["art"];
    ASSERT_EQ(art.size(), 2u);
    EXPECT_EQ(art[1], drawn["layers"][0]["art"][0]);
}

// The middle button, or the left one with space held, pans the view, and
// the tool hears no press of it.
class CanvasPan : public ::testing::TestWithParam<bool> {};

TEST_P(CanvasPan, DragsThePointUnderThePointer) {
    const bool space = GetParam();
    const Qt::MouseButton button = space ? Qt::LeftButton : Qt::MiddleButton;
    Session s;
    const ai::RealPoint before = s.host().document().view().center();
    const ai::RealPoint grabbed = s.point(QPoint(300, 300));
    if (space)
        QTest::keyPress(&s.canvas(), Qt::Key_Space);
    QTest::mousePress(&s.canvas(), button, Qt::NoModifier, QPoint(300, 300));
    QMouseEvent drag(QEvent::MouseMove, QPointF(350, 320),
                     s.canvas().mapToGlobal(QPointF(350, 320)), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(&s.canvas(), &drag);
    QTest::mouseRelease(&s.canvas(), button, Qt::NoModifier, QPoint(350, 320));
    if (space)
        QTest::keyRelease(&s.canvas(), Qt::Key_Space);
    EXPECT_NE(s.host().document().view().center().h, before.h);
    // The point grabbed stays under the pointer.
    const ai::RealPoint under = s.point(QPoint(350, 320));
    EXPECT_NEAR(under.h, grabbed.h, 1.0);
    EXPECT_NEAR(under.v, grabbed.v, 1.0);
    EXPECT_TRUE(s.logged("AI Mouse").empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, CanvasPan, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Space" : "Middle"; });

} // namespace
} // namespace atelier_test
