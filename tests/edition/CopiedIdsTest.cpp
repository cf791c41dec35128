// Copies of art read from a file keep their markup: duplicated or pasted,
// they get XML ids of their own and bring the definitions they paint with,
// so that the saved file names each element once and draws the copies as
// their originals.

#include "tests/edition/EditionFixture.h"
#include "tests/support/SvgRenders.h"

#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"

#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <set>

namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// A gradient-filled rectangle and a clone of a symbol, both painting with
// the page's definitions, and a group that holds its own gradient.
const std::string kDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "width='200' height='120' viewBox='0 0 200 120'>"
    "<defs><linearGradient id='g1'><stop offset='0' stop-color='#f00'/>"
    "<stop offset='1' stop-color='#00f'/></linearGradient>"
    "<linearGradient id='g2' xlink:href='#g1' x1='0' x2='0' y1='0' y2='1'/>"
    "<symbol id='s1'><circle cx='10' cy='10' r='8' fill='url(#g2)'/></symbol></defs>"
    "<rect id='r1' x='10' y='10' width='60' height='30' fill='url(#g1)'/>"
    "<use id='u1' xlink:href='#s1' x='100' y='10'/>"
    "<g id='own'><linearGradient id='inner'><stop offset='0' stop-color='#ff0'/>"
    "<stop offset='1' stop-color='#000'/></linearGradient>"
    "<rect id='r2' x='10' y='60' width='60' height='30' fill='url(#inner)'/></g>"
    "</svg>";

// Where each element of kDrawing draws, in pixels of a 200-pixel render
// (the clone: a square inside its circle).
struct Area {
    int left, top, right, bottom;
};
constexpr Area kRect{10, 10, 70, 40}, kClone{105, 15, 115, 25}, kOwn{10, 60, 70, 90};

class CopiedIds : public Edition {
protected:
    void Open(const std::string& svg) {
        platform::SvgOpened opened =
            platform::readSvg(svg, "dessin.svg", Doc().measurer(), host_.text().fonts());
        ASSERT_TRUE(opened.document) << opened.error;
        host_.replaceDocument(std::move(*opened.document));
    }
    std::string Saved() { return platform::svgText(Doc(), host_.text().fonts()); }

    // The saved document drawn by librsvg.
    svg_renders::Image Render(const std::string& svg, const std::string& name) {
        const std::filesystem::path dir = ::testing::TempDir();
        { std::ofstream(dir / (name + ".svg")) << svg; }
        std::optional<svg_renders::Image> image =
            svg_renders::render(dir / (name + ".svg"), dir / (name + ".png"), 200);
        EXPECT_TRUE(image) << "rsvg-convert cannot draw " << name;
        return image.value_or(svg_renders::Image{});
    }
};

// Every element id of the file, with how many elements have it, and the
// references that name no element.
struct Ids {
    std::map<std::string, int> count;
    std::set<std::string> dangling;
};

Ids IdsOf(const std::string& svg) {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(svg.c_str()));
    Ids ids;
    std::vector<std::string> refs;
    for (pugi::xpath_node n : xml.select_nodes("//*")) {
        for (pugi::xml_attribute a : n.node().attributes()) {
            const std::string name = a.name(), value = a.value();
            if (name == "id")
                ++ids.count[value];
            else if (name.ends_with("href") && value.starts_with("#"))
                refs.push_back(value.substr(1));
            else if (const auto at = value.find("url(#"); at != std::string::npos)
                refs.push_back(value.substr(at + 5, value.find(')', at) - at - 5));
        }
    }
    for (const std::string& r : refs)
        if (!ids.count.count(r))
            ids.dangling.insert(r);
    return ids;
}

std::vector<std::string> Repeated(const Ids& ids) {
    std::vector<std::string> out;
    for (const auto& [id, n] : ids.count)
        if (n > 1)
            out.push_back(id);
    return out;
}

// The pixels of `a` inside `area` differ from those of `b` moved by (dx, dy)
// in this many places (the area's edge left out: it blends with what is
// behind).
std::size_t Differences(const svg_renders::Image& a, const svg_renders::Image& b, Area area, int dx,
                        int dy) {
    std::size_t differ = 0;
    for (int y = area.top + 1; y < area.bottom - 1; ++y)
        for (int x = area.left + 1; x < area.right - 1; ++x)
            for (int k = 0; k < 4; ++k) {
                const auto at = [&](const svg_renders::Image& i, int px, int py) {
                    return int(i.rgba[(std::size_t(py) * i.width + px) * 4 + k]);
                };
                if (std::abs(at(a, x, y) - at(b, x + dx, y + dy)) > 16) {
                    ++differ;
                    break;
                }
            }
    return differ;
}

