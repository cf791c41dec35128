/*
 * Checks how the notifier service spreads an event to the plug-ins registered for it. The fixture
 * adds registrations through the acquired suite, the tests raise events directly on the service,
 * and the fake sink plays the receiving plug-ins. Delivery follows the order of registration, goes
 * on past failures and works on the registrations present when the event was raised.
 */
#include "ShellFakes.h"

#include "host/Messages.h"
#include "platform/shell/Notifiers.h"

using platform::NotifierService;

namespace {

class NotifiersTest : public ::testing::Test {
protected:
    NotifiersTest() {
        notifiers.registerInto(registry);
        suite = acquire<ai::NotifierSuite>(registry);
    }

    // The notifier name is the same for every call, so registrations differ only by plug-in and
    // type; even an identical pair is accepted as a further registration.
    ai::NotifierHandle add(ai::PluginRef plugin, const char* type) {
        ai::NotifierHandle h = nullptr;
        EXPECT_EQ(suite->AddNotifier(plugin, "OvrettesPlugIn", type, &h), ai::kNoErr);
        return h;
    }

    FakeSink sink;
    NotifierService notifiers{sink};
    platform::SuiteRegistry registry;
    const ai::NotifierSuite* suite = nullptr;
};

// The shutdown registration sits between the two others on purpose: it must be skipped without
// disturbing their order.
TEST_F(NotifiersTest, EachRegistrationOfTheTypeIsNotifiedInOrder) {
    ai::NotifierHandle first = add(fakePlugin(1), ai::kAIArtSelectionChangedNotifier);
    add(fakePlugin(1), ai::kAIApplicationShutdownNotifier);
    ai::NotifierHandle second = add(fakePlugin(2), ai::kAIArtSelectionChangedNotifier);
    // Holds copies of the message fields, because the record passed to the sink belongs to the
    // call in progress and is not kept for the checks afterwards.
    struct Seen {
        ai::PluginRef plugin;
        ai::NotifierHandle notifier;
        std::string type;
        void* data;
    };
    std::vector<Seen> seen;
    sink.answer = [&](const SentMessage& m, void* message) {
        auto* n = static_cast<ai::NotifierMessage*>(message);
        seen.push_back({m.plugin, n->notifier, n->type, n->notifyData});
        EXPECT_EQ(m.caller, ai::kCallerAINotify);
        EXPECT_EQ(m.selector, ai::kSelectorAINotify);
        return ai::kNoErr;
    };
    // Only the address matters: it must reach each receiver unchanged, and the value is never
    // read.
    int data = 0;

    EXPECT_EQ(notifiers.notify(ai::kAIArtSelectionChangedNotifier, &data), ai::kNoErr);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].plugin, fakePlugin(1));
    EXPECT_EQ(seen[0].notifier, first);
    EXPECT_EQ(seen[1].plugin, fakePlugin(2));
    EXPECT_EQ(seen[1].notifier, second);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.type, ai::kAIArtSelectionChangedNotifier);
        EXPECT_EQ(s.data, &data);
    }
    EXPECT_EQ(notifiers.registrations(ai::kAIArtSelectionChangedNotifier),
              (std::vector<ai::NotifierHandle>{first, second}));
}

TEST_F(NotifiersTest, NoRegistrationNoMessage) {
    add(fakePlugin(1), ai::kAIApplicationStartedNotifier);
    EXPECT_EQ(notifiers.notify(ai::kAIUIBrightnessChangedNotifier), ai::kNoErr);
    EXPECT_TRUE(sink.sent.empty());
}

// Both plug-ins fail, with different codes. The result is kOutOfMemoryErr from the first, so a
// later failure neither replaces it nor is skipped.
TEST_F(NotifiersTest, AFailureIsReportedAfterEveryoneWasNotified) {
    add(fakePlugin(1), ai::kAIApplicationShutdownNotifier);
    add(fakePlugin(2), ai::kAIApplicationShutdownNotifier);
    sink.answer = [](const SentMessage& m, void*) {
        return m.plugin == fakePlugin(1) ? ai::kOutOfMemoryErr : ai::kCantHappenErr;
    };
    EXPECT_EQ(notifiers.notify(ai::kAIApplicationShutdownNotifier), ai::kOutOfMemoryErr);
    EXPECT_EQ(sink.sent.size(), 2u);
}

// The handler registers again on each message. If the service walked the growing list, every
// delivery would add another one and the loop would not end; here one message is sent and two
// registrations remain.
TEST_F(NotifiersTest, ARegistrationMadeWhileNotifiedWaitsForTheNextEvent) {
    add(fakePlugin(1), ai::kAIApplicationStartedNotifier);
    sink.answer = [&](const SentMessage&, void*) {
        add(fakePlugin(1), ai::kAIApplicationStartedNotifier);
        return ai::kNoErr;
    };
    EXPECT_EQ(notifiers.notify(ai::kAIApplicationStartedNotifier), ai::kNoErr);
    EXPECT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(notifiers.registrations(ai::kAIApplicationStartedNotifier).size(), 2u);
}

TEST_F(NotifiersTest, BadRegistrationsAreRefused) {
    struct Case {
        ai::PluginRef plugin;
        const char* name;
        const char* type;
    };
    // Each row spoils one argument and keeps the other two valid, so a wrong result points to a
    // single check.
    const Case cases[] = {
        {fakePlugin(1), nullptr, ai::kAIApplicationStartedNotifier},
        {fakePlugin(1), "", ai::kAIApplicationStartedNotifier},
        {fakePlugin(1), "CouleurOvr", nullptr},
        {fakePlugin(1), "CouleurOvr", ""},
        {nullptr, "CouleurOvr", ai::kAIApplicationStartedNotifier},
    };
    for (const Case& c : cases) {
        // Starts non-null so that the null check proves the refused call reset the output.
        ai::NotifierHandle h = reinterpret_cast<ai::NotifierHandle>(1);
        EXPECT_EQ(suite->AddNotifier(c.plugin, c.name, c.type, &h), ai::kBadParameterErr);
        EXPECT_EQ(h, nullptr);
    }
    EXPECT_TRUE(notifiers.registrations(ai::kAIApplicationStartedNotifier).empty());
}

} // namespace
