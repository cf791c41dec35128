// A plug-in callback that throws is reported through the journal and the
// toolkit goes on: the gesture completes, the other callbacks still run.

#include "ToolkitFixture.h"

#include "platform/toolkit/RecordingDrawing.h"

#include <stdexcept>

namespace toolkit_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One object for every kind of callback; each throws while `fault` is set.
class Fautif final : public ui::DrawnView,
                     public ui::SliderCell,
                     public ui::TextCommandDelegate,
                     public ui::WindowDelegate {
public:
    explicit Fautif(const bool& fault) : fault_(fault) {}
    using ui::SliderCell::attached;
    // Overriding the drawn view's function would hide the slider cell's function of the same name;
    // the using-declaration above keeps that one visible.
    void attached(ui::View&) override { boom("attached"); }
    void draw(const ui::Rect&, ui::Drawing&) override { boom("draw"); }
    void mouseDown(const ui::MouseEvent&) override { boom("down"); }
    // A mouse press asks this question, so this is where the press first meets an exception.
    bool acceptsFirstResponder() const override {
        boom("focus");
        return true;
    }
    void drawBar(const ui::Rect&, ui::Drawing&) override { boom("bar"); }
    // Stays quiet even while the fault is set, so drawing the slider reports the bar alone.
    void drawKnob(const ui::Rect&, ui::Drawing&) override {}
    bool doCommand(ui::Control&, ui::TextCommand) override {
        boom("command");
        return true;
    }
    void windowDidBecomeMain(ui::Window&) override { boom("main"); }

private:
    // Const because acceptsFirstResponder is const and calls it. The text passed in ends up at the
    // end of the journal's warning, which is how the tests tell the callbacks apart.
    void boom(const char* what) const {
        if (fault_)
            throw std::runtime_error(what);
    }
    // A reference, not a copy: clearing the controller's flag later also quiets objects that the
    // model already holds.
    const bool& fault_;
};

// The three create functions that succeed hand out the address of the same member, so the objects
// belong to the controller and must not be deleted by whoever receives them.
class FaultyController final : public ui::Controller {
public:
    void bindOutlet(const std::string&, const ui::Outlet&) override {}
    // The name is recorded before the throw, so a test can see that the action was reached
    // although it failed.
    void action(const std::string& name, ui::Control&) override {
        actions.push_back(name);
        if (fault)
            throw 42; // not even an exception class
    }
    ui::DrawnView* createView(const std::string&) override { return &object; }
    ui::SliderCell* createSliderCell(const std::string&) override { return &object; }
    // Throws whatever the flag says, as awakeFromLoad does, so loading reports both failures in
    // each test that uses this controller.
    ui::TextCommandDelegate* createTextDelegate(const std::string&) override {
        throw std::runtime_error("no delegate today");
    }
    ui::WindowDelegate* createWindowDelegate(const std::string&) override { return &object; }
    void awakeFromLoad() override { throw std::logic_error("awake"); }

    bool fault = true;
    Fautif object{fault};
    std::vector<std::string> actions;
};

// A small interface with one user for each kind of callback: a text field, a drawn view, a slider
// and a window. The class names can be arbitrary because the controller ignores the names it is
// given.
constexpr const char* kFaultyInterface = R"({
  "panel": {"outlet": "PANvue", "frame": [0, 0, 240, 175], "views": [
    {"kind": "textField", "outlet": "PANzone", "delegate": "D", "action": "PANzoneCBP:"},
    {"kind": "view", "outlet": "PANdessin", "class": "V", "frame": [0, 100, 21, 21]},
    {"kind": "slider", "outlet": "PANglissiere", "cell": "C", "frame": [0, 0, 160, 10]}
  ]},
  "windows": [{"outlet": "COUdialogue", "delegate": "W"}]
})";

// Builds a line as the journal writes it: Warning("x") gives avertissement "x". The text goes in
// as it is, with no escaping of quotes.
std::string Warning(const std::string& text) {
    return "avertissement \"" + text + "\"";
}

