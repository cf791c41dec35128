// Controls' state, the gestures that change it before the action, the
// description line, key commands and windows.

#include "ToolkitFixture.h"

#include <climits>
#include <utility>

namespace toolkit_test {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public ToolkitTest {
protected:
    void SetUp() override {
        // Set ahead of load() so that the option is in force when the drawn view is created.
        controller_.vueOptions.acceptsFirstResponder = true;
        ASSERT_NE(load(), nullptr);
    }
};

// One control, a change to make to the model, and the line expected for that control afterwards.
struct Description {
    const char* outlet;
    std::function<void(platform::ToolkitModel&)> change;
    const char* line;
};

TEST_F(ControlsTest, DescriptionLineShowsTheFieldsOfEachKind) {
    // All cases run on the same model in this order, so a change made by one stays for the next:
    // after the second case PANzone keeps its new text. A case added later for the same outlet
    // starts from there. Quotes, backslashes and line breaks are written as escapes, accents as
    // they are. "Trois" is not in the combo's list, hence selection=-1, and the slider cuts 300 to
    // 255.
    const Description cases[] = {
        {"PANzone", [](auto&) {},
         R"(PANzone texte="12 pt" actif=1 cache=0 focus=0 infobulle="Zone")"},
        {"PANzone",
         [](auto& m) {
             m.view("PANzone").setStringValue("a\"b\\c\rd\ne");
             m.view("PANzone").setToolTip("«é»");
             m.view("PANzone").selectText();
         },
         R"(PANzone texte="a\"b\\c\rd\ne" actif=1 cache=0 focus=1 infobulle="«é»")"},
        {"PANbascule",
         [](auto& m) {
             m.view("PANbascule").setState(1);
             m.view("PANbascule").setEnabled(false);
             m.view("PANbascule").setHidden(true);
         },
         R"(PANbascule texte="Son" etat=1 actif=0 cache=1 infobulle="")"},
        {"PANliste", [](auto& m) { m.view("PANliste").selectItemWithTag(1); },
         R"(PANliste texte="RVB" actif=1 cache=0 infobulle="" selection=1)"},
        {"PANcombo", [](auto& m) { m.view("PANcombo").setStringValue("Trois"); },
         R"(PANcombo texte="Trois" actif=1 cache=0 focus=0 infobulle="" selection=-1)"},
        {"PANmatrice", [](auto& m) { m.view("PANmatrice").selectItem(2); },
         R"(PANmatrice actif=1 cache=0 infobulle="" selection=2)"},
        {"PANlabel", [](auto&) {}, R"(PANlabel texte="1/13" actif=1 cache=0 infobulle="")"},
        {"PANglissiere", [](auto& m) { m.view("PANglissiere").setDoubleValue(300); },
         R"(PANglissiere texte="255" actif=1 cache=0 infobulle="")"},
        {"PANdessin", [](auto& m) { m.view("PANdessin").setToolTip("Corps du texte."); },
         R"(PANdessin cache=0 focus=0 infobulle="Corps du texte.")"},
    };
    for (const Description& c : cases) {
        SCOPED_TRACE(c.line);
        c.change(*model_);
        EXPECT_EQ(model_->describe(view(c.outlet)), c.line);
    }
}

TEST_F(ControlsTest, WindowLineShowsVisibilityAndFrame) {
    EXPECT_EQ(model_->describe(window("COUdialogue")),
              "fenetre COUdialogue visible=0 x=100 y=200 l=258 h=213");
    // 1054 / 3 has no exact decimal form, so the line must show its digits in full instead of
    // rounding to a few places, while whole numbers are written without a decimal point.
    window("PREdialogue").setFrame({{523.5, 1054.0 / 3}, {393, 354}}, true);
    window("PREdialogue").makeKeyAndOrderFront();
    EXPECT_EQ(model_->describe(window("PREdialogue")),
              "fenetre PREdialogue visible=1 x=523.5 y=351.3333333333333 l=393 h=354");
}

TEST_F(ControlsTest, TextKindsReadNumbersFromTheStartOfTheirText) {
    // Reading stops at the first character that cannot continue a decimal number. A comma ends it,
    // so "12,5 pt" gives 12; an exponent counts only with digits, so "1e" gives 1; "0x10" stops at
    // the x and gives 0. Text that begins with no number gives 0.
    const struct {
        const char* text;
        double number;
    } cases[] = {{"12,5 pt", 12}, {" -3.5e2x", -350}, {"abc", 0},  {".5%", 0.5},
                 {"1e", 1},       {"+", 0},           {"0x10", 0}, {"inf", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        view("PANzone").setStringValue(c.text);
        EXPECT_EQ(view("PANzone").doubleValue(), c.number);
        // The integer drops the fraction, so ".5%" reads as 0.
        EXPECT_EQ(view("PANzone").intValue(), static_cast<int>(c.number));
    }
    view("PANzone").setDoubleValue(2.5);
    EXPECT_EQ(view("PANzone").stringValue(), "2.5");
    // Beyond an int, the nearest int.
    for (const auto& [text, number] : {std::pair{"1e30", INT_MAX}, std::pair{"-1e30", INT_MIN},
                                       std::pair{"1e999", INT_MAX}, std::pair{"3e9", INT_MAX}}) {
        // "1e999" is too large even for a double and "3e9" fits a double but not an int; both end
        // at INT_MAX. The limit has to be applied before the conversion, since casting an
        // out-of-range double to int is undefined.
        view("PANzone").setStringValue(text);
        EXPECT_EQ(view("PANzone").intValue(), number) << text;
    }
}

TEST_F(ControlsTest, ItemsKeepTheSelectionOnItsItem) {
    platform::Widget& combo = view("PANcombo");
    combo.selectItem(1);
    // Inserting in front of the selected "Deux" shifts it from 1 to 2, and removing that item
    // again brings it back to 1. The selection follows the item, not the number.
    combo.insertItem("Zéro", 0);
    EXPECT_EQ(combo.selectedIndex(), 2);
    EXPECT_EQ(combo.itemTitle(2), "Deux");
    combo.removeItem(0);
    EXPECT_EQ(combo.selectedIndex(), 1);
    // Removing the selected item itself leaves nothing selected instead of moving on to a
    // neighbour.
    combo.removeItem(1);
    EXPECT_EQ(combo.selectedIndex(), -1);
    // Position 5 is past the end of the one remaining item, so the insertion is ignored and the
    // count stays at 1.
    combo.insertItem("Hors liste", 5);
    EXPECT_EQ(combo.numberOfItems(), 1);
    // A tag that no item carries returns false and leaves the earlier selection alone.
    EXPECT_FALSE(view("PANliste").selectItemWithTag(7));
    EXPECT_EQ(view("PANliste").selectedTag(), 0);
}

TEST_F(ControlsTest, GesturesSetTheStateBeforeTheAction) {
    std::vector<std::string> seen;
    // Reads the control while the action is running, so the strings show what a plug-in would see
    // at that moment: text, state, selected index and selected tag.
    controller_.onAction = [&](const std::string& action, ui::Control& c) {
        seen.push_back(action + " " + c.stringValue() + " " + std::to_string(c.state()) + " " +
                       std::to_string(c.selectedIndex()) + " " + std::to_string(c.selectedTag()));
    };
    EXPECT_TRUE(model_->enterText(view("PANzone"), "3,5"));
    EXPECT_TRUE(model_->click(view("PANbascule")));
    EXPECT_TRUE(model_->choose(view("PANliste"), 1));
    EXPECT_TRUE(model_->choose(view("PANcombo"), 1));
    EXPECT_TRUE(model_->enterText(view("PANcombo"), "Un"));
    // -1 stands for no selection in controls without items. The toggle's string value is its
    // state, "1", and not its title. Combo items have the tag 0 whatever their index, and typing
    // "Un" selects the item with that title, index 0.
    EXPECT_THAT(seen, ElementsAre("PANzoneCBP: 3,5 0 -1 -1", "PANbasculeCBP: 1 1 -1 -1",
                                  "PANlisteCBP: RVB 0 1 1", "PANcomboCBP: Deux 0 1 0",
                                  "PANcomboCBP: Un 0 0 0"));
    // Typing leaves the field with the focus and the caret after the text.
    EXPECT_TRUE(view("PANcombo").hasFocus());
    EXPECT_FALSE(view("PANzone").hasFocus());
    // "Un" has two characters, so the caret is at 2 with nothing selected.
    EXPECT_EQ(view("PANcombo").selectedRange(), (ui::TextRange{2, 0}));
}

TEST_F(ControlsTest, WhatTheUserCannotReachTakesNoGesture) {
    view("PANbascule").setEnabled(false);
    EXPECT_FALSE(model_->click(view("PANbascule")));
    // The field itself is not hidden; a hidden ancestor is enough to put it out of reach.
    view("PANvue").setHidden(true); // hides the whole panel
    EXPECT_FALSE(model_->enterText(view("PANzone"), "1"));
    // Shown again so that the next refusals come from the items themselves and not from the hidden
    // panel.
    view("PANvue").setHidden(false);
    EXPECT_FALSE(model_->choose(view("PANliste"), 2)); // separator
    EXPECT_FALSE(model_->choose(view("PANliste"), 3)); // disabled item
    EXPECT_FALSE(model_->click(view("COUokBT")));      // its window is not shown
    // A refused gesture sends no action and changes no state.
    EXPECT_TRUE(controller_.actions.empty());
    EXPECT_EQ(view("PANbascule").state(), 0);
    EXPECT_EQ(view("PANliste").selectedIndex(), 0);

    // False means that the user could not do this now. An exception means that the request itself
    // makes no sense: an item past the end, a gesture the control does not have, or an unknown
    // outlet.
    EXPECT_THROW(model_->choose(view("PANliste"), 4), platform::ToolkitError);
    EXPECT_THROW(model_->click(view("PANliste")), platform::ToolkitError);
    EXPECT_THROW(model_->enterText(view("PANlabel"), "x"), platform::ToolkitError);
    EXPECT_THROW(model_->view("PANabsent"), platform::ToolkitError);
}

TEST_F(ControlsTest, ASliderTakesTypedNumbersWithinItsRange) {
    // The typed 300 is cut to the upper limit and the slide to -4 to the lower one. Both gestures
    // still succeed and send the action.
    EXPECT_TRUE(model_->enterText(view("PANglissiere"), "300"));
    EXPECT_EQ(view("PANglissiere").doubleValue(), 255);
    EXPECT_TRUE(model_->slide(view("PANglissiere"), -4));
    EXPECT_EQ(view("PANglissiere").intValue(), 0);
    EXPECT_THAT(controller_.actions,
                ElementsAre("PANglissiereCBP: PANglissiere", "PANglissiereCBP: PANglissiere"));
}

TEST_F(ControlsTest, KeyCommandsReachTheDelegateFirst) {
    // The delegate will claim MoveUp and let the other commands through to the field.
    controller_.consumed = {ui::TextCommand::MoveUp};
    platform::Widget& zone = view("PANzone");

    EXPECT_TRUE(model_->keyCommand(zone, ui::TextCommand::MoveUp));
    // The field got the focus with its text selected; the delegate took the
    // command, so the field did nothing with it.
    EXPECT_TRUE(zone.hasFocus());
    // "12 pt" has five characters, all selected when the field got the focus. A MoveUp carried out
    // by the field would have left a caret instead.
    EXPECT_EQ(zone.selectedRange(), (ui::TextRange{0, 5}));

    // Not claimed by the delegate, so the field puts the caret at the end. The next command then
    // extends the selection from there back to the start, giving 0 to 5 again.
    EXPECT_TRUE(model_->keyCommand(zone, ui::TextCommand::MoveDown));
    EXPECT_EQ(zone.selectedRange(), (ui::TextRange{5, 0}));
    EXPECT_TRUE(model_->keyCommand(zone, ui::TextCommand::MoveUpAndModifySelection));
    EXPECT_EQ(zone.selectedRange(), (ui::TextRange{0, 5}));

    // Tab moves the focus on and selects the whole text of the next field, here a single
    // character.
    EXPECT_TRUE(model_->keyCommand(zone, ui::TextCommand::InsertTab));
    EXPECT_TRUE(view("PANautre").hasFocus());
    EXPECT_EQ(view("PANautre").selectedRange(), (ui::TextRange{0, 1}));
    EXPECT_TRUE(model_->keyCommand(view("PANautre"), ui::TextCommand::InsertTab));
    EXPECT_TRUE(view("PANcombo").hasFocus()); // combo boxes are in the ring
    EXPECT_TRUE(model_->keyCommand(view("PANcombo"), ui::TextCommand::InsertBacktab));
    EXPECT_TRUE(view("PANautre").hasFocus());

    using C = ui::TextCommand;
    const auto n = [](C c) { return std::to_string(int(c)); };
    // Commands are logged whether or not the delegate claims them. The Backtab sent to the combo
    // box is absent, as that control does not report to this delegate.
    EXPECT_THAT(controller_.commands,
                ElementsAre("PANzone " + n(C::MoveUp), "PANzone " + n(C::MoveDown),
                            "PANzone " + n(C::MoveUpAndModifySelection),
                            "PANzone " + n(C::InsertTab), "PANautre " + n(C::InsertTab)));
    // Moving through fields without editing them sends no action.
    EXPECT_TRUE(controller_.actions.empty());
}

TEST_F(ControlsTest, TheFrontWindowIsKeyAndMainAndTellsItsDelegate) {
    platform::ToolkitWindow& colours = window("COUdialogue");
    platform::ToolkitWindow& prefs = window("PREdialogue");
    // A window remembers its own focused field. COUzone is chosen here while its window is hidden,
    // so it does not count as focused until that window comes to the front.
    view("PANzone").selectText();
    view("COUzone").selectText();
    EXPECT_TRUE(view("PANzone").hasFocus());
    EXPECT_FALSE(view("COUzone").hasFocus());

    prefs.makeKeyAndOrderFront();
    colours.makeKeyAndOrderFront();
    EXPECT_TRUE(colours.isKeyWindow());
    EXPECT_FALSE(prefs.isMainWindow());
    EXPECT_TRUE(view("COUzone").hasFocus());
    EXPECT_FALSE(view("PANzone").hasFocus());

    // Hiding the front window hands the main role back to the window behind it, without a call to
    // bring that one forward.
    colours.orderOut();
    EXPECT_TRUE(prefs.isMainWindow());
    // Only a new origin is reported as a move; the second call keeps the origin and changes the
    // height, so it adds nothing to the log.
    prefs.setFrame({{10, 20}, {393, 354}}, true);
    prefs.setFrame({{10, 20}, {393, 400}}, false); // not a move
    prefs.orderOut();
    // With both windows gone the focus returns to the panel's field, which had kept its place all
    // along.
    EXPECT_TRUE(view("PANzone").hasFocus());
    // On a switch the old main window resigns before the new one is told that it is main.
    EXPECT_THAT(controller_.windowLog,
                ElementsAre("main PREdialogue", "resign PREdialogue", "main COUdialogue",
                            "resign COUdialogue", "main PREdialogue", "moved PREdialogue",
                            "resign PREdialogue"));
}

TEST_F(ControlsTest, KeyEquivalentsClickTheirButton) {
    platform::ToolkitWindow& colours = window("COUdialogue");
    // The button is there, but keys reach nothing in a window that is not shown.
    EXPECT_FALSE(model_->pressKey(colours, "\r")); // hidden
    colours.makeKeyAndOrderFront();
    EXPECT_TRUE(model_->pressKey(colours, "\r"));
    EXPECT_TRUE(model_->pressKey(colours, "\x1b"));
    // No button has this key with Command held down, so the press is not handled.
    EXPECT_FALSE(model_->pressKey(colours, "d", ui::kCommandKey));
    // Return worked through the default button; once there is none, the same key finds nothing to
    // click.
    colours.setDefaultButton(nullptr);
    EXPECT_FALSE(model_->pressKey(colours, "\r"));
    EXPECT_THAT(controller_.actions, ElementsAre("COUok: COUokBT", "COUannuler: COUannulerBT"));
}

TEST_F(ControlsTest, APressOnAViewThatAcceptsFocusTakesIt) {
    view("PANzone").selectText();
    // The modifier is passed along with the position and appears as the last number of the
    // recorded event.
    EXPECT_TRUE(model_->mouse(view("PANdessin"), platform::MouseKind::Down, {3, 4}, ui::kShiftKey));
    EXPECT_TRUE(view("PANdessin").hasFocus());
    EXPECT_FALSE(view("PANzone").hasFocus());
    EXPECT_THAT(controller_.vues[0]->events, ElementsAre("down 3 4 512"));
}

TEST_F(ControlsTest, TheChangeListenerHearsEachChangeOfTheModel) {
    std::vector<std::string> heard;
    // The change carries a view or a window depending on its kind, so each pointer is read only in
    // its own case.
    model_->setChangeListener([&](const platform::Change& c) {
        switch (c.kind) {
        case platform::Change::Kind::View:
            heard.push_back("view " + c.view->name());
            break;
        case platform::Change::Kind::Window:
            heard.push_back("window " + c.window->name());
            break;
        case platform::Change::Kind::Cursor:
            heard.push_back("cursor");
            break;
        case platform::Change::Kind::Structure:
            heard.push_back("structure");
            break;
        }
    });
    view("PANlabel").setStringValue("2/13");
    window("COUdialogue").setTitle("Couleurs");
    model_->setCursor(model_->pointingHandCursor());
    // Creating a view is heard as a change of structure, not as a change of that view.
    model_->createView("", {});
    EXPECT_THAT(heard, ElementsAre("view PANlabel", "window COUdialogue", "cursor", "structure"));
}

} // namespace
} // namespace toolkit_test
