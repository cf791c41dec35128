// The host's chrome: the tool palette, the menus with the plug-in's items,
// the layers panel.

#include "AtelierFixture.h"

#include "apps/atelier/LayersPanel.h"
#include "platform/shell/Tools.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

namespace atelier_test {
namespace {

// Separators are skipped and the order is kept, so callers can compare a whole menu with a list or
// look at its first and last entries. A submenu counts as one entry, under its own title.
QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Finds a top-level menu by its visible title; the ampersand that marks the keyboard mnemonic is
// taken out of a copy of the text, so "&Aide" matches "Aide". Returns null when no title matches,
// hence the ASSERT_NE after the calls.
QMenu* menu(Session& s, const QString& title) {
    for (QAction* a : s.window().menuBar()->actions())
        if (a->text().remove(QLatin1Char('&')) == title) {
            // Qt sends this signal just before a menu opens. Nothing pops the menu up here, so it
            // is sent by hand, and whatever updates the items on it has run before the caller
            // reads them.
            emit a->menu()->aboutToShow();
            return a->menu();
        }
    return nullptr;
}

TEST(Chrome, ThePaletteHoldsTheHostsToolsAndThePlugInsOne) {
    Session s;
    const QStringList tools = texts(s.window().toolPalette()->actions());
    EXPECT_EQ(tools.front(), QStringLiteral("Adobe Select Tool"));
    for (const char* shown : {"Adobe Hand Tool", "Adobe Zoom Tool"})
        EXPECT_TRUE(tools.contains(QString::fromLatin1(shown))) << shown;
    // The host's tools that it only names, doing nothing with them, are not offered.
    for (const char* hidden :
         {"Adobe Direct Select Tool", "Adobe Pen Tool", "Adobe Eyedropper Tool"})
        EXPECT_FALSE(tools.contains(QString::fromLatin1(hidden))) << hidden;
    // Order matters here: the host's select tool comes first and the plug-in's tool after all the
    // host's own.
    ASSERT_EQ(tools.back(), QString::fromLatin1(kToolTitle));
    // The session starts with the plug-in's tool current, so triggering this action is a real
    // change of tool, and the plug-in is told once that its tool was put down.
    QAction* select = s.window().toolPalette()->actions().front();
    select->trigger();
    EXPECT_EQ(s.host().tools().tool(s.host().tools().current())->record.title, "Adobe Select Tool");
    EXPECT_EQ(s.logged("AI Deselect").size(), 1u);
    EXPECT_TRUE(select->isChecked());
    // With a host tool current, the document hears nothing from the mouse.
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    // The log covers the whole session and nothing pressed the canvas earlier, so an empty result
    // speaks for this click.
    EXPECT_TRUE(s.logged("AI Mouse Down").empty());
}

// Asks the host for the current tool, not the palette for its checked button, so a key that only
// changed the button would not pass. A current tool must exist, since the result is dereferenced
// at once.
std::string currentTool(Session& s) {
    return s.host().tools().tool(s.host().tools().current())->record.title;
}

// V, H, Z and O choose their tools over the document.
TEST(Chrome, SingleKeysChooseTheTools) {
    Session s;
    s.window().activateWindow();
    // Qt matches shortcuts only in the active window. Stopping here tells a window that never
    // became active from a key that does nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window()));
    s.canvas().setFocus();
    // The order makes each key change something: the session starts on the plug-in's tool, V
    // leaves it, and O comes back to it from the zoom tool. A dead key leaves the previous tool
    // current and fails.
    const std::pair<Qt::Key, std::string> keys[] = {
        {Qt::Key_V, "Adobe Select Tool"},
        {Qt::Key_H, "Adobe Hand Tool"},
        {Qt::Key_Z, "Adobe Zoom Tool"},
        {Qt::Key_O, kToolTitle},
    };
    for (const auto& [key, title] : keys) {
        QTest::keyClick(&s.canvas(), key);
        EXPECT_EQ(currentTool(s), title);
    }
}

// The same letters that choose tools over the canvas must stay plain text in a field. Both halves
// are checked: the text arrives whole, and the current tool is still the plug-in's.
TEST(Chrome, APanelFieldTypesTheToolKeys) {
    Session s(Plugin::Ovrettes);
    auto* field = s.widget<QLineEdit>("PANzoneEpaisseur");
    // The window that holds the field is activated, whichever it is, because the field can only
    // have the keyboard focus in an active window.
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    // Without this the field's initial value would stand before the typed letters and the exact
    // comparison would fail.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("vhz"));
    EXPECT_EQ(field->text(), QStringLiteral("vhz"));
    EXPECT_EQ(currentTool(s), kOvrettesTool);
}

TEST(Chrome, CtrlEqualsZoomsIn) {
    Session s;
    s.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window()));
    // The step is measured as a ratio, so the test does not depend on the starting zoom: from 1 it
    // expects 1.25, from 2 it expects 2.5.
    const double before = s.host().document().view().zoom();
    QTest::keyClick(&s.canvas(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_NEAR(s.host().document().view().zoom(), before * 1.25, 1e-6);
}

TEST(Chrome, TheMenusHoldThePlugInsItems) {
    Session s;
    QMenu* window = menu(s, QStringLiteral("Fenêtre"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(texts(window->actions()).contains(QStringLiteral("Essai modal…")));
    QMenu* help = menu(s, QStringLiteral("Aide"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(texts(help->actions()).contains(QStringLiteral("À propos d'Ovrettes Atelier…")));
}

// Walks down the nested menus one level at a time: Fenêtre, Palettes d'outils, Brenx-Outils, then
// the item. Each level is asserted because the next one dereferences it.
TEST(Chrome, ThePlugInsMenuItemsStandInTheirGroups) {
    Session s(Plugin::Ovrettes);
    QMenu* window = menu(s, QStringLiteral("Fenêtre"));
    ASSERT_NE(window, nullptr);
    QMenu* palettes = nullptr;
    for (QAction* a : window->actions())
        if (a->menu() && a->text() == QStringLiteral("Palettes d'outils"))
            palettes = a->menu();
    ASSERT_NE(palettes, nullptr);
    ASSERT_EQ(texts(palettes->actions()), QStringList{QStringLiteral("Brenx-Outils")});
    QMenu* brenx = palettes->actions().front()->menu();
    ASSERT_NE(brenx, nullptr);
    ASSERT_EQ(texts(brenx->actions()), QStringList{QStringLiteral("Masquer Brenx-Ovrettes")});
    // The item hides the panel, and its text follows.
    brenx->actions().front()->trigger();
    EXPECT_FALSE(s.window().panelWindow("PanneauOvrettes")->isVisible());
    // Fetching the menu again sends aboutToShow again, which gives the item its chance to change
    // from "Masquer" to "Afficher". The chain below relies on the plug-in's submenu being the last
    // entry of Fenêtre.
    window = menu(s, QStringLiteral("Fenêtre"));
    EXPECT_TRUE(texts(window->actions().back()->menu()->actions().front()->menu()->actions())
                    .contains(QStringLiteral("Afficher Brenx-Ovrettes")));

    QMenu* help = menu(s, QStringLiteral("Aide"));
    ASSERT_NE(help, nullptr);
    // Stays empty if the submenu is not found, so the comparison below fails then too.
    QStringList about;
    for (QAction* a : help->actions())
        if (a->menu() && a->text() == QStringLiteral("À propos des Brenx-Outils…"))
            about = texts(a->menu()->actions());
    EXPECT_EQ(about, QStringList{QStringLiteral("Brenx-Ovrettes…")});
}

TEST(Chrome, ThePlugInsAlertsAreShown) {
    Session s(Plugin::Ovrettes);
    platform::Document& doc = s.host().document();
    // Every layer is locked, so the plug-in finds none to draw in, whichever is current. The panel
    // takes a layer's id, not its index.
    for (std::size_t i = 0; i < doc.layerCount(); ++i)
        s.window().layers().setLocked(doc.layerAt(i).id, true);
    QTest::mouseMove(&s.canvas(), QPoint(220, 220));
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(220, 220));
    ASSERT_FALSE(s.window().messages().isEmpty());
    EXPECT_TRUE(s.window().messages().back().contains(QStringLiteral("verrouillé")));
}

TEST(Chrome, TheLayersPanelMakesShowsLocksAndColoursLayers) {
    Session s;
    platform::Document& doc = s.host().document();
    platform::LayersPanel& layers = s.window().layers();
    layers.newLayer();
    // The document starts with one layer; the new one goes in front, at index 0, and becomes
    // current, which pushes the first layer to index 1. Rows of the list follow the same order.
    ASSERT_EQ(doc.layerCount(), 2u);
    EXPECT_EQ(doc.currentLayer(), doc.layerAt(0).id);
    EXPECT_EQ(layers.list()->topLevelItem(0)->text(3),
              QString::fromStdString(doc.layerAt(0).title));
    // The check boxes of a row are the layer's visibility and lock.
    QTreeWidgetItem* back = layers.list()->topLevelItem(1);
    back->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(doc.layerAt(1).visible);
    back->setCheckState(1, Qt::Checked);
    EXPECT_TRUE(doc.layerAt(1).locked);
    layers.list()->setCurrentItem(back);
    EXPECT_EQ(doc.currentLayer(), doc.layerAt(1).id);
    layers.setColor(doc.layerAt(1).id, {1, 0, 0});
    EXPECT_EQ(doc.layerAt(1).color, (platform::Rgb{1, 0, 0}));
    // Each of them is a step of its own.
    EXPECT_EQ(s.atelier().history().steps(), 5u);
    for (int i = 0; i < 3; ++i) // the colour, the current layer, the lock
        s.window().undo();
    // Three undos leave the new layer and the hidden state in place, so index 1 still means the
    // same layer.
    EXPECT_FALSE(doc.layerAt(1).locked);
    // The row is looked up again instead of using `back`, so the check does not depend on the old
    // item outliving the undos.
    EXPECT_FALSE(layers.list()->topLevelItem(1)->checkState(1) == Qt::Checked);
}

} // namespace
} // namespace atelier_test
