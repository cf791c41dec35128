#pragma once
// The colour box of the colour dialog: the edited target's provisional
// colour in a white frame with a 40 % grey border, or a red diagonal when
// the fill is edited and frames are not filled.

#include "Source/Contexte.h"
#include "host/ui/View.h"

#include <initializer_list>
#include <utility>

class CaseCouleurOvr final : public ui::DrawnView {
public:
    explicit CaseCouleurOvr(Contexte& c) : c_(c) {}

    void attached(ui::View& view) override { vue_ = &view; }
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;

private:
    Contexte& c_;
    ui::View* vue_ = nullptr;
};

// The bounds in 40 % grey, inset by 1 in white: the frame of the dialog's
// colour box and fill switch.
void FondCaseCouleur(ui::Drawing& drawing, const ui::Rect& bornes);

// Segments stroked in opaque red, one subpath each.
void TraitsRouges(ui::Drawing& drawing,
                  std::initializer_list<std::pair<ui::Point, ui::Point>> traits, double alpha = 1);
