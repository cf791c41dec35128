#include "views/Vues.h"

#include "views/BoutonAngleOvr.h"
#include "views/BoutonDecalageXOvr.h"
#include "views/BoutonDecalageYOvr.h"
#include "views/BoutonFlechePointOvr.h"
#include "views/BoutonLongueurAttache.h"
#include "views/BoutonLongueurHampe.h"
#include "views/BoutonMargeXOvr.h"
#include "views/BoutonMargeYOvr.h"
#include "views/BoutonReveilOvr.h"
#include "views/ClicZoneDecalage.h"
#include "views/DelegateTouchesOvr.h"
#include "views/DessinTOvr.h"
#include "views/EditeursFormes.h"

namespace {

template <class V> std::unique_ptr<ui::DrawnView> Fait(Contexte& c) {
    return std::make_unique<V>(c);
}

struct ClasseVue {
    const char* nom;
    std::unique_ptr<ui::DrawnView> (*fait)(Contexte&);
};

constexpr ClasseVue kVues[] = {
    {"BoutonDecalageXOvr", Fait<BoutonDecalageXOvr>},
    {"BoutonDecalageYOvr", Fait<BoutonDecalageYOvr>},
    {"BoutonMargeXOvr", Fait<BoutonMargeXOvr>},
    {"BoutonMargeYOvr", Fait<BoutonMargeYOvr>},
    {"BoutonLongueurAttache", Fait<BoutonLongueurAttache>},
    {"BoutonLongueurHampe", Fait<BoutonLongueurHampe>},
    {"BoutonAngleOvr", Fait<BoutonAngleOvr>},
    {"BoutonFlechePointOvr", Fait<BoutonFlechePointOvr>},
    {"DessinTOvr", Fait<DessinTOvr>},
    {"ClicZoneDecalageGauche", Fait<ClicZoneDecalageGauche>},
    {"ClicZoneDecalageDroite", Fait<ClicZoneDecalageDroite>},
    {"BoutonReveilOvr", Fait<BoutonReveilOvr>},
    {"EdiOvrDessinEnGrand", Fait<EdiOvrDessinEnGrand>},
    {"EdiOvrDessinEchelleUn", Fait<EdiOvrDessinEchelleUn>},
    {"forDessinEnGrand", Fait<forDessinEnGrand>},
    {"forDessinEchelleUn", Fait<forDessinEchelleUn>},
};

} // namespace

std::unique_ptr<ui::DrawnView> CreeVue(const std::string& classe, Contexte& c) {
    for (const ClasseVue& v : kVues)
        if (classe == v.nom)
            return v.fait(c);
    return nullptr;
}

std::unique_ptr<ui::TextCommandDelegate> CreeDelegue(const std::string& classe, Contexte& c) {
    if (classe == "DelegateTouchesOvr")
        return std::make_unique<DelegateTouchesOvr>(c);
    if (classe == "DelegateEditeurFlecheOvr")
        return std::make_unique<DelegateEditeurFlecheOvr>(c);
    if (classe == "DelegateEditeurFormeOvr")
        return std::make_unique<DelegateEditeurFormeOvr>(c);
    return nullptr;
}
