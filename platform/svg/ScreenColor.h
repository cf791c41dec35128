#pragma once
// How a host colour shows on screen: the one conversion the host uses to
// paint document colours (its view, saved SVG).

#include "host/Color.h"
#include "platform/document/Document.h"

namespace platform {

// Grey g shows 1 − g (1 is black); RGB as it is; CMYK as
// (1 − (c(1 − k) + k), …), in single precision as the plug-in's previews do.
// A colour of kind None has no screen colour: it gives black.
Rgb toScreenRgb(const ai::Color& color);

} // namespace platform
