#pragma once
// The label tool's cursor tracking: what lies under the cursor (an anchor,
// a straight or curved segment, a crossing of two paths, or a label's
// leader), the cursor that says so, and the Info panel's readout. The same
// message redraws the label in progress when the panel asked for it.

#include "Source/Contexte.h"
#include "host/Messages.h"

// The tool's information variables: the two coordinates and one line of text.
inline constexpr ai::int32 kVariablesInfos[] = {ai::kInfoDocumentH, ai::kInfoDocumentV,
                                                ai::kInfoText, ai::kInfoEndOfList};

// Tolerance of the second hit test, which looks for a crossing path, points.
inline constexpr ai::Real kToleranceIntersection = 1;

// "AI Track Cursor". A pending redraw (DoitRedessiner) redraws every leader
// of the label collecting tips with its text, and a finished label not at
// all; either way the message does nothing else and returns 0. Otherwise:
// the whole view is invalidated for the annotator, the Info panel filled,
// and the cursor chosen: Shift alone announces the next frame kind, Option
// alone the panel's toggle, and either alone clears CalculerFuturTexte; with
// neither or both, hover detection runs and picks the cursor. Returns the view
// invalidation's code, else hover detection's.
ai::Err SuiviCurseur(Contexte& c, const ai::ToolMessage& message);

// Hover detection at the message's cursor: clears the hover flags, then
// sets at most one of them from a hit test of kind 11 within
// DistanceMagnetisme. Returns the code of a host call that failed, else 0
// (a path without the leaders' tag is no failure).
ai::Err Survol(Contexte& c, const ai::ToolMessage& message);

// The Info panel: the hovered anchor (as the previous message found it) or
// the cursor, and a line saying what a press would do.
ai::Err AfficheInfos(const Contexte& c, const ai::ToolMessage& message, bool option, bool shift);

// The cursor for the hover flags, else for the frame kind when no label is
// in progress, else for the leader kind; null when none applies (an unknown
// kind, or the cursors not built yet).
const ui::Cursor* CurseurSurvol(const Contexte& c);
