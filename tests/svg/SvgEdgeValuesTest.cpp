// Values at the edges: files made to hurt the reader (values beyond the
// single precision, NaN in the project's own attributes, arcs whose angles
// cannot be computed, entities that multiply the file) and document values
// SVG cannot say.

#include "tests/svg/SvgTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::testFonts;

constexpr const char* kOwn = " xmlns:ovr='urn:ovrettes:document:1'";

bool finite(ai::RealPoint p) {
    return std::isfinite(p.h) && std::isfinite(p.v);
}

// Every point and number the document holds is finite.
void expectFinite(const Document& d) {
    for (std::size_t l = 0; l < d.layerCount(); ++l)
        for (ArtId id : d.children(d.layerAt(l).group)) {
            std::vector<ArtId> todo{id};
            while (!todo.empty()) {
                const ArtId a = todo.back();
                todo.pop_back();
                const Art& art = d.art(a);
                if (art.type == ai::ArtType::Group)
                    for (ArtId c : d.children(a))
                        todo.push_back(c);
                if (art.type == ai::ArtType::Path) {
                    for (const ai::PathSegment& s : art.path.segments)
                        EXPECT_TRUE(finite(s.p) && finite(s.in) && finite(s.out));
                    EXPECT_TRUE(std::isfinite(art.path.style.stroke.width));
                }
                if (art.type == ai::ArtType::Text) {
                    EXPECT_TRUE(finite(art.text.anchor));
                    EXPECT_TRUE(std::isfinite(art.text.para.startIndent));
                    EXPECT_TRUE(std::isfinite(art.text.para.firstLineIndent));
                }
            }
        }
}

struct HostileCase {
    const char* name;
    std::string svg;
};

class SvgHostile : public ::testing::TestWithParam<HostileCase> {
protected:
    testing::FakeMeasurer measurer;
};

TEST_P(SvgHostile, OpensWithFiniteValuesOnly) {
    SvgOpened opened = readSvg(GetParam().svg, "hostile.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    expectFinite(*opened.document);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, SvgHostile,
    ::testing::Values(
        HostileCase{"ownAnchorNan",
                    "<svg xmlns='http://www.w3.org/2000/svg'" + std::string(kOwn) +
                        " width='100' height='100'><text x='0' y='0' ovr:anchor='nan 100'>A"
                        "</text></svg>"},
        HostileCase{"ownIndentsInfinite",
                    "<svg xmlns='http://www.w3.org/2000/svg'" + std::string(kOwn) +
                        "><text x='1' y='1' ovr:indents='inf -inf'>A</text></svg>"},
        HostileCase{"ownSegmentsNan", "<svg xmlns='http://www.w3.org/2000/svg'" +
                                          std::string(kOwn) +
                                          "><path d='M0 0L1 1' ovr:segments='nan 0 0 0 0 0 1 "
                                          "0 nan 0 0 0 0 1'/></svg>"},
        HostileCase{"arcRotationOverflows",
                    testing::page("<path d='M0 0 A10 10 1e400 0 1 20 0'/>")},
        HostileCase{"arcRadiiOverflow",
                    testing::page("<path d='M0 0 A1e300 1e300 0 1 1 20 0 A1e200 5 45 0 0 30 5'/>")},
        HostileCase{"coordinatesBeyondFloats",
                    testing::page("<path d='M1e39 0 L5 -1e39 C1e300 1 2 3 4 5'/>"
                                  "<rect x='1e39' width='inf' height='5'/>"
                                  "<circle cx='nan' r='2'/><line x2='1e308' y2='-1e308'/>")},
        HostileCase{"transformOverflows",
                    testing::page("<g transform='scale(1e30)'><path d='M1e10 0 L2e10 1'/></g>"
                                  "<path transform='matrix(nan 0 0 1 0 0)' d='M0 0 L1 1'/>"
                                  "<path stroke-width='1e39' d='M0 0 L1 1'/>")}),
    [](const auto& info) { return std::string(info.param.name); });

// One large entity referenced many times would take far more memory than
// the file: the reader refuses it, as browsers' XML readers do.
TEST(SvgEntities, ExpansionFarBeyondTheFileIsRefused) {
    testing::FakeMeasurer measurer;
    std::string refs;
    for (int i = 0; i < 100; ++i)
        refs += "<rect width='1' height='1' id='&big;" + std::to_string(i) + "'/>";
    const std::string bomb = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY big '" +
                             std::string(50000, 'x') +
                             "'>]><svg xmlns='http://www.w3.org/2000/svg'>" + refs + "</svg>";
    SvgOpened opened = readSvg(bomb, "bomb.svg", measurer, testFonts());
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error, HasSubstr("bomb.svg: its entities expand to more than"));

    // The same entity used a few times is an ordinary file.
    const std::string few = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY big '" +
                            std::string(50000, 'x') +
                            "'>]><svg xmlns='http://www.w3.org/2000/svg'><desc class='&big;'/>"
                            "<desc class='&big;'/></svg>";
    opened = readSvg(few, "few.svg", measurer, testFonts());
    EXPECT_TRUE(opened.document) << opened.error;
}

