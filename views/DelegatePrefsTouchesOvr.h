#pragma once
// The keyboard delegate of the preferences dialog's number fields and layer
// name: Tab and Shift-Tab walk thickness, arrowhead size, attach length,
// radius, margins, snapping distance, text size, offsets and layer name; the
// arrow keys step the field's provisional value (nothing in the layer name).

#include "Source/Contexte.h"
#include "host/ui/Control.h"

class DelegatePrefsTouchesOvr final : public ui::TextCommandDelegate {
public:
    explicit DelegatePrefsTouchesOvr(Contexte& c) : c_(c) {}

    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Contexte& c_;
};
