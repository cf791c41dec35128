// The settings reader on stored values that need care, and the first-run
// writer when the host refuses a put.

#include "Source/Chaines.h"
#include "tests/plugin/prefs_banc.h"

#include <functional>

namespace {

using I = ai::int32;
// Stored entry that makes LitPrefs treat the file as one left by an earlier run. Without it the
// stored keys are overwritten with factory values: the first case below stores Zoom 99 and expects
// 150.
const Entree kMarqueur = {"PanneauVisible", true};

// What a case reads: a parameter, or an entry the store holds afterwards.
using Lecture = std::function<Valeur(const Parametres&, const ai::PreferenceSuite&)>;

// Builds a reader that looks at the store after the run instead of at the parameters. Only the
// type of `modele` matters, since Lu overwrites its own copy of the value. A key that is missing
// or of another type gives the string "<absent>", which compares unequal to any expected number or
// bool.
Lecture EnStock(const std::string& cle, Valeur modele) {
    // Both captures are copies because the lambda is kept in the case table long after the
    // arguments are gone.
    return [cle, modele](const Parametres&, const ai::PreferenceSuite& s) {
        return Lu(s, cle, modele).value_or(Valeur("<absent>"));
    };
}

// One row: the entries put in the file, what to read once the settings have been loaded, and the
// result. `attendu` must hold the same alternative as `lu` returns, because variants of different
// types compare unequal: I{8} does not match 8.0. That is why integers are spelt with I{}.
struct Cas {
    const char* nom;
    std::vector<Entree> entrees;
    Lecture lu;
    Valeur attendu;
};

// Longer than both limits tested below, 255 bytes for a string and 254 for the layer name. It must
// stay above kCas, which copies it: objects in one source file are initialised in the order they
// are defined.
const std::string k300(300, 'a');

// A stored shape: its count under `cle`, every point key of the 20 points
// the arrays hold (coordinate 0, stored as 6), then `changes`.
std::vector<Entree> Forme(const char* cle, ai::int32 nombre, const std::vector<Entree>& changes) {
    // Any count key other than "NbPtsFlEdit" selects the key names of the corner.
    const bool fleche = std::string(cle) == "NbPtsFlEdit";
    // Six families per shape, for the point, its In handle and its Out handle, horizontal then
    // vertical each time.
    const char* const familles[] = {
        fleche ? "PtFlEditX" : "PtArEditX",         fleche ? "PtFlEditY" : "PtArEditY",
        fleche ? "PtINOUTEditIX" : "ArINOUTEditIX", fleche ? "PtINOUTEditIY" : "ArINOUTEditIY",
        fleche ? "PtINOUTEditOX" : "ArINOUTEditOX", fleche ? "PtINOUTEditOY" : "ArINOUTEditOY"};
    // The count is stored as given, even beyond 20, while the points written below stop at index
    // 19. That is what lets a case ask for 21 or 25 points and see how the reader bounds them.
    std::vector<Entree> entrees = {kMarqueur, {cle, nombre}};
    for (const char* famille : familles)
        for (int i = 0; i < 20; ++i)
            entrees.emplace_back(famille + std::to_string(i), 6.0);
    // Changes replace values in place, so each key stays in the list once. A change whose key is
    // not already there has no effect, so a misspelt key would leave the case running on the plain
    // shape.
    for (const Entree& e : changes)
        for (Entree& f : entrees)
            if (f.first == e.first)
                f.second = e.second;
    return entrees;
}

// In the shape rows a stored coordinate reads back minus 6, so PtFlEditX15 stored as 9 is expected
// as 3. The rows with counts 9 and 10 fix the limit of the second block, points 10 to 19: at 9 the
// same key is left unread and the parameter stays 0, at 10 it is read. Counts below 2, or of the
// wrong type, bring the factory shape back, while counts above 20 keep the stored points.
const Cas kCas[] = {
    {"sans marqueur, les défauts remplacent les clés stockées",
     {{"Zoom", 99.0}, {"Ovrette", I{3}}},
     EnStock("Zoom", 0.0),
     150.0},
    {"sans marqueur, le défaut en mémoire remplace la clé stockée",
     {{"Zoom", 99.0}, {"Ovrette", I{3}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroOvrDefaut); },
     I{1}},
    {"Magnetisme 0 se lit 8",
     {kMarqueur, {"Magnetisme", I{0}}},
     [](const Parametres& p, auto&) { return Valeur(p.DistanceMagnetisme); },
     I{8}},
    {"Magnetisme -3 se lit 8",
     {kMarqueur, {"Magnetisme", I{-3}}},
     [](const Parametres& p, auto&) { return Valeur(p.DistanceMagnetisme); },
     I{8}},
    {"Magnetisme 1 se lit 1",
     {kMarqueur, {"Magnetisme", I{1}}},
     [](const Parametres& p, auto&) { return Valeur(p.DistanceMagnetisme); },
     I{1}},
    {"Ovrette 7 est ignorée",
     {kMarqueur, {"Ovrette", I{7}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroOvrDefaut); },
     I{0}},
    {"Ovrette 5 est ignorée",
     {kMarqueur, {"Ovrette", I{5}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroOvrDefaut); },
     I{0}},
    {"Ovrette -1 est ignorée",
     {kMarqueur, {"Ovrette", I{-1}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroOvrDefaut); },
     I{0}},
    {"Ovrette 4 est lue",
     {kMarqueur, {"Ovrette", I{4}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroOvrDefaut); },
     I{4}},
    {"RadioFleche 4 est ignorée",
     {kMarqueur, {"RadioFleche", I{4}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroFlecheDefaut); },
     I{0}},
    {"RadioFleche 3 est lue",
     {kMarqueur, {"RadioFleche", I{3}}},
     [](const Parametres& p, auto&) { return Valeur(p.NumeroFlecheDefaut); },
     I{3}},
    {"TexteLibre4 vide se lit comme le défaut de son numéro",
     {kMarqueur, {"TexteLibre4", ""}},
     [](const Parametres& p, auto&) { return Valeur(p.PtrTexteLibre4); },
     "Texte perso 4"},
    {"le texte libre en usage est le premier, en Mac OS Roman",
     {kMarqueur, {"TexteLibre1", "Café"}},
     [](const Parametres& p, auto&) { return Valeur(p.PtrTexteLibre.value_or("<nul>")); },
     "Caf\x8E"},
    {"le premier préréglage reste en UTF-8",
     {kMarqueur, {"TexteLibre1", "Café"}},
     [](const Parametres& p, auto&) { return Valeur(p.PtrTexteLibre1); },
     "Café"},
    {"une chaîne trop longue est coupée à 255 octets",
     {kMarqueur, {"TexteAvant", k300}},
     [](const Parametres& p, auto&) { return Valeur(p.PtrTexteAvantDefaut); },
     k300.substr(0, 255)},
    {"un nom de calque trop long est coupé à la taille de son tableau",
     {kMarqueur, {"NomCalque", k300}},
     [](const Parametres& p, auto&) { return Valeur(std::string(p.NomDuCalqueDefaut)); },
     k300.substr(0, 254)},
    {"la police lue est aussi la police par défaut",
     {kMarqueur, {"Police", "DejaVu Serif"}},
     [](const Parametres& p, auto&) { return Valeur(std::string(p.NomPoliceDefaut)); },
     "DejaVu Serif"},
    {"les flèches lues sont aussi les flèches en usage",
     {kMarqueur, {"FouP", true}},
     [](const Parametres& p, auto&) { return Valeur(p.FlechesPoints); },
     true},
    {"la couleur active suit le type des contours",
     {kMarqueur, {"TypeCouC", I{2}}},
     [](const Parametres& p, auto&) { return Valeur(p.TypeCouleurActif); },
     I{2}},

    // The user-drawn shapes
    {"NbPtsFlEdit 0 : la flèche d'usine est utilisée",
     {kMarqueur, {"NbPtsFlEdit", I{0}}, {"PtFlEditX1", 100.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditXDefaut[1]}); },
     11.0},
    {"NbPtsFlEdit 0 : la flèche d'usine est écrite",
     {kMarqueur, {"NbPtsFlEdit", I{0}}, {"PtFlEditX1", 100.0}},
     EnStock("PtFlEditX1", 0.0),
     17.0},
    {"NbPtsFlEdit 0 : le nombre d'usine est écrit",
     {kMarqueur, {"NbPtsFlEdit", I{0}}},
     EnStock("NbPtsFlEdit", I{0}),
     I{6}},
    {"NbPtsFlEdit 25 est borné aux 20 points des tableaux", Forme("NbPtsFlEdit", 25, {}),
     [](const Parametres& p, auto&) { return Valeur(p.NbPtsFlecheEditDefaut); }, I{20}},
    {"NbPtsFlEdit 21 : les points stockés sont gardés",
     Forme("NbPtsFlEdit", 21, {{"PtFlEditX1", 100.0}, {"PtFlEditX19", 9.0}}),
     [](const Parametres& p, auto&) {
         // One sum checks a point in each block of ten: 100 - 6 = 94 for point 1 and 9 - 6 = 3 for
         // point 19, which makes 97. The factory arrow would give 11 + 0.
         return Valeur(double{p.PtsFlecheEditXDefaut[1] + p.PtsFlecheEditXDefaut[19]});
     },
     97.0},
    {"NbPtsFlEdit 21 n'est pas réécrit", Forme("NbPtsFlEdit", 21, {{"PtFlEditX1", 100.0}}),
     EnStock("PtFlEditX1", 0.0), 100.0},
    {"NbPtsFlEdit 1 ne décrit aucune forme : la flèche d'usine est utilisée",
     {kMarqueur, {"NbPtsFlEdit", I{1}}, {"PtFlEditX1", 100.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditXDefaut[1]}); },
     11.0},
    {"NbPtsFlEdit -4 : le nombre d'usine est écrit",
     {kMarqueur, {"NbPtsFlEdit", I{-4}}},
     EnStock("NbPtsFlEdit", I{0}),
     I{6}},
    {"NbPtsFlEdit qui n'est pas un nombre : la flèche d'usine est utilisée",
     {kMarqueur, {"NbPtsFlEdit", "douze"}, {"PtFlEditX1", 100.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditXDefaut[1]}); },
     11.0},
    {"NbPtsArrondi 0 : le coin d'usine est utilisé",
     {kMarqueur, {"NbPtsArrondi", I{0}}},
     [](const Parametres& p, auto&) { return Valeur(p.NbPtsArrondiDefaut); },
     I{2}},
    {"NbPtsArrondi 21 est borné aux 20 points des tableaux", Forme("NbPtsArrondi", 21, {}),
     [](const Parametres& p, auto&) { return Valeur(p.NbPtsArrondiDefaut); }, I{20}},
    {"NbPtsArrondi 21 : les points stockés sont gardés",
     Forme("NbPtsArrondi", 21, {{"PtArEditY1", 10.0}, {"ArINOUTEditOX15", 8.0}}),
     [](const Parametres& p, auto&) {
         // The factor 10 keeps the two values apart: 10 - 6 = 4 gives 40 and 8 - 6 = 2 completes
         // 42, whereas swapped values would give 24.
         return Valeur(double{p.PtsArrondiYDefaut[1] * 10 + p.PtsArrondiOutHDefaut[15]});
     },
     42.0},
    {"NbPtsArrondi 21 n'est pas réécrit", Forme("NbPtsArrondi", 21, {}),
     EnStock("NbPtsArrondi", I{0}), I{21}},
    {"NbPtsArrondi 1 ne décrit aucune forme : le coin d'usine est utilisé",
     {kMarqueur, {"NbPtsArrondi", I{1}}, {"PtArEditY1", 10.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsArrondiYDefaut[1]}); },
     12.0},
    {"NbPtsArrondi qui n'est pas un nombre : le coin d'usine est écrit",
     {kMarqueur, {"NbPtsArrondi", 21.5}},
     EnStock("NbPtsArrondi", I{0}),
     I{2}},
    {"NbPtsFlEdit 12 : le second bloc est lu",
     {kMarqueur, {"NbPtsFlEdit", I{12}}, {"PtINOUTEditOY19", 9.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditOutVDefaut[19]}); },
     3.0},
    {"NbPtsFlEdit 10 : le second bloc est lu",
     {kMarqueur, {"NbPtsFlEdit", I{10}}, {"PtFlEditX15", 9.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditXDefaut[15]}); },
     3.0},
    {"NbPtsFlEdit 9 : le second bloc n'est pas lu",
     {kMarqueur, {"NbPtsFlEdit", I{9}}, {"PtFlEditX15", 9.0}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditXDefaut[15]}); },
     0.0},
    {"NbPtsArrondi 12 : le second bloc est lu",
     {kMarqueur, {"NbPtsArrondi", I{12}}, {"ArINOUTEditIY13", 4.5}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsArrondiInVDefaut[13]}); },
     -1.5},
    {"une coordonnée de -4,5 est écrite 1,5", {}, EnStock("PtFlEditY1", 0.0), 1.5},
    {"une coordonnée écrite 1,5 se lit -4,5",
     {kMarqueur, {"NbPtsFlEdit", I{6}}, {"PtFlEditY1", 1.5}},
     [](const Parametres& p, auto&) { return Valeur(double{p.PtsFlecheEditYDefaut[1]}); },
     -4.5},
};

