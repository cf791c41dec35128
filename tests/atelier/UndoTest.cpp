// Undo and redo by the host: a gesture from press to release is one step,
// and so is each redraw the panel asks for; the plug-in's handles to art
// that undo removed name nothing and stay harmless.

#include "AtelierFixture.h"

#include "platform/document/UndoHistory.h"

#include <QLineEdit>

namespace atelier_test {
namespace {

// The stroke width typed into the panel's field, committed with Return.
void typeWidth(Session& s, const char* text) {
    auto* field = s.widget<QLineEdit>("PANzoneEpaisseur");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Return);
}

// The stroke widths of the document's paths, front to back.
std::vector<float> widths(const nlohmann::json& art) {
    std::vector<float> out;
    for (const nlohmann::json& a : art) {
        if (a.contains("style"))
            out.push_back(a["style"]["width"].get<float>());
        for (float w : widths(a.value("children", nlohmann::json::array())))
            out.push_back(w);
    }
    return out;
}

TEST(Undo, AGestureIsOneStepThatUndoRemovesAndRedoBringsBack) {
    Session s(Plugin::Ovrettes);
    const QPoint aside(60, 620);
    QTest::mouseMove(&s.canvas(), aside);
    QApplication::processEvents();
    const QImage emptyPicture = s.canvas().grab().toImage();
    const nlohmann::json empty = s.dump();
    s.drawLabel(QPoint(250, 250), QPoint(350, 200), 5);
    QTest::mouseMove(&s.canvas(), aside);
    QApplication::processEvents();
    const QImage drawnPicture = s.canvas().grab().toImage();
    const nlohmann::json drawn = s.dump();
    ASSERT_EQ(drawn["layers"][0]["art"].size(), 1u);
    EXPECT_EQ(s.atelier().history().steps(), 1u);
    s.window().undo();
    EXPECT_EQ(s.dump(), empty);
    QApplication::processEvents();
    // The label's area as the canvas shows it (the next label's text, which
    // the plug-in shows by the cursor, has moved on and is left out).
    const QRect area(150, 100, 300, 250);
    EXPECT_EQ(s.canvas().grab().toImage().copy(area), emptyPicture.copy(area));
    s.window().redo();
    EXPECT_EQ(s.dump(), drawn);
    QApplication::processEvents();
    EXPECT_EQ(s.canvas().grab().toImage().copy(area), drawnPicture.copy(area));
    EXPECT_NE(drawnPicture.copy(area), emptyPicture.copy(area));
}

TEST(Undo, APanelChangeAfterUndoDrawsNothingIntoRemovedArt) {
    Session s(Plugin::Ovrettes);
    const nlohmann::json empty = s.dump();
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    s.window().undo();
    ASSERT_EQ(s.dump(), empty);
    typeWidth(s, "5");
    QTest::mouseMove(&s.canvas(), QPoint(300, 300));
    EXPECT_EQ(s.dump(), empty);
    // Nothing changed, so the label can still come back.
    s.window().redo();
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 1u);
}

TEST(Undo, EachRedrawThePanelAsksForIsAStepOfItsOwn) {
    Session s(Plugin::Ovrettes);
    // A label collecting tips (one quick click), which the panel's redraw draws.
    QTest::mouseMove(&s.canvas(), QPoint(250, 250));
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 250));
    const nlohmann::json clicked = s.dump();
    ASSERT_EQ(clicked["layers"][0]["art"].size(), 1u);
    typeWidth(s, "3");
    const std::vector<float> after = widths(s.dump()["layers"][0]["art"]);
    EXPECT_NE(std::find(after.begin(), after.end(), 3.0f), after.end());
    EXPECT_EQ(s.atelier().history().steps(), 2u);
    s.window().undo();
    EXPECT_EQ(s.dump(), clicked); // the label stays as clicked
    s.window().undo();
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 0u);
}

// The text of the document's labels, front to back.
std::vector<std::string> labelTexts(const nlohmann::json& dump) {
    std::vector<std::string> texts;
    for (const nlohmann::json& art : dump["layers"][0]["art"])
        for (const nlohmann::json& part : art.value("children", nlohmann::json::array()))
            if (part["type"] == "text")
                texts.push_back(part["contents"].get<std::string>());
    return texts;
}

TEST(Undo, AQuickPressUndoneLeavesTheNextLabelWholeWithItsNumber) {
    Session s(Plugin::Ovrettes);
    s.drawLabel(QPoint(150, 150), QPoint(220, 120));
    QTest::mouseMove(&s.canvas(), QPoint(300, 300));
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    s.wait(0.3);
    ASSERT_EQ(s.dump()["layers"][0]["art"].size(), 2u);
    s.window().undo();
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 1u);
    s.drawLabel(QPoint(250, 450), QPoint(350, 400));
    EXPECT_EQ(labelTexts(s.dump()), (std::vector<std::string>{"2", "1"}));
}

// The keys reach the document's history from the panel's field once what
// was typed there has been taken; typing not yet taken is the field's own.
TEST(Undo, TheKeysUndoAndRedoWhileThePanelHasTheFocus) {
    Session s(Plugin::Ovrettes);
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    const nlohmann::json drawn = s.dump();
    auto* field = s.widget<QLineEdit>("PANzoneEpaisseur");
    QWidget* panel = field->window();
    ASSERT_NE(panel, &s.window());
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 0u);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(s.dump(), drawn);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.dump(), drawn);
}

TEST(Undo, NothingIsUndoneInTheMiddleOfAGesture) {
    Session s;
    QTest::mousePress(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 260));
    const nlohmann::json pressed = s.dump();
    s.window().undo();
    EXPECT_EQ(s.dump(), pressed);
    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 260));
    EXPECT_TRUE(s.atelier().history().canUndo());
}

TEST(UndoHistory, RedoIsForgottenOnceTheDocumentChangesAgain) {
    platform::TextServices text(OVRETTES_TEST_FONTS);
    platform::Document doc(text.measurer());
    platform::UndoHistory history(doc);
    doc.newLayer(0, "A");
    EXPECT_TRUE(history.commit());
    EXPECT_TRUE(history.modified());
    EXPECT_TRUE(history.undo());
    EXPECT_FALSE(history.modified());
    EXPECT_TRUE(history.canRedo());
    doc.newLayer(0, "B");
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo());
    EXPECT_NE(doc.layerByTitle("B"), platform::LayerId::None);
    history.markSaved();
    EXPECT_FALSE(history.modified());
    EXPECT_TRUE(history.undo());
    EXPECT_TRUE(history.modified());
}

} // namespace
} // namespace atelier_test
