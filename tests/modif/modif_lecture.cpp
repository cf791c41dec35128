// A press on a label's leader reads the label back from the document, and
// the drag moves one tip or the common end of all its leaders.

#include "Source/RecuperationTraces.h"
#include "tests/modif/modif_banc.h"

namespace {

using ::testing::ElementsAre;

// The three tips in click order, then the common end of their leaders. kB shares the end's h of
// 200, so its leader runs straight, while kA and kC mirror each other around it.
constexpr ai::RealPoint kA{100, 100}, kB{200, 80}, kC{300, 100}, kFin{200, 250};

// A three-leader label with arrowheads and a rectangle frame.
class TroisHampes : public BancModif {
protected:
    // The drawing goes through the tool's own gestures, so the handles in c.t are those the
    // plug-in stored. A test that needs the read-back to find them by itself calls Oublie first.
    void SetUp() override {
        BancModif::SetUp();
        Dessine({kA, kB, kC}, kFin);
    }
    // Reads through at(), so a path with too few anchors throws and fails the test instead of
    // reading past the end.
    ai::RealPoint Ancre(ai::ArtHandle h, std::size_t i) { return Sommets(h).at(i); }
    // Copies the anchors of the three leaders, so that a later redraw of the same paths cannot
    // alter the values kept for comparison.
    std::vector<std::vector<ai::RealPoint>> ToutesLesHampes() {
        std::vector<std::vector<ai::RealPoint>> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(Sommets(c.t.AHHampe[i]));
        return out;
    }
};

// One press and the verdict expected from it. Near a tip only that leader is to move; towards the
// common end the pressed leader is still recorded, but the drag will move them all.
struct CasAppui {
    const char* nom;
    ai::RealPoint depuis;
    float t; // where the press lies between the tip and the common end
    // Expected NumHampeAMod, counted from 0 in the order of the clicks.
    int hampe;
    bool toutes;
};

class AppuiSurUneHampe : public TroisHampes, public ::testing::WithParamInterface<CasAppui> {};

TEST_P(AppuiSurUneHampe, RelitLeLabelDansLOrdreDesClics) {
    // The handles are copied before Oublie resets c.t. Finding the same ones afterwards shows that
    // the read-back recovered the existing art and its order, rather than creating new art.
    const ai::ArtHandle groupe = c.t.AHGroupe, texte = c.t.AHTexte, cadre = c.t.AHOvrette;
    const ai::ArtHandle hampes[] = {c.t.AHHampe[0], c.t.AHHampe[1], c.t.AHHampe[2]};
    const ai::ArtHandle bouts[] = {c.t.AHBout[0], c.t.AHBout[1], c.t.AHBout[2]};
    Oublie();
    // The press lies on the straight line from tip to end: for kA at 0.2 it is (120, 130), for kB
    // at 0.85 it is (200, 224.5).
    AppuiSurHampe(Entre(GetParam().depuis, kFin, GetParam().t));

    EXPECT_TRUE(c.g.ModifierTraces);
    EXPECT_EQ(c.t.AHGroupe, groupe);
    EXPECT_EQ(c.t.AHTexte, texte);
    EXPECT_EQ(c.t.AHOvrette, cadre);
    ASSERT_EQ(c.g.NombrePointesMultiples, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.t.AHHampe[i], hampes[i]) << i;
        EXPECT_EQ(c.t.AHBout[i], bouts[i]) << i;
    }
    // The slot after the last leader stays null, in line with the count of 3.
    EXPECT_EQ(c.t.AHHampe[3], nullptr);
    EXPECT_THAT(c.g.Clic[0], Pres(kA));
    EXPECT_THAT(c.g.Clic[1], Pres(kB));
    EXPECT_THAT(c.g.Clic[2], Pres(kC));
    EXPECT_EQ(c.g.NumHampeAMod, GetParam().hampe);
    EXPECT_EQ(c.g.ModifierToutesHampes, GetParam().toutes);
}

