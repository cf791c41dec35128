/*
 * Moves the parameters held in ctx.p to and from Illustrator's preference store, under the single
 * prefix kPrefixePrefs. LitPrefs is the loading path: it first looks for a marker key, and when
 * that is absent it hands over to EcritPrefs, which puts factory values into ctx.p and the store
 * together. Otherwise it reads key by key, and what is missing keeps a fallback or the value
 * already in ctx.p. The remaining writers each save one group of current parameters: general
 * settings, colours, free texts, or a user-drawn shape. Reading and writing must agree on key
 * names, on value types and, for shapes, on the point count, which has to be set before the points
 * are visited.
 */
#include "Source/EcritLitPrefs.h"

#include "Source/Chaines.h"
#include "Source/Contexte.h"
#include "Source/Couleurs.h"
#include "Source/EditeurFormes.h"
#include "Source/OvrettesPointes.h"

#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>

namespace {

// The store keeps each point coordinate plus this offset.
constexpr double kDecalagePoints = 6.0;

// Dereferences the suite pointer, so the suite must have been acquired before anything here is
// called.
const ai::PreferenceSuite& Prefs(Contexte& ctx) {
    return *ctx.s.sAIPreference;
}

// Gets leave the destination unchanged when the key is absent; each returns
// whether the key was read.
bool Lit(Contexte& ctx, const char* cle, bool& valeur) {
    // Whatever the error code, the caller sees false: an absent key and a failed read are treated
    // alike.
    return Prefs(ctx).GetBooleanPreference(kPrefixePrefs, cle, &valeur) == ai::kNoErr;
}

// The overload is picked from the type of the destination field, here and in Met. Changing a
// field's type in Parametres therefore changes the kind of preference its key is read and written
// as.
bool Lit(Contexte& ctx, const char* cle, ai::int32& valeur) {
    return Prefs(ctx).GetIntegerPreference(kPrefixePrefs, cle, &valeur) == ai::kNoErr;
}

bool Lit(Contexte& ctx, const char* cle, double& valeur) {
    return Prefs(ctx).GetRealPreference(kPrefixePrefs, cle, &valeur) == ai::kNoErr;
}

// Reals are stored as doubles. Reading through a local keeps the destination intact on failure and
// narrows the value only once it is known to be read.
bool Lit(Contexte& ctx, const char* cle, ai::Real& valeur) {
    double lu = 0;
    if (!Lit(ctx, cle, lu))
        return false;
    valeur = static_cast<ai::Real>(lu);
    return true;
}

// The text goes through CoupeChaine before it reaches the destination, which stays as it was when
// the read fails.
bool Lit(Contexte& ctx, const char* cle, std::string& valeur) {
    std::string lu;
    if (Prefs(ctx).GetStringPreference(kPrefixePrefs, cle, &lu) != ai::kNoErr)
        return false;
    valeur = CoupeChaine(std::move(lu));
    return true;
}

ai::Err Met(Contexte& ctx, const char* cle, bool valeur) {
    return Prefs(ctx).PutBooleanPreference(kPrefixePrefs, cle, valeur);
}

ai::Err Met(Contexte& ctx, const char* cle, ai::int32 valeur) {
    return Prefs(ctx).PutIntegerPreference(kPrefixePrefs, cle, valeur);
}

ai::Err Met(Contexte& ctx, const char* cle, double valeur) {
    return Prefs(ctx).PutRealPreference(kPrefixePrefs, cle, valeur);
}

// Widens to double so that both real types share one stored form, matching the narrowing done in
// Lit.
ai::Err Met(Contexte& ctx, const char* cle, ai::Real valeur) {
    return Met(ctx, cle, static_cast<double>(valeur));
}

ai::Err Met(Contexte& ctx, const char* cle, const std::string& valeur) {
    return Prefs(ctx).PutStringPreference(kPrefixePrefs, cle, valeur);
}

// A literal string would otherwise be stored as a boolean.
ai::Err Met(Contexte& ctx, const char* cle, const char* valeur) = delete;

// Sets a parameter to `valeur` and stores it; true when the put succeeded.
template <class T>
bool Fixe(Contexte& ctx, const char* cle, T& champ, std::type_identity_t<T> valeur) {
    // The field is set before the put, so the new value holds in memory even when storing fails. T
    // is deduced from the field alone, which lets a literal such as 1 or 150 convert to the
    // field's type and be stored as that type.
    champ = std::move(valeur);
    return Met(ctx, cle, champ) == ai::kNoErr;
}

// Plain concatenation with no padding: "TexteLibre" and 3 give "TexteLibre3". The result is a
// temporary, so a c_str() taken from it is valid only within the calling expression.
std::string Numerote(const char* cle, int n) {
    return cle + std::to_string(n);
}

// --- Colours -------------------------------------------------------------

struct CleCanal {
    const char* cle;
    // A pointer to member, so one constant table serves for reading, writing and resetting:
    // ctx.p.*champ reaches the actual value.
    double Parametres::*champ;
    double usine; // factory default
};

// One colour target: its kind and its channels, in the order they are
// stored (Gris, Rouge, Vert, Bleu, Cyan, Magenta, Jaune, NoirCMJN).
struct Cible {
    const char* cleType;
    ai::int32 Parametres::*type;
    // The position is the channel number: EcritCible indexes this table with the range given by
    // CanauxDuType, and FixeCible counts on grey being at index 0. Reordering the rows would store
    // channels of the wrong kind.
    CleCanal canaux[8];
};

// Each kind has its own factory values, as nothing here converts between them: RGB 220, 0, 255
// stands beside CMYK 43, 95, 0, 0. The final letter of the keys, C, F or T, keeps the three
// targets apart in the store.
const Cible kContour = {"TypeCouC",
                        &Parametres::TypeCouleurContours,
                        {{"GrisC", &Parametres::GrisContour, 0},
                         {"RougeC", &Parametres::RougeContour, 220},
                         {"VertC", &Parametres::VertContour, 0},
                         {"BleuC", &Parametres::BleuContour, 255},
                         {"CyanC", &Parametres::CyanContour, 43},
                         {"MagentaC", &Parametres::MagentaContour, 95},
                         {"JauneC", &Parametres::JauneContour, 0},
                         {"NoirCMJNC", &Parametres::NoirCMJNContour, 0}}};

const Cible kFond = {"TypeCouF",
                     &Parametres::TypeCouleurFonds,
                     {{"GrisF", &Parametres::GrisFond, 0},
                      {"RougeF", &Parametres::RougeFond, 255},
                      {"VertF", &Parametres::VertFond, 255},
                      {"BleuF", &Parametres::BleuFond, 200},
                      {"CyanF", &Parametres::CyanFond, 0},
                      {"MagentaF", &Parametres::MagentaFond, 18},
                      {"JauneF", &Parametres::JauneFond, 10},
                      {"NoirCMJNF", &Parametres::NoirCMJNFond, 1}}};

// The black channel's field is NoirTexteCMJN, whose word order differs from that of the two other
// targets.
const Cible kTexte = {"TypeCouT",
                      &Parametres::TypeCouleurTexte,
                      {{"GrisT", &Parametres::GrisTexte, 0},
                       {"RougeT", &Parametres::RougeTexte, 0},
                       {"VertT", &Parametres::VertTexte, 120},
                       {"BleuT", &Parametres::BleuTexte, 0},
                       {"CyanT", &Parametres::CyanTexte, 23},
                       {"MagentaT", &Parametres::MagentaTexte, 97},
                       {"JauneT", &Parametres::JauneTexte, 4},
                       {"NoirCMJNT", &Parametres::NoirTexteCMJN, 0}}};

// A kind the dialog does not know is no kind: the one already there stays.
void LitCible(Contexte& ctx, const Cible& c) {
    // Read into a local because Lit writes straight into its destination: a stored 7 would
    // otherwise replace the current kind before the range test could reject it.
    if (ai::int32 type = 0; Lit(ctx, c.cleType, type) && type >= 0 && type <= 2)
        ctx.p.*c.type = type;
    // All eight channels are tried whatever the kind. Those never stored, such as grey after a
    // first run, simply keep their present value.
    for (const CleCanal& canal : c.canaux)
        Lit(ctx, canal.cle, ctx.p.*canal.champ);
}

// The kind, then the channels of that kind only.
void EcritCible(Contexte& ctx, const Cible& c) {
    const ai::int32 type = ctx.p.*c.type;
    Met(ctx, c.cleType, type);
    const PlageCanaux plage = CanauxDuType(type);
    // Channels of the other kinds are left alone in the store, so values saved earlier under
    // another kind survive. For RGB the range has to cover indices 1 to 3: Rouge, Vert, Bleu.
    for (int i = plage.premier; i < plage.premier + plage.nombre; ++i)
        Met(ctx, c.canaux[i].cle, ctx.p.*c.canaux[i].champ);
}

// Factory kind RGB; the grey channel is set but not stored.
bool FixeCible(Contexte& ctx, const Cible& c) {
    // Stops at the first failed put; channels after it keep the values they had.
    if (!Fixe(ctx, c.cleType, ctx.p.*c.type, 1))
        return false;
    ctx.p.*c.canaux[0].champ = c.canaux[0].usine;
    for (int i = 1; i < 8; ++i)
        if (!Fixe(ctx, c.canaux[i].cle, ctx.p.*c.canaux[i].champ, c.canaux[i].usine))
            return false;
    return true;
}

// --- Points of the user-drawn shapes ----------------------------------------

// The six arrays of a shape's default copy and the stems of their keys, in
// the order X, Y, In H, In V, Out H, Out V.
struct JeuPoints {
    // Pointers into the arrays of a Parametres, not copies: writing through them changes the
    // parameters, and a JeuPoints must not outlive the object it was built from.
    ai::Real* tableaux[6];
    const char* cles[6];
};

JeuPoints PointsFlecheEdit(Parametres& p) {
    // Arrays and key stems are paired by position, and FixePoints relies on the same order. In the
    // keys, IX and IY are the In handle's H and V, and OX and OY the Out handle's.
    return {{p.PtsFlecheEditXDefaut, p.PtsFlecheEditYDefaut, p.PtsFlecheEditInHDefaut,
             p.PtsFlecheEditInVDefaut, p.PtsFlecheEditOutHDefaut, p.PtsFlecheEditOutVDefaut},
            {"PtFlEditX", "PtFlEditY", "PtINOUTEditIX", "PtINOUTEditIY", "PtINOUTEditOX",
             "PtINOUTEditOY"}};
}

JeuPoints PointsArrondi(Parametres& p) {
    return {{p.PtsArrondiXDefaut, p.PtsArrondiYDefaut, p.PtsArrondiInHDefaut, p.PtsArrondiInVDefaut,
             p.PtsArrondiOutHDefaut, p.PtsArrondiOutVDefaut},
            {"PtArEditX", "PtArEditY", "ArINOUTEditIX", "ArINOUTEditIY", "ArINOUTEditOX",
             "ArINOUTEditOY"}};
}

// Visits the stored points of a shape of `nombre` points in storage order:
// by blocks of ten indices (the second only from ten points on), in each the
// anchors, then the In handles, then the Out handles, each point's two
// coordinates together; `f` gets the key, the coordinate and the point's index.
template <class F> void ParcourtPoints(const JeuPoints& jeu, ai::int32 nombre, F&& f) {
    // Whole blocks are visited, not just the points in use: 4 points give indices 0 to 9 and 60
    // keys, while 10 points already give 0 to 19 and 120 keys. Every array must therefore hold at
    // least 20 values.
    const int fin = nombre >= 10 ? 20 : 10;
    for (int debut = 0; debut < fin; debut += 10)
        for (int role = 0; role < 6; role += 2)
            for (int i = debut; i < debut + 10; ++i)
                for (int c = role; c < role + 2; ++c)
                    f(Numerote(jeu.cles[c], i), jeu.tableaux[c][i], i);
}

// False when a coordinate of one of the `nombre` points is missing: the
// shape would be drawn from whatever the arrays held.
bool LitPoints(Contexte& ctx, const JeuPoints& jeu, ai::int32 nombre) {
    // One missing coordinate does not stop the visit, so after a false result the arrays may mix
    // stored and earlier values. The caller has to replace the shape, as LitPrefs does.
    bool complet = true;
    ParcourtPoints(jeu, nombre, [&](const std::string& cle, ai::Real& coord, int indice) {
        double stocke = 0;
        // A stored 2.5 becomes -3.5, undoing the offset added by EcritPoints. A gap matters only
        // below `nombre`: with 4 points, a missing index 7 is accepted.
        if (Lit(ctx, cle.c_str(), stocke))
            coord = static_cast<ai::Real>(stocke - kDecalagePoints);
        else if (indice < nombre)
            complet = false;
    });
    return complet;
}

void EcritPoints(Contexte& ctx, const JeuPoints& jeu, ai::int32 nombre) {
    // Unused slots up to the end of the block are stored too, with whatever the arrays hold.
    // Results of the puts are ignored.
    ParcourtPoints(jeu, nombre, [&](const std::string& cle, ai::Real& coord, int) {
        Met(ctx, cle.c_str(), static_cast<double>(coord) + kDecalagePoints);
    });
}

// The span must not be longer than the arrays. Entries beyond its end keep their former values.
void FixePoints(const JeuPoints& jeu, std::span<const PointPredefini> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointPredefini& q = points[i];
        // Same order as the arrays in JeuPoints: anchor, In handle, Out handle.
        const ai::Real valeurs[6] = {q.x, q.y, q.inH, q.inV, q.outH, q.outV};
        for (int c = 0; c < 6; ++c)
            jeu.tableaux[c][i] = valeurs[c];
    }
}

