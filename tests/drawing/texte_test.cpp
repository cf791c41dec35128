// The label's text: its content and features, its measure into the frame's
// size, and its place for every leader kind, frame kind and attach.

#include "Source/OvrettesTexte.h"
#include "tests/drawing/texte_banc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using ai::RealPoint;

constexpr float kTol = 2e-3f;

// The tests run whole passes from the fixture, in which the leaders are drawn and the text is then
// filled, measured and placed at their end. The anchor, content and features are read back from
// the host. Expected positions use L() and H(), which the fixture works out from the text's bounds
// rather than from the sizes stored in the context.
class Texte : public BancEtiquette {
protected:
    void SetUp() override {
        BancEtiquette::SetUp();
        // Two different non-zero offsets, so that an exchanged axis or a wrong sign shows in the
        // anchor.
        c.p.DecalageHorizTexteOvrette = 2;
        c.p.DecalageVertiTexteOvrette = 3;
    }

    RealPoint Ancre() { return hote.Ancre(c.t.AHTexte); }
    std::string Contenu() { return hote.Contenu(c.t.AHTexte); }

    // GetTextRange hands over a reference that the caller must release, here and in Paragraphe.
    ai::CharFeatures Caracteres() {
        ai::TextRangeRef range = nullptr;
        EXPECT_EQ(c.s.sAITextFrame->GetTextRange(c.t.AHTexte, &range), ai::kNoErr);
        ai::CharFeatures f;
        EXPECT_EQ(c.s.sTextRange->GetCharFeatures(range, &f), ai::kNoErr);
        c.s.sTextRange->Release(range);
        return f;
    }
    ai::ParaFeatures Paragraphe() {
        ai::TextRangeRef range = nullptr;
        EXPECT_EQ(c.s.sAITextFrame->GetTextRange(c.t.AHTexte, &range), ai::kNoErr);
        ai::ParaFeatures f;
        EXPECT_EQ(c.s.sTextRange->GetParaFeatures(range, &f), ai::kNoErr);
        c.s.sTextRange->Release(range);
        return f;
    }
    std::string NomPolice(ai::FontKey police) {
        char nom[256] = {};
        EXPECT_EQ(c.s.sAIFont->GetFullFontName(police, nom, sizeof nom), ai::kNoErr);
        return nom;
    }
};

// The size, font and colour are all changed from the fixture's settings, so the features read back
// can only come from the parameters.
TEST_F(Texte, ContenuEtAttributs) {
    c.p.Corps = 18;
    c.p.KPOLICE = 1;
    c.p.NumeroPolice = 2;
    c.t.CouleurTexte.kind = ai::ColorTag::Three;
    c.t.CouleurTexte.rgb = {0, 0.5f, 0.25f};
    Oblique(30, 10);
    Passe();

    EXPECT_EQ(Contenu(), "Fig. 12 b");
    const ai::CharFeatures car = Caracteres();
    // The features are optional values, so their presence is asserted before they are
    // dereferenced.
    ASSERT_TRUE(car.fillColor && car.fontSize && car.baselineShift && car.tracking && car.font);
    EXPECT_EQ(car.fillColor->color, c.t.CouleurTexte);
    EXPECT_FLOAT_EQ(*car.fontSize, 18);
    // The text is lowered by a third of its size: 18 / 3 = 6, negative for downwards.
    EXPECT_FLOAT_EQ(*car.baselineShift, -6);
    EXPECT_EQ(*car.tracking, 0);
    // The host's font number KPOLICE + NumeroPolice.
    ai::FontKey troisieme = nullptr, premiere = nullptr;
    // Index 3 is KPOLICE + NumeroPolice = 1 + 2. The comparison with font 0 below rules out a
    // match that only means the host kept its first font.
    ASSERT_EQ(c.s.sAIFont->IndexFontList(3, &troisieme), ai::kNoErr);
    ASSERT_EQ(c.s.sAIFont->IndexFontList(0, &premiere), ai::kNoErr);
    EXPECT_EQ(NomPolice(*car.font), NomPolice(troisieme));
    EXPECT_NE(NomPolice(*car.font), NomPolice(premiere));

    const ai::ParaFeatures para = Paragraphe();
    EXPECT_EQ(para.justification, ai::Justification::Center);
    EXPECT_EQ(para.leadingType, ai::LeadingType::Roman);
    EXPECT_EQ(para.startIndent, 0.f);
    EXPECT_EQ(para.firstLineIndent, 0.f);
    // Centred: the anchor is the middle of the baseline.
    const ai::RealRect b = hote.Bornes(c.t.AHTexte);
    EXPECT_NEAR((b.left + b.right) / 2, Ancre().h, kTol);
}

