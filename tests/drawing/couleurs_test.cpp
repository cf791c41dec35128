// The label colours: host colours, path styles and screen previews.

#include "Source/Couleurs.h"
#include "platform/document/Document.h"
#include "tests/support/HoteDeTest.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Canaux = std::array<double, kNbCanaux>;

// The tag and the member it selects are set together, because ExpectCouleur compares only the
// member that the tag names. Levels here run from 0 to 1 while the parameters hold percentages, so
// a stored 40 pairs with Gris(0.4f).
ai::Color Gris(float g) {
    ai::Color c;
    c.kind = ai::ColorTag::Gray;
    c.g.gray = g;
    return c;
}

// Parameters hold these channels from 0 to 255, so a stored 220 is expected as 220.f / 255. The
// division is written out in float to keep the expected value as close as the comparison needs.
ai::Color RVB(float r, float g, float b) {
    ai::Color c;
    c.kind = ai::ColorTag::Three;
    c.rgb = {r, g, b};
    return c;
}

// Stored inks are percentages: 43 and 95 become 0.43f and 0.95f.
ai::Color CMJN(float cy, float m, float y, float k) {
    ai::Color c;
    c.kind = ai::ColorTag::Four;
    c.f = {cy, m, y, k};
    return c;
}

// The tag is checked first, since the channels of two different kinds can't be compared. A failed
// ASSERT leaves only this helper, so the calling test carries on with its next check.
// EXPECT_FLOAT_EQ leaves room for the last-bit rounding of divisions such as 40 / 100.
void ExpectCouleur(const ai::Color& lu, const ai::Color& attendu) {
    ASSERT_EQ(lu.kind, attendu.kind);
    switch (lu.kind) {
    case ai::ColorTag::Gray:
        EXPECT_FLOAT_EQ(lu.g.gray, attendu.g.gray);
        break;
    case ai::ColorTag::Three:
        EXPECT_FLOAT_EQ(lu.rgb.red, attendu.rgb.red);
        EXPECT_FLOAT_EQ(lu.rgb.green, attendu.rgb.green);
        EXPECT_FLOAT_EQ(lu.rgb.blue, attendu.rgb.blue);
        break;
    case ai::ColorTag::Four:
        EXPECT_FLOAT_EQ(lu.f.cyan, attendu.f.cyan);
        EXPECT_FLOAT_EQ(lu.f.magenta, attendu.f.magenta);
        EXPECT_FLOAT_EQ(lu.f.yellow, attendu.f.yellow);
        EXPECT_FLOAT_EQ(lu.f.black, attendu.f.black);
        break;
    case ai::ColorTag::None:
        break;
    }
}

// The channels come out of divisions and get a small tolerance. Alpha is compared exactly, because
// it should arrive as it was passed in.
void ExpectApercu(const ui::Color& lu, const ui::Color& attendu) {
    EXPECT_NEAR(lu.red, attendu.red, 1e-6);
    EXPECT_NEAR(lu.green, attendu.green, 1e-6);
    EXPECT_NEAR(lu.blue, attendu.blue, 1e-6);
    EXPECT_EQ(lu.alpha, attendu.alpha);
}

// Gives each test a started host and a context whose three targets already hold the factory
// colours, with the styles built from them. Tests then change c.p and call the update routine they
// are about.
class Couleurs : public ::testing::Test {
protected:
    void SetUp() override {
        // The host comes first: InitStylesOvrettes below starts from the current path style of its
        // document.
        hote.Demarrer(c);
        // The factory colours.
        Fixe(kCibleContour, kTypeRVB, {0, 220, 0, 255, 43, 95, 0, 0});
        // Slots run grey, red, green, blue, cyan, magenta, yellow, black. With the RVB type only
        // 255, 255, 200 count here; the inks 0, 18, 10, 1 stay stored until the type changes.
        Fixe(kCibleFond, kTypeRVB, {0, 255, 255, 200, 0, 18, 10, 1});
        Fixe(kCibleTexte, kTypeRVB, {0, 0, 120, 0, 23, 97, 4, 0});
        // Set before the styles are computed, because without a fill the fill colour is not
        // refreshed and the tests would start from another one.
        c.p.AvecFond = true;
        // The styles are first taken from the host, then RecalculeCouleurs puts the target colours
        // into them.
        InitStylesOvrettes(c);
        RecalculeCouleurs(c);
    }

