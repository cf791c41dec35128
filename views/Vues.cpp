/*
 * Turns a class name into a new object: a factory scans a constant table that pairs names with
 * building functions, calls the one that matches and hands the result to the caller, who owns it.
 * Views, slider cells and text delegates share that path through Cree; window delegates have their
 * own loop, because they need more than the context to be built. No object is kept between calls,
 * so asking twice for a name gives two separate objects.
 */
#include "views/Vues.h"

#include "views/AvecSansFond.h"
#include "views/BoutonAngleOvr.h"
#include "views/BoutonDecalageXOvr.h"
#include "views/BoutonDecalageYOvr.h"
#include "views/BoutonFlechePointOvr.h"
#include "views/BoutonLongueurAttache.h"
#include "views/BoutonLongueurHampe.h"
#include "views/BoutonMargeXOvr.h"
#include "views/BoutonMargeYOvr.h"
#include "views/BoutonPrefsDecalageX.h"
#include "views/BoutonPrefsDecalageY.h"
#include "views/BoutonPrefsFlechePointOvr.h"
#include "views/BoutonPrefsLongueurAttache.h"
#include "views/BoutonPrefsMargeXOvr.h"
#include "views/BoutonPrefsMargeYOvr.h"
#include "views/BoutonPrefsRayon.h"
#include "views/BoutonReveilOvr.h"
#include "views/CaseCouleurOvr.h"
#include "views/CaseCouleurPanneau.h"
#include "views/CaseCouleurPrefs.h"
#include "views/ClicZoneDecalage.h"
#include "views/DelegateCouleursOvr.h"
#include "views/DelegatePositionOvr.h"
#include "views/DelegatePrefsTouchesOvr.h"
#include "views/DelegateTouchesOvr.h"
#include "views/DessinPrefsTOvr.h"
#include "views/DessinTOvr.h"
#include "views/EditeursFormes.h"
#include "views/GlissiereBleu.h"
#include "views/GlissiereCyan.h"
#include "views/GlissiereGris.h"
#include "views/GlissiereInterieurBleu.h"
#include "views/GlissiereInterieurCyan.h"
#include "views/GlissiereInterieurJaune.h"
#include "views/GlissiereInterieurMagenta.h"
#include "views/GlissiereInterieurNoir.h"
#include "views/GlissiereInterieurRouge.h"
#include "views/GlissiereInterieurVert.h"
#include "views/GlissiereJaune.h"
#include "views/GlissiereMagenta.h"
#include "views/GlissiereNoir.h"
#include "views/GlissiereRouge.h"
#include "views/GlissiereVert.h"
#include "views/PointeAngleDeuxOvr.h"
#include "views/PointeAngleUnOvr.h"
#include "views/PrefsCadreOvr.h"

