#pragma once
// The host's own editing: its selection tool and the Édition menu's
// commands, over the document's selection. The front ends (script player,
// desktop application) only forward the user's gestures and keys; each
// command that changes the document is one step of the undo history, as
// every action of the user is.
//
// The selection tool: a press on selectable art selects it (the art its
// layer holds), or with Shift adds it to the selection or takes it out; a
// drag from there moves the selection, with Shift along the nearest multiple
// of 45°. A press on nothing starts a rubber band, which at the release
// selects the art its rectangle meets (with Shift, adds it); without Shift
// the press first deselects everything.

#include "host/Types.h"
#include "platform/document/Document.h"
#include "platform/edit/Clipboard.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FontCatalog;

class Editing {
public:
    // `selectionChanged` is called after any command or gesture that changed
    // the selection (the host tells the plug-ins).
    Editing(Document& document, const FontCatalog& fonts, std::function<void()> selectionChanged);

    // --- The selection tool, cursor in document points; `tolerance` is how
    // near, in points, a click hits a path.
    void press(ai::RealPoint at, ai::int32 modifiers, double tolerance);
    void drag(ai::RealPoint at, ai::int32 modifiers);
    void release(ai::RealPoint at, ai::int32 modifiers);
    // The rubber band's rectangle while one is dragged.
    std::optional<ai::RealRect> band() const;
    // From a press to its release.
    bool pressed() const { return pressed_; }

    // --- Édition. Each returns false, changing nothing, when it has nothing
    // to act on (no selection, nothing to select or deselect).
    bool selectAll();
    bool deselectAll();
    bool deleteSelection();
    bool duplicate();
    // The arrow keys: 1 pt, with Shift 10 pt.
    bool nudge(ai::Real dh, ai::Real dv);
    // The selection as SVG for the clipboard (empty: nothing selected);
    // cut also deletes it.
    std::string copy() const;
    std::string cut();
    Pasted paste(std::string_view svg);

    // The clipboard of a host that has no system clipboard (scripts).
    std::string& ownClipboard() { return ownClipboard_; }

private:
    enum class Gesture { None, Move, Band };
    template <typename Action> bool tellingSelection(Action action);

    Document& doc_;
    const FontCatalog& fonts_;
    std::function<void()> selectionChanged_;
    Gesture gesture_ = Gesture::None;
    ai::RealPoint start_;
    ai::RealPoint moved_; // how far the selection has moved in this drag
    ai::RealPoint cursor_;
    bool extend_ = false;
    bool pressed_ = false;
    std::string ownClipboard_;
};

} // namespace platform
