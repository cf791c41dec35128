// The arrow keys in the panel's number fields: each field's step, clamps,
// unit and parameter, and the redraw request that follows all but the
// increment's. The decimal reader the tenths steps use.

#include "Source/SaisiePanneau.h"
#include "tests/vues/vues_banc.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ui::TextCommand;
constexpr TextCommand H = TextCommand::MoveUp;
constexpr TextCommand B = TextCommand::MoveDown;
constexpr TextCommand MH = TextCommand::MoveUpAndModifySelection;
constexpr TextCommand MB = TextCommand::MoveDownAndModifySelection;

struct CasPas {
    ui::Control* Controles::*champ;
    TextCommand touche;
    const char* depart;
    const char* affiche;
    double (*parametre)(const Parametres&);
    double attendu;
    bool relance;
};

void PrintTo(const CasPas& k, std::ostream* os) {
    *os << "\"" << k.depart << "\" " << static_cast<int>(k.touche) << " -> \"" << k.affiche << "\"";
}

double Zoom(const Parametres& p) {
    return p.Zoom;
}
double Epaisseur(const Parametres& p) {
    return p.Epaisseur;
}
double Corps(const Parametres& p) {
    return p.Corps;
}
double DecalX(const Parametres& p) {
    return p.DecalageHorizTexteOvrette;
}
double DecalY(const Parametres& p) {
    return p.DecalageVertiTexteOvrette;
}
double MargeH(const Parametres& p) {
    return p.MargeHoriz;
}
double MargeV(const Parametres& p) {
    return p.MargeVerti;
}
double Angle(const Parametres& p) {
    return p.AngleHampe[0];
}
double Attache(const Parametres& p) {
    return p.LongueurAttache;
}
double Hampe(const Parametres& p) {
    return p.LongueurHampe[0];
}
double Increment(const Parametres& p) {
    return p.IncrementNbr;
}

const CasPas kCas[] = {
    // Size: to the multiple of 5 (Shift 50) above or below, never below 0.
    {&Controles::GzoneZoom, H, "12%", "15%", Zoom, 15, true},
    {&Controles::GzoneZoom, B, "12%", "10%", Zoom, 10, true},
    {&Controles::GzoneZoom, B, "15%", "10%", Zoom, 10, true},
    {&Controles::GzoneZoom, B, "3%", "0%", Zoom, 0, true},
    {&Controles::GzoneZoom, MH, "149%", "150%", Zoom, 150, true},
    {&Controles::GzoneZoom, MB, "149%", "100%", Zoom, 100, true},
    // Stroke width: tenths of the decimal reading, Shift whole points, never below 0.
    {&Controles::GzoneEpaisseur, H, "1,25 pt", "1,4 pt", Epaisseur, 1.4, true},
    {&Controles::GzoneEpaisseur, B, "1,25 pt", "1,2 pt", Epaisseur, 1.2, true},
    {&Controles::GzoneEpaisseur, MH, "1,25 pt", "2 pt", Epaisseur, 2, true},
    {&Controles::GzoneEpaisseur, B, "0,05 pt", "0 pt", Epaisseur, 0, true},
    {&Controles::GzoneEpaisseur, MB, "0,5 pt", "0 pt", Epaisseur, 0, true},
    // Text size: the same, never below 0.1.
    {&Controles::GzoneCorps, H, "12 pt", "12,1 pt", Corps, 12.1, true},
    {&Controles::GzoneCorps, B, "0,1 pt", "0,1 pt", Corps, 0.1, true},
    {&Controles::GzoneCorps, MB, "0,6 pt", "0,1 pt", Corps, 0.1, true},
    // Offsets: units, Shift tens.
    {&Controles::GzoneDecalageXSeg, B, "0 pt", "-1 pt", DecalX, -1, true},
    {&Controles::GzoneDecalageXSeg, MH, "4 pt", "10 pt", DecalX, 10, true},
    {&Controles::GzoneDecalageYSeg, MB, "6 pt", "0 pt", DecalY, 0, true},
    // Margins: units, Shift fives; a decimal comma ends the number read.
    {&Controles::GzoneMargeHoriz, H, "8 pt", "9 pt", MargeH, 9, true},
    {&Controles::GzoneMargeVerti, MB, "8 pt", "5 pt", MargeV, 5, true},
    {&Controles::GzoneMargeVerti, B, "2,5 pt", "1 pt", MargeV, 1, true},
    // Angle: past ±360 it starts again at ± the step.
    {&Controles::GzoneAngleHampe, H, "30 °", "31 °", Angle, 31, true},
    {&Controles::GzoneAngleHampe, H, "360 °", "1 °", Angle, 1, true},
    {&Controles::GzoneAngleHampe, MH, "358 °", "5 °", Angle, 5, true},
    {&Controles::GzoneAngleHampe, B, "-360 °", "-1 °", Angle, -1, true},
    {&Controles::GzoneAngleHampe, MB, "-358 °", "-5 °", Angle, -5, true},
    // Lengths in millimetres, stored in points.
    {&Controles::GzoneAttache, H, "10 mm", "11 mm", Attache, 31.181103, true},
    {&Controles::GzoneAttache, MB, "-2 mm", "-5 mm", Attache, -14.173229, true},
    {&Controles::GzoneLongueurHampe, MB, "40 mm", "35 mm", Hampe, 99.212601, true},
    // Increment: never below 1, and no redraw.
    {&Controles::GzoneIncrement, B, "1", "1", Increment, 1, false},
    {&Controles::GzoneIncrement, MH, "7", "10", Increment, 10, false},
    {&Controles::GzoneIncrement, MB, "3", "1", Increment, 1, false},
    // A plus sign and white space before the number, as typed entry reads them.
    {&Controles::GzoneZoom, H, "+12%", "15%", Zoom, 15, true},
    {&Controles::GzoneMargeHoriz, B, "\t8 pt", "7 pt", MargeH, 7, true},
    {&Controles::GzoneEpaisseur, H, "+1,25 pt", "1,4 pt", Epaisseur, 1.4, true},
    // Huge values step without leaving their parameter's type.
    {&Controles::GzoneIncrement, H, "1e30", "1e+30", Increment, 2147483647, false},
    {&Controles::GzoneIncrement, B, "-1e30", "1", Increment, 1, false},
    {&Controles::GzoneIncrement, MH, "3e9", "3e+09", Increment, 2147483647, false},
    {&Controles::GzoneLongueurHampe, MH, "3e38", "3e+38 mm", Hampe, 3.4028234663852886e38, true},
};

