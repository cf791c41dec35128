#pragma once
// The panel's colour box (PANdessinCouleur), from the current colours, half
// transparent while the label tool is not current. Its tooltip follows the
// pointer while the tool is current; a Command-press on the right zone
// restores the default thickness.

#include "views/CaseCouleurDouble.h"

class CaseCouleurPanneau final : public CaseCouleurDouble {
public:
    explicit CaseCouleurPanneau(Contexte& c)
        : CaseCouleurDouble(c, &Controles::GzoneEpaisseur, false) {}

protected:
    bool Ecoute() const override { return c_.coque.OutilSelectionne; }
    double Alpha() const override { return Opacite(); }
    const char* BulleEpaisseur() const override;
    void AppuiEpaisseur(const ui::MouseEvent& event) override;
};
