// Drawings made elsewhere kept whole: what the document cannot edit is kept
// in its place and written back as it came, editable art keeps what the host
// does not use, the page is the file's, compound paths keep their holes.

#include "platform/svg/Gzip.h"
#include "tests/support/SvgRenders.h"
#include "tests/svg/SvgTestSupport.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {

using namespace platform::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kNamespaces = "xmlns='http://www.w3.org/2000/svg' "
                                    "xmlns:xlink='http://www.w3.org/1999/xlink' "
                                    "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                                    "xmlns:sodipodi='http://sodipodi.sourceforge.net/DTD/"
                                    "sodipodi-0.dtd' xmlns:x='urn:someone:else'";

std::string drawing(const std::string& content, const std::string& size = "width='100' "
                                                                          "height='100'") {
    return "<svg " + std::string(kNamespaces) + " " + size + ">" + content + "</svg>";
}

// A washer: a circle of radius 40 with a hole of radius 20, centred on (50, 50).
constexpr const char* kWasher =
    "<path id='washer' fill='#345' fill-rule='evenodd' stroke='none' "
    "d='M 10 50 A 40 40 0 1 0 90 50 A 40 40 0 1 0 10 50 Z M 30 50 A 20 20 0 1 0 70 50 "
    "A 20 20 0 1 0 30 50 Z'/>";

class SvgKeptTest : public ::testing::Test {
protected:
    Document open(const std::string& svg) {
        SvgOpened opened = readSvg(svg, "dessin.svg", measurer, testFonts());
        EXPECT_EQ(opened.error, "");
        warnings = opened.warnings;
        if (!opened.document)
            return Document(measurer);
        return std::move(*opened.document);
    }
    std::vector<ArtId> art(const Document& doc) { return doc.children(doc.layerAt(0).group); }
    std::string saved(const Document& doc) { return svgText(doc, testFonts()); }

    FakeMeasurer measurer;
    std::vector<std::string> warnings;
};

TEST_F(SvgKeptTest, WhatCannotBeEditedIsWrittenBackAsItCameInItsPlace) {
    const std::string defs = "<defs><linearGradient id='g'><stop offset='0' stop-color='red'/>"
                             "<stop offset='1' stop-color='blue'/></linearGradient>"
                             "<clipPath id='c'><rect width='50' height='50'/></clipPath>"
                             "<rect id='motif' width='10' height='10' fill='url(#g)'/></defs>";
    const std::string clone = "<use xlink:href='#motif' x='60' y='60' opacity='0.5'/>";
    const std::string image = "<image x='5' y='5' width='20' height='10' "
                              "xlink:href='data:image/png;base64,iVBORw0KGgo='/>";
    const std::string theirs = "<x:note x:ref='#motif'>à eux</x:note>";
    Document doc = open(drawing(defs + "<rect x='1' y='1' width='8' height='8' fill='green'/>" +
                                clone + image + "<g clip-path='url(#c)' opacity='0.8'>" + theirs +
                                "<circle cx='50' cy='50' r='30'/></g>"));
    const std::vector<ArtId> all = art(doc);
    ASSERT_EQ(all.size(), 4u);
    // Front to back.
    EXPECT_EQ(doc.art(all[0]).type, ai::ArtType::Group);
    EXPECT_EQ(doc.art(doc.children(all[0])[1]).foreignKind, "x:note");
    EXPECT_EQ(doc.art(all[1]).foreignKind, "image");
    EXPECT_EQ(doc.art(all[2]).foreignKind, "use");
    EXPECT_EQ(doc.art(all[3]).type, ai::ArtType::Path);
    // The clone draws the 10 × 10 square moved by (60, 60): v = 100 − y.
    EXPECT_EQ(doc.bounds(all[2]), (ai::RealRect{60, 40, 70, 30}));
    EXPECT_EQ(doc.bounds(all[1]), (ai::RealRect{5, 95, 25, 85}));

    const std::string svg = saved(doc);
    // As it came, but for the quotes.
    for (std::string kept : {defs, clone, image, theirs}) {
        std::replace(kept.begin(), kept.end(), '\'', '"');
        EXPECT_THAT(svg, HasSubstr(kept));
    }
    EXPECT_THAT(svg, HasSubstr("<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"));
    EXPECT_THAT(svg, HasSubstr("<g clip-path=\"url(#c)\" opacity=\"0.8\">"));
    // In paint order: the square, the clone, the image, the group, theirs.
    std::size_t at = 0;
    for (const char* next :
         {"fill=\"green\"", "<use", "<image", "clip-path=", "<x:note", "<circle"}) {
        const std::size_t found = svg.find(next, at);
        EXPECT_NE(found, std::string::npos) << next;
        at = found;
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("clones (<use>)"), HasSubstr("images (<image>)"),
                                      HasSubstr("clipping paths"), HasSubstr("opacity")));
    EXPECT_THAT(lostOnSave(doc), ::testing::IsEmpty());
}

