// Fichier ▸ Exporter en PNG… and Exporter en PDF…: the page as the canvas
// paints it, without the host's overlay, at the resolution chosen, written
// whole or not at all.

#include "AtelierFixture.h"

#include "apps/atelier/ExportDialog.h"
#include "platform/edit/Editing.h"
#include "tests/support/PdfInfo.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <fstream>

#include <unistd.h>

namespace atelier_test {
namespace {

// A page of 400 x 300 points: a path and a text the document paints, a
// gradient and a translucent circle that librsvg paints.
constexpr const char* kPage =
    "<svg xmlns='http://www.w3.org/2000/svg' width='400pt' height='300pt' "
    "viewBox='0 0 400 300'><defs><linearGradient id='g' x1='0' x2='1'>"
    "<stop offset='0' stop-color='#f80'/><stop offset='1' stop-color='#08f'/></linearGradient>"
    "</defs><rect x='20' y='20' width='120' height='60' fill='url(#g)'/>"
    "<path d='M 30 150 C 80 100 150 200 200 140' fill='none' stroke='#203040' stroke-width='3'/>"
    "<circle cx='300' cy='200' r='50' fill='#3a3' opacity='0.6'/>"
    "<text x='40' y='260' font-family='DejaVu Sans' font-size='24' fill='#602'>Pompe P-101</text>"
    "</svg>";

// The Ovrettes tool's session on that page with one label drawn, the page
// shown at 100 % with its top left corner at (20, 20) of the canvas, and the
// hand tool current, so that no hover feedback is drawn.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        const std::filesystem::path file = s.folder() / "page.svg";
        std::ofstream(file) << kPage;
        EXPECT_TRUE(s.window().openFile(QString::fromStdString(file.string())));
        s.canvas().setZoom(1);
        s.canvas().setCenter({static_cast<ai::Real>(s.canvas().width() / 2.0 - 20),
                              static_cast<ai::Real>(320 - s.canvas().height() / 2.0)});
        s.drawLabel(s.pixel({250, 120}), s.pixel({330, 40}));
        EXPECT_TRUE(s.window().selectTool("Adobe Hand Tool"));
        QApplication::processEvents();
    }

    QImage canvasPage() {
        s.canvas().refresh();
        return s.canvas()
            .grab()
            .toImage()
            .convertToFormat(QImage::Format_ARGB32)
            .copy(20, 20, 400, 300);
    }

    Session s{Plugin::Ovrettes};
};

// How many pixels differ by more than `tolerance` in a component.
int differing(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance ||
                     std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return count;
}

TEST_F(ExportTest, ThePngAt72DpiIsTheCanvasPictureOfThePage) {
    ASSERT_TRUE(s.canvas().width() >= 440 && s.canvas().height() >= 340);
    const QString file = QString::fromStdString((s.folder() / "page.png").string());
    ASSERT_TRUE(s.window().exportPng(file, 72));
    const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(400, 300));
    const QImage canvas = canvasPage();
    EXPECT_EQ(differing(png, canvas, 0), 0);
    // Not a blank page: the gradient librsvg paints, and the label.
    EXPECT_GT(png.pixelColor(22, 50).red(), 240);
    EXPECT_LT(png.pixelColor(22, 50).blue(), 40);
    QImage white(png.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    const QRect label =
        QRect(s.pixel({330, 40}) - QPoint(20, 20), QSize(1, 1)).adjusted(-25, -25, 25, 25);
    EXPECT_GT(differing(png.copy(label), white.copy(label), 16), 50);
}

// What the host draws over the page (the selection's bounds, the plug-in's
// hover marks) is left out.
TEST_F(ExportTest, TheHostsOverlayIsLeftOut) {
    const QImage plain = canvasPage();
    EXPECT_TRUE(s.host().editing().selectAll());
    s.window().afterAction();
    ASSERT_TRUE(s.window().selectTool(kOvrettesTool));
    QTest::mouseMove(&s.canvas(), s.pixel({250, 120})); // the label's tip
    QApplication::processEvents();
    ASSERT_GT(differing(canvasPage(), plain, 16), 0) << "nothing drawn over the page";
    const QString file = QString::fromStdString((s.folder() / "page.png").string());
    ASSERT_TRUE(s.window().exportPng(file, 72));
    EXPECT_EQ(differing(QImage(file).convertToFormat(QImage::Format_ARGB32), plain, 0), 0);
}

TEST_F(ExportTest, TheResolutionScalesTheImage) {
    const std::pair<double, QSize> cases[] = {
        {72, {400, 300}}, {144, {800, 600}}, {300, {1667, 1250}}, {10, {56, 42}}};
    for (const auto& [dpi, size] : cases) {
        const QString file = QString::fromStdString((s.folder() / "page.png").string());
        ASSERT_TRUE(s.window().exportPng(file, dpi));
        const QImage png(file);
        EXPECT_EQ(png.size(), size) << dpi;
        EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, dpi, 0.5);
    }
    // Twice the resolution: the 72 dpi picture, each pixel twice as wide.
    const QString file = QString::fromStdString((s.folder() / "double.png").string());
    ASSERT_TRUE(s.window().exportPng(file, 144));
    const QImage halved =
        QImage(file).scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(differing(halved.convertToFormat(QImage::Format_ARGB32), canvasPage(), 48), 400);
}

