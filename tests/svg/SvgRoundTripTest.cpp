/*
 * Saves documents as SVG, reads them back and compares the result with what was saved: by dump, by
 * field and by the SVG text itself. SetUp builds the document most tests share; svgText writes it
 * and reopened() reads it again, failing on an error or a warning. Some tests inspect or edit the
 * SVG between the two steps with pugixml. The shared document counts heights upwards on a page
 * 841.89 high and SVG counts them downwards, so v is written as y = 841.89 − v. The document lists
 * layers and siblings front first; the file holds them back first.
 */
#include "platform/svg/ScreenColor.h"
#include "platform/svg/SvgShared.h"
#include "tests/svg/SvgTestSupport.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

using namespace platform::testing;

// The kind says which of the three value groups counts. This helper and the two below fill the
// group of their kind and leave the others at their defaults.
ai::Color gray(ai::Real g) {
    return {ai::ColorTag::Gray, {g}, {}, {}};
}
ai::Color cmyk(ai::Real c, ai::Real m, ai::Real y, ai::Real k) {
    return {ai::ColorTag::Four, {}, {c, m, y, k}, {}};
}
ai::Color rgb(ai::Real r, ai::Real g, ai::Real b) {
    return {ai::ColorTag::Three, {}, {}, {r, g, b}};
}

