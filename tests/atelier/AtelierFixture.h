#pragma once
// A desktop application as a test makes it: a fresh host with the test
// fonts, a throw-away preference file, the host's own virtual clock, the
// main window shown on the offscreen platform, and a plug-in started with
// its tool current: the test plug-in (with its interface file in a
// throw-away resources folder), or Ovrettes itself, linked in, with the
// project's resources.

#include "apps/atelier/Atelier.h"
#include "apps/atelier/DesktopSettings.h"
#include "apps/atelier/MainWindow.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/document/Dump.h"
#include "platform/qt/DocumentCanvas.h"
#include "platform/qt/PanelWindow.h"
#include "platform/qt/ToolkitWidgets.h"
#include "platform/text/TextServices.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/atelier/plugin/PluginAtelier.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace atelier_test {

using Folder = platform::TemporaryFolder;

enum class Plugin { Essai, Ovrettes };
// Where no window of a session lies.
inline constexpr QPoint kAwayFromTheWindows(-10000, -10000);

// Points XDG_CONFIG_HOME at `config`, else into a session's folder, so
// that the desktop's settings never touch the user's.
inline std::filesystem::path configIn(const std::filesystem::path& config,
                                      const std::filesystem::path& folder) {
    setenv("XDG_CONFIG_HOME", (config.empty() ? folder / "config" : config).c_str(), 1);
    return platform::DesktopSettings::defaultFile();
}

inline constexpr const char* kOvrettesTool = "Outil Ovrettes";

class Session {
public:
    // `config`: the desktop settings' folder, to see them at a next launch;
    // empty for fresh settings.
    explicit Session(Plugin plugin = Plugin::Essai, const std::filesystem::path& config = {})
        : settings_(configIn(config, folder_.path())) {
        // Qt keeps the pointer's place and the modifiers of the last mouse
        // event for the whole program, and QTest moves the pointer by setting
        // it, which tells nobody when it is there already: each session starts
        // with no modifier held (a key release on a widget of its own) and the
        // pointer off every window, so that its first move is heard, without
        // modifiers, whatever an earlier session did.
        {
            QWidget keys;
            QTest::keyRelease(&keys, Qt::Key_Shift);
        }
        QCursor::setPos(kAwayFromTheWindows);
        const bool essai = plugin == Plugin::Essai;
        if (essai)
            writeInterface(folder_.path());
        platform::HostOptions options;
        options.fonts = OVRETTES_TEST_FONTS;
        options.resources = essai ? folder_.path() : std::filesystem::path(OVRETTES_RESOURCES);
        options.preferences = folder_.path() / "preferences.json";
        atelier_ = std::make_unique<platform::Atelier>(options);
        window_ = std::make_unique<platform::MainWindow>(*atelier_, settings_);
        window_->resize(900, 700);
        EXPECT_EQ(essai ? host().addPlugin(PluginAtelierMain, "Essai")
                        : host().addPlugin(PluginMain, "Ovrettes"),
                  ai::kNoErr);
        host().start();
        window_->pluginsStarted();
        window_->show();
        QApplication::processEvents();
        EXPECT_TRUE(window_->selectTool(essai ? kToolTitle : kOvrettesTool));
    }
    ~Session() {
        window_.reset();
        host().shutdown();
        atelier_.reset();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Host& host() { return atelier_->host(); }
    platform::Atelier& atelier() { return *atelier_; }
    platform::MainWindow& window() { return *window_; }
    platform::DocumentCanvas& canvas() { return window_->canvas(); }
    platform::ToolkitModel& model() { return host().toolkit(); }
    const std::filesystem::path& folder() const { return folder_.path(); }
    platform::DesktopSettings& settings() { return settings_; }

    // The Qt widget of a control of the plug-in, as the user sees it.
    template <class W = QWidget> W* widget(const std::string& outlet) {
        QWidget* w = window_->toolkit().widgetFor(model().view(outlet));
        EXPECT_NE(w, nullptr) << outlet;
        return qobject_cast<W*>(w);
    }
    // The document's art and layers as the dump shows them.
    nlohmann::json dump() {
        const platform::FontCatalog& fonts = host().text().fonts();
        return platform::dumpDocument(host().document(), [&](int i) {
            const platform::FontEntry* f = fonts.at(i);
            return f ? f->fullName : std::to_string(i);
        });
    }
    // The view pixel of a document point.
    QPoint pixel(ai::RealPoint p) {
        const ai::Point v = host().document().view().toView(p);
        return {v.h, v.v};
    }
    ai::RealPoint point(QPoint pixel) {
        return host().document().view().toArtwork(ai::Point{pixel.x(), pixel.y()});
    }
    // The plug-in's log lines that hold `text`.
    std::vector<std::string> logged(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : host().journal().lines())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
    void wait(double seconds) { host().virtualClock()->advance(seconds); }

    // A label drawn with the mouse on the canvas: a move there, a press, a
    // drag in `steps` steps, a release.
    void drawLabel(QPoint from, QPoint to, int steps = 3) {
        QWidget* c = &canvas();
        QTest::mouseMove(c, from);
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i) {
            wait(0.2);
            const QPoint at = from + (to - from) * i / steps;
            QMouseEvent drag(QEvent::MouseMove, QPointF(at), c->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &drag);
        }
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
    }

private:
    Folder folder_;
    // The desktop's own settings where the test's XDG_CONFIG_HOME says.
    platform::DesktopSettings settings_;
    std::unique_ptr<platform::Atelier> atelier_;
    std::unique_ptr<platform::MainWindow> window_;
};

} // namespace atelier_test
