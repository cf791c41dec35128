// The free-texts dialog: its fields from the presets, the panel's combo
// refilled, OK storing the ten texts, Par défaut and Annuler; and the about
// dialog.

#include "tests/dialogues/dialogues_banc.h"

#include "ovrettes/Version.h"

namespace {

using ::testing::HasSubstr;

// Indexed from 0 while the texts count from 1, so text n is kChamps[n - 1]; the order must follow
// the numbering.
constexpr const char* kChamps[] = {
    "MODtexteLibreUn",   "MODtexteLibreDeux", "MODtexteLibreTrois", "MODtexteLibreQuatre",
    "MODtexteLibreCinq", "MODtexteLibreSix",  "MODtexteLibreSept",  "MODtexteLibreHuit",
    "MODtexteLibreNeuf", "MODtexteLibreDix",
};

// The default text expected for text n, counted from 1: Usine(3) is "Texte perso 3".
std::string Usine(int n) {
    return "Texte perso " + std::to_string(n);
}

using TextesLibres = BancDialogues;

// The fields are read without a call to OuvreTextesLibres, so they are expected to be filled once
// the fixture is set up.
TEST_F(TextesLibres, LesChampsMontrentLesPresetsEtLeursBulles) {
    EXPECT_EQ(Fenetre("MODdialogue").title(), "Texte libre préféré (Brenx-Ovrettes).");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(Texte(kChamps[n - 1]), Usine(n));
        EXPECT_EQ(Vue(kChamps[n - 1]).toolTip(),
                  "Nouveau texte du menu local " + std::to_string(n) + ".");
    }
    EXPECT_EQ(Vue("MODannulerBT").title(), "Annuler");
    EXPECT_EQ(Vue("MODannulerBT").toolTip(), "Aucune modification (Esc).");
    EXPECT_EQ(Vue("MODdefautBT").title(), "Par défaut");
    EXPECT_EQ(Vue("MODdefautBT").toolTip(), "Retour aux valeurs par défaut (cmd D).");
    EXPECT_EQ(Vue("MODokBT").toolTip(), "Validation des nouveaux réglages par défaut (Retour).");
    // Ten texts plus the closing entry that opens this dialog.
    EXPECT_EQ(Vue("PANzoneTexteLibre").numberOfItems(), 11);
}

TEST_F(TextesLibres, OKStockeLesDixTextesEtRemplitLeCombo) {
    OuvreTextesLibres();
    // An emptied field is a value of its own: it is stored as "" and does not fall back to the
    // default text.
    Saisit("MODtexteLibreTrois", "");
    Saisit("MODtexteLibreSept", "Vanne d'arrêt ✓");
    Touche("MODdialogue", "\r");
    EXPECT_EQ(Ctx().p.PtrTexteLibre3, "");
    EXPECT_EQ(Pref("TexteLibre3"), "");
    EXPECT_EQ(Pref("TexteLibre7"), "Vanne d'arrêt ✓");
    EXPECT_EQ(Pref("TexteLibre10"), Usine(10));
    const platform::Widget& combo = Vue("PANzoneTexteLibre");
    // Stops the test here on a wrong count, before the loop reads entries by index.
    ASSERT_EQ(combo.numberOfItems(), 11);
    // The index is zero-based: 2 is the emptied text 3, 6 the edited text 7, and the others keep
    // their default, Usine(i + 1).
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(combo.itemTitle(i), i == 2 ? "" : i == 6 ? "Vanne d'arrêt ✓" : Usine(i + 1));
    EXPECT_EQ(combo.itemTitle(10), "Modifier les textes libres…");
    // The free text in use stays until the user picks one.
    EXPECT_EQ(Texte("PANzoneTexteLibre"), Usine(1));
    Choisit("PANzoneTexteLibre", 6);
    EXPECT_EQ(Ctx().p.TexteLibreUtf8, "Vanne d'arrêt ✓");
    // The last entry acts as a command: it shows the dialog again, with the texts just stored.
    Choisit("PANzoneTexteLibre", 10);
    EXPECT_TRUE(Montree("MODdialogue"));
    EXPECT_EQ(Texte("MODtexteLibreSept"), "Vanne d'arrêt ✓");
}

