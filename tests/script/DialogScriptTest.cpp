// The plug-in's dialogs through gesture scripts of the installed program:
// windows moved and resized as a user drags them, the main screen the
// dialogs are placed on, and what their OK stores for the next launch.

#include "ScriptFixture.h"

#include <gmock/gmock.h>

namespace script_test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kOuvreTextesLibres = "outil \"Outil Ovrettes\"\n"
                                           "choisir PANlisteTypeTexte 1\n"
                                           "choisir PANzoneTexteLibre 10\n";

TEST(DialogScriptTest, AWindowMovedAndResizedByItsOutlet) {
    TempFolder folder;
    const std::string out = playInstalled(folder, std::string(kOuvreTextesLibres) +
                                                      "montrer fenetre MODdialogue\n"
                                                      "deplacer-fenetre MODdialogue 100 200\n"
                                                      "redimensionner-fenetre MODdialogue 600 300\n"
                                                      "montrer fenetre MODdialogue\n"
                                                      "clavier echap\n"
                                                      "choisir PANzoneTexteLibre 10\n"
                                                      "montrer fenetre MODdialogue\n");
    EXPECT_THAT(out, HasSubstr("fenetre MODdialogue visible=1 x=461 y=422.66666666666674 l=518 "
                               "h=244\n"));
    // The top edge stays where the title bar was; closed there, the dialog
    // opens there again.
    const std::string moved = "fenetre MODdialogue visible=1 x=100 y=144 l=600 h=300\n";
    const std::size_t first = out.find(moved);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find(moved, first + moved.size()), std::string::npos);
}

TEST(DialogScriptTest, TheMainScreenOptionPlacesTheDialogs) {
    TempFolder folder;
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
    const Case cases[] = {
        {"deplacer-fenetre MODdialogue 1 2", "the window MODdialogue is not shown"},
        {"deplacer-fenetre XYZdialogue 1 2", "no window \"XYZdialogue\""},
        {"redimensionner-fenetre ABOdialogue 0 10", "is not shown"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::filesystem::path file = folder.write("s.ovr", std::string(c.line) + "\n");
        const std::string command = std::string(OVRETTES_BINARY_DIR) + "/apps/ovrettes jouer " +
                                    file.string() + " --prefs " + (folder / "p.json").string() +
                                    " > /dev/null 2> " + (folder / "err").string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << c.line;
        EXPECT_THAT(readFile(folder / "err"), HasSubstr(c.message)) << c.line;
    }
}

TEST(DialogScriptTest, FreeTextsStoredByOKAreTheNextLaunchsPresets) {
    TempFolder folder;
    playInstalled(folder, std::string(kOuvreTextesLibres) +
                              "saisir MODtexteLibreTrois \"\"\n"
                              "saisir MODtexteLibreDeux \"Vanne d'arrêt — œil ✓\"\n"
                              "clavier retour\n");
    const std::string prefs = readFile(folder / "p.json");
    EXPECT_THAT(prefs, HasSubstr("\"TexteLibre3\": \"\""));
    EXPECT_THAT(prefs, HasSubstr("\"TexteLibre2\": \"Vanne d'arrêt — œil ✓\""));
    const std::string out = playInstalled(folder, "montrer MODtexteLibreDeux\n"
                                                  "montrer MODtexteLibreTrois\n"
                                                  "montrer MODtexteLibreQuatre\n");
    EXPECT_THAT(out, HasSubstr("MODtexteLibreDeux texte=\"Vanne d'arrêt — œil ✓\""));
    EXPECT_THAT(out, HasSubstr("MODtexteLibreTrois texte=\"Texte perso 3\""));
    EXPECT_THAT(out, HasSubstr("MODtexteLibreQuatre texte=\"Texte perso 4\""));
}

TEST(DialogScriptTest, PreferencesStoredByOKAreTheNextLaunchsDefaults) {
    TempFolder folder;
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
    EXPECT_THAT(prefs, HasSubstr("\"Epaisseur\": 1.5"));
    EXPECT_THAT(prefs, HasSubstr("\"Magnetisme\": 10"));
    const std::string next = playInstalled(folder, "montrer PANzoneEpaisseur\n"
                                                   "montrer PANOvrCercle\n"
                                                   "outil \"Outil Ovrettes\"\n"
                                                   "menu-panneau 9\n"
                                                   "montrer PREzoneMagnetisme\n"
                                                   "montrer PREzoneArrondi\n"
                                                   "clavier echap\n");
    EXPECT_THAT(next, HasSubstr("PANzoneEpaisseur texte=\"1,5 pt\""));
    EXPECT_THAT(next, HasSubstr("PANOvrCercle texte=\"\" etat=0"));
    EXPECT_THAT(next, HasSubstr("PREzoneMagnetisme texte=\"10 pt\""));
    EXPECT_THAT(next, HasSubstr("PREzoneArrondi texte=\"-2 pt\""));
}

} // namespace
} // namespace script_test
