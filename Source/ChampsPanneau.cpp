/*
 * Lays out the panel's fields as constant rows that shared field code can read without knowing
 * each field. A row joins a handle to accessors for the current value, and where it has one, to a
 * default, arrow steps and a follow-up call. Accessors work in the unit the field shows, so
 * conversion to points happens inside them. Small predicates on the parameter set decide which
 * fields take part in the Tab ring.
 */
#include "Source/ChampsPanneau.h"

#include "Source/SaisiePanneau.h"
#include "Source/Utilitaires.h"

namespace {

// Lengths are divided by this on reading and multiplied on writing: 10 mm is stored as 10 * kMm
// points and reads back as 10.
constexpr double kMm = static_cast<double>(kPointsParMm);

bool Obliques(const Contexte& c) {
    return c.p.TypeHampes == 0;
}
// This and TexteLibre test the same flag in opposite senses, so the automatic text and increment
// fields are never in the ring together with the free text field.
bool TexteAutomatique(const Contexte& c) {
    return c.p.FlagAuto;
}
bool TexteLibre(const Contexte& c) {
    return !c.p.FlagAuto;
}

// The lengths: millimetres in the field, points in the current value.
constexpr AccesParametre kAttache = {
    [](const Contexte& c) { return c.p.LongueurAttache / kMm; },
    [](Contexte& c, double mm) { c.p.LongueurAttache = mm * kMm; }};
// Only leader 0 is read or written here. The product is computed in double and narrowed by EnReel
// on storing.
constexpr AccesParametre kLongueurHampe = {
    [](const Contexte& c) { return static_cast<double>(c.p.LongueurHampe[0]) / kMm; },
    [](Contexte& c, double mm) { c.p.LongueurHampe[0] = EnReel(mm * kMm); }};
// The first leader's angle.
constexpr AccesParametre kAngleHampe = {
    [](const Contexte& c) { return static_cast<double>(c.p.AngleHampe[0]); },
    [](Contexte& c, double degres) { c.p.AngleHampe[0] = EnReel(degres); }};

// The first number is the step of a plain arrow press, the second the step with Shift: here
// multiples of 5, or of 50.
constexpr PasFleche kMultiple{FormePas::Multiple, 5, 50};
constexpr PasFleche kDixieme{FormePas::Dixieme, 0.1, 1};
constexpr PasFleche kCinq{FormePas::Arrondi, 1, 5};
constexpr PasFleche kDix{FormePas::Arrondi, 1, 10};

// Rows whose value shows in the label name this as their follow-up; a new field that changes the
// drawing needs it too.
constexpr void (*kRelance)(Contexte&) = SimuleAppuiToucheFn;

// Row order is Tab order, so moving a row changes keyboard navigation. Attach length is converted
// from points for its current value, but its default goes through plain Copie, so
// LongueurAttacheDefaut has to be in millimetres already. The leader's length and angle rows give
// no default, and the two text rows give no numeric accessor.
constexpr ChampTable kLignes[] = {
    {.outlet = "PANzoneZoom",
     .champ = &Controles::GzoneZoom,
     .lecture = Lecture::EnDebut,
     .format = Format::G,
     .unite = "%",
     .courant = Copie<&Parametres::Zoom>,
     .defaut = Copie<&Parametres::ZoomDefaut>,
     .haut = kMultiple,
     .bas = kMultiple,
     .plancher = 0,
     .apres = kRelance},
    {.outlet = "PANzoneEpaisseur",
     .champ = &Controles::GzoneEpaisseur,
     .lecture = Lecture::Decimale,
     .unite = " pt",
     .courant = Copie<&Parametres::Epaisseur>,
     .defaut = Copie<&Parametres::EpaisseurDefaut>,
     .haut = kDixieme,
     .bas = kDixieme,
     .plancher = 0,
     .apres = kRelance},
    {.outlet = "PANzoneLongueurHampe",
     .champ = &Controles::GzoneLongueurHampe,
     .lecture = Lecture::DecimaleSignee,
     .unite = " mm",
     .gardePoint = true,
     .courant = kLongueurHampe,
     .haut = kCinq,
     .bas = kCinq,
     .apres = kRelance},
    {.outlet = "PANzoneMargeHoriz",
     .champ = &Controles::GzoneMargeHoriz,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .courant = Copie<&Parametres::MargeHoriz>,
     .defaut = Copie<&Parametres::MargeHorizDefaut>,
     .haut = kCinq,
     .bas = kCinq,
     .apres = kRelance},
    {.outlet = "PANzoneAttache",
     .champ = &Controles::GzoneAttache,
     .dansAnneau = Obliques,
     .lecture = Lecture::DecimaleSignee,
     .unite = " mm",
     .gardePoint = true,
     .courant = kAttache,
     .defaut = Copie<&Parametres::LongueurAttacheDefaut>,
     .haut = kCinq,
     .bas = kCinq,
     .apres = kRelance},
    {.outlet = "PANzoneAngleHampe",
     .champ = &Controles::GzoneAngleHampe,
     .dansAnneau = Obliques,
     .lecture = Lecture::EnDebut,
     .unite = " °",
     .courant = kAngleHampe,
     .haut = kCinq,
     .bas = kCinq,
     .tour = true,
     .apres = kRelance},
    {.outlet = "PANzoneMargeVerti",
     .champ = &Controles::GzoneMargeVerti,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .courant = Copie<&Parametres::MargeVerti>,
     .defaut = Copie<&Parametres::MargeVertiDefaut>,
     .haut = kCinq,
     .bas = kCinq,
     .apres = kRelance},
    {.outlet = "PANzoneDecalageX",
     .champ = &Controles::GzoneDecalageXSeg,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .courant = Copie<&Parametres::DecalageHorizTexteOvrette>,
     .defaut = Copie<&Parametres::DecalageHorizTexteOvretteDefaut>,
     .haut = kDix,
     .bas = kDix,
     .apres = kRelance},
    {.outlet = "PANzoneDecalageY",
     .champ = &Controles::GzoneDecalageYSeg,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .courant = Copie<&Parametres::DecalageVertiTexteOvrette>,
     .defaut = Copie<&Parametres::DecalageVertiTexteOvretteDefaut>,
     .haut = kDix,
     .bas = kDix,
     .apres = kRelance},
    {.outlet = "PANzoneTexteAuto",
     .champ = &Controles::GzoneTexteAuto,
     .dansAnneau = TexteAutomatique},
    // A whole number, left as typed; no redraw, the label in progress does
    // not show it.
    {.outlet = "PANzoneIncrement",
     .champ = &Controles::GzoneIncrement,
     .dansAnneau = TexteAutomatique,
     .lecture = Lecture::Entier,
     .format = Format::Entier,
     .saisieLaissee = true,
     .courant = Copie<&Parametres::IncrementNbr>,
     .haut = kCinq,
     .bas = kCinq,
     .plancher = 1},
    {.outlet = "PANzoneTexteLibre", .champ = &Controles::GzoneTexteLibre, .dansAnneau = TexteLibre},
    {.outlet = "PANzoneCorps",
     .champ = &Controles::GzoneCorps,
     .lecture = Lecture::Decimale,
     .unite = " pt",
     .courant = Copie<&Parametres::Corps>,
     .defaut = Copie<&Parametres::CorpsDefaut>,
     .haut = kDixieme,
     .bas = kDixieme,
     .plancher = 0.1,
     .apres = kRelance},
};

// The second member selects which accessor column the shared code edits; this panel works on
// courant, so its rows must fill that one rather than provisoire.
constexpr TableChamps kTable{kLignes, &ChampTable::courant};

} // namespace

const TableChamps& ChampsPanneau() {
    return kTable;
}

// The argument designates a slot of Controles, not a control object.
const ChampTable& LigneDuPanneau(ui::Control* Controles::*champ) {
    return LigneDeHandle(kTable, champ);
}