TEST_F(TextesLibres, ParDefautPuisAnnulerNeChangeRien) {
    OuvreTextesLibres();
    // Storing a text that differs from the default lets the checks below tell a reset field from a
    // restored one.
    Saisit("MODtexteLibreDeux", "Pompe");
    Touche("MODdialogue", "\r");
    // Each pass ends with "Pompe" back in place, so the second starts from the same state as the
    // first.
    for (const bool parTouche : {false, true}) {
        Choisit("PANzoneTexteLibre", 10);
        if (parTouche)
            Touche("MODdialogue", "d", ui::kCommandKey);
        else
            Clique("MODdefautBT");
        // The reset shows in the field; after Escape, the context, the preset, the field and the
        // combo must all hold "Pompe".
        EXPECT_EQ(Texte("MODtexteLibreDeux"), Usine(2));
        Touche("MODdialogue", "\x1b");
        EXPECT_FALSE(Montree("MODdialogue"));
        EXPECT_EQ(Ctx().p.PtrTexteLibre2, "Pompe");
        EXPECT_EQ(Pref("TexteLibre2"), "Pompe");
        EXPECT_EQ(Texte("MODtexteLibreDeux"), "Pompe");
        EXPECT_EQ(Vue("PANzoneTexteLibre").itemTitle(1), "Pompe");
    }
}

// A preset of another type reads as absent; one longer than the store's
// strings is cut at a character's start, so that it stays UTF-8.
class TextesLibresLus : public BancDialogues {
protected:
    // The presets go in before the base SetUp runs, so that they are already in the store when it
    // brings the dialogs up.
    void SetUp() override {
        const ai::PreferenceSuite& s = *hote.preferences().suite();
        s.PutBooleanPreference("BrenxOvr", "PanneauVisible", true);
        s.PutIntegerPreference("BrenxOvr", "TexteLibre4", 12);
        std::string long_;
        // "é" takes two bytes in UTF-8, so this preset is 10000 bytes long.
        for (int i = 0; i < 5000; ++i)
            long_ += "é";
        s.PutStringPreference("BrenxOvr", "TexteLibre5", long_);
        BancDialogues::SetUp();
    }
};

TEST_F(TextesLibresLus, UnPresetDeTravers) {
    EXPECT_EQ(Texte("MODtexteLibreQuatre"), Usine(4));
    std::string attendu;
    // 127 × 2 = 254 bytes; a 128th "é" would end at byte 256, and an odd limit of 255 would split
    // it.
    for (int i = 0; i < 127; ++i)
        attendu += "é";
    EXPECT_EQ(Texte("MODtexteLibreCinq"), attendu);
    EXPECT_EQ(Texte("MODtexteLibreSix"), Usine(6));
}

TEST_F(TextesLibres, DesTextesDeTraversSontGardesTelsQuels) {
    const std::string long_(10000, 'x');
    // The bytes FF and FE never occur in UTF-8, and the final C3 opens a two-byte character that
    // never ends.
    const std::string invalide = "\xff\xfe Pompe \xc3";
    OuvreTextesLibres();
    Saisit("MODtexteLibreUn", long_);
    Saisit("MODtexteLibreDeux", invalide);
    Touche("MODdialogue", "\r");
    EXPECT_EQ(Ctx().p.PtrTexteLibre1, long_);
    EXPECT_EQ(Vue("PANzoneTexteLibre").itemTitle(0), long_);
    // The cut expected in UnPresetDeTravers does not apply here: all 10000 characters come back
    // from the store.
    EXPECT_EQ(Pref("TexteLibre1"), long_);
    // The store holds UTF-8 only: the pasted bytes stay for this session and
    // the stored preset is left as it was.
    EXPECT_EQ(Ctx().p.PtrTexteLibre2, invalide);
    EXPECT_EQ(Pref("TexteLibre2"), Usine(2));
}

using APropos = BancDialogues;

TEST_F(APropos, LeNomLaVersionEtLAdresse) {
    OuvreAPropos();
    EXPECT_TRUE(Montree("ABOdialogue"));
    EXPECT_THAT(Texte("ABOversion"), HasSubstr("Brenx-Ovrettes"));
    EXPECT_THAT(Texte("ABOversion"), HasSubstr(kVersionOvrettes));
    // Emptied first, so that the url line can only come from the click.
    hote.journal().clear();
    Clique("ABOadresse");
    EXPECT_THAT(hote.journal().lines(),
                ::testing::Contains("url \"" + std::string(kAdresseFabricant) + "\""));
    Clique("ABOokBT");
    EXPECT_FALSE(Montree("ABOdialogue"));
}

} // namespace
