// Hover detection through the host's tracking messages: the flag that the
// art under the cursor sets, the cursor shown, the Info panel's readout, and
// the redraw that a pending panel change asks for.

#include "tests/survol/banc_survol.h"

#include "host/ArtSuite.h"
#include "platform/shell/Tools.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// One value for the five booleans of ResultatsSurvol, so that a table row can name the single
// outcome it expects. Aucun stands for all five being false.
enum class Drapeau { Aucun, Point, Segment, Bezier, Intersection, Modif };

// Adds the booleans as integers to catch several raised together. That fails the test without
// stopping it, and the first flag in the order below is returned: SurPoint and SurSegment both set
// give n = 2, a failure, and Drapeau::Point.
Drapeau Leve(const ResultatsSurvol& r) {
    const int n = r.SurPoint + r.SurSegment + r.SurBezier + r.SurIntersection + r.SurModif;
    if (n > 1)
        ADD_FAILURE() << n << " flags set";
    return r.SurPoint          ? Drapeau::Point
           : r.SurSegment      ? Drapeau::Segment
           : r.SurBezier       ? Drapeau::Bezier
           : r.SurIntersection ? Drapeau::Intersection
           : r.SurModif        ? Drapeau::Modif
                               : Drapeau::Aucun;
}

// A point with handles of its own, its last member false where Sommet gives true. A handle equal
// to p leaves that side of the anchor without a curve control.
ai::PathSegment Point(ai::RealPoint p, ai::RealPoint in, ai::RealPoint out) {
    return {p, in, out, false};
}

// A path as plain data, so that the tables can be built before a host exists; the tests pass its
// members to Chemin, which draws it. The defaults make an open, ordinary path.
struct Trace {
    std::vector<ai::PathSegment> segments;
    bool ferme = false;
    bool hampe = false;
    bool seule = false; // a leader out of its label
};

// One hover and what it must give. A row that expects neither Point nor Segment leaves a and b at
// zero, and they are then not compared.
struct CasSurvol {
    const char* nom;
    Trace devant;               // the path the first hit test finds
    std::optional<Trace> autre; // a path behind it
    ai::RealPoint curseur;
    Drapeau attendu;
    const char* curseurAttendu;
    // SurPointClique for an anchor; Provis and Provis2 for a straight segment.
    ai::RealPoint a = {}, b = {};
};

// The traces and the table below copy these two values while they are being initialised, so they
// must stay above them in this file.
const ai::PathSegment kO = Sommet({0, 0});
const ai::PathSegment kH = Sommet({100, 0});
const Trace kHorizontale{{kO, kH}};
const Trace kHampe{{kO, kH}, false, true};
// Tagged as a leader like kHampe, but drawn without the label's groups: the tag alone must not
// make it count as one.
const Trace kHampeSeule{{kO, kH}, false, true, true};

// A square whose left side, the closing curve, is straight and the others bulge.
const Trace kCarreFermeDroit{
    {Point({0, 0}, {0, 0}, {30, -10}), Point({100, 0}, {70, -10}, {110, 30}),
     Point({100, 100}, {110, 70}, {70, 110}), Point({0, 100}, {30, 110}, {0, 100})},
    true};
// The same square with a bulging closing curve and a straight bottom side.
const Trace kCarreFermeCourbe{
    {Point({0, 0}, {-10, 30}, {0, 0}), Point({100, 0}, {100, 0}, {110, 30}),
     Point({100, 100}, {110, 70}, {70, 110}), Point({0, 100}, {30, 110}, {-10, 70})},
    true};

