#include "Source/OvrettesTexte.h"

// The text step comes with the label text; until then a label has none.
ai::Err TraceTexte(Contexte&, ai::uint8) { return ai::kNoErr; }
