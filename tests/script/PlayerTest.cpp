// Each command reaches the host and the plug-in as the message it names,
// `montrer` prints the state, and a failing line stops the script with its
// number.

#include "ScriptFixture.h"
#include "platform/document/Document.h"
#include "platform/shell/Theme.h"

#include <gmock/gmock.h>

namespace script_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Kept short so that the expected journals read as lists. Messages that come through the log are
// wrapped in it, while the lines `montrer` prints, and those for a sound or a URL, stand bare.
std::string L(const std::string& text) {
    return logged(text);
}

// One script and the complete journal it must leave, in order. The name serves for the test's name
// and for failure reports.
struct Played {
    const char* name;
    const char* script;
    std::vector<std::string> journal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Played. Without it a failing case would be reported as the raw bytes of the structure.
void PrintTo(const Played& played, std::ostream* os) {
    *os << played.name;
}

class CommandTest : public ::testing::TestWithParam<Played> {};

TEST_P(CommandTest, SendsExactlyTheMessagesItNames) {
    // A new session for each row: the expected times count from a clock that starts at 1000, and
    // no tool, focus or typed text is left over from another row.
    Session session;
    // The whole journal is compared, so a message too many, a missing one or a changed order
    // fails. The failure text is checked separately, since a script that stops after its last
    // expected message would leave the same journal.
    EXPECT_EQ(session.play(GetParam().script), GetParam().journal);
    EXPECT_EQ(session.failure, "");
}

const Played kCommands[] = {
    {"tool",
     "outil \"Outil Essai\"\noutil \"Adobe Eyedropper Tool\"",
     {L("AI Select 0 0 0x0000 0"), L("AI Deselect 0 0 0x0000 0")}},
    {"mouse",
     "outil \"Outil Essai\"\nsurvoler 10 20\nappuyer 10.5 -3 maj\nglisser 11 2 cmd option\n"
     "relacher 12 3 ctrl",
     {L("AI Select 0 0 0x0000 0"), L("AI Track Cursor 10 20 0x0000 1000"),
      L("AI Mouse Down 10.5 -3 0x0200 1000"), L("AI Mouse Drag 11 2 0x0900 1000"),
      L("AI Mouse Up 12 3 0x1000 1000")}},
    {"wait",
     "outil \"Outil Essai\"\nappuyer 1 1\nattendre 0.25\nglisser 2 2\nattendre 1.5\n"
     "relacher 3 3",
     {L("AI Select 0 0 0x0000 0"), L("AI Mouse Down 1 1 0x0000 1000"),
      L("AI Mouse Drag 2 2 0x0000 1000.25"), L("AI Mouse Up 3 3 0x0000 1001.75")}},
    {"escape",
     "outil \"Outil Essai\"\nechap",
     {L("AI Select 0 0 0x0000 0"), L("AI Deselect 0 0 0x0000 0"), L("AI Select 0 0 0x0000 0")}},
    {"tool options at the last cursor",
     "outil \"Outil Essai\"\nsurvoler 7 8 maj\noptions-outil",
     {L("AI Select 0 0 0x0000 0"), L("AI Track Cursor 7 8 0x0200 1000"),
      L("AI Edit Options 7 8 0x0000 1000")}},
    // The key press the item posts is answered once the command has returned.
    {"menu",
     "outil \"Outil Essai\"\nsurvoler 4 5\nmenu \"Poster une touche\"",
     {L("AI Select 0 0 0x0000 0"), L("AI Track Cursor 4 5 0x0000 1000"),
      L("AI Go Poster une touche"), L("AI Track Cursor 4 5 0x0000 1000")}},
    {"panel menu",
     "menu-panneau 1\nmenu-panneau 4\nmenu-panneau 5",
     {L("volet 1"), L("volet 4"), "son Pop.aiff", L("volet 5"),
      R"(url "https://example.org/?q=\"a b\"")"}},
    {"theme",
     "theme sombre\ntheme clair",
     {L("AI Notify AI UI Brightness Changed Notifier"),
      L("AI Notify AI UI Brightness Changed Notifier")}},
    {"typed text", "saisir PANzone \"12,5 mm\"", {L("action PANzoneCBP: PANzone \"12,5 mm\"")}},
    {"click",
     "cliquer PANbouton cmd\ncliquer PANbascule",
     {L("action PANboutonCBP: PANbouton \"0\""), L("action PANbasculeCBP: PANbascule \"1\"")}},
    {"choice", "choisir PANliste 1", {L("action PANlisteCBP: PANliste \"RVB\"")}},
    // Up goes to the field's delegate; Tab, which the delegate leaves, moves the focus.
    {"key commands",
     "touche PANzone haut\ntouche PANzone bas\ntouche PANzone tab\nmontrer PANautre",
     {L("touche PANzone 0"), L("touche PANzone 1"),
      R"(PANautre texte="" actif=1 cache=0 focus=1 infobulle="")"}},
    {"drawn view",
     "vue PANdessin entrer\nvue PANdessin survoler 2 3\nvue PANdessin appuyer 3 4 cmd\n"
     "vue PANdessin glisser 5.5 6\nvue PANdessin relacher 7 8 maj\nvue PANdessin sortir 30 9",
     {L("vue PANdessin entrer 0 0 0x0000"), L("vue PANdessin survoler 2 3 0x0000"),
      L("vue PANdessin appuyer 3 4 0x0100"), L("vue PANdessin glisser 5.5 6 0x0000"),
      L("vue PANdessin relacher 7 8 0x0200"), L("vue PANdessin sortir 30 9 0x0000")}},
    // What the tokenizer unescapes, `montrer` escapes again.
    {"show a control",
     "saisir PANzone \"a\\\"b\\\\c\\nd\\re\"\nmontrer PANzone\nmontrer PANliste\nmontrer PANtitre",
     {L("action PANzoneCBP: PANzone \"a\\\"b\\\\c\\nd\\re\""),
      R"(PANzone texte="a\"b\\c\nd\re" actif=1 cache=0 focus=1 infobulle="Zone \"essai\"")",
      R"(PANliste texte="Gris" actif=1 cache=0 infobulle="" selection=0)",
      R"(PANtitre texte="Essai" actif=1 cache=0 infobulle="")"}},
    {"show a window, the cursor and the Info panel",
     "montrer fenetre ESSdialogue\nmontrer curseur\noutil \"Outil Essai\"\nmontrer curseur\n"
     "survoler 10.5 -20\nmontrer infos",
     {"fenetre ESSdialogue visible=0 x=100 y=200 l=258 h=213", "curseur fleche",
      L("AI Select 0 0 0x0000 0"), "curseur main", L("AI Track Cursor 10.5 -20 0x0000 1000"),
      R"(infos h=10.5 v=-20 texte="sur \"essai\"")"}},
    // Every operation of the view's last display, the view drawn first when
    // nothing has displayed it yet.
    {"show a drawing",
     "montrer dessin PANdessin",
     {"dessin PANdessin lissage non", "dessin PANdessin couleur-remplissage 0.4 0.4 0.4 1",
      "dessin PANdessin remplir rectangle 0 0 21 21",
      "dessin PANdessin couleur-trait 0.1235 0 1 0.5",
      "dessin PANdessin tracer depart 2 1 ligne 19 18.3333 courbe 1 2 3 4 5 6 fermer "
      "epaisseur 1.5 bout rond",
      "dessin PANdessin rectangles 12 2 2.8261 4 14.8261 2 2.8261 4", "dessin PANdessin sauver",
      "dessin PANdessin translater -3 0.5", "dessin PANdessin restaurer"}},
    // The clock counts whole microseconds: waits add exactly.
    {"waits add exactly",
     "outil \"Outil Essai\"\nappuyer 1 1\nattendre 0.05\nattendre 0.05\nglisser 2 2\n"
     "attendre 0.7\nattendre 0.2\nattendre 0.1\nrelacher 2 2",
     {L("AI Select 0 0 0x0000 0"), L("AI Mouse Down 1 1 0x0000 1000"),
      L("AI Mouse Drag 2 2 0x0000 1000.1"), L("AI Mouse Up 2 2 0x0000 1001.1")}},
    // Return clicks the default button, Escape the button with that key.
    {"keyboard in a dialog",
     "menu \"Essai modal…\"\nclavier retour\nmenu \"Essai modal…\"\nclavier echap ESSdialogue",
     {L("AI Go Essai modal…"), L("action ESSok: ESSokBT \"0\""), L("modal arrete"),
      L("AI Go Essai modal…"), L("action ESSannuler: ESSannulerBT \"0\""), L("modal arrete")}},
};

INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) {
                             // Every character that is not a letter or digit becomes an
                             // underscore, so "panel menu" gives "panel_menu"; names have to
                             // remain distinct after that. The cast is needed because std::isalnum
                             // is undefined for a negative char.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(LayerCommandTest, MakesLocksAndChoosesLayersByTitle) {
    Session session;
    const platform::Document& doc = session.host->document();
    // Layer commands act on the document and send the plug-in nothing, hence the empty journal.
    // The effect is read from the document itself.
    EXPECT_THAT(session.play("calque \"Étiquettes\" nouveau\ncalque \"Calque 1\" verrouiller"),
                IsEmpty());
    EXPECT_EQ(session.failure, "");
    ASSERT_EQ(doc.layerCount(), 2u);
    // A new layer is put at index 0, above the existing one, and becomes the current layer. The
    // lock goes to the layer named in the command, not to the current one.
    EXPECT_EQ(doc.layerAt(0).title, "Étiquettes");
    EXPECT_EQ(doc.currentLayer(), doc.layerAt(0).id);
    EXPECT_TRUE(doc.layerAt(1).locked);
    EXPECT_FALSE(doc.layerAt(0).locked);

    // Runs on in the same session, with "Calque 1" still locked from the first script. `courant`
    // comes before `deverrouiller`, so this also shows that a locked layer can be made current.
    session.play("calque \"Calque 1\" courant\ncalque \"Calque 1\" deverrouiller");
    EXPECT_EQ(session.failure, "");
    EXPECT_EQ(doc.currentLayer(), doc.layerAt(1).id);
    EXPECT_FALSE(doc.layerAt(1).locked);
}

// The "theme" row above covers the notification; here the host's theme is read after each script.
// Going to dark and back shows that both words take effect, whatever the starting theme is.
TEST(ThemeCommandTest, SetsTheBrightnessBeforeTheNotification) {
    Session session;
    session.play("theme sombre");
    EXPECT_TRUE(session.host->theme().dark());
    session.play("theme clair");
    EXPECT_FALSE(session.host->theme().dark());
}

// The expected text is a prefix because some messages end in wording that is not fixed here: for
// `ouvrir absent.svg` it stops after "1: ouvrir: ".
struct Failing {
    const char* script;
    const char* failure; // "LINE: message" begins so
};

TEST(ScriptErrorTest, StopsAtTheFailingLineWithItsNumber) {
    // Line numbers count from 1 and include comments and blank lines, so the command after "#
    // comment" and an empty line fails as 3. Numbers must fit a float: 1e39 and -4e38 are read as
    // numbers but lie beyond its limit of about 3.4e38, and are refused as out of range. Quotes
    // matter too: "maj" in quotes is no modifier, and "curseur" in quotes is looked up as a
    // control's name. For two bad coordinates the first is reported, as with 5.9e299 and -4.8e299.
    const Failing cases[] = {
        {"bogus 1 2", "1: unknown command \"bogus\""},
        {"\"outil\" \"Outil Essai\"", "1: a command is a word"},
        {"# comment\n\nappuyer 1", "3: appuyer: Y is missing"},
        {"appuyer 1 x", "1: appuyer: Y: \"x\" is not a number"},
        {"appuyer 5.9e299 -4.8e299", "1: appuyer: X: \"5.9e299\" is out of range"},
        {"glisser 1 -4e38", "1: glisser: Y: \"-4e38\" is out of range"},
        {"vue PANdessin appuyer 1 1e39", "1: vue: Y: \"1e39\" is out of range"},
        {"appuyer 1 2 shift", "1: appuyer: unknown modifier \"shift\""},
        {"appuyer 1 2 \"maj\"", "1: appuyer: unknown modifier \"maj\""},
        {"outil \"Nulle part\"", "1: outil: no tool \"Nulle part\""},
        {"outil \"Outil Essai\" de trop", "1: outil: unexpected \"de\""},
        {"attendre -1", "1: attendre: a time cannot be negative"},
        {"attendre", "1: attendre: the time in seconds is missing"},
        {"attendre 2e9", "1: attendre: a wait is at most 1e9 seconds"},
        {"options-outil 3", "1: options-outil: unexpected \"3\""},
        {"menu \"Inactif\"", "1: menu: the menu item \"Inactif\" is disabled"},
        {"menu \"Nulle part\"", "1: menu: no menu item \"Nulle part\""},
        {"menu-panneau 2", "1: menu-panneau: item 2 of the panel's menu is a separator"},
        {"menu-panneau 3", "1: menu-panneau: item 3 of the panel's menu is disabled"},
        {"menu-panneau 9", "1: menu-panneau: no item 9 of the panel's menu"},
        {"menu-panneau 1.5", "1: menu-panneau: the item's number: \"1.5\" is not a whole number"},
        {"calque \"Nulle part\" courant", "1: calque: no layer \"Nulle part\""},
        {"calque \"Calque 1\" nouveau", "1: calque: a layer \"Calque 1\" exists already"},
        {"calque \"Calque 1\" supprimer", "1: calque: the operation: unknown \"supprimer\""},
        {"theme gris", "1: theme: the brightness: unknown \"gris\""},
        {"saisir NULLE \"x\"", "1: saisir: no control or view \"NULLE\""},
        {"saisir PANzone \"no end", "1: the string has no closing quote"},
        {"saisir PANbouton \"x\"", "1: saisir: PANbouton takes no typed text"},
        {"saisir ESSzone \"x\"", "1: saisir: ESSzone is not shown"},
        {"cliquer PANcache", "1: cliquer: PANcache is hidden"},
        {"cliquer PANinactif", "1: cliquer: PANinactif is disabled"},
        {"cliquer PANzone", "1: cliquer: PANzone is not a button"},
        {"choisir PANliste 2", "1: choisir: item 2 of PANliste is a separator"},
        {"choisir PANliste 3", "1: choisir: item 3 of PANliste is disabled"},
        {"choisir PANliste 9", "1: choisir: PANliste has no item 9"},
        {"touche PANzone gauche", "1: touche: the key: unknown \"gauche\""},
        {"touche PANbouton haut", "1: touche: PANbouton is not a text field"},
        {"vue PANdessin appuyer", "1: vue: X is missing"},
        {"vue PANdessin cliquer 1 1", "1: vue: the event: unknown \"cliquer\""},
        {"vue PANzone appuyer 1 1", "1: vue: PANzone is not a drawn view"},
        {"montrer NULLE", "1: montrer: no control or view \"NULLE\""},
        {"montrer \"curseur\"", "1: montrer: no control or view \"curseur\""},
        {"montrer fenetre NULLE", "1: montrer: no window \"NULLE\""},
        {"montrer curseur maintenant", "1: montrer: unexpected \"maintenant\""},
        {"montrer dessin PANtitre", "1: montrer: PANtitre is not a drawn view"},
        {"montrer dessin NULLE", "1: montrer: no control or view \"NULLE\""},
        {"montrer dessin PANdessin encore", "1: montrer: unexpected \"encore\""},
        {"clavier retour", "1: clavier: no window is shown"},
        {"clavier retour ESSdialogue", "1: clavier: the window ESSdialogue is not shown"},
        {"clavier espace", "1: clavier: the key: unknown \"espace\""},
        {"ouvrir absent.svg", "1: ouvrir: "},
        {"annuler", "1: annuler: nothing to undo"},
        {"retablir", "1: retablir: nothing to redo"},
        {"calque \"B\" nouveau\nannuler\nretablir\nretablir", "4: retablir: nothing to redo"},
        {"appuyer 1 1\nannuler", "2: annuler: not between appuyer and relacher"},
        {"annuler maintenant", "1: annuler: unexpected \"maintenant\""},
    };
    for (const Failing& c : cases) {
        // Made anew for each case, because some scripts change state before they fail: one leaves
        // the mouse button down, another leaves an added layer.
        Session session;
        // Nothing after the failing line runs.
        const std::vector<std::string> journal =
            session.play(std::string(c.script) + "\nmontrer PANtitre");
        EXPECT_THAT(session.failure, ::testing::StartsWith(c.failure)) << c.script;
        // A `montrer PANtitre` is appended to each script and would print a line with that name.
        // Its absence shows that the player stopped, and the script in the message tells which
        // case failed.
        EXPECT_THAT(journal, Not(::testing::Contains(HasSubstr("PANtitre")))) << c.script;
    }
}

TEST(ScriptErrorTest, TheFailureTextNamesTheScriptAndTheLine) {
    Session session;
    platform::ScriptPlayer player(*session.host,
                                  platform::scriptFromText("dossier/essai.ovr", "\n\nbogus"));
    // An unknown command makes play() return false and does not throw; the reason is kept in the
    // player and can be read afterwards.
    EXPECT_FALSE(player.play());
    EXPECT_EQ(player.failureText(), "dossier/essai.ovr:3: unknown command \"bogus\"");
    // A failed player plays nothing more.
    EXPECT_FALSE(player.runNextEvent());
}

// A modal menu item does not return until its run ends, so the following script lines have to be
// played from inside that run. The journal tells the two endings apart: "modal arrete" when a
// button stops the run, "modal interrompu" when the script ends or fails first.
class ModalTest : public ::testing::Test {
protected:
    Session session;
};

TEST_F(ModalTest, TheLinesAfterTheMenuArePlayedInsideTheRunUntilItStops) {
    // The first `montrer` is played inside the run and finds the window visible. The click on
    // ESSokBT stops the run, and the last line is played after it, with the window hidden again.
    const std::vector<std::string> journal =
        session.play("menu \"Essai modal…\"\nsaisir ESSzone \"7\"\nmontrer fenetre ESSdialogue\n"
                     "cliquer ESSokBT\nmontrer fenetre ESSdialogue");
    EXPECT_EQ(session.failure, "");
    EXPECT_THAT(journal, ElementsAre(L("AI Go Essai modal…"), L("action ESSzoneCBP: ESSzone \"7\""),
                                     "fenetre ESSdialogue visible=1 x=100 y=200 l=258 h=213",
                                     L("action ESSok: ESSokBT \"0\""), L("modal arrete"),
                                     "fenetre ESSdialogue visible=0 x=100 y=200 l=258 h=213"));
    // The depth is back to zero, so the nested run has been fully left and does not merely have
    // its window hidden.
    EXPECT_EQ(session.host->toolkit().modalDepth(), 0);
}

TEST_F(ModalTest, TheEndOfTheScriptEndsARunThatWasNotStopped) {
    // Nothing here clicks a button. Without an end forced by the player, the menu command would
    // wait for lines that do not come and play() would not return.
    const std::vector<std::string> journal =
        session.play("menu \"Essai modal…\"\nsaisir ESSzone \"7\"");
    // Running out of lines inside a modal run counts as a normal end of the script, not as a
    // failure.
    EXPECT_EQ(session.failure, "");
    EXPECT_THAT(journal, ElementsAre(L("AI Go Essai modal…"), L("action ESSzoneCBP: ESSzone \"7\""),
                                     L("modal interrompu")));
}

TEST_F(ModalTest, AFailingLineInsideTheRunEndsItAndStopsTheScript) {
    const std::vector<std::string> journal =
        session.play("menu \"Essai modal…\"\nsaisir ESSzone \"7\"\ncliquer NULLE\ncliquer ESSokBT\n"
                     "montrer PANtitre");
    EXPECT_EQ(session.failure, "3: cliquer: no control or view \"NULLE\"");
    EXPECT_THAT(journal, ElementsAre(L("AI Go Essai modal…"), L("action ESSzoneCBP: ESSzone \"7\""),
                                     L("modal interrompu")));
}

TEST(FileCommandTest, SavesAndOpensRelativeToTheScriptFolder) {
    Session session;
    // The bare file name is resolved against the session's folder, where the script stands, and
    // not against the working directory of the test program.
    session.play("calque \"Étiquettes\" nouveau\nenregistrer dessin.svg");
    EXPECT_EQ(session.failure, "");
    EXPECT_TRUE(std::filesystem::exists(session.folder / "dessin.svg"));

    // The layer "Autre" is added after the save, so it exists in memory alone. Opening the file
    // must replace the document and not add to it: with "Autre" kept there would be three layers
    // or more.
    session.play("calque \"Autre\" nouveau\nouvrir dessin.svg");
    EXPECT_EQ(session.failure, "");
    // Fetched after `ouvrir`, so that the reference is to the opened drawing and not to the
    // document it replaced.
    const platform::Document& doc = session.host->document();
    ASSERT_EQ(doc.layerCount(), 2u);
    // The order of the layers has to survive the file: the one added last is still at index 0.
    EXPECT_EQ(doc.layerAt(0).title, "Étiquettes");
    EXPECT_EQ(doc.layerAt(1).title, "Calque 1");
}

} // namespace
} // namespace script_test
