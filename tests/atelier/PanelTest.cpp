// The plug-in's panel: every control is a real Qt widget, and what the user
// does to it reaches the toolkit model as the model's own gesture
// operations; the model's changes come back to the widgets.

#include "AtelierFixture.h"

#include "platform/shell/Panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace atelier_test {
namespace {

const char* const kControls[] = {"ESSepaisseur", "ESSnom",       "ESSappliquer",
                                 "ESSbascule",   "ESSliste",     "ESScombo",
                                 "ESSmatrice",   "ESSglissiere", "ESSvue"};

// What the model holds for every control, and what the plug-in heard.
std::vector<std::string> state(Session& s) {
    std::vector<std::string> lines;
    for (const char* outlet : kControls)
        lines.push_back(s.model().describe(s.model().view(outlet)));
    lines.push_back("valeur " + std::to_string(s.model().view("ESSglissiere").doubleValue()));
    for (const std::string& line : s.host().journal().lines())
        if (line.find("action") != std::string::npos || line.find("touche") != std::string::npos ||
            line.find("vue") != std::string::npos)
            lines.push_back(line);
    return lines;
}

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST(Panel, WidgetGesturesChangeTheModelAsItsGestureOperationsDo) {
    Session widgets;
    type(widgets.widget<QLineEdit>("ESSepaisseur"), QStringLiteral("4"));
    QTest::keyClick(widgets.widget<QLineEdit>("ESSepaisseur"), Qt::Key_Return);
    QTest::keyClick(widgets.widget<QLineEdit>("ESSepaisseur"), Qt::Key_Up);
    QTest::keyClick(widgets.widget<QLineEdit>("ESSepaisseur"), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(widgets.widget<QLineEdit>("ESSepaisseur"), Qt::Key_Tab);
    // Typed, then left by Shift-Tab: the edit is committed first.
    type(widgets.widget<QLineEdit>("ESSnom"), QStringLiteral("Autre"));
    QTest::keyClick(widgets.widget<QLineEdit>("ESSnom"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::mouseClick(widgets.widget<QCheckBox>("ESSbascule"), Qt::LeftButton);
    QTest::mouseClick(widgets.widget<QPushButton>("ESSappliquer"), Qt::LeftButton,
                      Qt::ControlModifier);
    QTest::keyClick(widgets.widget<QComboBox>("ESSliste"), Qt::Key_Down);
    auto* combo = widgets.widget<QComboBox>("ESScombo");
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Deux"));
    QTest::keyClick(combo, Qt::Key_Return);
    QWidget* matrix = widgets.widget("ESSmatrice");
    QTest::mouseClick(matrix->findChildren<QRadioButton*>().at(2), Qt::LeftButton);
    QWidget* slider = widgets.widget("ESSglissiere");
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 5));
    QTest::mouseClick(widgets.widget("ESSvue"), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 12));

    Session model;
    platform::ToolkitModel& m = model.model();
    m.enterText(m.view("ESSepaisseur"), "4");
    m.keyCommand(m.view("ESSepaisseur"), ui::TextCommand::MoveUp);
    m.keyCommand(m.view("ESSepaisseur"), ui::TextCommand::MoveUpAndModifySelection);
    m.keyCommand(m.view("ESSepaisseur"), ui::TextCommand::InsertTab);
    m.enterText(m.view("ESSnom"), "Autre");
    m.keyCommand(m.view("ESSnom"), ui::TextCommand::InsertBacktab);
    m.click(m.view("ESSbascule"));
    m.click(m.view("ESSappliquer"), ui::kCommandKey);
    m.choose(m.view("ESSliste"), 1);
    m.enterText(m.view("ESScombo"), "Deux");
    m.choose(m.view("ESSmatrice"), 2);
    m.slide(m.view("ESSglissiere"), 5);
    m.mouse(m.view("ESSvue"), platform::MouseKind::Down, {10, 20}, ui::kShiftKey);
    m.mouse(m.view("ESSvue"), platform::MouseKind::Up, {10, 20}, ui::kShiftKey);

    EXPECT_EQ(state(widgets), state(model));
    EXPECT_EQ(m.view("ESSepaisseur").stringValue(), "15 pt");
    EXPECT_TRUE(m.view("ESScombo").hasFocus());
    EXPECT_EQ(m.view("ESSliste").selectedIndex(), 1);
}

TEST(Panel, ThePlugInsFieldsTakeTheKeysThroughTheirDelegate) {
    Session s(Plugin::Ovrettes);
    auto* zoom = s.widget<QLineEdit>("PANzoneZoom");
    zoom->setFocus();
    zoom->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("12"));
    QTest::keyClick(zoom, Qt::Key_Up); // typed, then stepped from what was typed
    EXPECT_EQ(zoom->text(), QStringLiteral("15%"));
    QTest::keyClick(zoom, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(zoom->text(), QStringLiteral("50%"));
    QTest::keyClick(zoom, Qt::Key_Tab);
    EXPECT_TRUE(s.model().view("PANzoneEpaisseur").hasFocus());
    EXPECT_EQ(s.model().view("PANzoneZoom").stringValue(), "50%");
}

// The widest values the panel's fields usually hold.
const std::pair<const char*, const char*> kPlusLarges[] = {
    {"PANzoneZoom", "1000%"},
    {"PANzoneEpaisseur", "12,5 pt"},
    {"PANzoneLongueurHampe", "147,5 mm"},
    {"PANzoneAttache", "-12,5 mm"},
    {"PANzoneAngleHampe", "359,99 °"},
    {"PANzoneTexteAvant", "Vis "},
    {"PANzoneTexteAuto", "1000"},
    {"PANzoneTexteApres", " bis"},
    {"PANzoneIncrement", "100"},
    {"PANzoneMargeHoriz", "12,5 pt"},
    {"PANzoneMargeVerti", "12,5 pt"},
    {"PANzoneDecalageX", "-12,5 pt"},
    {"PANzoneDecalageY", "-12,5 pt"},
    {"PANzoneCorps", "12,5 pt"},
};

// A line edit scrolls its text only when the text does not fit, so that
// its start and its end cannot both be seen: the pictures of the field with
// the caret at either end are the same exactly when the whole text shows.
TEST(Panel, EachFieldShowsItsWidestUsualValueWhole) {
    Session s(Plugin::Ovrettes);
    for (const auto& [outlet, texte] : kPlusLarges) {
        SCOPED_TRACE(outlet);
        s.model().view(outlet).setStringValue(texte);
        QApplication::processEvents();
        auto* edit = s.widget<QLineEdit>(outlet);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), QString::fromUtf8(texte));
        edit->setCursorPosition(0);
        const QImage debut = edit->grab().toImage();
        edit->end(false);
        EXPECT_EQ(edit->grab().toImage(), debut);
    }
}

