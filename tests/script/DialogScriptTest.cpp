// The plug-in's dialogs through gesture scripts of the installed program:
// windows moved and resized as a user drags them, the main screen the
// dialogs are placed on, and what their OK stores for the next launch.

#include "ScriptFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace script_test {
namespace {

using ::testing::HasSubstr;

// Plays gesture scripts in the installed program and checks what the `montrer` lines print and
// what the preference file holds. The tests go through playInstalled, except one that launches the
// program itself to see its exit status and its errors. Two calls with the same TempFolder share
// one p.json, and that is how a next launch is imitated: the first call ends a dialog with OK, the
// second shows the values read back. A new folder therefore means a start from the default
// preferences.
constexpr const char* kOuvreTextesLibres = "outil \"Outil Ovrettes\"\n"
                                           "choisir PANlisteTypeTexte 1\n"
                                           "choisir PANzoneTexteLibre 10\n";

TEST(DialogScriptTest, AWindowMovedAndResizedByItsOutlet) {
    TempFolder folder;
    // Choosing item 10 of PANzoneTexteLibre opens MODdialogue. The script shows the dialog as
    // placed, then moved and resized, closes it with Escape, and chooses the item again to see
    // where it reopens.
    const std::string out = playInstalled(folder, std::string(kOuvreTextesLibres) +
                                                      "montrer fenetre MODdialogue\n"
                                                      "deplacer-fenetre MODdialogue 100 200\n"
                                                      "redimensionner-fenetre MODdialogue 600 300\n"
                                                      "montrer fenetre MODdialogue\n"
                                                      "clavier echap\n"
                                                      "choisir PANzoneTexteLibre 10\n"
                                                      "montrer fenetre MODdialogue\n");
    // The position fits a main screen of 1440 x 878: x = (1440 − 518)/2 = 461 and y = 2·(878 −
    // 244)/3 = 422.67. The last digits are rounding in double arithmetic, so the same formula
    // computed in another order may print differently.
    EXPECT_THAT(out, HasSubstr("fenetre MODdialogue visible=1 x=461 y=422.66666666666674 l=518 "
                               "h=244\n"));
    // The top edge stays where the title bar was; closed there, the dialog
    // opens there again.
    const std::string moved = "fenetre MODdialogue visible=1 x=100 y=144 l=600 h=300\n";
    // The y coordinate is that of the bottom edge and grows upwards. Moved to y = 200 with a
    // height of 244, the window has its top at 444; resizing to 300 keeps that top, so y becomes
    // 444 − 300 = 144.
    const std::size_t first = out.find(moved);
    ASSERT_NE(first, std::string::npos);
    // The second search starts after the first match, so the line must be printed twice: once
    // after the resize and once after the dialog was closed and reopened.
    EXPECT_NE(out.find(moved, first + moved.size()), std::string::npos);
}

TEST(DialogScriptTest, TheMainScreenOptionPlacesTheDialogs) {
    TempFolder folder;
    // The last argument is added to the program's command line. With it, x is 500 − 271 = 229 and
    // y is 2·(700 − 412)/3 = 192, so both values depend on the screen size given.
    const std::string out = playInstalled(
        folder, "menu \"Brenx-Ovrettes…\"\nmontrer fenetre ABOdialogue\n", "--ecran 1000x700");
    // x = 1000/2 − 542/2, y = 2·700/3 − 2·412/3.
    EXPECT_THAT(out, HasSubstr("fenetre ABOdialogue visible=1 x=229 y=192 l=542 h=412"));
}

TEST(DialogScriptTest, WindowCommandsRefuseWhatAUserCouldNotDo) {
    struct Case {
        const char* line;
        const char* message;
    };
    // No script here opens a dialog. The first names a window that exists but is hidden, the
    // second a window that does not exist. The third also asks for a width of 0, yet the answer is
    // that the window is not shown.
    const Case cases[] = {
        {"deplacer-fenetre MODdialogue 1 2", "the window MODdialogue is not shown"},
        {"deplacer-fenetre XYZdialogue 1 2", "no window \"XYZdialogue\""},
        {"redimensionner-fenetre ABOdialogue 0 10", "is not shown"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the script, the preferences and the error text of one
        // case out of the next.
        TempFolder folder;
        const std::filesystem::path file = folder.write("s.ovr", std::string(c.line) + "\n");
        const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " +
                                    file.string() + " --prefs " + (folder / "p.json").string() +
                                    " > /dev/null 2> " + (folder / "err").string();
        const int raw = std::system(command.c_str());
        // WIFEXITED is tested first because the exit code has a meaning only after a normal exit.
        // Status 2 is that of a failing script line.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << c.line;
        EXPECT_THAT(readFile(folder / "err"), HasSubstr(c.message)) << c.line;
    }
}

TEST(DialogScriptTest, FreeTextsStoredByOKAreTheNextLaunchsPresets) {
    TempFolder folder;
    // One field is emptied and another gets accents and symbols; the Return key then acts as the
    // dialog's OK, which stores both.
    playInstalled(folder, std::string(kOuvreTextesLibres) +
                              "saisir MODtexteLibreTrois \"\"\n"
                              "saisir MODtexteLibreDeux \"Vanne d'arrêt — œil ✓\"\n"
                              "clavier retour\n");
    const std::string prefs = readFile(folder / "p.json");
    EXPECT_THAT(prefs, HasSubstr("\"TexteLibre3\": \"\""));
    EXPECT_THAT(prefs, HasSubstr("\"TexteLibre2\": \"Vanne d'arrêt — œil ✓\""));
    // The second launch reads the same p.json. The fields are shown without opening the dialog, so
    // they must be filled at startup.
    const std::string out = playInstalled(folder, "montrer MODtexteLibreDeux\n"
                                                  "montrer MODtexteLibreTrois\n"
                                                  "montrer MODtexteLibreQuatre\n");
    EXPECT_THAT(out, HasSubstr("MODtexteLibreDeux texte=\"Vanne d'arrêt — œil ✓\""));
    // The empty text was stored as such, but the next launch shows the built-in preset in its
    // place: storing "" amounts to going back to the default.
    EXPECT_THAT(out, HasSubstr("MODtexteLibreTrois texte=\"Texte perso 3\""));
    // This field was not touched in the first launch and serves as the comparison: it keeps its
    // own built-in text.
    EXPECT_THAT(out, HasSubstr("MODtexteLibreQuatre texte=\"Texte perso 4\""));
}

TEST(DialogScriptTest, PreferencesStoredByOKAreTheNextLaunchsDefaults) {
    TempFolder folder;
    // Values are typed with a decimal comma, as in "1,5", and confirmed with Return. The panel's
    // field is shown last, once the dialog is closed.
    const std::string first = playInstalled(folder, "outil \"Outil Ovrettes\"\n"
                                                    "menu-panneau 9\n"
                                                    "saisir PREzoneEpaisseur \"1,5\"\n"
                                                    "saisir PREzoneMagnetisme \"10\"\n"
                                                    "saisir PREzoneArrondi \"-2\"\n"
                                                    "cliquer PREovrCercle\n"
                                                    "clavier retour\n"
                                                    "montrer PANzoneEpaisseur\n");
    // The panel's current value is not a default: it stays until reset.
    EXPECT_THAT(first, HasSubstr("PANzoneEpaisseur texte=\"1 pt\""));
    const std::string prefs = readFile(folder / "p.json");
    // The comma typed in the field becomes a JSON number with a point; the comma belongs to the
    // display alone.
    EXPECT_THAT(prefs, HasSubstr("\"Epaisseur\": 1.5"));
    EXPECT_THAT(prefs, HasSubstr("\"Magnetisme\": 10"));
    // The panel is shown before the dialog is opened, so its values come from the stored
    // preferences and not from a dialog just confirmed. The dialog is then opened to read its own
    // fields, and left with Escape.
    const std::string next = playInstalled(folder, "montrer PANzoneEpaisseur\n"
                                                   "montrer PANOvrCercle\n"
                                                   "outil \"Outil Ovrettes\"\n"
                                                   "menu-panneau 9\n"
                                                   "montrer PREzoneMagnetisme\n"
                                                   "montrer PREzoneArrondi\n"
                                                   "clavier echap\n");
    // In the first launch this field still said "1 pt": the stored thickness reaches the panel at
    // the next start, shown again with a comma and its unit.
    EXPECT_THAT(next, HasSubstr("PANzoneEpaisseur texte=\"1,5 pt\""));
    EXPECT_THAT(next, HasSubstr("PANOvrCercle texte=\"\" etat=0"));
    EXPECT_THAT(next, HasSubstr("PREzoneMagnetisme texte=\"10 pt\""));
    EXPECT_THAT(next, HasSubstr("PREzoneArrondi texte=\"-2 pt\""));
}

// The fields' rules, their arrow keys, the layer name filter, the frame
// buttons, the grouping note and Cancel, as a script sees them.
TEST(DialogScriptTest, ThePreferencesFieldsThroughAScript) {
    TempFolder folder;
    // The same gesture is tried on fields with different rules. "-2,5" reads back as -1,5 in
    // PREzoneEpaisseur but unchanged in PREzoneDecalageX; the down arrow leaves 0 in
    // PREzoneMargeHoriz but takes PREzoneAttache to -1. The zoom is typed as 120 twice because the
    // first arrow changes it: shift and up gives 150, up alone gives 125. The layer name loses its
    // slash and its accents. After Escape the dialog is opened again to see what was kept.
    const std::string out = playInstalled(folder, "outil \"Outil Ovrettes\"\n"
                                                  "menu-panneau 9\n"
                                                  "saisir PREzoneEpaisseur \"1,5\"\n"
                                                  "montrer PREzoneEpaisseur\n"
                                                  "saisir PREzoneEpaisseur \"-2,5\"\n"
                                                  "montrer PREzoneEpaisseur\n"
                                                  "saisir PREzoneDecalageX \"-2,5\"\n"
                                                  "montrer PREzoneDecalageX\n"
                                                  "saisir PREzoneMagnetisme \"10\"\n"
                                                  "montrer PREzoneMagnetisme\n"
                                                  "saisir PREzoneMargeHoriz \"0\"\n"
                                                  "touche PREzoneMargeHoriz bas\n"
                                                  "montrer PREzoneMargeHoriz\n"
                                                  "saisir PREzoneAttache \"0\"\n"
                                                  "touche PREzoneAttache bas\n"
                                                  "montrer PREzoneAttache\n"
                                                  "saisir PREzoneZoom \"120\"\n"
                                                  "touche PREzoneZoom maj-haut\n"
                                                  "montrer PREzoneZoom\n"
                                                  "saisir PREzoneZoom \"120\"\n"
                                                  "touche PREzoneZoom haut\n"
                                                  "montrer PREzoneZoom\n"
                                                  "saisir PREnomCalque \"Vues/Coupes éè\"\n"
                                                  "montrer PREnomCalque\n"
                                                  "saisir PREzoneArrondi \"-3\"\n"
                                                  "montrer PREovrRectMoins\n"
                                                  "montrer PREovrRect\n"
                                                  "cliquer PREoutilGroupe\n"
                                                  "montrer PREprochainLancement\n"
                                                  "cliquer PREclefBT\n"
                                                  "saisir PREpoliceVariable \"2\"\n"
                                                  "clavier echap\n"
                                                  "menu-panneau 9\n"
                                                  "montrer PREpoliceVariable\n"
                                                  "montrer PREzoneEpaisseur\n"
                                                  "clavier echap\n");
    // One entry for each `montrer` line of the script, in the same order. With a rounding of -3,
    // PREovrRectMoins is visible (cache=0) and PREovrRect hidden (cache=1), so a negative value
    // swaps the two buttons.
    const char* kLignes[] = {
        "PREzoneEpaisseur texte=\"1,5 pt\"",
        "PREzoneEpaisseur texte=\"-1,5 pt\"",
        "PREzoneDecalageX texte=\"-2,5 pt\"",
        "PREzoneMagnetisme texte=\"10 pt\"",
        "PREzoneMargeHoriz texte=\"0 pt\"",
        "PREzoneAttache texte=\"-1 mm\"",
        "PREzoneZoom texte=\"150%\"",
        "PREzoneZoom texte=\"125%\"",
        "PREnomCalque texte=\"VuesCoupes ee\"",
        "PREovrRectMoins texte=\"\" etat=0 actif=1 cache=0",
        "PREovrRect texte=\"\" etat=1 actif=1 cache=1",
        "PREprochainLancement texte=\"Au prochain lancement d'Illustrator.\" actif=1 cache=0",
        // Cancel: the correction stays, the thickness is the default again.
        "PREpoliceVariable texte=\"2\"",
        "PREzoneEpaisseur texte=\"1 pt\"",
    };
    std::size_t depuis = 0;
    for (const char* ligne : kLignes) {
        // Each search starts at the previous match, so the lines must come in the script's order.
        // This matters for fields shown more than once, such as PREzoneEpaisseur, where an earlier
        // line must not answer for a later one.
        const std::size_t ou = out.find(ligne, depuis);
        EXPECT_NE(ou, std::string::npos) << ligne << "\n" << out;
        // After a missing line the position stays where it was, so the following lines are still
        // checked and a single error does not bring down the rest.
        if (ou != std::string::npos)
            depuis = ou;
    }
}

// OK writes every key of the dialog into the preference file, each in the
// JSON type of its kind.
TEST(DialogScriptTest, PreferencesOKWritesEveryKeyWithItsType) {
    TempFolder folder;
    // The dialog is opened and confirmed without any entry, so the keys must be written even when
    // no value was changed.
    playInstalled(folder, "outil \"Outil Ovrettes\"\nmenu-panneau 9\nclavier retour\n");
    // The keys are looked up inside the "BrenxOvr" object, not at the top of the file.
    const nlohmann::json prefs = nlohmann::json::parse(readFile(folder / "p.json"))["BrenxOvr"];
    using T = nlohmann::json::value_t;
    struct Cle {
        const char* nom;
        T type;
    };
    // The type must hold for whole values too: the default thickness of 1 has to be written as 1.0
    // to be read back as a float, whereas Magnetisme must be written without a decimal part.
    const Cle kCles[] = {
        {"NomCalque", T::string},
        {"Epaisseur", T::number_float},
        {"Zoom", T::number_float},
        {"FouP", T::boolean},
        {"RadioFleche", T::number_integer},
        {"Police", T::string},
        {"NumPolice", T::number_integer},
        {"Corps", T::number_float},
        {"Son", T::boolean},
        {"Calque", T::boolean},
        {"LibreOuAuto", T::boolean},
        {"OutilsGroupe", T::boolean},
        {"Attache", T::number_float},
        {"Magnetisme", T::number_integer},
        {"DecalageX", T::number_float},
        {"DecalageY", T::number_float},
        {"MargeHorizTexte", T::number_float},
        {"MargeVertiTexte", T::number_float},
        {"RayonArrondi", T::number_float},
        {"Ovrette", T::number_integer},
        {"TexteAvant", T::string},
        {"TexteApres", T::string},
        {"VariablePolice", T::number_integer},
    };
    for (const Cle& cle : kCles) {
        // The key is checked before it is read, since operator[] on a const JSON object must not
        // be given a missing key. ASSERT ends the test at the first one missing and names it.
        ASSERT_TRUE(prefs.contains(cle.nom)) << cle.nom;
        // Integers that fit are read back unsigned by the parser.
        const T type =
            prefs[cle.nom].type() == T::number_unsigned ? T::number_integer : prefs[cle.nom].type();
        // The loop goes through the table and not through the file: a further key in the file
        // passes unnoticed, so a new preference needs its own line above.
        EXPECT_EQ(type, cle.type) << cle.nom;
    }
}

} // namespace
} // namespace script_test
