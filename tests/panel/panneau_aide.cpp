// The panel's paged help: thirteen pages, each under its title, walked with
// the two page buttons.

#include "Source/OvrettesDialogue.h"
#include "tests/panel/panneau_banc.h"

#include <gmock/gmock.h>

namespace {

using ::testing::StartsWith;

// Entry i is the title of page i + 1. Pages 6 to 8 share one title, so only the page counter tells
// them apart. An entry left out would be a null pointer, which std::string cannot take.
const char* const kTitres[kNombrePagesAide] = {
    "ALT-CLIC",
    "OVRETTE SIMPLE",
    "OVRETTE MULTIPLE",
    "OVRETTES\rEN UN SEUL CLIC",
    "OVRETTES HAMPES",
    "TEXTE DE L'OVRETTE",
    "TEXTE DE L'OVRETTE",
    "TEXTE DE L'OVRETTE",
    "MODIFICATION D'UNE OVRETTE",
    "COULEURS",
    "TOUCHES MODIFICATRICES",
    "FLÈCHES/POINTS",
    "ÉDITEUR DE\rPOINTE DE FLÈCHE",
};

TEST_F(BancPanneau, LesPagesDeLAideSeSuivent) {
    EXPECT_EQ(Vue("PANaide").frame().size.width, 220);
    EXPECT_FALSE(Vue("PANaidePageAvant").isEnabled());
    for (int page = 1; page <= kNombrePagesAide; ++page) {
        SCOPED_TRACE(page);
        // The literal 13 pins the page count, so changing kNombrePagesAide alone makes this fail.
        EXPECT_EQ(Texte("PANnumeroPage"), std::to_string(page) + "/13");
        const std::string texte = Texte("PANaide");
        EXPECT_THAT(texte, StartsWith(std::string(kTitres[page - 1]) + "\r\r"));
        // Lines are broken with carriage returns only.
        EXPECT_EQ(texte.find('\n'), std::string::npos);
        // The 20 includes the two carriage returns, so a page needs at least 19 bytes of body.
        EXPECT_GT(texte.size(), std::string(kTitres[page - 1]).size() + 20);
        // Clique() fails on a disabled button, and the last page disables this one.
        if (page < kNombrePagesAide)
            Clique("PANaidePageApres");
    }
    EXPECT_FALSE(Vue("PANaidePageApres").isEnabled());
    EXPECT_EQ(Vue("PANaidePageApres").toolTip(), "Dernière page de l'aide.");
    EXPECT_EQ(Vue("PANaidePageAvant").toolTip(), "Page précédente de l'aide.");

    for (int page = kNombrePagesAide - 1; page >= 1; --page)
        Clique("PANaidePageAvant");
    EXPECT_EQ(Texte("PANnumeroPage"), "1/13");
    EXPECT_FALSE(Vue("PANaidePageAvant").isEnabled());
    EXPECT_EQ(Vue("PANaidePageAvant").toolTip(), "Première page de l'aide.");
    EXPECT_TRUE(Vue("PANaidePageApres").isEnabled());
    EXPECT_EQ(Vue("PANaidePageApres").toolTip(), "Page suivante de l'aide.");
}

TEST_F(BancPanneau, LaPageDesHampes) {
    // Four clicks lead from page 1 to page 5.
    for (int i = 1; i < 5; ++i)
        Clique("PANaidePageApres");
    EXPECT_EQ(Texte("PANaide"),
              "OVRETTES HAMPES\r\rLes hampes peuvent être obliques, horizontales ou verticales.");
}

TEST(PagesAide, HorsDesTreizePagesIlNYARien) {
    // 0 and 14 are the nearest numbers outside 1 to 13; both give an empty string, not null.
    EXPECT_STREQ(TexteAidePage(0), "");
    EXPECT_STREQ(TexteAidePage(14), "");
}

} // namespace