// A namespace named through an entity, as some editors export it, is
// expanded where it is declared, not at every attribute in it: however many
// elements use it, such a file is no entity bomb.
TEST(SvgEntities, NamespacesThroughEntitiesCostNothing) {
    testing::FakeMeasurer measurer;
    std::string rects;
    for (int i = 0; i < 20000; ++i)
        rects += "<rect x:a='1' x:b='2' x:c='3' width='1' height='1'/>";
    const std::string svg = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY ns_svg "
                            "'http://www.w3.org/2000/svg'><!ENTITY ns_x '" +
                            std::string(200, 'u') + "'>]><svg xmlns='&ns_svg;' xmlns:x='&ns_x;'>" +
                            rects + "</svg>";
    SvgOpened opened = readSvg(svg, "export.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    EXPECT_EQ(opened.document->children(opened.document->layerAt(0).group).size(), 20000u);
}

// A negative stroke width (the host keeps what it is given) is no SVG
// width: the file shows none and the document gets its value back.
TEST(SvgStrokeWidth, ANegativeWidthIsShownAsNoneAndComesBack) {
    testing::FakeMeasurer measurer;
    Document doc(measurer);
    const ArtId path = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
    doc.setSegments(path, {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 10}, {10, 10}, {10, 10}, true}});
    ai::PathStyle style = doc.path(path).style;
    style.strokePaint = true;
    style.stroke.width = -1.5f;
    doc.setPathStyle(path, style);

    const std::string saved = svgText(doc, testFonts());
    EXPECT_THAT(saved, HasSubstr("stroke-width=\"0\""));
    EXPECT_THAT(saved, ::testing::Not(HasSubstr(" stroke-width=\"-")));
    SvgOpened opened = readSvg(saved, "negatif.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    testing::expectSameDocument(doc, *opened.document);

    // Given a width elsewhere, the file's visible width wins.
    std::string edited = saved;
    edited.replace(edited.find("stroke-width=\"0\""), 16, "stroke-width=\"3\"");
    opened = readSvg(edited, "negatif.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    const ArtId reread = opened.document->children(opened.document->layerAt(0).group).at(0);
    EXPECT_EQ(opened.document->path(reread).style.stroke.width, 3);
}

// A prefix no xmlns declares has no namespace; the saved file would declare
// the project's and Inkscape's, giving it one: such a file is refused by
// name, as browsers' XML readers do.
TEST(SvgNamespaces, AnUndeclaredPrefixIsRefusedByName) {
    testing::FakeMeasurer measurer;
    SvgOpened opened =
        readSvg("<svg xmlns='http://www.w3.org/2000/svg' xmlns:ov2='urn:ovrettes:document:1'>"
                "<g><path d='M0 0 L1 1' ovr:tags='a'/></g></svg>",
                "prefixe.svg", measurer, testFonts());
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error, HasSubstr("prefixe.svg: not namespace-well-formed XML: the prefix "
                                        "of ovr:tags of <path> is declared by no xmlns"));

    opened = readSvg("<svg xmlns='http://www.w3.org/2000/svg'><g/><inkscape:x/></svg>",
                     "element.svg", measurer, testFonts());
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error, HasSubstr("the prefix of <inkscape:x> is declared by no xmlns"));

    // Declared on the element itself or around it, and xml:, are ordinary.
    opened = readSvg("<svg xmlns='http://www.w3.org/2000/svg' xml:space='preserve'><g><path "
                     "xmlns:ovr='urn:ovrettes:document:1' ovr:tags='a' d='M0 0 L1 1'/>"
                     "<g xmlns:x='urn:x'><g><desc x:y='1'/></g></g></g></svg>",
                     "declared.svg", measurer, testFonts());
    EXPECT_TRUE(opened.document) << opened.error;
}