// A label as the tool builds one (group, text, frame, "Hampes" and "Pointes"
// with tagged paths) on "Calque 1", in front of a grey path; a locked layer
// "Verrou" in front and a hidden layer "Caché" behind.
class SvgRoundTripTest : public ::testing::Test {
protected:
    // Much of what is set here has no place in ordinary SVG attributes (overprint, tags, corner
    // flags, CMYK components), so it comes back only if the file carries it beside the visible
    // values.
    void SetUp() override {
        const LayerId calque = doc.currentLayer();
        // AboveAll puts new art in front of what is there. The grey path is made first and so ends
        // behind the group: first child in the SVG, second in children().
        grey = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
        // A segment is a point, its incoming and outgoing handles and a corner flag. Handles lying
        // on their points make a straight side, which is why this path is written with L and no
        // curve.
        doc.setSegments(grey, {{{300, 400}, {300, 400}, {300, 400}, true},
                               {{350.25f, 410.1f}, {350.25f, 410.1f}, {350.25f, 410.1f}, true}});
        // Styles are edited as a copy and handed back whole through setPathStyle, so fields not
        // touched here keep the values the new path had.
        ai::PathStyle greyStyle = doc.path(grey).style;
        greyStyle.fillPaint = false;
        greyStyle.stroke.color = gray(0.35f);
        greyStyle.stroke.width = 0.1f;
        // The length says how many entries of the array are in use: these two are written as "3
        // 1.5".
        greyStyle.stroke.dash.length = 2;
        greyStyle.stroke.dash.array[0] = 3;
        greyStyle.stroke.dash.array[1] = 1.5f;
        greyStyle.stroke.dash.offset = 0.5f;
        greyStyle.stroke.overprint = true;
        doc.setPathStyle(grey, greyStyle);
        doc.setUserAttr(grey, ai::kArtLocked, ai::kArtLocked);

        group = doc.newArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, ArtId::None);
        doc.setName(group, "Ovrette (rectangle arrondi inversé)");
        // InsideOnTop adds in front of the group's earlier children. In this order of calls they
        // end, front to back, as text, frame, Hampes, Pointes; tests that use last_child() or
        // inLabel[0] depend on it.
        ArtId pointes = doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, group);
        doc.setName(pointes, "Pointes");
        doc.setUserAttr(pointes, ai::kArtHidden, ai::kArtHidden);
        ArtId hampes = doc.newArt(ai::ArtType::Group, ai::PaintOrder::InsideOnTop, group);
        doc.setName(hampes, "Hampes");
        for (int i = 0; i < 2; ++i) {
            ArtId leader = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, hampes);
            doc.setTag(leader, "lab", "jj");
            // i moves the start to 100.5, then 101.5, so leaders that swapped places would show.
            // The second point's handles lie at (−10, −10.7) and (+10, +10.7) from it, on one
            // straight line, yet it is flagged as a corner: the flag cannot be worked out from the
            // shape.
            doc.setSegments(leader, {{{100.5f + i, 200}, {100.5f + i, 200}, {120, 230.3f}, false},
                                     {{150, 260.7f}, {140, 250}, {160, 271.4f}, true}});
            ai::PathStyle s = doc.path(leader).style;
            s.fillPaint = false;
            s.stroke.cap = ai::LineCap::Round;
            s.stroke.miterLimit = 10;
            s.stroke.color = cmyk(0.43f, 0.95f, 0, 0);
            doc.setPathStyle(leader, s);

            ArtId head = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, pointes);
            doc.setTag(head, "FlEl", "jj");
            doc.setSegments(head, {{{100, 200}, {100, 200}, {100, 200}, true},
                                   {{104, 210}, {104, 210}, {104, 210}, true},
                                   {{96, 210}, {96, 210}, {96, 210}, true}});
            doc.setClosed(head, true);
            ai::PathStyle h = doc.path(head).style;
            // The stroke is off but still gets a bevel join. expectSameStyle compares joins
            // whether painted or not, so a setting that draws nothing must survive too.
            h.strokePaint = false;
            h.fill.color = cmyk(0.43f, 0.95f, 0, 0);
            h.stroke.join = ai::LineJoin::Bevel;
            h.evenodd = true;
            doc.setPathStyle(head, h);
        }
        frame = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
        doc.setName(frame, "Ovrette");
        // The last point's outgoing handle (130, 280) bends the side back to the first point,
        // which exists because the path is closed below. The closing side therefore has to be
        // saved as a curve.
        doc.setSegments(frame, {{{140, 250}, {140, 250}, {140, 250}, true},
                                {{200, 250}, {190, 250}, {210, 250}, false},
                                {{200, 290}, {200, 290}, {200, 290}, true},
                                {{140, 290}, {140, 290}, {130, 280}, true}});
        doc.setClosed(frame, true);
        ai::PathStyle f = doc.path(frame).style;
        // Fill and stroke are of different kinds, and each must come back in its own. The stroke's
        // 0.1 is 25.5 of 255, which two hex digits can only round.
        f.fill.color = cmyk(0, 0.18f, 0.1f, 0.01f);
        f.stroke.color = rgb(0.1f, 0.2f, 0.3f);
        doc.setPathStyle(frame, f);
        text = doc.newText(ai::PaintOrder::InsideOnTop, group, {170, 270.3f});
        doc.setTextContents(text, "Été 1");
        CharStyle chars;
        chars.size = 12;
        chars.baselineShift = -4;
        chars.tracking = 50;
        // This is an index into testFonts(), so saving, reading and dumping must use that same
        // catalog for it to mean the same font.
        chars.fontIndex = testFonts().indexOf("DejaVu Sans Bold");
        chars.fill = rgb(0, 120.0f / 255, 0);
        doc.setCharStyle(text, chars);
        ParaStyle para;
        // Centring is also looked for in the SVG, as text-anchor "middle"; the leading and the
        // indents are compared after reopening.
        para.justification = ai::Justification::Center;
        para.leading = ai::LeadingType::Japanese;
        para.startIndent = 3;
        para.firstLineIndent = 1.5f;
        doc.setParaStyle(text, para);

        // Layer index 0 is the front. Verrou goes there and Caché, placed at layerCount(), goes to
        // the back, so Calque 1 is in the middle: index 1 in the document and in the file alike.
        LayerId verrou = doc.newLayer(0, "Verrou");
        ArtId locked =
            doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, doc.layer(verrou).group);
        doc.setSegments(locked,
                        {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 10}, {10, 10}, {10, 10}, true}});
        doc.setLayerLocked(verrou, true);
        doc.setLayerColor(verrou, {0.25f, 0.5f, 0.75f});

        LayerId cache = doc.newLayer(doc.layerCount(), "Caché");
        ArtId note = doc.newText(ai::PaintOrder::InsideOnTop, doc.layer(cache).group, {20, 30});
        doc.setTextContents(note, "note");
        doc.setLayerVisible(cache, false);
        // With the middle layer current, a reader that took the first or the last one would be
        // caught by expectSameDocument. The current path style belongs to no art, so the file
        // needs a separate place for it.
        doc.setCurrentLayer(calque);
        ai::PathStyle current = doc.currentPathStyle();
        current.stroke.width = 2.5f;
        current.fill.color = cmyk(0.1f, 0.2f, 0.3f, 0.4f);
        doc.setCurrentPathStyle(current);
    }

    // librsvg renders the saved document without a word.
    static void expectRendered(const Document& doc) {
        // Returns in silence when the tool is absent, so EmptyArtComesBack keeps its other checks.
        // LibrsvgRendersTheSavedFile asks the same question first in order to report a skip.
        if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0)
            return;
        // Removed with its files when this function returns, also when the assertion below ends it
        // early.
        ScratchFolder folder;
        const auto file = folder.path() / "label.svg";
        ASSERT_EQ(saveSvg(doc, file, testFonts()), "");
        const auto png = folder.path() / "label.png";
        const auto errors = folder.path() / "errors.txt";
        // The quotes keep a space in a path from splitting the arguments; the shell sends what the
        // tool writes to stderr into a file.
        const std::string command = "rsvg-convert -o '" + png.string() + "' '" + file.string() +
                                    "' 2> '" + errors.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        // A warning can come with exit status 0, so the error text has to be empty as well.
        std::ifstream stream(errors);
        std::string message((std::istreambuf_iterator<char>(stream)), {});
        EXPECT_EQ(message, "");
    }

    // EXPECT is used because ASSERT needs a function returning void. When nothing was read, a new
    // document is returned so that the caller can still run its comparison. front() is evaluated
    // only if the check fails, that is when there is a warning to show.
    Document reopened(const std::string& svg) {
        SvgOpened opened = readSvg(svg, "saved.svg", measurer, testFonts());
        EXPECT_EQ(opened.error, "");
        EXPECT_TRUE(opened.warnings.empty()) << opened.warnings.front();
        if (!opened.document)
            return Document(measurer);
        return std::move(*opened.document);
    }

    // Must stay above doc: members are initialised in the order they are declared, and doc is
    // constructed from it.
    FakeMeasurer measurer;
    Document doc{measurer};
    ArtId grey, group, frame, text;
};

