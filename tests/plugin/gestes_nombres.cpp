// The numbers the tool shows in and reads from the panel's fields, and the
// sounds it plays.

#include "Source/Utilitaires.h"
#include "platform/core/TemporaryFolder.h"
#include "tests/plugin/gestes_banc.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks number formatting, number parsing and sound playing by comparing results with tables of
// expected values. The text functions are called directly, since they need neither a document nor
// a host. The sound tests call Sonorise on the context of BancGestes and read back the host's
// journal, where each sound played leaves one line. The last test opens the sound files themselves
// and checks their bytes at fixed offsets.
struct CasTexte {
    double valeur;
    const char* unite;
    char separateur;
    const char* texte;
};

TEST(Nombres, TexteNombreSansZerosInutiles) {
    // At most two decimals are kept, after rounding, and trailing zeros go with their separator:
    // 39.4417 gives 39,44 while 0.999 rounds up to a bare 1. The unit is appended as given, so its
    // leading space belongs to the caller.
    const CasTexte cas[] = {
        {12.5, " mm", ',', "12,5 mm"},
        {12.5, " mm", '.', "12.5 mm"},
        {45.0, " °", ',', "45 °"},
        {100.0, " °", ',', "100 °"},
        {0.0, " mm", ',', "0 mm"},
        {3.14159, " °", ',', "3,14 °"},
        {-2.25, " mm", '.', "-2.25 mm"},
        {39.4417, " mm", ',', "39,44 mm"},
        {0.999, " pt", ',', "1 pt"},
        {10.05, "%", ',', "10,05%"},
        // Too long with two decimals: the shortest exact form, exponent kept whole.
        {1e100, " pt", ',', "1e+100 pt"},
        {-1.5e100, " mm", ',', "-1,5e+100 mm"},
        {1e62, " pt", '.', "1e+62 pt"},
        {1.7976931348623157e308, "", '.', "1.7976931348623157e+308"},
    };
    for (const CasTexte& c : cas)
        EXPECT_EQ(TexteNombre(c.valeur, c.unite, c.separateur), c.texte) << c.valeur;
}

TEST(Nombres, TexteNombreGCommePourcentG) {
    // Six significant digits here, as %g gives: the largest double ends in 1.79769e+308, where
    // TexteNombre keeps all seventeen digits.
    const CasTexte cas[] = {
        {12.5, "%", ',', "12,5%"},
        {150.0, "%", '.', "150%"},
        {1e100, " mm", ',', "1e+100 mm"},
        {-1.7976931348623157e308, "", '.', "-1.79769e+308"},
    };
    for (const CasTexte& c : cas)
        EXPECT_EQ(TexteNombreG(c.valeur, c.unite, c.separateur), c.texte) << c.valeur;
}

struct CasLecture {
    const char* texte;
    bool fractionAjoutee;
    float valeur;
};

// With fractionAjoutee set, the digits after the comma are added to the signed whole part: "-1,5"
// is read as -1 + 0.5 = -0.5. Without it the sign covers the whole number, so "-2,25" gives -2.25.
// Text with no leading number gives 0.
TEST(Nombres, LitNombreAvecVirguleOuPoint) {
    const CasLecture cas[] = {
        {"3.5", false, 3.5f},     {"3,5", false, 3.5f},        {"3,5 pt", false, 3.5f},
        {"-2,25", false, -2.25f}, {"-2.25 mm", false, -2.25f}, {"-1,5", true, -0.5f},
        {"40 mm", false, 40},     {"  7", false, 7},           {"", false, 0},
        {"mm", false, 0},         {",5", false, 0.5f},         {"12,5 mm", false, 12.5f},
    };
    for (const CasLecture& c : cas)
        EXPECT_FLOAT_EQ(LitNombre(c.texte, c.fractionAjoutee), c.valeur) << c.texte;
}

TEST(Nombres, NombreEnDebutSArreteALaVirgule) {
    EXPECT_FLOAT_EQ(NombreEnDebut("22,5 °"), 22);
    EXPECT_FLOAT_EQ(NombreEnDebut("22.5 °"), 22.5f);
    EXPECT_FLOAT_EQ(NombreEnDebut("°"), 0);
}

TEST(Sons, FichierParCode) {
    EXPECT_STREQ(FichierSon(kSonPremiereHampe), "Pop.aiff");
    EXPECT_STREQ(FichierSon(kSonHampeSuivante), "Tink.aiff");
    EXPECT_STREQ(FichierSon(kSonAppuiLong), "Bruit.aiff");
    // A code outside the three known ones falls back to the sound of the following leaders.
    EXPECT_STREQ(FichierSon(1234), "Tink.aiff");
}

using Sonorisation = BancGestes;

TEST_F(Sonorisation, JoueLesSonsDesRessources) {
    for (int code : {9000, 9001, 9002, 42})
        Sonorise(c, code);
    EXPECT_THAT(hote.journal().lines(),
                ElementsAre("son Pop.aiff", "son Tink.aiff", "son Bruit.aiff", "son Tink.aiff"));
}

TEST_F(Sonorisation, UnSonAbsentNeJoueRien) {
    const platform::TemporaryFolder vide("ovr-sons");
    // Sonorise finds its files through the plug-in reference, so pointing it at an empty resource
    // folder makes each sound missing.
    c.coque.Plugin = hote.plugins().add({"Ovrettes", "", vide.path().string(), 0});
    Sonorise(c, 9000);
    EXPECT_THAT(hote.journal().lines(), IsEmpty());
}

// The sounds are real AIFF files: a FORM of type AIFF whose sizes add up,
// with a mono 16-bit COMM chunk and the samples it announces.
TEST(Ressources, LesSonsSontDesFichiersAiff) {
    for (const char* nom : {"Pop.aiff", "Tink.aiff", "Bruit.aiff"}) {
        std::ifstream in(std::filesystem::path(OVRETTES_RESOURCES) / nom, std::ios::binary);
        const std::string o{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reads n bytes from offset i as a big-endian number, so 00 12 gives 18. The cast keeps
        // bytes of 0x80 and above from being sign-extended.
        auto mot = [&](std::size_t i, int n) {
            unsigned long v = 0;
            for (int k = 0; k < n; ++k)
                v = v << 8 | static_cast<unsigned char>(o.at(i + k));
            return v;
        };
        // 54 bytes are the headers alone: 12 for FORM, 26 for COMM, 16 for SSND up to the first
        // sample. A file that could not be opened reads as empty and stops here, before the fixed
        // offsets are used.
        ASSERT_GE(o.size(), 54u) << nom;
        EXPECT_EQ(o.substr(0, 4), "FORM") << nom;
        EXPECT_EQ(mot(4, 4) + 8, o.size()) << nom;
        EXPECT_EQ(o.substr(8, 4), "AIFF") << nom;
        EXPECT_EQ(o.substr(12, 4), "COMM") << nom;
        EXPECT_EQ(mot(16, 4), 18u) << nom;
        EXPECT_EQ(mot(20, 2), 1u) << nom;  // channels
        EXPECT_EQ(mot(26, 2), 16u) << nom; // bits
        const unsigned long frames = mot(22, 4);
        EXPECT_GT(frames, 0u) << nom;
        EXPECT_EQ(o.substr(38, 4), "SSND") << nom;
        // The chunk size counts the 8 bytes of offset and block size, then 2 bytes per mono frame:
        // 100 frames give 208 here and a file of 254 bytes.
        EXPECT_EQ(mot(42, 4), 8 + 2 * frames) << nom;
        EXPECT_EQ(o.size(), 54 + 2 * frames) << nom;
    }
}

} // namespace
