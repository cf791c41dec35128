/*
 * Connects the host's menus and the panel's fly-out menu to the panel, the dialogs and the choice
 * between arrows and points. AjouteMenus installs the two host menu items; CreationMenuPanneau
 * builds the fly-out menu with its items disabled, and ActiveItemsMenuPanneau enables them later.
 * A chosen fly-out item arrives in MenuPanneau, which resizes the panel, switches the end marks or
 * hands over to OuvreDialogue. The shared state is in the context: the menu handle in c.coque, the
 * end-mark settings in c.p and the controls in c.c.
 */
#include "Source/OvrettesMenu.h"

#include "Source/OvrettesDialogue.h"
#include "Source/OvrettesPointes.h"
#include "host/ui/WindowSuite.h"

#include <initializer_list>
#include <string>

namespace {

// The fly-out menu in item order; a null text is a separator.
struct ItemMenu {
    ai::int32 id;
    const char* texte;
};

// Separators take ids of their own, so a range of ids given to ActiveItemsMenuPanneau covers them
// too. The options and help texts suit a panel at full height and normal width, the state in which
// BasculeTaille would next reduce the height or widen for the help.
constexpr ItemMenu kMenuPanneau[] = {
    {kItemOptions, kTexteMasquerOptions},
    {2, nullptr},
    {kItemFlechesPoints, "Flèches/Points"},
    {4, nullptr},
    {kItemCouleurs, "Couleurs…"},
    {kItemEditeurPointe, "Éditeur de pointe de flèche…"},
    {kItemEditeurForme, "Éditeur de forme d'ovrette…"},
    {8, nullptr},
    {kItemPreferences, "Préférences…"},
    {10, nullptr},
    {kItemAide, kTexteAfficherAide},
};

// The result is null when the host fills in no group, which AjouteMenus takes as a sign to create
// it.
ai::MenuGroup GroupeHote(const Contexte& c, const char* nom) {
    ai::MenuGroup groupe = nullptr;
    c.s.sAIMenu->GetMenuGroupByName(nom, &groupe);
    return groupe;
}

// A submenu group of the host group `parent`, under an item of the same text.
ai::Err SousMenu(const Contexte& c, const char* parent, const char* nom, ai::MenuGroup* groupe) {
    ai::MenuItemHandle item = nullptr;
    if (ai::Err e =
            c.s.sAIMenu->AddMenuItem(c.coque.Plugin, nom, GroupeHote(c, parent), nom, 0, &item))
        return e;
    return c.s.sAIMenu->AddMenuGroupAsSubMenu(nom, 0, item, groupe);
}

// The group "Brenx-Outils", looked for from the last group to the first.
ai::MenuGroup GroupeOutils(const Contexte& c) {
    ai::int32 nombre = 0;
    if (c.s.sAIMenu->CountMenuGroups(&nombre) != ai::kNoErr)
        return nullptr;
    for (ai::int32 i = nombre - 1; i >= 0; --i) {
        ai::MenuGroup groupe = nullptr;
        std::string nom;
        if (c.s.sAIMenu->GetNthMenuGroup(i, &groupe) == ai::kNoErr &&
            c.s.sAIMenu->GetMenuGroupName(groupe, &nom) == ai::kNoErr && nom == kGroupeOutils)
            return groupe;
    }
    return nullptr;
}

// A failed query counts as hidden.
bool PanneauMontre(const Contexte& c) {
    bool montre = false;
    return c.s.sAIPanel->IsShown(c.coque.PanneauRef, &montre) == ai::kNoErr && montre;
}

// Item 1 halves the panel's height, item 11 doubles its width, and back.
void BasculeTaille(const Contexte& c, ai::PanelRef panneau, ai::int32 item) {
    ai::PanelSize taille;
    if (c.s.sAIPanel->GetSize(panneau, &taille) != ai::kNoErr)
        return;
    const char* texte = nullptr;
    if (item == kItemOptions) {
        const bool reduit = taille.height == kHauteurPanneau;
        taille.height = reduit ? kHauteurPanneauReduit : kHauteurPanneau;
        // The text names what the next choice will do, hence "show" once the options are hidden.
        texte = reduit ? kTexteAfficherOptions : kTexteMasquerOptions;
    } else {
        const bool aide = taille.width == kLargeurPanneau;
        taille.width = aide ? kLargeurPanneauAide : kLargeurPanneau;
        texte = aide ? kTexteMasquerAide : kTexteAfficherAide;
    }
    c.s.sAIPanelFlyoutMenu->SetItemText(c.coque.MenuLocal, item, texte);
    c.s.sAIPanel->SetSize(panneau, taille);
}

// The chosen button of a family in state 0, the others in state 1.
void Marque(std::initializer_list<ui::Control*> famille, const ui::Control* choisi) {
    for (ui::Control* bouton : famille)
        if (bouton)
            bouton->setState(bouton == choisi ? 0 : 1);
}

} // namespace

