// Where the dialogs open: the default frames from the main screen, the
// frame applied each time a dialog becomes the main window, the frame kept
// by OK and Cancel, and Return answered by the OK button.

#include "tests/dialogues/dialogues_banc.h"

namespace {

using P = PositionsDialogues;

struct CasDefaut {
    const char* nom;
    ui::Rect P::*cadre;
    double x, y, largeur, hauteur;
};

// W = 1440, H = 878: x = W/2 − w/2, y = 2H/3 − 2h/3.
constexpr double k2H3 = 2 * 878.0 / 3;
const CasDefaut kCasDefaut[] = {
    {"preferences", &P::PositionDialoguePrefs, 523.5, k2H3 - 236, 393, 354},
    {"editeur de pointe", &P::PositionDialogueEdi, 465, k2H3 - 2 * 443.0 / 3, 510, 443},
    {"editeur de forme", &P::PositionDialogueFor, 465, k2H3 - 2 * 667.0 / 3, 510, 667},
    {"a propos", &P::PositionDialogueAbo, 449, k2H3 - 2 * 412.0 / 3, 542, 412},
    {"textes libres", &P::PositionDialogueMod, 461, k2H3 - 2 * 244.0 / 3, 518, 244},
};

TEST(PositionsDefaut, CentreesEtAuxDeuxTiersDeLEcranVisible) {
    P p;
    p.OkMovePrefs = true;
    CalculePositionsDefaut(p, ui::makeRect(0, 40, 1440, 878), 1);
    for (const CasDefaut& cas : kCasDefaut) {
        const ui::Rect& r = p.*cas.cadre;
        EXPECT_DOUBLE_EQ(r.origin.x, cas.x) << cas.nom;
        EXPECT_DOUBLE_EQ(r.origin.y, cas.y) << cas.nom;
        EXPECT_EQ(r.size, (ui::Size{cas.largeur, cas.hauteur})) << cas.nom;
    }
    EXPECT_NEAR(p.PositionDialoguePrefs.origin.y, 349.3333, 1e-4);
    EXPECT_FALSE(p.OkMovePrefs);
}

TEST(PositionsDefaut, LaHauteurDesCouleursSuitLeTypeDuContour) {
    struct Cas {
        ai::int32 type;
        double hauteur;
    };
    for (const Cas cas : {Cas{0, 213}, Cas{1, 251}, Cas{2, 271}}) {
        P p;
        CalculePositionsDefaut(p, ui::makeRect(0, 0, 1440, 878), cas.type);
        EXPECT_EQ(p.PositionDialogueCouleurs,
                  ui::makeRect(591, k2H3 - 2 * cas.hauteur / 3, 258, cas.hauteur))
            << cas.type;
    }
    P p;
    p.PositionDialogueCouleurs = ui::makeRect(1, 2, 3, 4);
    CalculePositionsDefaut(p, ui::makeRect(0, 0, 1440, 878), 3);
    EXPECT_EQ(p.PositionDialogueCouleurs, ui::makeRect(1, 2, 3, 4));
}

using Positions = BancDialogues;

TEST_F(Positions, LeDialogueSOuvreASaPositionEtRetourPresseOK) {
    struct Cas {
        const char* fenetre;
        const char* ok;
        ui::Rect P::*cadre;
        bool modal;
    };
    const Cas kCas[] = {
        {"MODdialogue", "MODokBT", &P::PositionDialogueMod, false},
        {"ABOdialogue", "ABOokBT", &P::PositionDialogueAbo, false},
        // Without an event source the modal run ends at once; the window stays shown.
        {"COUdialogue", "COUokBT", &P::PositionDialogueCouleurs, true},
        {"PREdialogue", "PREokBT", &P::PositionDialoguePrefs, true},
        {"EDIdialogue", "EDIokBT", &P::PositionDialogueEdi, true},
        {"FORdialogue", "FORokBT", &P::PositionDialogueFor, true},
    };
    for (const Cas& cas : kCas) {
        Ouvre(cas.fenetre);
        platform::ToolkitWindow& f = Fenetre(cas.fenetre);
        ASSERT_TRUE(f.isVisible()) << cas.fenetre;
        if (!cas.modal) {
            EXPECT_EQ(Tk().modalDepth(), 0) << cas.fenetre; // in front, no modal run
        }
        EXPECT_EQ(f.frame(), Ctx().positions.*cas.cadre) << cas.fenetre;
        // Every control shown lies inside the window its record gives.
        for (const platform::Widget* v : f.contentView().subviews()) {
            if (v->isHidden())
                continue;
            const ui::Rect r = v->frame();
            EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 &&
                        r.origin.x + r.size.width <= f.frame().size.width &&
                        r.origin.y + r.size.height <= f.frame().size.height)
                << cas.fenetre << " " << v->name();
        }
        ASSERT_NE(f.defaultButton(), nullptr) << cas.fenetre;
        EXPECT_EQ(f.defaultButton()->name(), cas.ok);
        Deplace(cas.fenetre, 10, 20);
        Touche(cas.fenetre, "\r");
        EXPECT_FALSE(f.isVisible()) << cas.fenetre;
        EXPECT_EQ(Ctx().positions.*cas.cadre,
                  ui::makeRect(10, 20, f.frame().size.width, f.frame().size.height))
            << cas.fenetre;
    }
    EXPECT_EQ(Tk().hostActivations(), 6);
}

TEST_F(Positions, UnDialogueDeplaceSansEtreFermeRevientASaPlace) {
    OuvreTextesLibres();
    const ui::Rect place = Fenetre("MODdialogue").frame();
    Deplace("MODdialogue", 30, 40);
    EXPECT_EQ(Ctx().positions.PositionDialogueMod, place);
    OuvreAPropos(); // the free texts stop being the main window
    Choisit("PANzoneTexteLibre", 10);
    EXPECT_EQ(Fenetre("MODdialogue").frame(), place);
    // Closed where it was left, it opens there next time.
    Deplace("MODdialogue", 30, 40);
    Touche("MODdialogue", "\x1b");
    Choisit("PANzoneTexteLibre", 10);
    EXPECT_EQ(Fenetre("MODdialogue").frame().origin, (ui::Point{30, 40}));
}

TEST_F(Positions, LEcranPrincipalDonneLesPositionsALaCreationDuPanneau) {
    // The panel was made on the host's default screen, 1440 × 878.
    EXPECT_EQ(Ctx().positions.PositionDialogueMod.origin.x, 461);
    EXPECT_DOUBLE_EQ(Ctx().positions.PositionDialogueMod.origin.y, k2H3 - 2 * 244.0 / 3);
}

} // namespace
