#pragma once
// The caption of the attach length field: a small leader with its
// arrowhead in the current leader direction and the attach line drawn 3
// units thick. Command-click puts LongueurAttacheDefaut (millimetres) into
// the field; the tool takes the current value from the field at its next
// press.

#include "views/BoutonMotOvr.h"

// The pictogram for the leader kind `typeHampes` (0 oblique, 1 horizontal,
// 2 vertical; nothing for another), which the preferences dialog's caption
// shares.
void PictoAttache(ui::Drawing& drawing, const EncresPicto& encres, ai::int32 typeHampes);

class BoutonLongueurAttache final : public BoutonMotOvr {
public:
    explicit BoutonLongueurAttache(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneAttache) {}

protected:
    void Restaure() override;
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoAttache(drawing, encres, c_.p.TypeHampes);
    }
};
