// The preferences dialog: its fields read and shown as the panel's rules
// say, its arrow keys and Tab ring, the layer name filter, its buttons, and
// what OK, Cancel and Par défaut do.

#include "tests/dialogues/dialogues_banc.h"

#include <cmath>

namespace {

// Drives the preferences dialog as a user would and checks three layers: the text a field shows,
// the provisional values that typing and arrow keys change, and the values that OK commits and
// stores. The fixture opens the dialog before each test. Saisit enters a text in a field, Commande
// sends an editing command such as an arrow or Tab, and Lue reads a stored preference back by
// type. Return commits, Escape drops the provisional values, and Command-D puts factory values in
// the fields without committing them. The font correction stands apart, since it is changed
// directly and survives both Escape and Command-D.
class Preferences : public BancDialogues {
protected:
    // The base set-up goes first because opening the dialog needs its host and panel. If the
    // opening fails its assertion, GoogleTest skips the test body.
    void SetUp() override {
        BancDialogues::SetUp();
        OuvrePreferences();
    }
    // The assertion fails when the field does not answer the command. It leaves only this helper,
    // so the calling test goes on after a failure.
    void Commande(const std::string& champ, ui::TextCommand commande) {
        ASSERT_TRUE(Tk().keyCommand(Vue(champ), commande)) << champ;
    }
    // The type asked for picks the getter: bool, 32-bit integer, and the real getter for anything
    // else, so callers name the type the key is stored with.
    template <class T> T Lue(const char* cle) {
        T valeur{};
        const ai::PreferenceSuite& s = *hote.preferences().suite();
        ai::Err e = ai::kNoErr;
        if constexpr (std::is_same_v<T, bool>)
            e = s.GetBooleanPreference("BrenxOvr", cle, &valeur);
        else if constexpr (std::is_same_v<T, ai::int32>)
            e = s.GetIntegerPreference("BrenxOvr", cle, &valeur);
        else
            e = s.GetRealPreference("BrenxOvr", cle, &valeur);
        // Not an assertion, because a fatal one cannot be used in a function that returns a value.
        // After a failed read the caller still gets an initialised value.
        EXPECT_EQ(e, ai::kNoErr) << cle;
        return valeur;
    }
};

TEST_F(Preferences, SOuvreAvecLeFocusSurLEpaisseur) {
    EXPECT_TRUE(Montree("PREdialogue"));
    EXPECT_EQ(Fenetre("PREdialogue").title(), "Préférences (Brenx-Ovrettes).");
    EXPECT_TRUE(Vue("PREzoneEpaisseur").hasFocus());
    EXPECT_EQ(Fenetre("PREdialogue").frame(), Ctx().positions.PositionDialoguePrefs);
    // Fields show their value with its unit: a space and then pt or mm, but the percent sign
    // directly after the number.
    EXPECT_EQ(Texte("PREzoneEpaisseur"), "1 pt");
    EXPECT_EQ(Texte("PREzoneZoom"), "150%");
    EXPECT_EQ(Texte("PREzoneAttache"), "10 mm");
    EXPECT_EQ(Texte("PREzoneMagnetisme"), "8 pt");
    EXPECT_EQ(Texte("PREzoneArrondi"), "5 pt");
    EXPECT_EQ(Texte("PREnomCalque"), "Ovrettes");
    EXPECT_EQ(Vue("PREoutilGroupe").toolTip(),
              "Outils indépendants ou associés à l'outil Pipette.");
    EXPECT_EQ(Vue("PREcalqueSepare").toolTip(), "Les ovrettes seront sur un nouveau calque.");
}

struct CasSaisie {
    const char* champ;
    const char* texte;
    // Points only at double members, which is why the magnetism distance, checked as a whole
    // number, has its own lines after the loop.
    double Parametres::*valeur;
    double attendu;
    const char* montre;
};

TEST_F(Preferences, ChaqueChampLitEtMontreSelonSaRegle) {
    using P = Parametres;
    // Must outlive the table, which keeps only the pointer from c_str(). Ten thousand digits are
    // beyond the range of a double, and the zoom field then reads 0.
    const std::string long_(10000, '7');
    // Comma and point both separate decimals. In the thickness and body size fields the fraction
    // is added to the signed whole part, so "-2,5" gives -2 + 0.5 = -1.5 and "-1,5" gives -0.5,
    // while the offset and the attachment length keep -2.5. Zoom and radius drop the fraction:
    // 120,5 becomes 120 and -3,5 becomes -3. Empty, non-numeric, infinite or out-of-range text
    // reads as 0.
    const CasSaisie kCas[] = {
        {"PREzoneEpaisseur", "1,5", &P::EpaisseurProv, 1.5, "1,5 pt"},
        {"PREzoneEpaisseur", "1.5", &P::EpaisseurProv, 1.5, "1,5 pt"},
        {"PREzoneEpaisseur", "-2,5", &P::EpaisseurProv, -1.5, "-1,5 pt"},
        {"PREzoneDecalageX", "-2,5", &P::DecalageHorizTexteOvretteProv, -2.5, "-2,5 pt"},
        {"PREzoneAttache", "-2,5", &P::LongueurAttacheProv, -2.5, "-2,5 mm"},
        {"PREzoneMargeVerti", "0,25", &P::MargeVertiProv, 0.25, "0,25 pt"},
        {"PREzoneCorps", "-1,5", &P::CorpsProv, -0.5, "-0,5 pt"},
        {"PREzoneZoom", "120,5", &P::ZoomProv, 120, "120%"},
        {"PREzoneArrondi", "-3,5", &P::RadiusProv, -3, "-3 pt"},
        {"PREzoneEpaisseur", "", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneEpaisseur", "abc", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneEpaisseur", "inf", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneEpaisseur", "nan", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneEpaisseur", "1e400", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneEpaisseur", "\xff\xfe", &P::EpaisseurProv, 0, "0 pt"},
        {"PREzoneZoom", long_.c_str(), &P::ZoomProv, 0, "0%"},
    };
    for (const CasSaisie& cas : kCas) {
        Saisit(cas.champ, cas.texte);
        EXPECT_DOUBLE_EQ(Ctx().p.*cas.valeur, cas.attendu) << cas.champ << " " << cas.texte;
        EXPECT_EQ(Texte(cas.champ), cas.montre) << cas.champ << " " << cas.texte;
    }
    Saisit("PREzoneMagnetisme", "10");
    EXPECT_EQ(Ctx().p.DistanceMagnetismeProv, 10);
    EXPECT_EQ(Texte("PREzoneMagnetisme"), "10 pt");
    // A finite number too large for 32 bits stops at the largest integer instead of falling back
    // to 0.
    Saisit("PREzoneMagnetisme", "1e30");
    EXPECT_EQ(Texte("PREzoneMagnetisme"), "2147483647 pt");
}

TEST_F(Preferences, LesFlechesDeChaqueChamp) {
    using C = ui::TextCommand;
    struct Cas {
        const char* champ;
        const char* texte;
        C commande;
        const char* montre;
    };
    // Margins, thickness, body size, zoom, magnetism and radius stop at 0 under the down arrow,
    // though a negative radius can be typed; the attachment length goes on to -1. Some steps also
    // round: zoom lands on multiples of 5, so 122 goes down to 115 and not 117, and a thickness of
    // 1,25 goes up to 1,4. The layer name answers the arrow but keeps its text.
    const Cas kCas[] = {
        {"PREzoneMargeHoriz", "0", C::MoveDown, "0 pt"},
        {"PREzoneMargeVerti", "3", C::MoveDownAndModifySelection, "0 pt"},
        {"PREzoneAttache", "0", C::MoveDown, "-1 mm"},
        {"PREzoneAttache", "10", C::MoveUpAndModifySelection, "15 mm"},
        {"PREzoneZoom", "120", C::MoveUpAndModifySelection, "150%"},
        {"PREzoneZoom", "120", C::MoveUp, "125%"},
        {"PREzoneZoom", "122", C::MoveDown, "115%"},
        {"PREzoneZoom", "3", C::MoveDown, "0%"},
        {"PREzoneEpaisseur", "1,25", C::MoveUp, "1,4 pt"},
        {"PREzoneEpaisseur", "0", C::MoveDown, "0 pt"},
        {"PREzoneCorps", "0,1", C::MoveDown, "0 pt"},
        {"PREzoneCorps", "12,4", C::MoveUpAndModifySelection, "13 pt"},
        {"PREzoneArrondi", "0", C::MoveDown, "0 pt"},
        {"PREzoneArrondi", "5", C::MoveUpAndModifySelection, "10 pt"},
        {"PREzoneDecalageY", "2", C::MoveUp, "3 pt"},
        {"PREzoneMagnetisme", "8", C::MoveUpAndModifySelection, "10 pt"},
        {"PREzoneMagnetisme", "1", C::MoveDownAndModifySelection, "0 pt"},
        {"PREnomCalque", "Calque", C::MoveUp, "Calque"},
    };
    for (const Cas& cas : kCas) {
        // The text is put in the field without Saisit, so the arrow has to start from what the
        // field shows.
        Vue(cas.champ).setStringValue(cas.texte);
        Commande(cas.champ, cas.commande);
        EXPECT_EQ(Texte(cas.champ), cas.montre) << cas.champ << " " << cas.texte;
    }
    // The last zoom case takes 3 down to 0 and the last magnetism case takes 1 down to 0, so these
    // lines show that the arrows change the provisional values as well as the text.
    EXPECT_DOUBLE_EQ(Ctx().p.ZoomProv, 0);
    EXPECT_EQ(Ctx().p.DistanceMagnetismeProv, 0);
}

TEST_F(Preferences, TabFaitLeTourDesChamps) {
    // The first field is repeated at the end, so the pair that closes the ring is tested like the
    // others: eleven fields, twelve entries.
    const char* kAnneau[] = {"PREzoneEpaisseur",  "PREzoneZoom",       "PREzoneAttache",
                             "PREzoneArrondi",    "PREzoneMargeHoriz", "PREzoneMargeVerti",
                             "PREzoneMagnetisme", "PREzoneCorps",      "PREzoneDecalageX",
                             "PREzoneDecalageY",  "PREnomCalque",      "PREzoneEpaisseur"};
    for (std::size_t i = 0; i + 1 < std::size(kAnneau); ++i) {
        Commande(kAnneau[i], ui::TextCommand::InsertTab);
        EXPECT_TRUE(Vue(kAnneau[i + 1]).hasFocus()) << kAnneau[i];
    }
    // Backwards from the first field, the ring goes to the last one.
    Commande("PREzoneEpaisseur", ui::TextCommand::InsertBacktab);
    EXPECT_TRUE(Vue("PREnomCalque").hasFocus());
}

// Without the labels layer its name field is disabled, and the ring passes
// over it.
TEST_F(Preferences, TabPasseLeNomDuCalqueDesactive) {
    Clique("PREcalqueSepare");
    // Without this check the Tab lines below would be testing the full ring, in which the name
    // field comes after the vertical offset.
    ASSERT_FALSE(Vue("PREnomCalque").isEnabled());
    Commande("PREzoneDecalageY", ui::TextCommand::InsertTab);
    EXPECT_TRUE(Vue("PREzoneEpaisseur").hasFocus());
    Commande("PREzoneEpaisseur", ui::TextCommand::InsertBacktab);
    EXPECT_TRUE(Vue("PREzoneDecalageY").hasFocus());
}

TEST_F(Preferences, LeNomDuCalqueFiltre) {
    struct Cas {
        const char* tape;
        const char* garde;
    };
    // Accented letters lose their accent and œ becomes oe, while slash, backslash, colon, bullet
    // and degree sign are removed. Spaces stay, which leaves two in a row where the bullet stood.
    // The order of the cases matters: the last one filters down to nothing and must leave the name
    // of the case before it.
    const Cas kCas[] = {
        {"Étiquettes/2é", "Etiquettes2e"},
        {"a/b\\c:d", "abcd"},
        {"Cœur • n°1_x-y.z!", "Coeur  n1_x-y.z!"},
        {"日本/", "Coeur  n1_x-y.z!"}, // nothing left: the name stays
    };
    for (const Cas& cas : kCas) {
        Saisit("PREnomCalque", cas.tape);
        EXPECT_STREQ(Ctx().p.NomDuCalqueProv, cas.garde) << cas.tape;
        EXPECT_EQ(Texte("PREnomCalque"), cas.garde) << cas.tape;
    }
    // A long name is cut to its first 254 characters.
    Saisit("PREnomCalque", std::string(10000, 'a'));
    EXPECT_EQ(std::string(Ctx().p.NomDuCalqueProv), std::string(254, 'a'));
}

TEST_F(Preferences, LeBoutonRectangleSuitLeSigneDuRayon) {
    struct Cas {
        const char* rayon;
        const char* montre;
    };
    // Three buttons share one role, and only the one matching the sign of the radius is visible:
    // plain for 0, Plus above it, Moins below it.
    const char* kRectangles[] = {"PREovrRect", "PREovrRectPlus", "PREovrRectMoins"};
    for (const Cas cas :
         {Cas{"0", "PREovrRect"}, Cas{"3", "PREovrRectPlus"}, Cas{"-3", "PREovrRectMoins"}}) {
        Saisit("PREzoneArrondi", cas.rayon);
        for (const char* r : kRectangles)
            EXPECT_EQ(Vue(r).isHidden(), std::string(r) != cas.montre) << cas.rayon << " " << r;
        // The frame kind is the rectangle: the visible one is chosen.
        EXPECT_EQ(Vue(cas.montre).state(), 0) << cas.rayon;
        // For these picture buttons, state 0 marks the chosen one and 1 the others. The grouping
        // check box goes the other way, with 0 for unchecked.
        EXPECT_EQ(Vue("PREovrCercle").state(), 1) << cas.rayon;
    }
    Clique("PREovrCercle");
    EXPECT_EQ(Ctx().p.NumeroOvrProv, 2);
    // The last radius of the loop was -3, so this is the rectangle button on view, and it must
    // give up the choice to the circle.
    EXPECT_EQ(Vue("PREovrRectMoins").state(), 1);
}

// The arrow keys change the radius as Return does: the rectangle button and
// the radius caption follow its sign at once.
TEST_F(Preferences, LesFlechesDuRayonChangentLeBoutonRectangle) {
    Saisit("PREzoneArrondi", "0");
    // The second case starts where the first ends: up takes the radius from 0 to 1, and down
    // brings it back to 0.
    for (const auto& [commande, montre] : {std::pair{ui::TextCommand::MoveUp, "PREovrRectPlus"},
                                           std::pair{ui::TextCommand::MoveDown, "PREovrRect"}}) {
        // Cleared before the command, so that a raised flag afterwards can only come from this
        // arrow key.
        Vue("PREarrondiNSView").setNeedsDisplay(false);
        Commande("PREzoneArrondi", commande);
        EXPECT_FALSE(Vue(montre).isHidden()) << montre;
        EXPECT_TRUE(Vue("PREovrRectMoins").isHidden()) << montre;
        EXPECT_TRUE(Vue("PREarrondiNSView").needsDisplay()) << montre;
    }
}

TEST_F(Preferences, LeRegroupementMontreLeProchainLancement) {
    EXPECT_TRUE(Vue("PREprochainLancement").isHidden());
    // The note is visible while the box differs from the grouping in use, so the first click shows
    // it and the second, which returns to the starting state, hides it.
    Clique("PREoutilGroupe");
    EXPECT_FALSE(Vue("PREprochainLancement").isHidden());
    EXPECT_EQ(Texte("PREprochainLancement"), "Au prochain lancement d'Illustrator.");
    Clique("PREoutilGroupe");
    EXPECT_TRUE(Vue("PREprochainLancement").isHidden());
}

TEST_F(Preferences, LesPointesOuLesPoints) {
    Clique("PREFlEditable");
    EXPECT_EQ(Ctx().p.NumeroFlecheProv, 3);
    EXPECT_EQ(Vue("PREFlEditable").state(), 0);
    EXPECT_EQ(Vue("PREFlElegant").state(), 1);
    // Arrowheads and points take turns in the dialog, so the point buttons are hidden while
    // arrowheads are the current kind.
    EXPECT_TRUE(Vue("PREPtCroix").isHidden());
}

TEST_F(Preferences, AnnulerGardeLaCorrectionEtLaPlace) {
    // The correction field is hidden when the dialog opens, so this button has to be clicked
    // before anything is typed in it.
    Clique("PREclefBT"); // the correction is shown
    Saisit("PREpoliceVariable", "3");
    EXPECT_EQ(Ctx().p.KPOLICE, 3);
    Saisit("PREzoneEpaisseur", "4");
    Deplace("PREdialogue", 40, 50);
    Touche("PREdialogue", "\x1b");
    EXPECT_FALSE(Montree("PREdialogue"));
    // Typed without a commit, yet kept after Escape, whereas the thickness typed next to it is
    // lost.
    EXPECT_EQ(Ctx().p.KPOLICE, 3);
    EXPECT_DOUBLE_EQ(Ctx().p.EpaisseurDefaut, 1);
    // Cancelling also puts the committed value back in the field, without waiting for the next
    // opening.
    EXPECT_EQ(Texte("PREzoneEpaisseur"), "1 pt");
    OuvrePreferences();
    // Escape drops the values but keeps the place of the window.
    EXPECT_EQ(Fenetre("PREdialogue").frame().origin, (ui::Point{40, 50}));
}

TEST_F(Preferences, LaCorrectionSeDevoile) {
    const ui::Rect avant = Fenetre("PREdialogue").frame();
    EXPECT_TRUE(Vue("PREpoliceVariable").isHidden());
    Clique("PREclefBT");
    EXPECT_FALSE(Vue("PREpoliceVariable").isHidden());
    // The origin is the bottom left corner, so growing from 354 to 404 points while moving down by
    // 50 leaves the top edge where it was.
    EXPECT_EQ(Fenetre("PREdialogue").frame(),
              ui::makeRect(avant.origin.x, avant.origin.y - 50, 393, 404));
    Clique("PREclefBT");
    EXPECT_TRUE(Vue("PREpoliceVariable").isHidden());
    EXPECT_EQ(Fenetre("PREdialogue").frame(), avant);
}

TEST_F(Preferences, OKEcritChaqueCleEtRafraichitLePanneau) {
    Saisit("PREzoneEpaisseur", "2,5");
    Saisit("PREzoneMagnetisme", "12");
    Saisit("PREzoneArrondi", "-4");
    // The name goes through the layer filter, so "Reperes" is what gets stored, while the trailing
    // space of the text before is kept.
    Saisit("PREnomCalque", "Repères");
    Saisit("PREtexteAvant", "Vis ");
    Clique("PREson");
    Clique("PRELibreAuto");
    Vue("PREzoneZoom").setStringValue("90%");
    // The arrow starts from the 90% on show and gives 95, which OK must commit although Return was
    // never pressed in that field.
    Commande("PREzoneZoom", ui::TextCommand::MoveUp);
    Touche("PREdialogue", "\r");
    EXPECT_FALSE(Montree("PREdialogue"));
    EXPECT_DOUBLE_EQ(Lue<double>("Epaisseur"), 2.5);
    EXPECT_DOUBLE_EQ(Lue<double>("Zoom"), 95);
    EXPECT_EQ(Lue<ai::int32>("Magnetisme"), 12);
    EXPECT_DOUBLE_EQ(Lue<double>("RayonArrondi"), -4);
    // The frame kind stays 1, the rectangle, whatever the sign of the radius, which is stored
    // under its own key.
    EXPECT_EQ(Lue<ai::int32>("Ovrette"), 1);
    EXPECT_FALSE(Lue<bool>("Son"));
    EXPECT_FALSE(Lue<bool>("LibreOuAuto"));
    EXPECT_TRUE(Lue<bool>("FouP"));
    EXPECT_EQ(Pref("NomCalque"), "Reperes");
    EXPECT_EQ(Pref("TexteAvant"), "Vis ");
    // A text left empty is stored as an empty string, so reading its key still succeeds.
    EXPECT_EQ(Pref("TexteApres"), "");
    EXPECT_EQ(Ctx().p.DistanceMagnetisme, 12);
    // The panel: its rectangle button follows the radius, its before text.
    EXPECT_FALSE(Vue("PANOvrRectMoins").isHidden());
    EXPECT_EQ(Texte("PANzoneTexteAvant"), "Vis ");
}

// Every key of the dialog changed through its control, then OK: each is
// stored under its key with its own type, and equals the committed value.
TEST_F(Preferences, OKEcritToutesLesClesAvecLeurType) {
    // Typed before the separate layer box is clicked further down, because unchecking that box
    // disables this field.
    Saisit("PREnomCalque", "Repères 2");
    Saisit("PREzoneEpaisseur", "2,5");
    Saisit("PREzoneZoom", "90");
    // This press on the word turns the choice from arrowheads to points; it comes before the click
    // on a point button, since those are hidden while arrowheads are chosen.
    Tk().mouse(Vue("PREmotZoomNSView"), platform::MouseKind::Down, {5, 10}); // points
    Clique("PREPtTrait");
    Choisit("PRElistePolices", 1);
    Saisit("PREzoneCorps", "14");
    Clique("PREson");
    Clique("PREcalqueSepare");
    Clique("PRELibreAuto");
    Clique("PREoutilGroupe");
    Saisit("PREzoneAttache", "12");
    Saisit("PREzoneMagnetisme", "6");
    Saisit("PREzoneDecalageX", "1,5");
    Saisit("PREzoneDecalageY", "-2");
    Saisit("PREzoneMargeHoriz", "4");
    Saisit("PREzoneMargeVerti", "3");
    Saisit("PREzoneArrondi", "-4");
    Clique("PREovrCercle");
    Saisit("PREtexteAvant", "Vis ");
    Saisit("PREtexteApres", " bis");
    Clique("PREclefBT");
    // The panel's menu adds this correction to the default font's index, 1 + 1, and so selects
    // item 2 at the end of the test.
    Saisit("PREpoliceVariable", "1");
    Touche("PREdialogue", "\r");
    ASSERT_FALSE(Montree("PREdialogue"));

    const Parametres& p = Ctx().p;
    // Makes sure a font was really committed, since two empty names would compare equal below.
    ASSERT_GT(std::string(p.NomPoliceDefaut).size(), 0u);
    // One small table for each stored type, so that each key is read back through the getter for
    // its own type.
    struct Reel {
        const char* cle;
        double valeur;
    };
    for (const Reel r :
         {Reel{"Epaisseur", 2.5}, Reel{"Zoom", 90}, Reel{"Corps", 14}, Reel{"Attache", 12},
          Reel{"DecalageX", 1.5}, Reel{"DecalageY", -2}, Reel{"MargeHorizTexte", 4},
          Reel{"MargeVertiTexte", 3}, Reel{"RayonArrondi", -4}})
        EXPECT_DOUBLE_EQ(Lue<double>(r.cle), r.valeur) << r.cle;
    struct Entier {
        const char* cle;
        ai::int32 valeur;
    };
    for (const Entier e :
         {Entier{"RadioFleche", 2}, Entier{"NumPolice", 1}, Entier{"Magnetisme", 6},
          Entier{"Ovrette", 2}, Entier{"VariablePolice", 1}})
        EXPECT_EQ(Lue<ai::int32>(e.cle), e.valeur) << e.cle;
    struct Booleen {
        const char* cle;
        bool valeur;
    };
    for (const Booleen b : {Booleen{"FouP", false}, Booleen{"Son", false}, Booleen{"Calque", false},
                            Booleen{"LibreOuAuto", false}, Booleen{"OutilsGroupe", true}})
        EXPECT_EQ(Lue<bool>(b.cle), b.valeur) << b.cle;
    EXPECT_EQ(Pref("NomCalque"), "Reperes 2");
    EXPECT_EQ(Pref("Police"), p.NomPoliceDefaut);
    EXPECT_EQ(Pref("TexteAvant"), "Vis ");
    EXPECT_EQ(Pref("TexteApres"), " bis");
    // The committed copies are those values too.
    EXPECT_EQ(p.NumeroPoliceDefaut, 1);
    EXPECT_FALSE(p.FlechesPointsDefaut);
    EXPECT_EQ(p.NumeroFlecheDefaut, 2);
    EXPECT_DOUBLE_EQ(p.Radius, -4);
    EXPECT_EQ(p.DistanceMagnetisme, 6);
    // The panel's font menu selects the default font with the correction.
    EXPECT_EQ(Vue("PANlistePolices").selectedIndex(), 2);
}

// Inherits the fixture that opens the dialog and adds the text of the correction as the test's
// parameter.
class CorrectionAuxBornes : public Preferences,
                            public ::testing::WithParamInterface<const char*> {};

// A correction typed at the ends of the 32-bit range, over the second font:
// OK keeps it, and the panel's font menu, which has no such item, selects
// none.
TEST_P(CorrectionAuxBornes, OKNeDebordePas) {
    // Index 1 makes the upper case matter: 1 + 2147483647 does not fit in 32 bits. With the lower
    // one the sum is far below zero, and both must leave the menu without a selection.
    Choisit("PRElistePolices", 1);
    Clique("PREclefBT");
    Saisit("PREpoliceVariable", GetParam());
    Touche("PREdialogue", "\r");
    ASSERT_FALSE(Montree("PREdialogue"));
    // Compared as text because the parameter is the string that was typed, which checks that the
    // stored number is exactly that one.
    EXPECT_EQ(std::to_string(Lue<ai::int32>("VariablePolice")), GetParam());
    EXPECT_EQ(Vue("PANlistePolices").selectedIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Dialogues, CorrectionAuxBornes,
                         ::testing::Values("2147483647", "-2147483648"));

// Whatever is typed or pasted into any field is read by its rule: the value
// stays a number, the field shows it with its unit, nothing else moves.
TEST_F(Preferences, ToutTexteDansToutChampEstLu) {
    struct Champ {
        const char* outlet;
        const char* unite;
    };
    const Champ kChamps[] = {
        {"PREzoneEpaisseur", " pt"},  {"PREzoneZoom", "%"},         {"PREzoneCorps", " pt"},
        {"PREzoneAttache", " mm"},    {"PREzoneDecalageX", " pt"},  {"PREzoneDecalageY", " pt"},
        {"PREzoneMargeHoriz", " pt"}, {"PREzoneMargeVerti", " pt"}, {"PREzoneArrondi", " pt"},
        {"PREzoneMagnetisme", " pt"},
    };
    const std::string long_(10000, '9');
    // Covers empty text, words, numbers beyond the range of a double, infinities, not-a-number,
    // invalid UTF-8 bytes, repeated separators and signs, a hexadecimal form and a value with its
    // unit already there.
    const std::string kTextes[] = {"",      "abc", "1e400",        "-1e400", "inf",
                                   "-inf",  "nan", "\xff\xfe\xc3", long_,    ",,..--",
                                   "1,2,3", "-,5", "0x10",         " 7 pt"};
    // A copy and not a reference, so that it still holds the earlier values when it is compared
    // after the typing.
    const Parametres avant = Ctx().p;
    for (const Champ& champ : kChamps)
        for (const std::string& texte : kTextes) {
            Saisit(champ.outlet, texte);
            const std::string montre = Texte(champ.outlet);
            // Fatal, because the subtraction below would wrap round if the shown text were shorter
            // than the unit.
            ASSERT_GE(montre.size(), std::string(champ.unite).size());
            EXPECT_EQ(montre.substr(montre.size() - std::string(champ.unite).size()), champ.unite)
                << champ.outlet << " " << texte;
            // Finds "nan" or "inf" in the shown text; none of the units contains an n or an i, so
            // they cannot trip it.
            EXPECT_EQ(montre.find_first_of("ni"), std::string::npos)
                << champ.outlet << " " << texte << " -> " << montre;
        }
    const Parametres& p = Ctx().p;
    for (const double v : {p.EpaisseurProv, p.ZoomProv, p.CorpsProv, p.LongueurAttacheProv,
                           p.DecalageHorizTexteOvretteProv, p.DecalageVertiTexteOvretteProv,
                           p.MargeHorizProv, p.MargeVertiProv, p.RadiusProv})
        EXPECT_TRUE(std::isfinite(v));
    // Typing alone never reaches the committed thickness.
    EXPECT_DOUBLE_EQ(p.EpaisseurDefaut, avant.EpaisseurDefaut);
    // The text fields keep what they were given; the correction reads an integer.
    Clique("PREclefBT");
    for (const std::string& texte : kTextes) {
        Saisit("PREtexteAvant", texte);
        EXPECT_EQ(Texte("PREtexteAvant"), texte);
        // Nothing is expected of the value here. The lines after the loop check that the field
        // still reads a negative integer after all these texts.
        Saisit("PREpoliceVariable", texte);
    }
    Saisit("PREpoliceVariable", "-3");
    EXPECT_EQ(Ctx().p.KPOLICE, -3);
}

// With a point as the decimal separator the fields show a point.
TEST_F(Preferences, LeSeparateurDecimal) {
    for (const char separateur : {'.', ','}) {
        // Only the display follows this setting: the text typed holds a comma both times and reads
        // as 1.5 both times.
        Ctx().p.VirguleOuPoint = separateur;
        Saisit("PREzoneEpaisseur", "1,5");
        EXPECT_DOUBLE_EQ(Ctx().p.EpaisseurProv, 1.5);
        EXPECT_EQ(Texte("PREzoneEpaisseur"), separateur == '.' ? "1.5 pt" : "1,5 pt");
    }
}

TEST_F(Preferences, ParDefautRemetLesValeursDUsine) {
    Saisit("PREzoneEpaisseur", "3");
    Saisit("PREnomCalque", "Autre");
    Saisit("PREtexteApres", " bis");
    Clique("PREclefBT");
    Saisit("PREpoliceVariable", "2");
    // Goes through the keyboard shortcut, so it checks the key equivalent as well as the action.
    Touche("PREdialogue", "d", ui::kCommandKey);
    EXPECT_EQ(Texte("PREzoneEpaisseur"), "1 pt");
    EXPECT_EQ(Texte("PREzoneCorps"), "12 pt");
    EXPECT_EQ(Texte("PREnomCalque"), "Ovrettes");
    EXPECT_EQ(Texte("PREtexteApres"), "");
    // The correction is the one value changed above that does not return to its factory setting.
    EXPECT_EQ(Ctx().p.KPOLICE, 2);
    EXPECT_EQ(Ctx().p.DistanceMagnetismeProv, 8);
    EXPECT_DOUBLE_EQ(Ctx().p.EpaisseurDefaut, 1); // nothing committed
}

// Par défaut unchecks the grouping: the next-launch note follows, shown
// exactly while the box differs from the grouping in use.
TEST_F(Preferences, ParDefautEtLeProchainLancement) {
    for (const bool groupes : {false, true}) {
        Ctx().p.OutilsGroupe = groupes;
        // Refills the dialog after the grouping in use has been changed directly, so that the box
        // starts equal to it and the click then makes them differ.
        Ctx().coque.Controleur->PREinitDialogue();
        Clique("PREoutilGroupe");
        ASSERT_FALSE(Vue("PREprochainLancement").isHidden()) << groupes;
        Touche("PREdialogue", "d", ui::kCommandKey);
        EXPECT_EQ(Vue("PREoutilGroupe").state(), 0) << groupes;
        // The box is now unchecked in both rounds. With grouping off in use the two agree and the
        // note is hidden; with grouping on they differ and it stays visible.
        EXPECT_EQ(Vue("PREprochainLancement").isHidden(), !groupes) << groupes;
    }
}

} // namespace
