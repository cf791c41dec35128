#pragma once
// "AI Layer Suite" 1012: the document's layers, front (index 0) to back.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

enum class LayerOrder : int16 {
    Above = 1,    // in front of the base layer
    Below = 2,    // behind the base layer
    AboveAll = 5, // frontmost (base ignored)
    BelowAll = 6, // backmost (base ignored)
};

struct LayerSuite {
    static constexpr const char* kName = "AI Layer Suite";
    static constexpr int32 kVersion = 1012;

    virtual Err CountLayers(int32* count) const = 0;
    // Index 0 is the frontmost layer; an index out of range gives kBadParameterErr.
    virtual Err GetNthLayer(int32 index, LayerHandle* layer) const = 0;
    virtual Err GetCurrentLayer(LayerHandle* layer) const = 0;
    virtual Err SetCurrentLayer(LayerHandle layer) const = 0;
    virtual Err GetLayerByTitle(LayerHandle* layer, const std::string& title) const = 0;
    // A new layer titled "Calque N" (N the next free number).
    virtual Err InsertLayer(LayerHandle base, LayerOrder order, LayerHandle* layer) const = 0;
    virtual Err DeleteLayer(LayerHandle layer) const = 0;

    virtual Err GetLayerTitle(LayerHandle layer, std::string* title) const = 0;
    virtual Err SetLayerTitle(LayerHandle layer, const std::string& title) const = 0;
    virtual Err GetLayerVisible(LayerHandle layer, bool* visible) const = 0;
    virtual Err SetLayerVisible(LayerHandle layer, bool visible) const = 0;
    virtual Err GetLayerLocked(LayerHandle layer, bool* locked) const = 0;
    virtual Err SetLayerLocked(LayerHandle layer, bool locked) const = 0;
    // Editable: visible and unlocked.
    virtual Err GetLayerEditable(LayerHandle layer, bool* editable) const = 0;
    // The layer's highlight colour, each channel 0 … 1.
    virtual Err GetLayerColor(LayerHandle layer, Real* red, Real* green, Real* blue) const = 0;
    virtual Err SetLayerColor(LayerHandle layer, Real red, Real green, Real blue) const = 0;
    // The layer's group; its children are the layer's art, front to back.
    virtual Err GetFirstArtOfLayer(LayerHandle layer, ArtHandle* layerGroup) const = 0;

protected:
    ~LayerSuite() = default;
};

} // namespace ai
