#pragma once
// The label tool's gestures: the press, the drag events while the button is
// held, and the release. Quick presses collect leader tips; the first drag
// event 0.1 s or more after a press, or a release more than 1 s after it,
// finishes the label, and every drag event redraws it. A press on a label's
// leader switches the gesture to modifying that label.

#include "Source/Contexte.h"
#include "host/Messages.h"

inline constexpr const char* kTitreOutil = "Outil Ovrettes";

// Drag events sooner than this after the press are ignored, seconds.
inline constexpr double kDelaiGlissement = 0.1;
// A release later than this after the press, without drag, is a long press.
inline constexpr double kDelaiAppuiLong = 1.0;

// The press: Option shows or hides the panel, Shift moves to the next frame
// kind; otherwise adds one leader tip at the hit point, creating the label's
// art at its first tip. A host error of the hit test ends the press with its
// code. A label holds at most 30 leaders: a further press adds no tip, and
// its drag or long release finishes the label with the leaders it has. A
// label collecting tips whose group is gone (the host's undo) is left: the
// press starts a new label.
ai::Err OutilAppui(Contexte& c, const ai::ToolMessage& message);

// A drag event: finishes the label and redraws every leader to the cursor
// (Shift: the first leader at the nearest multiple of 45°, Control: the attach on the
// other side, Option: the first tip at the middle of the segment pressed,
// Command: moves the text instead), and shows the first leader's length and
// angle in the panel; or moves the modified label's tip or common end.
ai::Err OutilGlisse(Contexte& c, const ai::ToolMessage& message);

// The label collecting tips is given up (another tool, the end of the
// session, a save, a Shift press, a press on another label): the art its
// presses made that no drawing pass drew is removed, the whole label when
// nothing of it was drawn, and the label is finished. Nothing when no label
// collects tips.
void AbandonneOvrette(Contexte& c);

// The release: a long press without drag gives the label the panel's leader
// length and angle and redraws it; a finished label then advances the
// automatic text. Returns the automatic text's result, or 0.
ai::Err OutilRelache(Contexte& c, const ai::ToolMessage& message);
