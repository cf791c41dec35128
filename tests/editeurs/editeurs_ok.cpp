// What OK stores and in which order, the current mark it rebuilds, the labels
// drawn afterwards and in a second launch on the same preference file, and
// editors started from a damaged preference file.

#include "tests/editeurs/editeurs_banc.h"

#include "platform/core/TemporaryFolder.h"
#include "platform/prefs/PreferenceStore.h"

#include <cstdlib>
#include <fstream>

namespace {

using ::testing::ElementsAreArray;

// The preference service as the plug-in sees it, noting the key of every put.
class PrefsEspion final : public ai::PreferenceSuite {
public:
    // Keeps a reference, so the real suite must outlive the spy.
    explicit PrefsEspion(const ai::PreferenceSuite& vraie) : vraie_(vraie) {}
    // Keys in call order, repeats included and without their section. Gets and removals leave no
    // trace here.
    std::vector<std::string> cles;

    ai::Err GetBooleanPreference(const char* p, const char* s, bool* v) const override {
        return vraie_.GetBooleanPreference(p, s, v);
    }
    ai::Err PutBooleanPreference(const char* p, const char* s, bool v) const override {
        Note(s);
        return vraie_.PutBooleanPreference(p, s, v);
    }
    ai::Err GetIntegerPreference(const char* p, const char* s, ai::int32* v) const override {
        return vraie_.GetIntegerPreference(p, s, v);
    }
    ai::Err PutIntegerPreference(const char* p, const char* s, ai::int32 v) const override {
        Note(s);
        return vraie_.PutIntegerPreference(p, s, v);
    }
    ai::Err GetRealPreference(const char* p, const char* s, double* v) const override {
        return vraie_.GetRealPreference(p, s, v);
    }
    ai::Err PutRealPreference(const char* p, const char* s, double v) const override {
        Note(s);
        return vraie_.PutRealPreference(p, s, v);
    }
    ai::Err GetStringPreference(const char* p, const char* s, std::string* v) const override {
        return vraie_.GetStringPreference(p, s, v);
    }
    ai::Err PutStringPreference(const char* p, const char* s, const std::string& v) const override {
        Note(s);
        return vraie_.PutStringPreference(p, s, v);
    }
    ai::Err RemovePreference(const char* p, const char* s) const override {
        return vraie_.RemovePreference(p, s);
    }

private:
    // The suite's methods are const, hence the cast to record a key. It is valid as long as the
    // spy object itself is not declared const. The key is noted before the call is forwarded, so a
    // put that fails is listed too.
    void Note(const char* cle) const { const_cast<PrefsEspion*>(this)->cles.push_back(cle); }
    const ai::PreferenceSuite& vraie_;
};

// The point keys in storage order: by blocks of ten, anchors, In handles,
// Out handles, each point's two coordinates together.
std::vector<std::string> ClesPoints(const char* const (&racines)[6], int blocs) {
    // One block gives 60 keys: X0, Y0, X1, Y1 … X9, Y9 of the anchors, then the same run for the
    // In and the Out handles. With two blocks, index 10 comes after the last Out key of index 9,
    // for 120 keys in total.
    std::vector<std::string> cles;
    for (int bloc = 0; bloc < blocs; ++bloc)
        for (int role = 0; role < 6; role += 2)
            for (int i = bloc * 10; i < bloc * 10 + 10; ++i)
                for (int k = role; k < role + 2; ++k)
                    cles.push_back(racines[k] + std::to_string(i));
    return cles;
}

// The X and Y roots of a role must stay side by side: ClesPoints walks this table two entries at a
// time.
constexpr const char* kRacinesFleche[6] = {"PtFlEditX",     "PtFlEditY",     "PtINOUTEditIX",
                                           "PtINOUTEditIY", "PtINOUTEditOX", "PtINOUTEditOY"};
constexpr const char* kRacinesForme[6] = {"PtArEditX",     "PtArEditY",     "ArINOUTEditIX",
                                          "ArINOUTEditIY", "ArINOUTEditOX", "ArINOUTEditOY"};

struct CasCles {
    const Editeur* editeur;
    const char* predefinie;
    int insertions; // pen insertions on the first curve after it
    int nombre;     // the count then
    // Blocks of ten indices expected in the store. A block is written whole, so 9 points still
    // give keys up to index 9, and 10 points already take a second block.
    int blocs;
    // The keys put before those of the points, in order.
    std::vector<std::string> tete;
};

class OKEditeurs : public BancEditeurs {
protected:
    // Points added with the pen near the start of the curve 0 → 1, each time
    // nearer to point 0 so that the new point is never under the cursor.
    void Insere(int fois) {
        // With zero insertions this still switches to the pen and back, leaving the curve as it
        // was.
        ClicEd("outilPlume");
        for (int k = 0; k < fois; ++k) {
            // Both ends are read again on each pass, because the point just inserted has become
            // point 1. The presses thus fall at a half, a quarter and an eighth of the first
            // distance.
            const ui::Point a = Canevas(Point(0)), b = Canevas(Point(1));
            const ui::Point p = {a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
            Souris(platform::MouseKind::Down, p.x, p.y);
            Souris(platform::MouseKind::Moved, p.x, p.y);
        }
        ClicEd("outilFleche");
    }
    // The first arrowhead of a label.
    static nlohmann::json PremiereFleche(const nlohmann::json& label) {
        return Nomme(label, "Pointes")["children"][0];
    }
    static nlohmann::json Cadre(const nlohmann::json& label) { return Nomme(label, "Ovrette"); }
};

TEST_F(OKEditeurs, StockeSesClesDansLOrdre) {
    const std::vector<std::string> teteFleche = {"NbPtsFlEdit", "FouOEdit",    "CouPEdit",
                                                 "SymetriEdit", "DebEditSegX", "DebEditSegY"};
    const std::vector<std::string> teteForme = {
        "NbPtsArrondi", "SymetrieArrondiEdit", "CoinHG", "CoinBG", "CoinBD", "CoinHD"};
    // The counts sit on both sides of the block limit: 6 + 3 = 9 points fit one block, while 7 + 3
    // = 10 need two. The expected lists are then 6 + 60 = 66 or 6 + 120 = 126 keys long.
    const CasCles cas[] = {
        {&kFleche, "predefinieSix", 0, 12, 2, teteFleche},
        {&kFleche, "predefinieDeux", 0, 10, 2, teteFleche},
        {&kFleche, "predefinieUn", 3, 9, 1, teteFleche},
        {&kForme, "predefinieCinq", 0, 9, 1, teteForme},
        {&kForme, "predefinieTrois", 3, 10, 2, teteForme},
        {&kForme, "predefinieSix", 3, 12, 2, teteForme},
    };
    for (const CasCles& k : cas) {
        Ouvre(*k.editeur);
        ClicEd(k.predefinie);
        Insere(k.insertions);
        // The expected list depends on this count, so a wrong one stops the test before OK is
        // clicked.
        ASSERT_EQ(N(), k.nombre) << k.predefinie;
        // The spy is built on the real suite before it takes its place; the other way round it
        // would forward to itself without end. It is in place for the OK click alone, so puts made
        // while opening or editing are not counted, and the real pointer is put back before the
        // spy goes out of scope at the end of the pass.
        PrefsEspion espion(*Ctx().s.sAIPreference);
        const ai::PreferenceSuite* vraie = Ctx().s.sAIPreference;
        Ctx().s.sAIPreference = &espion;
        ClicEd("okBT");
        Ctx().s.sAIPreference = vraie;
        std::vector<std::string> attendu = k.tete;
        // The table is chosen by the editor's address, so a case must point to kFleche itself and
        // not to a copy.
        for (const std::string& cle :
             ClesPoints(k.editeur == &kFleche ? kRacinesFleche : kRacinesForme, k.blocs))
            attendu.push_back(cle);
        // Compares order and length as well, so a key put twice or one too many fails.
        EXPECT_THAT(espion.cles, ElementsAreArray(attendu)) << k.predefinie << " " << N();
    }
}

TEST_F(OKEditeurs, ReconstruitLaMarqueSeulementEnModeFleches) {
    Clique("FlEditable");
    const ai::int32 defaut = Ctx().p.NumeroFlecheDefaut;
    Ouvre(kFleche);
    ClicEd("predefinieTrois");
    ClicEd("okBT");
    EXPECT_EQ(Ctx().p.NbPtsFleche, 4);
    EXPECT_EQ(Ctx().p.DebutTraitSegment, (ai::RealPoint{11, 0}));
    EXPECT_EQ(Ctx().p.NumeroFlecheDefaut, defaut); // the preferences' business
    // Points mode, kind 3: the hollow square dot stays.
    ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), kItemFlechesPoints), ai::kNoErr);
    // A copy, not a reference: OK changes the live parameters, and the values from before are
    // compared below.
    const Parametres avant = Ctx().p;
    Ouvre(kFleche);
    ClicEd("predefinieUn");
    ClicEd("okBT");
    // The edited shape is stored with its 6 points although the current mark, checked next, keeps
    // its own points.
    EXPECT_EQ(Ctx().p.NbPtsFlecheEditDefaut, 6);
    EXPECT_EQ(Ctx().p.NbPtsFleche, avant.NbPtsFleche);
    EXPECT_EQ(Ctx().p.FlagFlecheCreuse, avant.FlagFlecheCreuse);
    EXPECT_EQ(Ctx().p.PtsFlecheX[1], avant.PtsFlecheX[1]);
}

