// The colour dialog as a user drives it: opened from the fly-out menu, the
// colour box or the text-size preview; edits kept provisional until OK,
// which stores exactly the keys of each target's kind; Cancel keeps
// everything; the lock, the defaults and the layout of each kind.

#include "banc_couleurs.h"

#include "Source/Couleurs.h"
#include "Source/OvrettesDialogue.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

using Couleurs = BancCouleurs;

// Every colour parameter, current and provisional copies alike.
std::vector<double> Canaux(const Parametres& p) {
    // The values go into one flat list in a fixed order, so two calls can be compared with a
    // single equality. Kinds and flags are converted to double to share it, a flag counting as 0
    // or 1.
    std::vector<double> v;
    for (int cible = 0; cible < 3; ++cible)
        for (bool prov : {false, true}) {
            v.push_back(p.*ChampsCible(cible, prov).type);
            for (double Parametres::*canal : ChampsCible(cible, prov).canaux)
                v.push_back(p.*canal);
        }
    // The angles and flags are taken in their committed form only, unlike the kinds and channels
    // above.
    for (double x : {p.AnglePointe1, p.AnglePointe2})
        v.push_back(x);
    for (bool b : {p.AvecFond, p.CadenasCouleurs, p.FlagFlechePleinCreuxCreuse})
        v.push_back(b);
    return v;
}

TEST_F(Couleurs, CancelKeepsEveryValueAndEveryKey) {
    // Both snapshots are taken before the dialog opens, since opening and editing work on the same
    // parameters.
    const nlohmann::json avant = Prefs();
    const std::vector<double> valeurs = Canaux(Ctx().p);
    // The first line starts the modal run and the others play inside it. Between them they touch a
    // slider, fields, the kind, the target, the fill switch, an angle by key, the arrow's solid or
    // hollow state and the lock, so Cancel has something to undo in each.
    Joue("menu-panneau 5\n"
         "saisir COUglissiereRougeOvr 12\nsaisir COUzoneVert \"99\"\n"
         "choisir COUtypeCouleur 2\nsaisir COUzoneCyan \"7,5\"\n"
         "choisir COUcontoursFondsOuTexte 1\nvue COUAvecSansFond appuyer 3 3\n"
         "touche COUanglePointeUn maj-haut\nvue COUdessinAnglePointeDeux appuyer 20 4\n"
         "cliquer COUcadenas\nclavier echap");
    // The list includes the provisional kinds and channels, so this also requires those copies to
    // be back at their earlier values, not just the committed ones to be untouched.
    EXPECT_EQ(Canaux(Ctx().p), valeurs);
    EXPECT_EQ(Prefs(), avant);
    EXPECT_FALSE(Tk().window("COUdialogue").isVisible());
    // Reopened, it shows the committed values.
    const std::vector<std::string> journal =
        Joue("menu-panneau 5\nmontrer COUzoneRouge\nmontrer COUanglePointeUn\nclavier echap");
    EXPECT_THAT(journal, ::testing::Contains(HasSubstr("COUzoneRouge texte=\"220\"")));
    EXPECT_THAT(journal, ::testing::Contains(HasSubstr("COUanglePointeUn texte=\"17 °\"")));
}

TEST_F(Couleurs, TheLockPutsRedOnEveryTargetAndOkStoresIt) {
    Ouvre();
    // The lock is set before the slider moves, so the single move must reach the three provisional
    // reds.
    Joue("cliquer COUcadenas\nsaisir COUglissiereRougeOvr 200");
    const Parametres& p = Ctx().p;
    EXPECT_EQ(p.RougeContourProv, 200);
    EXPECT_EQ(p.RougeFondProv, 200);
    EXPECT_EQ(p.RougeTexteProv, 200);
    EXPECT_EQ(p.RougeContour, 220); // nothing committed yet
    Joue("cliquer COUokBT");
    const nlohmann::json prefs = Prefs();
    for (const char* cle : {"RougeC", "RougeF", "RougeT"})
        EXPECT_EQ(prefs[cle], 200.0) << cle;
    EXPECT_EQ(prefs["CadenasCouleurs"], true);
    // The reference p still names the live parameters, so after OK it shows the committed value
    // beside the stored key.
    EXPECT_EQ(p.RougeTexte, 200);
}

