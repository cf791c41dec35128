// Pictures of the application as a person sees it: the document window
// with a few labels and the plug-in's panel, and a modal dialog over them.
// Each also checks that what it shows is there.
// They are written into $OVRETTES_SCREENSHOTS (docs/ when the pictures are
// made for the documentation), else into the build's docs folder.

#include "AtelierFixture.h"

#include "apps/atelier/ExportDialog.h"
#include "apps/atelier/QtFrench.h"
#include "platform/edit/Selection.h"
#include "platform/shell/Tools.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

namespace atelier_test {
namespace {

std::filesystem::path pictureFolder() {
    const char* asked = std::getenv("OVRETTES_SCREENSHOTS");
    std::filesystem::path folder =
        asked && *asked ? std::filesystem::path(asked) : std::filesystem::current_path() / "docs";
    std::filesystem::create_directories(folder);
    return folder;
}

// The windows as a desktop shows them, each under a plain title bar.
QImage desktop(const std::vector<QWidget*>& windows) {
    constexpr int kBar = 22;
    QRect area;
    for (QWidget* w : windows)
        area |= w->frameGeometry().adjusted(0, -kBar, 0, 0);
    QImage image(area.size() + QSize(16, 16), QImage::Format_RGB32);
    image.fill(QColor(0x5b, 0x6b, 0x7b));
    QPainter painter(&image);
    for (QWidget* w : windows) {
        const QPoint at = w->geometry().topLeft() - area.topLeft() + QPoint(8, 8);
        painter.fillRect(QRect(at - QPoint(0, kBar), QSize(w->width(), kBar)),
                         QColor(0xe4, 0xe4, 0xe4));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.drawText(QRect(at - QPoint(0, kBar), QSize(w->width(), kBar)), Qt::AlignCenter,
                         w->windowTitle().replace(QStringLiteral("[*]"), w->isWindowModified()
                                                                             ? QStringLiteral("*")
                                                                             : QString()));
        painter.drawPixmap(at, w->grab());
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(
            QRect(at - QPoint(1, kBar + 1), QSize(w->width() + 1, w->height() + kBar + 1)));
    }
    return image;
}

// The example drawing in the window, at 125 % about its pump.
void openExample(Session& s) {
    s.window().move(0, 40);
    ASSERT_TRUE(s.window().openFile(QStringLiteral(OVRETTES_SOURCE_DIR "/examples/pompe.svg")));
    s.canvas().setZoom(1.25);
    s.canvas().setCenter({285, 620});
}

TEST(Screenshots, TheWindowWithLabelsAndThePanel) {
    Session s(Plugin::Ovrettes);
    // The example drawing, labelled as a person would.
    openExample(s);
    const std::pair<ai::RealPoint, ai::RealPoint> labels[] = {
        {{250, 710}, {420, 760}}, // a screw of the cover
        {{335, 792}, {440, 812}}, // the discharge flange
        {{150, 487}, {190, 440}}, // the base
        {{250, 520}, {400, 470}}, // the foot
    };
    for (const auto& [tip, frame] : labels)
        s.drawLabel(s.pixel(tip), s.pixel(frame));
    QTest::mouseMove(&s.canvas(), s.pixel({210, 600}));
    QApplication::processEvents();
    platform::PanelWindow* panel = s.window().panelWindow("PanneauOvrettes");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    panel->move(s.window().geometry().right() - panel->width() - 10,
                s.window().geometry().top() + 170);
    QApplication::processEvents();
    EXPECT_EQ(s.dump()["layers"][0]["art"].size(), 4u);
    EXPECT_TRUE(desktop({&s.window(), panel})
                    .save(QString::fromStdString((pictureFolder() / "atelier.png").string())));
}

// A label selected with the host's selection tool: its bounds drawn over
// the drawing, the Édition menu's commands ready for it.
TEST(Screenshots, ASelectedLabel) {
    Session s(Plugin::Ovrettes);
    openExample(s);
    s.drawLabel(s.pixel({250, 710}), s.pixel({420, 760}));
    s.drawLabel(s.pixel({150, 487}), s.pixel({190, 440}));
    ASSERT_TRUE(s.window().selectTool(platform::kSelectToolTitle));
    // A click on the first label's leader selects it whole.
    QTest::mouseClick(&s.canvas(), Qt::LeftButton, Qt::NoModifier, s.pixel({335, 735}));
    QTest::mouseMove(&s.canvas(), s.pixel({360, 700}));
    QApplication::processEvents();
    const std::vector<platform::ArtId> selected = platform::selection(s.host().document());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(s.host().document().art(selected[0]).type, ai::ArtType::Group);
    platform::PanelWindow* panel = s.window().panelWindow("PanneauOvrettes");
    ASSERT_NE(panel, nullptr);
    panel->hide();
    EXPECT_TRUE(
        desktop({&s.window()})
            .save(QString::fromStdString((pictureFolder() / "atelier-selection.png").string())));
}

// The dialog that `open` brings to the front (the test plug-in's own modal
// dialog when the interface file has none) over the window with a label and
// the panel, written as `file`. The dialog is left with Escape.
void ShootDialog(const std::function<void(Session&, platform::PanelWindow&)>& open,
                 const char* file) {
    Session ovrettes(Plugin::Ovrettes);
    const bool own = !ovrettes.model().windows().empty();
    std::unique_ptr<Session> essai;
    if (!own)
        essai = std::make_unique<Session>(Plugin::Essai);
    Session& s = own ? ovrettes : *essai;
    s.window().move(0, 40);
    s.drawLabel(QPoint(220, 260), QPoint(330, 190));
    platform::PanelWindow* panel = s.window().panelWindow(own ? "PanneauOvrettes" : kPanelId);
    ASSERT_NE(panel, nullptr);
    panel->move(s.window().geometry().right() - panel->width() - 10,
                s.window().geometry().top() + 110);
    bool shot = false;
    // A modal dialog is shot from inside its run, another once it is shown.
    QTimer::singleShot(0, &s.window(), [&] {
        ASSERT_FALSE(s.model().windowOrder().empty());
        platform::ToolkitWindow* front = s.model().windowOrder().front();
        QWidget* dialog = s.window().toolkit().windowFor(*front);
        ASSERT_NE(dialog, nullptr);
        dialog->move(s.window().geometry().left() + 120, s.window().geometry().top() + 120);
        QApplication::processEvents();
        shot = desktop({&s.window(), panel, dialog})
                   .save(QString::fromStdString((pictureFolder() / file).string()));
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (s.model().modalDepth() > 0) // no cancel button answers Escape
            s.model().stopModal();
    });
    if (own)
        open(s, *panel);
    else
        QTest::mouseClick(s.widget<QPushButton>("ESSmodal"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shot);
    EXPECT_EQ(s.model().modalDepth(), 0);
}

// A dialog of the panel's fly-out menu.
void ShootModalDialog(int item, const char* file) {
    ShootDialog([item](Session&, platform::PanelWindow& panel) { panel.chooseItem(item); }, file);
}

TEST(Screenshots, AModalDialog) {
    ShootModalDialog(6, "atelier-dialogue.png"); // "Éditeur de pointe de flèche…"
}

TEST(Screenshots, TheArrowheadEditor) {
    ShootModalDialog(6, "atelier-fleche.png");
}

TEST(Screenshots, TheColourDialog) {
    ShootModalDialog(5, "atelier-couleurs.png"); // "Couleurs…"
}

TEST(Screenshots, TheFrameCornerEditor) {
    ShootModalDialog(7, "atelier-forme.png"); // "Éditeur de forme d'ovrette…"
}

TEST(Screenshots, ThePreferencesDialog) {
    ShootModalDialog(9, "atelier-preferences.png"); // "Préférences…"
}

// From the last item of the free-text combo, which the free text shows.
TEST(Screenshots, TheFreeTextsDialog) {
    ShootDialog(
        [](Session& s, platform::PanelWindow&) {
            for (const auto& [outlet, item] :
                 {std::pair{"PANlisteTypeTexte", 1}, std::pair{"PANzoneTexteLibre", 10}}) {
                platform::Widget& combo = s.model().view(outlet);
                EXPECT_TRUE(s.window().toolkit().act(combo, [&] {
                    return s.model().choose(combo, item);
                })) << outlet;
            }
            EXPECT_TRUE(s.model().window("MODdialogue").isVisible());
        },
        "atelier-textes-libres.png");
}

TEST(Screenshots, TheAboutBox) {
    ShootDialog(
        [](Session& s, platform::PanelWindow&) {
            EXPECT_TRUE(s.window().chooseHostMenu("Brenx-Ovrettes\u2026"));
            EXPECT_TRUE(s.model().window("ABOdialogue").isVisible());
            // Its description's paragraphs, parted by carriage returns as the
            // host's toolkit parts lines, on lines of their own.
            QWidget* dialog = s.window().toolkit().windowFor(s.model().window("ABOdialogue"));
            ASSERT_NE(dialog, nullptr);
            int paragraphs = 0;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                paragraphs += label->text().count(QStringLiteral("\n\nLe mode d'emploi"));
            EXPECT_EQ(paragraphs, 1);
        },
        "atelier-a-propos.png");
}

// Fichier ▸ Exporter en PNG… over the labelled example drawing, 300 ppp
// chosen, Qt's own buttons in French as the application shows them; the
// dialog is cancelled.
TEST(Screenshots, ThePngExportDialog) {
    const platform::QtFrench french;
    Session s(Plugin::Ovrettes);
    s.window().move(0, 40);
    ASSERT_TRUE(s.window().openFile(QStringLiteral(OVRETTES_SOURCE_DIR "/examples/pompe.svg")));
    s.drawLabel(s.pixel({250, 710}), s.pixel({420, 760}));
    bool shot = false;
    QTimer::singleShot(0, &s.window(), [&] {
        auto* dialog = qobject_cast<platform::PngExportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->presets().back()->click();
        EXPECT_EQ(dialog->sizeLabel()->text(), QStringLiteral("2480 × 3508 pixels"));
        dialog->move(s.window().geometry().left() + 230, s.window().geometry().top() + 430);
        QApplication::processEvents();
        shot = desktop({&s.window(), dialog})
                   .save(QString::fromStdString((pictureFolder() / "atelier-export.png").string()));
        dialog->reject();
    });
    EXPECT_FALSE(s.window().exportPngAs());
    EXPECT_TRUE(shot);
}

} // namespace
} // namespace atelier_test