class PasFleches : public BancVues, public ::testing::WithParamInterface<CasPas> {};

TEST_P(PasFleches, MontreStockeEtRelance) {
    const CasPas& k = GetParam();
    platform::Widget& champ = Champ(k.champ);
    champ.setStringValue(k.depart);
    ASSERT_TRUE(Toolkit().keyCommand(champ, k.touche));
    EXPECT_EQ(champ.stringValue(), k.affiche);
    EXPECT_NEAR(k.parametre(c.p), k.attendu, 1e-5);
    EXPECT_EQ(c.g.DoitRedessiner, k.relance);
    EXPECT_EQ(Toolkit().pendingEvents(), 0);
}

INSTANTIATE_TEST_SUITE_P(Champs, PasFleches, ::testing::ValuesIn(kCas));

using FlechesSansPas = BancVues;

// The variable part and the free text take the arrows and do nothing: the
// field keeps its text and whole selection.
TEST_F(FlechesSansPas, TexteAutoEtTexteLibre) {
    for (auto handle : {&Controles::GzoneTexteAuto, &Controles::GzoneTexteLibre}) {
        platform::Widget& champ = Champ(handle);
        champ.setStringValue("12");
        for (TextCommand t : {H, B, MH, MB}) {
            ASSERT_TRUE(Toolkit().keyCommand(champ, t));
            EXPECT_EQ(champ.stringValue(), "12") << champ.name();
            EXPECT_EQ(champ.selectedRange(), (ui::TextRange{0, 2})) << champ.name();
        }
    }
    EXPECT_FALSE(c.g.DoitRedessiner);
}

struct CasDecimal {
    const char* texte;
    double attendu;
};

const CasDecimal kDecimaux[] = {
    {"12", 12},  {"3,5", 3.5}, {"3.5 pt", 3.5}, {"1,25 pt", 1.25},     {"-1,5", -0.5},
    {",5", 0.5}, {"abc", 0},   {"", 0},         {"1,15", 0.15f + 1.0}, // the two parts in single
                                                                       // precision, the sum in
                                                                       // double
};

using LectureDecimale = BancVues;

TEST_F(LectureDecimale, VirguleOuPoint) {
    platform::Widget& champ = Champ(&Controles::GzoneEpaisseur);
    for (const CasDecimal& k : kDecimaux) {
        champ.setStringValue(k.texte);
        EXPECT_NEAR(RecupereValeurDecimale(champ), k.attendu, 1e-9) << k.texte;
    }
}

} // namespace
