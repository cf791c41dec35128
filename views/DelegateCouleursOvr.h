#pragma once
// The keyboard delegate of the colour dialog's ten fields (the two angles
// and the eight channels): Tab and Shift-Tab walk the ring of the angles and
// the fields of the kind on show, the arrows step the value within the
// field's range and apply it as a slider move would (ChampsCouleurs.h).
// Every other command is left to the field.

#include "Source/Contexte.h"
#include "host/ui/Control.h"

class DelegateCouleursOvr final : public ui::TextCommandDelegate {
public:
    explicit DelegateCouleursOvr(Contexte& c) : c_(c) {}

    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Contexte& c_;
};
