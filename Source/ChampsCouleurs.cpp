/*
 * Describes the colour dialog's fields as constant rows that pair a handle with its accessors,
 * limits, arrow steps and follow-up. Two constexpr builders, one for angles and one for channels,
 * keep rows of the same kind alike. Channel accessors ask for the edited target on each call, so
 * one row serves every target without being rebuilt.
 */
#include "Source/ChampsCouleurs.h"

#include "Source/DialogueCouleurs.h"

#include <stdexcept>

namespace {

// A channel field is in the ring while its kind is on show and it can be
// edited: on the fill target with frames unfilled the fields are disabled.
template <int canal> bool CanalDansAnneau(const Contexte& c) {
    const bool desactive = CibleEditee(c.p) == kCibleFond && !c.p.AvecFondProv;
    return TypeDuCanal(canal) == c.p.TypeCouleurActif && !desactive;
}

// The channel is a template argument, so the lambdas capture nothing and the row can stay
// constexpr.
template <int canal>
constexpr AccesParametre kCanalProv = {
    [](const Contexte& c) { return CanalProv(c.p, CibleEditee(c.p), canal); },
    [](Contexte& c, double valeur) { RangeCanalProv(c, canal, valeur); }};

// The slider is set from the stored copy, not from the field's text, and is skipped while its
// handle is null. Redrawing comes after the value has been stored.
template <int canal> void ApresCanal(Contexte& c) {
    if (ui::Control* glissiere = c.c.GglissiereOvr[canal])
        glissiere->setDoubleValue(ValeurAffichee(canal, CanalProv(c.p, CibleEditee(c.p), canal)));
    RedessineReglages(c);
    AjusteCouleurLabels(c);
}

template <ui::View* Controles::*vue> void RedessineVue(Contexte& c) {
    Redessine(c.c.*vue);
}

constexpr PasFleche kPas{FormePas::Arrondi, 1, 10};

constexpr ChampTable Angle(const char* outlet, ui::Control* Controles::*champ,
                           AccesParametre provisoire, void (*apres)(Contexte&)) {
    return {.outlet = outlet,
            .champ = champ,
            .lecture = Lecture::DecimaleSignee,
            .format = Format::G,
            .unite = " °",
            .saisieLaissee = true,
            .provisoire = provisoire,
            .haut = kPas,
            .bas = kPas,
            .plancher = 0,
            .plafond = 90,
            .bornesPartout = true,
            .apres = apres};
}

// RGB channels are read and shown as whole numbers, the others as signed decimals. The same index
// picks the handle, the accessor and the ceiling, so those tables must agree on channel order.
template <int canal> constexpr ChampTable Canal(const char* outlet) {
    const bool rvb = TypeDuCanal(canal) == kTypeRVB;
    return {.outlet = outlet,
            .champ = kZonesCanaux[canal],
            .dansAnneau = CanalDansAnneau<canal>,
            .lecture = rvb ? Lecture::Entier : Lecture::DecimaleSignee,
            .format = rvb ? Format::Entier : Format::G,
            .saisieLaissee = true,
            .provisoire = kCanalProv<canal>,
            .haut = kPas,
            .bas = kPas,
            .plancher = 0,
            .plafond = kMaxCanal[canal],
            .bornesPartout = true,
            .apres = ApresCanal<canal>};
}

constexpr ChampTable kLignes[] = {
    Angle("COUanglePointeUn", &Controles::GanglePointeUn, Copie<&Parametres::AnglePointe1Prov>,
          RedessineVue<&Controles::GdessinAnglePointeUn>),
    Angle("COUanglePointeDeux", &Controles::GanglePointeDeux, Copie<&Parametres::AnglePointe2Prov>,
          RedessineVue<&Controles::GdessinAnglePointeDeux>),
    Canal<kGris>("COUzoneGris"),
    Canal<kRouge>("COUzoneRouge"),
    Canal<kVert>("COUzoneVert"),
    Canal<kBleu>("COUzoneBleu"),
    Canal<kCyan>("COUzoneCyan"),
    Canal<kMagenta>("COUzoneMagenta"),
    Canal<kJaune>("COUzoneJaune"),
    Canal<kNoir>("COUzoneNoir"),
};

constexpr TableChamps kTable = {kLignes, &ChampTable::provisoire};

} // namespace

const TableChamps& ChampsCouleurs() {
    return kTable;
}

// Compares member pointers, so no control has to exist yet. The reference stays valid because the
// rows are static, and a handle without a row throws.
const ChampTable& LigneCouleurs(ui::Control* Controles::*champ) {
    for (const ChampTable& ligne : kLignes)
        if (ligne.champ == champ)
            return ligne;
    throw std::invalid_argument("no such colour dialog field");
}
