/*
 * Reads and changes the document's layers by handle. Each call runs inside guarded, fetches the
 * current document from the shared state, turns the handle into a LayerId and leaves the work to
 * Document. Layers are ordered by index from the top: 0 is above all others, and the layer count
 * is the place below the last.
 */
#include "platform/document/SuiteSet.h"

namespace platform {

ai::Err LayerSuiteImpl::CountLayers(ai::int32* count) const {
    // The right side of an assignment is evaluated first, so a missing document is reported ahead
    // of a bad output pointer. The other one-line getters here work the same way.
    return guarded([&] { out(count) = static_cast<ai::int32>(s_.doc().layerCount()); });
}

ai::Err LayerSuiteImpl::GetNthLayer(ai::int32 index, ai::LayerHandle* layer) const {
    return guarded([&] {
        const Document& doc = s_.doc();
        ai::LayerHandle& result = out(layer);
        // Tested before the cast, which would turn -1 into a huge index.
        if (index < 0)
            throw ai::Error(ai::kBadParameterErr);
        result = toHandle(doc.layerAt(static_cast<std::size_t>(index)).id);
    });
}

ai::Err LayerSuiteImpl::GetCurrentLayer(ai::LayerHandle* layer) const {
    return guarded([&] { out(layer) = toHandle(s_.doc().currentLayer()); });
}

ai::Err LayerSuiteImpl::SetCurrentLayer(ai::LayerHandle layer) const {
    return guarded([&] { s_.doc().setCurrentLayer(toLayerId(layer)); });
}

ai::Err LayerSuiteImpl::GetLayerByTitle(ai::LayerHandle* layer, const std::string& title) const {
    return guarded([&] {
        LayerId id = s_.doc().layerByTitle(title);
        // Written before the throw, so a failed search still overwrites the caller's variable,
        // with the handle of LayerId::None.
        out(layer) = toHandle(id);
        if (id == LayerId::None)
            throw ai::Error(ai::kNotFoundErr);
    });
}

ai::Err LayerSuiteImpl::InsertLayer(ai::LayerHandle base, ai::LayerOrder order,
                                    ai::LayerHandle* layer) const {
    return guarded([&] {
        Document& doc = s_.doc();
        // The output pointer is checked before newLayer runs, so a bad one fails without leaving a
        // new layer in the document.
        ai::LayerHandle& result = out(layer);
        std::size_t index = 0;
        // Inserting at an index pushes the layer there down. With base at index 2, Above gives 2
        // and Below gives 3. AboveAll and BelowAll don't look at base.
        switch (order) {
        case ai::LayerOrder::Above:
            index = doc.layerIndex(toLayerId(base));
            break;
        case ai::LayerOrder::Below:
            index = doc.layerIndex(toLayerId(base)) + 1;
            break;
        case ai::LayerOrder::AboveAll:
            index = 0;
            break;
        case ai::LayerOrder::BelowAll:
            index = doc.layerCount();
            break;
        default:
            throw ai::Error(ai::kBadParameterErr);
        }
        result = toHandle(doc.newLayer(index));
    });
}

ai::Err LayerSuiteImpl::DeleteLayer(ai::LayerHandle layer) const {
    return guarded([&] { s_.doc().deleteLayer(toLayerId(layer)); });
}

ai::Err LayerSuiteImpl::GetLayerTitle(ai::LayerHandle layer, std::string* title) const {
    return guarded([&] { out(title) = s_.doc().layer(toLayerId(layer)).title; });
}

ai::Err LayerSuiteImpl::SetLayerTitle(ai::LayerHandle layer, const std::string& title) const {
    return guarded([&] { s_.doc().setLayerTitle(toLayerId(layer), title); });
}

ai::Err LayerSuiteImpl::GetLayerVisible(ai::LayerHandle layer, bool* visible) const {
    return guarded([&] { out(visible) = s_.doc().layer(toLayerId(layer)).visible; });
}

ai::Err LayerSuiteImpl::SetLayerVisible(ai::LayerHandle layer, bool visible) const {
    return guarded([&] { s_.doc().setLayerVisible(toLayerId(layer), visible); });
}

ai::Err LayerSuiteImpl::GetLayerLocked(ai::LayerHandle layer, bool* locked) const {
    return guarded([&] { out(locked) = s_.doc().layer(toLayerId(layer)).locked; });
}

ai::Err LayerSuiteImpl::SetLayerLocked(ai::LayerHandle layer, bool locked) const {
    return guarded([&] { s_.doc().setLayerLocked(toLayerId(layer), locked); });
}

ai::Err LayerSuiteImpl::GetLayerEditable(ai::LayerHandle layer, bool* editable) const {
    return guarded([&] {
        const Layer& l = s_.doc().layer(toLayerId(layer));
        // The same rule Document::hitTestable applies to a layer: art in a layer that reads as not
        // editable can't be hit.
        out(editable) = l.visible && !l.locked;
    });
}

ai::Err LayerSuiteImpl::GetLayerColor(ai::LayerHandle layer, ai::Real* red, ai::Real* green,
                                      ai::Real* blue) const {
    return guarded([&] {
        const Layer& l = s_.doc().layer(toLayerId(layer));
        // All three pointers are checked before the first write, so a bad one leaves none of the
        // colour half written.
        ai::Real& r = out(red);
        ai::Real& g = out(green);
        ai::Real& b = out(blue);
        r = l.color.red;
        g = l.color.green;
        b = l.color.blue;
    });
}

ai::Err LayerSuiteImpl::SetLayerColor(ai::LayerHandle layer, ai::Real red, ai::Real green,
                                      ai::Real blue) const {
    return guarded([&] { s_.doc().setLayerColor(toLayerId(layer), {red, green, blue}); });
}

ai::Err LayerSuiteImpl::GetFirstArtOfLayer(ai::LayerHandle layer, ai::ArtHandle* layerGroup) const {
    // This is the handle of the layer's group itself, not of a child inside it.
    return guarded([&] { out(layerGroup) = toHandle(s_.doc().layer(toLayerId(layer)).group); });
}

} // namespace platform