std::size_t Segments(const nlohmann::json& chemin) {
    // A null part counts as zero segments, so the comparison fails with a number instead of an
    // exception.
    return chemin.is_null() ? 0 : chemin["segments"].size();
}

// A second launch of the host on the preference file of the first: the
// label tool chosen, the panel's button clicked, one label drawn.
nlohmann::json LabelDUnSecondLancement(const std::filesystem::path& prefs, const char* bouton) {
    // Declared before the host, which is given its address through the options, so that it is
    // destroyed after it.
    std::ostringstream erreurs;
    platform::HostOptions o = OptionsHote(OVRETTES_RESOURCES, &erreurs);
    o.preferences = prefs;
    platform::Host hote(o);
    // EXPECT and not ASSERT, here and below: a fatal assertion returns void, which a function with
    // a result cannot do.
    EXPECT_EQ(hote.addPlugin(PluginMain, "Ovrettes"), ai::kNoErr);
    hote.start();
    EXPECT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
    EXPECT_TRUE(hote.toolkit().click(hote.toolkit().view(bouton)));
    const ai::RealPoint pointe{100, 100}, fin{200, 160};
    hote.toolEvent(ai::kSelectorAITrackToolCursor, pointe, 0);
    hote.toolEvent(ai::kSelectorAIToolMouseDown, pointe, 0);
    hote.virtualClock()->advance(0.2);
    hote.toolEvent(ai::kSelectorAIToolMouseDrag, fin, 0);
    hote.toolEvent(ai::kSelectorAIToolMouseUp, fin, 0);
    const nlohmann::json doc = platform::dumpDocument(hote.document());
    // Takes the first group met, layer by layer; without one the result is a JSON null.
    for (const nlohmann::json& calque : doc["layers"])
        for (const nlohmann::json& art : calque["art"])
            if (art["type"] == "group")
                return art;
    return nullptr;
}

