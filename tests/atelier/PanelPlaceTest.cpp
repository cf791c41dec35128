// Where the plug-in's panel first opens: beside the page, never over it
// while the canvas or the screen has room.

#include "AtelierFixture.h"

namespace atelier_test {
namespace {

QRect onScreen(const QWidget& w, const QRect& r) {
    return {w.mapToGlobal(r.topLeft()), r.size()};
}

TEST(PanelPlace, BesideThePageInAWideWindow) {
    Session s(Plugin::Ovrettes);
    s.window().resize(1500, 700);
    QApplication::processEvents();
    const QSize size = s.window().panelWindow("PanneauOvrettes")->size();
    const QRect placed(s.window().panelPlace(size), size);
    const QRect page = onScreen(s.canvas(), s.canvas().pageRect().toAlignedRect());
    EXPECT_FALSE(placed.intersects(page));
    EXPECT_TRUE(onScreen(s.canvas(), s.canvas().rect()).contains(placed));
    EXPECT_GT(placed.left(), page.right());
}

} // namespace
} // namespace atelier_test
