#pragma once
// The keyboard delegate of the panel's number and text fields. Tab and
// Shift-Tab walk a fixed ring of fields that skips those that do not apply
// (the attach and angle fields but with oblique leaders; the variable part
// and the increment, or the free text, by the text kind); the arrow keys
// step the value of the field in place, Shift for a larger step, store it
// into its parameter at once and ask for the label in progress to be
// redrawn (all but the increment). Tab, Shift-Tab and the arrows are always
// reported as handled, also from a field outside the ring or without steps.

#include "Source/Contexte.h"
#include "host/ui/Control.h"

class DelegateTouchesOvr final : public ui::TextCommandDelegate {
public:
    explicit DelegateTouchesOvr(Contexte& c) : c_(c) {}

    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Contexte& c_;
};
