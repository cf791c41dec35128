// The example of examples/: the drawing opens whole, and the script plays
// with the plug-in installed beside the program.

#include "ScriptFixture.h"
#include "platform/document/Document.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace script_test {
namespace {

using ::testing::ElementsAre;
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

// The number of leaders of every label among `art`: a label is a group that
// holds the group "Hampes".
void countLeaders(const nlohmann::json& art, std::vector<std::size_t>& out) {
    for (const nlohmann::json& a : art) {
        if (a["type"] != "group")
            continue;
        for (const nlohmann::json& child : a["children"])
            if (child["type"] == "group" && child["name"] == "Hampes")
                out.push_back(child["children"].size());
        countLeaders(a["children"], out);
    }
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
    std::vector<std::size_t> leaders;
    for (const nlohmann::json& layer : dump["layers"])
        countLeaders(layer["art"], leaders);
    std::sort(leaders.begin(), leaders.end());
    // The flange, the long press, the plate (horizontal leader), the base
    // (vertical leader), the drain plug (free text), the two feet and the five screws.
    EXPECT_THAT(leaders, ElementsAre(1u, 1u, 1u, 1u, 1u, 2u, 5u));
}

} // namespace
} // namespace script_test
