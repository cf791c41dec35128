// Modal dialogs: while the plug-in runs one, the nested loop takes Qt's
// events; the dialog is application-modal and nothing else reaches the
// host until its OK or Cancel ends the run.

#include "AtelierFixture.h"

#include "host/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace atelier_test {
namespace {

struct ModalCase {
    const char* name;
    std::function<void(Session&)> open; // what starts the dialog
    bool confirm;                       // OK (else Escape, the Cancel button's key)
};

class Modal : public ::testing::TestWithParam<ModalCase> {};

TEST_P(Modal, BlocksThePanelAndTheDocumentUntilItCloses) {
    Session s;
    const ModalCase& c = GetParam();
    bool ran = false;
    QTimer::singleShot(0, &s.window(), [&] {
        ran = true;
        QWidget* dialog = s.window().toolkit().windowFor(s.model().window("ESSdialogue"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(s.model().modalDepth(), 1);
        // The panel and the document hear nothing meanwhile.
        QTest::mouseClick(s.widget<QPushButton>("ESSappliquer"), Qt::LeftButton);
        EXPECT_FALSE(s.window().toolkit().commit(s.model().view("ESSepaisseur"), "9 pt"));
        QTest::mousePress(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QTest::mouseRelease(&s.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        EXPECT_FALSE(s.window().chooseHostMenu("Essai modal\u2026"));
        auto* field = s.widget<QLineEdit>("ESSdialogueChamp");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7"));
        if (c.confirm)
            QTest::mouseClick(s.widget<QPushButton>("ESSok"), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    c.open(s);
    EXPECT_TRUE(ran);
    EXPECT_EQ(s.model().modalDepth(), 0);
    EXPECT_EQ(s.logged("modal fini").size(), 1u);
    EXPECT_TRUE(s.logged("ESSappliquerCBP").empty());
    EXPECT_TRUE(s.logged("AI Mouse Down").empty());
    EXPECT_EQ(s.model().view("ESSepaisseur").stringValue(), c.confirm ? "7 pt" : "1 pt");
    EXPECT_FALSE(s.window().toolkit().windowFor(s.model().window("ESSdialogue"))->isVisible());
    // Once it is closed the panel works again.
    QTest::mouseClick(s.widget<QPushButton>("ESSappliquer"), Qt::LeftButton);
    EXPECT_EQ(s.logged("ESSappliquerCBP").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, Modal,
    ::testing::Values(
        ModalCase{"ButtonThenOk",
                  [](Session& s) {
                      QTest::mouseClick(s.widget<QPushButton>("ESSmodal"), Qt::LeftButton);
                  },
                  true},
        ModalCase{"FlyOutThenEscape",
                  [](Session& s) { s.window().panelWindow(kPanelId)->chooseItem(3); }, false},
        ModalCase{"HostMenuThenOk",
                  [](Session& s) { EXPECT_TRUE(s.window().chooseHostMenu("Essai modal\u2026")); },
                  true}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return info.param.name; });

TEST(Modal, ReturnInAFieldCommitsItAndPressesTheDefaultButton) {
    Session s;
    QTimer::singleShot(0, &s.window(), [&] {
        auto* field = s.widget<QLineEdit>("ESSdialogueChamp");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::mouseClick(s.widget<QPushButton>("ESSmodal"), Qt::LeftButton);
    const std::vector<std::string> field = s.logged("action ESSdialogueChampCBP:");
    ASSERT_EQ(field.size(), 1u);
    EXPECT_NE(field[0].find("12"), std::string::npos);
    EXPECT_EQ(s.logged("action ESSok:").size(), 1u);
    EXPECT_EQ(s.model().view("ESSepaisseur").stringValue(), "12 pt");
}

TEST(Modal, DialogFramesCountFromTheBottomOfTheScreen) {
    Session s;
    const ui::Rect screen = s.model().mainScreenVisibleFrame();
    QWidget* dialog = s.window().toolkit().windowFor(s.model().window("ESSdialogue"));
    ASSERT_NE(dialog, nullptr);
    const ui::Rect frame = s.model().window("ESSdialogue").frame();
    const QScreen* qscreen = QGuiApplication::primaryScreen();
    EXPECT_EQ(dialog->geometry().top(),
              qscreen->geometry().height() - static_cast<int>(frame.origin.y + frame.size.height));
    EXPECT_EQ(dialog->geometry().left(), static_cast<int>(frame.origin.x));
    EXPECT_EQ(screen.size.height, qscreen->availableGeometry().height());
    // Where the user puts it is where the model has it.
    s.model().window("ESSdialogue").makeKeyAndOrderFront();
    s.window().toolkit().flush();
    dialog->move(dialog->x() + 30, dialog->y() + 20);
    EXPECT_EQ(s.model().window("ESSdialogue").frame().origin,
              (ui::Point{frame.origin.x + 30, frame.origin.y - 20}));
}

// A dialog the user resizes keeps its top edge, as a title bar drag of the
// bottom corner does; the model and the dialog's record see the new size,
// so that it reopens with it.
TEST(Modal, AResizedDialogReopensWithItsNewSize) {
    Session s(Plugin::Ovrettes);
    platform::ToolkitWindow& prefs = s.model().window("PREdialogue");
    ui::Rect avant; // where it first opens
    platform::PanelWindow* panel = s.window().panelWindow("PanneauOvrettes");
    ASSERT_NE(panel, nullptr);
    int ouvertures = 0;
    std::function<void()> regarde = [&] {
        ++ouvertures;
        QWidget* dialog = s.window().toolkit().windowFor(prefs);
        ASSERT_NE(dialog, nullptr);
        // Its OK button shows that Return presses it.
        EXPECT_TRUE(s.widget<QPushButton>("PREokBT")->isDefault());
        if (ouvertures == 1) {
            avant = prefs.frame();
            dialog->resize(dialog->width() + 40, dialog->height() + 30);
            // The screen's whole pixels round the record's fractional origin.
            const ui::Rect apres = prefs.frame();
            EXPECT_NEAR(apres.origin.x, avant.origin.x, 0.5);
            EXPECT_NEAR(apres.origin.y, avant.origin.y - 30, 1);
            EXPECT_EQ(apres.size, (ui::Size{avant.size.width + 40, avant.size.height + 30}));
            EXPECT_EQ(s.model().view("PREokBT").frame().origin.y, 12); // still at the bottom
            // The fields keep their texts through the gestures the desktop saw.
            EXPECT_EQ(s.model().view("PREzoneEpaisseur").stringValue(), "1 pt");
            EXPECT_EQ(s.widget<QComboBox>("PREzoneEpaisseur")->currentText(), "1 pt");
            // On screen too the buttons stay at the bottom, the fields at the top.
            QApplication::processEvents();
            EXPECT_EQ(s.widget("PREokBT")->geometry().bottom() + 1, dialog->height() - 12);
            EXPECT_EQ(s.widget("PREzoneEpaisseur")->mapTo(dialog, QPoint(0, 0)).y(),
                      dialog->height() - 50 - 261 - 22);
        } else {
            EXPECT_EQ(dialog->size(),
                      QSize(int(avant.size.width) + 40, int(avant.size.height) + 30));
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, &s.window(), regarde);
        panel->chooseItem(9); // "Préférences…"
    }
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(prefs.frame().size, (ui::Size{avant.size.width + 40, avant.size.height + 30}));
    EXPECT_EQ(s.model().modalDepth(), 0);
}

} // namespace
} // namespace atelier_test
