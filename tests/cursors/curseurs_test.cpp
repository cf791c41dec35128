// The tool's cursors: their rectangle lists, the pictures the toolkit model
// paints from them, and where the hot spots fall.

#include "Source/Contexte.h"
#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/toolkit/ToolkitModel.h"
#include "views/Curseurs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Checks the cursor drawings on two sides: the rectangle lists that DessinsCurseurs() gives, and
// the cursor objects that CalculerCurseurs() builds from them in the toolkit model. The fixture
// builds the cursors before each test, and a test then goes from a name to its drawing, from the
// drawing to its slot in the context, and from there to the painted image. Two vertical directions
// meet here: hot spots count rows down from the top, while rectangles and pixels count them up
// from the bottom. Adding, moving or redrawing a cursor means changing the expected table as well.
void PrintTo(const RectCurseur& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.largeur << ", " << r.hauteur << ")";
}

namespace {

using platform::Rgba;

const Rgba kBlanc{255, 255, 255, 255}, kNoir{0, 0, 0, 255}, kTransparent{0, 0, 0, 0};

struct Pixel {
    int x, y; // image coordinates, origin bottom left
};

// For a side of 16, the row of a hot spot's pixel is 15 minus its y: {1, 1} falls on pixel (1,
// 14), and {5, 10} on (5, 5). The hot spot and the pixels of one row of the table are therefore
// never compared directly.
struct Attendu {
    const char* nom;
    ui::Point pointChaud;
    // These count rectangles in each list, not painted pixels, so splitting a rectangle in two
    // changes them even when the picture stays the same.
    size_t blancs, noirs;
    Pixel visee;    // the black pixel the hot spot aims at
    Pixel decalage; // the hot spot's pixel, from that black pixel
    // The halo test runs on the rows marked true; the three marked false have their lists compared
    // rectangle by rectangle instead.
    bool dessine;   // designed here, not given with its rectangles
};

// The table of cursors, in building order.
constexpr Attendu kCurseurs[] = {
    {"CurseurPointille", {7, 8}, 4, 8, {7, 8}, {0, -1}, false}, // one point below its centre dot
    {"CurseurPoint", {1, 1}, 20, 18, {1, 14}, {0, 0}, true},    // the arrow's tip
    {"CurseurSegment", {1, 1}, 24, 16, {1, 14}, {0, 0}, true},
    {"CurseurModifier", {1, 1}, 17, 13, {1, 14}, {0, 0}, true},
    {"CurseurBezier", {1, 1}, 17, 14, {1, 14}, {0, 0}, true},
    {"CurseurIntersection", {1, 1}, 20, 19, {1, 14}, {0, 0}, true},
    {"CurseurPlumePlus", {4, 0}, 13, 20, {4, 15}, {0, 0}, true}, // the nib's point
    {"CurseurPlumeMoins", {4, 0}, 12, 18, {4, 15}, {0, 0}, true},
    {"CurseurSansOvr", {6, 6}, 8, 15, {6, 9}, {0, 0}, true}, // the centre of the cross
    {"CurseurRect", {6, 6}, 8, 9, {6, 9}, {0, 0}, false},
    {"CurseurRectRond", {6, 6}, 8, 8, {6, 9}, {0, 0}, true},
    {"CurseurRectRondInv", {6, 6}, 11, 10, {6, 9}, {0, 0}, true},
    {"CurseurEllipse", {6, 6}, 11, 13, {6, 9}, {0, 0}, true},
    {"CurseurTrapeze", {6, 6}, 10, 11, {6, 9}, {0, 0}, true},
    {"CurseurEdit", {6, 6}, 12, 17, {6, 9}, {0, 0}, true},
    {"CurseurHampesObliques", {5, 6}, 15, 22, {6, 9}, {-1, 0}, true}, // left of the centre
    {"CurseurHampesVerti", {5, 10}, 18, 21, {5, 5}, {0, 0}, true},
    {"CurseurHampesHoriz", {5, 10}, 24, 20, {5, 5}, {0, 0}, true},
    {"CurseurSuivant", {11, 5}, 11, 9, {11, 10}, {0, 0}, false}, // the arrow's point
    {"CurseurIndexHoriz", {0, 7}, 14, 32, {0, 8}, {0, 0}, true}, // the double arrow's left point
};

// A centre point at (6, 9) and four arms of four points, each one point away from it: across,
// columns 1 to 4, then 6, then 8 to 11; upwards, rows 4 to 7, then 9, then 11 to 14.
constexpr RectCurseur kCroix[] = {
    {1, 9, 4, 1}, {6, 9, 1, 1}, {8, 9, 4, 1}, {6, 4, 1, 4}, {6, 11, 1, 4}};

// Copies the span into a vector because std::span has no equality operator; comparing vectors
// checks the length, the order and each rectangle, and a failure prints them.
std::vector<RectCurseur> Liste(std::span<const RectCurseur> rects) {
    return {rects.begin(), rects.end()};
}

class CalculCurseurs : public ::testing::Test {
protected:
    // Both suites must be in the context before CalculerCurseurs() runs, since the cursors are
    // drawn and created through them.
    CalculCurseurs() : toolkit_(journal_, clock_, OVRETTES_RESOURCES) {
        c_.s.sUIDrawing = &toolkit_.drawingSuite();
        c_.s.sUICursor = &toolkit_.cursorSuite();
        CalculerCurseurs(c_);
    }

