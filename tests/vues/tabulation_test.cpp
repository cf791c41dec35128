// Tab and Shift-Tab in the panel's fields: the ring for each leader kind and
// text kind, and a field outside the ring.

#include "tests/vues/vues_banc.h"

#include <gmock/gmock.h>

#include <iterator>
#include <ostream>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

struct CasAnneau {
    ai::int32 typeHampes;
    bool texteAuto;
    std::vector<std::string> ordre; // from the size field on
};

void PrintTo(const CasAnneau& k, std::ostream* os) {
    *os << "TypeHampes " << k.typeHampes << (k.texteAuto ? " auto" : " libre");
}

const CasAnneau kAnneaux[] = {
    {0,
     true,
     {"PANzoneZoom", "PANzoneEpaisseur", "PANzoneLongueurHampe", "PANzoneMargeHoriz",
      "PANzoneAttache", "PANzoneAngleHampe", "PANzoneMargeVerti", "PANzoneDecalageX",
      "PANzoneDecalageY", "PANzoneTexteAuto", "PANzoneIncrement", "PANzoneCorps"}},
    {0,
     false,
     {"PANzoneZoom", "PANzoneEpaisseur", "PANzoneLongueurHampe", "PANzoneMargeHoriz",
      "PANzoneAttache", "PANzoneAngleHampe", "PANzoneMargeVerti", "PANzoneDecalageX",
      "PANzoneDecalageY", "PANzoneTexteLibre", "PANzoneCorps"}},
    {1,
     true,
     {"PANzoneZoom", "PANzoneEpaisseur", "PANzoneLongueurHampe", "PANzoneMargeHoriz",
      "PANzoneMargeVerti", "PANzoneDecalageX", "PANzoneDecalageY", "PANzoneTexteAuto",
      "PANzoneIncrement", "PANzoneCorps"}},
    {2,
     false,
     {"PANzoneZoom", "PANzoneEpaisseur", "PANzoneLongueurHampe", "PANzoneMargeHoriz",
      "PANzoneMargeVerti", "PANzoneDecalageX", "PANzoneDecalageY", "PANzoneTexteLibre",
      "PANzoneCorps"}},
};

class Tabulation : public BancVues, public ::testing::WithParamInterface<CasAnneau> {
protected:
    // The fields the focus visits from the size field, one key each, until
    // it is back there (at most twice round the panel).
    std::vector<std::string> Tour(ui::TextCommand touche) {
        std::vector<std::string> vus;
        std::string ici = "PANzoneZoom";
        do {
            Toolkit().keyCommand(ParNom(ici), touche);
            vus.push_back(ici = Focus());
        } while (ici != "PANzoneZoom" && vus.size() < 2 * std::size(kChampsPanneau));
        return vus;
    }
};

TEST_P(Tabulation, ParcourtLAnneauDansLesDeuxSens) {
    const CasAnneau& k = GetParam();
    c.p.TypeHampes = k.typeHampes;
    c.p.FlagAuto = k.texteAuto;
    std::vector<std::string> avant(k.ordre.begin() + 1, k.ordre.end());
    avant.push_back("PANzoneZoom");
    EXPECT_THAT(Tour(ui::TextCommand::InsertTab), ElementsAreArray(avant));

    std::vector<std::string> arriere(k.ordre.rbegin(), k.ordre.rend() - 1);
    arriere.push_back("PANzoneZoom");
    EXPECT_THAT(Tour(ui::TextCommand::InsertBacktab), ElementsAreArray(arriere));
}

INSTANTIATE_TEST_SUITE_P(Panneau, Tabulation, ::testing::ValuesIn(kAnneaux));

using TabulationHorsAnneau = BancVues;

// Tab is taken also where the ring does not pass: the focus stays.
TEST_F(TabulationHorsAnneau, RienNeBouge) {
    c.p.TypeHampes = 1;
    c.p.FlagAuto = false;
    for (auto handle : {&Controles::GzoneAttache, &Controles::GzoneAngleHampe,
                        &Controles::GzoneTexteAuto, &Controles::GzoneIncrement}) {
        platform::Widget& champ = Champ(handle);
        for (auto touche : {ui::TextCommand::InsertTab, ui::TextCommand::InsertBacktab}) {
            ASSERT_TRUE(Toolkit().keyCommand(champ, touche));
            EXPECT_EQ(Focus(), champ.name());
        }
    }
}

} // namespace
