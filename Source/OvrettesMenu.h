#pragma once
// The plug-in's menus: its items in the host's About and Window menus, the
// panel's fly-out menu and what each of its items does, and the dialogs the
// menus open.

#include "Source/Contexte.h"

// Panel sizes the fly-out items 1 and 11 switch between.
inline constexpr ai::int32 kLargeurPanneau = 240;
inline constexpr ai::int32 kLargeurPanneauAide = 480;
inline constexpr ai::int32 kHauteurPanneau = 175;
inline constexpr ai::int32 kHauteurPanneauReduit = 110;

// Fly-out items (their numbers are the identifiers the host passes back).
inline constexpr ai::int32 kItemOptions = 1;
inline constexpr ai::int32 kItemFlechesPoints = 3;
inline constexpr ai::int32 kItemCouleurs = 5;
inline constexpr ai::int32 kItemEditeurPointe = 6;
inline constexpr ai::int32 kItemEditeurForme = 7;
inline constexpr ai::int32 kItemPreferences = 9;
inline constexpr ai::int32 kItemAide = 11;
inline constexpr ai::int32 kNombreItems = 11;

inline constexpr const char* kTexteMasquerOptions = "Masquer les options";
inline constexpr const char* kTexteAfficherOptions = "Afficher les options";
inline constexpr const char* kTexteMasquerAide = "Masquer l'aide";
inline constexpr const char* kTexteAfficherAide = "Afficher l'aide";

// Host menus.
inline constexpr const char* kGroupeAPropos = "À propos des Brenx-Outils…";
inline constexpr const char* kItemAPropos = "Brenx-Ovrettes…";
inline constexpr const char* kGroupeOutils = "Brenx-Outils";
inline constexpr const char* kTexteMasquerPanneau = "Masquer Brenx-Ovrettes";
inline constexpr const char* kTexteAfficherPanneau = "Afficher Brenx-Ovrettes";

// The about item under "À propos des Brenx-Outils…" in the host's About
// menu, and the panel's item under "Brenx-Outils" in its Tool Palettes
// menu; both groups are made when no sibling plug-in made them first. The
// first failing host call's code.
ai::Err AjouteMenus(const Contexte& c, ai::MenuItemHandle* aPropos, ai::MenuItemHandle* fenetre);

// The panel item's text for the panel's state: "Masquer Brenx-Ovrettes"
// while it is shown, else "Afficher Brenx-Ovrettes".
ai::Err MetAJourItemFenetre(const Contexte& c, ai::MenuItemHandle fenetre);

// Shows the panel when hidden, hides it when shown.
ai::Err MontreCachePanneau(const Contexte& c);

// MenuLocal with the eleven items in item order, every one disabled.
ai::Err CreationMenuPanneau(Contexte& c);

// Enables or disables the fly-out items `premier` … `dernier`.
void ActiveItemsMenuPanneau(const Contexte& c, ai::int32 premier, ai::int32 dernier, bool actif);

// What choosing fly-out item `item` of `panneau` does; items outside the
// menu and separators do nothing.
void MenuPanneau(Contexte& c, ai::PanelRef panneau, ai::int32 item);

// Arrowheads become points or the reverse: the end outline of NumeroFleche
// is rebuilt and the panel's end row shows the other family.
void BasculeFlechesPoints(Contexte& c);

// The panel's end row for FlechesPoints and NumeroFleche: the arrowhead
// buttons (with the filled or the hollow triangle) or the point buttons, the
// button of the current kind in state 0 and the others in state 1.
void MontreFlechesOuPoints(Contexte& c);
// The same with the solid or the hollow triangle by `creuse` instead of
// FlagFlechePleinCreuxCreuse (the colour dialog's choice before OK).
void MontreFlechesOuPoints(Contexte& c, bool creuse);

// The dialogs the menus and the tool's options open.
enum class Dialogue { APropos, Couleurs, EditeurPointe, EditeurForme, Preferences };

// Opens a dialog modally through the dialog controller; a dialog not yet
// built, or no controller, opens nothing.
void OuvreDialogue(Contexte& c, Dialogue dialogue);