    // Compares the text of the names, not their addresses. An unknown name throws, which fails the
    // test at once, and the reference returned points into the storage behind DessinsCurseurs().
    static const DessinCurseur& Dessin(const std::string& nom) {
        for (const DessinCurseur& d : DessinsCurseurs())
            if (nom == d.nom)
                return d;
        throw std::out_of_range(nom);
    }

    // Each drawing carries a pointer to the member of c_.curseurs that holds its cursor, so one
    // function serves the whole table. A slot left empty throws with the cursor's name, and the
    // cast throws if the object is not the toolkit model's own kind.
    const platform::CursorObject& Curseur(const DessinCurseur& d) const {
        const ui::Cursor* curseur = c_.curseurs.*d.reference;
        if (!curseur)
            throw std::runtime_error(std::string(d.nom) + " not built");
        return dynamic_cast<const platform::CursorObject&>(*curseur);
    }

    // Needs a cursor whose image is not null, which
    // ChaqueCurseurGardeSonNomSonPointChaudEtUneImageDe16Points asserts for each drawing.
    const platform::ImageData& Image(const DessinCurseur& d) const { return *Curseur(d).image(); }

    // The order of these members matters: the toolkit is constructed from the journal and the
    // clock, so both are declared before it and destroyed after it.
    platform::Journal journal_;
    platform::VirtualClock clock_;
    platform::ToolkitModel toolkit_;
    Contexte c_;
};

TEST_F(CalculCurseurs, LesListesSuiventLeTableauDansSonOrdre) {
    const auto dessins = DessinsCurseurs();
    // Stops here if the lengths differ, because the loop uses one index for both tables and would
    // otherwise read past the end of the shorter one.
    ASSERT_EQ(dessins.size(), std::size(kCurseurs));
    for (size_t i = 0; i < dessins.size(); ++i) {
        const Attendu& a = kCurseurs[i];
        SCOPED_TRACE(a.nom);
        EXPECT_STREQ(dessins[i].nom, a.nom);
        EXPECT_EQ(dessins[i].pointChaud, a.pointChaud);
        EXPECT_EQ(dessins[i].blancs.size(), a.blancs);
        EXPECT_EQ(dessins[i].noirs.size(), a.noirs);
    }
}

TEST_F(CalculCurseurs, ChaqueCurseurGardeSonNomSonPointChaudEtUneImageDe16Points) {
    for (const DessinCurseur& d : DessinsCurseurs()) {
        SCOPED_TRACE(d.nom);
        const platform::CursorObject& curseur = Curseur(d);
        EXPECT_EQ(curseur.name(), d.nom);
        // The hot spot is kept as the drawing gives it, counted from the top; only hotSpotPixel()
        // turns it into image coordinates.
        EXPECT_EQ(curseur.hotSpot(), d.pointChaud);
        // A fatal check, as the next two lines go through this pointer.
        ASSERT_NE(curseur.image(), nullptr);
        EXPECT_EQ(curseur.image()->width(), kCoteCurseur);
        EXPECT_EQ(curseur.image()->height(), kCoteCurseur);
    }
}

// Painted by hand: every pixel of a white rectangle, then of a black one.
TEST_F(CalculCurseurs, LImageEstLeBlancPuisLeNoirDesListes) {
    for (const DessinCurseur& d : DessinsCurseurs()) {
        SCOPED_TRACE(d.nom);
        // Indexed by row and then column, with row 0 at the bottom as in the image. Points that no
        // rectangle covers keep their initial value and must match the image's untouched pixels.
        Rgba attendu[kCoteCurseur][kCoteCurseur] = {};
        // White comes first so that black wins where they overlap. In CurseurRect, white {0, 8, 5,
        // 3} covers columns 0 to 4 of row 9, then black {1, 9, 4, 1} takes columns 1 to 4 and
        // leaves only column 0 white.
        const std::pair<std::span<const RectCurseur>, Rgba> couches[] = {{d.blancs, kBlanc},
                                                                         {d.noirs, kNoir}};
        for (const auto& [liste, couleur] : couches)
            for (const RectCurseur& r : liste)
                for (int y = r.y; y < r.y + r.hauteur; ++y)
                    for (int x = r.x; x < r.x + r.largeur; ++x)
                        attendu[y][x] = couleur;
        const platform::ImageData& image = Image(d);
        for (int y = 0; y < kCoteCurseur; ++y)
            for (int x = 0; x < kCoteCurseur; ++x)
                ASSERT_EQ(image.pixel(x, y), attendu[y][x]) << "at (" << x << ", " << y << ")";
    }
}

TEST_F(CalculCurseurs, LesRectanglesRestentDansLImage) {
    for (const DessinCurseur& d : DessinsCurseurs())
        for (const auto& liste : {d.blancs, d.noirs})
            for (const RectCurseur& r : liste) {
                // The far edge may equal the side: {6, 1, 10, 3} ends at 6 + 10 = 16, so its last
                // column is 15. The painting test above indexes its array with these same bounds
                // and has no check of its own.
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.largeur > 0 && r.hauteur > 0 &&
                            r.x + r.largeur <= kCoteCurseur && r.y + r.hauteur <= kCoteCurseur)
                    << d.nom << " " << ::testing::PrintToString(r);
            }
}

