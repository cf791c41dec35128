// The field-table machinery as a dialog uses it: a table of its own whose
// rows edit provisional copies within a range, a Tab ring that follows a
// condition and passes over hidden fields, and the focus leaving a field
// that has just been hidden.

#include "Source/TableChamps.h"
#include "tests/vues/vues_banc.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ui::TextCommand;

bool SansZoom(const Contexte& c) {
    return c.p.FlagAuto;
}

// A channel (0 … 255) and an angle (0 … 90 °), as the colour dialog has,
// set on three of the panel's fields; the second in the ring only with the
// automatic text.
constexpr PasFleche kPas{FormePas::Arrondi, 1, 10};
constexpr ChampTable kLignes[] = {
    {.outlet = "canal",
     .champ = &Controles::GzoneEpaisseur,
     .lecture = Lecture::EnDebut,
     .format = Format::G,
     .provisoire = Copie<&Parametres::EpaisseurProv>,
     .haut = kPas,
     .bas = kPas,
     .plancher = 0,
     .plafond = 255,
     .bornesPartout = true},
    {.outlet = "angle",
     .champ = &Controles::GzoneZoom,
     .dansAnneau = SansZoom,
     .lecture = Lecture::EnDebut,
     .format = Format::G,
     .unite = " °",
     .provisoire = Copie<&Parametres::ZoomProv>,
     .haut = kPas,
     .bas = kPas,
     .plancher = 0,
     .plafond = 90,
     .bornesPartout = true},
    {.outlet = "corps", .champ = &Controles::GzoneCorps},
};
constexpr TableChamps kTable{kLignes, &ChampTable::provisoire};

struct CasBorne {
    ui::Control* Controles::*champ;
    TextCommand touche;
    const char* depart;
    const char* affiche;
    double provisoire;
};

void PrintTo(const CasBorne& k, std::ostream* os) {
    *os << "\"" << k.depart << "\" " << static_cast<int>(k.touche);
}

const CasBorne kBornes[] = {
    {&Controles::GzoneEpaisseur, TextCommand::MoveUpAndModifySelection, "247", "255", 255},
    {&Controles::GzoneEpaisseur, TextCommand::MoveUpAndModifySelection, "250", "255", 255},
    {&Controles::GzoneEpaisseur, TextCommand::MoveDownAndModifySelection, "4", "0", 0},
    {&Controles::GzoneEpaisseur, TextCommand::MoveDown, "0", "0", 0},
    // Typed out of range, the first step brings it back in.
    {&Controles::GzoneEpaisseur, TextCommand::MoveDown, "300", "255", 255},
    {&Controles::GzoneEpaisseur, TextCommand::MoveUp, "-7", "0", 0},
    {&Controles::GzoneZoom, TextCommand::MoveUp, "89.6 °", "90 °", 90},
    {&Controles::GzoneZoom, TextCommand::MoveUpAndModifySelection, "17 °", "30 °", 30},
};

class TableDialogue : public BancVues, public ::testing::WithParamInterface<CasBorne> {};

TEST_P(TableDialogue, LesPasRestentDansLaPlageEtVontALaCopieProvisoire) {
    const CasBorne& k = GetParam();
    c.p.Epaisseur = c.p.Zoom = 42;
    ui::Control& champ = Champ(k.champ);
    champ.setStringValue(k.depart);
    EXPECT_TRUE(CommandeChamp(c, kTable, champ, k.touche));
    EXPECT_EQ(champ.stringValue(), k.affiche);
    const ChampTable* ligne = LigneDuChamp(kTable, c.c, champ);
    ASSERT_NE(ligne, nullptr);
    EXPECT_DOUBLE_EQ(ligne->provisoire.lit(c), k.provisoire);
    // The current values are the panel's, not this window's.
    EXPECT_EQ(c.p.Epaisseur, 42);
    EXPECT_EQ(c.p.Zoom, 42);
    EXPECT_FALSE(c.g.DoitRedessiner);
}

INSTANTIATE_TEST_SUITE_P(Champs, TableDialogue, ::testing::ValuesIn(kBornes));

using TableAnneau = BancVues;

TEST_F(TableAnneau, SuitSaConditionEtSauteLesChampsCaches) {
    auto tab = [&](ui::Control* Controles::*depuis) {
        EXPECT_TRUE(CommandeChamp(c, kTable, Champ(depuis), TextCommand::InsertTab));
        return Focus();
    };
    c.p.FlagAuto = true;
    EXPECT_EQ(tab(&Controles::GzoneEpaisseur), "PANzoneZoom");
    c.p.FlagAuto = false;
    EXPECT_EQ(tab(&Controles::GzoneEpaisseur), "PANzoneCorps");
    EXPECT_EQ(tab(&Controles::GzoneCorps), "PANzoneEpaisseur");
    Champ(&Controles::GzoneCorps).setHidden(true);
    EXPECT_EQ(tab(&Controles::GzoneEpaisseur), "PANzoneEpaisseur");
    // A field of another window is not this table's: the keys do nothing.
    Champ(&Controles::GzoneMargeHoriz).selectText();
    EXPECT_TRUE(CommandeChamp(c, kTable, Champ(&Controles::GzoneMargeHoriz), TextCommand::MoveUp));
    EXPECT_EQ(Focus(), "PANzoneMargeHoriz");
}

TEST_F(TableAnneau, LeFocusQuitteLeChampQuOnCache) {
    c.p.FlagAuto = true;
    Champ(&Controles::GzoneZoom).selectText();
    QuitteChampCache(c, kTable);
    EXPECT_EQ(Focus(), "PANzoneZoom"); // shown: it keeps the focus
    Champ(&Controles::GzoneZoom).setHidden(true);
    QuitteChampCache(c, kTable);
    EXPECT_EQ(Focus(), "PANzoneCorps");
}

} // namespace