INSTANTIATE_TEST_SUITE_P(Modif, AppuiSurUneHampe,
                         ::testing::Values(CasAppui{"PresDeA", kA, 0.2f, 0, false},
                                           CasAppui{"PresDeB", kB, 0.2f, 1, false},
                                           CasAppui{"PresDeC", kC, 0.2f, 2, false},
                                           CasAppui{"BVersLaFin", kB, 0.85f, 1, true},
                                           CasAppui{"CVersLaFin", kC, 0.8f, 2, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

class PresDUnePointe : public TroisHampes, public ::testing::WithParamInterface<int> {};

TEST_P(PresDUnePointe, SeuleCettePointeBouge) {
    const int k = GetParam();
    const ai::RealPoint pointes[] = {kA, kB, kC};
    // Taken before the gesture, since the leaders that must not move are compared exactly with it
    // and not within the tolerance of Pres.
    const auto avant = ToutesLesHampes();
    const ai::RealPoint vers{60, 160};
    // At 0.2 of the way the press counts as near the tip, so the drag moves leader k alone.
    Modifie(Entre(pointes[k], kFin, 0.2f), vers);

    for (int i = 0; i < 3; ++i) {
        if (i == k) {
            EXPECT_THAT(c.g.Clic[i], Pres(vers));
            EXPECT_THAT(Ancre(c.t.AHBout[i], 0), Pres(vers));  // the arrowhead's tip
            EXPECT_THAT(Ancre(c.t.AHHampe[i], 1), Pres(kFin)); // still ends at the elbow
        } else {
            EXPECT_THAT(Ancre(c.t.AHBout[i], 0), Pres(pointes[i])) << i;
            EXPECT_EQ(Sommets(c.t.AHHampe[i]), avant[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modif, PresDUnePointe, ::testing::Values(0, 1));

TEST_F(TroisHampes, PresDeLAutreBoutToutesLesHampesSuivent) {
    const ai::RealPoint vers{260, 300};
    // The press at (200, 224.5) is on kB's leader but near the common end, so kA's and kC's
    // leaders must follow although they were not pressed.
    Modifie(Entre(kB, kFin, 0.85f), vers);

    const ai::RealPoint pointes[] = {kA, kB, kC};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(Ancre(c.t.AHHampe[i], 1), Pres(vers)) << i;
        EXPECT_THAT(Ancre(c.t.AHBout[i], 0), Pres(pointes[i])) << i;
    }
}

// Parts of the label drawn before the press, and what the current values
// make of them.
struct CasCadre {
    // Values of NumeroOvr when the label is drawn and when it is pressed; 0 means no frame.
    ai::int32 avant, apres;
};

class CadreSelonLaForme : public BancModif, public ::testing::WithParamInterface<CasCadre> {};

TEST_P(CadreSelonLaForme, AjouteGardeOuRetireLeCadre) {
    c.p.NumeroOvr = GetParam().avant;
    Dessine({kA, kB}, kFin);
    const ai::ArtHandle ancien = c.t.AHOvrette;
    // Changed between the drawing and the press, with no drag before the first checks: the press
    // alone has to add, keep or remove the frame.
    c.p.NumeroOvr = GetParam().apres;
    AppuiSurHampe(Entre(kA, kFin, 0.2f));

    // Children come front to back: text, frame if there is one, leaders, marks. Without a frame
    // the other three keep that order.
    const std::vector<platform::ArtId> parts = Enfants(c.t.AHGroupe);
    if (GetParam().apres == 0) {
        EXPECT_EQ(c.t.AHOvrette, nullptr);
        EXPECT_THAT(parts, ElementsAre(platform::toArtId(c.t.AHTexte),
                                       platform::toArtId(c.t.AHGroupeTraits),
                                       platform::toArtId(c.t.AHGroupePointes)));
        EXPECT_FALSE(Existe(ancien));
        return;
    }
    // Stops here on a wrong count, because parts[1] is read next. A frame added to a label that
    // had none must also land just behind the text.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1], platform::toArtId(c.t.AHOvrette));
    EXPECT_EQ(Nom(parts[1]), kNomOvrette);
    // A frame that was already there is reused even when its shape changes, as from 3 to 1, so its
    // handle stays the same. Starting from 0 there is no earlier frame to compare with.
    if (GetParam().avant != 0) {
        EXPECT_EQ(c.t.AHOvrette, ancien);
    }
    // Anchors are asked for only after a drag; up to here the checks concern the frame's place,
    // name and handle.
    Attend(0.2);
    ASSERT_EQ(Glisse({250, 300}), ai::kNoErr);
    EXPECT_FALSE(Sommets(c.t.AHOvrette).empty());
}

INSTANTIATE_TEST_SUITE_P(Modif, CadreSelonLaForme,
                         ::testing::Values(CasCadre{1, 0}, CasCadre{0, 2}, CasCadre{3, 1},
                                           CasCadre{0, 0}));

TEST_F(TroisHampes, SansTailleLesPointesPartentPuisReviennentTaguees) {
    // With a zoom of 0 the marks have no size, and modifying the label removes their whole group
    // instead of leaving empty paths in it.
    c.p.Zoom = 0;
    const ai::RealPoint vers{60, 160};
    Modifie(Entre(kA, kFin, 0.2f), vers);
    EXPECT_EQ(c.t.AHGroupePointes, nullptr);
    EXPECT_THAT(Enfants(c.t.AHGroupe),
                ElementsAre(platform::toArtId(c.t.AHTexte), platform::toArtId(c.t.AHOvrette),
                            platform::toArtId(c.t.AHGroupeTraits)));
    EXPECT_THAT(Ancre(c.t.AHHampe[0], 0), Pres(vers)); // without a mark, from the tip itself

    // Square points, not loaded yet: the read-back loads them.
    c.p.Zoom = 100;
    // Set directly and not through Marques, which would load the shape itself and hide whether the
    // read-back does.
    c.p.FlechesPoints = false;
    c.p.NumeroFleche = 2;
    AppuiSurHampe(Entre(kB, kFin, 0.85f));
    // Four points starting at (-2.5, -2.5): a corner of a square laid around the origin, and the
    // origin is what falls on the tip.
    EXPECT_EQ(c.p.NbPtsFleche, 4);
    EXPECT_EQ(c.p.PtsFlecheX[0], -2.5f);
    EXPECT_EQ(c.p.PtsFlecheY[0], -2.5f);
    // The group of marks is created again at the back of the label, behind the leaders, where it
    // stood before.
    const std::vector<platform::ArtId> parts = Enfants(c.t.AHGroupe);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[3], platform::toArtId(c.t.AHGroupePointes));
    EXPECT_EQ(Nom(parts[3]), kNomPointes);
    // Stacked as presses stack them, the last leader's in front.
    EXPECT_THAT(Enfants(c.t.AHGroupePointes),
                ElementsAre(platform::toArtId(c.t.AHBout[2]), platform::toArtId(c.t.AHBout[1]),
                            platform::toArtId(c.t.AHBout[0])));
    // The first tip is where the earlier drag left it, not kA. With the marks gone, the read-back
    // had only the leaders to tell it so.
    const ai::RealPoint pointes[] = {vers, kB, kC};
    for (int i = 0; i < 3; ++i) {
        // Comparing the whole map also rules out a second tag, which would make the kind of mark
        // ambiguous.
        EXPECT_EQ(Tags(c.t.AHBout[i]), (std::map<std::string, std::string>{{"FlPo", "jj"}}));
        EXPECT_THAT(c.g.Clic[i], Pres(pointes[i])) << i;
    }

    // Continues the press made above at 0.85 of kB's leader, so this drag moves the common end and
    // leaves the tips alone.
    Attend(0.2);
    ASSERT_EQ(Glisse({260, 300}), ai::kNoErr);
    ASSERT_EQ(Relache({260, 300}), ai::kNoErr);
    // Each point on its own leader's tip, and read back there again.
    Oublie();
    // The press point is computed from the new end: the leader now runs from kB to (260, 300), and
    // 0.85 of it is (251, 267).
    AppuiSurHampe(Entre(kB, {260, 300}, 0.85f));
    for (int i = 0; i < 3; ++i) {
        const std::vector<ai::RealPoint> p = Sommets(c.t.AHBout[i]);
        ASSERT_EQ(p.size(), 4u);
        // Corners 0 and 2 of the square are opposite, so their middle is its centre, which must
        // sit on the tip.
        EXPECT_THAT(Entre(p[0], p[2], 0.5f), Pres(pointes[i])) << i;
        EXPECT_THAT(c.g.Clic[i], Pres(pointes[i])) << i;
    }
}

// Marks removed at a press that redraws nothing: every leader then starts
// on its own tip, also when vertical leaders draw their tips in reverse.
struct CasSansTaille {
    // One label and a point on one of its leaders. The name becomes part of the test's name, so it
    // must be unique and free of spaces and punctuation.
    const char* nom;
    ai::int32 type;
    ai::RealPoint pointes[3];
    ai::RealPoint fin, appui;
};

class SansTaille : public BancModif, public ::testing::WithParamInterface<CasSansTaille> {};

TEST_P(SansTaille, ChaqueHampePartDeSaPointe) {
    const CasSansTaille& cas = GetParam();
    c.p.TypeHampes = cas.type;
    Dessine({cas.pointes[0], cas.pointes[1], cas.pointes[2]}, cas.fin);
    // Lowered only after the drawing, so the marks exist when the press comes and it is the press
    // that has to remove them and put the leaders back on their tips.
    c.p.Zoom = 0;
    AppuiSurHampe(cas.appui);
    ASSERT_EQ(c.g.NombrePointesMultiples, 3);
    EXPECT_EQ(c.t.AHGroupePointes, nullptr);
    // Order is left out of the comparison because vertical leaders may hold their tips in another
    // order than the clicks. What matters is that no tip is lost or used twice.
    const auto surLesPointes = ::testing::UnorderedElementsAre(
        Pres(cas.pointes[0]), Pres(cas.pointes[1]), Pres(cas.pointes[2]));
    std::vector<ai::RealPoint> debuts;
    for (int i = 0; i < 3; ++i)
        debuts.push_back(Sommets(c.t.AHHampe[i]).at(0));
    EXPECT_THAT(debuts, surLesPointes);

    // A second read-back, now with no marks in the document: the tips can come only from the
    // starts of the leaders.
    Oublie();
    AppuiSurHampe(cas.appui);
    EXPECT_THAT(std::vector<ai::RealPoint>(c.g.Clic, c.g.Clic + 3), surLesPointes);
}

// The oblique case presses halfway along kA's leader, at (150, 175). In the vertical case a leader
// leaves its tip along a constant h, so (300, 150) lies on the one from (300, 100).
INSTANTIATE_TEST_SUITE_P(
    Modif, SansTaille,
    ::testing::Values(CasSansTaille{"Obliques", 0, {kA, kB, kC}, kFin, Entre(kA, kFin, 0.5f)},
                      CasSansTaille{"VerticalesDeDroiteAGauche",
                                    2,
                                    {{300, 100}, {200, 80}, {100, 100}},
                                    {50, 250},
                                    {300, 150}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Where a mark path says its tip is, by its tag.
struct CasTag {
    const char* tag; // null: none
    ai::RealPoint pointe;
};

class PointeSelonLeTag : public BancModif, public ::testing::WithParamInterface<CasTag> {};

TEST_P(PointeSelonLeTag, LaPointeLue) {
    Dessine({kA}, kFin);
    // Three anchors placed so that each rule gives a different point, all far from the leader's
    // own start. "FlPo" gives (25, 30), halfway between the first and the last; the mean of the
    // three would be about (23.3, 30). "FlEl" gives the first anchor, "FlTri" the second, and so
    // does a mark without a tag.
    const ai::PathSegment segs[] = {{{10, 10}, {10, 10}, {10, 10}, true},
                                    {{20, 30}, {20, 30}, {20, 30}, true},
                                    {{40, 50}, {40, 50}, {40, 50}, true}};
    const ai::ArtHandle bout = c.t.AHBout[0];
    ASSERT_EQ(c.s.sAIPath->SetPathSegmentCount(bout, 3), ai::kNoErr);
    ASSERT_EQ(c.s.sAIPath->SetPathSegments(bout, 0, 3, segs), ai::kNoErr);
    // Clears the tag left by the drawing, so that only the case's own tag can decide. Results are
    // not checked, since a mark need not carry all three tags.
    for (const char* tag : {kTagPoint, kTagFlecheElegante, kTagFlecheTriangle})
        c.s.sAITag->RemoveTag(bout, tag);
    if (GetParam().tag) {
        ASSERT_EQ(c.s.sAITag->SetTag(bout, GetParam().tag, ai::kTagString, kValeurTag), ai::kNoErr);
    }
    Oublie();
    AppuiSurHampe(Entre(kA, kFin, 0.5f));
    EXPECT_THAT(c.g.Clic[0], Pres(GetParam().pointe));
}

INSTANTIATE_TEST_SUITE_P(Modif, PointeSelonLeTag,
                         ::testing::Values(CasTag{"FlPo", {25, 30}}, CasTag{"FlEl", {10, 10}},
                                           CasTag{"FlTri", {20, 30}}, CasTag{nullptr, {20, 30}}));

// A mark never drawn (the label was drawn without size) has no anchor to
// read: the tip is the leader's start.
TEST_F(BancModif, UneMarqueJamaisTraceeDonneLeDebutDeLaHampe) {
    c.p.Zoom = 0;
    Dessine({kA, kB}, kFin);
    ASSERT_TRUE(Sommets(c.t.AHBout[0]).empty());
    // Restored before the press, so the marks have a size again and the case differs from the one
    // where they are removed.
    c.p.Zoom = 100;
    Oublie();
    AppuiSurHampe(Entre(kA, kFin, 0.5f));
    EXPECT_THAT(c.g.Clic[0], Pres(kA));
    EXPECT_THAT(c.g.Clic[1], Pres(kB));
}

TEST_F(TroisHampes, UneModificationGardeLeTexteEtLeNom) {
    // Drawing the label moved the panel's number from 1 to 2. Modifying must not count as drawing
    // another label, so it has to stay at 2.
    ASSERT_EQ(Vue("PANzoneTexteAuto").stringValue(), "2");
    const std::string texte = Texte();
    const std::string nom = Art(c.t.AHGroupe).name;
    // The new frame shape and the prefix are current values that differ from those the label was
    // drawn with. Neither may leak into its text or its name.
    c.p.NumeroOvr = 2;
    Vue("PANzoneTexteAvant").setStringValue("Fig. ");
    Modifie(Entre(kB, kFin, 0.85f), {260, 300});
    // Starts from the end set by the drag just before: 0.2 of the way from kA to (260, 300) is
    // (132, 140), near the tip, so only that leader moves.
    Modifie(Entre(kA, {260, 300}, 0.2f), {60, 160});

    EXPECT_EQ(Vue("PANzoneTexteAuto").stringValue(), "2");
    EXPECT_EQ(Texte(), texte);
    EXPECT_EQ(Art(c.t.AHGroupe).name, nom);
}

// The marks a drag redraws in the current kind say so, for the next
// read-back to find their tips.
TEST_F(TroisHampes, LesMarquesRedessineesChangentDeTag) {
    Marques(false, 0); // round points, tagged "FlPo" by the redraw
    const ai::RealPoint vers{60, 160};
    Modifie(Entre(kA, kFin, 0.2f), vers);
    // Only the dragged leader's mark is redrawn in the new kind. The other keeps its shape and
    // therefore its old tag, so one label can hold both kinds.
    EXPECT_EQ(Tags(c.t.AHBout[0]), (std::map<std::string, std::string>{{"FlPo", "jj"}}));
    EXPECT_EQ(Tags(c.t.AHBout[1]), (std::map<std::string, std::string>{{"FlEl", "jj"}}));

    Marques(true, 1); // the open V, its tip at anchor 1
    // Moving the common end redraws the marks of the three leaders, so each one's tag is replaced,
    // not added to.
    Modifie(Entre(kB, kFin, 0.85f), {260, 300});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tags(c.t.AHBout[i]), (std::map<std::string, std::string>{{"FlTri", "jj"}}));
    // With the memory cleared, the tips must come from the new tags. A stale tag would point to
    // the wrong anchor of the open V.
    Oublie();
    AppuiSurHampe(Entre(kC, {260, 300}, 0.2f));
    EXPECT_THAT(c.g.Clic[0], Pres(vers));
    EXPECT_THAT(c.g.Clic[1], Pres(kB));
    EXPECT_THAT(c.g.Clic[2], Pres(kC));
}

// A path that looks like a leader but lacks at least one of the two signs: the tag on the path
// itself, and its place in a label's group of leaders.
struct CasIgnore {
    const char* nom;
    bool tag;        // the path carries "lab"
    bool dansHampes; // ... inside a label's "Hampes" group
};

class AppuiIgnore : public TroisHampes, public ::testing::WithParamInterface<CasIgnore> {};

TEST_P(AppuiIgnore, RienNEstRelu) {
    ai::ArtHandle chemin = nullptr;
    // Inside the real label's group of leaders, or on top of the document with no parent given.
    const ai::PaintOrder ordre =
        GetParam().dansHampes ? ai::PaintOrder::InsideOnTop : ai::PaintOrder::AboveAll;
    ASSERT_EQ(c.s.sAIArt->NewArt(ai::ArtType::Path, ordre,
                                 GetParam().dansHampes ? c.t.AHGroupeTraits : nullptr, &chemin),
              ai::kNoErr);
    // A straight path away from the label's leaders, so the press one unit off its middle, at
    // (450, 401), concerns this path and not theirs.
    const ai::PathSegment segs[] = {{{400, 400}, {400, 400}, {400, 400}, true},
                                    {{500, 400}, {500, 400}, {500, 400}, true}};
    ASSERT_EQ(c.s.sAIPath->SetPathSegmentCount(chemin, 2), ai::kNoErr);
    ASSERT_EQ(c.s.sAIPath->SetPathSegments(chemin, 0, 2, segs), ai::kNoErr);
    if (GetParam().tag) {
        ASSERT_EQ(c.s.sAITag->SetTag(chemin, kTagHampe, ai::kTagString, kValeurTag), ai::kNoErr);
    }
    Oublie();
    // Taken after the path is built and tagged, so any difference afterwards comes from the press.
    const auto revision = Doc().revision();
    AppuiSurHampe({450, 401});

    // The hover flag was set for this press, yet the read-back must still refuse: nothing is taken
    // over, no new label is begun and the document is not written to.
    EXPECT_FALSE(c.g.ModifierTraces);
    EXPECT_EQ(c.g.NombrePointesMultiples, 0);
    EXPECT_EQ(c.t.AHGroupe, nullptr);
    EXPECT_EQ(Doc().revision(), revision);
}

INSTANTIATE_TEST_SUITE_P(Modif, AppuiIgnore,
                         ::testing::Values(CasIgnore{"CheminEtranger", false, false},
                                           CasIgnore{"TagHorsDUnLabel", true, false},
                                           CasIgnore{"SansTagDansHampes", false, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A press on a leader released at once leaves no label collecting tips: the
// next click starts a new label instead of adding a leader to this one.
TEST_F(TroisHampes, ApresUnAppuiSansGlissementLeClicSuivantCommenceUnLabel) {
    // Kept aside because the next click makes c.t describe another label.
    const ai::ArtHandle modifie = c.t.AHGroupe;
    AppuiSurHampe(Entre(kA, kFin, 0.2f));
    ASSERT_EQ(Relache(Entre(kA, kFin, 0.2f)), ai::kNoErr);
    Attend(0.3);
    Clic({400, 400});

    EXPECT_NE(c.t.AHGroupe, modifie);
    EXPECT_EQ(c.g.NombrePointesMultiples, 1);
    // Still text, frame, leaders and marks, with three leaders in the third child: the click added
    // nothing to the label pressed before.
    EXPECT_EQ(Enfants(modifie).size(), 4u);
    EXPECT_EQ(Doc().children(Enfants(modifie)[2]).size(), 3u);
}

} // namespace