// A stored point count below 2 describes no shape: it is taken as no count at
// all, so that the factory shape is written and used. One beyond what the
// arrays hold is cut to them, and the stored points are kept.
bool NombrePointsLisible(ai::int32& nombre) {
    if (nombre < 2)
        return false;
    // Cut in place, so the caller goes on with the reduced count for both the parameter and the
    // points.
    nombre = std::min(nombre, kMaxPointsForme);
    return true;
}

// --- Fonts -------------------------------------------------------------------

// The full name of the host's font number 0; empty when the host has none.
std::string NomPremierePolice(Contexte& ctx) {
    const ai::FontSuite& polices = *ctx.s.sAIFont;
    ai::int32 nombre = 0;
    ai::FontKey police = nullptr;
    // One place more than the longest name, for the terminating zero.
    char nom[kLongueurChaineMax + 1] = {};
    // The tests run in order and stop at the first failure, so font 0 is requested only when the
    // host reports at least one font.
    if (polices.CountFonts(&nombre) != ai::kNoErr || nombre < 1 ||
        polices.IndexFontList(0, &police) != ai::kNoErr ||
        polices.GetFullFontName(police, nom, sizeof nom) != ai::kNoErr)
        return {};
    return nom;
}

std::string TexteParDefaut(int numero) {
    return Numerote("Texte perso ", numero);
}

} // namespace

