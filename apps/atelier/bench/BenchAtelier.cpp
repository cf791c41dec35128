// The desktop application's drag: one drag event of the label tool over a
// document of 10 000 paths, the host's and plug-in's work and the repaint
// it causes; beside it, the whole-window repaint that partial repainting
// spares. The same over a drawing of 10 000 elements made elsewhere, a
// third of which (gradients, clones) the renderer draws. The drag over the
// host's paths is measured with the test plug-in and with the real plug-in
// module, loaded as the application loads it, drawing a label of 1 and of
// 30 leaders.

#include "apps/atelier/Atelier.h"
#include "apps/atelier/DesktopSettings.h"
#include "apps/atelier/MainWindow.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/document/Document.h"
#include "platform/qt/DocumentCanvas.h"
#include "tests/atelier/plugin/PluginAtelier.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace {

// Essai is the test plug-in, added through its linked entry point; Ovrettes is loaded from its
// module file. The choice also settles the resources folder and the tool selected.
enum class Plugin { Essai, Ovrettes };

// One whole application on a prepared document, driven by mouse events sent straight to the canvas
// and by the host's virtual clock.
class Desk {
public:
    // `paths` made by the host, or else the drawing `svg` opened.
    explicit Desk(int paths, Plugin plugin = Plugin::Essai, const std::string& svg = {}) {
        const bool essai = plugin == Plugin::Essai;
        if (essai)
            atelier_test::writeInterface(folder_);
        platform::HostOptions options;
        options.fonts = OVRETTES_TEST_FONTS;
        options.resources = essai ? folder_ : std::filesystem::path(OVRETTES_RESOURCES);
        options.preferences = folder_ / "preferences.json";
        atelier_ = std::make_unique<platform::Atelier>(options);
        if (svg.empty()) {
            fill(paths);
        } else {
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before it is opened on the next line.
            std::ofstream(folder_ / "ailleurs.svg") << svg;
            atelier_->open(folder_ / "ailleurs.svg", nullptr);
        }
        // Reset once the document is filled or opened, so that the measured gestures start from a
        // fresh history.
        atelier_->history().reset();
        window_ = std::make_unique<platform::MainWindow>(*atelier_, settings_);
        window_->resize(1200, 900);
        if (essai)
            atelier_->host().addPlugin(atelier_test::PluginAtelierMain, "Essai");
        else
            atelier_->host().loadPlugin(OVRETTES_MODULE, "Ovrettes");
        // The plug-in is added before the start, and the window is told after it: only then can
        // the tool be found by its title and selected.
        atelier_->host().start();
        window_->pluginsStarted();
        window_->show();
        window_->selectTool(essai ? atelier_test::kToolTitle : "Outil Ovrettes");
        // Handles the events that showing the window has queued, so that they don't fall into the
        // first measurement.
        QApplication::processEvents();
    }
    // The window goes while the plug-ins are still running, and the host shuts down before it is
    // destroyed. Plain member destruction would leave out the shutdown between the two.
    ~Desk() {
        window_.reset();
        atelier_->host().shutdown();
        atelier_.reset();
    }

    platform::DocumentCanvas& canvas() { return window_->canvas(); }

    void mouse(QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // A move has no button of its own but reports the left one as held, which makes it a drag;
        // after a release none is held.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), canvas().mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        // sendEvent returns once the canvas has handled the event, so the work done in the handler
        // falls within the timed loop.
        QApplication::sendEvent(&canvas(), &event);
    }
    // Advances the host's time without sleeping.
    void wait(double seconds) { atelier_->host().virtualClock()->advance(seconds); }

private:
    // Small stroked and filled paths all over the page.
    void fill(int paths) {
        platform::Document& doc = atelier_->host().document();
        // The fixed seed gives the same paths on every run and for every Desk.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> h(0, 580), v(0, 830), d(2, 14);
        for (int i = 0; i < paths; ++i) {
            const platform::ArtId id = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, {});
            const ai::RealPoint p{h(random), v(random)};
            // The segment's three points coincide, so the sides are straight. With p at (100, 200)
            // and offsets 10, 5, 8 and 6, the triangle is (100, 200), (110, 205), (92, 206).
            auto corner = [](float x, float y) {
                return ai::PathSegment{{x, y}, {x, y}, {x, y}, true};
            };
            doc.setSegments(id, {corner(p.h, p.v), corner(p.h + d(random), p.v + d(random)),
                                 corner(p.h - d(random), p.v + d(random))});
            doc.setClosed(id, true);
        }
        doc.settleIndex(); // as after opening a file
    }

    // The order of these members matters: each path is built from the one before, and destruction
    // runs backwards, so the folder outlives the settings, and the settings outlive the window
    // that refers to them.
    platform::TemporaryFolder temporary_{"ovrettes-bench"};
    std::filesystem::path folder_ = temporary_.path();
    platform::DesktopSettings settings_{folder_ / "atelier.ini"};
    std::unique_ptr<platform::Atelier> atelier_;
    std::unique_ptr<platform::MainWindow> window_;
};

