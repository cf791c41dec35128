// The real module, opened with dlopen, started, shut down and closed, then
// the same again in a new host of the same process: nothing the first run
// left behind (callback objects, handles, suites) reaches the second.

#include "tests/plugin/entree_banc.h"

#include "platform/core/SuiteRegistry.h"
#include "platform/toolkit/ToolkitModel.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using ::testing::IsEmpty;

const std::filesystem::path kModule =
    std::filesystem::path(OVRETTES_BINARY_DIR) / "apps" / "Ovrettes.so";

TEST(Rechargement, LeModuleSeChargeSArreteEtSeRechargeDansLeMemeProcessus) {
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE("chargement " + std::to_string(fois));
        std::ostringstream erreurs;
        {
            platform::Host hote(OptionsHote(OVRETTES_RESOURCES, &erreurs));
            ASSERT_EQ(hote.loadPlugin(kModule, "Ovrettes"), ai::kNoErr) << erreurs.str();
            hote.start();
            ASSERT_NE(hote.panels().find("PanneauOvrettes"), nullptr);
            ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);

            // The panel's field delegate and actions, made by this load of the module.
            platform::ToolkitModel& toolkit = hote.toolkit();
            platform::Widget& zoom = toolkit.view("PANzoneZoom");
            const std::string avant = zoom.stringValue();
            ASSERT_TRUE(toolkit.keyCommand(zoom, ui::TextCommand::MoveUp));
            EXPECT_NE(zoom.stringValue(), avant);

            hote.shutdown();
            EXPECT_EQ(hote.registry().outstanding(), 0);
            EXPECT_THAT(hote.journal().lines(), IsEmpty());
        }
        // Closed for good: the next load maps the module afresh.
        EXPECT_EQ(dlopen(kModule.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
        EXPECT_THAT(erreurs.str(), IsEmpty());
    }
}

} // namespace