void LitPrefs(Contexte& ctx) {
    Parametres& p = ctx.p;
    // It is the presence of the key that counts, not its value. When it is absent, EcritPrefs
    // leaves ctx.p filled as well as the store, so there is nothing more to read.
    if (!Lit(ctx, "PanneauVisible", p.PanneauVisible)) {
        EcritPrefs(ctx);
        return;
    }

    std::string calque;
    if (Lit(ctx, "NomCalque", calque))
        CopieChaine(p.NomDuCalqueDefaut, calque);
    // No fallback is set for these three: without the key, ctx.p keeps what it held on entry.
    Lit(ctx, "Epaisseur", p.EpaisseurDefaut);
    Lit(ctx, "Zoom", p.ZoomDefaut);
    Lit(ctx, "Attache", p.LongueurAttacheDefaut);
    // Where a fallback is wanted it has to be assigned before the read, as Lit leaves the field
    // alone when it fails. The same pattern recurs below.
    p.Radius = 5;
    Lit(ctx, "RayonArrondi", p.Radius);

    Lit(ctx, "FouP", p.FlechesPointsDefaut);
    p.FlechesPoints = p.FlechesPointsDefaut;

    std::string police;
    if (Lit(ctx, "Police", police))
        CopieChaine(p.NomPolice, police);
    // Done outside the test, so that both names agree even when no font name was stored.
    CopieChaine(p.NomPoliceDefaut, p.NomPolice);
    p.NumeroPoliceDefaut = 0;
    Lit(ctx, "NumPolice", p.NumeroPoliceDefaut);
    Lit(ctx, "Corps", p.CorpsDefaut);
    p.KPOLICE = 0;
    Lit(ctx, "VariablePolice", p.KPOLICE);

    Lit(ctx, "Magnetisme", p.DistanceMagnetisme);
    // Also catches a stored zero or negative distance, which is replaced by the factory value 8.
    if (p.DistanceMagnetisme <= 0)
        p.DistanceMagnetisme = 8;

    LitCible(ctx, kContour);
    // Must follow the reading of the stroke, whose kind becomes the active one.
    p.TypeCouleurActif = p.TypeCouleurContours;
    Lit(ctx, "Fond", p.AvecFond);
    LitCible(ctx, kFond);
    LitCible(ctx, kTexte);

    Lit(ctx, "AnglePointe1", p.AnglePointe1);
    Lit(ctx, "AnglePointe2", p.AnglePointe2);
    p.FlagFlechePleinCreuxCreuse = false;
    Lit(ctx, "FlecheCreuse", p.FlagFlechePleinCreuxCreuse);
    // The local starts out of range and is checked before use, so a stored 4 or -1 leaves the
    // current arrowhead number in place.
    if (ai::int32 fleche = -1; Lit(ctx, "RadioFleche", fleche) && fleche >= 0 && fleche <= 3)
        p.NumeroFlecheDefaut = fleche;

    p.FlagAuto = true;
    Lit(ctx, "LibreOuAuto", p.FlagAuto);

    if (ai::int32 ovrette = -1; Lit(ctx, "Ovrette", ovrette) && ovrette >= 0 && ovrette <= 4)
        p.NumeroOvrDefaut = ovrette;

    // Never read from the store: both this path and EcritPrefs set the comma.
    p.VirguleOuPoint = ',';

    for (int n = 1; n <= 10; ++n) {
        std::string texte;
        Lit(ctx, Numerote("TexteLibre", n).c_str(), texte);
        // A text stored empty is treated like a missing one: number 3 comes back as "Texte perso
        // 3".
        if (texte.empty())
            texte = TexteParDefaut(n);
        TexteLibreNumero(p, n) = texte;
        // The first of the ten also becomes the current free text.
        if (n == 1)
            DefinirTexteLibre(ctx, texte);
    }

    p.DecalageHorizTexteOvretteDefaut = 0;
    p.DecalageVertiTexteOvretteDefaut = 0;
    Lit(ctx, "DecalageX", p.DecalageHorizTexteOvretteDefaut);
    Lit(ctx, "DecalageY", p.DecalageVertiTexteOvretteDefaut);
    Lit(ctx, "MargeHorizTexte", p.MargeHorizDefaut);
    Lit(ctx, "MargeVertiTexte", p.MargeVertiDefaut);

    // Emptied first, otherwise a missing key would leave the previous text in place.
    p.PtrTexteAvantDefaut.clear();
    p.PtrTexteApresDefaut.clear();
    Lit(ctx, "TexteAvant", p.PtrTexteAvantDefaut);
    Lit(ctx, "TexteApres", p.PtrTexteApresDefaut);

    Lit(ctx, "OutilsGroupe", p.OutilsGroupe);
    Lit(ctx, "Calque", p.CalqueSepareDefaut);

    // The count is tested only if it was read, and may come out reduced; the else branch uses that
    // adjusted value.
    if (ai::int32 nombre = 0; !Lit(ctx, "NbPtsFlEdit", nombre) || !NombrePointsLisible(nombre)) {
        EcritFlecheEditDefaut(ctx);
    } else {
        p.NbPtsFlecheEditDefaut = nombre;
        Lit(ctx, "FouOEdit", p.FlagFlecheEditableFermee);
        Lit(ctx, "CouPEdit", p.FlagFlecheEditableCreuse);
        Lit(ctx, "SymetriEdit", p.SymetriEditeur);
        Lit(ctx, "DebEditSegX", p.DebutTraitEditableSegment.h);
        Lit(ctx, "DebEditSegY", p.DebutTraitEditableSegment.v);
        // The count and flags read above may already be in ctx.p at this point. On failure the
        // factory call overwrites them along with the points, so no half-read shape remains.
        if (!LitPoints(ctx, PointsFlecheEdit(p), nombre))
            EcritFlecheEditDefaut(ctx);
    }

    if (ai::int32 nombre = 0; !Lit(ctx, "NbPtsArrondi", nombre) || !NombrePointsLisible(nombre)) {
        EcritArrondiDefaut(ctx);
    } else {
        p.NbPtsArrondiDefaut = nombre;
        if (!LitPoints(ctx, PointsArrondi(p), nombre))
            EcritArrondiDefaut(ctx);
    }
    // Read after either branch, unlike the arrow's flags. When the factory corner has just been
    // written, EcritArrondi has stored these keys too, so the reads give back the factory
    // settings.
    Lit(ctx, "SymetrieArrondiEdit", p.SymetriEditeurArrondi);
    Lit(ctx, "CoinHG", p.CoinHG);
    Lit(ctx, "CoinBG", p.CoinBG);
    Lit(ctx, "CoinBD", p.CoinBD);
    Lit(ctx, "CoinHD", p.CoinHD);

    p.SonDefaut = false;
    Lit(ctx, "Son", p.SonDefaut);
    p.CadenasCouleurs = true;
    Lit(ctx, "CadenasCouleurs", p.CadenasCouleurs);

    // The user-drawn arrowhead is loaded now, so kind 3 finds its points.
    PointesParDefaut(ctx, p.NumeroFlecheDefaut);
}

