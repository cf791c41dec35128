#include "Source/RecuperationTraces.h"

ai::Err RecuperationTraces(Contexte&, ai::HitRef, const ai::ToolMessage&) {
    return ai::kNoErr;
}