ai::Err AjouteMenus(const Contexte& c, ai::MenuItemHandle* aPropos, ai::MenuItemHandle* fenetre) {
    ai::MenuGroup groupe = GroupeHote(c, kGroupeAPropos);
    // The submenu is made only when the group is missing; an existing one receives the item
    // directly.
    if (!groupe)
        if (ai::Err e = SousMenu(c, ai::kAboutMenuGroup, kGroupeAPropos, &groupe))
            return e;
    if (ai::Err e = c.s.sAIMenu->AddMenuItem(c.coque.Plugin, kItemAPropos, groupe, kItemAPropos, 0,
                                             aPropos))
        return e;

    groupe = GroupeOutils(c);
    if (!groupe)
        if (ai::Err e = SousMenu(c, ai::kToolPalettesMenuGroup, kGroupeOutils, &groupe))
            return e;
    // The item starts with the "hide" text and asks for updates, so that MetAJourItemFenetre can
    // fit the text to the panel's visibility.
    return c.s.sAIMenu->AddMenuItem(c.coque.Plugin, kTexteMasquerPanneau, groupe,
                                    kTexteMasquerPanneau, ai::kMenuItemWantsUpdateOption, fenetre);
}

ai::Err MetAJourItemFenetre(const Contexte& c, ai::MenuItemHandle fenetre) {
    return c.s.sAIMenu->SetItemText(fenetre, PanneauMontre(c) ? kTexteMasquerPanneau
                                                              : kTexteAfficherPanneau);
}

// A failed query returns its code here instead of counting as hidden, so the panel is not toggled
// from an unknown state.
ai::Err MontreCachePanneau(const Contexte& c) {
    bool montre = false;
    if (ai::Err e = c.s.sAIPanel->IsShown(c.coque.PanneauRef, &montre))
        return e;
    return c.s.sAIPanel->Show(c.coque.PanneauRef, !montre);
}

ai::Err CreationMenuPanneau(Contexte& c) {
    const ai::PanelFlyoutMenuSuite& menus = *c.s.sAIPanelFlyoutMenu;
    if (ai::Err e = menus.Create(&c.coque.MenuLocal))
        return e;
    for (const ItemMenu& item : kMenuPanneau) {
        const ai::Err e = item.texte ? menus.AppendItem(c.coque.MenuLocal, item.id, item.texte)
                                     : menus.AppendSeparator(c.coque.MenuLocal, item.id);
        if (e)
            return e;
    }
    // The items have to be appended before they can be disabled.
    ActiveItemsMenuPanneau(c, 1, kNombreItems, false);
    return ai::kNoErr;
}

// Both bounds are included; nothing happens when premier is greater than dernier.
void ActiveItemsMenuPanneau(const Contexte& c, ai::int32 premier, ai::int32 dernier, bool actif) {
    for (ai::int32 item = premier; item <= dernier; ++item)
        if (actif)
            c.s.sAIPanelFlyoutMenu->EnableItem(c.coque.MenuLocal, item);
        else
            c.s.sAIPanelFlyoutMenu->DisableItem(c.coque.MenuLocal, item);
}