void EcritPrefs(Contexte& ctx) {
    Parametres& p = ctx.p;
    // The marker goes first, so that an interrupted first run is not repeated:
    // the next start reads what is missing as absent.
    Fixe(ctx, "PanneauVisible", p.PanneauVisible, true);
    CopieChaine(p.NomDuCalqueDefaut, "Ovrettes");
    // The explicit std::string selects the string overload of Met; the one taking a const char* is
    // deleted.
    Met(ctx, "NomCalque", std::string(p.NomDuCalqueDefaut));
    p.VirguleOuPoint = ',';
    // The chain stops at the first put that fails and the function returns, leaving the later
    // parameters and keys untouched. Puts made outside such a test, like most of the booleans, do
    // not stop the run.
    if (!Fixe(ctx, "Epaisseur", p.EpaisseurDefaut, 1) || !Fixe(ctx, "Zoom", p.ZoomDefaut, 150) ||
        !Fixe(ctx, "Attache", p.LongueurAttacheDefaut, 10) ||
        !Fixe(ctx, "RayonArrondi", p.Radius, 5) ||
        !Fixe(ctx, "DecalageX", p.DecalageHorizTexteOvretteDefaut, 0) ||
        !Fixe(ctx, "DecalageY", p.DecalageVertiTexteOvretteDefaut, 0))
        return;
    p.PtrTexteAvantDefaut.clear();
    p.PtrTexteApresDefaut.clear();

    Fixe(ctx, "FouP", p.FlechesPointsDefaut, true);
    p.FlechesPoints = p.FlechesPointsDefaut;
    if (!Fixe(ctx, "RadioFleche", p.NumeroFlecheDefaut, 0) ||
        !Fixe(ctx, "AnglePointe1", p.AnglePointe1, 17) ||
        !Fixe(ctx, "AnglePointe2", p.AnglePointe2, 17))
        return;
    Fixe(ctx, "FlecheCreuse", p.FlagFlechePleinCreuxCreuse, true);
    // Kind 0, the arrowhead just stored, so this does not have to wait for the user-drawn shape
    // set further down.
    PointesParDefaut(ctx, 0);
    Fixe(ctx, "LibreOuAuto", p.FlagAuto, true);
    Fixe(ctx, "Ovrette", p.NumeroOvrDefaut, 1);

    // Empty when the host lists no font, and then stored empty. The font number is set to 0
    // without being stored; LitPrefs falls back to the same 0.
    const std::string police = NomPremierePolice(ctx);
    CopieChaine(p.NomPoliceDefaut, police);
    CopieChaine(p.NomPolice, police);
    p.NumeroPoliceDefaut = 0;
    if (Met(ctx, "Police", std::string(p.NomPoliceDefaut)) != ai::kNoErr ||
        !Fixe(ctx, "Corps", p.CorpsDefaut, 12))
        return;
    Fixe(ctx, "VariablePolice", p.KPOLICE, 0);

    EcritFlecheEditDefaut(ctx);

    // The same kind that FixeCible gives the stroke on the next line, as LitPrefs also derives the
    // active kind from the stroke.
    p.TypeCouleurActif = 1;
    if (!FixeCible(ctx, kContour) || !Fixe(ctx, "Fond", p.AvecFond, true) ||
        !FixeCible(ctx, kFond) || !FixeCible(ctx, kTexte))
        return;
    Fixe(ctx, "CadenasCouleurs", p.CadenasCouleurs, false);
    if (!Fixe(ctx, "Son", p.SonDefaut, true) || !Fixe(ctx, "Magnetisme", p.DistanceMagnetisme, 8) ||
        !Fixe(ctx, "MargeHorizTexte", p.MargeHorizDefaut, 8) ||
        !Fixe(ctx, "MargeVertiTexte", p.MargeVertiDefaut, 8))
        return;

    EcritArrondiDefaut(ctx);

    for (int n = 1; n <= 10; ++n) {
        // A reference, so the assignment changes the parameter itself before it is stored.
        std::string& texte = TexteLibreNumero(p, n);
        texte = TexteParDefaut(n);
        if (n == 1)
            DefinirTexteLibre(ctx, texte);
        if (Met(ctx, Numerote("TexteLibre", n).c_str(), texte) != ai::kNoErr)
            return;
    }
    if (!Fixe(ctx, "OutilsGroupe", p.OutilsGroupe, false))
        return;
    Fixe(ctx, "Calque", p.CalqueSepareDefaut, true);
}

