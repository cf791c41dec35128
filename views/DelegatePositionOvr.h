#pragma once
// The dialogs' window delegate: one class, made for each dialog with the
// dialog's frame record and OK button (the interface file names the six
// classes DelegatePositionOvrCouleurs … DelegatePositionOvrMod, and
// CreeDelegueFenetre makes the matching one).
//
// Each time its dialog becomes the main window, the dialog takes the frame
// of its record and its OK button becomes the default button, answering
// Return. The preferences dialog's delegate also records the dialog's moves
// while it is the main window (OkMovePrefs).

#include "Source/Contexte.h"
#include "host/ui/Window.h"

class DelegatePositionOvr final : public ui::WindowDelegate {
public:
    DelegatePositionOvr(Contexte& c, ui::Rect PositionsDialogues::*position,
                        ui::Control* Controles::*ok, bool suitLesDeplacements)
        : c_(c), position_(position), ok_(ok), suitLesDeplacements_(suitLesDeplacements) {}

    void windowDidBecomeMain(ui::Window& window) override;
    void windowDidResignMain(ui::Window& window) override;
    void windowDidMove(ui::Window& window) override;

private:
    Contexte& c_;
    ui::Rect PositionsDialogues::*position_;
    ui::Control* Controles::*ok_;
    bool suitLesDeplacements_;
};