TEST_F(SvgKeptTest, ArtTheUserDidNotChangeIsWrittenBackAsItWasRead) {
    const std::string path = "<path id='p1' class='trait' inkscape:connector-curvature='0' "
                             "x:mine='oui' d='M 0,0 10,10' style='fill:none;stroke:#000;"
                             "stroke-opacity:0.5'/>";
    const std::string text = "<text x='10' y='20' transform='rotate(30)' font-size='8'>"
                             "<tspan x='10' y='20'>Deux</tspan> <tspan x='10' y='30'>lignes</tspan>"
                             "</text>";
    const Document doc = open(drawing(path + text));
    const std::string once = saved(doc);
    EXPECT_THAT(once, HasSubstr("<path id=\"p1\" class=\"trait\" inkscape:connector-curvature="
                                "\"0\" x:mine=\"oui\" d=\"M 0,0 10,10\" style=\"fill:none;"
                                "stroke:#000;stroke-opacity:0.5\"/>"));
    EXPECT_THAT(once, HasSubstr("<tspan x=\"10\" y=\"20\">Deux</tspan> <tspan x=\"10\" "
                                "y=\"30\">lignes</tspan></text>"));
    // Saving what was opened, twice over, gives the same bytes.
    const std::string twice = saved(open(once));
    EXPECT_EQ(saved(open(twice)), twice);
    EXPECT_EQ(twice, once);
}

TEST_F(SvgKeptTest, ChangedArtKeepsTheAttributesTheHostDoesNotUse) {
    Document doc =
        open(drawing("<g transform='translate(10 0)'><rect id='r' class='c' opacity='0.5' "
                     "inkscape:label='boîte' x='0' y='0' width='10' height='10' "
                     "style='fill:#ff0000;mix-blend-mode:multiply'/></g>"));
    const ArtId group = art(doc)[0];
    const ArtId rect = doc.children(group)[0];
    ai::RealMatrix right{1, 0, 0, 1, 5, 0};
    doc.transform(rect, right, 1, ai::kTransformObjects);
    const std::string svg = saved(doc);
    EXPECT_THAT(svg, HasSubstr("id=\"r\" class=\"c\" opacity=\"0.5\""));
    EXPECT_THAT(svg, HasSubstr("mix-blend-mode:multiply"));
    EXPECT_THAT(svg, Not(HasSubstr("width=\"10\"")));
    // Written in its own user space, moved as the document moved it, inside
    // the group's, which still moves it by 10.
    EXPECT_THAT(svg, HasSubstr("<g ovr:role=\"placement\" transform=\"matrix(1 0 0 1 5 0)\">"));
    EXPECT_THAT(svg, HasSubstr("d=\"M 0 0 L 10 0 L 10 10 L 0 10 Z\""));
    const Document back = open(svg);
    const ArtId moved = back.children(art(back)[0])[0];
    EXPECT_EQ(back.bounds(moved), (ai::RealRect{15, 100, 25, 90}));
    EXPECT_EQ(back.art(moved).name, "boîte");
}