// Saves the current colour settings and arrowhead angles without changing ctx.p. Failed puts are
// ignored, so one failure does not prevent the others from being tried.
void EcritPrefsCouleurs(Contexte& ctx) {
    const Parametres& p = ctx.p;
    Met(ctx, "AnglePointe1", p.AnglePointe1);
    Met(ctx, "AnglePointe2", p.AnglePointe2);
    Met(ctx, "FlecheCreuse", p.FlagFlechePleinCreuxCreuse);
    Met(ctx, "CadenasCouleurs", p.CadenasCouleurs);
    Met(ctx, "Fond", p.AvecFond);
    // Pointers, because an initializer list of Cible would copy the three tables.
    for (const Cible* cible : {&kContour, &kFond, &kTexte})
        EcritCible(ctx, *cible);
}

// The factory shapes, written as the editors' OK writes theirs.
void EcritFlecheEditDefaut(Contexte& ctx) {
    Parametres& p = ctx.p;
    const std::span<const PointPredefini> usine = FlecheUsine().points;
    FixePoints(PointsFlecheEdit(p), usine);
    // The count comes from the factory shape itself and must be set before the final call, which
    // uses it to decide how many blocks of points to store.
    p.NbPtsFlecheEditDefaut = static_cast<ai::int32>(usine.size());
    p.FlagFlecheEditableFermee = true;
    p.FlagFlecheEditableCreuse = false;
    p.SymetriEditeur = false;
    p.DebutTraitEditableSegment = {2, 0};
    // Stores what was just put into ctx.p, so every field of the shape has to be assigned above
    // this call.
    EcritFlecheEdit(ctx);
}