// Cursor positions come from the geometry. The middle of Courbe is at height 3/4 * 40 = 30, so
// {50, 30} is on it. The closing curve of FermetureCourbe reaches 3/4 * -10 = -7.5 at mid-height,
// 2.5 away from its cursor. The path behind the leader is 0.9 from the cursor in
// HampeCroiseeAUnPoint and 2 in HampeVoisineADeuxPoints, and only the first is expected to be an
// intersection.
const CasSurvol kCasSurvol[] = {
    {"AncreEtrangere", kHorizontale, {}, {1, 1}, Drapeau::Point, "CurseurPoint", {0, 0}},
    {"AncreDeHampe", kHampe, {}, {1, 1}, Drapeau::Aucun, "CurseurSansOvr"},
    {"SegmentEtranger",
     kHorizontale,
     {},
     {50, 1},
     Drapeau::Segment,
     "CurseurSegment",
     {0, 0},
     {100, 0}},
    {"SegmentDeHampe", kHampe, {}, {50, 1}, Drapeau::Modif, "CurseurModifier"},
    // Ungrouped, a leader is no longer a label's: an ordinary path.
    {"AncreDeHampeSeule", kHampeSeule, {}, {1, 1}, Drapeau::Point, "CurseurPoint", {0, 0}},
    {"SegmentDeHampeSeule",
     kHampeSeule,
     {},
     {50, 1},
     Drapeau::Segment,
     "CurseurSegment",
     {0, 0},
     {100, 0}},
    {"HampeCroiseeAUnPoint",
     kHampe,
     Trace{{Sommet({50.9f, -50}), Sommet({50.9f, 50})}},
     {50, 0},
     Drapeau::Intersection,
     "CurseurIntersection"},
    {"HampeVoisineADeuxPoints",
     kHampe,
     Trace{{Sommet({52, -50}), Sommet({52, 50})}},
     {50, 0},
     Drapeau::Modif,
     "CurseurModifier"},
    {"Courbe",
     Trace{{Point({0, 0}, {0, 0}, {30, 40}), Point({100, 0}, {70, 40}, {100, 0})}},
     {},
     {50, 30},
     Drapeau::Bezier,
     "CurseurBezier"},
    // Controls on the line but off the anchors: curved, however straight it looks.
    {"ControlesAlignes",
     Trace{{Point({0, 0}, {0, 0}, {30, 0}), Point({100, 0}, {70, 0}, {100, 0})}},
     {},
     {50, 1},
     Drapeau::Bezier,
     "CurseurBezier"},
    {"FermetureDroite",
     kCarreFermeDroit,
     {},
     {1, 50},
     Drapeau::Segment,
     "CurseurSegment",
     {0, 100},
     {0, 0}},
    {"FermetureCourbe", kCarreFermeCourbe, {}, {-5, 50}, Drapeau::Bezier, "CurseurBezier"},
};

class Survol : public BancSurvol, public ::testing::WithParamInterface<CasSurvol> {};

TEST_P(Survol, LeveLeDrapeauDeCeQuiEstSousLeCurseur) {
    const CasSurvol& k = GetParam();
    // Drawn first because Chemin puts each new path in front of the earlier ones; swapped, the
    // first hit test would meet this one instead of devant.
    if (k.autre)
        Chemin(k.autre->segments, k.autre->ferme, k.autre->hampe, k.autre->seule);
    const ai::ArtHandle devant =
        Chemin(k.devant.segments, k.devant.ferme, k.devant.hampe, k.devant.seule);

    ASSERT_EQ(Survole(k.curseur), ai::kNoErr);
    const ResultatsSurvol& r = Ctx().survol;
    EXPECT_EQ(Leve(r), k.attendu);
    EXPECT_EQ(Curseur(), k.curseurAttendu);
    // The front path is reported in every row, including an intersection with the path behind it
    // and a leader's anchor that raises no flag.
    EXPECT_EQ(r.SurChemin, devant);
    // The position kept is the cursor's own, not the anchor found: {1, 1} for AncreEtrangere,
    // whose anchor is {0, 0}.
    EXPECT_EQ(r.PosTexteAnno, k.curseur);
    if (k.attendu == Drapeau::Point) {
        EXPECT_EQ(r.SurPointClique, k.a);
    }
    // The two ends are compared in the direction of the path. For the closing side of
    // FermetureDroite this means from the last anchor {0, 100} to the first {0, 0}.
    if (k.attendu == Drapeau::Segment) {
        EXPECT_EQ(r.Provis, k.a);
        EXPECT_EQ(r.Provis2, k.b);
    }
    // The path hidden for the second hit test is visible again.
    ai::int32 attributs = -1;
    // The mask limits the answer to the hidden attribute, and the starting value of -1 keeps an
    // output that was never written from passing as 0.
    ASSERT_EQ(S().sAIArt->GetArtUserAttr(devant, ai::kArtHidden, &attributs), ai::kNoErr);
    EXPECT_EQ(attributs, 0);
}