    // Writes the type and all eight channels, including those the type doesn't use. Only c.p
    // changes: styles and c.t.CouleurTexte keep their old colours until a routine that computes
    // them is called.
    void Fixe(int cible, ai::int32 type, const Canaux& canaux, bool provisoire = false) {
        const ChampsCouleur& champs = ChampsCible(cible, provisoire);
        c.p.*champs.type = type;
        for (int i = 0; i < kNbCanaux; ++i)
            c.p.*champs.canaux[i] = canaux[static_cast<size_t>(i)];
    }

    HoteDeTest hote;
    Contexte c;
};

// Each target's fields, named one by one, against the table every routine reads.
TEST_F(Couleurs, ChampsDesCibles) {
    Parametres& p = c.p;
    // Holds addresses rather than values, so two swapped fields show even when they contain the
    // same number.
    struct Cas {
        int cible;
        bool provisoire;
        ai::int32* type;
        std::array<double*, kNbCanaux> canaux;
    };
    // Three targets, current and provisional, with one type and eight channels each: 54 addresses
    // in all. The text's black is named NoirTexteCMJN, in another word order than NoirCMJNContour
    // and NoirCMJNFond.
    const Cas cas[] = {
        {kCibleContour,
         false,
         &p.TypeCouleurContours,
         {&p.GrisContour, &p.RougeContour, &p.VertContour, &p.BleuContour, &p.CyanContour,
          &p.MagentaContour, &p.JauneContour, &p.NoirCMJNContour}},
        {kCibleFond,
         false,
         &p.TypeCouleurFonds,
         {&p.GrisFond, &p.RougeFond, &p.VertFond, &p.BleuFond, &p.CyanFond, &p.MagentaFond,
          &p.JauneFond, &p.NoirCMJNFond}},
        {kCibleTexte,
         false,
         &p.TypeCouleurTexte,
         {&p.GrisTexte, &p.RougeTexte, &p.VertTexte, &p.BleuTexte, &p.CyanTexte, &p.MagentaTexte,
          &p.JauneTexte, &p.NoirTexteCMJN}},
        {kCibleContour,
         true,
         &p.TypeCouleurContoursProv,
         {&p.GrisContourProv, &p.RougeContourProv, &p.VertContourProv, &p.BleuContourProv,
          &p.CyanContourProv, &p.MagentaContourProv, &p.JauneContourProv, &p.NoirCMJNContourProv}},
        {kCibleFond,
         true,
         &p.TypeCouleurFondsProv,
         {&p.GrisFondProv, &p.RougeFondProv, &p.VertFondProv, &p.BleuFondProv, &p.CyanFondProv,
          &p.MagentaFondProv, &p.JauneFondProv, &p.NoirCMJNFondProv}},
        {kCibleTexte,
         true,
         &p.TypeCouleurTexteProv,
         {&p.GrisTexteProv, &p.RougeTexteProv, &p.VertTexteProv, &p.BleuTexteProv, &p.CyanTexteProv,
          &p.MagentaTexteProv, &p.JauneTexteProv, &p.NoirTexteCMJNProv}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "cible " << k.cible << " prov " << k.provisoire);
        const ChampsCouleur& champs = ChampsCible(k.cible, k.provisoire);
        // Applying the member pointer to p gives the field itself, and its address identifies it.
        EXPECT_EQ(&(p.*champs.type), k.type);
        for (int i = 0; i < kNbCanaux; ++i)
            EXPECT_EQ(&(p.*champs.canaux[i]), k.canaux[static_cast<size_t>(i)]) << "canal " << i;
    }
}

struct CasHote {
    const char* nom;
    ai::int32 type;
    Canaux canaux;
    ai::Color attendu;
};

