// The word-buttons' mouse: a click focuses the field, a Command-click first
// restores the value's default; the two-zone views; what the views do while
// the label tool is not current; the cursors they show.

#include "tests/vues/vues_banc.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::MouseKind;

struct CasRestaure {
    const char* classe;
    ui::Point ou;
    ui::Control* Controles::*champ;
    double Parametres::*valeur; // null: no value of its own
    double Parametres::*defaut;
    double valeurDefaut;
    const char* affiche; // after a Command-click; null: the field keeps its text
    bool focus;          // a click focuses the field
};

void PrintTo(const CasRestaure& k, std::ostream* os) {
    *os << k.classe;
}

const CasRestaure kRestaures[] = {
    {"BoutonMargeYOvr",
     {10, 10},
     &Controles::GzoneMargeVerti,
     &Parametres::MargeVerti,
     &Parametres::MargeVertiDefaut,
     8,
     "8 pt",
     true},
    {"BoutonMargeXOvr",
     {10, 10},
     &Controles::GzoneMargeHoriz,
     &Parametres::MargeHoriz,
     &Parametres::MargeHorizDefaut,
     3.25,
     "3,25 pt",
     true},
    {"BoutonDecalageXOvr",
     {10, 10},
     &Controles::GzoneDecalageXSeg,
     &Parametres::DecalageHorizTexteOvrette,
     &Parametres::DecalageHorizTexteOvretteDefaut,
     -1.5,
     "-1,5 pt",
     true},
    {"BoutonDecalageYOvr",
     {10, 10},
     &Controles::GzoneDecalageYSeg,
     &Parametres::DecalageVertiTexteOvrette,
     &Parametres::DecalageVertiTexteOvretteDefaut,
     2,
     "2 pt",
     true},
    // The plain number, without unit or trimming, and the focus left where it was.
    {"ClicZoneDecalageGauche",
     {10, 10},
     &Controles::GzoneDecalageXSeg,
     &Parametres::DecalageHorizTexteOvrette,
     &Parametres::DecalageHorizTexteOvretteDefaut,
     2.5,
     "2.5",
     false},
    {"ClicZoneDecalageDroite",
     {10, 10},
     &Controles::GzoneDecalageYSeg,
     &Parametres::DecalageVertiTexteOvrette,
     &Parametres::DecalageVertiTexteOvretteDefaut,
     0.75,
     "0.75",
     false},
    // Only the field: the tool reads the current value from it at the next press.
    {"BoutonLongueurAttache",
     {10, 10},
     &Controles::GzoneAttache,
     nullptr,
     &Parametres::LongueurAttacheDefaut,
     12.5,
     "12,5 mm",
     true},
    {"BoutonFlechePointOvr",
     {15, 10},
     &Controles::GzoneZoom,
     &Parametres::Zoom,
     &Parametres::ZoomDefaut,
     150,
     "150%",
     true},
    {"DessinTOvr",
     {20, 10},
     &Controles::GzoneCorps,
     &Parametres::Corps,
     &Parametres::CorpsDefaut,
     12,
     "12 pt",
     true},
    {"BoutonLongueurHampe",
     {10, 10},
     &Controles::GzoneLongueurHampe,
     nullptr,
     nullptr,
     0,
     nullptr,
     true},
    {"BoutonAngleOvr", {10, 10}, &Controles::GzoneAngleHampe, nullptr, nullptr, 0, nullptr, true},
};

class Restaure : public BancVues, public ::testing::WithParamInterface<CasRestaure> {
protected:
    void SetUp() override {
        BancVues::SetUp();
        c.coque.OutilSelectionne = true;
        const CasRestaure& k = GetParam();
        if (k.defaut)
            c.p.*k.defaut = k.valeurDefaut;
        if (k.valeur)
            c.p.*k.valeur = 77;
        Champ(k.champ).setStringValue("77");
        c.p.LongueurAttache = 77;
    }
};

TEST_P(Restaure, ClicCommandeRemetLeDefaut) {
    const CasRestaure& k = GetParam();
    platform::Widget& vue = Vue(k.classe, ui::makeRect(0, 0, 30, 21));
    ASSERT_TRUE(Souris(vue, MouseKind::Down, k.ou, ui::kCommandKey));
    platform::Widget& champ = Champ(k.champ);
    EXPECT_EQ(champ.stringValue(), k.affiche ? k.affiche : "77");
    if (k.valeur) {
        EXPECT_EQ(c.p.*k.valeur, k.valeurDefaut);
    }
    EXPECT_EQ(c.p.LongueurAttache, 77);
    EXPECT_EQ(champ.hasFocus(), k.focus);
    // Neither the field's action nor a redraw request.
    EXPECT_FALSE(c.g.DoitRedessiner);
}

