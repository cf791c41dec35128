#pragma once
// The annotator's feedback over the document view, in view pixels and
// without touching the artwork: a square on the hovered anchor, the hovered
// straight segment or the whole hovered curved path, and beside the cursor
// the text the next label will get.

#include "Source/Contexte.h"
#include "host/Messages.h"

#include <cstddef>

// The host's own preferences (null prefix) for its snapping colour, 0 … 1.
inline constexpr const char* kPrefSnapRouge = "snapomatic/Color/red";
inline constexpr const char* kPrefSnapVert = "snapomatic/Color/green";
inline constexpr const char* kPrefSnapBleu = "snapomatic/Color/blue";

// A preview text this long or longer, in Mac OS Roman characters, is not drawn.
inline constexpr std::size_t kLongueurTexteAnnoteMax = 255;

// A channel 0 … 1 in 16 bits, × 65535 and truncated; values outside the
// range (a hand-edited preference file) are brought into it.
ai::uint16 Canal16(double valeur);

// The current layer's colour; black when the host cannot give it.
ai::RGBColor16 CouleurCalque(const Contexte& c);

// The host's snapping colour from its preferences; a missing one is 0.
ai::RGBColor16 CouleurSnap(const Contexte& c);

// Asks the host to redraw the annotations over the whole document view.
ai::Err InvalideVue(const Contexte& c);

// "AI Draw": invalidates the whole view, whose code is the result; then,
// when the host shows snapping feedback for the message's view, draws the
// next label's text in the snap colour and, in the layer colour, the first
// of: the hovered anchor's square, the hovered straight segment, the
// hovered curved path.
ai::Err DessineAnnotations(const Contexte& c, const ai::AnnotatorMessage& message);

// "AI Invalidate": the area the host invalidated is invalidated for the
// annotations too.
ai::Err InvalideAnnotations(const Contexte& c, const ai::AnnotatorMessage& message);

// The document segment a–b, 2 pixels wide when it is horizontal or vertical
// in the view, 3 otherwise.
ai::Err TraceAnnoteSegment(const Contexte& c, const ai::AnnotatorMessage& message, ai::RealPoint a,
                           ai::RealPoint b, const ai::RGBColor16& couleur);

// Every curve of `chemin`, its closing curve too when it is closed, not filled.
ai::Err TraceAnnoteCourbeEntiereBezier(const Contexte& c, const ai::AnnotatorMessage& message,
                                       const ai::RGBColor16& couleur, ai::Real largeur,
                                       ai::ArtHandle chemin);

// The next label's text (the automatic text's three parts, or the free
// text), as Mac OS Roman keeps it, right of and above PosTexteAnno; a text
// of kLongueurTexteAnnoteMax characters or more is not drawn.
ai::Err TraceAnnoteTexteOvrette(const Contexte& c, const ai::AnnotatorMessage& message,
                                const ai::RGBColor16& couleur);