void MenuPanneau(Contexte& c, ai::PanelRef panneau, ai::int32 item) {
    // The handle is taken again from the panel that sent the choice, because BasculeTaille changes
    // the item's text through it.
    c.s.sAIPanel->GetFlyoutMenu(panneau, &c.coque.MenuLocal);
    switch (item) {
    case kItemOptions:
    case kItemAide:
        BasculeTaille(c, panneau, item);
        break;
    case kItemFlechesPoints:
        BasculeFlechesPoints(c);
        break;
    case kItemCouleurs:
        OuvreDialogue(c, Dialogue::Couleurs);
        break;
    case kItemEditeurPointe:
        OuvreDialogue(c, Dialogue::EditeurPointe);
        break;
    case kItemEditeurForme:
        OuvreDialogue(c, Dialogue::EditeurForme);
        break;
    case kItemPreferences:
        OuvreDialogue(c, Dialogue::Preferences);
        break;
    default:
        break;
    }
}

void BasculeFlechesPoints(Contexte& c) {
    // Flipped first, because MontreFlechesOuPoints reads the new value to choose which family to
    // show.
    c.p.FlechesPoints = !c.p.FlechesPoints;
    PointesParDefaut(c, c.p.NumeroFleche);
    MontreFlechesOuPoints(c);
}

void MontreFlechesOuPoints(Contexte& c) {
    MontreFlechesOuPoints(c, c.p.FlagFlechePleinCreuxCreuse);
}

// `creuse` chooses between the solid and hollow arrow buttons, which share number 2, so only one
// of them is shown. The shorter overload passes the current setting; this one lets a caller impose
// another without changing c.p.
void MontreFlechesOuPoints(Contexte& c, bool creuse) {
    Controles& k = c.c;
    const bool fleches = c.p.FlechesPoints;
    for (ui::Control* b : {k.GFlElegant, k.GFlVecteur, k.GFlEditable})
        Montre(b, fleches);
    Montre(k.GFlPleine, fleches && !creuse);
    Montre(k.GFlCreuse, fleches && creuse);
    for (ui::Control* b : {k.GPtRondPlein, k.GPtRondVide, k.GPtTrait, k.GPtCroix})
        Montre(b, !fleches);

    // n indexes the tables of four below. Outside 0 … 3 the visibility is already up to date, but
    // the button states stay as they were. For example, n = 1 marks GFlVecteur among the arrows
    // and GPtRondVide among the points.
    const ai::int32 n = c.p.NumeroFleche;
    if (n < 0 || n > 3)
        return;
    if (fleches) {
        ui::Control* const choix[] = {k.GFlElegant, k.GFlVecteur,
                                      creuse ? k.GFlCreuse : k.GFlPleine, k.GFlEditable};
        // The family holds both number 2 buttons, so the hidden one is also set to state 1 and
        // does not reappear as chosen.
        Marque({k.GFlElegant, k.GFlVecteur, k.GFlPleine, k.GFlCreuse, k.GFlEditable}, choix[n]);
    } else {
        ui::Control* const choix[] = {k.GPtRondPlein, k.GPtRondVide, k.GPtTrait, k.GPtCroix};
        Marque({k.GPtRondPlein, k.GPtRondVide, k.GPtTrait, k.GPtCroix}, choix[n]);
    }
}

namespace {

// An editor runs modally with its X field's text selected.
void OuvreEditeur(Contexte& c, ui::Window* fenetre, ui::Control* champX) {
    if (!fenetre || !c.s.sUIWindow)
        return;
    // Selected before the modal run, which returns only once the dialog is closed.
    if (champX)
        champX->selectText();
    c.s.sUIWindow->runModal(*fenetre);
}

} // namespace

void OuvreDialogue(Contexte& c, Dialogue dialogue) {
    switch (dialogue) {
    case Dialogue::EditeurPointe:
        OuvreEditeur(c, c.c.GdialogueEDI, c.c.GediPositionX);
        break;
    case Dialogue::EditeurForme:
        OuvreEditeur(c, c.c.GdialogueFOR, c.c.GforPositionX);
        break;
    case Dialogue::Couleurs:
        // The controller's destructor resets this pointer to null, so without a panel the request
        // does nothing.
        if (c.coque.Controleur)
            c.coque.Controleur->COUouvre();
        break;
    case Dialogue::Preferences:
        if (c.coque.Controleur)
            c.coque.Controleur->PREouvre();
        break;
    case Dialogue::APropos:
        // In front, without a modal run: its OK only hides it.
        if (c.c.GdialogueABO)
            c.c.GdialogueABO->makeKeyAndOrderFront();
        break;
    default:
        break;
    }
}
