/*
 * Builds all the shell services together, registers them in one registry and checks that each
 * suite in a list of names and versions can be acquired and released. It catches a service that is
 * no longer registered, or a name or version that changed on one side only.
 */
#include "ShellFakes.h"

#include "platform/shell/Alerts.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/DataFilters.h"
#include "platform/shell/Menus.h"
#include "platform/shell/Notifiers.h"
#include "platform/shell/Panels.h"
#include "platform/shell/Plugins.h"
#include "platform/shell/Runtime.h"
#include "platform/shell/Theme.h"
#include "platform/shell/Tools.h"

namespace {

// Every service of the shell, registered as the host's composition does.
struct Shell {
    // Services are registered only once every member is built, since constructor bodies run after
    // all member initializers.
    Shell() {
        plugins.registerInto(registry);
        menus.registerInto(registry);
        tools.registerInto(registry);
        notifiers.registerInto(registry);
        drawers.registerInto(registry);
        annotators.registerInto(registry);
        panels.registerInto(registry);
        filters.registerInto(registry);
        theme.registerInto(registry);
        runtime.registerInto(registry);
        alerts.registerInto(registry);
    }

    // The order of these members matters: the sink, journal, plug-in table and drawers come before
    // the services built from them. The registry is last and so is destroyed first, before the
    // services that registered in it.
    FakeSink sink;
    platform::Journal journal;
    platform::PluginTable plugins;
    platform::MenuService menus{sink};
    platform::ToolService tools{sink};
    platform::NotifierService notifiers{sink};
    platform::AnnotatorDrawerService drawers;
    platform::AnnotatorService annotators{sink, drawers};
    platform::PanelService panels;
    platform::DataFilterService filters{plugins};
    platform::InterfaceTheme theme;
    platform::Runtime runtime;
    platform::Alerts alerts{journal};
    platform::SuiteRegistry registry;
};

TEST(ShellRegistry, EveryShellSuiteCanBeAcquiredByNameAndVersion) {
    Shell shell;
    // Seventeen suites come from eleven services, so some register more than one. Names and
    // versions are spelled out as literals, so a changed constant in the headers cannot silently
    // change the expectation along with it.
    const std::pair<const char*, ai::int32> suites[] = {
        {"SP Access Suite", 3},
        {"SP Plug-ins Suite", 4},
        {"AI Notifier Suite", 1003},
        {"AI Plugin Suite", 1004},
        {"AI Menu Suite", 1010},
        {"AI Tool Suite", 1012},
        {"AI Annotator Suite", 1005},
        {"AI Panel Suite", 1001},
        {"AI Panel Flyout Menu Suite", 1001},
        {"AI Data Filter Suite", 1007},
        {"AI Annotator Drawer Suite", 1004},
        {"AI Cursor Snap Suite", 1004},
        {"AI User Suite", 1010},
        {"AI User Interface Theme Suite", 1001},
        {"AI Runtime Suite", 1011},
        {"AI Custom Color Suite", 1007},
        {"Host Debug Suite", 1},
    };
    // The name is attached to each check because a failure inside the loop would not otherwise
    // tell which suite it concerns.
    for (const auto& [name, version] : suites) {
        const void* suite = nullptr;
        EXPECT_EQ(shell.registry.AcquireSuite(name, version, &suite), ai::kNoErr) << name;
        EXPECT_NE(suite, nullptr) << name;
        EXPECT_EQ(shell.registry.ReleaseSuite(name, version), ai::kNoErr) << name;
    }
    // Each acquire was matched by a release, so a count other than 0 means that the registry lost
    // track of one of them.
    EXPECT_EQ(shell.registry.outstanding(), 0);
}

} // namespace
