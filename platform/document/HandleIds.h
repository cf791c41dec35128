#pragma once
// The opaque handles the suites give out are the document's ids, cast to the
// handle's pointer type; the host never follows them, it looks them up.

#include "host/Handles.h"
#include "platform/document/Document.h"

#include <cstdint>

namespace platform {

template <class Handle> Handle handleOf(std::uint64_t id) {
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(id));
}
template <class Handle> std::uint64_t idOf(Handle handle) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
}

inline ai::ArtHandle toHandle(ArtId id) {
    return handleOf<ai::ArtHandle>(static_cast<std::uint64_t>(id));
}
inline ai::LayerHandle toHandle(LayerId id) {
    return handleOf<ai::LayerHandle>(static_cast<std::uint64_t>(id));
}
inline ArtId toArtId(ai::ArtHandle handle) {
    return ArtId{idOf(handle)};
}
inline LayerId toLayerId(ai::LayerHandle handle) {
    return LayerId{idOf(handle)};
}

// Host and text-engine fonts are the font list index plus one, so that no
// font is the null handle.
inline ai::FontKey fontKeyOf(int fontIndex) {
    return handleOf<ai::FontKey>(static_cast<std::uint64_t>(fontIndex) + 1);
}

} // namespace platform
