// Loading an interface file into a controller: outlets, actions, behaviour
// objects by class name, refusal of malformed files, unloading.

#include "ToolkitFixture.h"

#include <algorithm>

namespace toolkit_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using InterfaceFileTest = ToolkitTest;

// Loads interface files, good and bad, through the model and checks what reaches the test
// controller. A good file binds its outlets, creates the behaviour objects it names and then wakes
// the controller; an unknown class name costs only a warning. A malformed file must leave
// controller and model untouched and give an error naming the file and the fault. Most tests use
// the fixture's load(), which itself fails when nothing is loaded, so those expecting a refusal
// call loadInterface directly. The last test unloads and loads again.
TEST_F(InterfaceFileTest, BindsEveryOutletInFileOrderThenWakesTheController) {
    ui::Interface* loaded = load();
    ASSERT_NE(loaded, nullptr);
    // The panel comes first, then its views, then each window followed by its own views. "awake"
    // stands last, so code run on waking can count on every outlet.
    EXPECT_THAT(controller_.order,
                ElementsAre("PANvue", "PANzone", "PANautre", "PANbascule", "PANliste", "PANcombo",
                            "PANmatrice", "PANlabel", "PANdessin", "PANglissiere", "COUdialogue",
                            "COUzone", "COUokBT", "COUannulerBT", "PREdialogue", "PREokBT",
                            "awake"));
    // Any class name the controller did not know would have left a line here.
    EXPECT_TRUE(loaded->warnings().empty());

    const ui::Outlet& zone = controller_.outlets.at("PANzone");
    ASSERT_NE(zone.control, nullptr);
    EXPECT_EQ(zone.control->kind(), ui::ControlKind::TextField);
    // An outlet for a control gives one object through two pointers.
    EXPECT_EQ(zone.view, zone.control);
    EXPECT_EQ(zone.control->stringValue(), "12 pt");

    const ui::Outlet& drawn = controller_.outlets.at("PANdessin");
    EXPECT_NE(drawn.view, nullptr);
    EXPECT_EQ(drawn.control, nullptr); // a drawn view is no control

    const ui::Outlet& dialog = controller_.outlets.at("COUdialogue");
    ASSERT_NE(dialog.window, nullptr);
    EXPECT_EQ(dialog.window->title(), "Couleurs");
    // The file gives the default button by outlet name; the loader must turn it into the very
    // control bound under that name.
    EXPECT_EQ(dialog.window->defaultButton(), controller_.outlets.at("COUokBT").control);
    EXPECT_EQ(controller_.outlets.at("COUokBT").view->window(), dialog.window);
    EXPECT_EQ(zone.view->window(), nullptr); // panel views belong to no dialog

    EXPECT_EQ(loaded->rootView(), controller_.outlets.at("PANvue").view);
    // Asserted before indexing; windows are kept in file order, the colour dialog first.
    ASSERT_EQ(loaded->windows().size(), 2u);
    EXPECT_EQ(loaded->windows()[0], dialog.window);
}

TEST_F(InterfaceFileTest, CreatesBehaviourObjectsByClassNameOneDelegatePerClass) {
    load();
    // Two fields name DelegueTest: one instance serves both.
    EXPECT_THAT(controller_.created, ElementsAre("DelegueTest", "VueTest", "CelluleTest",
                                                 "DelegueFenetre", "DelegueFenetre"));
    ASSERT_EQ(controller_.vues.size(), 1u);
    // The view pointer is set by attached(), so this also shows that the loader attached the
    // object to the right view.
    EXPECT_EQ(controller_.vues[0]->view_, controller_.outlets.at("PANdessin").view);

    EXPECT_EQ(view("PANzone").delegate(), view("PANautre").delegate());
    ASSERT_NE(view("PANzone").delegate(), nullptr);
    EXPECT_NE(view("PANglissiere").sliderCell(), nullptr);
    // Sharing holds for text delegates only. Both windows name DelegueFenetre, yet each gets its
    // own object, which is why the name stands twice in the list of creations.
    EXPECT_NE(window("COUdialogue").delegate(), window("PREdialogue").delegate());
}