// Whatever was under the cursor, moving on to empty space lowers every flag.
TEST_P(Survol, ToutDrapeauRetombeAuVide) {
    const CasSurvol& k = GetParam();
    if (k.autre)
        Chemin(k.autre->segments, k.autre->ferme, k.autre->hampe, k.autre->seule);
    Chemin(k.devant.segments, k.devant.ferme, k.devant.hampe, k.devant.seule);
    ASSERT_EQ(Survole(k.curseur), ai::kNoErr);
    // The flag must really be up before the move, or finding it down afterwards would prove
    // nothing.
    ASSERT_EQ(Leve(Ctx().survol), k.attendu);

    // The paths of the table stay within about 110 of the origin, so nothing lies near this point.
    ASSERT_EQ(Survole({500, 500}), ai::kNoErr);
    const ResultatsSurvol& r = Ctx().survol;
    EXPECT_FALSE(r.SurPoint);
    EXPECT_FALSE(r.SurSegment);
    EXPECT_FALSE(r.SurBezier);
    EXPECT_FALSE(r.SurIntersection);
    EXPECT_FALSE(r.SurModif);
    // With no flag left, the cursor follows the frame number, which SetUp put at 0.
    EXPECT_EQ(Curseur(), "CurseurSansOvr");
}

// The row's name becomes part of the test's name, so GoogleTest needs it unique in the table and
// made of ASCII letters, digits or underscores: no accents or spaces.
INSTANTIATE_TEST_SUITE_P(Survol, Survol, ::testing::ValuesIn(kCasSurvol),
                         [](const auto& info) { return info.param.nom; });

TEST_F(BancSurvol, ChaqueSurvolEffaceLesDrapeauxDuPrecedent) {
    Droite({0, 0}, {100, 0});
    ASSERT_EQ(Survole({1, 1}), ai::kNoErr);
    ASSERT_TRUE(Ctx().survol.SurPoint);
    // 50 away from the line, far beyond the magnetism distance of 4 given by SetUp, with the same
    // path still in the document.
    ASSERT_EQ(Survole({50, 50}), ai::kNoErr);
    EXPECT_EQ(Leve(Ctx().survol), Drapeau::Aucun);
    EXPECT_EQ(Curseur(), "CurseurSansOvr");
    EXPECT_EQ(Ctx().survol.PosTexteAnno, (ai::RealPoint{50, 50}));
}

TEST_F(BancSurvol, ChaqueSurvolInvalideLaVueEntiere) {
    ASSERT_EQ(Survole({50, 50}), ai::kNoErr);
    // SetUp cleared the list, so the one entry comes from this hover. The assertion also protects
    // the index on the next line.
    ASSERT_EQ(hote.annotators().invalidations().size(), 1u);
    EXPECT_EQ(hote.annotators().invalidations()[0].rect, VueEntiere());
}

// The modifiers held during a hover over an anchor, and which parts of the tracking must still
// take place.
struct CasTouches {
    const char* nom;
    ai::int32 touches;
    const char* curseur;
    bool futurTexte; // CalculerFuturTexte afterwards
    bool survol;     // hover detection ran
};

