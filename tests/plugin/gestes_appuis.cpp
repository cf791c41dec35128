// The tool's gestures on a fresh context: presses, drag events and releases
// timed on the host's virtual clock, with their modifiers.

#include "Source/OvrettesGroupes.h"
#include "Source/Utilitaires.h"
#include "platform/document/DocumentSuites.h"
#include "platform/shell/Panels.h"
#include "tests/plugin/gestes_banc.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Replays mouse gestures on a tool context and checks the leaders, panel fields and sounds they
// leave. Quick presses add leaders to the label in progress; the first drag that is accepted ends
// it and brings the oblique leaders together at the cursor. Tests move the clock between press and
// drag, because a drag that comes too soon is ignored, and before a release to make a long press.
// State passes from one event to the next through the shared context, where some tests write by
// hand what hover detection or a read-back would have left.
constexpr float kTol = 1e-3f;

MATCHER_P(Pres, p, "") {
    // Both coordinates are compared separately, with room for float rounding.
    return std::abs(arg.h - p.h) < 1e-3f && std::abs(arg.v - p.v) < 1e-3f;
}

class Gestes : public BancGestes {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the values below have the last word. Type 0 means
        // oblique leaders and shape 0 a label without a frame.
        BancGestes::SetUp();
        c.p.CalqueSepareDefaut = false;
        c.p.SonDefaut = true;
        c.p.TypeHampes = 0;
        c.p.NumeroOvr = 0;
    }
    // A leader's last vertex is its label end. The path is empty until a drag has drawn it, and
    // back() on an empty vector is undefined, so call this only after an accepted drag.
    ai::RealPoint Fin(int hampe) { return Sommets(c.t.AHHampe[hampe]).back(); }
    ai::RealPoint Polaire(ai::RealPoint o, double longueur, double degres) {
        // Computed in double and narrowed at the end: 100 at 50° from (100,100) gives about
        // (164.28, 176.60).
        const double a = degres * ai::kPi / 180;
        return {static_cast<float>(o.h + longueur * std::cos(a)),
                static_cast<float>(o.v + longueur * std::sin(a))};
    }
};

TEST_F(Gestes, DeuxClicsPuisUnGlissementDessinentDeuxHampes) {
    Clic({100, 100});
    EXPECT_EQ(c.g.NombrePointesMultiples, 1);
    EXPECT_FALSE(c.g.PointesMultiplesTerminees);
    ASSERT_EQ(Appui({200, 100}), ai::kNoErr);
    EXPECT_EQ(c.g.NombrePointesMultiples, 2);
    // The first leader of a label and the next one have different sounds, which tells them apart
    // in the journal.
    EXPECT_THAT(Journal(), ElementsAre("son Pop.aiff", "son Tink.aiff"));
    EXPECT_THAT(Sommets(c.t.AHHampe[0]), IsEmpty()); // nothing drawn before the drag

    Attend(0.2);
    ASSERT_EQ(Glisse({150, 250}), ai::kNoErr);
    EXPECT_TRUE(c.g.PointesMultiplesTerminees);
    // Both leaders end at the cursor, though they start from different presses.
    EXPECT_THAT(Fin(0), Pres(ai::RealPoint{150, 250}));
    EXPECT_THAT(Fin(1), Pres(ai::RealPoint{150, 250}));
    EXPECT_THAT(Labels(), ElementsAre(platform::toArtId(c.t.AHGroupe)));
}

struct CasDelai {
    // Clock time between the press and the drag.
    double delai;
    bool prisEnCompte;
};

class Delai : public Gestes, public ::testing::WithParamInterface<CasDelai> {};

