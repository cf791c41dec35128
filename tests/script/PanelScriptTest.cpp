// The panel's fields as a gesture script sees them, with the plug-in
// installed beside the program: numbers typed with a sign or white space,
// the free text with characters Mac OS Roman lacks, and the keyboard focus
// when the text kind hides the field being typed into.

#include "ScriptFixture.h"

#include <gmock/gmock.h>

namespace script_test {
namespace {

using ::testing::HasSubstr;

std::string play(const std::string& script) {
    TempFolder folder;
    return playInstalled(folder, script);
}

TEST(PanelScriptTest, ASignOrWhiteSpaceBeforeANumberIsReadAsCReadsIt) {
    const std::string out = play("outil \"Outil Ovrettes\"\n"
                                 "saisir PANzoneEpaisseur \"+2,5\"\n"
                                 "montrer PANzoneEpaisseur\n"
                                 "saisir PANzoneAngleHampe \"\t+45\"\n"
                                 "montrer PANzoneAngleHampe\n"
                                 "saisir PANzoneZoom \"+120\"\n"
                                 "montrer PANzoneZoom\n"
                                 "saisir PANzoneZoom \"+inf\"\n"
                                 "montrer PANzoneZoom\n");
    EXPECT_THAT(out, HasSubstr("PANzoneEpaisseur texte=\"2,5 pt\""));
    EXPECT_THAT(out, HasSubstr("PANzoneAngleHampe texte=\"45 °\""));
    EXPECT_THAT(out, HasSubstr("PANzoneZoom texte=\"120%\""));
    EXPECT_THAT(out, HasSubstr("PANzoneZoom texte=\"0%\""));
}

TEST(PanelScriptTest, TheFreeTextStaysAsTypedAndTheFocusLeavesItsHiddenCombo) {
    const std::string out = play("outil \"Outil Ovrettes\"\n"
                                 "choisir PANlisteTypeTexte 1\n"
                                 "saisir PANzoneTexteLibre \"Pompe 日本\"\n"
                                 "choisir PANzoneTexteLibre 10\n"
                                 "clavier echap MODdialogue\n"
                                 "montrer PANzoneTexteLibre\n"
                                 "choisir PANlisteTypeTexte 0\n"
                                 "montrer PANzoneTexteLibre\n"
                                 "montrer PANzoneCorps\n");
    EXPECT_THAT(out, HasSubstr("PANzoneTexteLibre texte=\"Pompe 日本\" actif=1 cache=0 focus=1"));
    EXPECT_THAT(out, HasSubstr("PANzoneTexteLibre texte=\"Pompe 日本\" actif=0 cache=1 focus=0"));
    EXPECT_THAT(out, HasSubstr("PANzoneCorps texte=\"12 pt\" actif=1 cache=0 focus=1"));
}

} // namespace
} // namespace script_test