struct PrefixCase {
    const char* name;
    std::string svg;
    const char* saved; // a name the saved file gives in place of the file's
};

class SvgOwnPrefixes : public ::testing::TestWithParam<PrefixCase> {};

// The saved file writes the project's, Inkscape's and sodipodi's names with
// their usual prefixes: a file that gives these prefixes other namespaces,
// or these namespaces other prefixes, reads back to the same document.
TEST_P(SvgOwnPrefixes, ASavedFileReadsBackAlike) {
    testing::FakeMeasurer measurer;
    SvgOpened opened = readSvg(GetParam().svg, "prefixes.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    const std::string saved = svgText(*opened.document, testFonts());
    EXPECT_THAT(saved, HasSubstr(GetParam().saved));
    SvgOpened again = readSvg(saved, "saved.svg", measurer, testFonts());
    ASSERT_TRUE(again.document) << again.error;
    EXPECT_EQ(dumpDocument(*again.document, testing::fontNamer()).dump(1),
              dumpDocument(*opened.document, testing::fontNamer()).dump(1))
        << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Svg, SvgOwnPrefixes,
    ::testing::Values(
        // The layer's ovr:color is another namespace's: the colour is Inkscape's.
        PrefixCase{"projectPrefixElsewhere",
                   "<svg xmlns='http://www.w3.org/2000/svg' xmlns:ovr='urn:other' "
                   "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape'>"
                   "<g inkscape:groupmode='layer' inkscape:label='C' ovr:color='0.31 0.5 1' "
                   "inkscape:highlight-color='#4f80ff'><path d='M0 0 L1 1' ovr:tags='a'/>"
                   "</g></svg>",
                   "ovr1:color=\"0.31 0.5 1\""},
        // Inside the group ovr is another namespace's; around it, the project's.
        PrefixCase{"projectPrefixElsewhereInside",
                   "<svg xmlns='http://www.w3.org/2000/svg' "
                   "xmlns:ovr='urn:ovrettes:document:1'><g xmlns:ovr='urn:other' "
                   "ovr:tags='x'><path d='M0 0 L1 1' ovr:tags='lab=jj'/></g>"
                   "<path d='M0 0 L2 2' ovr:tags='lab=kk'/></svg>",
                   "ovr1:tags=\"lab=jj\""},
        PrefixCase{"projectNamespaceUnderAnotherPrefix",
                   "<svg xmlns='http://www.w3.org/2000/svg'><g xmlns:o='urn:ovrettes:document:1'>"
                   "<path d='M0 0 L1 1' o:tags='lab=jj'/></g></svg>",
                   "ovr:tags=\"lab=jj\""},
        PrefixCase{"inkscapePrefixElsewhereInside",
                   "<svg xmlns='http://www.w3.org/2000/svg'><g xmlns:inkscape='urn:x' "
                   "inkscape:groupmode='layer' inkscape:label='Pas un calque'>"
                   "<path d='M0 0 L1 1'/></g></svg>",
                   "inkscape1:label=\"Pas un calque\""},
        PrefixCase{"swapped",
                   "<svg xmlns='http://www.w3.org/2000/svg' "
                   "xmlns:ovr='http://www.inkscape.org/namespaces/inkscape' "
                   "xmlns:inkscape='urn:ovrettes:document:1'><g ovr:groupmode='layer' "
                   "ovr:label='Calque' inkscape:name='Le calque'><path d='M0 0 L1 1' "
                   "inkscape:tags='a=b'/></g></svg>",
                   "ovr:tags=\"a=b\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two prefixes of the project's namespace giving one element the same
// attribute: the same name twice, which XML namespaces forbid.
TEST(SvgOwnPrefixes, OneAttributeUnderTwoPrefixesIsRefused) {
    testing::FakeMeasurer measurer;
    const SvgOpened opened = readSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:ovr='urn:ovrettes:document:1' "
        "xmlns:o='urn:ovrettes:document:1'><path d='M0 0 L1 1' ovr:tags='a' o:tags='b'/></svg>",
        "deux.svg", measurer, testFonts());
    EXPECT_FALSE(opened.document);
    EXPECT_THAT(opened.error, HasSubstr("deux.svg: not namespace-well-formed XML: ovr:tags of "
                                        "<path> is given twice"));
}

// Two layers of one id: a reader finds the current layer by its id, so the
// saved file gives the second one an id of its own.
TEST(SvgLayerIds, TheCurrentLayerOfTwoWithOneIdComesBack) {
    testing::FakeMeasurer measurer;
    SvgOpened opened = readSvg("<svg xmlns='http://www.w3.org/2000/svg' "
                               "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape'>"
                               "<g id='l' inkscape:groupmode='layer' inkscape:label='A'/>"
                               "<g id='l' inkscape:groupmode='layer' inkscape:label='B'/></svg>",
                               "ids.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    for (const char* current : {"A", "B"}) {
        Document& doc = *opened.document;
        for (std::size_t i = 0; i < doc.layerCount(); ++i)
            if (doc.layerAt(i).title == current)
                doc.setCurrentLayer(doc.layerAt(i).id);
        SvgOpened back = readSvg(svgText(doc, testFonts()), "saved.svg", measurer, testFonts());
        ASSERT_TRUE(back.document) << back.error;
        EXPECT_EQ(back.document->layer(back.document->currentLayer()).title, current);
    }
}

class SvgPageBeyondTheDoubles : public ::testing::TestWithParam<const char*> {};

// A root whose view box or size maps the page beyond the doubles is read as
// if it had no view box, and a group's transform that would place its art
// beyond them as none: the page and the art placed on it stay finite, and
// the saved file (no "nan" in its transforms) reads back alike.
TEST_P(SvgPageBeyondTheDoubles, IsReadWithoutItsViewBox) {
    testing::FakeMeasurer measurer;
    const std::string file = std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + GetParam() +
                             "><g><path d='M0 0 L10 10'/></g><g transform='translate(-1e30810 "
                             "10)'><path d='M0 0 L1 1'/><text>A</text></g><g "
                             "transform='scale(1e200)'><g transform='scale(1e200)'><rect "
                             "width='1' height='1'/></g></g></svg>";
    SvgOpened opened = readSvg(file, "page.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    const Page& page = opened.document->page();
    EXPECT_TRUE(std::isfinite(page.width) && std::isfinite(page.height));
    for (double v : page.userSpace)
        EXPECT_TRUE(std::isfinite(v));
    expectFinite(*opened.document);
    const std::string saved = svgText(*opened.document, testFonts());
    EXPECT_THAT(saved, ::testing::Not(HasSubstr("nan")));
    SvgOpened back = readSvg(saved, "saved.svg", measurer, testFonts());
    ASSERT_TRUE(back.document) << back.error;
    EXPECT_EQ(dumpDocument(*back.document).dump(1), dumpDocument(*opened.document).dump(1));
}

INSTANTIATE_TEST_SUITE_P(
    Svg, SvgPageBeyondTheDoubles,
    ::testing::Values("width='200' height='100' viewBox='0 1e390 200 100'",
                      "width='1e300' height='1e300' viewBox='0 0 1e-300 1e-300'",
                      "width='100' height='100' viewBox='1e308 0 1e-10 1e-10'",
                      "width='1e400' height='100'"));

// Clones of a group that holds clones of itself: where they draw is
// estimated from a bounded number of elements, not from every one of the
// 4^16 paths through them, and still holds the group's own square.
TEST(SvgClones, ClonesOfClonesAreBoundedByWhatTheyShow) {
    testing::FakeMeasurer measurer;
    std::string clones;
    for (int i = 0; i < 4; ++i)
        clones += "<use xlink:href='#a'/>";
    const SvgOpened opened = readSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "width='100' height='100'><g id='a'>" +
            clones + "<rect width='10' height='10'/></g></svg>",
        "clones.svg", measurer, testFonts());
    ASSERT_TRUE(opened.document) << opened.error;
    const Document& doc = *opened.document;
    const std::vector<ArtId> group = doc.children(doc.children(doc.layerAt(0).group).at(0));
    ASSERT_EQ(group.size(), 5u);
    const Art& clone = doc.art(group.back());
    ASSERT_EQ(clone.foreignKind, "use");
    ASSERT_TRUE(clone.foreignBounds);
    EXPECT_LE(clone.foreignBounds->left, 0);
    EXPECT_GE(clone.foreignBounds->right, 10);
}

} // namespace
} // namespace platform
