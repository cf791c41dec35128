#pragma once
// Where each dialog of the panel reopens: one frame per dialog, kept in
// memory for the life of the plug-in, starting from defaults computed from
// the main screen when the panel is created.

#include "host/Types.h"
#include "host/ui/Geometry.h"

struct Contexte;
namespace ui {
class Window;
}

struct PositionsDialogues {
    ui::Rect PositionDialogueCouleurs;
    ui::Rect PositionDialoguePrefs;
    ui::Rect PositionDialogueEdi;
    ui::Rect PositionDialogueFor;
    ui::Rect PositionDialogueAbo;
    ui::Rect PositionDialogueMod;
    bool OkMovePrefs = false; // the preferences dialog is main: its moves are kept
};

// Every dialog centred horizontally on a screen of the size of `ecran`, its
// free height split two thirds below and one third above. The colour
// dialog's height follows the stroke's colour kind (213 grey, 251 RGB, 271
// CMYK); another kind leaves its frame as it was. Clears OkMovePrefs.
void CalculePositionsDefaut(PositionsDialogues& p, const ui::Rect& ecran,
                            ai::int32 typeCouleurContours);

// How every dialog's OK and Cancel end: the window's frame kept in its
// record `position`, the window hidden, the host application brought to the
// front and the modal run, if one runs, ended.
void FermeDialogue(Contexte& c, ui::Window* fenetre, ui::Rect& position);
