// Undo and redo by the host: a gesture from press to release is one step,
// and so is each redraw the panel asks for; the plug-in's handles to art
// that undo removed name nothing and stay harmless.

#include "AtelierFixture.h"

#include "apps/atelier/UndoHistory.h"

#include <QLineEdit>

namespace atelier_test {
namespace {

void typeWidth(Session& s, const char* text) {
    auto* field = s.widget<QLineEdit>("ESSepaisseur");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Return);
}

float leaderWidth(const nlohmann::json& dump) {
    for (const nlohmann::json& child : dump["layers"][0]["art"][0]["children"])
        if (child["type"] == "path" && child["closed"] == false)
            return child["style"]["width"].get<float>();
    return -1;
}

TEST(Undo, AGestureIsOneStepThatUndoRemovesAndRedoBringsBack) {
    Session s;
    const nlohmann::json empty = s.dump();
    s.drawLabel(QPoint(250, 250), QPoint(350, 200), 5);
    const nlohmann::json drawn = s.dump();
    ASSERT_NE(drawn, empty);
    EXPECT_EQ(s.atelier().history().steps(), 1u);
    s.window().undo();
    EXPECT_EQ(s.dump(), empty);
    s.window().redo();
    EXPECT_EQ(s.dump(), drawn);
    // What the canvas shows follows: the label's frame is painted again.
    QApplication::processEvents();
    const QImage picture = s.canvas().grab().toImage();
    EXPECT_EQ(picture.pixelColor(QPoint(350, 205)).name(), QColor::fromRgbF(1, 0.97f, 0.8f).name());
}

TEST(Undo, APanelChangeAfterUndoDrawsNothingIntoRemovedArt) {
    Session s;
    const nlohmann::json empty = s.dump();
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    s.window().undo();
    ASSERT_EQ(s.dump(), empty);
    typeWidth(s, "5");
    QTest::mouseMove(&s.canvas(), QPoint(300, 300));
    EXPECT_EQ(s.dump(), empty);
    EXPECT_FALSE(s.logged("rien a redessiner").empty());
    // Nothing changed, so the label can still come back.
    s.window().redo();
    EXPECT_EQ(s.dump()["layers"][0]["art"][0]["name"], "Essai 1");
}

TEST(Undo, EachRedrawThePanelAsksForIsAStepOfItsOwn) {
    Session s;
    s.drawLabel(QPoint(250, 250), QPoint(350, 200));
    ASSERT_EQ(leaderWidth(s.dump()), 1);
    typeWidth(s, "4");
    EXPECT_EQ(leaderWidth(s.dump()), 4);
    EXPECT_EQ(s.atelier().history().steps(), 2u);
    s.window().undo();
    EXPECT_EQ(leaderWidth(s.dump()), 1); // the label stays, with its old width
    s.window().undo();
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 0u);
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
