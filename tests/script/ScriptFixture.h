#pragma once
// What the script tests share: a throw-away folder, and a host running the
// test plug-in (PluginEssai.h) with its interface, the test fonts and a
// preference file of its own.

#include "PluginEssai.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/host/Host.h"
#include "platform/script/ScriptPlayer.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace script_test {

class TempFolder : public platform::TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("ovrettes-script") {}
    std::filesystem::path write(const std::string& name, const std::string& content) const {
        std::ofstream(path() / name, std::ios::binary) << content;
        return path() / name;
    }

private:
    std::filesystem::path path_;
};

using test_files::readFile;

// The journal of the installed `ovrettes jouer` playing `script` with the
// project's plug-in, the test fonts and the preference file "p.json" of
// `folder` (so that a second call is the next launch), plus `options`. The
// exit status must be 0.
inline std::string playInstalled(const TempFolder& folder, const std::string& script,
                                 const std::string& options = "") {
    const std::filesystem::path file = folder.write("jeu.ovr", script);
    const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " +
                                file.string() + " --polices " + OVRETTES_TEST_FONTS + " --prefs " +
                                (folder / "p.json").string() + " " + options + " > " +
                                (folder / "out").string() + " 2> " + (folder / "err").string();
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readFile(folder / "err");
    return readFile(folder / "out");
}

// A started host with the test plug-in; the journal starts empty.
class Session {
public:
    Session() {
        writeInterface(folder.path());
        platform::HostOptions options;
        options.fonts = OVRETTES_TEST_FONTS;
        options.resources = folder.path();
        options.preferences = folder / "preferences.json";
        options.errors = &errors;
        host = std::make_unique<platform::Host>(options);
        EXPECT_EQ(host->addPlugin(PluginEssaiMain, "Essai"), ai::kNoErr);
        host->start();
        host->journal().clear();
    }

    // Plays `text` as the script "essai.ovr" of the folder; the journal lines
    // it made, and its failure in `failure` ("LINE: message", empty when none).
    std::vector<std::string> play(const std::string& text) {
        host->journal().clear();
        platform::ScriptPlayer player(*host,
                                      platform::scriptFromText("essai.ovr", text, folder.path()));
        player.play();
        failure.clear();
        if (player.failure())
            failure = std::to_string(player.failure()->line) + ": " + player.failure()->message;
        return host->journal().lines();
    }

    TempFolder folder;
    std::ostringstream errors;
    std::unique_ptr<platform::Host> host;
    std::string failure;
};

} // namespace script_test
