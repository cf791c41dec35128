// Drawings made elsewhere, one per kind of what the host cannot edit, each
// labelled by the installed plug-in through one gesture script and saved:
// reopened, the label reads back as it was made, and the drawing without the
// label renders as the original did.

#include "ScriptFixture.h"
#include "platform/document/Dump.h"
#include "platform/svg/Svg.h"
#include "platform/text/FontCatalog.h"
#include "platform/text/TextServices.h"
#include "tests/support/SvgRenders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace script_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Built from the source folder the build passes in, so the drawings are found whatever the working
// directory of the test program.
const std::filesystem::path kFixtures =
    std::filesystem::path(OVRETTES_SOURCE_DIR) / "tests/svg/files/kept";

// One row runs the whole test once, and the file name also names the test. `tip` and `snapped` are
// kept apart because the tool may move a press to nearby geometry: on the washer a press at 100.8,
// 140.6 has to land at 100, 140, while in the other rows the two are equal.
struct Fixture {
    const char* file;
    ai::RealPoint tip;     // where the leader's tip is pressed
    ai::RealPoint release; // where the drag ends
    ai::RealPoint snapped; // where the tip lands
};

// Document points, v upwards; the pages are 200 points high but the
// landscape one (300 × 150 mm).
constexpr Fixture kFixturesTable[] = {
    {"clone.svg", {120, 165}, {150, 120}, {120, 165}},
    {"gradients.svg", {145, 60}, {185, 30}, {145, 60}},
    {"opacity.svg", {30, 140}, {60, 185}, {30, 140}},
    {"clip.svg", {100, 20}, {150, 60}, {100, 20}},
    {"rotated-text.svg", {100, 50}, {150, 20}, {100, 50}},
    // The hover finds the inner circle's top anchor, and the tip lands on it.
    {"washer.svg", {100.8f, 140.6f}, {160, 185}, {100, 140}},
    {"landscape.svg", {85.0394f, 212.598f}, {300, 380}, {85.0394f, 212.598f}},
    {"layer-lock.svg", {20, 110}, {60, 180}, {20, 110}},
};