TEST_F(Couleurs, LockingFromTheTextCopiesTheStrokeToTheTextOnly) {
    Ouvre();
    // The three targets are made to differ before the lock is clicked: an RGB stroke, a fill at
    // grey 30 and a CMYK text. That way the checks can tell which target was copied onto which.
    Joue("choisir COUcontoursFondsOuTexte 1\nchoisir COUtypeCouleur 0\nsaisir COUzoneGris \"30\"\n"
         "choisir COUcontoursFondsOuTexte 2\nchoisir COUtypeCouleur 2\n"
         "cliquer COUcadenas");
    const Parametres& p = Ctx().p;
    // Locking moves the edited target back to the stroke, although the text was being edited.
    EXPECT_EQ(p.ContourFondTexte, 0);
    EXPECT_EQ(p.TypeCouleurTexteProv, kTypeRVB);
    EXPECT_EQ(p.RougeTexteProv, p.RougeContourProv);
    EXPECT_EQ(p.VertTexteProv, p.VertContourProv);
    EXPECT_EQ(p.BleuTexteProv, p.BleuContourProv);
    // The fill keeps its own kind and its 30: the click on the lock copies nothing to it. A later
    // edit under the lock is what reaches the fill, as in the red test above.
    EXPECT_EQ(p.TypeCouleurFondsProv, kTypeGris);
    EXPECT_EQ(p.GrisFondProv, 30);
    EXPECT_EQ(Montre("COUcontoursFondsOuTexte"),
              "COUcontoursFondsOuTexte actif=0 cache=0 infobulle=\"Modifier la couleur des "
              "contours, des fonds ou du texte.\" selection=0");
    EXPECT_THAT(Montre("COUcadenas"),
                HasSubstr("etat=0 actif=1 cache=0 infobulle=\"Les contours, les fonds et le "
                          "texte auront la même couleur.\""));
    EXPECT_THAT(Montre("COUtypeCouleur"), HasSubstr("texte=\"RVB\""));
}

TEST_F(Couleurs, DefaultsThenOkStoreGreyLockedAndSeventeenDegrees) {
    Ouvre();
    // A kind and a channel foreign to the defaults are set first, so the defaults have to replace
    // the one and must not carry the other into the preferences.
    Joue("choisir COUtypeCouleur 2\nsaisir COUzoneNoir \"40\"");
    // cmd-D, as the button's key.
    ASSERT_TRUE(Tk().pressKey(Tk().window("COUdialogue"), "d", ui::kCommandKey));
    EXPECT_EQ(Montre("COUzoneGris"),
              "COUzoneGris texte=\"100\" actif=1 cache=0 focus=1 infobulle=\"Niveau de gris (de "
              "0 % à 100 %).\"");
    Joue("cliquer COUokBT");
    const nlohmann::json prefs = Prefs();
    for (const char* cle : {"TypeCouC", "TypeCouF", "TypeCouT"})
        EXPECT_EQ(prefs[cle], 0) << cle;
    // The grey scale runs from 0 for white to 100 for black, so the defaults are black strokes and
    // text on a white fill.
    EXPECT_EQ(prefs["GrisC"], 100.0);
    EXPECT_EQ(prefs["GrisF"], 0.0);
    EXPECT_EQ(prefs["GrisT"], 100.0);
    EXPECT_EQ(prefs["CadenasCouleurs"], true);
    EXPECT_EQ(prefs["AnglePointe1"], 17.0);
    EXPECT_EQ(prefs["AnglePointe2"], 17.0);
    EXPECT_EQ(prefs["FlecheCreuse"], true);
    // The CMYK black typed before stays uncommitted.
    EXPECT_EQ(prefs["NoirCMJNC"], 0.0);
}

TEST_F(Couleurs, SwitchingAKindAwayAndBackShowsTheCommittedValues) {
    const std::vector<std::string> journal =
        Joue("menu-panneau 5\nsaisir COUglissiereRougeOvr 10\nmontrer COUzoneRouge\n"
             "choisir COUtypeCouleur 2\nchoisir COUtypeCouleur 1\nmontrer COUzoneRouge\n"
             "montrer COUglissiereRougeOvr\nclavier echap");
    // The journal has one entry for each \"montrer\" line, in script order: the first was taken
    // before the change of kind, the two others after the return to RGB.
    EXPECT_THAT(journal[0], HasSubstr("texte=\"10\""));
    // Choosing a kind reloads its channels from the committed copies, so the 10 set by the slider
    // is lost and 220 comes back.
    EXPECT_THAT(journal[1], HasSubstr("texte=\"220\""));
    EXPECT_THAT(journal[2], HasSubstr("COUglissiereRougeOvr texte=\"220\""));
}