TEST_P(Delai, UnGlissementTropTotEstIgnore) {
    ASSERT_EQ(Appui({100, 100}), ai::kNoErr);
    Attend(GetParam().delai);
    // A drag that comes too soon is not an error: it returns kNoErr and draws nothing.
    ASSERT_EQ(Glisse({150, 150}), ai::kNoErr);
    EXPECT_EQ(c.g.PointesMultiplesTerminees, GetParam().prisEnCompte);
    EXPECT_EQ(Sommets(c.t.AHHampe[0]).empty(), !GetParam().prisEnCompte);
}

// The limit itself counts: at exactly 0.1 the drag is accepted.
INSTANTIATE_TEST_SUITE_P(Gestes, Delai,
                         ::testing::Values(CasDelai{0.05, false}, CasDelai{0.1, true},
                                           CasDelai{0.6, true}));

TEST_F(Gestes, MajusculeContraintA45DegresSansChangerLaLongueur) {
    Clic({100, 100});
    ASSERT_EQ(Appui({200, 100}), ai::kNoErr);
    Attend(0.2);
    // The cursor lies 100 points from the first press at 50°, off any multiple of 45°, so the
    // constraint has something to correct.
    ASSERT_EQ(Glisse(Polaire({100, 100}, 100, 50), ai::kModifierShift), ai::kNoErr);
    EXPECT_EQ(std::fmod(c.p.AngleHampe[0], 45.f), 0.f) << c.p.AngleHampe[0];
    EXPECT_NEAR(c.p.LongueurHampe[0], 100, kTol);
    // The other leader aims at the constrained end.
    const ai::RealPoint fin = Polaire({100, 100}, 100, c.p.AngleHampe[0]);
    EXPECT_THAT(c.g.PositionCurseur, Pres(fin));
    EXPECT_NEAR(c.p.LongueurHampe[1], std::hypot(fin.h - 200, fin.v - 100), kTol);
}

struct CasControle {
    ai::int32 type;
    ai::int32 touches;
    // Expected sign of the attachment length: −1 when Control reverses it.
    double signe;
};

class Controle : public Gestes, public ::testing::WithParamInterface<CasControle> {};

TEST_P(Controle, InverseLAttacheDesHampesObliquesSeulement) {
    c.p.TypeHampes = GetParam().type;
    // The length is taken from the text of the panel's field, so it is set there and not in the
    // context.
    Vue("PANzoneAttache").setStringValue("5 mm");
    ASSERT_EQ(Appui({100, 100}), ai::kNoErr);
    Attend(0.2);
    ASSERT_EQ(Glisse({180, 160}, GetParam().touches), ai::kNoErr);
    // 5 mm is 14.17 points. Only this value takes the sign; the one checked next keeps the panel's
    // length as it is, so a reversal does not build on an earlier one.
    EXPECT_NEAR(c.p.LongueurAttache, GetParam().signe * 5 * 72 / 25.4, 1e-9);
    EXPECT_NEAR(c.g.LongueurAttacheEnCours, 5 * 72 / 25.4, 1e-9);
}

// Control acts on type 0 alone; types 1 and 2 keep a positive length even with the key held.
INSTANTIATE_TEST_SUITE_P(Gestes, Controle,
                         ::testing::Values(CasControle{0, ai::kModifierControl, -1},
                                           CasControle{0, 0, 1},
                                           CasControle{1, ai::kModifierControl, 1},
                                           CasControle{2, ai::kModifierControl, 1}));

TEST_F(Gestes, OptionPlaceLaPointeAuMilieuDuSegment) {
    // What hover detection left: the cursor on the straight segment (0,0)–(100,0).
    c.survol.SurSegment = true;
    c.survol.Provis = {0, 0};
    c.survol.Provis2 = {100, 0};
    ASSERT_EQ(Appui({30, 0}), ai::kNoErr);
    Attend(0.2);
    ASSERT_EQ(Glisse({80, 90}, ai::kModifierOption), ai::kNoErr);
    // Midway between 0 and 100, wherever on the segment the press fell.
    EXPECT_THAT(c.g.Clic[0], Pres(ai::RealPoint{50, 0}));
    // Releasing Option brings the tip back to (30,0), so the pressed point must be kept apart from
    // the midpoint. No new wait is needed, as the delay runs from the press.
    ASSERT_EQ(Glisse({80, 90}), ai::kNoErr);
    EXPECT_THAT(c.g.Clic[0], Pres(ai::RealPoint{30, 0}));
}

