#pragma once
// Keyboard modifiers as the host and the toolkit count them. On this
// platform Command is the Control key and Shift is Shift; Option is Alt and
// Control the Meta (Super, "Windows") key, or the other way round for
// window managers that keep Alt-click for moving windows.

#include "host/ui/View.h"

#include <Qt>

namespace platform {

// The key that stands for Option; the other of Alt and Meta stands for Control.
enum class OptionKey { Alt, Meta };

inline int modifierBits(Qt::KeyboardModifiers modifiers, OptionKey option = OptionKey::Alt) {
    const bool meta = option == OptionKey::Meta;
    int bits = 0;
    if (modifiers & Qt::ControlModifier)
        bits |= ui::kCommandKey;
    if (modifiers & Qt::ShiftModifier)
        bits |= ui::kShiftKey;
    if (modifiers & Qt::AltModifier)
        bits |= meta ? ui::kControlKey : ui::kOptionKey;
    if (modifiers & Qt::MetaModifier)
        bits |= meta ? ui::kOptionKey : ui::kControlKey;
    return bits;
}

} // namespace platform