TEST_F(SvgRoundTripTest, OpeningASavedDocumentGivesTheSameDump) {
    // SetUp has already stored this index in the text. A font that is not found gives −1, and
    // stopping here names the cause instead of leaving a puzzling difference later.
    ASSERT_GE(testFonts().indexOf("DejaVu Sans Bold"), 0) << "the test fonts are missing";
    Document back = reopened(svgText(doc, testFonts()));
    EXPECT_EQ(dumpDocument(back, fontNamer()).dump(2), dumpDocument(doc, fontNamer()).dump(2));
    expectSameDocument(doc, back);
}

TEST_F(SvgRoundTripTest, SavingWhatWasOpenedGivesTheSameFile) {
    const std::string once = svgText(doc, testFonts());
    // Compares the whole text, so a number that loses a digit or an attribute that changes with
    // each save is caught even where the documents compare equal.
    EXPECT_EQ(svgText(reopened(once), testFonts()), once);
}

// Names, titles, texts and tags of any bytes come back as they were.
TEST_F(SvgRoundTripTest, StringsOfAnyBytesComeBack) {
    // XML readers turn a raw carriage return into a line feed, and XML cannot hold a nul, U+FFFE
    // (the last entry) or, in UTF-8, the lone \xE9 bytes. The length 9 is given because a string
    // made from the pointer alone would end before the nul.
    const std::string odd[] = {
        "ligne 1\rligne 2", "tab\tet\nfin", "100 % sûr", std::string("nul\0octet", 9),
        "latin1 \xE9t\xE9", "  espaces  ",  "a=b;c",     "\xEF\xBF\xBE"};
    for (const std::string& s : odd) {
        doc.setName(group, s);
        doc.setTextContents(text, s);
        doc.setTag(frame, s, s);
        doc.setLayerTitle(doc.layerAt(0).id, s);
        const std::string svg = svgText(doc, testFonts());
        pugi::xml_document xml;
        // A parser used apart from readSvg must accept the file. c_str() ends at the first nul, so
        // a raw one in the output would cut the text short and fail here.
        EXPECT_TRUE(xml.load_string(svg.c_str())) << s;
        Document back = reopened(svg);
        expectSameDocument(doc, back);
        // The string is also the tag's key, so without this the frame would gather one more tag in
        // each round.
        doc.removeTag(frame, s);
    }
}

