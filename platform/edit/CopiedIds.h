#pragma once
// The XML ids of copied art. Art read from a file that the host keeps as
// markup (clones, gradient-filled shapes…) carries the ids of the elements
// it was read from, and refers to others by them (href="#id", url(#id)). A
// copy must not bring a second element of an id into the document, or those
// references would name two elements.

#include "platform/document/Document.h"

#include <vector>

namespace platform {

// Gives the elements of `copies` (art just copied into `doc`, with what it
// holds) ids that no other element of the document has, where theirs clash,
// and makes the references inside the copies follow; references to anything
// else keep pointing where they did. `from`: the page of the drawing they
// were copied from when it is another document. What they refer to among its
// definitions (gradients, clip paths, symbols…), and the document lacks, comes
// along into the document's definitions, renamed where its id is taken by
// something else; a definition the document already holds as it is serves.
void settleCopiedIds(Document& doc, const std::vector<ArtId>& copies, const Page* from);

} // namespace platform
