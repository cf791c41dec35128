// The host's selection tool and Édition menu in the desktop application: a
// label selected with a click or a rubber band, its bounds drawn over the
// canvas, moved by a drag or the arrow keys, deleted, copied and pasted
// through the system clipboard as SVG, each one step that undo takes back.

#include "AtelierFixture.h"

#include "platform/document/UndoHistory.h"
#include "platform/edit/Clipboard.h"
#include "platform/edit/Selection.h"
#include "platform/shell/Tools.h"

#include <QClipboard>
#include <QMimeData>

namespace atelier_test {
namespace {

// Every anchor of the document, front to back.
void anchors(const nlohmann::json& art, std::vector<ai::RealPoint>& out) {
    // Depth first: an item's own segments come before those of its children. Just the anchor "p"
    // of a segment is read, not its handles, and art with neither segments nor children adds
    // nothing.
    for (const nlohmann::json& a : art) {
        if (a.contains("segments"))
            for (const nlohmann::json& seg : a["segments"])
                out.push_back({seg["p"][0].get<float>(), seg["p"][1].get<float>()});
        if (a.contains("children"))
            anchors(a["children"], out);
    }
}
// The dump is held in a named variable because the loop walks a reference into it; looping
// straight over the result of a temporary would read destroyed JSON.
std::vector<ai::RealPoint> anchors(Session& s) {
    std::vector<ai::RealPoint> out;
    const nlohmann::json dump = s.dump();
    for (const nlohmann::json& layer : dump["layers"])
        anchors(layer["art"], out);
    return out;
}

// Counts groups that sit directly in a layer, one per label. It does not descend, so a group
// nested inside a label would not count twice.
std::size_t labelCount(Session& s) {
    std::size_t n = 0;
    const nlohmann::json dump = s.dump();
    for (const nlohmann::json& layer : dump["layers"])
        for (const nlohmann::json& a : layer["art"])
            n += a["type"] == "group";
    return n;
}

// A session with one label from (250, 250) to (350, 200) and the host's
// selection tool current; the window active, so that its keys reach it.
struct Labelled : Session {
    // The label is drawn before the selection tool is chosen: afterwards the same drawLabel
    // gesture is a rubber band or a move. The checks are EXPECT because ASSERT returns from its
    // function, which a constructor does not allow.
    Labelled() : Session(Plugin::Ovrettes) {
        drawLabel(QPoint(250, 250), QPoint(350, 200));
        EXPECT_TRUE(window().selectTool(platform::kSelectToolTitle));
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        canvas().setFocus();
    }
    // Asks the document afresh at each call, so a test can call it before and after an action and
    // compare.
    std::vector<platform::ArtId> selected() { return platform::selection(host().document()); }
    // The midpoint of the leader: (250 + 350) / 2 = 300 and (250 + 200) / 2 = 225. A click or
    // press here lands on the label's line.
    const QPoint onLeader{300, 225};
};

TEST(Selection, AClickSelectsTheLabelWholeAndItsBoundsAreDrawn) {
    Labelled s;
    QApplication::processEvents();
    // Taken once pending paints are done, so that the later pixel comparison shows only what the
    // click changed.
    const QImage before = s.canvas().grab().toImage();
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    QApplication::processEvents();
    // ASSERT, since the lines below index the first element and dereference the bounds.
    ASSERT_EQ(s.selected().size(), 1u);
    EXPECT_EQ(s.host().document().art(s.selected()[0]).type, ai::ArtType::Group);
    // The box's top edge, in the layer's colour, over what the document shows.
    const ai::RealRect box = *platform::selectionBounds(s.host().document());
    // The sample is halfway along the top edge, away from the corners, and two pixels above it, as
    // y grows downward in the widget.
    const QPoint corner = s.pixel({(box.left + box.right) / 2, box.top}) + QPoint(0, -2);
    const QImage after = s.canvas().grab().toImage();
    EXPECT_NE(after.pixel(corner), before.pixel(corner));
    // The bounds are the host's, not art of the document.
    EXPECT_EQ(s.atelier().history().steps(), 1u);
    // A click on the empty canvas clears the selection, and the sampled pixel must return to its
    // first colour.
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
    QApplication::processEvents();
    EXPECT_TRUE(s.selected().empty());
    EXPECT_EQ(s.canvas().grab().toImage().pixel(corner), before.pixel(corner));
}

TEST(Selection, EscapeDeselectsAndTheBoundsGo) {
    Labelled s;
    QApplication::processEvents();
    const QImage before = s.canvas().grab().toImage();
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    ASSERT_EQ(s.selected().size(), 1u);
    const ai::RealRect box = *platform::selectionBounds(s.host().document());
    const QPoint corner = s.pixel({(box.left + box.right) / 2, box.top}) + QPoint(0, -2);
    QTest::keyClick(&s.canvas(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(s.selected().empty());
    EXPECT_EQ(s.canvas().grab().toImage().pixel(corner), before.pixel(corner));
    // Escape drops the selection alone; the label itself stays in the document.
    EXPECT_EQ(labelCount(s), 1u);
}

TEST(Selection, ARubberBandSelectsTheLabel) {
    Labelled s;
    // This band is far from the label and must select nothing, which also shows that the gesture
    // drew no second label.
    s.drawLabel(QPoint(150, 400), QPoint(200, 450)); // with the selection tool: a band
    EXPECT_TRUE(s.selected().empty());
    // Touching is enough: the band ends at x = 320 and y = 240, so neither (250, 250) nor (350,
    // 200) is inside it, but the leader crosses it, at (300, 225) for one.
    s.drawLabel(QPoint(200, 150), QPoint(320, 240));
    EXPECT_EQ(s.selected().size(), 1u);
}

TEST(Selection, ADragMovesTheLabelInOneStep) {
    Labelled s;
    const std::vector<ai::RealPoint> before = anchors(s);
    ASSERT_FALSE(before.empty());
    const nlohmann::json drawn = s.dump();
    // Both ends are converted to document points and subtracted, so the expected shift follows the
    // view's scale and the direction of its axes instead of assuming 40 and 30.
    const ai::RealPoint from = s.point(s.onLeader);
    const ai::RealPoint to = s.point(s.onLeader + QPoint(40, 30));
    s.drawLabel(s.onLeader, s.onLeader + QPoint(40, 30));
    const std::vector<ai::RealPoint> after = anchors(s);
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].h, before[i].h + (to.h - from.h), 1e-3);
        EXPECT_NEAR(after[i].v, before[i].v + (to.v - from.v), 1e-3);
    }
    // One undo must restore the whole dump, which fails if the drag had been recorded as several
    // steps.
    s.window().undo();
    EXPECT_EQ(s.dump(), drawn);
}

TEST(Selection, TheArrowKeysNudgeTheSelection) {
    Labelled s;
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    const std::vector<ai::RealPoint> before = anchors(s);
    QTest::keyClick(&s.canvas(), Qt::Key_Right);
    // Shift makes the nudge ten times longer. Starting from (h, v), Right then Shift-Up gives (h +
    // 1, v + 10): up adds to v in document coordinates.
    QTest::keyClick(&s.canvas(), Qt::Key_Up, Qt::ShiftModifier);
    const std::vector<ai::RealPoint> after = anchors(s);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NEAR(after[0].h, before[0].h + 1, 1e-3);
    EXPECT_NEAR(after[0].v, before[0].v + 10, 1e-3);
}

class DeleteKey : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(DeleteKey, RemovesTheSelectionAndUndoBringsItBack) {
    Labelled s;
    // Dumped before the click and compared after the undo, when the label is selected again: the
    // selection must therefore leave no trace in the dump.
    const nlohmann::json drawn = s.dump();
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    QTest::keyClick(&s.window(), GetParam());
    EXPECT_EQ(labelCount(s), 0u);
    QTest::keyClick(&s.window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.dump(), drawn);
    // The undo gives back the selection as well as the art.
    EXPECT_EQ(s.selected().size(), 1u);
}

// Runs the test body once for each key, as both must delete.
INSTANTIATE_TEST_SUITE_P(Keys, DeleteKey, ::testing::Values(Qt::Key_Delete, Qt::Key_Backspace));

TEST(Selection, CopyAndPasteGoThroughTheClipboardAsSvg) {
    Labelled s;
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    QTest::keyClick(&s.window(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray svg = data->data(QString::fromLatin1(platform::kSvgMimeType));
    EXPECT_TRUE(svg.contains("<svg"));
    // The plain text on the clipboard is the same SVG, so an application that takes only text
    // receives it too.
    EXPECT_EQ(data->text().toUtf8(), svg);
    // Read just before the paste, so that the check below measures the paste alone.
    const std::size_t steps = s.atelier().history().steps();
    QTest::keyClick(&s.window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(labelCount(s), 2u);
    EXPECT_EQ(s.atelier().history().steps(), steps + 1);
    // The pasted label is the selection; cut takes it to the clipboard.
    ASSERT_EQ(s.selected().size(), 1u);
    EXPECT_TRUE(s.window().cut());
    EXPECT_EQ(labelCount(s), 1u);
    EXPECT_TRUE(s.window().paste());
    EXPECT_EQ(labelCount(s), 2u);
    // The label count went 1, 2 (paste), 1 (cut), 2 (paste); the three undos walk it back through
    // 1 and 2 to 1. A step too many or too few would end on another count.
    s.window().undo();
    s.window().undo();
    s.window().undo();
    EXPECT_EQ(labelCount(s), 1u);
}

TEST(Selection, DuplicateAndSelectAll) {
    Labelled s;
    QTest::keyClick(&s.window(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(s.selected().size(), 1u);
    // Duplicating adds a second label, which the next Ctrl-A must pick up as well; Ctrl-Shift-A
    // then clears the selection.
    QTest::keyClick(&s.window(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(labelCount(s), 2u);
    QTest::keyClick(&s.window(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(s.selected().size(), 2u);
    QTest::keyClick(&s.window(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(s.selected().empty());
}

class PasteRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(PasteRefused, SaysSoInFrenchAndChangesNothing) {
    Labelled s;
    // Something is selected first, so that the test can tell whether a refused paste disturbs the
    // selection.
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam()));
    const nlohmann::json before = s.dump();
    const std::size_t steps = s.atelier().history().steps();
    EXPECT_FALSE(s.window().paste());
    EXPECT_EQ(s.dump(), before);
    EXPECT_EQ(s.atelier().history().steps(), steps);
    EXPECT_EQ(s.selected().size(), 1u);
    // ASSERT, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(s.window().messages().isEmpty());
    EXPECT_TRUE(s.window().messages().back().startsWith(QStringLiteral("Rien n'est collé")))
        << s.window().messages().back().toStdString();
}

// Two ways to fail: text that is not SVG at all, and SVG that breaks off inside a tag.
INSTANTIATE_TEST_SUITE_P(Texts, PasteRefused,
                         ::testing::Values("une ligne de texte",
                                           "<svg xmlns='http://www.w3.org/2000/svg'><rect"));

TEST(Selection, ALabelOnALockedLayerCannotBeSelected) {
    Labelled s;
    platform::Document& doc = s.host().document();
    // Locks every layer, so the test need not know which one holds the label.
    for (std::size_t i = 0; i < doc.layerCount(); ++i)
        doc.setLayerLocked(doc.layerAt(i).id, true);
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.onLeader);
    EXPECT_TRUE(s.selected().empty());
    // Select all must respect the lock just as a click does.
    QTest::keyClick(&s.window(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(s.selected().empty());
}

// The label collecting tips goes (Tout sélectionner, Supprimer) under the
// label tool: its next press starts a new label, drawn whole.
TEST(Selection, DeletingTheLabelInProgressLeavesTheToolWhole) {
    Session s(Plugin::Ovrettes);
    s.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window()));
    QTest::mouseMove(&s.canvas(), QPoint(250, 250));
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 250));
    s.wait(0.3);
    EXPECT_TRUE(s.window().selectAll());
    EXPECT_TRUE(s.window().deleteSelection());
    s.drawLabel(QPoint(300, 400), QPoint(380, 340));
    // One label and not two: the deleted one stays gone, and the new gesture draws its own.
    EXPECT_EQ(labelCount(s), 1u);
}

} // namespace
} // namespace atelier_test