TEST_F(OKEditeurs, LesLabelsSuivantsPortentLaNouvelleForme) {
    // Both buttons are clicked so that one label shows the editable arrowhead and the editable
    // frame together.
    Clique("FlEditable");
    Clique("PANOvrEditable");
    Trace({50, 50}, {150, 120});
    const nlohmann::json avant = Labels()[0];
    EXPECT_EQ(Segments(PremiereFleche(avant)), 6u);
    EXPECT_EQ(Segments(Cadre(avant)), 8u); // two points in each of four corners

    Ouvre(kFleche);
    ClicEd("predefinieTrois");
    ClicEd("okBT");
    Ouvre(kForme);
    ClicEd("predefinieTrois");
    ClicEd("coinHD");
    ClicEd("okBT");
    Trace({300, 50}, {400, 120});
    // The newest label comes first in the list: index 0 is now the second label and index 1 the
    // one drawn before the editors were used.
    const nlohmann::json apres = Labels()[0];
    EXPECT_EQ(Segments(PremiereFleche(apres)), 4u);
    // 3 × 7 + 1 = 22, against 4 × 2 = 8 before.
    EXPECT_EQ(Segments(Cadre(apres)), 22u); // seven points in three corners, one square
    // The first label keeps its shapes.
    EXPECT_EQ(Segments(PremiereFleche(Labels()[1])), 6u);

    // The first host is still running, so its preferences must be written to disk before another
    // host reads the file.
    ASSERT_TRUE(hote.preferences().flush());
    const nlohmann::json fleche = LabelDUnSecondLancement(hote.preferences().file(), "FlEditable");
    EXPECT_EQ(Segments(PremiereFleche(fleche)), 4u);
    const nlohmann::json cadre =
        LabelDUnSecondLancement(hote.preferences().file(), "PANOvrEditable");
    EXPECT_EQ(Segments(Cadre(cadre)), 22u);
}

