#pragma once
// "AI Art Suite" 1016: the document's art tree — creating, disposing,
// walking, naming and measuring art.
//
// Every call on a handle the host no longer knows (the art was disposed, or
// its document closed) fails with kNoSuchObjectErr and changes nothing;
// ValidArt answers false for it.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

enum class ArtType : int16 {
    Unknown = 0,
    Group = 1,
    Path = 2,
    Text = 3,  // point text
    Layer = 4, // the invisible group that holds a layer's art
    // Paths drawn as one: holes stay holes. Its children are the subpaths
    // (paths), filled together by their fill rule.
    CompoundPath = 5,
    // Art the host keeps as the drawing gave it (clones, images, …) but does
    // not edit: it has bounds, no geometry to hit, and no children.
    Foreign = 6,
};

// Where new art goes relative to a "prep" art.
enum class PaintOrder : int16 {
    Above = 1,          // directly in front of prep, in prep's parent
    Below = 2,          // directly behind prep, in prep's parent
    InsideOnTop = 3,    // first (frontmost) child of the group prep
    InsideOnBottom = 4, // last (backmost) child of the group prep
    AboveAll = 5,       // frontmost in the current layer (prep ignored)
    BelowAll = 6,       // backmost in the current layer (prep ignored)
};

// User attribute bits of an art.
inline constexpr int32 kArtSelected = 0x0001;
inline constexpr int32 kArtLocked = 0x0002; // skipped by hit testing
inline constexpr int32 kArtHidden = 0x0004;

struct ArtSuite {
    static constexpr const char* kName = "AI Art Suite";
    static constexpr int32 kVersion = 1016;

    // Creates an empty group, an empty open path, or (through the text frame
    // suite) point text. A null prep with an Inside… order means the current
    // layer. Fails with kLockedErr when the target layer is locked or hidden,
    // kWrongTypeErr when an Inside… prep is not a group or layer.
    virtual Err NewArt(ArtType type, PaintOrder order, ArtHandle prep, ArtHandle* art) const = 0;
    // Removes the art and everything inside it; its handles become invalid.
    virtual Err DisposeArt(ArtHandle art) const = 0;

    virtual Err GetArtType(ArtHandle art, ArtType* type) const = 0;
    // Walking the tree; a missing relative gives a null handle and kNoErr.
    // The parent of a layer's top-level art is the layer's group.
    virtual Err GetArtParent(ArtHandle art, ArtHandle* parent) const = 0;
    virtual Err GetArtFirstChild(ArtHandle art, ArtHandle* child) const = 0;
    virtual Err GetArtSibling(ArtHandle art, ArtHandle* sibling) const = 0; // next behind
    virtual Err GetArtPriorSibling(ArtHandle art, ArtHandle* sibling) const = 0;
    virtual Err GetLayerOfArt(ArtHandle art, LayerHandle* layer) const = 0;

    // Geometric bounds (stroke not included): left, top, right, bottom, v upwards.
    virtual Err GetArtBounds(ArtHandle art, RealRect* bounds) const = 0;

    // True while the art exists in the document. With searchAllLayers false,
    // only the current layer is searched.
    virtual bool ValidArt(ArtHandle art, bool searchAllLayers) const = 0;

    // Names are UTF-8; an art never named has the empty name.
    virtual Err GetArtName(ArtHandle art, std::string* name) const = 0;
    virtual Err SetArtName(ArtHandle art, const std::string& name) const = 0;

    // User attributes: the bits of `mask` are set to those of `flags`.
    virtual Err GetArtUserAttr(ArtHandle art, int32 mask, int32* attr) const = 0;
    virtual Err SetArtUserAttr(ArtHandle art, int32 mask, int32 flags) const = 0;

protected:
    ~ArtSuite() = default;
};

} // namespace ai
