// The event queue and modal runs: a posted key press is answered once the
// current action has returned; a modal run takes events until stopModal.

#include "ToolkitFixture.h"

#include <deque>

namespace toolkit_test {
namespace {

using ::testing::ElementsAre;

// Events as the script player gives them: one callable per line.
class ScriptedEvents final : public platform::EventSource {
public:
    bool runNextEvent() override {
        if (events.empty())
            return false;
        auto event = std::move(events.front());
        events.pop_front();
        event();
        return true;
    }
    std::deque<std::function<void()>> events;
};

class EventsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ASSERT_NE(load(), nullptr);
        model_->setEventSource(&events_);
        model_->setKeyPressHandler(
            [this](int key) { log_.push_back("key " + std::to_string(key)); });
    }

    ScriptedEvents events_;
    std::vector<std::string> log_;
};

TEST_F(EventsTest, APostedKeyPressIsAnsweredAfterTheActionReturns) {
    controller_.onAction = [&](const std::string& action, ui::Control&) {
        log_.push_back(action);
        if (action == "PANzoneCBP:") {
            model_->postKeyPress(63);
            // A click the action performs itself is part of the same gesture.
            controller_.control("PANbascule").performClick();
        }
        if (action == "PANbasculeCBP:")
            model_->postKeyPress(63);
        log_.push_back("end " + action);
    };
    model_->enterText(view("PANzone"), "5");
    EXPECT_THAT(log_, ElementsAre("PANzoneCBP:", "PANbasculeCBP:", "end PANbasculeCBP:",
                                  "end PANzoneCBP:", "key 63", "key 63"));
    EXPECT_EQ(model_->pendingEvents(), 0);
}

TEST_F(EventsTest, APressPostedOutsideAGestureWaitsForTheDriver) {
    model_->postKeyPress(63);
    EXPECT_TRUE(log_.empty());
    model_->processEvents();
    EXPECT_THAT(log_, ElementsAre("key 63"));
}

TEST_F(EventsTest, AModalRunTakesEventsUntilOneStopsIt) {
    controller_.onAction = [&](const std::string& action, ui::Control&) {
        log_.push_back(action + (window("COUdialogue").isKeyWindow() ? " in key dialog" : ""));
        if (action == "COUok:") {
            model_->postKeyPress(63);
            window("COUdialogue").orderOut();
            model_->stopModal();
        }
    };
    events_.events = {
        [&] { model_->enterText(view("COUzone"), "200"); },
        [&] { model_->click(view("COUokBT")); },
        [&] { log_.push_back("after the run"); },
    };
    EXPECT_EQ(model_->runModal(window("COUdialogue")), ui::ModalResponse::Stopped);
    // The key press posted by the last event is answered before the run returns.
    EXPECT_THAT(log_, ElementsAre("COUzone: in key dialog", "COUok: in key dialog", "key 63"));
    EXPECT_EQ(events_.events.size(), 1u);
    EXPECT_EQ(model_->modalDepth(), 0);
    EXPECT_FALSE(window("COUdialogue").isVisible());
}

TEST_F(EventsTest, NestedRunsStopTheInnermostFirst) {
    // An action of the preferences dialog opens the colour dialog modally,
    // as the preferences' colour box does.
    controller_.onAction = [&](const std::string& action, ui::Control&) {
        if (action == "PREok:") {
            log_.push_back("inner run starts");
            const auto response = model_->runModal(window("COUdialogue"));
            log_.push_back(response == ui::ModalResponse::Stopped ? "inner run stopped" : "?");
        }
        if (action == "COUok:") {
            log_.push_back("COUok: depth " + std::to_string(model_->modalDepth()));
            window("COUdialogue").orderOut();
            model_->stopModal();
        }
    };
    events_.events = {
        [&] { model_->click(view("PREokBT")); },
        [&] { model_->click(view("COUokBT")); }, // ends the inner run
        [&] { log_.push_back(window("PREdialogue").isKeyWindow() ? "prefs key" : "?"); },
        [&] {
            log_.push_back("stop outer");
            model_->stopModal();
        },
        [&] { log_.push_back("never"); },
    };
    EXPECT_EQ(model_->runModal(window("PREdialogue")), ui::ModalResponse::Stopped);
    EXPECT_THAT(log_, ElementsAre("inner run starts", "COUok: depth 2", "inner run stopped",
                                  "prefs key", "stop outer"));
    EXPECT_EQ(events_.events.size(), 1u);
    EXPECT_EQ(model_->modalDepth(), 0);
}

TEST_F(EventsTest, ARunEndsWhenTheEventsRunOut) {
    events_.events = {[&] { model_->click(view("COUokBT")); }};
    EXPECT_EQ(model_->runModal(window("COUdialogue")), ui::ModalResponse::Aborted);
    EXPECT_THAT(controller_.actions, ElementsAre("COUok: COUokBT"));
    EXPECT_EQ(model_->modalDepth(), 0);

    model_->setEventSource(nullptr);
    EXPECT_EQ(model_->runModal(window("COUdialogue")), ui::ModalResponse::Aborted);
    model_->stopModal(); // outside a run: nothing to stop
    EXPECT_EQ(model_->modalDepth(), 0);
}

} // namespace
} // namespace toolkit_test
