// Every key of the preference store against its parameter: what the first
// run writes, what an absent key reads, and that each key stored alone is
// read into its own parameter and nowhere else.

#include "Source/Chaines.h"
#include "tests/plugin/prefs_banc.h"

#include <functional>
#include <optional>

namespace {

using Champ = std::function<Valeur(const Parametres&)>;

// One row per key, shared by the tests below. The first-run value and the value for an absent key
// are separate because they often differ: Zoom is written as 150 by the first run but reads 0 when
// only the marker is there.
struct Cle {
    std::string cle;
    std::optional<Valeur> usine; // stored by the first run; nullopt: not written then
    Valeur absent;               // read back when only the first-run marker is stored
    // Has to differ from what the round-trip base file gives, not from `absent`. FouOEdit has true
    // for both: with the counts absent the factory arrow sets it to true, but the base file holds
    // a count of 12 and no FouOEdit, and there it must read false.
    Valeur autre;                // stored for the round trip
    Champ champ;                 // the parameter, in the form it is stored
};

// The De overloads turn a pointer to member into a reader usable on any Parametres. The type of
// the member picks the overload, and so the alternative of Valeur, which must match the type the
// key is stored with for comparisons to succeed.
Champ De(bool Parametres::*m) {
    return [m](const Parametres& p) { return Valeur(p.*m); };
}
Champ De(ai::int32 Parametres::*m) {
    return [m](const Parametres& p) { return Valeur(p.*m); };
}
Champ De(double Parametres::*m) {
    return [m](const Parametres& p) { return Valeur(p.*m); };
}
Champ De(std::string Parametres::*m) {
    return [m](const Parametres& p) { return Valeur(p.*m); };
}
// N is deduced, so character arrays of different sizes share this overload. The text is read up to
// its terminating zero, which the array must therefore contain.
template <std::size_t N> Champ De(char (Parametres::*m)[N]) {
    return [m](const Parametres& p) { return Valeur(std::string(p.*m)); };
}

using Tableau = ai::Real (Parametres::*)[kMaxPointsForme];

// A user-drawn shape: the stems of its point keys, its arrays
// and its factory points (X, Y, In H, In V, Out H, Out V).
struct Forme {
    // The index 0 to 5 means the same component here, in `tableaux` and in each row of `usine`;
    // AjoutePoints relies on the three staying in step.
    const char* cles[6];
    Tableau tableaux[6];
    // One row per factory point, so its size must agree with the factory count in the table: 6 for
    // NbPtsFlEdit, 2 for NbPtsArrondi.
    std::vector<std::array<float, 6>> usine;
};

// Values as held in memory, without the storage offset: point 1 at (11, -4.5) is stored as 17 and
// 1.5.
const Forme kFleche = {
    {"PtFlEditX", "PtFlEditY", "PtINOUTEditIX", "PtINOUTEditIY", "PtINOUTEditOX", "PtINOUTEditOY"},
    {&Parametres::PtsFlecheEditXDefaut, &Parametres::PtsFlecheEditYDefaut,
     &Parametres::PtsFlecheEditInHDefaut, &Parametres::PtsFlecheEditInVDefaut,
     &Parametres::PtsFlecheEditOutHDefaut, &Parametres::PtsFlecheEditOutVDefaut},
    {{0, 0, 0, 0, 0, 0},
     {11, -4.5f, 14.6f, -5.8f, 11, -4.5f},
     {13, -2, 10.7f, -1.4f, 15.25f, -2.55f},
     {2, 0, 2, 0, 2, 0},
     {13, 2, 15.25f, 2.55f, 10.7f, 1.4f},
     {11, 4.5f, 11, 4.5f, 14.6f, 5.8f}}};

// Both handles of each corner point lie on the point itself.
const Forme kArrondi = {
    {"PtArEditX", "PtArEditY", "ArINOUTEditIX", "ArINOUTEditIY", "ArINOUTEditOX", "ArINOUTEditOY"},
    {&Parametres::PtsArrondiXDefaut, &Parametres::PtsArrondiYDefaut,
     &Parametres::PtsArrondiInHDefaut, &Parametres::PtsArrondiInVDefaut,
     &Parametres::PtsArrondiOutHDefaut, &Parametres::PtsArrondiOutVDefaut},
    {{12, 0, 12, 0, 12, 0}, {0, 12, 0, 12, 0, 12}}};

// Coordinates are stored plus 6. The first block of ten is written with the
// factory points (the unused entries hold zero); the second is not written.
void AjoutePoints(std::vector<Cle>& cles, const Forme& f, double autreBase) {
    for (int i = 0; i < 20; ++i)
        for (int c = 0; c < 6; ++c) {
            // The float is widened before 6 is added, in the same way as in the reader below, so
            // that values such as 14.6f compare equal exactly. Written as the double 20.6, the
            // expected value would not match.
            const double usine =
                (i < static_cast<int>(f.usine.size()) ? double{f.usine[i][c]} : 0.0) + 6.0;
            const Tableau t = f.tableaux[c];
            // The round-trip values are all different: 0.25 times 1 to 120, added to the base. The
            // arrow gets 6.25 to 36 and the corner 40.25 to 70, so none equals the 6.0 of the base
            // file and a value read into the wrong array is noticed. Quarters are exact in binary,
            // so they survive the offset unchanged.
            cles.push_back({f.cles[c] + std::to_string(i),
                            i < 10 ? std::optional<Valeur>(usine) : std::nullopt,
                            i < 10 ? usine : 6.0, autreBase + 0.25 * (1 + c + 6 * i),
                            [t, i](const Parametres& p) {
                                return Valeur(static_cast<double>((p.*t)[i]) + 6.0);
                            }});
        }
}

std::vector<Cle> Cles() {
    using P = Parametres;
    using I = ai::int32;
    // The values to store stay within what the reader accepts, since it would replace others:
    // Magnetisme is 5 here, as 0 would read back as 8. Keys with nullopt, such as GrisC, are
    // expected to be missing from the store after a first run.
    std::vector<Cle> v = {
        {"PanneauVisible", true, true, false, De(&P::PanneauVisible)},
        {"NomCalque", "Ovrettes", "", "Légendes", De(&P::NomDuCalqueDefaut)},
        {"Epaisseur", 1.0, 0.0, 2.5, De(&P::EpaisseurDefaut)},
        {"Zoom", 150.0, 0.0, 75.0, De(&P::ZoomDefaut)},
        {"Attache", 10.0, 0.0, -3.5, De(&P::LongueurAttacheDefaut)},
        {"RayonArrondi", 5.0, 5.0, -2.0, De(&P::Radius)},
        {"DecalageX", 0.0, 0.0, 1.25, De(&P::DecalageHorizTexteOvretteDefaut)},
        {"DecalageY", 0.0, 0.0, -0.75, De(&P::DecalageVertiTexteOvretteDefaut)},
        {"FouP", true, false, true, De(&P::FlechesPointsDefaut)},
        {"RadioFleche", I{0}, I{0}, I{2}, De(&P::NumeroFlecheDefaut)},
        {"AnglePointe1", 17.0, 0.0, 22.0, De(&P::AnglePointe1)},
        {"AnglePointe2", 17.0, 0.0, 30.0, De(&P::AnglePointe2)},
        {"FlecheCreuse", true, false, true, De(&P::FlagFlechePleinCreuxCreuse)},
        {"LibreOuAuto", true, true, false, De(&P::FlagAuto)},
        {"Ovrette", I{1}, I{0}, I{3}, De(&P::NumeroOvrDefaut)},
        {"Police", kPremierePolice, "", "DejaVu Serif", De(&P::NomPolice)},
        {"NumPolice", std::nullopt, I{0}, I{4}, De(&P::NumeroPoliceDefaut)},
        {"Corps", 12.0, 0.0, 9.5, De(&P::CorpsDefaut)},
        {"VariablePolice", I{0}, I{0}, I{2}, De(&P::KPOLICE)},
        {"TexteAvant", std::nullopt, "", "Fig. ", De(&P::PtrTexteAvantDefaut)},
        {"TexteApres", std::nullopt, "", " °", De(&P::PtrTexteApresDefaut)},

        {"TypeCouC", I{1}, I{0}, I{2}, De(&P::TypeCouleurContours)},
        {"GrisC", std::nullopt, 0.0, 40.0, De(&P::GrisContour)},
        {"RougeC", 220.0, 0.0, 10.0, De(&P::RougeContour)},
        {"VertC", 0.0, 0.0, 20.0, De(&P::VertContour)},
        {"BleuC", 255.0, 0.0, 30.0, De(&P::BleuContour)},
        {"CyanC", 43.0, 0.0, 11.0, De(&P::CyanContour)},
        {"MagentaC", 95.0, 0.0, 12.0, De(&P::MagentaContour)},
        {"JauneC", 0.0, 0.0, 13.0, De(&P::JauneContour)},
        {"NoirCMJNC", 0.0, 0.0, 14.0, De(&P::NoirCMJNContour)},
        {"Fond", true, false, true, De(&P::AvecFond)},
        {"TypeCouF", I{1}, I{0}, I{2}, De(&P::TypeCouleurFonds)},
        {"GrisF", std::nullopt, 0.0, 50.0, De(&P::GrisFond)},
        {"RougeF", 255.0, 0.0, 1.0, De(&P::RougeFond)},
        {"VertF", 255.0, 0.0, 2.0, De(&P::VertFond)},
        {"BleuF", 200.0, 0.0, 3.0, De(&P::BleuFond)},
        {"CyanF", 0.0, 0.0, 4.0, De(&P::CyanFond)},
        {"MagentaF", 18.0, 0.0, 5.0, De(&P::MagentaFond)},
        {"JauneF", 10.0, 0.0, 6.0, De(&P::JauneFond)},
        {"NoirCMJNF", 1.0, 0.0, 7.0, De(&P::NoirCMJNFond)},
        {"TypeCouT", I{1}, I{0}, I{2}, De(&P::TypeCouleurTexte)},
        {"GrisT", std::nullopt, 0.0, 60.0, De(&P::GrisTexte)},
        {"RougeT", 0.0, 0.0, 8.0, De(&P::RougeTexte)},
        {"VertT", 120.0, 0.0, 9.0, De(&P::VertTexte)},
        {"BleuT", 0.0, 0.0, 10.5, De(&P::BleuTexte)},
        {"CyanT", 23.0, 0.0, 11.5, De(&P::CyanTexte)},
        {"MagentaT", 97.0, 0.0, 12.5, De(&P::MagentaTexte)},
        {"JauneT", 4.0, 0.0, 13.5, De(&P::JauneTexte)},
        {"NoirCMJNT", 0.0, 0.0, 14.5, De(&P::NoirTexteCMJN)},
        {"CadenasCouleurs", false, true, false, De(&P::CadenasCouleurs)},

        {"Son", true, false, true, De(&P::SonDefaut)},
        {"Magnetisme", I{8}, I{8}, I{5}, De(&P::DistanceMagnetisme)},
        {"MargeHorizTexte", 8.0, 0.0, 3.0, De(&P::MargeHorizDefaut)},
        {"MargeVertiTexte", 8.0, 0.0, 4.0, De(&P::MargeVertiDefaut)},
        {"OutilsGroupe", false, false, true, De(&P::OutilsGroupe)},
        {"Calque", true, false, true, De(&P::CalqueSepareDefaut)},

        // With their counts absent the editors' factory defaults are written.
        {"NbPtsFlEdit", I{6}, I{6}, I{7}, De(&P::NbPtsFlecheEditDefaut)},
        {"FouOEdit", true, true, true, De(&P::FlagFlecheEditableFermee)},
        {"CouPEdit", false, false, true, De(&P::FlagFlecheEditableCreuse)},
        {"SymetriEdit", false, false, true, De(&P::SymetriEditeur)},
        {"DebEditSegX", 2.0, 2.0, 3.5,
         [](const P& p) { return Valeur(double{p.DebutTraitEditableSegment.h}); }},
        {"DebEditSegY", 0.0, 0.0, -1.5,
         [](const P& p) { return Valeur(double{p.DebutTraitEditableSegment.v}); }},
        {"NbPtsArrondi", I{2}, I{2}, I{3}, De(&P::NbPtsArrondiDefaut)},
        {"SymetrieArrondiEdit", false, false, true, De(&P::SymetriEditeurArrondi)},
        {"CoinHG", true, true, true, De(&P::CoinHG)},
        {"CoinBG", true, true, true, De(&P::CoinBG)},
        {"CoinBD", true, true, true, De(&P::CoinBD)},
        {"CoinHD", true, true, true, De(&P::CoinHD)},
    };
    for (int n = 1; n <= 10; ++n) {
        // The same text serves as factory value and as value for an absent key, so a preset does
        // not become empty when its key is missing.
        const std::string usine = "Texte perso " + std::to_string(n);
        // The accented letter checks that presets keep their non-ASCII text on the way through the
        // file.
        v.push_back({"TexteLibre" + std::to_string(n), usine, usine, "Libre é " + std::to_string(n),
                     [n](const P& p) { return Valeur(TexteLibreNumero(p, n)); }});
    }
    // The two bases keep the ranges of stored values for the arrow and the corner from
    // overlapping.
    AjoutePoints(v, kFleche, 6.0);
    AjoutePoints(v, kArrondi, 40.0);
    return v;
}

using PrefsCles = BancPrefs;

TEST_F(PrefsCles, LePremierLancementEcritEtFixeLesDefautsDUsine) {
    const Parametres& p = Demarre();
    for (const Cle& c : Cles()) {
        if (c.usine) {
            // Lu gives nullopt for a key that is missing or of another type, so this checks
            // presence, type and value together.
            EXPECT_EQ(Lu(store(), c.cle, *c.usine), c.usine) << c.cle;
            EXPECT_EQ(c.champ(p), *c.usine) << c.cle;
        } else {
            EXPECT_FALSE(Present(store(), c.cle)) << c.cle;
        }
    }
    // These parameters have no key in the table; the last four follow from TypeCouC, FouP, Police
    // and TexteLibre1.
    EXPECT_EQ(p.VirguleOuPoint, ',');
    EXPECT_EQ(p.TypeCouleurActif, 1);
    EXPECT_TRUE(p.FlechesPoints);
    EXPECT_STREQ(p.NomPoliceDefaut, kPremierePolice.c_str());
    EXPECT_EQ(p.PtrTexteLibre, "Texte perso 1");
}

TEST_F(PrefsCles, UnDemarrageSurLeFichierDuPremierLancementRetrouveLesMemesParametres) {
    // A copy, because the next Demarre destroys the context that holds these parameters.
    const Parametres premier = Demarre();
    const Parametres& second = Demarre();
    EXPECT_TRUE(second == premier);
}

TEST_F(PrefsCles, UneCleAbsenteDonneSaValeurDAbsence) {
    Stocke({{"PanneauVisible", true}});
    const Parametres& p = Demarre();
    for (const Cle& c : Cles())
        EXPECT_EQ(c.champ(p), c.absent) << c.cle;
    EXPECT_EQ(p.VirguleOuPoint, ',');
}

// Each key stored alone over a base file is read into its own parameter, and
// changes nothing else.
TEST_F(PrefsCles, ChaqueCleEcriteEstRelueDansSonParametre) {
    // Counts of 12 make the reader take the second block of points too; below 10, changes to
    // points 10 to 19 would go unseen. When the round trip lowers a count to 7 or 3, that block is
    // no longer read, but its coordinates are 0 in this file anyway, so no other parameter moves.
    std::vector<Entree> base = {
        {"PanneauVisible", true}, {"NbPtsFlEdit", ai::int32{12}}, {"NbPtsArrondi", ai::int32{12}}};
    // Both shapes whole (every coordinate 0), so that a shape with one point
    // key changed is still read as stored.
    for (const Forme* f : {&kFleche, &kArrondi})
        for (int i = 0; i < 20; ++i)
            for (const char* cle : f->cles)
                base.push_back({cle + std::to_string(i), 6.0});
    const std::vector<Cle> cles = Cles();
    Stocke(base);
    // Copied for the same reason as above: each Stocke in the loop replaces the context.
    const Parametres reference = Demarre();

    for (const Cle& c : cles) {
        // Guards the table itself: if the stored value equalled the reference, the round trip
        // would pass even for a key that is never read.
        ASSERT_NE(c.champ(reference), c.autre) << c.cle << ": the table must change the value";
        std::vector<Entree> entrees;
        // The base entry of the key is left out so that the new value is the only one stored under
        // it.
        for (const Entree& e : base)
            if (e.first != c.cle)
                entrees.push_back(e);
        entrees.push_back({c.cle, c.autre});
        // Stocke deletes the file first, so nothing from the previous key carries over.
        Stocke(entrees);
        const Parametres& p = Demarre();
        EXPECT_EQ(c.champ(p), c.autre) << c.cle;
        // Compares every other row with the reference, which catches a key read into two
        // parameters. PanneauVisible goes through this as well, stored as false: the others must
        // not move, so the marker counts by being present, not by its value.
        for (const Cle& autre : cles) {
            if (autre.cle != c.cle) {
                EXPECT_EQ(autre.champ(p), autre.champ(reference))
                    << c.cle << " changed " << autre.cle;
            }
        }
    }
}

} // namespace