// Googletest builds a new fixture for each row, so each case has its own folder and preference
// file.
class PrefsCas : public BancPrefs, public ::testing::WithParamInterface<Cas> {};

// Two sessions are needed: Stocke puts the entries in a first store, then Demarre flushes it and
// opens a second one over the same file. The reader therefore sees values that have been through
// the file, with the types they had there.
TEST_P(PrefsCas, LitCommeAttendu) {
    Stocke(GetParam().entrees);
    const Parametres& p = Demarre();
    // store() is now the store of the second session, so an EnStock row sees what the reader
    // itself wrote during Demarre.
    EXPECT_EQ(GetParam().lu(p, store()), GetParam().attendu);
}

// Googletest accepts only letters, digits and underscores in these names, which rules out the
// sentences in `nom`. The index is used instead, so a row inserted in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Lecture, PrefsCas, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return "cas" + std::to_string(info.index); });

// The host's preference suite, refusing every put of one key.
class PutRefuse final : public ai::PreferenceSuite {
public:
    // The key is copied but the host suite is only referenced, so the store behind it must outlive
    // this object.
    PutRefuse(const ai::PreferenceSuite& hote, std::string cle)
        : hote_(hote), cle_(std::move(cle)) {}

    // Reads are passed on even for the refused key, so the plug-in sees the real content of the
    // store.
    ai::Err GetBooleanPreference(const char* pr, const char* s, bool* v) const override {
        return hote_.GetBooleanPreference(pr, s, v);
    }
    // A refused put returns before the host is called, so the store is left exactly as it was. The
    // three other puts follow the same pattern, so the refusal works whatever the type of the key.
    ai::Err PutBooleanPreference(const char* pr, const char* s, bool v) const override {
        return refuse(s) ? kRefus : hote_.PutBooleanPreference(pr, s, v);
    }
    ai::Err GetIntegerPreference(const char* pr, const char* s, ai::int32* v) const override {
        return hote_.GetIntegerPreference(pr, s, v);
    }
    ai::Err PutIntegerPreference(const char* pr, const char* s, ai::int32 v) const override {
        return refuse(s) ? kRefus : hote_.PutIntegerPreference(pr, s, v);
    }
    ai::Err GetRealPreference(const char* pr, const char* s, double* v) const override {
        return hote_.GetRealPreference(pr, s, v);
    }
    ai::Err PutRealPreference(const char* pr, const char* s, double v) const override {
        return refuse(s) ? kRefus : hote_.PutRealPreference(pr, s, v);
    }
    ai::Err GetStringPreference(const char* pr, const char* s, std::string* v) const override {
        return hote_.GetStringPreference(pr, s, v);
    }
    ai::Err PutStringPreference(const char* pr, const char* s,
                                const std::string& v) const override {
        return refuse(s) ? kRefus : hote_.PutStringPreference(pr, s, v);
    }
    ai::Err RemovePreference(const char* pr, const char* s) const override {
        return hote_.RemovePreference(pr, s);
    }

private:
    // Any code other than kNoErr would do, since the tests look at the effects of the refusal and
    // not at the code.
    static constexpr ai::Err kRefus = ai::fourCC("NOPE");
    // Compares the whole key, so refusing "TexteLibre1" would let "TexteLibre10" through. The
    // prefix plays no part, and `cle` must not be null.
    bool refuse(const char* cle) const { return cle_ == cle; }