TEST_F(Gestes, OptionSansSegmentGardeLeClic) {
    ASSERT_EQ(Appui({30, 0}), ai::kNoErr);
    Attend(0.2);
    // Nothing marked a segment under the cursor, so Option has no midpoint to offer.
    ASSERT_EQ(Glisse({80, 90}, ai::kModifierOption), ai::kNoErr);
    EXPECT_THAT(c.g.Clic[0], Pres(ai::RealPoint{30, 0}));
}

TEST_F(Gestes, LAppuiPrendLePointDAccrochage) {
    ai::ArtHandle chemin = nullptr;
    ASSERT_EQ(c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &chemin),
              ai::kNoErr);
    // Both handles sit on their anchor, which makes the segment straight.
    const ai::PathSegment segs[] = {{{100, 100}, {100, 100}, {100, 100}, true},
                                    {{300, 100}, {300, 100}, {300, 100}, true}};
    ASSERT_EQ(c.s.sAIPath->SetPathSegmentCount(chemin, 2), ai::kNoErr);
    ASSERT_EQ(c.s.sAIPath->SetPathSegments(chemin, 0, 2, segs), ai::kNoErr);
    c.p.DistanceMagnetisme = 8;
    // 4 across and 3 up from the first anchor is a distance of 5, within the 8 allowed.
    ASSERT_EQ(Appui({104, 103}), ai::kNoErr);
    EXPECT_THAT(c.g.Clic[0], Pres(ai::RealPoint{100, 100}));
    EXPECT_THAT(c.g.AncienClic, Pres(ai::RealPoint{100, 100}));
    // Only the tip snaps; the cursor position stays where the mouse really is.
    EXPECT_THAT(c.g.PositionCurseur, Pres(ai::RealPoint{104, 103}));
}

struct CasLong {
    const char* nom;
    ai::int32 type;
    // Clock time that passes just before the release, after the drag if there is one.
    double attente;
    bool glisse;
    // Whether the release must count as a long press.
    bool long_;
};

class AppuiLong : public Gestes, public ::testing::WithParamInterface<CasLong> {};

TEST_P(AppuiLong, DonneLaLongueurEtLAngleDuPanneau) {
    const CasLong& cas = GetParam();
    c.p.TypeHampes = cas.type;
    Vue("PANzoneLongueurHampe").setStringValue("25,5 mm");
    Vue("PANzoneAngleHampe").setStringValue("60 °");
    Clic({100, 100});
    ASSERT_EQ(Appui({200, 100}), ai::kNoErr);
    // Marker values, unlike anything the panel or the gesture would give, to show whether the
    // release wrote over them.
    c.p.LongueurHampe[0] = 7; // what was there before
    c.p.AngleHampe[0] = 7;
    if (cas.glisse) {
        Attend(0.2);
        ASSERT_EQ(Glisse({200, 300}), ai::kNoErr);
    }
    Attend(cas.attente);
    ASSERT_EQ(Relache({200, 300}), ai::kNoErr);

    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "son Bruit.aiff"), cas.long_ ? 1 : 0);
    if (!cas.long_) {
        // After a drag the length is the drag's own, so the marker can be checked only without
        // one.
        if (!cas.glisse) {
            EXPECT_EQ(c.p.LongueurHampe[0], 7);
            EXPECT_FALSE(c.g.PointesMultiplesTerminees);
        }
        return;
    }
    EXPECT_TRUE(c.g.PointesMultiplesTerminees);
    // 25.5 mm is 72.28 points. At 60° from (100,100) the leader ends near (136.14, 162.60); the
    // release point (200,300) plays no part.
    EXPECT_NEAR(c.p.LongueurHampe[0], 25.5 * 2.8346457, kTol);
    EXPECT_NEAR(c.p.AngleHampe[0], 60, kTol);
    // Drawn at once, the other leader aiming at the first one's end.
    const ai::RealPoint fin = Polaire({100, 100}, 25.5 * 2.8346457, 60);
    EXPECT_THAT(Fin(0), Pres(fin));
    EXPECT_THAT(Fin(1), Pres(fin));
    EXPECT_NEAR(c.p.LongueurHampe[1], std::hypot(fin.h - 200, fin.v - 100), kTol);
}

