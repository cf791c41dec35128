#pragma once
// A small plug-in linked into the script tests, reached through the host's
// suites as the real one is. It registers the tool "Outil Essai", three menu
// items, three notifiers and the panel "PanneauEssai" with a fly-out menu and
// the controls of the interface file "Essai", and writes every message it
// receives to the host's log, so that each one is an `avertissement "…"`
// journal line:
//
//   Startup / Shutdown
//   AI Notify TYPE
//   AI Go TEXT                         a menu item
//   SELECTOR H V MODIFIERS TIME        a tool message ("AI Mouse Down 10 20 0x0200 1000")
//   volet N                            a fly-out item
//   action NAME SENDER "VALUE"         a control's action
//   touche OUTLET N                    a text command its delegate took (haut and bas)
//   vue OUTLET EVENT X Y MODIFIERS     an event of its drawn view
//   modal arrete / modal interrompu    how a modal run it started ended
//
// The menu item "Essai modal…" runs the window ESSdialogue modally; its OK
// button stops the run. "Poster une touche" posts a key press. Each cursor
// message fills the Info panel (h, v and the text `sur "essai"`); selecting
// the tool shows the pointing-hand cursor. Fly-out item 4 plays "Pop.aiff",
// item 5 opens an address.

#include "host/Messages.h"

#include <filesystem>

namespace script_test {

ai::Err PluginEssaiMain(const char* caller, const char* selector, void* message);

// Writes the interface file "Essai.json" the plug-in loads into `folder`.
void writeInterface(const std::filesystem::path& folder);

// The line a message of the plug-in makes in the journal.
std::string logged(const std::string& text);

} // namespace script_test