TEST_F(CalculCurseurs, LePointChaudTombeOuLeTableauLeDit) {
    for (const Attendu& a : kCurseurs) {
        SCOPED_TRACE(a.nom);
        const DessinCurseur& d = Dessin(a.nom);
        EXPECT_EQ(Image(d).pixel(a.visee.x, a.visee.y), kNoir);
        // For CurseurPointille the aimed pixel (7, 8) with offset (0, -1) gives (7, 7), which is
        // 15 - 8 for a hot spot at y = 8. For CurseurHampesObliques, (6, 9) with (-1, 0) gives (5,
        // 9).
        const ui::Point pixel{double(a.visee.x + a.decalage.x), double(a.visee.y + a.decalage.y)};
        EXPECT_EQ(Curseur(d).hotSpotPixel(), pixel);
    }
}

TEST_F(CalculCurseurs, LesTroisListesDonneesSontReprisesTellesQuelles) {
    EXPECT_EQ(
        Liste(Dessin("CurseurPointille").blancs),
        (std::vector<RectCurseur>{{6, 1, 10, 3}, {6, 4, 3, 3}, {0, 7, 15, 3}, {6, 10, 3, 6}}));
    EXPECT_EQ(Liste(Dessin("CurseurPointille").noirs), (std::vector<RectCurseur>{{1, 8, 4, 1},
                                                                                 {7, 8, 1, 1},
                                                                                 {10, 8, 4, 1},
                                                                                 {7, 2, 1, 4},
                                                                                 {7, 11, 1, 4},
                                                                                 {10, 2, 1, 1},
                                                                                 {12, 2, 1, 1},
                                                                                 {14, 2, 1, 1}}));
    // The whites leave a hole: no rectangle covers columns 10 to 12 of row 3, so the middle of the
    // small black frame stays transparent.
    EXPECT_EQ(Liste(Dessin("CurseurRect").blancs), (std::vector<RectCurseur>{{7, 0, 9, 3},
                                                                             {13, 3, 3, 4},
                                                                             {7, 3, 3, 4},
                                                                             {10, 4, 3, 3},
                                                                             {5, 3, 2, 13},
                                                                             {7, 7, 1, 9},
                                                                             {0, 8, 5, 3},
                                                                             {8, 8, 5, 3}}));
    EXPECT_EQ(Liste(Dessin("CurseurRect").noirs), (std::vector<RectCurseur>{{1, 9, 4, 1},
                                                                            {6, 9, 1, 1},
                                                                            {8, 9, 4, 1},
                                                                            {6, 4, 1, 4},
                                                                            {6, 11, 1, 4},
                                                                            {8, 1, 7, 1},
                                                                            {8, 5, 7, 1},
                                                                            {8, 2, 1, 3},
                                                                            {14, 2, 1, 3}}));
    EXPECT_EQ(Liste(Dessin("CurseurSuivant").blancs), (std::vector<RectCurseur>{{1, 8, 11, 4},
                                                                                {0, 9, 1, 2},
                                                                                {12, 9, 1, 2},
                                                                                {7, 7, 4, 1},
                                                                                {6, 6, 4, 1},
                                                                                {5, 5, 4, 1},
                                                                                {6, 4, 2, 1},
                                                                                {7, 12, 4, 1},
                                                                                {6, 13, 4, 1},
                                                                                {5, 14, 4, 1},
                                                                                {6, 15, 2, 1}}));
    // The shaft is two points thick, on rows 9 and 10, and the head mirrors itself about the line
    // between them: a rectangle on row y has its twin on row 19 - y, such as {9, 8, 2, 1} and {9,
    // 11, 2, 1}. The whites follow the same symmetry.
    EXPECT_EQ(Liste(Dessin("CurseurSuivant").noirs), (std::vector<RectCurseur>{{1, 9, 11, 2},
                                                                               {9, 8, 2, 1},
                                                                               {9, 11, 2, 1},
                                                                               {8, 7, 2, 1},
                                                                               {8, 12, 2, 1},
                                                                               {7, 6, 2, 1},
                                                                               {7, 13, 2, 1},
                                                                               {6, 5, 2, 1},
                                                                               {6, 14, 2, 1}}));
}