struct CasPrefs {
    const char* entrees; // the plug-in's entries of the preference file
    const char* pourquoi;
};

class PrefsEditeurs : public ::testing::Test {
protected:
    // A failure here skips the test body. With an empty folder path, the preference file would be
    // written in the current directory.
    void SetUp() override { ASSERT_FALSE(dossier_.empty()); }
    // Must stay declared before dossier_, whose initializer reads its path.
    platform::TemporaryFolder temporaire_{"ovr-edi"};
    std::filesystem::path dossier_ = temporaire_.path();
};

// A first launch has written every key; these files then lost or spoilt
// some. Both editors start on their factory shape.
TEST_F(PrefsEditeurs, UnePreferenceAbimeeDonneLaFormeDUsine) {
    // Each entry is a piece of a JSON object, without braces or final comma, as it is pasted after
    // another key. The last case has a valid count of 3 but gives the anchor of point 0 alone.
    const CasPrefs cas[] = {
        {R"("NbPtsFlEdit": 25, "NbPtsArrondi": 21)", "counts past 20, their points missing"},
        {R"("NbPtsFlEdit": 1, "NbPtsArrondi": 0)", "counts below 2"},
        {R"("NbPtsFlEdit": -4, "NbPtsArrondi": -2147483648)", "negative counts"},
        {R"("NbPtsFlEdit": 3, "PtFlEditX0": 6.0, "PtFlEditY0": 6.0,
            "NbPtsArrondi": 3, "PtArEditX0": 18.0, "PtArEditY0": 6.0)",
         "point keys missing"},
    };
    for (const CasPrefs& k : cas) {
        const std::filesystem::path prefs = dossier_ / "preferences.json";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the host starts. Opening it truncates what the previous case wrote.
        std::ofstream(prefs) << R"({"BrenxOvr": {"PanneauVisible": true, )" << k.entrees << "}}";
        std::ostringstream erreurs;
        platform::HostOptions o = OptionsHote(OVRETTES_RESOURCES, &erreurs);
        o.preferences = prefs;
        platform::Host hote(o);
        ASSERT_EQ(hote.addPlugin(PluginMain, "Ovrettes"), ai::kNoErr);
        hote.start();
        const ai::PanelRef panneau = hote.panels().find("PanneauOvrettes");
        ASSERT_NE(panneau, nullptr);
        // The cast is unchecked: it relies on the plug-in having put its own object in the panel's
        // userData.
        Contexte& c =
            static_cast<OvrettesPlugIn*>(hote.panels().panel(panneau)->userData)->contexte();
        const Edition fleche = EditionFleche(c), forme = EditionForme(c);
        EXPECT_EQ(fleche.N, 6) << k.pourquoi;
        // The f suffix matters: 14.6 is not the same number in float and in double, and the
        // comparison is exact.
        EXPECT_EQ(fleche.At(kInH, 1), 14.6f) << k.pourquoi;
        EXPECT_EQ(forme.N, 2) << k.pourquoi;
        EXPECT_EQ(forme.At(kY, 1), 12) << k.pourquoi;
        EXPECT_EQ(hote.toolkit().view("FORnombreDePoints").stringValue(), "2 points.");
        // Starts at 0 so that a read that fills in nothing cannot pass for the expected 6. This
        // checks that the damaged count was replaced in the store too, and not merely ignored by
        // the editor.
        ai::int32 stocke = 0;
        hote.preferences().suite()->GetIntegerPreference("BrenxOvr", "NbPtsFlEdit", &stocke);
        EXPECT_EQ(stocke, 6) << k.pourquoi;
    }
}

} // namespace