// What another SVG reader sees: layers back to front, Inkscape's marks for
// layers, names, hidden and locked layers, and the screen colours.
TEST_F(SvgRoundTripTest, WritesWhatInkscapeReads) {
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(svgText(doc, testFonts()).c_str()));
    pugi::xml_node root = xml.child("svg");
    EXPECT_STREQ(root.attribute("viewBox").value(), "0 0 595.28 841.89");
    std::vector<pugi::xml_node> layers;
    // Direct children only, in file order, which is paint order: the rearmost layer comes first.
    for (pugi::xml_node g : root.children("g"))
        layers.push_back(g);
    ASSERT_EQ(layers.size(), 3u);
    for (pugi::xml_node g : layers)
        EXPECT_STREQ(g.attribute("inkscape:groupmode").value(), "layer");
    EXPECT_STREQ(layers[0].attribute("inkscape:label").value(), "Caché");
    EXPECT_STREQ(layers[0].attribute("style").value(), "display:none");
    EXPECT_STREQ(layers[1].attribute("inkscape:label").value(), "Calque 1");
    EXPECT_STREQ(layers[2].attribute("inkscape:label").value(), "Verrou");
    EXPECT_STREQ(layers[2].attribute("sodipodi:insensitive").value(), "true");
    // The view refers to the current layer by the id of its group, so the two attributes must
    // agree whatever the id is.
    EXPECT_STREQ(root.child("sodipodi:namedview").attribute("inkscape:current-layer").value(),
                 layers[1].attribute("id").value());

    // Calque 1: the grey path behind, the label group in front.
    pugi::xml_node back = layers[1].first_child(), label = back.next_sibling();
    // The expected colour is computed, not spelled out: this checks that the screen colour is
    // written, and a change to the conversion itself does not fail it.
    EXPECT_STREQ(back.attribute("stroke").value(), svg::hex(toScreenRgb(gray(0.35f))).c_str());
    EXPECT_STREQ(back.attribute("fill").value(), "none");
    // 841.89 − 400 = 441.89 and 841.89 − 410.1 = 431.79.
    EXPECT_STREQ(back.attribute("d").value(), "M 300 441.89 L 350.25 431.79");
    EXPECT_STREQ(back.attribute("stroke-dasharray").value(), "3 1.5");
    EXPECT_STREQ(label.attribute("inkscape:label").value(), "Ovrette (rectangle arrondi inversé)");
    pugi::xml_node t = label.last_child();
    ASSERT_STREQ(t.name(), "text");
    EXPECT_STREQ(t.attribute("x").value(), "170");
    // 841.89 − 270.3 = 571.59, the anchor alone: the baseline shift of −4 is not folded into y.
    EXPECT_STREQ(t.attribute("y").value(), "571.59");
    EXPECT_STREQ(t.attribute("text-anchor").value(), "middle");
    // "DejaVu Sans Bold" is split for other readers into a quoted family and the weight 700.
    EXPECT_STREQ(t.attribute("font-family").value(), "'DejaVu Sans'");
    EXPECT_STREQ(t.attribute("font-weight").value(), "700");
    EXPECT_STREQ(t.child_value(), "Été 1");
    pugi::xml_node f = t.previous_sibling();
    EXPECT_STREQ(f.attribute("inkscape:label").value(), "Ovrette");
    EXPECT_STREQ(f.attribute("fill").value(),
                 svg::hex(toScreenRgb(cmyk(0, 0.18f, 0.1f, 0.01f))).c_str());

    // Inkscape warns of elements it has no type for: the project's own
    // namespace holds attributes only.
    for (pugi::xpath_node n : xml.select_nodes("//*"))
        EXPECT_NE(std::string_view(n.node().name()).substr(0, 4), "ovr:") << n.node().name();
}

TEST_F(SvgRoundTripTest, ReadsTheCurrentPathStyleOfEarlierFiles) {
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(svgText(doc, testFonts()).c_str()));
    pugi::xml_node root = xml.child("svg");
    pugi::xml_node metadata =
        root.find_child_by_attribute("metadata", "ovr:role", "current-path-style");
    ASSERT_TRUE(metadata);
    // Earlier versions wrote the style on an element of their own inside
    // the metadata.
    pugi::xml_node old = root.insert_child_before("metadata", metadata);
    pugi::xml_node style = old.append_child("ovr:current-path-style");
    // The role marks the newer form and is left out; the other attributes carry the style. They
    // are copied before remove_child, which destroys them together with their element.
    for (pugi::xml_attribute a : metadata.attributes())
        if (std::string_view(a.name()) != "ovr:role")
            style.append_attribute(a.name()) = a.value();
    root.remove_child(metadata);
    std::ostringstream text;
    xml.save(text);
    EXPECT_TRUE(reopened(text.str()).currentPathStyle() == doc.currentPathStyle());
}