void EcritArrondiDefaut(Contexte& ctx) {
    Parametres& p = ctx.p;
    const std::span<const PointPredefini> usine = CoinUsine().points;
    FixePoints(PointsArrondi(p), usine);
    // As for the arrow, count, symmetry and the four corners are all in place before EcritArrondi
    // reads them back from ctx.p.
    p.NbPtsArrondiDefaut = static_cast<ai::int32>(usine.size());
    p.SymetriEditeurArrondi = false;
    p.CoinHG = p.CoinBG = p.CoinBD = p.CoinHD = true;
    EcritArrondi(ctx);
}

// Stores the coordinates alone; the count in the store must agree with NbPtsFlecheEditDefaut. If a
// shape shrinks from 12 points to 5, the keys of indices 10 to 19 stay in the store, but a later
// read with 5 does not visit them.
void EcritPointsFlecheEdit(Contexte& ctx) {
    EcritPoints(ctx, PointsFlecheEdit(ctx.p), ctx.p.NbPtsFlecheEditDefaut);
}

void EcritPointsArrondi(Contexte& ctx) {
    EcritPoints(ctx, PointsArrondi(ctx.p), ctx.p.NbPtsArrondiDefaut);
}

void EcritFlecheEdit(Contexte& ctx) {
    const Parametres& p = ctx.p;
    // This key decides on loading whether the shape is read at all and how many blocks are
    // visited, so it must be stored along with the points.
    Met(ctx, "NbPtsFlEdit", p.NbPtsFlecheEditDefaut);
    Met(ctx, "FouOEdit", p.FlagFlecheEditableFermee);
    Met(ctx, "CouPEdit", p.FlagFlecheEditableCreuse);
    Met(ctx, "SymetriEdit", p.SymetriEditeur);
    Met(ctx, "DebEditSegX", p.DebutTraitEditableSegment.h);
    Met(ctx, "DebEditSegY", p.DebutTraitEditableSegment.v);
    EcritPointsFlecheEdit(ctx);
}

