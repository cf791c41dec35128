// The automatic text: the panel's variable part after a finished label.

#include "Source/TexteAuto.h"
#include "platform/core/Journal.h"
#include "tests/drawing/texte_banc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Advances the panel's number field through AfficheProchainTexteAuto and checks the text left
// there, the alerts in the journal and the label's anchor. The inputs are the field and
// IncrementNbr. A successful call writes the new text back into the field, so the table tests set
// both again for each case.
const std::string kAlerte = "Le nombre est trop grand\rpour que l'incrémentation automatique "
                            "fonctionne !\r (maximum 2 147 483 647)";

class TexteAuto : public BancEtiquette {
protected:
    void SetUp() override {
        BancEtiquette::SetUp();
        Oblique(30, 10); // a finished label whose text is placed again
        Passe();
    }

    ai::Err Relache(ai::int32 modifiers = 0) {
        ai::ToolMessage m;
        m.modifiers = modifiers;
        return AfficheProchainTexteAuto(c, m);
    }

    // Counts over the whole journal, which these tests do not clear, so the result is a running
    // total. An alert with other words is not counted.
    int Alertes() {
        int n = 0;
        for (const std::string& ligne : hote.host().journal().lines())
            n += ligne == "alerte " + platform::Journal::quote(kAlerte);
        return n;
    }
};

TEST_F(TexteAuto, SuiteDesNombresEtDesLettres) {
    struct Cas {
        std::string texte;
        ai::int32 increment;
        std::string attendu;
    };
    // Letters carry from the right: in AZz the z becomes a, the Z becomes A and the A becomes B. A
    // carry out of the first letter adds one, so ZZ gives AAA. A step past the end restarts at a
    // whatever its size: z plus 4 gives aa, not ad.
    const Cas cas[] = {
        {"8", 1, "9"},
        {"9", 1, "10"},
        {"007", 1, "8"},
        {"", 3, "3"},
        {"2147483646", 1, "2147483647"},
        {"10", -3, "7"},
        {"r", 1, "s"},
        {"z", 1, "aa"},
        {"Az", 1, "Ba"},
        {"ZZ", 1, "AAA"},
        {"AZz", 1, "BZa"},
        {"p 3", 1, "q 4"},
        {"r", 4, "v"},
        {"v", 4, "z"},
        {"z", 4, "aa"},
        {"A", 30, "AA"},
        {"c", -1, "b"},
        // Characters outside Mac OS Roman are replaced in the working copy.
        {"\xE2\x86\x92y", 1, "?z"},
        {"éa", 1, "éb"},
        // A zero step: numbers lose their leading zeros, letters stay.
        {"007", 0, "7"},
        {"", 0, "0"},
        {"Fig", 0, "Fig"},
        {"p 3", 0, "p 3"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << '"' << k.texte << "\" + " << k.increment);
        numero->setStringValue(k.texte);
        c.p.IncrementNbr = k.increment;
        EXPECT_EQ(Relache(), ai::kNoErr);
        EXPECT_EQ(numero->stringValue(), k.attendu);
    }
    EXPECT_EQ(Alertes(), 0);
}

TEST_F(TexteAuto, NombreHorsLimitesAlerte) {
    struct Cas {
        std::string texte;
        ai::int32 increment;
    };
    // The result has to lie between 0 and 2147483647. An empty field counts as 0, so the last case
    // lands exactly on the upper limit and passes.
    const Cas cas[] = {
        {"2147483647", 1},
        {"0", -1},
        {"99999999999999999999999", -2147483647 - 1},
        {"", 2147483647},
    };
    int alertes = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.texte);
        numero->setStringValue(k.texte);
        c.p.IncrementNbr = k.increment;
        EXPECT_EQ(Relache(), ai::kNoErr);
        if (k.texte.empty()) {
            EXPECT_EQ(numero->stringValue(), "2147483647"); // still in range
            continue;
        }
        // A refusal adds exactly one alert and leaves the field as it was, yet the call still
        // returns kNoErr.
        EXPECT_EQ(Alertes(), ++alertes);
        EXPECT_EQ(numero->stringValue(), k.texte);
    }
}

TEST_F(TexteAuto, CommandeNeReplacePasLeTexte) {
    const ai::RealPoint place = hote.Ancre(c.t.AHTexte);
    // The leader alone moves on; the text stays until it is placed again.
    c.p.LongueurHampe[0] = 90;
    TraceHampeNormale(c, 0, &c.t.AHHampe[0]);
    c.p.IncrementNbr = 1;

    ASSERT_EQ(Relache(ai::kModifierCommand), ai::kNoErr);
    EXPECT_EQ(hote.Ancre(c.t.AHTexte), place);
    // Command holds back only the placing: the number still goes from 12 to 13, and the next plain
    // call takes it to 14.
    EXPECT_EQ(numero->stringValue(), "13");

    ASSERT_EQ(Relache(), ai::kNoErr);
    EXPECT_NEAR(hote.Ancre(c.t.AHTexte).h, Bout().h + L() / 2, 1e-3);
    EXPECT_NEAR(hote.Ancre(c.t.AHTexte).v, Bout().v, 1e-3);
    EXPECT_EQ(numero->stringValue(), "14");
    // The finished label keeps its text.
    EXPECT_EQ(hote.Contenu(c.t.AHTexte), "Fig. 12 b");
}

TEST_F(TexteAuto, SansPanneau) {
    c.c.GzoneTexteAuto = nullptr;
    c.p.IncrementNbr = -5;
    EXPECT_EQ(Relache(), ai::kNoErr);
    EXPECT_EQ(Alertes(), 0);
}

} // namespace
