#pragma once
// The caption of the leader angle field: an angle mark. It hears the mouse
// only while the label tool is current; a click, with or without Command,
// only focuses the field.

#include "views/BoutonMotOvr.h"

class BoutonAngleOvr final : public BoutonMotOvr {
public:
    explicit BoutonAngleOvr(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneAngleHampe) {}

protected:
    bool Ecoute() const override { return c_.coque.OutilSelectionne; }
    // Its foreground is a grey of 0.9 on a dark interface, 0.1 otherwise.
    EncresPicto Encres() const override;
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override;
};