// In automatic mode the content is the three fields joined in order; otherwise it is the free
// text. Fields hold UTF-8 and the free text holds Mac OS Roman bytes, while the host gives UTF-8
// back.
TEST_F(Texte, ContenuSelonLeMode) {
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
        std::string attendu;
    };
    // Changes made by one row stay in force for the rows after it, so their order matters: a new
    // automatic row placed after the free text ones would have to set FlagAuto again.
    const Cas cas[] = {
        {"automatique", [] {}, "Fig. 12 b"},
        {"caractère hors Mac OS Roman",
         [this] { avant->setStringValue("\xE2\x86\x92 é "); }, // "→ é "
         "? é 12 b"},
        {"sans panneau",
         [this] {
             // A missing field counts as empty, so only the number is left.
             c.c.GzoneTexteAvant = nullptr;
             c.c.GzoneTexteApres = nullptr;
         },
         "12"},
        {"texte libre (Mac OS Roman)",
         [this] {
             c.p.FlagAuto = false;
             // Byte 8E is é in Mac OS Roman, so the content must be converted and not copied.
             c.p.PtrTexteLibre = std::string("Caf\x8E"); // "Café"
         },
         "Café"},
        {"texte libre absent",
         [this] {
             c.p.FlagAuto = false;
             // With no free text at all, the old "Café" must be cleared, not left standing.
             c.p.PtrTexteLibre.reset();
         },
         ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Oblique(30, 10);
        Passe(); // a text left over from the last case
        k.prepare();
        Passe();
        EXPECT_EQ(Contenu(), k.attendu);
    }
}

// The frame is the text's bounds plus a margin on both sides, which gives 2 × 3 = 6 in length and
// 2 × 2 = 4 in height.
TEST_F(Texte, MesureDonneLaTailleDuCadre) {
    c.p.MargeHoriz = 3;
    c.p.MargeVerti = 2;
    Oblique(30, 10);
    Passe();
    const ai::RealRect b = hote.Bornes(c.t.AHTexte);
    EXPECT_GT(b.right - b.left, 30);
    EXPECT_NEAR(c.t.LongueurOvrette, b.right - b.left + 6, kTol);
    EXPECT_NEAR(c.t.HauteurOvrette, b.top - b.bottom + 4, kTol);
    // The height of the font at 12 points, whatever the text.
    const double hauteur = c.t.HauteurOvrette, longueur = c.t.LongueurOvrette;
    // Four more digits widen the frame, but the height must not move, or the frame would jump
    // while the user types.
    numero->setStringValue("123456");
    Passe();
    EXPECT_GT(c.t.LongueurOvrette, longueur + 10);
    EXPECT_NEAR(c.t.HauteurOvrette, hauteur, kTol);
}

// A last argument of 0 asks for placement alone: the text follows the longer leader but keeps the
// content it had, although the field now says 99.
TEST_F(Texte, SansContenuNeFaitQuePlacer) {
    Oblique(30, 10);
    Passe();
    numero->setStringValue("99");
    c.p.LongueurHampe[0] = 80;
    for (int i = 0; i < c.g.NombrePointesMultiples; ++i)
        TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], 0);
    EXPECT_EQ(Contenu(), "Fig. 12 b");
    EXPECT_NEAR(Ancre().h, Bout().h + L() / 2 + 2, kTol);
}

// Content and size are applied before the font is looked up, and placement comes after it. A
// failed lookup therefore returns its error with the first two done and the last one skipped.
TEST_F(Texte, PoliceIntrouvableLaisseLeTexteEnPlace) {
    Oblique(30, 10);
    Passe();
    const RealPoint avantEchec = Ancre();
    const ai::CharFeatures car = Caracteres();
    c.p.NumeroPolice = 100000;
    c.p.Corps = 20;
    c.p.LongueurHampe[0] = 80;
    numero->setStringValue("13");
    EXPECT_NE(TraceTexte(c, 1), ai::kNoErr);
    // New content and size, the old font, and not moved.
    EXPECT_EQ(Contenu(), "Fig. 13 b");
    EXPECT_FLOAT_EQ(*Caracteres().fontSize, 20);
    EXPECT_EQ(*Caracteres().font, *car.font);
    // The larger size widens the label, so a placement that had run would have moved the centred
    // anchor.
    EXPECT_EQ(Ancre(), avantEchec);
}