// A group holding a gradient-filled square (the gradient in user units) and
// a clone of it; a circle beside it. The document moves the group, or the
// clone alone: saved, the file draws as the drawing with that element
// translated, and what did not move is written back as it came.
TEST_F(SvgKeptTest, WhatTheDocumentMovesMovesWithWhatTheHostDoesNotHold) {
    const std::string square = "<rect id='carré' x='10' y='10' width='30' height='30' "
                               "fill='url(#dégradé)'/>";
    const std::string clone = "<use xlink:href='#carré' x='0' y='45' opacity='0.5'/>";
    const std::string circle = "<circle cx='80' cy='80' r='10' fill='green'/>";
    const auto file = [&](const std::string& group, const std::string& use) {
        return drawing("<g id='groupe'" + group +
                           "><linearGradient id='dégradé' gradientUnits='userSpaceOnUse' "
                           "x1='10' y1='0' x2='40' y2='0'><stop offset='0' stop-color='red'/>"
                           "<stop offset='1' stop-color='blue'/></linearGradient>" +
                           square + use + "</g>" + circle,
                       "width='100' height='100' viewBox='0 0 100 100'");
    };
    const std::string translated = " transform='translate(30 20)'";
    struct Case {
        const char* what;
        bool group; // else the clone
        std::string expected;
    };
    const Case cases[] = {
        {"the group", true, file(translated, clone)},
        {"the clone", false, file("", "<g" + translated + ">" + clone + "</g>")},
    };
    ScratchFolder folder;
    const auto render = [&](const std::string& svg, const std::string& name) {
        const std::filesystem::path path = folder.path() / (name + ".svg");
        std::ofstream(path, std::ios::binary) << svg;
        return svg_renders::render(path, folder.path() / (name + ".png"), 100);
    };
    const auto before = render(file("", clone), "before");
    ASSERT_TRUE(before) << "rsvg-convert is needed";
    for (const Case& c : cases) {
        Document doc = open(file("", clone));
        const ArtId group = art(doc)[1];
        const ArtId use = doc.children(group)[0];
        ASSERT_EQ(doc.art(use).foreignKind, "use");
        // Document v is upwards: 20 down in the file.
        doc.transform(c.group ? group : use, {1, 0, 0, 1, 30, -20}, 1, ai::kTransformObjects);
        EXPECT_EQ(doc.bounds(use), (ai::RealRect{40, 25, 70, -5})) << c.what;

        const std::string svg = saved(doc);
        EXPECT_THAT(svg, HasSubstr("<circle cx=\"80\" cy=\"80\" r=\"10\" fill=\"green\"/>"));
        const auto after = render(svg, "after");
        const auto expected = render(c.expected, "expected");
        ASSERT_TRUE(after && expected) << c.what;
        EXPECT_LT(svg_renders::compare(*after, *expected).fraction(), 0.01) << c.what << svg;
        EXPECT_GT(svg_renders::compare(*after, *before).fraction(), 0.2) << c.what;

        // Opened again, it is the same document, and saves as it was saved.
        const Document back = open(svg);
        expectSameDocument(back, doc);
        EXPECT_EQ(saved(back), svg) << c.what;
    }
}

// Texts the host shows only as the file has them (lines in parts, a
// rotation, an outline), moved by the selection's arrow keys: saved, each is the file's
// markup moved, nothing of it lost, and opened again it stands where it was
// moved to.
TEST_F(SvgKeptTest, MovedTextsTheHostDoesNotDrawKeepTheirMarkup) {
    const std::string lines = "<text x='10' y='20' font-size='8'><tspan x='10' y='20'>Deux"
                              "</tspan><tspan x='10' y='30'>lignes</tspan></text>";
    const std::string turned = "<text x='10' y='60' font-size='8' "
                               "transform='rotate(30 10 60)'>Penché</text>";
    const std::string outlined = "<text x='10' y='80' font-size='8' fill='none' "
                                 "stroke='#7f7f7f'>A</text>";
    for (const std::string& text : {lines, turned, outlined}) {
        Document doc = open(drawing(text));
        const ArtId id = art(doc)[0];
        const ai::RealPoint anchor = doc.art(id).text.anchor;
        const std::string markup = doc.art(id).source->markup;
        doc.transform(id, {1, 0, 0, 1, 1, 0}, 1, ai::kTransformObjects);
        EXPECT_THAT(lostOnSave(doc), ::testing::IsEmpty()) << text;
        const std::string svg = saved(doc);
        EXPECT_THAT(svg, HasSubstr("<g ovr:role=\"placement\" transform=\"matrix(1 0 0 1 1 0)\">"));
        EXPECT_THAT(svg, HasSubstr(markup));
        const Document back = open(svg);
        EXPECT_EQ(back.art(art(back)[0]).text.anchor, (ai::RealPoint{anchor.h + 1, anchor.v}))
            << text;
        EXPECT_EQ(saved(back), svg) << text;
    }
}