// The 9s fill the channels that the type must ignore. Reading one by mistake would give a value
// such as 0.09 or 9 / 255, which no expected colour contains. Grey keeps its direction here, 100
// giving 1, unlike in the screen previews.
const CasHote kCasHote[] = {
    {"gris 0", kTypeGris, {0, 9, 9, 9, 9, 9, 9, 9}, Gris(0)},
    {"gris 100", kTypeGris, {100, 9, 9, 9, 9, 9, 9, 9}, Gris(1)},
    {"gris 40", kTypeGris, {40, 9, 9, 9, 9, 9, 9, 9}, Gris(0.4f)},
    {"rouge", kTypeRVB, {9, 255, 0, 0, 9, 9, 9, 9}, RVB(1, 0, 0)},
    {"RVB usine", kTypeRVB, {9, 220, 0, 255, 9, 9, 9, 9}, RVB(220.f / 255, 0, 1)},
    {"CMJN", kTypeCMJN, {9, 9, 9, 9, 43, 95, 0, 0}, CMJN(0.43f, 0.95f, 0, 0)},
    {"CMJN noir", kTypeCMJN, {9, 9, 9, 9, 0, 0, 0, 100}, CMJN(0, 0, 0, 1)},
};

TEST_F(Couleurs, CouleurHoteSelonLeType) {
    for (const CasHote& k : kCasHote) {
        // One set of values goes through all three targets, so a conversion that depends on the
        // target would show. The pass over the text target is also what fills c.t.CouleurTexte for
        // the check after the loop.
        for (int cible : {kCibleContour, kCibleFond, kCibleTexte}) {
            SCOPED_TRACE(testing::Message() << k.nom << ", cible " << cible);
            Fixe(cible, k.type, k.canaux);
            const std::optional<ai::Color> couleur = CouleurHote(c.p, cible);
            // An empty optional means the type is unknown; stopping here keeps the dereference
            // below valid.
            ASSERT_TRUE(couleur);
            ExpectCouleur(*couleur, k.attendu);
            ExpectCouleur(TrouveAICouleur(c, cible), k.attendu);
        }
        // The text's colour is kept for the text step.
        ExpectCouleur(c.t.CouleurTexte, k.attendu);
    }
}

// Type 3 is none of the three known types. CouleurHote then returns nothing, and TrouveAICouleur
// falls back on the colour last stored for the target: the leader's stroke, the frame's fill or
// the text colour.
TEST_F(Couleurs, TypeInconnuGardeLaCouleurPrecedente) {
    // Copies, not references: the calls below may write to these same fields, and a reference
    // would then be compared with itself.
    const ai::Color contour = c.t.StyleHampe.stroke.color;
    const ai::Color fond = c.t.StyleOvrette.fill.color;
    const ai::Color texte = c.t.CouleurTexte;
    for (int cible : {kCibleContour, kCibleFond, kCibleTexte})
        Fixe(cible, 3, {50, 50, 50, 50, 50, 50, 50, 50});

    EXPECT_FALSE(CouleurHote(c.p, kCibleContour));
    EXPECT_EQ(TrouveAICouleur(c, kCibleContour), contour);
    EXPECT_EQ(TrouveAICouleur(c, kCibleFond), fond);
    EXPECT_EQ(TrouveAICouleur(c, kCibleTexte), texte);
    // The full update must also leave the previous colours in place, including the solid head's
    // fill, which follows the stroke colour. Comparisons are exact because nothing should be
    // converted again.
    RecalculeCouleurs(c);
    EXPECT_EQ(c.t.StyleHampe.stroke.color, contour);
    EXPECT_EQ(c.t.StyleOvrette.stroke.color, contour);
    EXPECT_EQ(c.t.StyleOvrette.fill.color, fond);
    EXPECT_EQ(c.t.StylePointePleine.fill.color, contour);
    EXPECT_EQ(c.t.CouleurTexte, texte);
}