// Shift or Option alone replaces the detection with its own cursor. Held together they cancel out,
// and the row expects the same as with no key.
const CasTouches kCasTouches[] = {
    {"Aucune", 0, "CurseurPoint", true, true},
    {"Maj", ai::kModifierShift, "CurseurSuivant", false, false},
    {"Option", ai::kModifierOption, "CurseurPointille", false, false},
    {"MajEtOption", ai::kModifierShift | ai::kModifierOption, "CurseurPoint", true, true},
    // Command and Control change nothing.
    {"CommandeEtControle", ai::kModifierCommand | ai::kModifierControl, "CurseurPoint", true, true},
};

class Touches : public BancSurvol, public ::testing::WithParamInterface<CasTouches> {};

TEST_P(Touches, ChoisissentLeCurseurEtLeTexteSuivant) {
    const CasTouches& k = GetParam();
    Droite({0, 0}, {100, 0});
    // Starts at the opposite of the expected value, so the test passes only if the message itself
    // writes the flag, whether to true or to false.
    Ctx().g.CalculerFuturTexte = !k.futurTexte;
    // A marker the clock does not give: it must survive when detection is skipped, and be replaced
    // by the current time when it runs.
    Ctx().g.DateInitiale = -1;
    hote.virtualClock()->advance(3);

    ASSERT_EQ(Survole({1, 1}, k.touches), ai::kNoErr);
    EXPECT_EQ(Curseur(), k.curseur);
    EXPECT_EQ(Ctx().g.CalculerFuturTexte, k.futurTexte);
    EXPECT_EQ(Ctx().survol.SurPoint, k.survol);
    EXPECT_EQ(Ctx().g.DateInitiale, k.survol ? hote.clock().now() : -1);
    // The view is invalidated once in every row, even where the modifiers skip the detection.
    EXPECT_EQ(hote.annotators().invalidations().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Survol, Touches, ::testing::ValuesIn(kCasTouches),
                         [](const auto& info) { return info.param.nom; });

// termine decides which columns count: the frame and its radius when true, the leader type when
// false. The other columns then only fill the row.
struct CasCurseur {
    const char* nom;
    bool termine; // no label in progress
    ai::int32 cadre;
    double radius;
    ai::int32 hampes;
    const char* curseur; // "fleche": the cursor stays as it was
};

// The sign of the radius matters for the rectangle: 0 gives square corners, 2.5 convex ones and
// -2.5 concave ones. Frame 5 and leader type 3 are just past the known values and must leave the
// cursor alone.
const CasCurseur kCasCurseurs[] = {
    {"SansOvrette", true, 0, 0, 1, "CurseurSansOvr"},
    {"Rectangle", true, 1, 0, 1, "CurseurRect"},
    {"CoinsConvexes", true, 1, 2.5, 1, "CurseurRectRond"},
    {"CoinsConcaves", true, 1, -2.5, 1, "CurseurRectRondInv"},
    {"Ellipse", true, 2, 0, 1, "CurseurEllipse"},
    {"Trapeze", true, 3, 0, 1, "CurseurTrapeze"},
    {"Editable", true, 4, 0, 1, "CurseurEdit"},
    {"CadreInconnu", true, 5, 0, 1, "fleche"},
    {"HampesObliques", false, 1, 0, 0, "CurseurHampesObliques"},
    {"HampesHorizontales", false, 1, 0, 1, "CurseurHampesHoriz"},
    {"HampesVerticales", false, 1, 0, 2, "CurseurHampesVerti"},
    {"HampesInconnues", false, 1, 0, 3, "fleche"},
};

class CurseurAuRepos : public BancSurvol, public ::testing::WithParamInterface<CasCurseur> {};

TEST_P(CurseurAuRepos, DitLeCadreOuLesHampesQuiViennent) {
    const CasCurseur& k = GetParam();
    Ctx().g.PointesMultiplesTerminees = k.termine;
    Ctx().p.NumeroOvr = k.cadre;
    Ctx().p.Radius = k.radius;
    Ctx().p.TypeHampes = k.hampes;
    // Puts a known cursor in place first, so that "fleche" afterwards shows that the hover did not
    // set one.
    hote.toolkit().setCursor(hote.toolkit().arrowCursor());
    // No path is drawn in this test, so no flag can choose the cursor ahead of the frame or leader
    // type.
    ASSERT_EQ(Survole({50, 50}), ai::kNoErr);
    EXPECT_EQ(Curseur(), k.curseur);
}

INSTANTIATE_TEST_SUITE_P(Survol, CurseurAuRepos, ::testing::ValuesIn(kCasCurseurs),
                         [](const auto& info) { return info.param.nom; });

struct CasInfos {
    const char* nom;
    ai::int32 touches;
    bool panneauMontre;
    ai::int32 cadre;
    double radius;
    const char* texte;
};

// Whether the panel is shown changes the text only for Option alone. MajEtOption has the panel
// shown and still describes the frame, as with no key held.
const CasInfos kCasInfos[] = {
    {"OptionPanneauMontre", ai::kModifierOption, true, 0, 0, "Cache le panneau Brenx-Ovrettes."},
    {"OptionPanneauCache", ai::kModifierOption, false, 0, 0, "Affiche le panneau Brenx-Ovrettes."},
    {"Maj", ai::kModifierShift, true, 0, 0, "Forme d'ovrette suivante."},
    {"MajEtOption", ai::kModifierShift | ai::kModifierOption, true, 2, 0,
     "Ovrette ronde ou ovale."},
    {"SansOvrette", 0, true, 0, 0, "Pas d'ovrette."},
    {"Rectangle", 0, true, 1, 0, "Ovrette rectangulaire."},
    {"CoinsConvexes", 0, true, 1, 1, "Ovrette rectangulaire à coins convexes."},
    {"CoinsConcaves", 0, true, 1, -1, "Ovrette rectangulaire à coins concaves."},
    {"Trapeze", 0, true, 3, 0, "Ovrette triangulaire ou trapézoïdale."},
    {"Editable", 0, false, 4, 0, "Ovrette de forme éditable."},
};

class Infos : public BancSurvol, public ::testing::WithParamInterface<CasInfos> {};

TEST_P(Infos, DisentCeQueFeraitUnAppui) {
    const CasInfos& k = GetParam();
    // Must come before the hover, since the text for Option says whether a press would hide or
    // show the panel.
    ASSERT_EQ(S().sAIPanel->Show(Ctx().coque.PanneauRef, k.panneauMontre), ai::kNoErr);
    Ctx().p.NumeroOvr = k.cadre;
    Ctx().p.Radius = k.radius;
    // The document is empty, so the readout is the cursor itself. Both coordinates are exact in
    // floating point, which allows the plain equality below.
    ASSERT_EQ(Survole({12.5f, -7}, k.touches), ai::kNoErr);
    const platform::ToolInfo& infos = hote.tools().info();
    EXPECT_EQ(infos.text, k.texte);
    EXPECT_EQ(infos.h, 12.5f);
    EXPECT_EQ(infos.v, -7);
}

INSTANTIATE_TEST_SUITE_P(Survol, Infos, ::testing::ValuesIn(kCasInfos),
                         [](const auto& info) { return info.param.nom; });

// The readout is one message behind the detection: the first hover finds the anchor but still
// shows the cursor's 1, and the second shows the anchor's 0.
TEST_F(BancSurvol, LesInfosDonnentLAncreQueLeSurvolPrecedentATrouvee) {
    Droite({0, 0}, {100, 0});
    ASSERT_EQ(Survole({1, 1}), ai::kNoErr); // finds the anchor
    EXPECT_EQ(hote.tools().info().h, 1);
    // Moved slightly to 1.5, so that a readout of the new cursor, of the old one or of the anchor
    // would give three different values.
    ASSERT_EQ(Survole({1.5f, 1}), ai::kNoErr);
    EXPECT_EQ(hote.tools().info().h, 0);
    EXPECT_EQ(hote.tools().info().v, 0);
}

// The pending redraw uses up the whole message even with no label to redraw: the flag drops, and
// neither the view, the document, the Info text nor the cursor changes.
TEST_F(BancSurvol, UnRedessinSansOvretteEnCoursNeFaitRien) {
    Ctx().g.NombrePointesMultiples = 0;
    Ctx().g.DoitRedessiner = true;
    const std::string avant = Curseur();
    ASSERT_EQ(Survole({50, 50}), ai::kNoErr);
    EXPECT_FALSE(Ctx().g.DoitRedessiner);
    EXPECT_THAT(hote.annotators().invalidations(), IsEmpty());
    EXPECT_THAT(hote.document().children(hote.document().layerAt(0).group), IsEmpty());
    EXPECT_EQ(hote.tools().info().text, "");
    EXPECT_EQ(Curseur(), avant);
}

// The panel's nudge after a change: the host answers the posted key press
// with a tracking message, which redraws every leader of the label
// collecting tips and sets the text again.
TEST_F(BancSurvol, UnRedessinRetraceToutesLesHampesAvecLeurTexte) {
    ExigeChampsTexte();
    // A fatal assertion in a helper returns only from that helper. Without this check the test
    // would go on and use text fields that may be null.
    if (HasFatalFailure())
        return;
    Ctx().p.FlagAuto = true;
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, {100, 100}, 0), ai::kNoErr);
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseUp, {100, 100}, 0), ai::kNoErr);
    // Moves the virtual clock, without waiting, so that the second press comes later than the
    // first. With the 60 between the two points, it must add a tip to the same label.
    hote.virtualClock()->advance(0.3);
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, {160, 100}, 0), ai::kNoErr);
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseUp, {160, 100}, 0), ai::kNoErr);
    Contexte& c = Ctx();
    // The loop below reads two leader handles, so it depends on this count, and the redraw needs a
    // label still collecting tips.
    ASSERT_EQ(c.g.NombrePointesMultiples, 2);
    ASSERT_FALSE(c.g.PointesMultiplesTerminees);
    // Filled in after both clicks, so the text expected at the end cannot be left over from
    // placing the tips.
    c.c.GzoneTexteAvant->setStringValue("Fig. ");
    c.c.GzoneTexteAuto->setStringValue("12");
    c.c.GzoneTexteApres->setStringValue("b");
    hote.annotators().clearInvalidations();

    // Raised before the key press is posted, because the tracking message that follows is the one
    // that must find it set.
    c.g.DoitRedessiner = true;
    hote.toolkit().postKeyPress(0);
    hote.toolkit().processEvents();
    EXPECT_FALSE(c.g.DoitRedessiner);
    for (int i = 0; i < 2; ++i) {
        ai::int16 n = 0;
        ASSERT_EQ(S().sAIPath->GetPathSegmentCount(c.t.AHHampe[i], &n), ai::kNoErr);
        EXPECT_GE(n, 2) << "leader " << i;
    }
    ai::TextRangeRef texte = nullptr;
    ASSERT_EQ(S().sAITextFrame->GetTextRange(c.t.AHTexte, &texte), ai::kNoErr);
    std::string contenu;
    EXPECT_EQ(S().sTextRange->GetContents(texte, &contenu), ai::kNoErr);
    // The range is released before its contents are compared. Reading them is checked with EXPECT,
    // not ASSERT, so a failure there still reaches this line.
    S().sTextRange->Release(texte);
    // The three fields joined in order with nothing added: "Fig. " with its own space, then "12",
    // then "b".
    EXPECT_EQ(contenu, "Fig. 12b");
    // Nothing else happens for that message.
    EXPECT_THAT(hote.annotators().invalidations(), IsEmpty());
}

} // namespace
