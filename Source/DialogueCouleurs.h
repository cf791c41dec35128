#pragma once
// What the colour dialog's controller, its drawn controls and its keyboard
// delegate share: the channels of each colour kind and their ranges, the
// provisional channel values of the edited target (ContourFondTexte), the
// lock's copies, and the redraws that follow a change. Everything works on
// the published handles of Contexte::c, null until the dialog is loaded.

#include "Source/Couleurs.h"

// The kind a channel belongs to.
constexpr ai::int32 TypeDuCanal(int canal) {
    return canal == kGris ? kTypeGris : canal <= kBleu ? kTypeRVB : kTypeCMJN;
}

// The edited target, 0 … 2.
int CibleEditee(const Parametres& p);

// A target's provisional value of a channel.
double& CanalProv(Parametres& p, int cible, int canal);
double CanalProv(const Parametres& p, int cible, int canal);

// The edited target's provisional kind.
ai::int32& TypeProv(Parametres& p, int cible);

// A channel value as its slider shows it: RGB truncated to whole numbers,
// the others as they are.
double ValeurAffichee(int canal, double valeur);

// The edited target's provisional channel := `valeur`, and the same channel
// of the two other targets while the lock is on.
void RangeCanalProv(Contexte& c, int canal, double valeur);

// Puts a provisional value into the channel's slider and field (the field
// in its row's format).
void AfficheCanal(Contexte& c, int canal, double valeur);

// The eight sliders and eight fields enabled or disabled together.
void ActiveReglages(Contexte& c, bool actif);

// The colour box, and the fill switch while the fill is edited.
void RedessineCaseCouleur(Contexte& c);

// After a channel changed: the sliders and gradients of the kind on show,
// the colour box and the angle views (drawn in the stroke colour).
void RedessineReglages(Contexte& c);

// The caption update: the percent signs and letters of the edited kind,
// the angle views (unless the text is edited), and the three captions in
// their targets' provisional colours (all in the stroke's while locked).
void AjusteCouleurLabels(Contexte& c);

// The tooltips of the second angle's field and view, by
// FlagFlechePleinCreuxCreuseProv (hollow or solid).
void BullesAngleDeux(Contexte& c);

// The tooltip texts of the second angle.
inline constexpr const char* kBulleAngleCreuse = "Angle de pointe de flèche creuse (de 0° à 90°).";
inline constexpr const char* kBulleAnglePleine = "Angle de pointe de flèche pleine (de 0° à 90°).";