// The image buttons of a family show which one is chosen (state 0) as a
// checked tool button shows itself.
TEST(Panel, TheChosenImageButtonOfEachFamilyShowsChecked) {
    Session s(Plugin::Ovrettes);
    auto button = [&](const char* outlet) { return s.widget<QToolButton>(outlet); };
    auto checked = [&](const char* outlet) {
        EXPECT_EQ(s.model().view(outlet).state() == 0, button(outlet)->isChecked()) << outlet;
        return button(outlet)->isChecked();
    };
    // The factory choices: a rectangle with convex corners, oblique leaders,
    // the elegant arrowhead.
    EXPECT_TRUE(checked("PANOvrRectPlus"));
    EXPECT_FALSE(checked("PANOvrCercle"));
    EXPECT_TRUE(checked("PANhampesClassiques"));
    EXPECT_TRUE(checked("FlElegant"));
    const QImage avant = button("PANOvrCercle")->grab().toImage();

    const char* const familles[][2] = {{"PANOvrCercle", "PANOvrRectPlus"},
                                       {"PANhampesHorizontales", "PANhampesClassiques"},
                                       {"FlVecteur", "FlElegant"}};
    for (const auto& [choisi, ancien] : familles) {
        QTest::mouseClick(button(choisi), Qt::LeftButton);
        EXPECT_TRUE(checked(choisi));
        EXPECT_FALSE(checked(ancien));
    }
    // The mark is drawn: the same button looks different once chosen.
    EXPECT_NE(button("PANOvrCercle")->grab().toImage(), avant);
    // A click on the chosen button leaves it chosen.
    QTest::mouseClick(button("PANOvrCercle"), Qt::LeftButton);
    EXPECT_TRUE(checked("PANOvrCercle"));
}

