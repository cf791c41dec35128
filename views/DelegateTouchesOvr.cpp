#include "views/DelegateTouchesOvr.h"

#include "Source/SaisiePanneau.h"
#include "Source/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How a field steps its value.
enum class Forme {
    Multiple, // to the multiple of the step above, or below (the size)
    Dixieme,  // by tenths of the decimal reading; Shift by units
    Arrondi,  // by the step from the rounded quotient
};

struct Reglage {
    ui::Control* Controles::*champ;
    Forme forme;
    double pas;      // ↑ and ↓
    double grandPas; // with Shift
    double plancher; // ↓ never goes below it
    bool tour;       // past ±360 the angle starts again at ± the step
    const char* unite;
    void (*range)(Contexte& c, double w);
    bool relance; // the label in progress is redrawn
};

constexpr double kSansPlancher = -std::numeric_limits<double>::infinity();

constexpr Reglage kReglages[] = {
    {&Controles::GzoneZoom, Forme::Multiple, 5, 50, 0, false, "%",
     [](Contexte& c, double w) { c.p.Zoom = w; }, true},
    {&Controles::GzoneEpaisseur, Forme::Dixieme, 0.1, 1, 0, false, " pt",
     [](Contexte& c, double w) { c.p.Epaisseur = w; }, true},
    {&Controles::GzoneCorps, Forme::Dixieme, 0.1, 1, 0.1, false, " pt",
     [](Contexte& c, double w) { c.p.Corps = w; }, true},
    {&Controles::GzoneDecalageXSeg, Forme::Arrondi, 1, 10, kSansPlancher, false, " pt",
     [](Contexte& c, double w) { c.p.DecalageHorizTexteOvrette = w; }, true},
    {&Controles::GzoneDecalageYSeg, Forme::Arrondi, 1, 10, kSansPlancher, false, " pt",
     [](Contexte& c, double w) { c.p.DecalageVertiTexteOvrette = w; }, true},
    {&Controles::GzoneMargeHoriz, Forme::Arrondi, 1, 5, kSansPlancher, false, " pt",
     [](Contexte& c, double w) { c.p.MargeHoriz = w; }, true},
    {&Controles::GzoneMargeVerti, Forme::Arrondi, 1, 5, kSansPlancher, false, " pt",
     [](Contexte& c, double w) { c.p.MargeVerti = w; }, true},
    {&Controles::GzoneAngleHampe, Forme::Arrondi, 1, 5, kSansPlancher, true, " °",
     [](Contexte& c, double w) { c.p.AngleHampe[0] = static_cast<ai::Real>(w); }, true},
    {&Controles::GzoneAttache, Forme::Arrondi, 1, 5, kSansPlancher, false, " mm",
     [](Contexte& c, double w) { c.p.LongueurAttache = w * static_cast<double>(kPointsParMm); },
     true},
    {&Controles::GzoneLongueurHampe, Forme::Arrondi, 1, 5, kSansPlancher, false, " mm",
     [](Contexte& c, double w) {
         c.p.LongueurHampe[0] = static_cast<ai::Real>(w * static_cast<double>(kPointsParMm));
     },
     true},
    {&Controles::GzoneIncrement, Forme::Arrondi, 1, 5, 1, false, "",
     [](Contexte& c, double w) { c.p.IncrementNbr = static_cast<ai::int32>(std::trunc(w)); },
     false},
};

// The new value from v (the number at the start of the text) and d (its
// decimal reading). round() rounds half away from zero.
double Pas(const Reglage& r, double v, double d, bool haut, bool maj) {
    const double sens = haut ? 1 : -1;
    double w = 0;
    switch (r.forme) {
    case Forme::Multiple: {
        const double s = maj ? r.grandPas : r.pas;
        if (haut) {
            w = s * std::floor(v / s) + s;
        } else {
            w = v - s;
            if (std::fmod(w, s) != 0)
                w = s * std::ceil(w / s);
        }
        break;
    }
    case Forme::Dixieme:
        w = maj ? std::round(v + sens) : r.pas * std::round(d / r.pas + sens);
        break;
    case Forme::Arrondi: {
        const double s = maj ? r.grandPas : r.pas;
        w = s * std::round(v / s + sens);
        if (r.tour && w > 360)
            w = s;
        if (r.tour && w < -360)
            w = -s;
        break;
    }
    }
    return haut ? w : std::max(r.plancher, w);
}

// The Tab ring for the current leader kind and text kind, from the size
// field to the text size field, without the handles not yet published.
std::vector<ui::Control*> AnneauTabulation(const Contexte& c) {
    const Controles& k = c.c;
    std::vector<ui::Control*> anneau = {k.GzoneZoom, k.GzoneEpaisseur, k.GzoneLongueurHampe,
                                        k.GzoneMargeHoriz};
    if (c.p.TypeHampes == 0)
        anneau.insert(anneau.end(), {k.GzoneAttache, k.GzoneAngleHampe});
    anneau.insert(anneau.end(), {k.GzoneMargeVerti, k.GzoneDecalageXSeg, k.GzoneDecalageYSeg});
    if (c.p.FlagAuto)
        anneau.insert(anneau.end(), {k.GzoneTexteAuto, k.GzoneIncrement});
    else
        anneau.push_back(k.GzoneTexteLibre);
    anneau.push_back(k.GzoneCorps);
    std::erase(anneau, nullptr);
    return anneau;
}

} // namespace

bool DelegateTouchesOvr::doCommand(ui::Control& field, ui::TextCommand command) {
    using ui::TextCommand;
    switch (command) {
    case TextCommand::InsertTab:
    case TextCommand::InsertBacktab: {
        const std::vector<ui::Control*> anneau = AnneauTabulation(c_);
        const auto ici = std::find(anneau.begin(), anneau.end(), &field);
        if (ici == anneau.end())
            return true;
        const std::size_t n = anneau.size();
        const std::size_t i = static_cast<std::size_t>(ici - anneau.begin());
        anneau[(command == TextCommand::InsertTab ? i + 1 : i + n - 1) % n]->selectText();
        return true;
    }
    case TextCommand::MoveUp:
    case TextCommand::MoveDown:
    case TextCommand::MoveUpAndModifySelection:
    case TextCommand::MoveDownAndModifySelection: {
        const auto r = std::find_if(std::begin(kReglages), std::end(kReglages),
                                    [&](const Reglage& x) { return c_.c.*x.champ == &field; });
        if (r == std::end(kReglages))
            return true;
        const bool haut =
            command == TextCommand::MoveUp || command == TextCommand::MoveUpAndModifySelection;
        const bool maj = command == TextCommand::MoveUpAndModifySelection ||
                         command == TextCommand::MoveDownAndModifySelection;
        const double v = NombreEnDebut(field.stringValue());
        const double w = Pas(*r, v, RecupereValeurDecimale(field), haut, maj);
        // + 0.0: a step that lands on a negative zero shows 0, not -0.
        field.setStringValue(TexteNombreG(w + 0.0, r->unite, c_.p.VirguleOuPoint));
        r->range(c_, w);
        if (r->relance)
            SimuleAppuiToucheFn(c_);
        return true;
    }
    }
    return false;
}
