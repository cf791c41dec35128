// The colour dialog's keyboard: the arrow steps of each field within its
// range, written back and applied as a slider move would be, and the Tab
// ring of each kind.

#include "banc_couleurs.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// The dialog is opened without a modal run before each test, so a script given to Joue acts on a
// window already on screen.
class ClavierCouleurs : public BancCouleurs {
protected:
    void SetUp() override {
        BancCouleurs::SetUp();
        Ouvre();
    }
    // The field that has the keyboard focus, among the dialog's ten.
    std::string Focus() {
        for (const char* champ : {"COUanglePointeUn", "COUanglePointeDeux", "COUzoneGris",
                                  "COUzoneRouge", "COUzoneVert", "COUzoneBleu", "COUzoneCyan",
                                  "COUzoneMagenta", "COUzoneJaune", "COUzoneNoir"})
            if (Vue(champ).hasFocus())
                return champ;
        // With the focus elsewhere the name is empty, which matches no expected field, so a lost
        // focus fails the comparison.
        return "";
    }
};

struct Pas {
    const char* type; // the kind chosen first
    const char* champ;
    const char* saisi; // typed and committed before the key
    const char* touche;
    const char* texte; // the field's text after the key
    double Parametres::*valeur;
    double attendu;
};

TEST_F(ClavierCouleurs, TheArrowsStepWithinTheRange) {
    using P = Parametres;
    // The Shift rows agree with adding or taking off ten, rounding to the nearest ten with halves
    // upward, then holding the range: 17 + 10 = 27 gives 30, 15 - 10 = 5 gives 10, 247 + 10 = 257
    // gives 260, held at 255. A plain step lands on a whole number: 44,5 down gives 43.
    const Pas cas[] = {
        {"1", "COUzoneRouge", "247", "maj-haut", "255", &P::RougeContourProv, 255},
        {"1", "COUzoneRouge", "250", "maj-haut", "255", &P::RougeContourProv, 255},
        {"1", "COUzoneVert", "12", "haut", "13", &P::VertContourProv, 13},
        {"1", "COUzoneBleu", "0", "bas", "0", &P::BleuContourProv, 0},
        {"0", "COUzoneGris", "4", "maj-bas", "0", &P::GrisContourProv, 0},
        {"0", "COUzoneGris", "0", "bas", "0", &P::GrisContourProv, 0},
        {"0", "COUzoneGris", "15", "maj-bas", "10", &P::GrisContourProv, 10},
        {"2", "COUzoneNoir", "99,5", "haut", "100", &P::NoirCMJNContourProv, 100},
        {"2", "COUzoneCyan", "35", "maj-haut", "50", &P::CyanContourProv, 50},
        {"2", "COUzoneMagenta", "-3", "haut", "0", &P::MagentaContourProv, 0},
        {"1", "COUanglePointeUn", "89,6", "haut", "90 °", &P::AnglePointe1Prov, 90},
        {"1", "COUanglePointeUn", "17", "maj-haut", "30 °", &P::AnglePointe1Prov, 30},
        {"1", "COUanglePointeDeux", "5", "maj-bas", "0 °", &P::AnglePointe2Prov, 0},
        {"1", "COUanglePointeDeux", "44,5", "bas", "43 °", &P::AnglePointe2Prov, 43},
    };
    for (const Pas& p : cas) {
        SCOPED_TRACE(std::string(p.champ) + " " + p.saisi + " " + p.touche);
        // The kind comes first because the fields of the other kinds are hidden. The dialog stays
        // open from row to row, so every row types its own starting value instead of relying on
        // the last one.
        Joue(std::string("choisir COUtypeCouleur ") + p.type + "\nsaisir " + p.champ + " \"" +
             p.saisi + "\"\ntouche " + p.champ + " " + p.touche);
        EXPECT_EQ(Vue(p.champ).stringValue(), p.texte);
        EXPECT_EQ(Ctx().p.*p.valeur, p.attendu);
    }
    // The slider follows the field, as a whole number.
    Joue("saisir COUzoneRouge \"250\"\ntouche COUzoneRouge maj-haut");
    EXPECT_EQ(Vue("COUglissiereRougeOvr").doubleValue(), 255);
}

TEST_F(ClavierCouleurs, WithTheLockAStepReachesTheThreeTargets) {
    Joue("cliquer COUcadenas\nsaisir COUzoneVert \"40\"\ntouche COUzoneVert haut");
    const Parametres& p = Ctx().p;
    EXPECT_EQ(p.VertContourProv, 41);
    EXPECT_EQ(p.VertFondProv, 41);
    EXPECT_EQ(p.VertTexteProv, 41);
    // Unlocked, only the edited target.
    Joue("cliquer COUcadenas\ntouche COUzoneVert haut");
    // The second step starts from 41: the stroke goes to 42 while the fill stays behind.
    EXPECT_EQ(p.VertContourProv, 42);
    EXPECT_EQ(p.VertFondProv, 41);
}