// Nothing is called here: the fixture's SetUp has already run the update on the factory values.
TEST_F(Couleurs, StylesRecoiventLesCouleurs) {
    const ai::Color contour = RVB(220.f / 255, 0, 1);
    ExpectCouleur(c.t.StyleHampe.stroke.color, contour);
    ExpectCouleur(c.t.StyleOvrette.stroke.color, contour);
    ExpectCouleur(c.t.StyleOvrette.fill.color, RVB(1, 1, 200.f / 255));
    ExpectCouleur(c.t.CouleurTexte, RVB(0, 120.f / 255, 0));
    EXPECT_TRUE(c.t.StyleOvrette.fillPaint);
    // Solid heads take the stroke colour, not the fill's.
    ExpectCouleur(c.t.StylePointePleine.fill.color, contour);
}

TEST_F(Couleurs, SansFondGardeLaDerniereCouleurDeFond) {
    const ai::Color avant = c.t.StyleOvrette.fill.color;
    c.p.AvecFond = false;
    // Grey 70 differs in kind from the factory fill, so writing it while the fill is off would
    // show at once.
    Fixe(kCibleFond, kTypeGris, {70, 0, 0, 0, 0, 0, 0, 0});
    MiseAJourStylesOvrettes(c);
    EXPECT_FALSE(c.t.StyleOvrette.fillPaint);
    EXPECT_EQ(c.t.StyleOvrette.fill.color, avant);

    // The grey is not set again. It stayed in c.p while the fill was off, and the next update
    // turns 70 into 0.7.
    c.p.AvecFond = true;
    MiseAJourStylesOvrettes(c);
    EXPECT_TRUE(c.t.StyleOvrette.fillPaint);
    ExpectCouleur(c.t.StyleOvrette.fill.color, Gris(0.7f));
}

TEST_F(Couleurs, RetourAuTypePrecedentRetrouveSesValeurs) {
    const ai::Color rvb = c.t.StyleHampe.stroke.color;
    // Only the type changes. The inks 43, 95, 0, 0 were stored by SetUp beside the red, green and
    // blue values, which stay untouched for the way back.
    c.p.TypeCouleurContours = kTypeCMJN;
    MiseAJourStylesOvrettes(c);
    ExpectCouleur(c.t.StyleHampe.stroke.color, CMJN(0.43f, 0.95f, 0, 0));
    ExpectCouleur(c.t.StylePointePleine.fill.color, CMJN(0.43f, 0.95f, 0, 0));
    c.p.TypeCouleurContours = kTypeRVB;
    MiseAJourStylesOvrettes(c);
    // Exact equality holds because the same stored numbers go through the same conversion twice.
    EXPECT_EQ(c.t.StyleHampe.stroke.color, rvb);
}