TEST_F(ExportTest, ThePdfIsOnePageOfThePagesSizeInTheDocumentsFonts) {
    const std::filesystem::path file = s.folder() / "page.pdf";
    ASSERT_TRUE(s.window().exportPdf(QString::fromStdString(file.string())));
    const std::optional<pdf_info::Info> info = pdf_info::read(file);
    ASSERT_TRUE(info) << "pdfinfo does not open " << file;
    EXPECT_EQ(info->pages, 1);
    EXPECT_EQ(info->width, 400);
    EXPECT_EQ(info->height, 300);
    EXPECT_NE(info->fonts.find("DejaVuSans"), std::string::npos) << info->fonts;
}

// Into a folder that cannot hold it: a French message, no file, not even a
// temporary one, and an older file at that name as it was.
TEST_F(ExportTest, AnExportThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    const std::filesystem::path regular = s.folder() / "notes.txt";
    std::ofstream(regular) << "notes";
    const std::filesystem::path locked = s.folder() / "verrouille";
    std::filesystem::create_directories(locked);
    std::ofstream(locked / "page.png") << "older";
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    // Root writes anywhere: a path under a regular file fails for everyone.
    std::vector<std::filesystem::path> folders = {regular};
    if (::geteuid() != 0)
        folders.push_back(locked);
    for (const std::filesystem::path& into : folders)
        for (const bool png : {true, false}) {
            const QString file =
                QString::fromStdString((into / (png ? "page.png" : "page.pdf")).string());
            const int before = s.window().messages().size();
            EXPECT_FALSE(png ? s.window().exportPng(file, 150) : s.window().exportPdf(file));
            ASSERT_EQ(s.window().messages().size(), before + 1);
            EXPECT_TRUE(s.window().messages().back().startsWith(QStringLiteral(
                "La page n'a pas été exportée ; aucun fichier n'a été écrit ni remplacé.")))
                << s.window().messages().back().toStdString();
            EXPECT_TRUE(s.window().messages().back().contains(file));
        }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(s.folder()))
        if (entry.path().filename().string().rfind("page.p", 0) == 0)
            left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{(locked / "page.png").string()});
    std::ifstream older(locked / "page.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
}

QAction* fileMenuItem(platform::MainWindow& window, const QString& text) {
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu() && menu->text() == QStringLiteral("&Fichier"))
            for (QAction* item : menu->menu()->actions())
                if (item->text().remove(QLatin1Char('&')) == text)
                    return item;
    return nullptr;
}

// The menu item, its dialog (the resolution typed), then the file dialog.
TEST_F(ExportTest, TheMenuItemAsksTheResolutionThenTheFile) {
    QAction* png = fileMenuItem(s.window(), QStringLiteral("Exporter en PNG…"));
    ASSERT_NE(png, nullptr);
    ASSERT_NE(fileMenuItem(s.window(), QStringLiteral("Exporter en PDF…")), nullptr);
    const std::filesystem::path file = s.folder() / "choisi";
    bool asked = false, chosen = false;
    QTimer::singleShot(0, &s.window(), [&] {
        auto* dialog = qobject_cast<platform::PngExportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Exporter en PNG"));
        EXPECT_EQ(dialog->resolution(), 150);
        EXPECT_EQ(dialog->sizeLabel()->text(), QStringLiteral("833 × 625 pixels"));
        dialog->resolutionField()->setValue(144);
        EXPECT_EQ(dialog->sizeLabel()->text(), QStringLiteral("800 × 600 pixels"));
        QTimer::singleShot(0, &s.window(), [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            chosen = true;
            files->selectFile(QString::fromStdString(file.string()));
            static_cast<QDialog*>(files)->accept(); // its own accept is protected
        });
        dialog->exportButton()->click();
    });
    png->trigger();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(QImage(QString::fromStdString(file.string() + ".png")).size(), QSize(800, 600));
}

TEST(ExportDialog, ThePresetsSetTheResolutionAndTheSizeFollows) {
    Session s;
    platform::PngExportDialog dialog(s.host().document(), 72, &s.window());
    dialog.show();
    EXPECT_TRUE(dialog.exportButton()->isDefault());                           // Return exports
    EXPECT_EQ(dialog.sizeLabel()->text(), QStringLiteral("595 × 842 pixels")); // A4
    ASSERT_EQ(dialog.presets().size(), 3);
    const std::pair<int, const char*> cases[] = {
        {2, "2480 × 3508 pixels"}, {1, "1240 × 1754 pixels"}, {0, "595 × 842 pixels"}};
    for (const auto& [preset, size] : cases) {
        dialog.presets()[preset]->click();
        EXPECT_EQ(dialog.sizeLabel()->text(), QString::fromUtf8(size)) << preset;
        EXPECT_TRUE(dialog.exportButton()->isEnabled());
    }
    // Beyond a GiB of pixels the image is not made.
    dialog.resolutionField()->setValue(2400);
    EXPECT_EQ(dialog.sizeLabel()->text(), QStringLiteral("trop grande pour être faite"));
    EXPECT_FALSE(dialog.exportButton()->isEnabled());
}

} // namespace
} // namespace atelier_test