class CallbackFaultTest : public ToolkitTest {
protected:
    // ASSERT_NE cannot be used in a function that returns a value, so a failed load is reported
    // here with its error and the null pointer is returned; callers have to check it before they
    // go on.
    ui::Interface* loadFaulty() {
        write("Fautif.json", kFaultyInterface);
        std::string error;
        ui::Interface* loaded = model_->loadInterface("Fautif", faulty_, &error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }

    FaultyController faulty_;
};

TEST_F(CallbackFaultTest, LoadingGoesOnPastCallbacksThatThrow) {
    ui::Interface* loaded = loadFaulty();
    ASSERT_NE(loaded, nullptr);
    // The order follows the loading: the field's delegate is asked for first, then the drawn view
    // is attached, and the controller is woken last. The slider cell and the window delegate add
    // nothing yet, since they fail only when drawn or made main.
    EXPECT_THAT(journal_.lines(),
                ElementsAre(Warning("the plug-in's text delegate maker of PANzone failed: no "
                                    "delegate today"),
                            Warning("the plug-in's drawn view of PANdessin failed: attached"),
                            Warning("the plug-in's controller failed: awake")));
    // The delegate that could not be made counts as missing.
    EXPECT_THAT(loaded->warnings(), ElementsAre("no text delegate class \"D\" for PANzone"));
    // The field itself is still created and usable, just without a delegate.
    EXPECT_EQ(view("PANzone").delegate(), nullptr);
}

// One gesture with the warning it must cause. The function is a plain pointer, so its lambda can
// capture nothing and gets the model as an argument; it returns whether the gesture completed.
struct Geste {
    const char* nom;
    bool (*fait)(platform::ToolkitModel&);
    const char* avertissement;
};

const Geste kGestes[] = {
    {"Action", [](platform::ToolkitModel& m) { return m.enterText(m.view("PANzone"), "3"); },
     "the plug-in's action of PANzone failed: an unknown exception"},
    {"Souris",
     [](platform::ToolkitModel& m) {
         return m.mouse(m.view("PANdessin"), platform::MouseKind::Down, {5, 5});
     },
     "the plug-in's drawn view of PANdessin failed: focus"},
    {"Dessin",
     [](platform::ToolkitModel& m) {
         platform::RecordingDrawing drawing;
         // Draw gives no result to check. Reaching the return after it is the proof that the
         // exception did not escape.
         m.draw(m.view("PANglissiere"), drawing);
         return true;
     },
     "the plug-in's slider cell of PANglissiere failed: bar"},
    {"Fenetre",
     [](platform::ToolkitModel& m) {
         // Bringing the window to the front makes it main, which calls the throwing delegate.
         // Visibility is read afterwards to show that the window was shown all the same.
         m.window("COUdialogue").makeKeyAndOrderFront();
         return m.window("COUdialogue").isVisible();
     },
     "the plug-in's window delegate of COUdialogue failed: main"},
};

// Adds the parameter to the existing fixture, which derives from the plain test class.
class Gestes : public CallbackFaultTest, public ::testing::WithParamInterface<Geste> {};

TEST_P(Gestes, AreReportedAndTheGestureCompletes) {
    ASSERT_NE(loadFaulty(), nullptr);
    // Loading has already written its own warnings; they are dropped so that what follows comes
    // from the gesture.
    journal_.clear();
    EXPECT_TRUE(GetParam().fait(*model_));
    // Contains rather than an exact list, because one gesture can run into several throwing
    // callbacks, such as the focus question and then the press itself.
    EXPECT_THAT(journal_.lines(), Contains(Warning(GetParam().avertissement)));

    // Once the plug-in behaves again, the same gestures reach it with no warning.
    faulty_.fault = false;
    // The interface is not loaded again: the same objects are used and see the cleared flag
    // through their reference.
    journal_.clear();
    EXPECT_TRUE(GetParam().fait(*model_));
    EXPECT_THAT(journal_.lines(), IsEmpty());
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Callbacks, Gestes, ::testing::ValuesIn(kGestes),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(CallbackFaultTest, TheFieldKeepsItsTextWhenItsActionThrows) {
    ASSERT_NE(loadFaulty(), nullptr);
    // The action throws an int after noting its name. The gesture still counts as done, because
    // the text was set before the action was sent.
    EXPECT_TRUE(model_->enterText(view("PANzone"), "12 pt"));
    EXPECT_EQ(view("PANzone").stringValue(), "12 pt");
    EXPECT_THAT(faulty_.actions, ElementsAre("PANzoneCBP:"));
}

} // namespace
} // namespace toolkit_test
