// The annotator's feedback as the host records it, in view pixels, after a
// tracking message found something under the cursor.

#include "tests/survol/banc_survol.h"

#include "Source/OvrettesAnnotations.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Forme = platform::DrawnShape::Kind;

// The current layer's colour, as the feedback shows it.
constexpr ai::RGBColor16 kCouleurCalque{16383, 32767, 49151};

class Annotations : public BancSurvol {
protected:
    void SetUp() override {
        BancSurvol::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the failure has to
        // be looked for here before the suites are used.
        if (HasFatalFailure())
            return;
        ai::LayerHandle calque = nullptr;
        ASSERT_EQ(S().sAILayer->GetCurrentLayer(&calque), ai::kNoErr);
        // These fractions become kCouleurCalque by multiplying by 65535 and dropping the rest:
        // 0.25 gives 16383.75, so 16383; 0.5 gives 32767; 0.75 gives 49151.
        ASSERT_EQ(S().sAILayer->SetLayerColor(calque, 0.25f, 0.5f, 0.75f), ai::kNoErr);
    }

    // The shapes of one kind, in drawing order.
    static std::vector<platform::DrawnShape> DeSorte(const platform::AnnotationDrawing& dessin,
                                                     Forme sorte) {
        std::vector<platform::DrawnShape> formes;
        for (const platform::DrawnShape& f : dessin)
            if (f.kind == sorte)
                formes.push_back(f);
        return formes;
    }
    // Without a value the key is removed, so the code under test meets a missing preference and
    // not a zero.
    void Preference(const char* cle, std::optional<double> valeur) {
        if (valeur)
            ASSERT_EQ(S().sAIPreference->PutRealPreference(nullptr, cle, *valeur), ai::kNoErr);
        else
            S().sAIPreference->RemovePreference(nullptr, cle);
    }
};

TEST_F(Annotations, SansRetourDeMagnetismeRienNEstDessineMaisLaVueEstInvalidee) {
    Droite({0, 0}, {100, 0});
    ASSERT_EQ(Survole({50, 1}), ai::kNoErr);
    // Forgets what the hover itself invalidated, so that the single invalidation counted below
    // comes from what follows.
    hote.annotators().clearInvalidations();
    hote.annotators().setSmartGuides(false);
    EXPECT_THAT(Dessin(), IsEmpty());
    ASSERT_EQ(hote.annotators().invalidations().size(), 1u);
    EXPECT_EQ(hote.annotators().invalidations()[0].rect, VueEntiere());

    // No new hover is made: what was found under the cursor is kept while the guides are off, and
    // the line comes back with them.
    hote.annotators().setSmartGuides(true);
    EXPECT_EQ(DeSorte(Dessin(), Forme::Line).size(), 1u);
}

struct CasSegment {
    const char* nom;
    ai::RealPoint a, b;
    ai::Real largeur;
};

// A line straight along a screen axis is expected 2 pixels wide, a slanted one 3.
const CasSegment kCasSegments[] = {
    {"Horizontal", {-100, 20}, {100, 20}, 2},
    {"Vertical", {20, -100}, {20, 100}, 2},
    {"Oblique", {0, 0}, {100, 60}, 3},
};

class Segment : public Annotations, public ::testing::WithParamInterface<CasSegment> {};

TEST_P(Segment, EpaisseurSelonSonOrientationALEcran) {
    const CasSegment& k = GetParam();
    Droite(k.a, k.b);
    // Hovers the middle of the segment, far from both anchors: (50, 30) for the oblique case. The
    // next check makes sure a segment was found there.
    ASSERT_EQ(Survole({(k.a.h + k.b.h) / 2, (k.a.v + k.b.v) / 2}), ai::kNoErr);
    ASSERT_TRUE(Ctx().survol.SurSegment);
    const auto lignes = DeSorte(Dessin(), Forme::Line);
    ASSERT_EQ(lignes.size(), 1u);
    // The order counts: the line runs from the first anchor to the second, in view pixels.
    EXPECT_THAT(lignes[0].points, ElementsAre(Vue(k.a), Vue(k.b)));
    EXPECT_EQ(lignes[0].lineWidth, k.largeur);
    EXPECT_EQ(lignes[0].color, kCouleurCalque);
}

// The names become part of the test names, so GoogleTest needs them unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Annotations, Segment, ::testing::ValuesIn(kCasSegments),
                         [](const auto& info) { return info.param.nom; });

