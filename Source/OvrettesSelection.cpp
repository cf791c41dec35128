/*
 * Registers the tool, then switches the panel between active and passive as the host selects and
 * deselects it. AddTools has to come first: it reads the settings and stores the tool's handle in
 * the context. SelectTool and DeselectTool then record the state in OutilSelectionne and pass it
 * to ActiverZonesOvrettes, which sets the controls from the parameters and finishes by resizing
 * the panel. The panel's size is not stored here but deduced from the current wording of its
 * fly-out items.
 */
#include "Source/OvrettesSelection.h"

#include "Source/Couleurs.h"
#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesDialogue.h"
#include "Source/OvrettesMenu.h"
#include "Source/OvrettesOutil.h"
#include "Source/OvrettesPlugin.h"

#include <initializer_list>
#include <string>

namespace {

// What the host's status bar says while the tool is current: the gestures
// of a press, a drag and their modifiers.
constexpr const char* kAideGestes =
    "clic : ajouter une pointe — glisser : placer l'ovrette — {shift}-clic : forme "
    "suivante — en glissant : {shift} 45°, {option} milieu du segment";

// Tells the state of an option from its menu text: a first letter A, as in "Afficher…", means that
// the item offers to show something now hidden. A failed read or an empty text counts as false,
// and so selects the larger dimension in AjusteTaillePanneau.
bool OffreDAfficher(const Contexte& c, ai::int32 item) {
    std::string texte;
    return c.s.sAIPanelFlyoutMenu->GetItemText(c.coque.MenuLocal, item, &texte) == ai::kNoErr &&
           !texte.empty() && texte.front() == 'A';
}

} // namespace

ai::Err OvrettesPlugIn::AddTools(ai::InterfaceMessage*) {
    // The settings are needed before the record is filled, since OutilsGroupe decides the palette
    // group below.
    LitPrefs(c_);
    const ai::ToolSuite& outils = *c_.s.sAITool;
    ai::ToolRecord outil;
    outil.title = kTitreOutil;
    outil.tooltip = "Outil Ovrettes " OVRETTES_VERSION;
    outil.icon = 16051;
    outil.secondIcon = 16052;
    outil.sameGroupAs = ai::kNoTool;
    outil.sameToolsetAs = ai::kNoTool;
    outil.options = ai::kToolWantsToTrackCursorOption;
    outil.hint = kAideGestes;
    ai::int32 numero = 0;
    if (c_.p.OutilsGroupe) {
        // When the lookup fails both fields keep kNoTool, so the tool is still registered, without
        // a group to join.
        if (outils.GetToolNumberFromTitle(kOutilPipette, &numero) == ai::kNoErr) {
            outil.sameGroupAs = numero;
            outil.sameToolsetAs = numero;
        }
    } else {
        for (const char* frere : kOutilsFreres)
            if (outils.GetToolNumberFromTitle(frere, &numero) == ai::kNoErr) {
                outil.sameGroupAs = numero;
                break;
            }
    }
    // AddTool fills coque.Outil, which SetToolInfoVars needs, so a failure ends here.
    if (ai::Err e = outils.AddTool(GetPluginRef(), kTitreOutil, outil, &c_.coque.Outil))
        return e;
    // The array is passed without its length; kInfoEndOfList has to stay last.
    const ai::int32 infos[] = {ai::kInfoDocumentH, ai::kInfoDocumentV, ai::kInfoText,
                               ai::kInfoEndOfList};
    return outils.SetToolInfoVars(c_.coque.Outil, infos);
}

ai::Err OvrettesPlugIn::SelectTool(ai::ToolMessage*) {
    PlaceVoile(c_, kVoileHorsPanneau);
    c_.g.CalculerFuturTexte = false;
    c_.g.PointesMultiplesTerminees = true;
    c_.coque.OutilSelectionne = true;
    MiseAJourStylesOvrettes(c_);
    ActiverZonesOvrettes(c_, true);
    ActiveItemsMenuPanneau(c_, kItemFlechesPoints, kNombreItems, true);
    return c_.s.sAIAnnotator->SetAnnotatorActive(annotateur_, true);
}

ai::Err OvrettesPlugIn::DeselectTool(ai::ToolMessage*) {
    // The label in progress is dropped first, while the tool still counts as selected and the
    // annotator is still active.
    AbandonneOvrette(c_);
    c_.coque.OutilSelectionne = false;
    ActiverZonesOvrettes(c_, false);
    ActiveItemsMenuPanneau(c_, kItemFlechesPoints, kNombreItems, false);
    // The result is kept rather than returned at once, so that the veil goes back over the panel
    // even when the annotator call fails.
    const ai::Err e = c_.s.sAIAnnotator->SetAnnotatorActive(annotateur_, false);
    PlaceVoile(c_, kVoileSurPanneau);
    return e;
}