// The copy of a drawing's art, 10 points right and 10 down, is drawn as the
// original is.
void ExpectCopiesDrawnAsOriginals(const svg_renders::Image& original,
                                  const svg_renders::Image& copied) {
    ASSERT_EQ(original.width, copied.width);
    ASSERT_EQ(original.height, copied.height);
    for (const auto& [name, area] :
         {std::pair{"rectangle", kRect}, {"clone", kClone}, {"group", kOwn}})
        EXPECT_EQ(Differences(original, copied, area, 10, 10), 0u) << name;
}

TEST_F(CopiedIds, ADuplicateHasIdsOfItsOwnAndPaintsAsTheOriginal) {
    Open(kDrawing);
    const svg_renders::Image before = Render(Saved(), "avant");
    Editing().selectAll();
    ASSERT_TRUE(Editing().duplicate());
    const std::string saved = Saved();
    const Ids ids = IdsOf(saved);
    EXPECT_THAT(Repeated(ids), IsEmpty()) << saved;
    EXPECT_THAT(ids.dangling, IsEmpty()) << saved;
    // The originals keep theirs; the copies refer to the page's definitions
    // as the originals do, and the group's copy to its own gradient.
    for (const char* id : {"r1", "u1", "own", "inner", "r2", "g1", "s1"})
        EXPECT_EQ(ids.count.count(id), 1u) << id;
    EXPECT_EQ(ids.count.count("inner-2"), 1u) << saved;
    EXPECT_EQ(ids.count.count("g1-2"), 0u) << "no definition is copied: " << saved;
    ExpectCopiesDrawnAsOriginals(before, Render(saved, "duplique"));
}

TEST_F(CopiedIds, APasteIntoItsOwnDocumentRenamesTheCopiesAndAddsNoDefinition) {
    Open(kDrawing);
    const svg_renders::Image before = Render(Saved(), "avant");
    const std::size_t definitions = Doc().page().prologue.size();
    Editing().selectAll();
    const platform::Pasted pasted = Editing().paste(Editing().copy());
    ASSERT_EQ(pasted.refusal, platform::PasteRefusal::None) << pasted.message();
    EXPECT_EQ(Doc().page().prologue.size(), definitions);
    const std::string saved = Saved();
    EXPECT_THAT(Repeated(IdsOf(saved)), IsEmpty()) << saved;
    EXPECT_THAT(IdsOf(saved).dangling, IsEmpty()) << saved;
    ExpectCopiesDrawnAsOriginals(before, Render(saved, "colle"));
}

// Copied from another drawing, the art brings the definitions it paints
// with; where the document already has an element of one of their ids
// (another gradient g1, art u1), they are renamed and the document's own stay
// as they were.
TEST_F(CopiedIds, APasteFromAnotherDrawingBringsItsDefinitions) {
    Open(kDrawing);
    const svg_renders::Image original = Render(Saved(), "original");
    Editing().selectAll();
    const std::string copied = Editing().copy();
    ASSERT_THAT(copied, Not(IsEmpty()));

    Open("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
         "width='200' height='120' viewBox='0 0 200 120'>"
         "<defs><linearGradient id='g1'><stop offset='0' stop-color='#0f0'/></linearGradient>"
         "</defs><rect id='u1' x='150' y='80' width='20' height='20' fill='url(#g1)'/></svg>");
    const platform::Pasted pasted = Editing().paste(copied);
    ASSERT_EQ(pasted.refusal, platform::PasteRefusal::None) << pasted.message();
    ASSERT_THAT(pasted.art, SizeIs(3));
    const std::string saved = Saved();
    const Ids ids = IdsOf(saved);
    EXPECT_THAT(Repeated(ids), IsEmpty()) << saved;
    EXPECT_THAT(ids.dangling, IsEmpty()) << saved;
    for (const char* id : {"g1-2", "g2", "s1", "u1-2"})
        EXPECT_EQ(ids.count.count(id), 1u) << id << " in " << saved;
    const svg_renders::Image pastedImage = Render(saved, "autre");
    ExpectCopiesDrawnAsOriginals(original, pastedImage);
    // The document's own gradient still paints its rectangle green.
    const std::size_t at = (std::size_t(90) * pastedImage.width + 160) * 4;
    EXPECT_LT(pastedImage.rgba[at], 16);
    EXPECT_GT(pastedImage.rgba[at + 1], 240);
}

} // namespace