TEST_F(Annotations, UneAncreEstEncadreeDUnCarre) {
    Droite({10, 10}, {100, 10});
    // The cursor is 1 and 2 units off the anchor, which sets apart a square centred on the anchor
    // from one centred on the cursor.
    ASSERT_EQ(Survole({11, 12}), ai::kNoErr);
    const auto carres = DeSorte(Dessin(), Forme::Rect);
    ASSERT_EQ(carres.size(), 1u);
    const ai::Point v = Vue({10, 10});
    // Two view pixels on each side of the anchor, so a square 4 pixels wide.
    EXPECT_EQ(carres[0].rect, (ai::Rect{v.h - 2, v.v - 2, v.h + 2, v.v + 2}));
    EXPECT_FALSE(carres[0].filled);
    EXPECT_EQ(carres[0].lineWidth, 2);
    EXPECT_EQ(carres[0].color, kCouleurCalque);
}

class Courbe : public Annotations, public ::testing::WithParamInterface<bool> {};

TEST_P(Courbe, LeCheminEntierEstTraceAvecSaFermetureSIlEstFerme) {
    const bool ferme = GetParam();
    const std::vector<ai::PathSegment> s = {
        {{0, 0}, {-10, 20}, {30, 40}, false},
        {{100, 0}, {70, 40}, {110, 40}, false},
        {{100, 100}, {120, 80}, {80, 120}, false},
    };
    Chemin(s, ferme);
    // Lies exactly on the first curve at its halfway point: h is (0 + 3*30 + 3*70 + 100) / 8 = 50
    // and v is (0 + 3*40 + 3*40 + 0) / 8 = 30.
    ASSERT_EQ(Survole({50, 30}), ai::kNoErr);
    ASSERT_TRUE(Ctx().survol.SurBezier);
    const auto courbes = DeSorte(Dessin(), Forme::Beziers);
    ASSERT_EQ(courbes.size(), 1u);
    // A starting anchor, then three points per curve: out of one anchor, into the next, and that
    // next anchor. Three anchors left open make two curves, so 7 points.
    std::vector<ai::Point> attendu = {Vue(s[0].p),   Vue(s[0].out), Vue(s[1].in), Vue(s[1].p),
                                      Vue(s[1].out), Vue(s[2].in),  Vue(s[2].p)};
    // Closing adds a third curve from the last anchor back to the first, which is repeated at the
    // end: 10 points.
    if (ferme)
        attendu.insert(attendu.end(), {Vue(s[2].out), Vue(s[0].in), Vue(s[0].p)});
    EXPECT_EQ(courbes[0].points, attendu);
    EXPECT_FALSE(courbes[0].filled);
    EXPECT_EQ(courbes[0].lineWidth, 1);
    EXPECT_EQ(courbes[0].color, kCouleurCalque);
}