TEST_F(ClavierCouleurs, AStepRedrawsTheSliderTheGradientsAndTheBox) {
    // The views are drawn once beforehand so that a redraw request found after the key comes from
    // the key and not from the opening of the dialog.
    for (const char* vue : {"COUglissiereRougeOvr", "COUinterieurGlissiereVert",
                            "COUCaseCouleurOvr", "COUdessinAnglePointeUn"})
        Tk().describeDrawing(Vue(vue));
    Joue("touche COUzoneRouge haut");
    // The green gradient is in the list because its cells also depend on red, which stays fixed
    // along the strip while green varies.
    for (const char* vue : {"COUglissiereRougeOvr", "COUinterieurGlissiereVert",
                            "COUCaseCouleurOvr", "COUdessinAnglePointeUn"})
        EXPECT_TRUE(Vue(vue).needsDisplay()) << vue;
    EXPECT_EQ(Ctx().p.RougeContourProv, 221);
}

struct Anneau {
    const char* type;
    std::vector<std::string> ordre; // from the first angle, Tab after Tab
};

TEST_F(ClavierCouleurs, TabWalksTheAnglesThenTheFieldsOfTheKind) {
    const Anneau cas[] = {
        {"0", {"COUanglePointeDeux", "COUzoneGris", "COUanglePointeUn"}},
        {"1",
         {"COUanglePointeDeux", "COUzoneRouge", "COUzoneVert", "COUzoneBleu", "COUanglePointeUn"}},
        {"2",
         {"COUanglePointeDeux", "COUzoneCyan", "COUzoneMagenta", "COUzoneJaune", "COUzoneNoir",
          "COUanglePointeUn"}},
    };
    for (const Anneau& a : cas) {
        SCOPED_TRACE(a.type);
        Joue(std::string("choisir COUtypeCouleur ") + a.type);
        std::string champ = "COUanglePointeUn";
        for (const std::string& suivant : a.ordre) {
            Joue("touche " + champ + " tab");
            EXPECT_EQ(Focus(), suivant);
            champ = suivant;
        }
        // Backwards, the same ring the other way.
        for (auto it = a.ordre.rbegin() + 1; it != a.ordre.rend(); ++it) {
            Joue("touche " + champ + " retour-tab");
            EXPECT_EQ(Focus(), *it);
            champ = *it;
        }
        // This step closes the ring backwards. The loop can't reach it, since the starting field
        // stands at the end of ordre.
        Joue("touche COUanglePointeDeux retour-tab");
        EXPECT_EQ(Focus(), "COUanglePointeUn");
    }
}

// On the fill target with frames unfilled the channel fields are disabled:
// the ring passes over them, and takes them again once the fill is back.
struct AnneauFond {
    bool avecFond;
    const char* depuis;
    const char* touche;
    const char* focus;
};

TEST_F(ClavierCouleurs, TabPassesOverTheDisabledFieldsOfAnUnfilledFill) {
    const AnneauFond cas[] = {
        {false, "COUanglePointeDeux", "tab", "COUanglePointeUn"},
        {false, "COUanglePointeUn", "retour-tab", "COUanglePointeDeux"},
        {true, "COUanglePointeDeux", "tab", "COUzoneRouge"},
        {true, "COUanglePointeUn", "retour-tab", "COUzoneBleu"},
    };
    Joue("choisir COUcontoursFondsOuTexte 1");
    for (const AnneauFond& a : cas) {
        SCOPED_TRACE(std::string(a.depuis) + " " + a.touche + (a.avecFond ? " filled" : ""));
        // A press toggles the fill, so it is sent only when the state differs from the row's. Here
        // the first row empties the fill and the third brings it back; the two others find it as
        // they need it.
        if (Ctx().p.AvecFondProv != a.avecFond)
            Joue("vue COUAvecSansFond appuyer 4 4");
        Joue(std::string("touche ") + a.depuis + " " + a.touche);
        EXPECT_EQ(Focus(), a.focus);
    }
}

TEST_F(ClavierCouleurs, AnyTextTypedIsReadWithoutHarm) {
    // The texts cover no number at all, nothing, a huge exponent, both sides of the range, a
    // decimal comma, a word that some parsers read as a number, and spaces with a unit.
    const char* textes[] = {"abc", "", "1e30", "-7", "300", "12,75", "nan", "  8 pt"};
    for (const char* t : textes) {
        SCOPED_TRACE(t);
        for (const char* champ : {"COUzoneRouge", "COUanglePointeUn"}) {
            // Two steps follow each text, so the value read from it also goes through the arrow
            // arithmetic. The checks ask for a finite result and leave open which number an
            // unreadable text becomes.
            Joue(std::string("saisir ") + champ + " \"" + t + "\"\ntouche " + champ +
                 " haut\ntouche " + champ + " maj-bas");
            EXPECT_TRUE(std::isfinite(Ctx().p.RougeContourProv));
            EXPECT_TRUE(std::isfinite(Ctx().p.AnglePointe1Prov));
        }
    }
    // A value typed out of range is kept as typed.
    Joue("saisir COUzoneRouge \"300\"\nsaisir COUanglePointeUn \"120\"");
    // Typing is not clamped as an arrow step is: the parameter holds 300 while the slider stops at
    // its own end, 255.
    EXPECT_EQ(Ctx().p.RougeContourProv, 300);
    EXPECT_EQ(Ctx().p.AnglePointe1Prov, 120);
    EXPECT_EQ(Vue("COUglissiereRougeOvr").doubleValue(), 255);
}

} // namespace