// A file edited elsewhere after saving shows what the editor did, not what
// was saved: moved points, recoloured paths, new text.
TEST_F(SvgRoundTripTest, EditsMadeElsewhereWinOverTheSavedValues) {
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(svgText(doc, testFonts()).c_str()));
    pugi::xml_node calque =
        xml.child("svg").find_child_by_attribute("g", "inkscape:label", "Calque 1");
    pugi::xml_node greyPath = calque.first_child();
    // Read back, these are (0, 0) and (10, 10), since 841.89 − 831.89 = 10. The edits touch
    // visible attributes and leave the values saved beside them as they were, so the two disagree.
    greyPath.attribute("d").set_value("M 0 841.89 L 10 831.89");
    greyPath.attribute("stroke").set_value("#ff0000");
    pugi::xml_node label = greyPath.next_sibling();
    pugi::xml_node t = label.last_child();
    t.first_child().set_value("Nouveau");
    pugi::xml_node f = t.previous_sibling();
    f.append_attribute("transform") = "translate(10 0)";
    std::ostringstream out;
    xml.save(out);

    Document back = reopened(out.str());
    // children() runs front first, the reverse of the file: greyPath, first in the SVG, is art[1],
    // and the text, last in the SVG, is inLabel[0].
    const std::vector<ArtId> art = back.children(back.layerAt(1).group);
    ASSERT_EQ(art.size(), 2u);
    const PathData& moved = back.path(art[1]);
    ASSERT_EQ(moved.segments.size(), 2u);
    EXPECT_EQ(moved.segments[1].p, (ai::RealPoint{10, 10}));
    // The saved grey no longer matches the visible red and gives way to it, so the kind changes to
    // three components as well.
    EXPECT_TRUE(moved.style.stroke.color == rgb(1, 0, 0));
    EXPECT_TRUE(moved.style.stroke.overprint); // not visible: still the saved value
    const std::vector<ArtId> inLabel = back.children(art[0]);
    EXPECT_EQ(back.text(inLabel[0]).contents, "Nouveau");
    // 140 + 10 = 150: the added transform ends up in the points themselves.
    EXPECT_EQ(back.path(inLabel[1]).segments[0].p, (ai::RealPoint{150, 250}));
    // Untouched: the saved CMYK fill still shows the same, so it stays CMYK.
    EXPECT_TRUE(back.path(inLabel[1]).style.fill.color == cmyk(0, 0.18f, 0.1f, 0.01f));
}

// A label's parts not drawn yet (a frame of no point, an empty text, a
// leader added last) are saved and come back, and another reader takes
// the file.
TEST_F(SvgRoundTripTest, EmptyArtComesBack) {
    doc.setSegments(frame, {});
    doc.setTextContents(text, "");
    // The id is not needed. Added last, this path is the front child of the group, and it never
    // gets a segment.
    doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group);
    const std::string svg = svgText(doc, testFonts());
    Document back = reopened(svg);
    EXPECT_EQ(dumpDocument(back, fontNamer()).dump(1), dumpDocument(doc, fontNamer()).dump(1));
    expectSameDocument(doc, back);
    EXPECT_EQ(svgText(back, testFonts()), svg);
    expectRendered(doc);
}

// The same for art read in a user space of its own and emptied since: its
// path data, in that space, holds nothing of its points.
TEST(SvgEmptyArt, ComesBackInTheUserSpaceItWasReadIn) {
    FakeMeasurer measurer;
    // The transform scales first, then moves: (10, 10) lands on (25, 25) of the page, so v is 75,
    // and the text at (1, 2) lands on (7, 9), so v is 91.
    SvgOpened opened = readSvg(page("<g transform='translate(5 5) scale(2)'><path d='M0 0 L10 "
                                    "10'/><text x='1' y='2'>A</text></g>"),
                               "lu.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    Document& doc = *opened.document;
    const ArtId group = doc.children(doc.layerAt(0).group).at(0);
    for (ArtId part : doc.children(group)) {
        // The group was read from one path and one text, so what is not a path here is the text.
        if (doc.art(part).type == ai::ArtType::Path)
            doc.setSegments(part, {});
        else
            doc.setTextContents(part, "");
    }
    SvgOpened back = readSvg(svgText(doc, testFonts()), "saved.svg", measurer, testFonts());
    ASSERT_TRUE(back.document) << back.error;
    EXPECT_EQ(dumpDocument(*back.document, fontNamer()).dump(1),
              dumpDocument(doc, fontNamer()).dump(1));
}

TEST_F(SvgRoundTripTest, LibrsvgRendersTheSavedFile) {
    if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed";
    expectRendered(doc);
}

} // namespace
} // namespace platform