// Counterpart of EcritFlecheEdit for the rounded corner: the settings and the points go together,
// under separate keys.
void EcritArrondi(Contexte& ctx) {
    const Parametres& p = ctx.p;
    Met(ctx, "NbPtsArrondi", p.NbPtsArrondiDefaut);
    Met(ctx, "SymetrieArrondiEdit", p.SymetriEditeurArrondi);
    Met(ctx, "CoinHG", p.CoinHG);
    Met(ctx, "CoinBG", p.CoinBG);
    Met(ctx, "CoinBD", p.CoinBD);
    Met(ctx, "CoinHD", p.CoinHD);
    EcritPointsArrondi(ctx);
}

void EcritTextesLibres(Contexte& ctx) {
    // Numbered from 1, as in LitPrefs; an empty text is stored as such and becomes the default
    // text at the next load.
    for (int n = 1; n <= 10; ++n)
        Met(ctx, Numerote("TexteLibre", n).c_str(), TexteLibreNumero(ctx.p, n));
}

// Saves the general settings only: colours, angles, shapes and the ten free texts have their own
// writers, and the first-run marker is left alone. A parameter added here needs the same key and
// type in LitPrefs, and a factory value in EcritPrefs.
void EcritPreferences(Contexte& ctx) {
    const Parametres& p = ctx.p;
    Met(ctx, "NomCalque", std::string(p.NomDuCalqueDefaut));
    Met(ctx, "Epaisseur", p.EpaisseurDefaut);
    Met(ctx, "Zoom", p.ZoomDefaut);
    Met(ctx, "FouP", p.FlechesPointsDefaut);
    Met(ctx, "RadioFleche", p.NumeroFlecheDefaut);
    // Only the default name is stored; LitPrefs copies it into both NomPolice and NomPoliceDefaut.
    Met(ctx, "Police", std::string(p.NomPoliceDefaut));
    Met(ctx, "NumPolice", p.NumeroPoliceDefaut);
    Met(ctx, "Corps", p.CorpsDefaut);
    Met(ctx, "Son", p.SonDefaut);
    Met(ctx, "Calque", p.CalqueSepareDefaut);
    Met(ctx, "LibreOuAuto", p.FlagAuto);
    Met(ctx, "OutilsGroupe", p.OutilsGroupe);
    Met(ctx, "Attache", p.LongueurAttacheDefaut);
    Met(ctx, "Magnetisme", p.DistanceMagnetisme);
    Met(ctx, "DecalageX", p.DecalageHorizTexteOvretteDefaut);
    Met(ctx, "DecalageY", p.DecalageVertiTexteOvretteDefaut);
    Met(ctx, "MargeHorizTexte", p.MargeHorizDefaut);
    Met(ctx, "MargeVertiTexte", p.MargeVertiDefaut);
    Met(ctx, "RayonArrondi", p.Radius);
    Met(ctx, "Ovrette", p.NumeroOvrDefaut);
    Met(ctx, "TexteAvant", p.PtrTexteAvantDefaut);
    Met(ctx, "TexteApres", p.PtrTexteApresDefaut);
    Met(ctx, "VariablePolice", p.KPOLICE);
}