// Switching to the automatic text hides the free-text combo being typed
// into: the keyboard goes on to the text size field, in Qt as in the model.
TEST(Panel, TheFocusLeavesTheFreeTextComboThatIsHidden) {
    Session s(Plugin::Ovrettes);
    auto* genre = s.widget<QComboBox>("PANlisteTypeTexte");
    QTest::keyClick(genre, Qt::Key_Down);
    auto* libre = s.widget<QComboBox>("PANzoneTexteLibre");
    ASSERT_TRUE(libre->isVisible());
    libre->setFocus();
    libre->lineEdit()->selectAll();
    QTest::keyClicks(libre->lineEdit(), QStringLiteral("Vanne"));
    QTest::keyClick(libre, Qt::Key_Return);
    ASSERT_TRUE(s.model().view("PANzoneTexteLibre").hasFocus());
    QTest::keyClick(genre, Qt::Key_Up);
    EXPECT_FALSE(libre->isVisible());
    EXPECT_TRUE(s.model().view("PANzoneCorps").hasFocus());
    // The panel is a tool window: the focus within it, whichever window is active.
    QWidget* corps = s.widget("PANzoneCorps");
    EXPECT_EQ(corps->window()->focusWidget(), corps);
}

TEST(Panel, TheWidgetsFollowTheModel) {
    Session s;
    platform::Widget& field = s.model().view("ESSepaisseur");
    field.setStringValue("7 pt");
    field.setEnabled(false);
    field.setToolTip("Sept");
    s.model().view("ESSliste").selectItem(1);
    s.model().view("ESSbascule").setState(1);
    s.model().view("ESSmatrice").setHidden(true);
    QApplication::processEvents();
    auto* edit = s.widget<QLineEdit>("ESSepaisseur");
    EXPECT_EQ(edit->text(), QStringLiteral("7 pt"));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Sept"));
    EXPECT_EQ(s.widget<QComboBox>("ESSliste")->currentIndex(), 1);
    EXPECT_TRUE(s.widget<QCheckBox>("ESSbascule")->isChecked());
    EXPECT_FALSE(s.widget("ESSmatrice")->isVisible());
    // A disabled field takes no typing into the model.
    EXPECT_FALSE(s.window().toolkit().commit(field, "9 pt"));
    EXPECT_EQ(field.stringValue(), "7 pt");
}

TEST(Panel, ControlsStandWhereTheirFramesSay) {
    Session s;
    // Frames count upwards from the bottom of the panel's 150-point view.
    const QRect field = s.widget("ESSepaisseur")->geometry();
    EXPECT_EQ(field, QRect(8, 150 - 102 - 22, 70, 22));
    platform::PanelWindow* panel = s.window().panelWindow(kPanelId);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->content()->size(), QSize(220, 150));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Essai"));
}

TEST(Panel, TheFlyOutMenuReachesThePlugIn) {
    Session s;
    platform::PanelWindow* panel = s.window().panelWindow(kPanelId);
    ASSERT_NE(panel, nullptr);
    emit panel->flyoutMenu()->aboutToShow();
    QStringList items;
    for (QAction* action : panel->flyoutMenu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({QStringLiteral("Épaisseur 3"), QStringLiteral("-"),
                                  QStringLiteral("Dialogue…")}));
    panel->flyoutMenu()->actions().at(0)->trigger();
    EXPECT_EQ(s.logged("volet 1").size(), 1u);
    EXPECT_EQ(s.widget<QLineEdit>("ESSepaisseur")->text(), QStringLiteral("3 pt"));
}

TEST(Panel, ClosingThePanelWindowHidesThePanel) {
    Session s;
    platform::PanelWindow* panel = s.window().panelWindow(kPanelId);
    ASSERT_NE(panel, nullptr);
    panel->close();
    const platform::Panel* p = s.host().panels().panel(panel->panel());
    EXPECT_FALSE(p->shown);
    s.host().panels().setShown(panel->panel(), true);
    s.window().afterAction();
    EXPECT_TRUE(panel->isVisible());
}

TEST(Panel, ADrawnViewShowsTheCursorOfItsCursorRectangle) {
    Session s;
    QWidget* view = s.widget("ESSvue");
    QEnterEvent enter(QPointF(5, 5), view->mapTo(view->window(), QPointF(5, 5)),
                      view->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(view, &enter);
    EXPECT_EQ(s.model().currentCursor().name(), "main");
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
} // namespace atelier_test