TEST_P(Restaure, ClicSimpleNeChangeQueLeFocus) {
    const CasRestaure& k = GetParam();
    platform::Widget& vue = Vue(k.classe, ui::makeRect(0, 0, 30, 21));
    ASSERT_TRUE(Souris(vue, MouseKind::Down, k.ou));
    platform::Widget& champ = Champ(k.champ);
    EXPECT_EQ(champ.stringValue(), "77");
    if (k.valeur) {
        EXPECT_EQ(c.p.*k.valeur, 77);
    }
    EXPECT_EQ(champ.hasFocus(), k.focus);
    if (k.focus) {
        EXPECT_EQ(champ.selectedRange(), (ui::TextRange{0, 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(Vues, Restaure, ::testing::ValuesIn(kRestaures));

class FlechePoint : public BancVues {
protected:
    void SetUp() override {
        BancVues::SetUp();
        c.coque.OutilSelectionne = true;
        c.p.NumeroFleche = 1;
        c.p.AnglePointe1 = 17;
    }
    platform::Widget& Taille() { return Champ(&Controles::GzoneZoom); }
};

// At x = 10 exactly the left zone switches arrowheads and points.
TEST_F(FlechePoint, GaucheBasculeFlechesEtPoints) {
    platform::Widget& vue = Vue("BoutonFlechePointOvr");
    vue.markDisplayed();
    ASSERT_TRUE(Souris(vue, MouseKind::Down, {10, 10}));
    EXPECT_FALSE(c.p.FlechesPoints);
    EXPECT_EQ(c.p.NbPtsFleche, 4); // the hollow circle of kind 1
    EXPECT_TRUE(Champ(&Controles::GFlVecteur).isHidden());
    EXPECT_FALSE(Champ(&Controles::GPtRondVide).isHidden());
    EXPECT_EQ(Champ(&Controles::GPtRondVide).state(), 0);
    EXPECT_EQ(Champ(&Controles::GPtCroix).state(), 1);
    EXPECT_EQ(vue.toolTip(), "Taille des points par défaut (à partir de 0%).");
    EXPECT_EQ(Taille().toolTip(), vue.toolTip());
    EXPECT_TRUE(vue.needsDisplay());
    EXPECT_FALSE(Taille().hasFocus());
    EXPECT_FALSE(c.g.DoitRedessiner);

    // The release asks for the label in progress to be redrawn.
    ASSERT_TRUE(Souris(vue, MouseKind::Up, {10, 10}));
    EXPECT_TRUE(c.g.DoitRedessiner);

    ASSERT_TRUE(Souris(vue, MouseKind::Down, {4, 4}));
    EXPECT_TRUE(c.p.FlechesPoints);
    EXPECT_FALSE(Champ(&Controles::GFlVecteur).isHidden());
    EXPECT_EQ(vue.toolTip(), "Taille des pointes par défaut (à partir de 0%).");
}

// Right of x = 10 the size field takes the focus, nothing switches.
TEST_F(FlechePoint, DroiteFocaliseLaTaille) {
    platform::Widget& vue = Vue("BoutonFlechePointOvr");
    ASSERT_TRUE(Souris(vue, MouseKind::Down, {10.5, 10}));
    EXPECT_TRUE(c.p.FlechesPoints);
    EXPECT_TRUE(Taille().hasFocus());
    EXPECT_EQ(vue.toolTip(), "Taille des pointes des flèches (Clic+Commande->taille par défaut).");
}

TEST_F(FlechePoint, BulleSuitLePointeur) {
    platform::Widget& vue = Vue("BoutonFlechePointOvr");
    ASSERT_TRUE(Souris(vue, MouseKind::Entered, {4, 10}));
    EXPECT_EQ(vue.toolTip(), "Bascule Flèches/Points.");
    EXPECT_EQ(Toolkit().currentCursor().name(), "main");
    ASSERT_TRUE(Souris(vue, MouseKind::Moved, {16, 10}));
    EXPECT_EQ(vue.toolTip(), "Taille des pointes des flèches (Clic+Commande->taille par défaut).");
    ASSERT_TRUE(Souris(vue, MouseKind::Exited, {30, 10}));
    EXPECT_EQ(Toolkit().currentCursor().name(), "fleche");
}

TEST_F(BancVues, DessinTDeuxZones) {
    c.coque.OutilSelectionne = true;
    c.p.CorpsDefaut = 12;
    c.p.Corps = 9;
    platform::Widget& vue = Vue("DessinTOvr", ui::makeRect(0, 0, 30, 21));
    ASSERT_TRUE(Souris(vue, MouseKind::Moved, {19, 10}));
    EXPECT_EQ(vue.toolTip(), "Corps du texte.");
    ASSERT_TRUE(Souris(vue, MouseKind::Moved, {18, 10}));
    EXPECT_EQ(vue.toolTip(), "Dialogue des couleurs et options.");
    // The left zone opens the colours, even with Command, and leaves the size alone.
    ASSERT_TRUE(Souris(vue, MouseKind::Down, {5, 10}, ui::kCommandKey));
    EXPECT_EQ(c.p.Corps, 9);
    EXPECT_FALSE(Champ(&Controles::GzoneCorps).hasFocus());
    EXPECT_EQ(vue.toolTip(), "Dialogue des couleurs et options.");
}

// With another tool current, the size view and the angle view ignore the
// mouse, and the size view's release asks for no redraw.
TEST_F(BancVues, OutilNonSelectionne) {
    c.coque.OutilSelectionne = false;
    platform::Widget& taille = Vue("BoutonFlechePointOvr");
    platform::Widget& angle = Vue("BoutonAngleOvr");
    for (platform::Widget* vue : {&taille, &angle}) {
        ASSERT_TRUE(Souris(*vue, MouseKind::Entered, {5, 5}));
        EXPECT_EQ(Toolkit().currentCursor().name(), "fleche") << vue->name();
        ASSERT_TRUE(Souris(*vue, MouseKind::Down, {5, 5}));
        ASSERT_TRUE(Souris(*vue, MouseKind::Down, {15, 5}, ui::kCommandKey));
        ASSERT_TRUE(Souris(*vue, MouseKind::Up, {15, 5}));
    }
    EXPECT_TRUE(c.p.FlechesPoints);
    EXPECT_EQ(Focus(), "");
    EXPECT_EQ(taille.toolTip(), "");
    EXPECT_FALSE(c.g.DoitRedessiner);

    // The other word-buttons work as ever.
    platform::Widget& marge = Vue("BoutonMargeXOvr");
    ASSERT_TRUE(Souris(marge, MouseKind::Entered, {5, 5}));
    EXPECT_EQ(Toolkit().currentCursor().name(), "main");
    ASSERT_TRUE(Souris(marge, MouseKind::Down, {5, 5}));
    EXPECT_EQ(Focus(), "PANzoneMargeHoriz");
}

// Every view but the invisible zones follows the pointer over its bounds
// while the panel has the keyboard, and takes the focus when pressed.
TEST_F(BancVues, ZonesDeSuivi) {
    for (const char* classe :
         {"BoutonDecalageXOvr", "BoutonDecalageYOvr", "BoutonMargeXOvr", "BoutonMargeYOvr",
          "BoutonLongueurAttache", "BoutonLongueurHampe", "BoutonAngleOvr", "BoutonFlechePointOvr",
          "DessinTOvr", "BoutonReveilOvr"}) {
        platform::Widget& vue = Vue(classe);
        ASSERT_EQ(vue.trackingAreas().size(), 1u) << classe;
        const int options = vue.trackingAreas()[0].options;
        EXPECT_TRUE(options & ui::kTrackEnteredAndExited) << classe;
        EXPECT_TRUE(options & ui::kTrackMouseMoved) << classe;
        EXPECT_TRUE(options & ui::kTrackInVisibleRect) << classe;
        EXPECT_FALSE(options & ui::kTrackActiveAlways) << classe;
        EXPECT_TRUE(vue.acceptsFocus()) << classe;
    }
    for (const char* classe : {"ClicZoneDecalageGauche", "ClicZoneDecalageDroite"})
        EXPECT_TRUE(Vue(classe).trackingAreas().empty()) << classe;
}

TEST(CreeVue, ClasseInconnue) {
    Contexte c;
    EXPECT_EQ(CreeVue("GlissiereRouge", c), nullptr);
    EXPECT_EQ(CreeDelegue("BoutonMargeXOvr", c), nullptr);
    EXPECT_NE(CreeDelegue("DelegateTouchesOvr", c), nullptr);
}

} // namespace