    const ai::PreferenceSuite& hote_;
    std::string cle_;
};

// One refused put and its consequences. `ecriteApres` tells the two outcomes apart: false when the
// first run stops at the refusal, true when it carries on to the later key.
struct Refus {
    const char* cle;    // the put the host refuses
    const char* ecrite; // a later key: written all the same, or not
    bool ecriteApres;
    Lecture lu; // a parameter set after the refusal, or left at zero
    Valeur attendu;
};

// The first three rows stop the run and the last two do not. After a stop the later parameters
// keep their initial value: DistanceMagnetisme is 0, not the factory 8, so the value used for an
// absent key is not applied either. A refused Ovrette or arrow point leaves the rest of the run
// unaffected.
const Refus kRefus[] = {
    {"Corps", "VariablePolice", false,
     [](const Parametres& p, auto&) { return Valeur(p.DistanceMagnetisme); }, I{0}},
    {"Epaisseur", "Zoom", false, [](const Parametres& p, auto&) { return Valeur(p.ZoomDefaut); },
     0.0},
    {"TexteLibre5", "TexteLibre6", false,
     [](const Parametres& p, auto&) { return Valeur(p.PtrTexteLibre6); }, ""},
    {"Ovrette", "Calque", true,
     [](const Parametres& p, auto&) { return Valeur(p.CalqueSepareDefaut); }, true},
    {"PtFlEditX3", "Calque", true,
     [](const Parametres& p, auto&) { return Valeur(p.DistanceMagnetisme); }, I{8}},
};