// The picture of a clone alone carries its original from another layer,
// what the original refers to there, and the style sheets of the layers;
// each once, and not what the clone's own layer already holds.
TEST_F(SvgKeptTest, TheSvgOfOneArtCarriesWhatItRefersTo) {
    const Document doc = open(drawing(
        "<g inkscape:groupmode='layer' inkscape:label='A'><style>.v{stroke:#00f}</style>"
        "<g id='motifs'><linearGradient id='dg'><stop offset='0' stop-color='red'/>"
        "</linearGradient><rect id='carre' class='v' width='10' height='10' fill='url(#dg)'/>"
        "</g><circle id='seul' r='3'/></g>"
        "<g inkscape:groupmode='layer' inkscape:label='B'><use xlink:href='#carre' x='50'/>"
        "</g>"));
    const ArtId clone = doc.children(doc.layerAt(0).group)[0];
    ASSERT_EQ(doc.art(clone).foreignKind, "use");
    SvgIds ids;
    std::vector<ArtId> copied;
    const std::string svg = svgOfArt(doc, testFonts(), clone, ids, &copied);
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<defs>"), 1u) << svg;
    EXPECT_EQ(count("id=\"carre\""), 1u) << svg;
    EXPECT_EQ(count("id=\"dg\""), 1u) << svg;
    EXPECT_EQ(count(".v{stroke:#00f}"), 1u) << svg;
    EXPECT_EQ(count("id=\"seul\""), 0u) << svg;
    EXPECT_LT(svg.find(".v{stroke:#00f}"), svg.find("<use"));
    // The style sheet, the original and its gradient.
    const std::vector<ArtId> layerA = doc.children(doc.layerAt(1).group);
    const std::vector<ArtId> motifs = doc.children(layerA[1]);
    EXPECT_THAT(copied, ::testing::UnorderedElementsAre(layerA[2], motifs[0], motifs[1]));
}

TEST_F(SvgKeptTest, TheFilesPageIsTheDocumentsArtboard) {
    const Document doc = open(drawing("<rect width='297' height='210'/>",
                                      "width='297mm' height='210mm' viewBox='0 0 297 210'"));
    const Page& page = doc.page();
    const double mm = 72 / 25.4;
    EXPECT_NEAR(page.width, 297 * mm, 1e-9);
    EXPECT_NEAR(page.height, 210 * mm, 1e-9);
    EXPECT_EQ(page.unit, "mm");
    EXPECT_EQ(page.viewBox, (std::array<double, 4>{0, 0, 297, 210}));
    EXPECT_EQ(doc.bounds(art(doc)[0]), (ai::RealRect{0, static_cast<ai::Real>(210 * mm),
                                                     static_cast<ai::Real>(297 * mm), 0}));
    const nlohmann::json dump = dumpDocument(doc, fontNamer());
    EXPECT_EQ(dump["page"]["unit"], "mm");
    EXPECT_EQ(dump["page"]["viewBox"], nlohmann::json::parse("[0, 0, 297, 210]"));
    const std::string svg = saved(doc);
    EXPECT_THAT(svg, HasSubstr("width=\"297mm\" height=\"210mm\" viewBox=\"0 0 297 210\""));

    // A new document is A4 portrait in points.
    const Document fresh(measurer);
    const nlohmann::json a4 = dumpDocument(fresh, fontNamer())["page"];
    EXPECT_EQ(a4, nlohmann::json::parse(R"({"width": 595.28, "height": 841.89, "unit": "pt",
                                            "viewBox": [0, 0, 595.28, 841.89]})"));
}

// New art in a layer of someone else's drawing lands where the document has
// it, and reads back exactly.
TEST_F(SvgKeptTest, NewArtInATransformedLayerIsPlacedThere) {
    Document doc = open(drawing("<g inkscape:groupmode='layer' inkscape:label='L' "
                                "transform='translate(0 -50) scale(2)'><rect width='5' "
                                "height='5'/></g>",
                                "width='100' height='100' viewBox='0 0 50 50'"));
    const ArtId line = doc.newArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, ArtId::None);
    const std::vector<ai::PathSegment> segments{{{10.25f, 20.5f}, {10.25f, 20.5f}, {10.25f, 20.5f}},
                                                {{30, 40}, {30, 40}, {30, 40}}};
    doc.setSegments(line, segments);
    doc.setTag(line, "lab", "jj");
    const Document back = open(saved(doc));
    const std::vector<ArtId> all = art(back);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(back.path(all[0]).segments, segments);
    EXPECT_EQ(back.art(all[0]).tags.at("lab"), "jj");
}