void ActiverZonesOvrettes(Contexte& c, bool actif) {
    Controles& k = c.c;
    const Parametres& p = c.p;
    // A coarse first pass. It must precede the blocks below, which take back part of it: the
    // automatic text fields when FlagAuto is off, and GzoneAttache when TypeHampes is not 0.
    for (ui::Control* controle :
         {k.GbrenxBT,          k.GurlBT,           k.GzoneZoom,         k.GzoneEpaisseur,
          k.GzoneAttache,      k.GFlElegant,       k.GFlVecteur,        k.GFlPleine,
          k.GFlCreuse,         k.GFlEditable,      k.GPtRondPlein,      k.GPtRondVide,
          k.GPtTrait,          k.GPtCroix,         k.GOvrSans,          k.GOvrRect,
          k.GOvrRectPlus,      k.GOvrRectMoins,    k.GOvrCercle,        k.GOvrTriangle,
          k.GOvrTrapeze,       k.GOvrEditable,     k.GhampesClassiques, k.GhampesHorizontales,
          k.GhampesVerticales, k.GzoneCorps,       k.GlistePolices,     k.GzoneDecalageXSeg,
          k.GzoneDecalageYSeg, k.GstepperPlusZoom, k.GstepperMoinsZoom, k.GlisteTypeTexte,
          k.GzoneTexteAvant,   k.GzoneTexteAuto,   k.GzoneTexteApres})
        Actif(controle, actif);

    const std::initializer_list<ui::Control*> champsAuto = {k.GzoneTexteAvant, k.GzoneTexteAuto,
                                                            k.GzoneTexteApres, k.GzoneIncrement};
    // The free text field and the automatic fields exclude each other. The hidden set is also
    // disabled whatever `actif` says, while the visible set follows it.
    if (p.FlagAuto) {
        Montre(k.GzoneTexteLibre, false);
        Actif(k.GzoneTexteLibre, false);
        for (ui::Control* champ : champsAuto) {
            Montre(champ, true);
            Actif(champ, actif);
        }
        Actif(k.GsignePlus, actif);
    } else {
        for (ui::Control* champ : champsAuto) {
            Montre(champ, false);
            Actif(champ, false);
        }
        Actif(k.GsignePlus, false);
        Montre(k.GzoneTexteLibre, true);
        Actif(k.GzoneTexteLibre, actif);
    }

    Actif(k.GzoneMargeHoriz, actif);
    Actif(k.GzoneMargeVerti, actif);

    // Angle and attachment are usable only with TypeHampes 0; for another type they stay disabled
    // even in an active panel.
    const bool oblique = p.TypeHampes == 0;
    Actif(k.GzoneAngleHampe, oblique && actif);
    Actif(k.GzoneAttache, oblique && actif);

    MontreSignesPlus(c);

    Actif(k.GzoneLongueurHampe, actif);
    const std::initializer_list<ui::View*> taille = {
        k.GzoneZoom, k.GstepperPlusZoom, k.GstepperMoinsZoom, k.GzoneEpaisseur, k.GdessinCouleur};
    for (ui::View* vue : taille)
        Montre(vue, true);

    MetBullesAttache(c);

    MontreFlechesOuPoints(c);

    const std::initializer_list<ui::View*> texte = {k.GzoneCorps, k.GdessinT, k.GlistePolices,
                                                    k.GzoneDecalageXSeg, k.GzoneDecalageYSeg};
    for (ui::View* vue : texte)
        Montre(vue, true);

    ActiveItemsMenuPanneau(c, kItemOptions, kItemOptions + 1, actif);
    AjusteTaillePanneau(c);
}

void ActivationBoutonsOvrettes(Contexte& c) {
    Controles& k = c.c;
    const double r = c.p.Radius;
    // The sign of Radius picks the rectangle button: 3 gives GOvrRectPlus, -3 GOvrRectMoins and 0
    // GOvrRect. NumeroOvr 1 then designates that button.
    ui::Control* rectangle = r > 0 ? k.GOvrRectPlus : r < 0 ? k.GOvrRectMoins : k.GOvrRect;
    ui::Control* const parForme[] = {k.GOvrSans, rectangle, k.GOvrCercle, k.GOvrTrapeze,
                                     k.GOvrEditable};
    const ai::int32 n = c.p.NumeroOvr;
    // A number outside 0 to 4, such as 5, leaves no current button, and they all take state 1.
    const ui::Control* courant = n >= 0 && n <= 4 ? parForme[n] : nullptr;
    for (ui::Control* b : {k.GOvrSans, k.GOvrRect, k.GOvrRectPlus, k.GOvrRectMoins, k.GOvrCercle,
                           k.GOvrTriangle, k.GOvrTrapeze, k.GOvrEditable})
        if (b)
            b->setState(b == courant ? 0 : 1);
    for (ui::Control* b : {k.GOvrRect, k.GOvrRectPlus, k.GOvrRectMoins})
        Montre(b, b == rectangle);
    // NumeroOvr 3 maps to the trapezoid, so the triangle button is never the current one and stays
    // hidden.
    Montre(k.GOvrTriangle, false);
    Montre(k.GOvrTrapeze, true);
}

void AjusteTaillePanneau(Contexte& c) {
    if (!c.coque.PanneauRef)
        return;
    // With both texts starting with A the panel takes its smallest size, 240 by 110; with neither,
    // 480 by 175.
    const ai::PanelSize taille{OffreDAfficher(c, kItemAide) ? kLargeurPanneau : kLargeurPanneauAide,
                               OffreDAfficher(c, kItemOptions) ? kHauteurPanneauReduit
                                                               : kHauteurPanneau};
    c.s.sAIPanel->SetSize(c.coque.PanneauRef, taille);
}

void PlaceVoile(Contexte& c, double x) {
    ui::View* voile = c.c.GboutonReveilOvrNSView;
    if (!voile)
        return;
    // The veil is moved aside rather than hidden, and only x changes, so its size and vertical
    // position survive each trip.
    ui::Rect cadre = voile->frame();
    cadre.origin.x = x;
    voile->setFrame(cadre);
}