// With the text gone, each step reports success and does nothing. The value 33 is an arbitrary
// mark that would be overwritten if the measure ran.
TEST_F(Texte, TexteDisparu) {
    Oblique(30, 10);
    hote.Detruire(c.t.AHTexte);
    c.t.LongueurOvrette = 33;
    EXPECT_EQ(ParametresTexte(c), ai::kNoErr);
    EXPECT_EQ(MettreTexteEnPlace(c), ai::kNoErr);
    EXPECT_EQ(TraceTexte(c, 1), ai::kNoErr);
    EXPECT_EQ(c.t.LongueurOvrette, 33);
}

// Without frame or attach, the text is set on the leader's own line, MargeHoriz beyond its end: 50
// + 4 = 54. Half the label's length plays no part, and the frame path need not exist.
TEST_F(Texte, SansCadreContinueLaHampe) {
    c.p.NumeroOvr = 0;
    c.p.MargeHoriz = 4;
    hote.Detruire(c.t.AHOvrette);
    Oblique(60, 0);
    EXPECT_EQ(TraceFleche(c, 0, c.g.Clic[0], 60, 1), ai::kNoErr);
    // 54 points from the tip along the leader, then the offsets.
    const float a = static_cast<float>(ai::kPi / 3);
    // At 60 degrees this is 100 + 27 + 2 = 129, and the next line gives 100 + 46.77 + 3 = 149.77.
    EXPECT_NEAR(Ancre().h, 100 + 54 * std::cos(a) + 2, kTol);
    EXPECT_NEAR(Ancre().v, 100 + 54 * std::sin(a) + 3, kTol);
}

// One row of the placement tables: the anchor lands at X + (kl·L + kw·w3 +
// kdh·DH, kh·H + DV), X the leaders' end or the cursor.
struct Placement {
    // In a row, cadre is the frame number and curseur picks the cursor rather than the leader's
    // end as X. The factor kw is used only by trapezoids beside their leader, whose slanted side
    // lets the text come closer, and kh only by horizontal leaders.
    const char* nom;
    std::function<void()> prepare;
    ai::int32 cadre;
    bool curseur;
    double kl, kw, kdh, kh;
};

