// Under openbox: the plug-in's panel stays above the document window when
// that is clicked, its dialogs are transient for it, and the panel first
// opens beside the page.

#include "tests/atelier/AtelierFixture.h"
#include "tests/atelier/wm/Display.h"

#include <QTimer>

#include <algorithm>

namespace atelier_test {
namespace {

// Generous: a loaded machine maps and stacks windows slowly.
constexpr int kLimit = 60000; // ms

std::ptrdiff_t place(const std::vector<unsigned long>& stack, const QWidget& w) {
    const auto found = std::find(stack.begin(), stack.end(), static_cast<unsigned long>(w.winId()));
    return found == stack.end() ? -1 : found - stack.begin();
}

// Whether `upper` is stacked above `lower`, both managed.
bool above(const QWidget& upper, const QWidget& lower) {
    const std::vector<unsigned long> stack = wm_test::stacking();
    const std::ptrdiff_t u = place(stack, upper), l = place(stack, lower);
    return u >= 0 && l >= 0 && u > l;
}

bool active(const QWidget& w) {
    const std::string text = wm_test::output({"xprop", "-root", "_NET_ACTIVE_WINDOW"});
    const auto hash = text.find('#');
    return hash != std::string::npos &&
           std::stoul(text.substr(hash + 1), nullptr, 16) == static_cast<unsigned long>(w.winId());
}

// Clicks the document window's canvas as the user does (openbox raises
// and activates the window it is clicked in), then checks that `floating`
// is above it.
void expectAboveTheClickedWindow(Session& s, QWidget& floating) {
    // Within the window as the X server has it, wherever openbox put it.
    const QPoint at = s.canvas().mapTo(&s.window(), QPoint(20, 20));
    wm_test::output({"xdotool", "mousemove", "--window", std::to_string(s.window().winId()),
                     std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return active(s.window()); }, kLimit))
        << "openbox did not activate the clicked document window";
    // The raise and the restacking of its transients may reach the server
    // after the activation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return above(floating, s.window()); }, kLimit))
        << floating.windowTitle().toStdString();
}

TEST(WindowManager, ThePanelStaysAboveTheDocumentWindowBesideThePage) {
    Session s(Plugin::Ovrettes);
    platform::PanelWindow* panel = s.window().panelWindow("PanneauOvrettes");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return above(*panel, s.window()); }, kLimit))
        << "the panel was not shown above the document window";
    const QRect sheet = s.canvas().pageRect().toAlignedRect();
    const QRect page(s.canvas().mapToGlobal(sheet.topLeft()), sheet.size());
    EXPECT_FALSE(panel->frameGeometry().intersects(page));
    expectAboveTheClickedWindow(s, *panel);
}

TEST(WindowManager, ADialogStaysAboveTheDocumentWindow) {
    Session s;
    bool ran = false;
    QTimer::singleShot(0, &s.window(), [&] {
        ran = true;
        QWidget* dialog = s.window().toolkit().windowFor(s.model().window("ESSdialogue"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return above(*dialog, s.window()); }, kLimit));
        // What the window manager keeps above the document window: its
        // transient windows (a click there goes to the modal dialog).
        const std::string owner =
            wm_test::output({"xprop", "-id", std::to_string(dialog->winId()), "WM_TRANSIENT_FOR"});
        const auto hash = owner.find('#');
        ASSERT_NE(hash, std::string::npos) << owner;
        EXPECT_EQ(std::stoul(owner.substr(hash + 1), nullptr, 16),
                  static_cast<unsigned long>(s.window().winId()));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    s.window().chooseHostMenu("Essai modal\u2026");
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace atelier_test
