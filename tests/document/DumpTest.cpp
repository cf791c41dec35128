/*
 * Checks the JSON dump of a document: its structure, the names given to enum values, the way
 * floats are written and the writing to disk. The fixture builds one document that holds the kinds
 * of art of interest, with values that are easy to tell apart in the output. Most tests dump it
 * and reach into the result by position, so the order in which SetUp inserts art decides the
 * indexes they use.
 */
#include "platform/document/Dump.h"
#include "tests/document/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace platform {
namespace {

using nlohmann::json;

class DumpTest : public ::testing::Test {
protected:
    // A label-like group in front of a lone path, on "Calque 1"; an empty
    // locked layer "Notes" in front of it.
    void SetUp() override {
        group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
        doc.setName(group, "Ovrette (rectangle)");
        // The text goes into the group first and the leader is then placed below it, so the
        // group's children are dumped as text 0 and leader 1.
        text = doc.newText(ai::PaintOrder::InsideOnTop, group, {10, 20});
        doc.setTextContents(text, "Été 1");
        CharStyle chars;
        chars.size = 12;
        chars.baselineShift = -4;
        chars.fontIndex = 3;
        // 0.1 has no exact float value, which makes it a good test of how colours are rounded in
        // the dump.
        chars.fill = {ai::ColorTag::Three, {}, {}, {0.1f, 0.5f, 1}};
        doc.setCharStyle(text, chars);
        ParaStyle para;
        para.justification = ai::Justification::Center;
        doc.setParaStyle(text, para);
        leader = doc.newArt(ai::ArtType::Path, ai::PaintOrder::Below, text);
        doc.setTag(leader, "lab", "jj");
        // The third in the first control point is read back bit for bit by the number test.
        doc.setSegments(leader,
                        {{{0, 0}, {0, 1.0f / 3}, {1, 2}, true}, {{5, 5}, {4, 4}, {6, 6}, false}});
        ai::PathStyle style = doc.path(leader).style;
        style.fillPaint = false;
        style.stroke.width = 0.1f;
        style.stroke.cap = ai::LineCap::Round;
        style.stroke.join = ai::LineJoin::Bevel;
        style.stroke.miterLimit = 10;
        style.stroke.color = {ai::ColorTag::Four, {}, {0, 0.25f, 0.5f, 1}, {}};
        doc.setPathStyle(leader, style);
        // This path stays without segments and behind the group, so it is art 1 of its layer and
        // shows how an empty path is dumped.
        lone = doc.newArt(ai::ArtType::Path, ai::PaintOrder::BelowAll, ArtId::None);
        // Index 0 puts "Notes" in front. The current layer does not change, so the dump must still
        // name "Calque 1".
        LayerId notes = doc.newLayer(0, "Notes");
        doc.setLayerLocked(notes, true);
    }

