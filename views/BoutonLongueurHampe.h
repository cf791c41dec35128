#pragma once
// The caption of the leader length field: a leader 3 units thick with its
// arrowhead. A click, with or without Command, only focuses the field.

#include "views/BoutonMotOvr.h"

class BoutonLongueurHampe final : public BoutonMotOvr {
public:
    explicit BoutonLongueurHampe(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneLongueurHampe) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override;
};
