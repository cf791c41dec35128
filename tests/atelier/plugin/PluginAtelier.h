#pragma once
// A small plug-in for the desktop application's tests and benchmark,
// reached through the host's suites as the real one is.
//
// It registers the tool "Outil Essai" (cursor tracking, the Info panel's
// h, v and text), the annotator "EssaiAnno", the Window-menu item "Essai
// modal…" and, once the host has started, the panel "PanneauEssai" with a
// fly-out menu and the controls of the interface file "AtelierEssai".
//
// Its labels: a press starts a group "Essai N" holding a leader from the
// pressed point, a frame and a text "N"; each drag moves the frame and the
// text to the cursor; the release finishes the label. The panel's stroke
// field (and its Up/Down keys, through the field's delegate) sets the
// stroke width and asks for a redraw with the key-press nudge; the tool
// then restyles the last label on the next cursor message, if the host
// still knows its art. "Dialogue…" (button or fly-out item 3) runs the
// window ESSdialogue modally; its OK takes the dialog's width, Annuler
// leaves it. Every action reaches the host's log as
// `action NAME "VALUE"`, a modal run's end as `modal fini`, and each tool
// message but the cursor's as `SELECTOR H V 0xMODS`.

#include "host/Messages.h"

#include <filesystem>
#include <string>

namespace atelier_test {

inline constexpr const char* kToolTitle = "Outil Essai";
inline constexpr const char* kPanelId = "PanneauEssai";

ai::Err PluginAtelierMain(const char* caller, const char* selector, void* message);

// Writes the interface file "AtelierEssai.json" the plug-in loads into `folder`.
void writeInterface(const std::filesystem::path& folder);

} // namespace atelier_test