    testing::FakeMeasurer measurer;
    Document doc{measurer};
    ArtId group, text, leader, lone;
};

TEST_F(DumpTest, ListsLayersAndArtFrontToBack) {
    // The callback turns a font index into a name, so index 3 must come out as "Police 3".
    json j = dumpDocument(doc, [](int index) { return "Police " + std::to_string(index); });
    EXPECT_EQ(j["currentLayer"], "Calque 1");
    ASSERT_EQ(j["layers"].size(), 2u);
    EXPECT_EQ(j["layers"][0]["title"], "Notes");
    EXPECT_EQ(j["layers"][0]["locked"], true);
    EXPECT_EQ(j["layers"][0]["visible"], true);
    EXPECT_EQ(j["layers"][0]["color"].size(), 3u);
    EXPECT_TRUE(j["layers"][0]["art"].empty());

    const json& art = j["layers"][1]["art"];
    ASSERT_EQ(art.size(), 2u);
    EXPECT_EQ(art[0]["type"], "group");
    EXPECT_EQ(art[0]["name"], "Ovrette (rectangle)");
    // Art without tags gets an empty object, and a path without segments an empty array, so a
    // reader finds the keys in either case.
    EXPECT_EQ(art[0]["tags"], json::object());
    EXPECT_EQ(art[1]["type"], "path");
    EXPECT_EQ(art[1]["segments"], json::array());

    const json& children = art[0]["children"];
    ASSERT_EQ(children.size(), 2u);
    const json& t = children[0];
    EXPECT_EQ(t["type"], "text");
    EXPECT_EQ(t["contents"], "Été 1");
    EXPECT_EQ(t["anchor"], json::parse("[10, 20]"));
    EXPECT_EQ(t["font"], "Police 3");
    EXPECT_EQ(t["size"], 12);
    EXPECT_EQ(t["baselineShift"], -4);
    EXPECT_EQ(t["tracking"], 0);
    EXPECT_EQ(t["justification"], "center");
    // The expected 0.1 is parsed as a double. A float merely widened to double would be
    // 0.10000000149 and compare unequal, so this passes only if the dump writes the short form.
    EXPECT_EQ(t["color"], json::parse(R"({"rgb": [0.1, 0.5, 1]})"));
    // "Été 1" is 5 characters, 30 wide centred on 10; baseline at 16.
    EXPECT_EQ(t["bounds"], json::parse("[-5, 25, 25, 13]"));

    const json& p = children[1];
    EXPECT_EQ(p["type"], "path");
    EXPECT_EQ(p["tags"], json::parse(R"({"lab": "jj"})"));
    EXPECT_EQ(p["closed"], false);
    EXPECT_EQ(p["segments"][1], json::parse(R"({"p": [5, 5], "in": [4, 4], "out": [6, 6]})"));
    // The fill colour is written even though the fill is off.
    EXPECT_EQ(p["style"], json::parse(R"({"fill": false, "stroke": true, "width": 0.1,
        "fillColor": {"gray": 0}, "strokeColor": {"cmyk": [0, 0.25, 0.5, 1]},
        "cap": "round", "join": "bevel", "miter": 10})"));
}

TEST_F(DumpTest, NumbersReadBackAsTheSameFloats) {
    std::string text = dumpDocument(doc).dump();
    // Eight digits are enough to get the same float back for 1/3. Fewer could read back as a
    // neighbouring float, and a widened double would print more.
    EXPECT_NE(text.find("0.33333334"), std::string::npos);
    EXPECT_EQ(text.find("0.10000000149"), std::string::npos);
    json j = json::parse(text);
    // Layer 1, art 0, child 1 is the leader inside the group.
    const json& in = j["layers"][1]["art"][0]["children"][1]["segments"][0]["in"];
    EXPECT_EQ(in[1].get<float>(), 1.0f / 3);
    EXPECT_EQ(j["layers"][1]["art"][0]["children"][1]["style"]["width"].get<float>(), 0.1f);
}

// Restyles the lone path for each pair and dumps again. Cap and join are varied together, and
// every value of the table is met once.
TEST_F(DumpTest, NamesCapsAndJoins) {
    struct Case {
        ai::LineCap cap;
        ai::LineJoin join;
        const char* capName;
        const char* joinName;
    } cases[] = {{ai::LineCap::Butt, ai::LineJoin::Miter, "butt", "miter"},
                 {ai::LineCap::Round, ai::LineJoin::Round, "round", "round"},
                 {ai::LineCap::Projecting, ai::LineJoin::Bevel, "projecting", "bevel"}};
    for (const Case& c : cases) {
        ai::PathStyle style = doc.path(lone).style;
        style.stroke.cap = c.cap;
        style.stroke.join = c.join;
        doc.setPathStyle(lone, style);
        json s = dumpDocument(doc)["layers"][1]["art"][1]["style"];
        EXPECT_EQ(s["cap"], c.capName);
        EXPECT_EQ(s["join"], c.joinName);
    }
}

TEST_F(DumpTest, WritesTheDumpToAFile) {
    std::string file = ::testing::TempDir() + "dump-test.json";
    writeDocumentDump(doc, file);
    std::ifstream in(file);
    EXPECT_EQ(json::parse(in), dumpDocument(doc));
    std::remove(file.c_str());
    // A folder that does not exist must raise an exception instead of silently writing nothing.
    EXPECT_THROW(writeDocumentDump(doc, ::testing::TempDir() + "no/such/dir/x.json"),
                 std::runtime_error);
}

} // namespace
} // namespace platform