class PrefsRefus : public BancPrefs, public ::testing::WithParamInterface<Refus> {};

// Nothing is stored beforehand, so the file does not exist and the settings go through the
// first-run path.
TEST_P(PrefsRefus, LePremierLancementSArreteAuPremierRefusVerifie) {
    NouvelleSession();
    // Wraps the store of the session just opened. Demarre cannot be used after this point: it
    // would open another session and destroy the store that `refuse` refers to.
    const PutRefuse refuse(store(), GetParam().cle);
    const Parametres& p = Lance(&refuse);
    // The checks go through the real store, not through `refuse`, to see what was actually kept.
    EXPECT_FALSE(Present(store(), GetParam().cle));
    // Expected even in the rows where the run stops early, so the marker has to be put ahead of
    // the keys that can stop it.
    EXPECT_TRUE(Present(store(), "PanneauVisible"));
    EXPECT_EQ(Present(store(), GetParam().ecrite), GetParam().ecriteApres);
    EXPECT_EQ(GetParam().lu(p, store()), GetParam().attendu);
}

// The refused key serves as the test name, so it has to be unique among the rows and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ecriture, PrefsRefus, ::testing::ValuesIn(kRefus),
                         [](const auto& info) { return std::string(info.param.cle); });

using PrefsPremierLancement = BancPrefs;