TEST_F(InterfaceFileTest, ActionsReachTheControllerByNameWithTheirSender) {
    load();
    ui::Control* sender = nullptr;
    // Keeps the sender's address, to show that the action receives the bound control itself and
    // not another of the same name.
    controller_.onAction = [&](const std::string&, ui::Control& c) { sender = &c; };
    EXPECT_TRUE(model_->click(view("PANbascule")));
    EXPECT_THAT(controller_.actions, ElementsAre("PANbasculeCBP: PANbascule"));
    EXPECT_EQ(sender, controller_.outlets.at("PANbascule").control);
}

TEST_F(InterfaceFileTest, AClassThePlugInLacksGivesAPlainViewAndAWarning) {
    // The first view has no "kind" and is still accepted as a plain view; only its class is
    // unknown.
    ui::Interface* loaded = load(R"({"panel": {"views": [
        {"outlet": "PANinconnue", "class": "Inconnue"},
        {"kind": "textField", "outlet": "PANz", "delegate": "Absent"}]}})");
    ASSERT_NE(loaded, nullptr);
    // Warnings follow file order and name both the class and the outlet it was meant for.
    EXPECT_THAT(loaded->warnings(), ElementsAre(HasSubstr("\"Inconnue\" for PANinconnue"),
                                                HasSubstr("\"Absent\" for PANz")));
    EXPECT_EQ(view("PANinconnue").drawnView(), nullptr);
    EXPECT_EQ(view("PANz").delegate(), nullptr);
    // With no drawn view behind it, sending a mouse event is treated as a mistake in the test and
    // throws, where a quiet false could pass unnoticed.
    EXPECT_THROW(model_->mouse(view("PANinconnue"), platform::MouseKind::Down, {1, 1}),
                 platform::ToolkitError);
}

// One bad file per row: `what` labels a failure, and `error` is a part of the message, not the
// whole of it.
struct BadFile {
    const char* what;
    const char* content; // null: no file at all
    const char* error;
};

// The views in these rows are called PANa or PANok, the two names looked up after each load; a new
// row should use them too, or leftovers go unseen. The tag 4294967296 is 2 to the power 32: cut to
// 32 bits it would become 0, a tag that looks valid.
const BadFile kBadFiles[] = {
    {"missing file", nullptr, "cannot be read: no such file"},
    {"not JSON", "{\"panel\": ", "not JSON"},
    {"unknown top key", R"({"fenetres": []})", "unknown key \"fenetres\""},
    {"unknown kind", R"({"panel": {"views": [{"kind": "bouton", "outlet": "PANa"}]}})",
     "panel.views[0] (PANa): unknown kind \"bouton\""},
    {"misspelt key",
     R"({"panel": {"views": [{"kind": "button", "outlet": "PANa", "tootlip": ""}]}})",
     "unknown key \"tootlip\""},
    {"key of another kind",
     R"({"panel": {"views": [{"kind": "button", "outlet": "PANa", "items": []}]}})",
     "unknown key \"items\""},
    {"outlet twice",
     R"({"panel": {"views": [{"outlet": "PANa"}]}, "windows": [{"outlet": "PANa"}]})",
     "outlet \"PANa\" is declared twice"},
    {"short frame", R"({"panel": {"outlet": "PANa", "frame": [0, 0, 10]}})",
     "[x, y, width, height]"},
    {"text as a number",
     R"({"panel": {"views": [{"kind": "label", "outlet": "PANa", "text": 3}]}})",
     "panel.views[0] (PANa)"},
    {"window without outlet", R"({"windows": [{"title": "Sans nom"}]})", "needs an outlet"},
    // Whole numbers only, within an int: a plain conversion of the others is undefined.
    {"huge state",
     R"({"panel": {"views": [{"kind": "button", "outlet": "PANa", "state": 1e300}]}})",
     "\"state\" is not a whole number"},
    {"fractional selection",
     R"({"panel": {"views": [{"kind": "popUpButton", "outlet": "PANa", "selected": 1.5}]}})",
     "\"selected\" is not a whole number"},
    {"tag beyond an int",
     R"({"panel": {"views": [{"kind": "popUpButton", "outlet": "PANa",
         "items": [{"title": "x", "tag": 4294967296}]}]}})",
     "\"tag\" is not a whole number"},
    {"state as text",
     R"({"panel": {"views": [{"kind": "button", "outlet": "PANa", "state": "1"}]}})",
     "\"state\" is not a whole number"},
    {"default button elsewhere",
     R"({"panel": {"views": [{"kind": "button", "outlet": "PANok"}]},
         "windows": [{"outlet": "COUdialogue", "defaultButton": "PANok"}]})",
     "no control \"PANok\" in the window"},
};