TEST_F(SvgKeptTest, ACompoundPathKeepsItsHole) {
    Document doc = open(drawing(kWasher));
    const std::vector<ArtId> all = art(doc);
    ASSERT_EQ(all.size(), 1u);
    const Art& washer = doc.art(all[0]);
    ASSERT_EQ(washer.type, ai::ArtType::CompoundPath);
    ASSERT_EQ(doc.children(all[0]).size(), 2u);
    EXPECT_TRUE(warnings.empty());

    struct Probe {
        ai::RealPoint point;
        ai::int32 hit;
    };
    // The ring is filled, the hole is not; the inner circle has its
    // anchors and curves.
    for (const Probe& p :
         {Probe{{50, 85}, ai::kFillHit}, Probe{{50, 50}, ai::kNothingHit},
          Probe{{64.1421f, 64.1421f}, ai::kSegmentHit}, Probe{{50, 70}, ai::kAnchorHit}}) {
        const HitResult hit = doc.hitTest(ArtId::None, p.point, 1, ai::kAllHitRequest);
        EXPECT_EQ(hit.type, p.hit) << p.point.h << " " << p.point.v;
    }
    const HitResult inner = doc.hitTest(ArtId::None, {50.5f, 70}, 1, ai::kAllHitRequest);
    EXPECT_EQ(doc.art(inner.art).parent, all[0]);

    const nlohmann::json dump = dumpDocument(doc, fontNamer())["layers"][0]["art"][0];
    EXPECT_EQ(dump["type"], "compound");
    EXPECT_EQ(dump["fillRule"], "evenodd");
    EXPECT_EQ(dump["children"].size(), 2u);

    // Changed, it is still one path with its fill rule.
    doc.setName(all[0], "rondelle");
    const std::string svg = saved(doc);
    EXPECT_THAT(svg, HasSubstr("fill-rule=\"evenodd\""));
    const Document back = open(svg);
    ASSERT_EQ(art(back).size(), 1u);
    EXPECT_EQ(back.art(art(back)[0]).type, ai::ArtType::CompoundPath);
    EXPECT_EQ(back.art(art(back)[0]).name, "rondelle");
}

// What re-deriving the segments from the path data would change: a corner
// whose handles lie on one line (it would come back smooth), and a
// coordinate that the page's flip rounds. Also in a group's user space.
TEST_F(SvgKeptTest, ACompoundPathReadsBackExactly) {
    for (const char* around : {"<g>", "<g transform='translate(3 4) scale(2)'>"}) {
        Document doc = open(drawing(std::string(around) + kWasher + "</g>"));
        const ArtId washer = doc.children(art(doc)[0])[0];
        ASSERT_EQ(doc.art(washer).type, ai::ArtType::CompoundPath);
        const ArtId inner = doc.children(washer)[0];
        std::vector<ai::PathSegment> segments = doc.path(inner).segments;
        ASSERT_FALSE(segments[0].corner);
        segments[0].corner = true;
        segments[1].p.v += 0.1f;
        doc.setSegments(inner, segments);
        doc.setClosed(inner, false);

        const std::string svg = saved(doc);
        const Document back = open(svg);
        expectSameDocument(back, doc);
        EXPECT_EQ(dumpDocument(back, fontNamer()), dumpDocument(doc, fontNamer())) << around;
        EXPECT_EQ(saved(back), svg) << around;
    }
}

