/*
 * Checks the text that warnings and alerts leave in the journal. The fixture registers the alerts
 * service in a registry and acquires the two suites from it, so the calls take the route a
 * plug-in's would, and the tests then compare whole journal lines.
 */
#include "ShellFakes.h"

#include "platform/shell/Alerts.h"

namespace {

class AlertsTest : public ::testing::Test {
protected:
    AlertsTest() {
        alerts.registerInto(registry);
        debug = acquire<ai::DebugSuite>(registry);
        user = acquire<ai::UserSuite>(registry);
    }

    // Declared before `alerts`, which is built from it; members are initialized in declaration
    // order.
    platform::Journal journal;
    platform::Alerts alerts{journal};
    platform::SuiteRegistry registry;
    const ai::DebugSuite* debug = nullptr;
    const ai::UserSuite* user = nullptr;
};

TEST_F(AlertsTest, AWarningBecomesOneJournalLine) {
    // The trailing newline doesn't appear in the expected line, while the inner quotes come out
    // escaped.
    debug->Warning("Warning: Unhandled plugin message: caller \"AI Foo\" selector \"Bar\"\n");
    EXPECT_EQ(journal.lines(),
              (std::vector<std::string>{"avertissement \"Warning: Unhandled plugin message: "
                                        "caller \\\"AI Foo\\\" selector \\\"Bar\\\"\""}));
}

TEST_F(AlertsTest, AMessageAlertIsJournalled) {
    user->MessageAlert("Le calque « Ovrettes » est verrouillé.\rDéverrouillez-le.");
    EXPECT_EQ(journal.lines(),
              (std::vector<std::string>{
                  "alerte \"Le calque « Ovrettes » est verrouillé.\\rDéverrouillez-le.\""}));
}

TEST_F(AlertsTest, AnErrorAlertNamesTheCode) {
    struct Case {
        ai::Err code;
        const char* text;
    };
    // The code is printed as 32 bits in hexadecimal, so -50 becomes 0xFFFFFFCE. The bytes 21 4D 45
    // 4D read as the characters `!MEM` and are shown as such; -50 and 5 have no four printable
    // characters, so that part is left out.
    const Case cases[] = {
        {ai::kOutOfMemoryErr, "L'opération n'a pas pu aboutir (erreur 0x214D454D « !MEM »)."},
        {ai::kCantHappenErr, "L'opération n'a pas pu aboutir (erreur 0x43414E54 « CANT »)."},
        {-50, "L'opération n'a pas pu aboutir (erreur 0xFFFFFFCE)."},
        {5, "L'opération n'a pas pu aboutir (erreur 0x00000005)."},
    };
    for (const Case& c : cases) {
        // Leaves just the current case's alert to compare.
        journal.clear();
        user->ErrorAlert(c.code);
        EXPECT_EQ(journal.lines(),
                  (std::vector<std::string>{"alerte " + platform::Journal::quote(c.text)}));
    }
}

} // namespace
