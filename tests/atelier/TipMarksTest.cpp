// The host's marks at the tips of a label being collected, drawn over the
// document and never in it, and the current tool's gesture hint in the
// status bar.

#include "AtelierFixture.h"

#include "platform/host/PressMarks.h"

#include <QLabel>

namespace atelier_test {
namespace {

void click(Session& s, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseMove(&s.canvas(), at);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, modifiers, at);
}

std::vector<QPoint> marks(Session& s) {
    std::vector<QPoint> out;
    for (const platform::PressMark& m : s.host().pressMarks())
        out.push_back(s.pixel(m.at));
    return out;
}

const QPoint kFirst(200, 200), kSecond(260, 330);

struct EndCase {
    const char* name;
    std::function<void(Session&)> act;
    std::vector<QPoint> left; // the marks after it
};

class TipMarksEnd : public ::testing::TestWithParam<EndCase> {};

// Two quick clicks leave two marks; what follows keeps or ends them as the
// label's art is drawn, given up or undone.
TEST_P(TipMarksEnd, AsTheLabelsArtGoes) {
    Session s(Plugin::Ovrettes);
    click(s, kFirst);
    click(s, kSecond);
    ASSERT_EQ(marks(s), (std::vector<QPoint>{kFirst, kSecond}));
    GetParam().act(s);
    EXPECT_EQ(marks(s), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipMarksEnd,
    ::testing::Values(
        EndCase{"AThirdClick",
                [](Session& s) { click(s, QPoint(150, 380)); },
                {kFirst, kSecond, QPoint(150, 380)}},
        EndCase{"ADragPlacesTheLabel",
                [](Session& s) { s.drawLabel(QPoint(300, 250), QPoint(420, 200)); },
                {}},
        EndCase{"Escape",
                [](Session& s) {
                    s.canvas().setFocus();
                    QTest::keyClick(&s.canvas(), Qt::Key_Escape);
                },
                {}},
        EndCase{"UndoOfTheSecondClick", [](Session& s) { s.window().undo(); }, {kFirst}},
        EndCase{"UndoThenRedo",
                [](Session& s) {
                    s.window().undo();
                    s.window().redo();
                },
                {kFirst, kSecond}},
        EndCase{"AnotherTool",
                [](Session& s) {
                    s.window().selectTool("Adobe Hand Tool");
                    s.window().selectTool(kOvrettesTool);
                },
                {}},
        // A Shift press gives the label up and adds no tip.
        EndCase{
            "AShiftClick", [](Session& s) { click(s, QPoint(150, 380), Qt::ShiftModifier); }, {}},
        // An Option press only shows or hides the panel.
        EndCase{"AnOptionClick",
                [](Session& s) { click(s, QPoint(150, 380), Qt::AltModifier); },
                {kFirst, kSecond}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The mark is where the tip is: on the anchor the press snapped to.
TEST(TipMarks, StandOnTheSnappedPoint) {
    Session s(Plugin::Ovrettes);
    platform::Document& doc = s.host().document();
    const ai::RealPoint anchor = s.point(QPoint(240, 240));
    const platform::ArtId path =
        doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, platform::ArtId::None);
    const ai::RealPoint end{anchor.h + 80, anchor.v};
    doc.setSegments(path, {{anchor, anchor, anchor, true}, {end, end, end, true}});
    s.window().afterAction();
    click(s, QPoint(242, 241));
    const std::vector<platform::PressMark> found = s.host().pressMarks();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at.h, anchor.h);
    EXPECT_EQ(found[0].at.v, anchor.v);
}

// On screen: a ring in the layer's colour while the tips wait, the page
// again once the label is given up, which leaves no art behind.
TEST(TipMarks, ArePaintedOverTheDocumentOnly) {
    Session s(Plugin::Ovrettes);
    const QPoint ring = kFirst + QPoint(4, 0);
    auto pixel = [&] {
        QTest::mouseMove(&s.canvas(), QPoint(40, 40)); // the hover's feedback elsewhere
        QApplication::processEvents();
        return s.canvas().grab().toImage().pixelColor(ring);
    };
    const QColor page = pixel();
    click(s, kFirst);
    const QColor marked = pixel();
    EXPECT_NE(marked, page);
    const platform::Rgb layer = s.host().document().layerAt(0).color;
    EXPECT_NEAR(marked.redF(), layer.red, 0.25);
    EXPECT_NEAR(marked.greenF(), layer.green, 0.25);
    EXPECT_NEAR(marked.blueF(), layer.blue, 0.25);
    s.canvas().setFocus();
    QTest::keyClick(&s.canvas(), Qt::Key_Escape);
    EXPECT_EQ(pixel(), page);
    const nlohmann::json after = s.dump();
    for (const nlohmann::json& layer : after["layers"])
        EXPECT_TRUE(layer["art"].empty()) << layer["title"];
}

TEST(ToolHint, SaysTheCurrentToolsGesturesWithThisKeyboardsKeys) {
    Session s(Plugin::Ovrettes);
    const QString label = QStringLiteral(
        "clic : ajouter une pointe — glisser : placer l'ovrette — Maj-clic : forme suivante — "
        "en glissant : Maj 45°, %1 milieu du segment");
    EXPECT_EQ(s.window().toolHintLabel()->text(), label.arg(QStringLiteral("Alt")));
    s.window().optionKeyToggle()->setChecked(true);
    EXPECT_EQ(s.window().toolHintLabel()->text(), label.arg(QStringLiteral("Windows")));
    s.window().selectTool("Adobe Zoom Tool");
    EXPECT_EQ(s.window().toolHintLabel()->text(),
              QStringLiteral("clic : zoom avant — Windows-clic : zoom arrière"));
    s.window().selectTool("Adobe Hand Tool");
    EXPECT_EQ(s.window().toolHintLabel()->text(), QStringLiteral("glisser : faire défiler la vue"));
    s.window().selectTool("Adobe Select Tool");
    EXPECT_EQ(s.window().toolHintLabel()->text(),
              QStringLiteral("clic : sélectionner — Maj-clic : ajouter ou retirer — glisser : "
                             "déplacer (à 45° avec Maj) ou encadrer"));
}

} // namespace
} // namespace atelier_test