TEST_F(Texte, PlacementSelonHampesCadreEtAttache) {
    auto oblique = [this](float angle, double attache) {
        return [this, angle, attache] { Oblique(angle, attache); };
    };
    // Vertical leaders from two tips to (300, 180); `inverse` clicks them right to left.
    auto verticales = [this](bool orientation, double attache, bool inverse) {
        // With orientation false, path 0 draws the last click. It ends at (200, 180), right of the
        // first click, or at (100, 180), left of it, when inverse is set. That side decides where
        // the text goes when there is no attach.
        return [this, orientation, attache, inverse] {
            c.p.TypeHampes = 2;
            c.p.LongueurAttache = attache;
            c.g.FlagOrientation = orientation;
            if (inverse)
                Label({{200, 100}, {100, 110}}, {300, 180});
            else
                Label({{100, 100}, {200, 110}}, {300, 180});
        };
    };
    auto horizontales = [this](float v, double attache) {
        // Leader 0 carries the label from height 100, so v = 150 makes it rise to the cursor and v
        // = 20 makes it fall.
        return [this, v, attache] {
            c.p.TypeHampes = 1;
            c.p.LongueurAttache = attache;
            c.g.FlagOrientation = false;
            Label({{100, 100}, {110, 60}}, {200, v});
        };
    };
    // As an example, the first row's leader ends at (100 + 43.30 + 10, 125), so the anchor is at
    // (153.30 + L/2 + 2, 128). In the rows where attach and angle point opposite ways, L and DH
    // take opposite signs.
    const Placement cas[] = {
        // Oblique leaders: the side by the attach, DH along the leader.
        {"30°, attache 10, rectangle", oblique(30, 10), 1, false, 0.5, 0, 1, 0},
        {"150°, attache 10, rectangle", oblique(150, 10), 1, false, -0.5, 0, -1, 0},
        {"30°, attache -10, rectangle", oblique(30, -10), 1, false, -0.5, 0, 1, 0},
        {"150°, attache -10, ellipse", oblique(150, -10), 2, false, 0.5, 0, -1, 0},
        {"30°, attache 10, trapèze", oblique(30, 10), 3, false, 0.5, -1, 1, 0},
        {"150°, attache 10, trapèze", oblique(150, 10), 3, false, -0.5, 1, -1, 0},
        {"30°, attache 10, coin utilisateur", oblique(30, 10), 4, false, 0.5, 0, 1, 0},
        {"30°, attache 10, sans cadre", oblique(30, 10), 0, false, 0.5, 0, 1, 0},
        {"150°, attache -10, sans cadre", oblique(150, -10), 0, false, 0.5, 0, -1, 0},
        // Vertical leaders: beside the cursor, DH towards it.
        {"verticales à droite, rectangle", verticales(true, 10, false), 1, true, 0.5, 0, -1, 0},
        {"verticales à gauche, ellipse", verticales(false, -10, false), 2, true, -0.5, 0, 1, 0},
        {"verticales à droite, trapèze", verticales(true, 0, false), 3, true, 0.5, -1, -1, 0},
        {"verticales à gauche, trapèze", verticales(false, 10, false), 3, true, -0.5, 1, 1, 0},
        {"verticales, attache 10, sans cadre", verticales(true, 10, false), 0, true, 0.5, 0, -1, 0},
        {"verticales, attache 0, bout à droite du premier clic", verticales(false, 0, false), 0,
         false, 0.5, 0, 1, 0},
        {"verticales, attache 0, bout à gauche du premier clic", verticales(false, 0, true), 0,
         false, -0.5, 0, -1, 0},
        {"verticales, attache -10, sans cadre", verticales(false, -10, false), 0, false, -0.5, 0, 1,
         0},
        // Horizontal leaders: above a rising carrier, below a falling one.
        {"horizontales qui montent, rectangle", horizontales(150, 10), 1, false, 0, 0, -1, 0.5},
        {"horizontales qui descendent, ellipse", horizontales(20, 10), 2, false, 0, 0, 1, -0.5},
        {"horizontales qui montent, trapèze", horizontales(150, 10), 3, false, 0, 0, -1, 0.5},
        {"horizontales qui descendent, coin", horizontales(20, -10), 4, false, 0, 0, 1, -0.5},
        {"horizontales, attache 10, sans cadre", horizontales(150, 10), 0, false, 0, 0, -1, 1},
        {"horizontales, attache 10, sans cadre, en bas", horizontales(20, 10), 0, false, 0, 0, 1,
         -1},
        {"horizontales, attache 0, sans cadre", horizontales(20, 0), 0, false, 0, 0, 1, -0.5},
        {"horizontales, attache -10, sans cadre", horizontales(150, -10), 0, false, -0.5, 0, 1, 0},
    };
    // Frame 4 draws its corners from these user points, so they must be ready before the rows that
    // use it. The handles sit on their points.
    c.p.NbPtsArrondiDefaut = 2;
    c.p.PtsArrondiXDefaut[0] = c.p.PtsArrondiInHDefaut[0] = c.p.PtsArrondiOutHDefaut[0] = 4;
    c.p.PtsArrondiYDefaut[1] = c.p.PtsArrondiInVDefaut[1] = c.p.PtsArrondiOutVDefaut[1] = 4;
    c.p.CoinHG = c.p.CoinHD = c.p.CoinBG = c.p.CoinBD = true;
    for (const Placement& k : cas) {
        SCOPED_TRACE(k.nom);
        c.p.NumeroOvr = k.cadre;
        k.prepare();
        Passe();
        // The second pass starts from the sizes and elbows the first one stored, so the check sees
        // a settled label and not leftovers of the previous row.
        Passe();
        const RealPoint x = k.curseur ? c.g.PositionCurseur : Bout();
        // This is the horizontal run of a 60 degree side over half the height; for H = 24 it is 12
        // / 1.732 = 6.93.
        const double w3 = 0.5 * H() / std::sqrt(3.0);
        EXPECT_NEAR(Ancre().h, x.h + k.kl * L() + k.kw * w3 + k.kdh * 2, kTol);
        EXPECT_NEAR(Ancre().v, x.v + k.kh * H() + 3, kTol);
    }
}

TEST_F(Texte, TrapezeSurHorizontalesAuMilieu) {
    c.p.NumeroOvr = 3;
    // Without a horizontal offset the text's anchor and the frame share the same middle, which the
    // last checks compare.
    c.p.DecalageHorizTexteOvrette = 0;
    c.p.TypeHampes = 1;
    Label({{100, 100}, {110, 60}}, {200, 150});
    Passe();
    Passe();
    EXPECT_GT(Bout().v, AvantBout().v); // the carrier rises to the cursor
    // H/2 above the cursor, in the middle of the trapezoid standing on it.
    EXPECT_NEAR(Ancre().v, 150 + H() / 2 + 3, kTol);
    const ai::RealRect cadre = hote.Bornes(c.t.AHOvrette);
    // The vertical offset of 3 moves the text only; the frame still stands exactly on the cursor.
    EXPECT_NEAR(cadre.bottom, 150, kTol);
    EXPECT_NEAR((cadre.left + cadre.right) / 2, Ancre().h, kTol);
    EXPECT_NEAR(Ancre().h, 200, kTol);
}

} // namespace