std::string drawingMadeElsewhere(int elements) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, 580), y(0, 830), d(2, 14);
    auto n = [](float value) { return std::to_string(value); };
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' "
                      "xmlns:xlink='http://www.w3.org/1999/xlink' width='595.28' "
                      "height='841.89'><defs><linearGradient id='g'><stop offset='0' "
                      "stop-color='#036'/><stop offset='1' stop-color='#9cf'/></linearGradient>"
                      "<path id='m' d='M 0 0 L 8 0 L 4 7 Z' fill='#c60'/></defs>";
    for (int i = 0; i < elements; ++i) {
        const std::string at = n(x(random)) + " " + n(y(random));
        // For 10 000 elements this gives 3334 plain paths, 3333 rectangles filled with the
        // gradient and 3333 clones of one symbol path. In the plain path a minus sign is written
        // before d, which is at least 2, so a double minus cannot arise.
        if (i % 3 == 1)
            svg += "<rect x='" + n(x(random)) + "' y='" + n(y(random)) + "' width='" +
                   n(d(random)) + "' height='" + n(d(random)) + "' fill='url(#g)'/>";
        else if (i % 3 == 2)
            svg += "<use xlink:href='#m' transform='translate(" + at + ")'/>";
        else
            svg += "<path d='M " + at + " l " + n(d(random)) + " " + n(d(random)) + " l -" +
                   n(d(random)) + " " + n(d(random)) + " z' fill='#eee' stroke='#333'/>";
    }
    return svg + "</svg>";
}

// Quick presses leave one tip each; the last press is held and dragged
// `reach` away.
void dragWithRepaint(benchmark::State& state, Desk& d, int leaders, QPoint reach) {
    const QPoint from(400, 420);
    // Starts at 1 because the held press below is the last leader: with `leaders` at 1 nothing is
    // pressed here. The tips form rows of ten, none of them on `from`; i = 13 gives (436, 434).
    for (int i = 1; i < leaders; ++i) {
        const QPoint tip = from + QPoint(12 * (i % 10), 14 * (i / 10));
        d.mouse(QEvent::MouseMove, tip);
        d.mouse(QEvent::MouseButtonPress, tip);
        d.mouse(QEvent::MouseButtonRelease, tip);
    }
    d.mouse(QEvent::MouseButtonPress, from);
    // Virtual time passes with the button down, unlike in the quick presses above.
    d.wait(0.2);
    int step = 0;
    for (auto _ : state) {
        // Consecutive positions always differ, and the pattern repeats after 120 steps. With a
        // reach of (60, -40), step 45 gives (465, 365).
        const QPoint at = from + reach + QPoint(step % 40, -(step % 30));
        ++step;
        d.mouse(QEvent::MouseMove, at);
        // repaint() paints at once, where update() would leave the painting to the event loop,
        // outside the measurement.
        d.canvas().repaint(d.canvas().lastDamage());
    }
    // The library may call this function several times on the same Desk, so each run must end with
    // the button up.
    d.mouse(QEvent::MouseButtonRelease, from + reach);
}

void fullRepaint(benchmark::State& state, Desk& d) {
    for (auto _ : state)
        d.canvas().repaint();
}

// A zoom step and the repaint after it: the renderer's pictures are all
// drawn again for the new view.
void zoomRepaint(benchmark::State& state, Desk& d) {
    int step = 0;
    for (auto _ : state) {
        // Even steps zoom in and odd ones undo it, so the view alternates between two scales
        // instead of drifting.
        d.canvas().zoomBy(step++ % 2 ? 1 / 1.05 : 1.05);
        d.canvas().repaint();
    }
}

} // namespace

int main(int argc, char** argv) {
    // The last argument keeps a platform already set in the environment. It must come before
    // QApplication, which reads the variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        // Each made once: filling the document dwarfs a drag.
        const QPoint near(60, -40), far(160, -90);
        Desk desk(10000);
        // A Desk cannot be copied, so it is passed by reference and must live until the benchmarks
        // have run; hence the shared block.
        benchmark::RegisterBenchmark("DragWithRepaint/10000paths", dragWithRepaint, std::ref(desk),
                                     1, near)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FullRepaint/10000paths", fullRepaint, std::ref(desk))
            ->Unit(benchmark::kMillisecond);
        // Two desks, so that the labels of one leader and of thirty don't pile up in the same
        // document.
        Desk one(10000, Plugin::Ovrettes), thirty(10000, Plugin::Ovrettes);
        benchmark::RegisterBenchmark("DragWithRepaint/Ovrettes/1leader/10000paths", dragWithRepaint,
                                     std::ref(one), 1, far)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DragWithRepaint/Ovrettes/30leaders/10000paths",
                                     dragWithRepaint, std::ref(thirty), 30, far)
            ->Unit(benchmark::kMillisecond);
        // Uses the desk of the thirty-leader drag registered before it, so when both run the
        // repaint includes the labels drawn there.
        benchmark::RegisterBenchmark("FullRepaint/Ovrettes/30leaders/10000paths", fullRepaint,
                                     std::ref(thirty))
            ->Unit(benchmark::kMillisecond);
        // The count of 0 is not used, since a drawing is given.
        Desk elsewhere(0, Plugin::Essai, drawingMadeElsewhere(10000));
        benchmark::RegisterBenchmark("DragWithRepaint/10000elsewhere", dragWithRepaint,
                                     std::ref(elsewhere), 1, near)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ZoomRepaint/10000elsewhere", zoomRepaint, std::ref(elsewhere))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FullRepaint/10000elsewhere", fullRepaint, std::ref(elsewhere))
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