namespace {

// Builds a V and returns it as a Base, so that the functions for different classes have one type
// and fit in one table. Function pointers do not convert on their return type, so Base must be the
// table's own. The object is also destroyed through Base, which therefore needs a virtual
// destructor.
template <class V, class Base = ui::DrawnView> std::unique_ptr<Base> Fait(Contexte& c) {
    return std::make_unique<V>(c);
}

// A table row. Both members are plain pointers, which lets the tables be constexpr.
template <class Base> struct Classe {
    const char* nom;
    std::unique_ptr<Base> (*fait)(Contexte&);
};

// N is deduced from the array, so a table can grow without a count to keep in step. The comparison
// is exact and case-sensitive: "forDessinEnGrand" is found, "ForDessinEnGrand" gives null.
template <class Base, std::size_t N>
std::unique_ptr<Base> Cree(const Classe<Base> (&classes)[N], const std::string& nom, Contexte& c) {
    // The first match wins, so a second row with the same name would not be reached.
    for (const Classe<Base>& v : classes)
        if (nom == v.nom)
            return v.fait(c);
    return nullptr;
}

// A new view needs its header included above and a row here; without the row the program still
// compiles, and the name gives null at run time. The names are plain strings, so renaming a class
// does not rename its row.
constexpr Classe<ui::DrawnView> kVues[] = {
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
    {"GlissiereInterieurRouge", Fait<GlissiereInterieurRouge>},
    {"GlissiereInterieurVert", Fait<GlissiereInterieurVert>},
    {"GlissiereInterieurBleu", Fait<GlissiereInterieurBleu>},
    {"GlissiereInterieurCyan", Fait<GlissiereInterieurCyan>},
    {"GlissiereInterieurMagenta", Fait<GlissiereInterieurMagenta>},
    {"GlissiereInterieurJaune", Fait<GlissiereInterieurJaune>},
    {"GlissiereInterieurNoir", Fait<GlissiereInterieurNoir>},
    {"CaseCouleurOvr", Fait<CaseCouleurOvr>},
    {"CaseCouleurPanneau", Fait<CaseCouleurPanneau>},
    {"CaseCouleurPrefs", Fait<CaseCouleurPrefs>},
    {"DessinPrefsTOvr", Fait<DessinPrefsTOvr>},
    {"BoutonPrefsFlechePointOvr", Fait<BoutonPrefsFlechePointOvr>},
    {"BoutonPrefsDecalageX", Fait<BoutonPrefsDecalageX>},
    {"BoutonPrefsDecalageY", Fait<BoutonPrefsDecalageY>},
    {"BoutonPrefsLongueurAttache", Fait<BoutonPrefsLongueurAttache>},
    {"BoutonPrefsMargeXOvr", Fait<BoutonPrefsMargeXOvr>},
    {"BoutonPrefsMargeYOvr", Fait<BoutonPrefsMargeYOvr>},
    {"BoutonPrefsRayon", Fait<BoutonPrefsRayon>},
    {"PrefsCadreOvr", Fait<PrefsCadreOvr>},
    {"AvecSansFond", Fait<AvecSansFond>},
    {"PointeAngleUnOvr", Fait<PointeAngleUnOvr>},
    {"PointeAngleDeuxOvr", Fait<PointeAngleDeuxOvr>},
};

// Base is spelled out because Fait defaults to DrawnView. GlissiereGris has no gradient view in
// kVues: its cell paints the ramp itself, in drawBar.
constexpr Classe<ui::SliderCell> kCellules[] = {
    {"GlissiereGris", Fait<GlissiereGris, ui::SliderCell>},
    {"GlissiereRouge", Fait<GlissiereRouge, ui::SliderCell>},
    {"GlissiereVert", Fait<GlissiereVert, ui::SliderCell>},
    {"GlissiereBleu", Fait<GlissiereBleu, ui::SliderCell>},
    {"GlissiereCyan", Fait<GlissiereCyan, ui::SliderCell>},
    {"GlissiereMagenta", Fait<GlissiereMagenta, ui::SliderCell>},
    {"GlissiereJaune", Fait<GlissiereJaune, ui::SliderCell>},
    {"GlissiereNoir", Fait<GlissiereNoir, ui::SliderCell>},
};

// The last two rows share the code of DelegateEditeur and differ in the Edition function their
// constructors pass.
constexpr Classe<ui::TextCommandDelegate> kDelegues[] = {
    {"DelegateTouchesOvr", Fait<DelegateTouchesOvr, ui::TextCommandDelegate>},
    {"DelegatePrefsTouchesOvr", Fait<DelegatePrefsTouchesOvr, ui::TextCommandDelegate>},
    {"DelegateCouleursOvr", Fait<DelegateCouleursOvr, ui::TextCommandDelegate>},
    {"DelegateEditeurFlecheOvr", Fait<DelegateEditeurFlecheOvr, ui::TextCommandDelegate>},
    {"DelegateEditeurFormeOvr", Fait<DelegateEditeurFormeOvr, ui::TextCommandDelegate>},
};

} // namespace

// Searches the views only: "GlissiereGris", a slider cell, gives null here.
std::unique_ptr<ui::DrawnView> CreeVue(const std::string& classe, Contexte& c) {
    return Cree(kVues, classe, c);
}

std::unique_ptr<ui::SliderCell> CreeCellule(const std::string& classe, Contexte& c) {
    return Cree(kCellules, classe, c);
}

std::unique_ptr<ui::TextCommandDelegate> CreeDelegue(const std::string& classe, Contexte& c) {
    return Cree(kDelegues, classe, c);
}

// One class serves the six dialogs, each row naming the members it works on. Fait cannot build it,
// since its constructor takes more than the context.
std::unique_ptr<ui::WindowDelegate> CreeDelegueFenetre(const std::string& classe, Contexte& c) {
    using P = PositionsDialogues;
    using K = Controles;
    // Holds pointers to members, not values, so the table is independent of any one context and
    // can be a static constant.
    struct ClasseDelegue {
        const char* nom;
        ui::Rect P::*position;
        ui::Control* K::*ok;
    };
    // Hides the table of the same name above inside this function.
    static constexpr ClasseDelegue kDelegues[] = {
        {"DelegatePositionOvrCouleurs", &P::PositionDialogueCouleurs, &K::GcouOKbouton},
        {"DelegatePositionOvrPrefs", &P::PositionDialoguePrefs, &K::GpreOKbouton},
        {"DelegatePositionOvrEdi", &P::PositionDialogueEdi, &K::GediOKbouton},
        {"DelegatePositionOvrFor", &P::PositionDialogueFor, &K::GforOKbouton},
        {"DelegatePositionOvrAbout", &P::PositionDialogueAbo, &K::GaboOKbouton},
        {"DelegatePositionOvrMod", &P::PositionDialogueMod, &K::GmodOKbouton},
    };
    // "DelegatePositionOvrEdi", for example, passes PositionDialogueEdi, GediOKbouton and false;
    // the last argument is true for the preferences row alone.
    for (const ClasseDelegue& d : kDelegues)
        if (classe == d.nom)
            return std::make_unique<DelegatePositionOvr>(c, d.position, d.ok,
                                                         d.position == &P::PositionDialoguePrefs);
    return nullptr;
}