// The limit lies above 0.9 and no higher than 1.5. Horizontal and vertical leaders have no long
// press, and an accepted drag cancels it.
INSTANTIATE_TEST_SUITE_P(Gestes, AppuiLong,
                         ::testing::Values(CasLong{"Oblique", 0, 1.5, false, true},
                                           CasLong{"Horizontal", 1, 1.5, false, false},
                                           CasLong{"Vertical", 2, 1.5, false, false},
                                           CasLong{"TropCourt", 0, 0.9, false, false},
                                           CasLong{"ApresUnGlissement", 0, 1.5, true, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasAffichage {
    char separateur;
    const char* longueur;
};

class Affichage : public Gestes, public ::testing::WithParamInterface<CasAffichage> {};

TEST_P(Affichage, LongueurEtAngleDeLaPremiereHampe) {
    c.p.VirguleOuPoint = GetParam().separateur;
    ASSERT_EQ(Appui({0, 0}), ai::kNoErr);
    Attend(0.2);
    // Built from the length in millimetres, so the field must give back 12.5 after the trip
    // through points, without a trailing zero.
    ASSERT_EQ(Glisse(Polaire({0, 0}, 12.5 * 2.8346457, 45)), ai::kNoErr);
    EXPECT_EQ(Vue("PANzoneLongueurHampe").stringValue(), GetParam().longueur);
    EXPECT_EQ(Vue("PANzoneAngleHampe").stringValue(), "45 °");
}

INSTANTIATE_TEST_SUITE_P(Gestes, Affichage,
                         ::testing::Values(CasAffichage{',', "12,5 mm"},
                                           CasAffichage{'.', "12.5 mm"}));

TEST_F(Gestes, LesHampesHorizontalesLaissentLAngleAffiche) {
    c.p.TypeHampes = 1;
    ASSERT_EQ(Appui({0, 0}), ai::kNoErr);
    Attend(0.2);
    // Only the horizontal part counts: 30 points is 10.58 mm, while the cursor is 50 points away.
    // The angle field keeps its earlier text and does not take the cursor's 53°.
    ASSERT_EQ(Glisse({30, 40}), ai::kNoErr);
    EXPECT_EQ(Vue("PANzoneAngleHampe").stringValue(), "30 °");
    EXPECT_EQ(Vue("PANzoneLongueurHampe").stringValue(), "10,58 mm");
}

TEST_F(Gestes, CommandeDeplaceLeTexteSansRedessiner) {
    ASSERT_EQ(Appui({100, 100}), ai::kNoErr);
    Attend(0.2);
    ASSERT_EQ(Glisse({200, 150}), ai::kNoErr);
    // A copy of the vertices, since the second drag must leave them exactly equal.
    const std::vector<ai::RealPoint> avant = Sommets(c.t.AHHampe[0]);
    ASSERT_EQ(Glisse({300, 320}, ai::kModifierCommand), ai::kNoErr);
    EXPECT_THAT(Doc().text(platform::toArtId(c.t.AHTexte)).anchor, Pres(ai::RealPoint{300, 320}));
    EXPECT_EQ(Sommets(c.t.AHHampe[0]), avant);
}

TEST_F(Gestes, OptionMontreOuCacheLePanneauEtRienDautre) {
    // Option toggles this panel, so the context needs one before the presses.
    ASSERT_EQ(c.s.sAIPanel->Create(c.coque.Plugin, "P", "P", {240, 175}, nullptr, nullptr,
                                   &c.coque.PanneauRef),
              ai::kNoErr);
    // Leaves a label in progress, whose count of one must survive both Option presses.
    Clic({100, 100});
    const auto revision = Doc().revision();
    ASSERT_EQ(Appui({200, 200}, ai::kModifierOption), ai::kNoErr);
    EXPECT_TRUE(hote.panels().panel(c.coque.PanneauRef)->shown);
    // The same press again hides the panel: it is a toggle, with no release needed in between.
    ASSERT_EQ(Appui({200, 200}, ai::kModifierOption), ai::kNoErr);
    EXPECT_FALSE(hote.panels().panel(c.coque.PanneauRef)->shown);
    EXPECT_EQ(Doc().revision(), revision);
    EXPECT_EQ(c.g.NombrePointesMultiples, 1);
}

struct CasForme {
    ai::int32 avant, apres;
    // Its sign picks which of the three rectangle buttons is visible: plus above zero, minus
    // below, plain at zero.
    double radius;
    const char* bouton; // the one in state 0
};

class Forme : public Gestes, public ::testing::WithParamInterface<CasForme> {};

TEST_P(Forme, MajusculeChangeLaFormeSuivante) {
    const CasForme& cas = GetParam();
    c.p.NumeroOvr = cas.avant;
    c.p.Radius = cas.radius;
    const auto revision = Doc().revision();
    ASSERT_EQ(Appui({100, 100}, ai::kModifierShift), ai::kNoErr);
    EXPECT_EQ(c.p.NumeroOvr, cas.apres);
    // A press that changes the shape starts no label, so the next press begins a new one.
    EXPECT_TRUE(c.g.PointesMultiplesTerminees);
    EXPECT_EQ(Doc().revision(), revision);
    for (const char* b : {"PANOvrSans", "PANOvrRect", "PANOvrRectPlus", "PANOvrRectMoins",
                          "PANOvrCercle", "PANOvrTriangle", "PANOvrTrapeze", "PANOvrEditable"})
        EXPECT_EQ(Vue(b).state(), std::string(b) == cas.bouton ? 0 : 1) << b;
    // The visible rectangle follows the radius whatever the shape: in the case going from 1 to 2
    // with radius 3, the circle is selected and PANOvrRectPlus is still the one shown.
    const char* rectangle = cas.radius > 0   ? "PANOvrRectPlus"
                            : cas.radius < 0 ? "PANOvrRectMoins"
                                             : "PANOvrRect";
    for (const char* b : {"PANOvrRect", "PANOvrRectPlus", "PANOvrRectMoins"})
        EXPECT_EQ(Vue(b).isHidden(), std::string(b) != rectangle) << b;
    // The triangle stays hidden and the trapeze shown in every case; shape 3 selects the trapeze.
    EXPECT_TRUE(Vue("PANOvrTriangle").isHidden());
    EXPECT_FALSE(Vue("PANOvrTrapeze").isHidden());
}

// The shape goes up by one and wraps from 4 to 0.
INSTANTIATE_TEST_SUITE_P(
    Gestes, Forme,
    ::testing::Values(CasForme{0, 1, -1, "PANOvrRectMoins"}, CasForme{0, 1, 0, "PANOvrRect"},
                      CasForme{1, 2, 3, "PANOvrCercle"}, CasForme{2, 3, 0, "PANOvrTrapeze"},
                      CasForme{3, 4, 0, "PANOvrEditable"}, CasForme{4, 0, 2, "PANOvrSans"}));

// A label holds 30 leaders: a 31st quick press is refused, and its drag
// finishes the label with the 30 it has.
TEST_F(Gestes, TrenteEtUniemeAppui) {
    for (int i = 0; i < 30; ++i)
        Clic({10.f * i, 0});
    ASSERT_EQ(c.g.NombrePointesMultiples, 30);
    // Both readings are taken with the label full, so any sound or art added by the refused press
    // would show.
    const std::size_t sons = Journal().size();
    const auto revision = Doc().revision();

    ASSERT_EQ(Appui({500, 0}), ai::kNoErr);
    EXPECT_EQ(c.g.NombrePointesMultiples, 30);
    EXPECT_FALSE(c.g.PointesMultiplesTerminees);
    EXPECT_EQ(Doc().revision(), revision);
    EXPECT_EQ(Journal().size(), sons);
    EXPECT_EQ(Enfants(c.t.AHGroupeTraits).size(), 30u);

    Attend(0.2);
    ASSERT_EQ(Glisse({150, 200}), ai::kNoErr);
    EXPECT_TRUE(c.g.PointesMultiplesTerminees);
    // The refused press at (500,0) has no leader of its own, but its drag still sets the end of
    // the 30 others.
    for (int i = 0; i < 30; ++i)
        EXPECT_THAT(Fin(i), Pres(ai::RealPoint{150, 200})) << i;
    ASSERT_EQ(Relache({150, 200}), ai::kNoErr);

    // Kept to show that the next press opens another group and does not extend the finished label.
    const ai::ArtHandle premier = c.t.AHGroupe;
    Clic({600, 0});
    EXPECT_EQ(c.g.NombrePointesMultiples, 1);
    EXPECT_NE(c.t.AHGroupe, premier);
}

TEST_F(Gestes, UneErreurDuTestDAccrochageArreteLAppui) {
    // Without a document the snapping test fails, and the press returns that error before it
    // counts a leader.
    hote.documentSuites().setDocument(nullptr);
    EXPECT_EQ(Appui({100, 100}), ai::kNoSuchObjectErr);
    EXPECT_EQ(c.g.NombrePointesMultiples, 0);
    Attend(0.2);
    // With no leader counted, the drag and release that follow do nothing and report success.
    EXPECT_EQ(Glisse({150, 150}), ai::kNoErr);
    // Longer than a long press needs, so the silence checked below covers that sound too.
    Attend(2);
    EXPECT_EQ(Relache({150, 150}), ai::kNoErr);
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Gestes, SansSonDefautRienNeSonne) {
    c.p.SonDefaut = false;
    Clic({100, 100});
    ASSERT_EQ(Appui({200, 100}), ai::kNoErr);
    // Long enough for a long press: with sounds on, this sequence would play all three, one for
    // each press and one for the release.
    Attend(1.5);
    ASSERT_EQ(Relache({200, 100}), ai::kNoErr);
    EXPECT_THAT(Journal(), IsEmpty());
}

// A press on a label's leader, and the label as its read-back leaves it:
// here the label just drawn.
class Modification : public Gestes {
protected:
    void SetUp() override {
        Gestes::SetUp();
        c.p.Zoom = 150; // with arrowheads, so that the read-back keeps "Pointes"
        Clic({100, 100});
        ASSERT_EQ(Appui({200, 100}), ai::kNoErr);
        Attend(0.2);
        ASSERT_EQ(Glisse({150, 250}), ai::kNoErr);
        ASSERT_EQ(Relache({150, 250}), ai::kNoErr);
        Attend(0.5);
        // Set before the press, which reads it to choose between changing a label and starting
        // one.
        c.survol.SurModif = true; // hover detection found a leader under the cursor
        // Raised so that a test can see the press clear it.
        c.g.CalculerFuturTexte = true;
        // Read once the label is drawn and before the press, so a difference can only come from
        // what follows.
        revision_ = Doc().revision();
        ASSERT_EQ(Appui({120, 150}), ai::kNoErr);
        c.g.NombrePointesMultiples = 2; // as the read-back counts the label's leaders
    }
    std::uint64_t revision_ = 0;
};

TEST_F(Modification, LAppuiNAjouteRien) {
    EXPECT_TRUE(c.g.ModifierTraces);
    EXPECT_FALSE(c.g.CalculerFuturTexte);
    EXPECT_EQ(Doc().revision(), revision_);
}

TEST_F(Modification, ToutesLesHampesSuiventLeCurseur) {
    c.g.ModifierToutesHampes = true;
    Attend(0.2);
    ASSERT_EQ(Glisse({300, 200}), ai::kNoErr);
    // From (100,100) to (300,200): 223.61 points at 26.57°. The second leader, from (200,100),
    // gets its own angle, 45°.
    EXPECT_NEAR(c.p.LongueurHampe[0], std::hypot(200.f, 100.f), kTol);
    EXPECT_NEAR(c.p.AngleHampe[0], std::atan2(100., 200.) * 180 / ai::kPi, kTol);
    EXPECT_NEAR(c.p.AngleHampe[1], 45, kTol);
    EXPECT_THAT(Fin(0), Pres(ai::RealPoint{300, 200}));
    EXPECT_THAT(Fin(1), Pres(ai::RealPoint{300, 200}));
}

TEST_F(Modification, LaPointeDUneHampeSuitLeCurseur) {
    // Counted from zero: this is the leader pressed at (200,100).
    c.g.NumHampeAMod = 1;
    Attend(0.2);
    ASSERT_EQ(Glisse({250, 50}), ai::kNoErr);
    EXPECT_THAT(c.g.Clic[1], Pres(ai::RealPoint{250, 50}));
    EXPECT_THAT(c.g.Clic[0], Pres(ai::RealPoint{100, 100}));
    // From the new tip to the label's elbow, where leader 1 ends.
    EXPECT_NEAR(c.p.AngleHampe[1], std::atan2(200., -100.) * 180 / ai::kPi, kTol);
    EXPECT_NEAR(c.p.LongueurHampe[1], std::hypot(100.f, 200.f), kTol);
    EXPECT_THAT(Fin(1), Pres(ai::RealPoint{150, 250}));
}

struct CasTexteAuto {
    bool calculer, automatique;
    const char* apres;
};

class TexteAutomatique : public Gestes, public ::testing::WithParamInterface<CasTexteAuto> {};

TEST_P(TexteAutomatique, AvanceApresUnLabelTermine) {
    c.p.FlagAuto = GetParam().automatique;
    c.p.IncrementNbr = 1;
    Vue("PANzoneAttache").setStringValue("5 mm");
    ASSERT_EQ(Appui({100, 100}), ai::kNoErr);
    // Set after the press, because a press can clear this flag.
    c.g.CalculerFuturTexte = GetParam().calculer; // as the last tracking message left it
    Attend(0.2);
    ASSERT_EQ(Glisse({150, 150}, ai::kModifierControl), ai::kNoErr);
    // A negative length is needed here, or the sign check at the end would prove nothing.
    ASSERT_LT(c.p.LongueurAttache, 0);
    ASSERT_EQ(Relache({150, 150}), ai::kNoErr);
    EXPECT_EQ(Vue("PANzoneTexteAuto").stringValue(), GetParam().apres);
    // The length turns positive again along with the advance of the number; the other cases leave
    // its sign unchecked.
    if (std::string(GetParam().apres) == "2") {
        EXPECT_GT(c.p.LongueurAttache, 0);
    }
}

// The number advances from 1 to 2 only with both flags set; either one alone leaves it.
INSTANTIATE_TEST_SUITE_P(Gestes, TexteAutomatique,
                         ::testing::Values(CasTexteAuto{true, true, "2"},
                                           CasTexteAuto{false, true, "1"},
                                           CasTexteAuto{true, false, "1"}));

} // namespace