TEST_F(Couleurs, StylesPartentDuStyleCourantDeLHote) {
    // Every value set here either has to survive in the label styles (width, dash, even-odd rule)
    // or differs from the one the styles impose: round cap, miter join, limit 10.
    ai::PathStyle courant;
    // Both paints are off, so a paint found on below was switched on by the label code and not
    // inherited.
    courant.fillPaint = false;
    courant.strokePaint = false;
    courant.stroke.width = 3;
    courant.stroke.dash.length = 2;
    courant.stroke.dash.array[0] = 4;
    courant.stroke.dash.array[1] = 2;
    courant.stroke.cap = ai::LineCap::Butt;
    courant.stroke.join = ai::LineJoin::Bevel;
    courant.stroke.miterLimit = 4;
    courant.evenodd = true;
    // SetUp has already built the styles from the earlier current style, so they must be
    // initialised again after this call.
    hote.host().document().setCurrentPathStyle(courant);
    InitStylesOvrettes(c);
    MiseAJourStylesOvrettes(c);

    struct Cas {
        const char* nom;
        const ai::PathStyle& style;
        bool fond, trait;
    };
    // The frame is filled and stroked, the leader only stroked, the solid head only filled.
    const Cas cas[] = {{"cadre", c.t.StyleOvrette, true, true},
                       {"hampe", c.t.StyleHampe, false, true},
                       {"pointe pleine", c.t.StylePointePleine, true, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        EXPECT_EQ(k.style.fillPaint, k.fond);
        EXPECT_EQ(k.style.strokePaint, k.trait);
        EXPECT_EQ(k.style.stroke.cap, ai::LineCap::Round);
        EXPECT_EQ(k.style.stroke.join, ai::LineJoin::Miter);
        EXPECT_EQ(k.style.stroke.miterLimit, 10);
        // The rest is the host's.
        EXPECT_EQ(k.style.stroke.width, 3);
        // Compares the whole dash, so the length and both array entries must carry over.
        EXPECT_EQ(k.style.stroke.dash, courant.stroke.dash);
        EXPECT_TRUE(k.style.evenodd);
    }
}

TEST(CMJNenRVB, SimplePrecision) {
    // Black multiplies what the ink leaves: 65535 × (1 − 0.5) × (1 − 0.5) = 16383.75 for red, and
    // 65535 × 0.5 = 32767.5 for the others. The fractions are kept, and floats hold them exactly,
    // hence EXPECT_EQ. The outer parentheses stop the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ(CMJNenRVB(0.5f, 0, 0, 0.5f), (RVB16{16383.75f, 32767.5f, 32767.5f}));
    EXPECT_EQ(CMJNenRVB(1, 0, 0, 0), (RVB16{0, 65535, 65535}));
    EXPECT_EQ(CMJNenRVB(0, 0, 0, 1), (RVB16{0, 0, 0}));
    EXPECT_EQ(CMJNenRVB(0, 0, 0, 0), (RVB16{65535, 65535, 65535}));
}

struct CasApercu {
    const char* nom;
    ai::int32 type;
    Canaux canaux;
    ui::Color attendu;
};

// Grey counts as ink here, so 0 gives white and 100 gives black. Half cyan with half black leaves
// red at a quarter, 16383.75 / 65535. An unknown type previews as black instead of keeping an
// earlier colour.
const CasApercu kCasApercu[] = {
    {"gris 0", kTypeGris, {0, 9, 9, 9, 9, 9, 9, 9}, {1, 1, 1}},
    {"gris 100", kTypeGris, {100, 9, 9, 9, 9, 9, 9, 9}, {0, 0, 0}},
    {"rouge", kTypeRVB, {9, 255, 0, 0, 9, 9, 9, 9}, {1, 0, 0}},
    {"noir CMJN", kTypeCMJN, {9, 9, 9, 9, 0, 0, 0, 100}, {0, 0, 0}},
    {"cyan", kTypeCMJN, {9, 9, 9, 9, 100, 0, 0, 0}, {0, 1, 1}},
    {"cyan et noir", kTypeCMJN, {9, 9, 9, 9, 50, 0, 0, 50}, {16383.75 / 65535, 0.5, 0.5}},
    {"type inconnu", 7, {50, 50, 50, 50, 50, 50, 50, 50}, {0, 0, 0}},
};

TEST_F(Couleurs, ApercuEcran) {
    for (const CasApercu& k : kCasApercu) {
        for (int cible : {kCibleContour, kCibleFond, kCibleTexte}) {
            SCOPED_TRACE(testing::Message() << k.nom << ", cible " << cible);
            // The current and the provisional values differ: each preview reads its own.
            Fixe(cible, kTypeRVB, {0, 10, 20, 30, 0, 0, 0, 0});
            // Only the provisional fields receive the case's values; the current ones keep 10, 20,
            // 30, which the second preview below must still return.
            Fixe(cible, k.type, k.canaux, true);
            ExpectApercu(ApercuCouleur(c.p, cible, true), k.attendu);
            ExpectApercu(ApercuCouleur(c.p, cible, false), {10. / 255, 20. / 255, 30. / 255});
            // Opacity goes only into alpha: the three channels must stay as they were, not be
            // multiplied by 0.5.
            ui::Color transparent = k.attendu;
            transparent.alpha = 0.5;
            ExpectApercu(ApercuCouleur(c.p, cible, true, 0.5), transparent);
        }
    }
}

} // namespace
