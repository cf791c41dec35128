// The art, path, path style, tag and transform suites.

#include "platform/document/SuiteSet.h"

#include <cstring>
#include <iterator>

namespace platform {

// Refuses new art whose destination, resolved as newArt() would resolve it, lies in a locked or
// hidden layer. An order and `prep` that name no valid place throw from targetLayer() before the
// layer is looked at.
void requireEditableTarget(const Document& doc, ai::PaintOrder order, ArtId prep) {
    const Layer& target = doc.layer(doc.targetLayer(order, prep));
    if (target.locked || !target.visible)
        throw ai::Error(ai::kLockedErr);
}

// --- Art

ai::Err ArtSuiteImpl::NewArt(ai::ArtType type, ai::PaintOrder order, ai::ArtHandle prep,
                             ai::ArtHandle* art) const {
    return guarded([&] {
        Document& doc = s_.doc();
        // Resolved before anything is made, so a null result pointer cannot leave behind art whose
        // handle nobody received.
        ai::ArtHandle& result = out(art);
        if (type != ai::ArtType::Group && type != ai::ArtType::Path)
            throw ai::Error(ai::kBadParameterErr);
        requireEditableTarget(doc, order, toArtId(prep));
        result = toHandle(doc.newArt(type, order, toArtId(prep)));
    });
}

ai::Err ArtSuiteImpl::DisposeArt(ai::ArtHandle art) const {
    // The art's whole subtree goes with it; a layer's own group is refused with kWrongTypeErr.
    return guarded([&] { s_.doc().dispose(toArtId(art)); });
}

ai::Err ArtSuiteImpl::GetArtType(ai::ArtHandle art, ai::ArtType* type) const {
    // The right side of an assignment runs first, so a bad handle is reported ahead of a null
    // result pointer, and a failure writes nothing. The one-line getters below that use out()
    // share this order.
    return guarded([&] { out(type) = s_.doc().art(toArtId(art)).type; });
}

ai::Err ArtSuiteImpl::GetArtParent(ai::ArtHandle art, ai::ArtHandle* parent) const {
    return guarded([&] { out(parent) = toHandle(s_.doc().parent(toArtId(art))); });
}

ai::Err ArtSuiteImpl::GetArtFirstChild(ai::ArtHandle art, ai::ArtHandle* child) const {
    return guarded([&] { out(child) = toHandle(s_.doc().firstChild(toArtId(art))); });
}

ai::Err ArtSuiteImpl::GetArtSibling(ai::ArtHandle art, ai::ArtHandle* sibling) const {
    return guarded([&] { out(sibling) = toHandle(s_.doc().nextSibling(toArtId(art))); });
}

ai::Err ArtSuiteImpl::GetArtPriorSibling(ai::ArtHandle art, ai::ArtHandle* sibling) const {
    return guarded([&] { out(sibling) = toHandle(s_.doc().priorSibling(toArtId(art))); });
}

ai::Err ArtSuiteImpl::GetLayerOfArt(ai::ArtHandle art, ai::LayerHandle* layer) const {
    return guarded([&] { out(layer) = toHandle(s_.doc().layerOf(toArtId(art))); });
}

ai::Err ArtSuiteImpl::GetArtBounds(ai::ArtHandle art, ai::RealRect* bounds) const {
    // Art without an extent, such as an empty group, gives a default RealRect and still succeeds.
    return guarded([&] { out(bounds) = s_.doc().bounds(toArtId(art)).value_or(ai::RealRect{}); });
}

bool ArtSuiteImpl::ValidArt(ai::ArtHandle art, bool searchAllLayers) const {
    // Not guarded, so it must not call what throws: without a document the answer is false, and
    // layerOf() runs only once exists() has said yes.
    const Document* doc = s_.document;
    ArtId id = toArtId(art);
    return doc && doc->exists(id) && (searchAllLayers || doc->layerOf(id) == doc->currentLayer());
}

ai::Err ArtSuiteImpl::GetArtName(ai::ArtHandle art, std::string* name) const {
    return guarded([&] { out(name) = s_.doc().art(toArtId(art)).name; });
}

ai::Err ArtSuiteImpl::SetArtName(ai::ArtHandle art, const std::string& name) const {
    return guarded([&] { s_.doc().setName(toArtId(art), name); });
}

ai::Err ArtSuiteImpl::GetArtUserAttr(ai::ArtHandle art, ai::int32 mask, ai::int32* attr) const {
    // Bits outside the mask read as 0.
    return guarded([&] { out(attr) = s_.doc().art(toArtId(art)).userAttr & mask; });
}

ai::Err ArtSuiteImpl::SetArtUserAttr(ai::ArtHandle art, ai::int32 mask, ai::int32 flags) const {
    return guarded([&] { s_.doc().setUserAttr(toArtId(art), mask, flags); });
}

// --- Paths

namespace {

// Fails, copying nothing, unless [first, first + count) lies within the path.
void requireRange(const PathData& path, ai::int16 first, ai::int16 count, const void* segments) {
    // The sign checks come first: first = -1 with count = 1 would otherwise wrap to a sum of 0 and
    // pass. With 5 segments, 3 and 2 reach exactly 5 and fit, 3 and 3 do not. An empty range at
    // the end is allowed and needs no pointer.
    if (first < 0 || count < 0 || std::size_t(first) + std::size_t(count) > path.segments.size() ||
        (count > 0 && !segments))
        throw ai::Error(ai::kBadParameterErr);
}

} // namespace

ai::Err PathSuiteImpl::GetPathSegmentCount(ai::ArtHandle path, ai::int16* count) const {
    return guarded(
        [&] { out(count) = static_cast<ai::int16>(s_.doc().path(toArtId(path)).segments.size()); });
}

ai::Err PathSuiteImpl::SetPathSegmentCount(ai::ArtHandle path, ai::int16 count) const {
    return guarded([&] {
        Document& doc = s_.doc();
        // A copy is resized and handed to setSegments(), which checks the limit, reindexes and
        // notifies.
        std::vector<ai::PathSegment> segments = doc.path(toArtId(path)).segments;
        if (count < 0)
            throw ai::Error(ai::kBadParameterErr);
        // Shrinking drops segments from the end; growing appends default ones.
        segments.resize(static_cast<std::size_t>(count));
        doc.setSegments(toArtId(path), std::move(segments));
    });
}

ai::Err PathSuiteImpl::GetPathSegments(ai::ArtHandle path, ai::int16 first, ai::int16 count,
                                       ai::PathSegment* segments) const {
    return guarded([&] {
        const PathData& data = s_.doc().path(toArtId(path));
        requireRange(data, first, count, segments);
        std::copy_n(data.segments.begin() + first, count, segments);
    });
}

ai::Err PathSuiteImpl::SetPathSegments(ai::ArtHandle path, ai::int16 first, ai::int16 count,
                                       const ai::PathSegment* segments) const {
    return guarded([&] {
        Document& doc = s_.doc();
        std::vector<ai::PathSegment> all = doc.path(toArtId(path)).segments;
        // The range here and the values in setSegments() are checked before the path is replaced,
        // so a refused call leaves it as it was.
        requireRange(doc.path(toArtId(path)), first, count, segments);
        std::copy_n(segments, count, all.begin() + first);
        doc.setSegments(toArtId(path), std::move(all));
    });
}

ai::Err PathSuiteImpl::GetPathClosed(ai::ArtHandle path, bool* closed) const {
    return guarded([&] { out(closed) = s_.doc().path(toArtId(path)).closed; });
}

ai::Err PathSuiteImpl::SetPathClosed(ai::ArtHandle path, bool closed) const {
    return guarded([&] { s_.doc().setClosed(toArtId(path), closed); });
}

ai::Err PathSuiteImpl::GetPathBezier(ai::ArtHandle path, ai::int16 segment,
                                     ai::RealBezier* bezier) const {
    // Bézier k runs from anchor k to anchor k+1; the document numbers a curve
    // by its end anchor, with 0 the closing curve.
    return guarded([&] {
        const PathData& p = s_.doc().path(toArtId(path));
        const int n = static_cast<int>(p.segments.size());
        // An open path of 4 anchors has curves 0 to 2, a closed one also curve 3, from the last
        // anchor to the first. An empty path gives a negative `last`, so every index is refused
        // before the modulo below could divide by zero.
        const int last = p.closed ? n - 1 : n - 2;
        if (segment < 0 || segment > last)
            throw ai::Error(ai::kBadParameterErr);
        // Index 2 of 4 anchors asks for document curve 3; index 3 wraps to 0, the closing one. A
        // closed path of one anchor gets this far with index 0 and is refused by curve().
        out(bezier) = s_.doc().curve(toArtId(path), (segment + 1) % n);
    });
}

// --- Path styles

ai::Err PathStyleSuiteImpl::GetPathStyle(ai::ArtHandle art, ai::PathStyle* style) const {
    return guarded([&] { out(style) = s_.doc().path(toArtId(art)).style; });
}

ai::Err PathStyleSuiteImpl::SetPathStyle(ai::ArtHandle art, const ai::PathStyle& style) const {
    return guarded([&] { s_.doc().setPathStyle(toArtId(art), style); });
}

ai::Err PathStyleSuiteImpl::GetCurrentPathStyle(ai::PathStyle* style) const {
    return guarded([&] { out(style) = s_.doc().currentPathStyle(); });
}

// --- Tags

namespace {

// The null checks must precede strcmp, and callers rely on them before using the name as a string.
void requireStringTag(const char* name, const char* type) {
    if (!name || !type || std::strcmp(type, ai::kTagString) != 0)
        throw ai::Error(ai::kBadParameterErr);
}

} // namespace

ai::Err TagSuiteImpl::SetTag(ai::ArtHandle art, const char* name, const char* type,
                             const std::string& value) const {
    return guarded([&] {
        Document& doc = s_.doc();
        // Looked up only for its throw: a bad handle is reported ahead of a bad name or type.
        doc.art(toArtId(art));
        requireStringTag(name, type);
        doc.setTag(toArtId(art), name, value);
    });
}

ai::Err TagSuiteImpl::GetTag(ai::ArtHandle art, const char* name, const char* type,
                             std::string* value) const {
    return guarded([&] {
        const Art& a = s_.doc().art(toArtId(art));
        requireStringTag(name, type);
        std::string& result = out(value);
        auto it = a.tags.find(name);
        // A tag that is not there answers kNotFoundErr and leaves `value` as it was.
        if (it == a.tags.end())
            throw ai::Error(ai::kNotFoundErr);
        result = it->second;
    });
}

ai::Err TagSuiteImpl::RemoveTag(ai::ArtHandle art, const char* name) const {
    return guarded([&] {
        Document& doc = s_.doc();
        doc.art(toArtId(art));
        if (!name)
            throw ai::Error(ai::kBadParameterErr);
        // Removing a tag the art does not have succeeds and changes nothing, unlike GetTag().
        doc.removeTag(toArtId(art), name);
    });
}

ai::Err TagSuiteImpl::CountTags(ai::ArtHandle art, ai::int32* count) const {
    return guarded(
        [&] { out(count) = static_cast<ai::int32>(s_.doc().art(toArtId(art)).tags.size()); });
}

ai::Err TagSuiteImpl::GetNthTag(ai::ArtHandle art, ai::int32 index, std::string* name) const {
    return guarded([&] {
        const auto& tags = s_.doc().art(toArtId(art)).tags;
        std::string& result = out(name);
        // The index is a place in the container's own order, so setting or removing a tag between
        // calls can shift the others.
        if (index < 0 || std::size_t(index) >= tags.size())
            throw ai::Error(ai::kBadParameterErr);
        result = std::next(tags.begin(), index)->first;
    });
}

// --- Transforms

ai::Err TransformArtSuiteImpl::TransformArt(ai::ArtHandle art, const ai::RealMatrix& matrix,
                                            ai::Real lineScale, ai::int32 flags) const {
    // Applies to the whole subtree, all or nothing: a coordinate that leaves single precision
    // gives kBadParameterErr and moves no art.
    return guarded([&] { s_.doc().transform(toArtId(art), matrix, lineScale, flags); });
}

} // namespace platform
