// Pictures of the application as a person sees it: the document window
// with a few labels and the plug-in's panel, and a modal dialog over them.
// They are written into $OVRETTES_SCREENSHOTS (docs/ when the pictures are
// made for the documentation), else into the build's docs folder.

#include "AtelierFixture.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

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
        painter.fillRect(QRect(at - QPoint(0, kBar), QSize(w->width(), kBar)), QColor(0xe4, 0xe4, 0xe4));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.drawText(QRect(at - QPoint(0, kBar), QSize(w->width(), kBar)), Qt::AlignCenter,
                         w->windowTitle().replace(QStringLiteral("[*]"),
                                                  w->isWindowModified() ? QStringLiteral("*") : QString()));
        painter.drawPixmap(at, w->grab());
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(QRect(at - QPoint(1, kBar + 1), QSize(w->width() + 1, w->height() + kBar + 1)));
    }
    return image;
}

TEST(Screenshots, TheWindowWithLabelsThePanelAndADialog) {
    Session s;
    s.window().move(0, 40);
    s.drawLabel(QPoint(260, 260), QPoint(380, 170));
    s.drawLabel(QPoint(300, 420), QPoint(470, 470));
    s.drawLabel(QPoint(520, 300), QPoint(600, 220));
    QTest::mouseMove(&s.canvas(), QPoint(420, 330));
    QApplication::processEvents();
    platform::PanelWindow* panel = s.window().panelWindow(kPanelId);
    ASSERT_NE(panel, nullptr);
    panel->move(s.window().geometry().right() - 480, s.window().geometry().top() + 90);

    // The frame of the first label shows its fill colour on the canvas.
    const QImage canvas = s.canvas().grab().toImage();
    EXPECT_EQ(canvas.pixelColor(QPoint(380, 175)).name(), QColor::fromRgbF(1, 0.97f, 0.8f).name());
    const QImage shot = desktop({&s.window(), panel});
    EXPECT_TRUE(shot.save(QString::fromStdString((pictureFolder() / "atelier.png").string())));

    QTimer::singleShot(0, [&] {
        QWidget* dialog = s.window().toolkit().windowFor(s.model().window("ESSdialogue"));
        ASSERT_NE(dialog, nullptr);
        dialog->move(panel->geometry().left() - 120, panel->geometry().bottom() + 60);
        QApplication::processEvents();
        EXPECT_TRUE(desktop({&s.window(), panel, dialog})
                        .save(QString::fromStdString((pictureFolder() / "atelier-dialogue.png").string())));
        QTest::mouseClick(s.widget<QPushButton>("ESSannuler"), Qt::LeftButton);
    });
    QTest::mouseClick(s.widget<QPushButton>("ESSmodal"), Qt::LeftButton);
    EXPECT_EQ(s.logged("modal fini").size(), 1u);
}

} // namespace
} // namespace atelier_test
