// The example of examples/: the drawing opens whole, and the script plays
// with the plug-in installed beside the program.

#include "ScriptFixture.h"
#include "platform/document/Document.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace script_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const std::filesystem::path kExamples = std::filesystem::path(OVRETTES_SOURCE_DIR) / "examples";

TEST(ExampleTest, TheDrawingOpensWithoutWarnings) {
    Session session;
    platform::ScriptPlayer player(*session.host, platform::Script{});
    EXPECT_EQ(player.openDocument(kExamples / "pompe.svg"), "");
    EXPECT_THAT(session.host->journal().lines(), ::testing::IsEmpty());
    const platform::Document& doc = session.host->document();
    ASSERT_EQ(doc.layerCount(), 2u);
    EXPECT_EQ(doc.layerAt(0).title, "Dessin");
    EXPECT_EQ(doc.layerAt(1).title, "Axes");
}

TEST(ExampleTest, TheScriptLabelsTheDrawing) {
    TempFolder folder;
    const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " +
                                (kExamples / "demo.ovr").string() + " --polices " +
                                OVRETTES_TEST_FONTS + " --prefs " + (folder / "p.json").string() +
                                " --json " + (folder / "demo.json").string() + " > " +
                                (folder / "out").string() + " 2> " + (folder / "err").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << readFile(folder / "err");
    // The press on the locked layer was refused.
    EXPECT_THAT(readFile(folder / "out"), HasSubstr("Tracé impossible, le calque est verrouillé."));
    ASSERT_TRUE(std::filesystem::exists(folder / "demo.json"));
    const nlohmann::json dump = nlohmann::json::parse(readFile(folder / "demo.json"));
    std::vector<std::string> titles;
    for (const auto& layer : dump["layers"])
        titles.push_back(layer["title"]);
    EXPECT_THAT(titles, Contains("Étiquettes"));
}

} // namespace
} // namespace script_test
