/*
 * Describes the preferences dialog's fields as constant rows over the provisional copies, so
 * editing a field leaves the current values alone. Each numeric row also carries a fixed factory
 * value, served through the same accessor type as a stored parameter. Its write half does nothing,
 * which keeps those values constant whatever the shared code calls. Only the rounding row has a
 * follow-up, because its sign affects other controls.
 */
#include "Source/ChampsPreferences.h"

#include "Source/OvrettesDialogue.h"

namespace {

// What "Par défaut" puts back, in the field's unit.
template <double V>
inline constexpr AccesParametre kUsine = {[](const Contexte&) { return V; },
                                          [](Contexte&, double) {}};

// Plain arrow step first, Shift step second: 0.1 or 1 here.
constexpr PasFleche kDixieme{FormePas::Dixieme, 0.1, 1};
constexpr PasFleche kUn{FormePas::Arrondi, 1, 5};
// A smaller Shift step than kUn: 2 instead of 5.
constexpr PasFleche kDeux{FormePas::Arrondi, 1, 2};

// Row order is the Tab order. Factory values are in the unit shown, so 10.0 for the attach length
// means 10 mm and needs no conversion to points. On the zoom row, ↑ takes 150 to 155, or to 200
// with Shift, while ↓ uses the other rounding form, which is why haut and bas are given
// separately. The attach row sets no plancher, since a floor of 0 would stop the arrows from
// reaching negative lengths.
constexpr ChampTable kLignes[] = {
    {.outlet = "PREzoneEpaisseur",
     .champ = &Controles::GzoneEpaisseurPRE,
     .lecture = Lecture::Decimale,
     .unite = " pt",
     .provisoire = Copie<&Parametres::EpaisseurProv>,
     .defaut = kUsine<1.0>,
     .haut = kDixieme,
     .bas = kDixieme,
     .plancher = 0},
    // ↑ to the next multiple of 5 (50), ↓ by rounding, not below 0.
    {.outlet = "PREzoneZoom",
     .champ = &Controles::GzoneZoomPRE,
     .lecture = Lecture::EnDebut,
     .format = Format::G,
     .unite = "%",
     .provisoire = Copie<&Parametres::ZoomProv>,
     .defaut = kUsine<150.0>,
     .haut = {FormePas::Multiple, 5, 50},
     .bas = {FormePas::Arrondi, 5, 50},
     .plancher = 0},
    // Millimetres, negative lengths allowed.
    {.outlet = "PREzoneAttache",
     .champ = &Controles::GzoneAttachePRE,
     .lecture = Lecture::DecimaleSignee,
     .unite = " mm",
     .provisoire = Copie<&Parametres::LongueurAttacheProv>,
     .defaut = kUsine<10.0>,
     .haut = kUn,
     .bas = kUn},
    // Negative for concave corners; the arrows stop at 0 going down. Typed
    // or stepped, its sign chooses the rectangle button and the caption.
    {.outlet = "PREzoneArrondi",
     .champ = &Controles::GzoneArrondiPRE,
     .lecture = Lecture::EnDebut,
     .unite = " pt",
     .provisoire = Copie<&Parametres::RadiusProv>,
     .defaut = kUsine<5.0>,
     .haut = kUn,
     .bas = kUn,
     .plancher = 0,
     .apres = ActiveOvrettesPrefs},
    {.outlet = "PREzoneMargeHoriz",
     .champ = &Controles::GzoneMargeHorizPRE,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .provisoire = Copie<&Parametres::MargeHorizProv>,
     .defaut = kUsine<8.0>,
     .haut = kUn,
     .bas = kUn,
     .plancher = 0},
    {.outlet = "PREzoneMargeVerti",
     .champ = &Controles::GzoneMargeVertiPRE,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .provisoire = Copie<&Parametres::MargeVertiProv>,
     .defaut = kUsine<8.0>,
     .haut = kUn,
     .bas = kUn,
     .plancher = 0},
    {.outlet = "PREzoneMagnetisme",
     .champ = &Controles::GzoneMagnetismePRE,
     .lecture = Lecture::Entier,
     .format = Format::Entier,
     .unite = " pt",
     .provisoire = Copie<&Parametres::DistanceMagnetismeProv>,
     .defaut = kUsine<8.0>,
     .haut = kDeux,
     .bas = kDeux,
     .plancher = 0},
    {.outlet = "PREzoneCorps",
     .champ = &Controles::GzoneCorpsPRE,
     .lecture = Lecture::Decimale,
     .unite = " pt",
     .provisoire = Copie<&Parametres::CorpsProv>,
     .defaut = kUsine<12.0>,
     .haut = kDixieme,
     .bas = kDixieme,
     .plancher = 0},
    {.outlet = "PREzoneDecalageX",
     .champ = &Controles::GzoneDecalageXPRE,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .provisoire = Copie<&Parametres::DecalageHorizTexteOvretteProv>,
     .defaut = kUsine<0.0>,
     .haut = kUn,
     .bas = kUn,
     .plancher = 0},
    {.outlet = "PREzoneDecalageY",
     .champ = &Controles::GzoneDecalageYPRE,
     .lecture = Lecture::DecimaleSignee,
     .unite = " pt",
     .provisoire = Copie<&Parametres::DecalageVertiTexteOvretteProv>,
     .defaut = kUsine<0.0>,
     .haut = kUn,
     .bas = kUn,
     .plancher = 0},
    // In the ring; the arrows do nothing there.
    {.outlet = "PREnomCalque", .champ = &Controles::GnomCalquePRE},
};

// Points the shared code at the provisoire column; a numeric row that filled only courant would
// not be found through it.
constexpr TableChamps kTable{kLignes, &ChampTable::provisoire};

} // namespace

const TableChamps& ChampsPreferences() {
    return kTable;
}

// Takes the member pointer used in the row's .champ, so callers need not know the outlet name.
const ChampTable& LigneDesPreferences(ui::Control* Controles::*champ) {
    return LigneDeHandle(kTable, champ);
}