TEST_F(CalculCurseurs, LesCurseursDeCadreEtDeHampesObliquesCommencentParLaCroix) {
    for (const char* nom :
         {"CurseurSansOvr", "CurseurRect", "CurseurRectRond", "CurseurRectRondInv",
          "CurseurEllipse", "CurseurTrapeze", "CurseurEdit", "CurseurHampesObliques"}) {
        const auto noirs = Dessin(nom).noirs;
        // Must come before first(), whose behaviour is undefined when the span holds fewer
        // elements than asked for.
        ASSERT_GE(noirs.size(), std::size(kCroix)) << nom;
        EXPECT_EQ(Liste(noirs.first(std::size(kCroix))), Liste(kCroix)) << nom;
    }
}

// Every black pixel of a designed cursor has only black or white neighbours
// inside the image, and every white pixel touches a black one: a halo of
// exactly one point.
TEST_F(CalculCurseurs, UnHaloBlancDUnPointEntoureChaqueTraitNoir) {
    for (const Attendu& a : kCurseurs) {
        if (!a.dessine)
            continue;
        SCOPED_TRACE(a.nom);
        const platform::ImageData& image = Image(Dessin(a.nom));
        // Looks at the eight neighbours, diagonals included, and at the pixel itself, which
        // changes nothing because it is only called for pixels that are not black. On the border
        // it asks for coordinates from -1 to 16, so pixel() has to accept those and not answer
        // black.
        auto voisinNoir = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.pixel(x + dx, y + dy) == kNoir)
                        return true;
            return false;
        };
        for (int y = 0; y < kCoteCurseur; ++y)
            for (int x = 0; x < kCoteCurseur; ++x) {
                const Rgba p = image.pixel(x, y);
                ASSERT_TRUE(p == kNoir || p == kBlanc || p == kTransparent)
                    << "(" << x << ", " << y << ")";
                if (p != kNoir) {
                    // One equality checks both directions: a white pixel needs a black neighbour,
                    // and a transparent one must have none. A halo two points wide fails on its
                    // outer white pixels, and a missing halo fails on the transparent pixels
                    // beside the stroke.
                    EXPECT_EQ(voisinNoir(x, y), p == kBlanc)
                        << (p == kBlanc ? "white away from" : "transparent next to")
                        << " black at (" << x << ", " << y << ")";
                }
            }
    }
}

} // namespace