// Comments, processing instructions and the document type with its
// internal subset, written back where they stood, edited art around them.
TEST_F(SvgKeptTest, CommentsAndTheDocumentTypeAreWrittenBackInPlace) {
    const std::string doctype = "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                                "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
                                "\t<!ENTITY couleur \"#00f\">\n]>";
    const std::string file =
        "<?xml version='1.0'?>\n<!-- Fait ailleurs -->\n<?xml-stylesheet href='a.css'?>\n" +
        doctype + "\n" +
        drawing("<!-- avant les calques -->"
                "<g inkscape:groupmode='layer' inkscape:label='A'><!-- dans A -->"
                "<path d='M 0 0 L 10 10' stroke='&couleur;'><title>Trait</title>"
                "<!-- dans le trait --></path></g><!-- entre A et B -->"
                "<g inkscape:groupmode='layer' inkscape:label='B'><g><!-- dans un groupe -->"
                "<text x='5' y='5'>Un <!-- dans le texte -->mot</text></g></g>") +
        "\n<!-- après -->";
    Document doc = open(file);
    EXPECT_THAT(lostOnSave(doc), ::testing::IsEmpty());
    const std::string once = saved(doc);
    EXPECT_EQ(saved(open(once)), once);
    // In the order of the file; the path changed, the text not.
    const ArtId path = doc.children(doc.layerAt(1).group)[1];
    ASSERT_EQ(doc.art(path).type, ai::ArtType::Path);
    doc.transform(path, {1, 0, 0, 1, 3, 0}, 1, ai::kTransformObjects);
    const std::string svg = saved(doc);
    EXPECT_THAT(svg, Not(HasSubstr("M 0 0 L 10 10")));
    std::size_t at = 0;
    for (const std::string& next :
         {std::string("<!-- Fait ailleurs -->"), std::string("<?xml-stylesheet href='a.css'?>"),
          doctype, std::string("<svg"), std::string("<!-- avant les calques -->"),
          std::string("<!-- dans A -->"), std::string("<title>Trait</title>"),
          std::string("<!-- dans le trait -->"), std::string("<!-- entre A et B -->"),
          std::string("inkscape:label=\"B\""), std::string("<!-- dans un groupe -->"),
          std::string("Un <!-- dans le texte -->mot"), std::string("</svg>"),
          std::string("<!-- après -->")}) {
        const std::size_t found = svg.find(next, at);
        ASSERT_NE(found, std::string::npos) << next << "\n" << svg;
        at = found;
    }
    EXPECT_THAT(lostOnSave(doc), ::testing::IsEmpty());
    EXPECT_EQ(saved(open(svg)), svg);
    // The comments are art that draws nothing, in their places.
    const nlohmann::json kept = dumpDocument(doc, fontNamer())["layers"][1]["art"][0];
    EXPECT_EQ(kept, nlohmann::json::parse(R"({"type": "foreign", "name": "", "tags": {},
                                              "kind": "#comment", "bounds": null})"));

    // What a text holds is not kept once its contents change: saving says so.
    const ArtId text = doc.children(doc.children(doc.layerAt(0).group).back())[0];
    doc.setTextContents(text, "Un autre mot");
    EXPECT_THAT(lostOnSave(doc), ElementsAre("the comments inside a text"));
}

TEST_F(SvgKeptTest, CompressedAndNamespaceLessFilesOpen) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "dessin.svgz";
    {
        std::ofstream out(file, std::ios::binary);
        out << svg::gzip(drawing(kWasher));
    }
    SvgOpened opened = openSvg(file, measurer, testFonts());
    ASSERT_EQ(opened.error, "");
    EXPECT_EQ(opened.document->art(art(*opened.document)[0]).type, ai::ArtType::CompoundPath);
    // Saved under a .svgz name, it is compressed again.
    ASSERT_EQ(saveSvg(*opened.document, file, testFonts()), "");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(svg::isGzip(bytes));

    const Document bare = open("<svg width='10' height='10'><rect width='4' height='4'/></svg>");
    ASSERT_EQ(art(bare).size(), 1u);
    EXPECT_EQ(bare.art(art(bare)[0]).type, ai::ArtType::Path);
}

TEST_F(SvgKeptTest, SavingNamesWhatAChangedTextLoses) {
    Document doc = open(drawing("<text x='10' y='20'><tspan>Un</tspan><tspan dy='5'>deux</tspan>"
                                "</text><rect width='5' height='5' fill='url(#g)'/>"
                                "<linearGradient id='g'/>"));
    EXPECT_THAT(lostOnSave(doc), ::testing::IsEmpty());
    const std::vector<ArtId> all = art(doc);
    doc.setTextContents(all[1], "Un deux trois");
    ai::PathStyle red = doc.path(all[0]).style;
    red.fill.color = {ai::ColorTag::Three, {}, {}, {1, 0, 0}};
    doc.setPathStyle(all[0], red);
    EXPECT_THAT(lostOnSave(doc), ElementsAre(HasSubstr("gradient"), HasSubstr("<tspan>")));
}

} // namespace
} // namespace platform
