#pragma once
// Keyboard modifiers as the host and the toolkit count them. On this
// platform Command is the Control key, Option is Alt and Control is the
// Meta (Super) key.

#include "host/ui/View.h"

#include <Qt>

namespace platform {

inline int modifierBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ControlModifier)
        bits |= ui::kCommandKey;
    if (modifiers & Qt::ShiftModifier)
        bits |= ui::kShiftKey;
    if (modifiers & Qt::AltModifier)
        bits |= ui::kOptionKey;
    if (modifiers & Qt::MetaModifier)
        bits |= ui::kControlKey;
    return bits;
}

} // namespace platform
