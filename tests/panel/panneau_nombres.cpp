// Numbers typed into the panel's fields: how each field reads them, what it
// shows afterwards, the size steppers, and text that is no number at all.

#include "tests/panel/panneau_banc.h"

#include <cmath>

namespace {

using Lecture = double (*)(const Contexte&);

struct CasSaisie {
    const char* outlet;
    const char* saisi;
    const char* montre;
    Lecture valeur;
    double attendu;
};

void PrintTo(const CasSaisie& c, std::ostream* os) {
    *os << c.outlet << " \"" << c.saisi << "\"";
}

const Lecture kMargeVerti = [](const Contexte& c) { return c.p.MargeVerti; };
const Lecture kMargeHoriz = [](const Contexte& c) { return c.p.MargeHoriz; };
const Lecture kAttache = [](const Contexte& c) { return c.p.LongueurAttache; };
const Lecture kHampe = [](const Contexte& c) { return double(c.p.LongueurHampe[0]); };
const Lecture kEpaisseur = [](const Contexte& c) { return c.p.Epaisseur; };
const Lecture kCorps = [](const Contexte& c) { return c.p.Corps; };
const Lecture kAngle = [](const Contexte& c) { return double(c.p.AngleHampe[0]); };
const Lecture kZoom = [](const Contexte& c) { return c.p.Zoom; };
const Lecture kDecalageX = [](const Contexte& c) { return c.p.DecalageHorizTexteOvrette; };
const Lecture kDecalageY = [](const Contexte& c) { return c.p.DecalageVertiTexteOvrette; };
const Lecture kIncrement = [](const Contexte& c) { return double(c.p.IncrementNbr); };

constexpr double kMm = 2.8346457481384277; // points per millimetre, in single precision

const CasSaisie kSaisies[] = {
    {"PANzoneMargeVerti", "3,5", "3,5 pt", kMargeVerti, 3.5},
    {"PANzoneMargeVerti", "3.5", "3,5 pt", kMargeVerti, 3.5},
    {"PANzoneMargeVerti", "1,2,3", "1,2 pt", kMargeVerti, 1.2},
    // A minus sign takes the fraction away from the integer part.
    {"PANzoneMargeHoriz", "-2,25", "-2,25 pt", kMargeHoriz, -2.25},
    {"PANzoneMargeHoriz", "abc", "0 pt", kMargeHoriz, 0},
    {"PANzoneAttache", "-2,25", "-2.25 mm", kAttache, -2.25 * kMm},
    {"PANzoneAttache", "12 mm", "12 mm", kAttache, 12 * kMm},
    {"PANzoneLongueurHampe", "25,5", "25.5 mm", kHampe, float(25.5 * kMm)},
    // The stroke width and the text size always add the fraction.
    {"PANzoneEpaisseur", "-1,5", "-0,5 pt", kEpaisseur, -0.5},
    {"PANzoneEpaisseur", "1,25", "1,25 pt", kEpaisseur, 1.25},
    {"PANzoneCorps", "-1,5", "-0,5 pt", kCorps, -0.5},
    {"PANzoneCorps", "9.75 pt", "9,75 pt", kCorps, 9.75},
    // The angle and the size read the number at the start: a comma ends it.
    {"PANzoneAngleHampe", "22,5", "22 °", kAngle, 22},
    {"PANzoneAngleHampe", "-45.5 °", "-45,5 °", kAngle, -45.5},
    {"PANzoneZoom", "12,5", "12%", kZoom, 12},
    {"PANzoneZoom", "87.5%", "87,5%", kZoom, 87.5},
    {"PANzoneDecalageX", "-3,75", "-3,75 pt", kDecalageX, -3.75},
    {"PANzoneDecalageY", "2", "2 pt", kDecalageY, 2},
    // The increment is a whole number, and its field is left as typed.
    {"PANzoneIncrement", "7,9", "7,9", kIncrement, 7},
    {"PANzoneIncrement", "-3", "-3", kIncrement, -3},
};

class Saisie : public BancPanneau, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(Saisie, LueEtMontreeCommeLeChampLeVeut) {
    const CasSaisie& cas = GetParam();
    Selectionne();
    const double margeHoriz = Ctx().p.MargeHoriz;
    Saisit(cas.outlet, cas.saisi);
    EXPECT_EQ(Texte(cas.outlet), cas.montre);
    EXPECT_NEAR(cas.valeur(Ctx()), cas.attendu, 1e-6);
    if (cas.valeur != kMargeHoriz) {
        EXPECT_EQ(Ctx().p.MargeHoriz, margeHoriz);
    }
}

INSTANTIATE_TEST_SUITE_P(Panneau, Saisie, ::testing::ValuesIn(kSaisies));

// A plus sign and white space before the number read as the C number reader
// reads them; a sign without a number, or before "inf" and "nan", gives 0.
const CasSaisie kSignesEtBlancs[] = {
    {"PANzoneEpaisseur", "+2,5", "2,5 pt", kEpaisseur, 2.5},
    {"PANzoneEpaisseur", "\t2,5", "2,5 pt", kEpaisseur, 2.5},
    {"PANzoneAngleHampe", "+45", "45 °", kAngle, 45},
    {"PANzoneAngleHampe", " \t+45 °", "45 °", kAngle, 45},
    {"PANzoneZoom", "+120", "120%", kZoom, 120},
    {"PANzoneZoom", "\n\r\v\f120", "120%", kZoom, 120},
    {"PANzoneMargeVerti", "+3,5", "3,5 pt", kMargeVerti, 3.5},
    {"PANzoneAttache", "\t-2,25", "-2.25 mm", kAttache, -2.25 * kMm},
    {"PANzoneLongueurHampe", "+25.5 mm", "25.5 mm", kHampe, float(25.5 * kMm)},
    {"PANzoneDecalageY", "+2", "2 pt", kDecalageY, 2},
    {"PANzoneCorps", "+9,75", "9,75 pt", kCorps, 9.75},
    {"PANzoneIncrement", "+4", "+4", kIncrement, 4},
    {"PANzoneZoom", "+-3", "0%", kZoom, 0},
    {"PANzoneZoom", "+ 3", "0%", kZoom, 0},
    {"PANzoneZoom", "+inf", "0%", kZoom, 0},
    {"PANzoneZoom", "\t-nan", "0%", kZoom, 0},
    {"PANzoneAngleHampe", "+", "0 °", kAngle, 0},
};

INSTANTIATE_TEST_SUITE_P(SignesEtBlancs, Saisie, ::testing::ValuesIn(kSignesEtBlancs));

TEST_F(BancPanneau, LAttacheTapeeDonneSesPointsAuDixMillionieme) {
    Selectionne();
    Saisit("PANzoneAttache", "-2,25");
    EXPECT_NEAR(Ctx().p.LongueurAttache, -6.377952933, 1e-9);
}

struct CasPas {
    const char* depart;
    const char* bouton;
    int touches;
    const char* montre;
    double zoom;
};

const CasPas kPas[] = {
    {"3", "PANstepperMoinsZoom", 0, "0%", 0},
    {"3", "PANstepperPlusZoom", ui::kShiftKey, "53%", 53},
    {"3", "PANstepperPlusZoom", 0, "8%", 8},
    {"12", "PANstepperMoinsZoom", 0, "7%", 7},
    {"100", "PANstepperMoinsZoom", ui::kShiftKey, "50%", 50},
    {"30", "PANstepperMoinsZoom", ui::kShiftKey, "0%", 0},
    {"12,5", "PANstepperPlusZoom", 0, "17%", 17},
    {"147.5", "PANstepperPlusZoom", 0, "152,5%", 152.5},
};

void PrintTo(const CasPas& c, std::ostream* os) {
    *os << c.depart << " " << c.bouton << (c.touches ? " maj" : "");
}

class Pas : public BancPanneau, public ::testing::WithParamInterface<CasPas> {};

TEST_P(Pas, DeLaTailleDesPointes) {
    const CasPas& cas = GetParam();
    Selectionne();
    Vue("PANzoneZoom").setStringValue(cas.depart);
    Clique(cas.bouton, cas.touches);
    EXPECT_EQ(Texte("PANzoneZoom"), cas.montre);
    EXPECT_DOUBLE_EQ(Ctx().p.Zoom, cas.zoom);
}

INSTANTIATE_TEST_SUITE_P(Panneau, Pas, ::testing::ValuesIn(kPas));

// Whatever is typed, each field reads the number at its start, 0 when there
// is none, shows it in its format, and goes on working.
const char* const kChampsNombres[] = {
    "PANzoneZoom",       "PANzoneEpaisseur",  "PANzoneAttache",    "PANzoneLongueurHampe",
    "PANzoneAngleHampe", "PANzoneMargeHoriz", "PANzoneMargeVerti", "PANzoneDecalageX",
    "PANzoneDecalageY",  "PANzoneCorps",      "PANzoneIncrement",
};

const char* const kAbsurdes[] = {
    "",      "   ",  "-",   ",",      ".",         "-,",       "1,2,3,4",
    "--5",   "+-3",  "nan", "inf",    "-infinity", "1e30",     "-1e30",
    "1e999", "0x1F", "٣٤",  "12\n34", "€ 3,5",     "\xff\xfe", "9999999999999999999999999",
};

TEST_F(BancPanneau, LeTexteAbsurdeNeLesArretePas) {
    Selectionne();
    for (const char* champ : kChampsNombres)
        for (const char* texte : kAbsurdes) {
            SCOPED_TRACE(std::string(champ) + " \"" + texte + "\"");
            Saisit(champ, texte);
            for (double v :
                 {Ctx().p.Zoom, Ctx().p.Epaisseur, Ctx().p.LongueurAttache,
                  double(Ctx().p.LongueurHampe[0]), double(Ctx().p.AngleHampe[0]),
                  Ctx().p.MargeHoriz, Ctx().p.MargeVerti, Ctx().p.DecalageHorizTexteOvrette,
                  Ctx().p.DecalageVertiTexteOvrette, Ctx().p.Corps})
                EXPECT_TRUE(std::isfinite(v));
        }
    // A label is drawn with whatever the fields were left holding.
    Trace({100, 100}, {180, 160});
    EXPECT_EQ(Labels().size(), 1u);

    Saisit("PANzoneEpaisseur", "2,5");
    EXPECT_EQ(Texte("PANzoneEpaisseur"), "2,5 pt");
    Saisit("PANzoneZoom", "120");
    EXPECT_EQ(Texte("PANzoneZoom"), "120%");
    Saisit("PANzoneIncrement", "2");
    EXPECT_EQ(Ctx().p.IncrementNbr, 2);
}

TEST_F(BancPanneau, LeTexteSansNombreVautZero) {
    Selectionne();
    for (const char* texte : {"abc", "nan", "inf", "x12"}) {
        SCOPED_TRACE(texte);
        Saisit("PANzoneEpaisseur", texte);
        EXPECT_EQ(Ctx().p.Epaisseur, 0);
        EXPECT_EQ(Texte("PANzoneEpaisseur"), "0 pt");
        Saisit("PANzoneZoom", texte);
        EXPECT_EQ(Ctx().p.Zoom, 0);
        Saisit("PANzoneIncrement", texte);
        EXPECT_EQ(Ctx().p.IncrementNbr, 0);
    }
}

// Negative widths and huge sizes are taken as typed, and labels are still drawn.
TEST_F(BancPanneau, LesValeursDemesureesSontPrisesTellesQuelles) {
    Selectionne();
    Saisit("PANzoneEpaisseur", "-3");
    Saisit("PANzoneZoom", "100000");
    Saisit("PANzoneCorps", "5000");
    Saisit("PANzoneMargeHoriz", "-400");
    Saisit("PANzoneIncrement", "99999999999");
    EXPECT_EQ(Ctx().p.Epaisseur, -3);
    EXPECT_EQ(Ctx().p.Zoom, 100000);
    EXPECT_EQ(Ctx().p.Corps, 5000);
    EXPECT_EQ(Ctx().p.IncrementNbr, 2147483647);
    Trace({100, 100}, {180, 160});
    ASSERT_EQ(Labels().size(), 1u);
    // The fields go on working afterwards, for the next label.
    Saisit("PANzoneCorps", "14");
    EXPECT_EQ(Texte("PANzoneCorps"), "14 pt");
    Trace({300, 100}, {380, 160});
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(TexteDe(Labels()[0])["size"], 14);
    EXPECT_EQ(TexteDe(Labels()[1])["size"], 5000);
}

} // namespace