INSTANTIATE_TEST_SUITE_P(Annotations, Courbe, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ferme" : "Ouvert"; });

std::string Repete(const std::string& motif, int fois) {
    std::string s;
    for (int i = 0; i < fois; ++i)
        s += motif;
    return s;
}

// In automatic mode the text expected is avant, variable and apres joined; otherwise it is libre
// alone.
struct CasTexte {
    const char* nom;
    bool automatique;
    std::string avant, variable, apres, libre;
    std::optional<std::string> attendu; // none: not drawn
};

// The limit lies between 254 characters, drawn whole, and 255, not drawn. It applies to the joined
// text too: 100 + 100 + 55 makes 255. Repeating "é" 200 times takes 400 bytes in UTF-8 and is
// still drawn. The arrow, absent from MacRoman, becomes "?", while "è" is kept.
const CasTexte kCasTextes[] = {
    {"Automatique", true, "Fig. ", "12", " b", "libre", "Fig. 12 b"},
    {"Libre", false, "Fig. ", "12", " b", "Voir ici", "Voir ici"},
    {"HorsMacRoman", false, "", "", "", "Flèche → ici", "Flèche ? ici"},
    {"Libre254", false, "", "", "", Repete("x", 254), Repete("x", 254)},
    {"Libre255", false, "", "", "", Repete("x", 255), std::nullopt},
    // Counted in characters, not in bytes of UTF-8.
    {"Accents200", false, "", "", "", Repete("é", 200), Repete("é", 200)},
    {"AutomatiqueTropLong", true, Repete("a", 100), Repete("1", 100), Repete("z", 55), "",
     std::nullopt},
};

class Texte : public Annotations, public ::testing::WithParamInterface<CasTexte> {};

TEST_P(Texte, LeProchainTexteEstEcritACoteDuCurseur) {
    ExigeChampsTexte();
    // A fatal failure in the helper ends only the helper; without this return the fields would be
    // used all the same.
    if (HasFatalFailure())
        return;
    const CasTexte& k = GetParam();
    Contexte& c = Ctx();
    c.p.FlagAuto = k.automatique;
    c.c.GzoneTexteAvant->setStringValue(k.avant);
    c.c.GzoneTexteAuto->setStringValue(k.variable);
    c.c.GzoneTexteApres->setStringValue(k.apres);
    c.c.GzoneTexteLibre->setStringValue(k.libre);
    // The test has put no art in the document, so the hover finds nothing and the text is what
    // remains to draw.
    ASSERT_EQ(Survole({30, -20}), ai::kNoErr);

    const auto textes = DeSorte(Dessin(), Forme::Text);
    // A text that is too long is left out altogether, not cut short.
    if (!k.attendu) {
        EXPECT_THAT(textes, IsEmpty());
        return;
    }
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].text, *k.attendu);
    const ai::Point v = Vue({30, -20});
    // The box is 100 pixels wide and 12 high. It starts 12 pixels to the right of the cursor and
    // spans from 8 pixels before it to 4 past it in v.
    EXPECT_EQ(textes[0].rect, (ai::Rect{v.h + 12, v.v - 8, v.h + 112, v.v + 4}));
    EXPECT_EQ(textes[0].hAlign, ai::kAlignLeft);
    EXPECT_EQ(textes[0].vAlign, ai::kAlignBottom);
    EXPECT_EQ(textes[0].textPreset, ai::kAnnotatorTextSmall);
}

INSTANTIATE_TEST_SUITE_P(Annotations, Texte, ::testing::ValuesIn(kCasTextes),
                         [](const auto& info) { return info.param.nom; });

struct CasSnap {
    const char* nom;
    std::optional<double> rouge, vert, bleu;
    ai::RGBColor16 attendu;
};

// Each component is read on its own: a missing one counts as 0 and leaves the others alone. Values
// are held to 0..1, so 2.0 gives 65535 and -1.0 gives 0, then scaled with the fraction dropped:
// 0.5 gives 32767.
const CasSnap kCasSnap[] = {
    {"Preferences", 0.5, 0.25, 1.0, {32767, 16383, 65535}},
    {"Absentes", std::nullopt, std::nullopt, std::nullopt, {0, 0, 0}},
    {"UneAbsente", 1.0, std::nullopt, 0.5, {65535, 0, 32767}},
    {"HorsDeLIntervalle", 2.0, -1.0, 0.0, {65535, 0, 0}},
};

class CouleurSnapTexte : public Annotations, public ::testing::WithParamInterface<CasSnap> {};

TEST_P(CouleurSnapTexte, VientDesPreferencesDeLHote) {
    ExigeChampsTexte();
    if (HasFatalFailure())
        return;
    const CasSnap& k = GetParam();
    // All three keys are set or removed, so no component depends on what the preferences held
    // before.
    Preference(kPrefSnapRouge, k.rouge);
    Preference(kPrefSnapVert, k.vert);
    Preference(kPrefSnapBleu, k.bleu);
    Ctx().p.FlagAuto = false;
    Ctx().c.GzoneTexteLibre->setStringValue("A");
    ASSERT_EQ(Survole({30, -20}), ai::kNoErr);
    const auto textes = DeSorte(Dessin(), Forme::Text);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].color, k.attendu);
}

INSTANTIATE_TEST_SUITE_P(Annotations, CouleurSnapTexte, ::testing::ValuesIn(kCasSnap),
                         [](const auto& info) { return info.param.nom; });

TEST_F(Annotations, LInvalidationDeLHoteEstReprise) {
    const ai::Rect zone{10, 20, 30, 40};
    // Nothing has been hovered yet, so this is the only invalidation recorded. The zone must come
    // back exactly as given, not widened to the whole view.
    ASSERT_EQ(hote.annotators().invalidate(platform::DocumentSuites::mainView(), zone), ai::kNoErr);
    ASSERT_EQ(hote.annotators().invalidations().size(), 1u);
    EXPECT_EQ(hote.annotators().invalidations()[0].rect, zone);
}

} // namespace