// Default stream formatting keeps six significant digits and drops trailing zeros: 120 is written
// "120" and 85.0394f "85.0394". A table value needing more digits would reach the script rounded.
std::string number(ai::Real x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

// Horizontal first, then vertical, parted by one space, as the script's pointer commands take a
// position.
std::string at(ai::RealPoint p) {
    return number(p.h) + " " + number(p.v);
}

// The art of a label: a group that holds the group "Hampes".
const nlohmann::json* findLabel(const nlohmann::json& art) {
    for (const nlohmann::json& a : art) {
        // Tested before "children" is read: on a const json, operator[] with a missing key is
        // undefined behaviour, not an empty result.
        if (a["type"] != "group")
            continue;
        // The direct children are looked at before the descent, so what comes back is the group
        // that holds "Hampes" itself, not an ancestor of it. The pointer leads into the caller's
        // json, which has to outlive it.
        for (const nlohmann::json& child : a["children"])
            if (child["name"] == "Hampes")
                return &a;
        if (const nlohmann::json* inside = findLabel(a["children"]))
            return inside;
    }
    return nullptr;
}

// Takes a whole dump and also tells which layer holds the label. When nothing is found `layer` is
// left equal to the number of layers, so it is an index only if the result is not null.
const nlohmann::json* findLabel(const nlohmann::json& dump, std::size_t& layer) {
    for (layer = 0; layer < dump["layers"].size(); ++layer)
        if (const nlohmann::json* found = findLabel(dump["layers"][layer]["art"]))
            return found;
    return nullptr;
}

class KeptDrawingsTest : public ::testing::TestWithParam<Fixture> {
protected:
    platform::FontCatalog fonts{OVRETTES_TEST_FONTS};
    // An index the catalog does not know becomes its decimal text, so a dump can still be written
    // and a mismatch shows in the comparison.
    platform::FontNamer fontName = [this](int index) {
        const platform::FontEntry* f = fonts.at(index);
        return f ? f->fullName : std::to_string(index);
    };
    Session session;
    TempFolder folder;
};

TEST_P(KeptDrawingsTest, LabelledAndSavedTheDrawingIsUnchangedAndTheLabelReadsBack) {
    const Fixture& f = GetParam();
    const std::filesystem::path original = kFixtures / f.file;
    // The hover comes before the press at the same point, and the drag ends where the button is
    // released, so the gesture gives the leader its tip and its direction in one stroke.
    const std::filesystem::path script = folder.write(
        "label.ovr", "ouvrir " + original.string() + "\noutil \"Outil Ovrettes\"\nsurvoler " +
                         at(f.tip) + "\nappuyer " + at(f.tip) + "\nattendre 0.2\nglisser " +
                         at(f.release) + "\nrelacher " + at(f.release) + "\n");
    // Both output streams go to files in the temporary folder, from where the assertions below
    // quote them when the run fails.
    const std::string command =
        std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " + script.string() +
        " --polices " + OVRETTES_TEST_FONTS + " --prefs " + (folder / "p.json").string() +
        " --svg " + (folder / "out.svg").string() + " --json " + (folder / "out.json").string() +
        " > " + (folder / "out").string() + " 2> " + (folder / "err").string();
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only once WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << readFile(folder / "err") << readFile(folder / "out");
    EXPECT_THAT(readFile(folder / "err"), Not(HasSubstr("saved without")));

    // `label` will point into this object, which therefore has to stay unchanged until the
    // comparison with the reopened label.
    const nlohmann::json made = nlohmann::json::parse(readFile(folder / "out.json"));
    std::size_t layer = 0;
    const nlohmann::json* label = findLabel(made, layer);
    ASSERT_TRUE(label) << readFile(folder / "out");
    // The tip of the arrowhead is where the leader starts.
    nlohmann::json tip;
    // The first point of the first path in "Pointes" is the tip. Without such a part `tip` stays
    // null, and the array check stops the test before it is indexed.
    for (const nlohmann::json& part : (*label)["children"])
        if (part["name"] == "Pointes")
            tip = part["children"][0]["segments"][0]["p"];
    ASSERT_TRUE(tip.is_array());
    EXPECT_NEAR(tip[0].get<double>(), f.snapped.h, 1e-3) << f.file;
    EXPECT_NEAR(tip[1].get<double>(), f.snapped.v, 1e-3) << f.file;

    // Reopened: the same label, and the same drawing around it.
    platform::SvgOpened opened =
        platform::openSvg(folder / "out.svg", session.host->text().measurer(), fonts);
    ASSERT_EQ(opened.error, "");
    platform::Document& back = *opened.document;
    const nlohmann::json reread = platform::dumpDocument(back, fontName);
    std::size_t rereadLayer = 0;
    const nlohmann::json* labelBack = findLabel(reread, rereadLayer);
    ASSERT_TRUE(labelBack);
    // Compared as whole json values with no tolerance: each key, name and number of the label has
    // to survive the round trip through SVG.
    EXPECT_EQ(*labelBack, *label);
    EXPECT_EQ(rereadLayer, layer);
    EXPECT_EQ(reread["page"], made["page"]);
    for (std::size_t i = 0; i < back.layerCount(); ++i)
        EXPECT_EQ(reread["layers"][i]["locked"], made["layers"][i]["locked"]);

    // The label is sought among the direct children of its layer's group. Once it is disposed of,
    // the inner loop must be left, as it walks the parts of that very group.
    for (platform::ArtId id : back.children(back.layerAt(layer).group))
        for (platform::ArtId part : back.children(id))
            if (back.art(part).name == "Hampes") {
                back.dispose(id);
                break;
            }
    const std::filesystem::path unlabelled = folder / "unlabelled.svg";
    ASSERT_EQ(platform::saveSvg(back, unlabelled, fonts), "");
    const auto before = svg_renders::render(original, folder / "before.png");
    const auto after = svg_renders::render(unlabelled, folder / "after.png");
    ASSERT_TRUE(before && after);
    // The original file is compared with the saved one less its label, so a loss in opening or
    // saving shows as differing pixels. The check on `drawn` keeps two blank renders from passing
    // as equal.
    const svg_renders::Difference d = svg_renders::compare(*before, *after);
    EXPECT_TRUE(d.sameSize);
    EXPECT_GT(d.drawn, 0u);
    EXPECT_LT(d.fraction(), 0.01) << d.differ << " of " << d.drawn << " pixels differ";
}

// The washer's hole is empty, its inner circle has anchors and curves to
// snap to, as the cursor shows while hovering.
TEST(KeptDrawingsHover, TheToolSnapsToTheInnerCircleOfACompoundPath) {
    TempFolder folder;
    // Taking 100 100 as the centre, the anchor at 100 140 gives a radius of 40. The first point
    // lies 1 from that anchor; the second lies about 40.3 from the centre, close to the curve but
    // far from the anchor; the third is in the middle of the hole.
    const std::filesystem::path script =
        folder.write("hover.ovr", "ouvrir " + (kFixtures / "washer.svg").string() +
                                      "\noutil \"Outil Ovrettes\"\n"
                                      "survoler 100.8 140.6\nmontrer curseur\n"
                                      "survoler 128.5 128.5\nmontrer curseur\n"
                                      "survoler 100 100\nmontrer curseur\n");
    const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " +
                                script.string() + " --polices " + OVRETTES_TEST_FONTS +
                                " --prefs " + (folder / "p.json").string() + " > " +
                                (folder / "out").string() + " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << readFile(folder / "out");
    std::vector<std::string> cursors;
    std::istringstream out(readFile(folder / "out"));
    // Other output is skipped, so the list holds the three answers of `montrer curseur` in script
    // order.
    for (std::string line; std::getline(out, line);)
        if (line.starts_with("curseur "))
            cursors.push_back(line);
    EXPECT_THAT(cursors, ::testing::ElementsAre("curseur CurseurPoint", "curseur CurseurBezier",
                                                "curseur CurseurRectRond"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, KeptDrawingsTest, ::testing::ValuesIn(kFixturesTable),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                             std::string name = info.param.file;
                             // GoogleTest accepts letters, digits and underscores in a test name:
                             // "rotated-text.svg" becomes "rotated_text". Two files that differ
                             // only after the first dot would clash.
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace script_test