TEST_F(Couleurs, TheNextLabelIsDrawnInTheNewColours) {
    // With the lock on, the kind and the four channels apply to stroke, fill and text together,
    // which is why a single colour can be expected below.
    Joue("menu-panneau 5\ncliquer COUcadenas\nchoisir COUtypeCouleur 2\n"
         "saisir COUzoneCyan \"100\"\nsaisir COUzoneMagenta \"0\"\nsaisir COUzoneJaune \"50\"\n"
         "saisir COUzoneNoir \"0\"\ncliquer COUokBT");
    const std::vector<nlohmann::json> couleurs = CouleursDesTraits(TraceLabel());
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(couleurs.empty());
    // Percentages become fractions of one in the document: 100, 0, 50 and 0 give 1, 0, 0.5 and 0.
    for (const nlohmann::json& couleur : couleurs)
        EXPECT_EQ(couleur, (nlohmann::json{{"cmyk", {1, 0, 0.5, 0}}}));
}

// Grey, RGB and CMYK: the window's height with its top edge kept, the rows
// at the bottom in place, the kind's fields and signs shown.
struct Disposition {
    int type;
    double hauteur;
    // These name a few telling views of each kind rather than the complete set.
    std::vector<std::string> montres, caches;
};

TEST_F(Couleurs, EachKindHasItsLayout) {
    const Disposition cas[] = {
        {0, 213, {"COUzoneGris", "COUlabelPourCentUn"}, {"COUzoneRouge", "COUlabelPourCentDeux"}},
        {1,
         251,
         {"COUzoneRouge", "COUzoneBleu", "COUinterieurGlissiereVert"},
         {"COUzoneGris", "COUzoneCyan", "COUlabelPourCentUn"}},
        {2,
         271,
         {"COUzoneNoir", "COUlabelPourCentQuatre", "COUglissiereJauneOvr", "COUlabelN"},
         {"COUzoneGris", "COUzoneRouge", "COUlabelR"}},
    };
    Ouvre();
    // The frame at opening is the reference for the top edge and the width, whatever kinds are
    // chosen afterwards.
    const ui::Rect debut = Tk().window("COUdialogue").frame();
    for (const Disposition& d : cas) {
        SCOPED_TRACE(d.type);
        Joue("choisir COUtypeCouleur " + std::to_string(d.type));
        const ui::Rect cadre = Tk().window("COUdialogue").frame();
        EXPECT_EQ(cadre.size.height, d.hauteur);
        // The vertical axis points up, so maxY is the top edge. Going from grey to RGB adds 38 to
        // the height, and the origin must go down by 38 to keep that edge still.
        EXPECT_EQ(cadre.maxY(), debut.maxY());
        EXPECT_EQ(cadre.size.width, debut.size.width);
        for (const std::string& v : d.montres)
            EXPECT_FALSE(Vue(v).isHidden()) << v;
        for (const std::string& v : d.caches)
            EXPECT_TRUE(Vue(v).isHidden()) << v;
        // Positions inside the window count from its bottom, so the rows there keep the same y
        // while the height changes.
        for (const char* v : {"COUokBT", "COUannulerBT", "COUdefautBT"})
            EXPECT_EQ(Vue(v).frame().origin.y, 12) << v;
        EXPECT_EQ(Vue("COUcontoursFondsOuTexte").frame().origin.y, 61);
        EXPECT_EQ(Vue("COUcadenas").frame().origin.y, 61);
        EXPECT_EQ(Vue("COUfondsLabel").frame().origin.y, 47);
        // The pop-up stays the same distance below the top edge.
        EXPECT_EQ(cadre.size.height - Vue("COUtypeCouleur").frame().maxY(), 12);
    }
    Joue("clavier echap");
}

TEST_F(Couleurs, TheFillTargetShowsTheSwitchWhichDisablesTheSettings) {
    Ouvre();
    EXPECT_TRUE(Vue("COUAvecSansFond").isHidden());
    Joue("choisir COUcontoursFondsOuTexte 1");
    EXPECT_FALSE(Vue("COUAvecSansFond").isHidden());
    // Showing the switch disables nothing by itself: the frames are still filled at this point.
    EXPECT_TRUE(Vue("COUglissiereRougeOvr").isEnabled());
    Joue("vue COUAvecSansFond appuyer 5 5");
    EXPECT_FALSE(Ctx().p.AvecFondProv);
    // Fields of the kinds not on screen are checked too, so a change of kind can't bring up a
    // usable field while the fill is off.
    for (const char* v :
         {"COUglissiereRougeOvr", "COUzoneRouge", "COUglissiereGrisOvr", "COUzoneNoir"})
        EXPECT_FALSE(Vue(v).isEnabled()) << v;
    // Back on the stroke, everything is usable again.
    Joue("choisir COUcontoursFondsOuTexte 0");
    EXPECT_TRUE(Vue("COUAvecSansFond").isHidden());
    // AvecFondProv is still false here. The settings depend on the fill being both off and the
    // edited target, not on the flag alone.
    EXPECT_TRUE(Vue("COUzoneRouge").isEnabled());
    Joue("cliquer COUokBT");
    EXPECT_EQ(Prefs()["Fond"], false);
    // Beyond the stored key, the style used for new labels must lose its fill as well.
    EXPECT_FALSE(Ctx().t.StyleOvrette.fillPaint);
}