// Polices has to come before Demarre, because a new session takes its font suite from the text
// services in place at that moment.
TEST_F(PrefsPremierLancement, SansPoliceLeNomDePoliceEstVide) {
    const std::filesystem::path vide = dossier() / "sans-polices";
    std::filesystem::create_directory(vide);
    Polices(vide);
    const Parametres& p = Demarre();
    EXPECT_STREQ(p.NomPolice, "");
    // The key is written with an empty value rather than left out: an absent key would give
    // nullopt, which differs from Valeur("").
    EXPECT_EQ(Lu(store(), "Police", ""), Valeur(""));
    EXPECT_EQ(p.CorpsDefaut, 12); // the writer went on
}

// RadioFleche 3 selects the user-drawn arrow, so the edited shape must end up in the fields of the
// arrow in use. The stored values differ from the factory arrow, which has 6 points and is closed
// and not hollow, so a fallback to it would show.
TEST_F(PrefsPremierLancement, LaFlecheDessineeParDefautEstCelleDeLUtilisateur) {
    Stocke({kMarqueur,
            {"FouP", true},
            {"RadioFleche", I{3}},
            {"NbPtsFlEdit", I{3}},
            {"FouOEdit", false},
            {"CouPEdit", true},
            {"DebEditSegX", 4.0},
            {"PtFlEditX0", 6.0},
            {"PtFlEditY0", 6.0},
            {"PtFlEditX1", 16.0},
            {"PtFlEditY1", 9.0},
            {"PtFlEditX2", 16.0},
            {"PtFlEditY2", 3.0},
            {"PtINOUTEditIX0", 6.0},
            {"PtINOUTEditIY0", 6.0},
            {"PtINOUTEditOX0", 6.0},
            {"PtINOUTEditOY0", 6.0},
            {"PtINOUTEditIX1", 17.0},
            {"PtINOUTEditIY1", 9.0},
            {"PtINOUTEditOX1", 16.0},
            {"PtINOUTEditOY1", 9.0},
            {"PtINOUTEditIX2", 16.0},
            {"PtINOUTEditIY2", 3.0},
            {"PtINOUTEditOX2", 16.0},
            {"PtINOUTEditOY2", 3.0}});
    const Parametres& p = Demarre();
    EXPECT_EQ(p.NbPtsFleche, 3);
    // Stored as 16, minus the offset of 6.
    EXPECT_EQ(p.PtsFlecheX[1], 10);
    EXPECT_EQ(p.PtsFlecheY[1], 3);
    EXPECT_EQ(p.PtsFlecheY[2], -3);
    // The In handle is stored as 17 and the Out handle of the same point as 16, so confusing the
    // two would give 10 here.
    EXPECT_EQ(p.PtsFlecheInH[1], 11);
    EXPECT_FALSE(p.FlagFlecheFermee);
    EXPECT_TRUE(p.FlagFlecheCreuse);
    // The start of the segment is stored without the offset of 6: DebEditSegX 4 reads as 4.
    // DebEditSegY is not in the file and reads as 0.
    EXPECT_EQ(p.DebutTraitSegment, (ai::RealPoint{4, 0}));
}

} // namespace