TEST_F(InterfaceFileTest, AMalformedFileLoadsNothingAndSaysWhere) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        // Takes away the previous row's file. Without this, a row with null content would read the
        // file of the row before it; removing a file that does not exist is no error.
        std::filesystem::remove(resources_ / "Mauvais.json");
        if (bad.content)
            write("Mauvais.json", bad.content);
        std::string error;
        EXPECT_EQ(model_->loadInterface("Mauvais", controller_, &error), nullptr);
        EXPECT_THAT(error, HasSubstr(bad.error));
        EXPECT_THAT(error, HasSubstr("Mauvais.json"));
        // Nothing may be bound or created before the whole file has been checked. The controller
        // is shared by the rows, so one leftover would also fail the rows after it.
        EXPECT_TRUE(controller_.order.empty());
        EXPECT_TRUE(controller_.created.empty());
        EXPECT_EQ(model_->findView("PANa"), nullptr);
        EXPECT_EQ(model_->findView("PANok"), nullptr);
    }
}

// The reader recurses into views; a file nested deeper than any panel is
// refused rather than allowed to exhaust the stack.
TEST_F(InterfaceFileTest, ViewsNestedFarTooDeepAreRefused) {
    // Each turn adds one opening and its matching close, so the text stays well-formed JSON and
    // depth is the only thing wrong with it.
    std::string open, close;
    for (int i = 0; i < 100000; ++i) {
        open += R"({"views": [)";
        close += "]}";
    }
    // The outermost opened object is the panel itself, and PANa sits in the innermost list.
    write("Profond.json", R"({"panel": )" + open + R"({"outlet": "PANa"})" + close + "}");
    std::string error;
    EXPECT_EQ(model_->loadInterface("Profond", controller_, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("views nested more than 64 deep"));
    EXPECT_EQ(model_->findView("PANa"), nullptr);
}

TEST_F(InterfaceFileTest, AnOutletAlreadyInTheModelIsRefused) {
    // Takes the name before the file is loaded. The file declares PANvue once, so the clash is
    // with the model and not within the file.
    model_->createView("PANvue", {});
    write("Essai.json", kInterface);
    std::string error;
    EXPECT_EQ(model_->loadInterface("Essai", controller_, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("\"PANvue\" is declared twice"));
}

TEST_F(InterfaceFileTest, UnloadingDestroysTheObjectsAndLeavesTheHostPanel) {
    // Stands for the host's panel: it is made outside the interface and must outlive it.
    platform::Widget& panel = model_->createView("", {{0, 0}, {240, 175}});
    ui::Interface* loaded = load();
    panel.addSubview(*loaded->rootView());
    // Text focus and a key window are set up so that unloading has both to clear; the checks on
    // window order and first responder would otherwise prove little.
    view("PANzone").selectText();
    window("COUdialogue").makeKeyAndOrderFront();
    // Bringing the dialog to the front may have logged calls; only those made while unloading
    // should count.
    controller_.windowLog.clear();

    model_->unloadInterface(loaded);
    EXPECT_TRUE(panel.subviews().empty());
    EXPECT_EQ(model_->findView("PANzone"), nullptr);
    EXPECT_EQ(model_->findWindow("COUdialogue"), nullptr);
    EXPECT_TRUE(model_->windowOrder().empty());
    EXPECT_TRUE(model_->windows().empty());
    // ~VueTest raises this counter. It stays at zero because the controller still owns the object
    // after its view has gone.
    EXPECT_EQ(controller_.vuesDestroyed, 0);    // the plug-in destroys what it made
    EXPECT_TRUE(controller_.windowLog.empty()); // delegates are not called on the way out
    EXPECT_EQ(model_->firstResponder(panel), nullptr);
    // The same interface loads again.
    EXPECT_NE(load(), nullptr);
}

} // namespace
} // namespace toolkit_test