TEST_F(Couleurs, TheCaptionsTakeTheirTargetsColours) {
    Ouvre();
    // Channels are divided by 255 for the screen: a stroke of 220, 0, 255 gives 220/255, 0 and 1.
    EXPECT_EQ(Vue("COUtraitsLabel").textColor(), (ui::Color{220 / 255.0, 0, 1, 1}));
    EXPECT_EQ(Vue("COUfondsLabel").textColor(), (ui::Color{1, 1, 200 / 255.0, 1}));
    EXPECT_EQ(Vue("COUtexteLabel").textColor(), (ui::Color{0, 120 / 255.0, 0, 1}));
    Joue("cliquer COUcadenas");
    // The captions are compared with one another after the lock, so the check holds whatever
    // colour the stroke has.
    EXPECT_EQ(Vue("COUtexteLabel").textColor(), Vue("COUtraitsLabel").textColor());
    EXPECT_EQ(Vue("COUfondsLabel").textColor(), Vue("COUtraitsLabel").textColor());
    Joue("clavier echap");
}

// Each way in runs the dialog modally; the lines after it play inside the run.
TEST_F(Couleurs, FlyOutColourBoxAndTextPreviewOpenItModally) {
    const char* ouvertures[] = {"menu-panneau 5", "vue PANdessinCouleur appuyer 12 8",
                                "vue PANdessinT appuyer 10 10"};
    for (const char* ouvre : ouvertures) {
        SCOPED_TRACE(ouvre);
        // The Escape line has to close the script: it ends the modal run, which leaves the next
        // way in a closed dialog to open.
        const std::vector<std::string> journal =
            Joue(std::string(ouvre) + "\nmontrer fenetre COUdialogue\nclavier echap");
        // The assertion stops the test here, because back() on an empty journal is undefined.
        ASSERT_FALSE(journal.empty());
        EXPECT_THAT(journal.back(), HasSubstr("fenetre COUdialogue visible=1"));
        EXPECT_EQ(Tk().modalDepth(), 0);
        EXPECT_FALSE(Tk().window("COUdialogue").isVisible());
    }
    EXPECT_EQ(Tk().window("COUdialogue").title(), "Couleurs (Brenx-Ovrettes).");
}

TEST_F(Couleurs, ThePanelsColourCommandShowsItWithoutAModalRun) {
    Ouvre();
    EXPECT_TRUE(Tk().window("COUdialogue").isVisible());
    EXPECT_EQ(Tk().modalDepth(), 0);
    Joue("saisir COUzoneRouge \"5\"\ncliquer COUokBT");
    EXPECT_EQ(Ctx().p.RougeContour, 5);
    EXPECT_FALSE(Tk().window("COUdialogue").isVisible());
}

TEST_F(Couleurs, OkRemembersWhereTheWindowWas) {
    Ouvre();
    // The window moves but takes the size of the RGB layout, 258 by 251, so no change of layout
    // interferes with the stored rectangle.
    Tk().window("COUdialogue").setFrame(ui::makeRect(40, 300, 258, 251), false);
    Joue("cliquer COUokBT");
    EXPECT_EQ(Ctx().positions.PositionDialogueCouleurs, ui::makeRect(40, 300, 258, 251));
}

// A text grey after OK: of the text's channels only "GrisT" is written.
class CouleursTexteSansCanaux : public BancCouleurs {
protected:
    // The preferences given here hold the kinds and the lock but no channel, so a channel key
    // found later was put there by OK.
    CouleursTexteSansCanaux()
        : BancCouleurs(nlohmann::json{
              {"TypeCouC", 1}, {"TypeCouF", 1}, {"TypeCouT", 1}, {"CadenasCouleurs", false}}) {}
};

TEST_F(CouleursTexteSansCanaux, OkWritesOnlyTheChannelsOfEachKind) {
    Joue("menu-panneau 5\nchoisir COUcontoursFondsOuTexte 2\nchoisir COUtypeCouleur 0\n"
         "saisir COUzoneGris \"35\"\ncliquer COUokBT");
    const nlohmann::json prefs = Prefs();
    EXPECT_EQ(prefs["TypeCouT"], 0);
    EXPECT_EQ(prefs["GrisT"], 35.0);
    // Absence is tested with contains rather than by value, since a channel written with its
    // default would otherwise go unnoticed.
    for (const char* cle : {"RougeT", "VertT", "BleuT", "CyanT", "MagentaT", "JauneT", "NoirCMJNT"})
        EXPECT_FALSE(prefs.contains(cle)) << cle;
    // The stroke and fill are RGB: their RGB channels, not their grey.
    EXPECT_TRUE(prefs.contains("RougeC"));
    EXPECT_FALSE(prefs.contains("GrisC"));
    EXPECT_FALSE(prefs.contains("CyanF"));
}

} // namespace

namespace {

// The colour components of a dump's colour, whatever its kind.
std::vector<double> Composantes(const nlohmann::json& couleur) {
    // A dumped colour is an object whose value is an array for RGB or CMYK and a single number
    // otherwise. Both forms are flattened into one list, and the key naming the kind is ignored.
    std::vector<double> v;
    for (const auto& [sorte, valeur] : couleur.items())
        if (valeur.is_array())
            for (const nlohmann::json& x : valeur)
                v.push_back(x.get<double>());
        else
            v.push_back(valeur.get<double>());
    return v;
}

// The function returns nothing because the ASSERT macros need a void function. A failed assertion
// leaves this helper, not the test that called it.
void CouleursValides(const nlohmann::json& document) {
    const std::vector<nlohmann::json> couleurs = CouleursDesTraits(document);
    ASSERT_FALSE(couleurs.empty());
    for (const nlohmann::json& couleur : couleurs)
        for (double x : Composantes(couleur)) {
            EXPECT_GE(x, 0) << couleur;
            EXPECT_LE(x, 1) << couleur;
        }
}

// Kinds out of range or of the wrong type, channels far outside theirs.
class CouleursPrefsAbimees : public BancCouleurs {
protected:
    // The stroke keeps a valid kind with bad channels, while the fill and the text have a bad
    // kind. The two sorts of damage can then be checked apart.
    CouleursPrefsAbimees()
        : BancCouleurs(nlohmann::json{{"TypeCouC", 1},
                                      {"RougeC", 1e6},
                                      {"VertC", -40.0},
                                      {"BleuC", "bleu"},
                                      {"TypeCouF", 9},
                                      {"TypeCouT", "RVB"},
                                      {"GrisT", 300.0},
                                      {"CadenasCouleurs", false}}) {}
};

TEST_F(CouleursPrefsAbimees, TheDialogStartsWithUsableValues) {
    const Parametres& p = Ctx().p;
    EXPECT_EQ(p.TypeCouleurFonds, kTypeGris); // 9 is no kind
    EXPECT_EQ(p.TypeCouleurTexte, kTypeGris); // a string is no kind
    // A label is drawn before the dialog is ever opened, so the values must be usable from loading
    // on and not only after an OK.
    CouleursValides(TraceLabel());
    Ouvre();
    EXPECT_THAT(Montre("COUtypeCouleur"), HasSubstr("selection=1"));
    EXPECT_EQ(Tk().window("COUdialogue").frame().size.height, 251);
    // The stored 1e6 and -40 show as the two ends of the slider, 255 and 0.
    EXPECT_EQ(Vue("COUglissiereRougeOvr").doubleValue(), 255);
    EXPECT_EQ(Vue("COUglissiereVertOvr").doubleValue(), 0);
    // The fill's kind, 9 in the preferences, now counts as grey, so the pop-up and the window
    // height must follow.
    Joue("choisir COUcontoursFondsOuTexte 1");
    EXPECT_THAT(Montre("COUtypeCouleur"), HasSubstr("selection=0"));
    EXPECT_EQ(Tk().window("COUdialogue").frame().size.height, 213);
    Joue("cliquer COUokBT");
    CouleursValides(TraceLabel());
}

TEST_F(Couleurs, AValueTypedOutOfRangeIsStoredAsTypedButDrawnWithinIt) {
    Ouvre();
    Joue("saisir COUzoneRouge \"300\"\nsaisir COUzoneVert \"-20\"\ncliquer COUokBT");
    const nlohmann::json prefs = Prefs();
    EXPECT_EQ(prefs["RougeC"], 300.0);
    EXPECT_EQ(prefs["VertC"], -20.0);
    CouleursValides(TraceLabel());
    // The first colour is the stroke's: red 300 is drawn as 1, green -20 as 0, and the untouched
    // blue of 255 as 1.
    EXPECT_EQ(CouleursDesTraits(platform::dumpDocument(hote.document())).front(),
              (nlohmann::json{{"rgb", {1, 0, 1}}}));
}

} // namespace
