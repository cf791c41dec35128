/*
 * Declares the suite classes and SuiteSet, which holds one object of each beside the state they
 * share. The suites that work on a document keep a reference to one SuiteState, so a change of its
 * document pointer reaches them all at once, and a text range obtained from the text frame suite
 * can be used with the text range suite. Their methods are const yet can change the document and
 * the state, because constness doesn't pass through a reference. References given to callers are
 * numbers into the state's maps, not pointers to the entries.
 */
#pragma once
// The document suites' implementations, shared by their source files. Each
// suite is a thin layer over platform::Document: it turns handles into ids,
// checks the pointers it writes through, and turns a thrown ai::Error (or any
// other exception) into the call's result code.

#include "host/ArtSuite.h"
#include "host/DocumentViewSuite.h"
#include "host/HitTestSuite.h"
#include "host/LayerSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/RealBezierSuite.h"
#include "host/RealMathSuite.h"
#include "host/TagSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TextFrameSuite.h"
#include "host/TransformArtSuite.h"
#include "platform/core/SuiteCall.h"
#include "platform/document/Document.h"
#include "platform/document/HandleIds.h"

#include <optional>
#include <unordered_map>

namespace platform {

// What the suites keep besides the document: hit results and text ranges
// handed out and not yet released.
struct SuiteState {
    // Not owned: nothing here deletes it. It has to be reset before the document goes away, since
    // doc() can tell only null from not null.
    Document* document = nullptr;
    // Holds copies of results by reference number. An entry names its art by id, so it can outlast
    // that art.
    std::unordered_map<std::uint64_t, HitResult> hits;
    // Counts up and isn't wound back on release, so an old reference doesn't come to mean a newer
    // result. Starting at 1 keeps 0 from being handed out.
    std::uint64_t nextHit = 1;
    // Set by HitTest. After a miss it is the point that was asked about; after a hit on a curve it
    // is the nearest point on that curve, and after a hit on an anchor the anchor's position. A
    // test that throws leaves the former value in place.
    std::optional<ai::RealPoint> lastHitPoint; // of the last hit test answered
    // A range is kept as the id of its text art alone, with no start or end, so an entry stands
    // for the whole text.
    std::unordered_map<std::uint64_t, ArtId> ranges;
    // Counts apart from nextHit, so a hit and a range can share a number; the handle's type tells
    // which map it belongs to.
    std::uint64_t nextRange = 1;

    // The current document; kNoSuchObjectErr when there is none.
    Document& doc() const {
        // The throw is meant to be caught by guarded, so doc() should be called inside it. Methods
        // that return no result code, such as the hit getters, do without the document.
        if (!document)
            throw ai::Error(ai::kNoSuchObjectErr);
        return *document;
    }
};

// Fails with kLockedErr when art placed by (order, prep) would land in a
// locked or hidden layer.
void requireEditableTarget(const Document& doc, ai::PaintOrder order, ArtId prep);

// Gives a suite implementation the shared state.
class UsesState {
public:
    // Stores the reference only, so the state must outlive the suite.
    explicit UsesState(SuiteState& state) : s_(state) {}

protected:
    // A reference rather than a copy, so that what one suite records is visible to the others. It
    // also rules out assigning one suite to another.
    SuiteState& s_;
};

// The pattern for the suites below: the public base is the interface callers see, the private one
// keeps the state out of their reach, and the inherited constructor lets SuiteSet build the suite
// straight from the state.
class ArtSuiteImpl final : public ai::ArtSuite, private UsesState {
public:
    using UsesState::UsesState;
    // The order and prep together say where the new art lands; requireEditableTarget judges the
    // same pair.
    ai::Err NewArt(ai::ArtType type, ai::PaintOrder order, ai::ArtHandle prep,
                   ai::ArtHandle* art) const override;
    ai::Err DisposeArt(ai::ArtHandle art) const override;
    ai::Err GetArtType(ai::ArtHandle art, ai::ArtType* type) const override;
    ai::Err GetArtParent(ai::ArtHandle art, ai::ArtHandle* parent) const override;
    ai::Err GetArtFirstChild(ai::ArtHandle art, ai::ArtHandle* child) const override;
    ai::Err GetArtSibling(ai::ArtHandle art, ai::ArtHandle* sibling) const override;
    ai::Err GetArtPriorSibling(ai::ArtHandle art, ai::ArtHandle* sibling) const override;
    ai::Err GetLayerOfArt(ai::ArtHandle art, ai::LayerHandle* layer) const override;
    ai::Err GetArtBounds(ai::ArtHandle art, ai::RealRect* bounds) const override;
    bool ValidArt(ai::ArtHandle art, bool searchAllLayers) const override;
    ai::Err GetArtName(ai::ArtHandle art, std::string* name) const override;
    ai::Err SetArtName(ai::ArtHandle art, const std::string& name) const override;
    ai::Err GetArtUserAttr(ai::ArtHandle art, ai::int32 mask, ai::int32* attr) const override;
    ai::Err SetArtUserAttr(ai::ArtHandle art, ai::int32 mask, ai::int32 flags) const override;
};

class PathSuiteImpl final : public ai::PathSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err GetPathSegmentCount(ai::ArtHandle path, ai::int16* count) const override;
    ai::Err SetPathSegmentCount(ai::ArtHandle path, ai::int16 count) const override;
    ai::Err GetPathSegments(ai::ArtHandle path, ai::int16 first, ai::int16 count,
                            ai::PathSegment* segments) const override;
    ai::Err SetPathSegments(ai::ArtHandle path, ai::int16 first, ai::int16 count,
                            const ai::PathSegment* segments) const override;
    ai::Err GetPathClosed(ai::ArtHandle path, bool* closed) const override;
    ai::Err SetPathClosed(ai::ArtHandle path, bool closed) const override;
    ai::Err GetPathBezier(ai::ArtHandle path, ai::int16 segment,
                          ai::RealBezier* bezier) const override;
};

class PathStyleSuiteImpl final : public ai::PathStyleSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err GetPathStyle(ai::ArtHandle art, ai::PathStyle* style) const override;
    ai::Err SetPathStyle(ai::ArtHandle art, const ai::PathStyle& style) const override;
    ai::Err GetCurrentPathStyle(ai::PathStyle* style) const override;
};

class LayerSuiteImpl final : public ai::LayerSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err CountLayers(ai::int32* count) const override;
    ai::Err GetNthLayer(ai::int32 index, ai::LayerHandle* layer) const override;
    ai::Err GetCurrentLayer(ai::LayerHandle* layer) const override;
    ai::Err SetCurrentLayer(ai::LayerHandle layer) const override;
    // The output comes before the input here, unlike in the other getters of this class.
    ai::Err GetLayerByTitle(ai::LayerHandle* layer, const std::string& title) const override;
    ai::Err InsertLayer(ai::LayerHandle base, ai::LayerOrder order,
                        ai::LayerHandle* layer) const override;
    ai::Err DeleteLayer(ai::LayerHandle layer) const override;
    ai::Err GetLayerTitle(ai::LayerHandle layer, std::string* title) const override;
    ai::Err SetLayerTitle(ai::LayerHandle layer, const std::string& title) const override;
    ai::Err GetLayerVisible(ai::LayerHandle layer, bool* visible) const override;
    ai::Err SetLayerVisible(ai::LayerHandle layer, bool visible) const override;
    ai::Err GetLayerLocked(ai::LayerHandle layer, bool* locked) const override;
    ai::Err SetLayerLocked(ai::LayerHandle layer, bool locked) const override;
    ai::Err GetLayerEditable(ai::LayerHandle layer, bool* editable) const override;
    ai::Err GetLayerColor(ai::LayerHandle layer, ai::Real* red, ai::Real* green,
                          ai::Real* blue) const override;
    ai::Err SetLayerColor(ai::LayerHandle layer, ai::Real red, ai::Real green,
                          ai::Real blue) const override;
    ai::Err GetFirstArtOfLayer(ai::LayerHandle layer, ai::ArtHandle* layerGroup) const override;
};

class TagSuiteImpl final : public ai::TagSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err SetTag(ai::ArtHandle art, const char* name, const char* type,
                   const std::string& value) const override;
    ai::Err GetTag(ai::ArtHandle art, const char* name, const char* type,
                   std::string* value) const override;
    ai::Err RemoveTag(ai::ArtHandle art, const char* name) const override;
    ai::Err CountTags(ai::ArtHandle art, ai::int32* count) const override;
    ai::Err GetNthTag(ai::ArtHandle art, ai::int32 index, std::string* name) const override;
};

class TransformArtSuiteImpl final : public ai::TransformArtSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err TransformArt(ai::ArtHandle art, const ai::RealMatrix& matrix, ai::Real lineScale,
                         ai::int32 flags) const override;
};

class HitTestSuiteImpl final : public ai::HitTestSuite, private UsesState {
public:
    using UsesState::UsesState;
    // Accepts kAllHitRequest and kSegmentHitRequest; any other request is a bad parameter. The
    // second leaves out fills and text but still reports anchors. An art that maps to ArtId::None
    // searches the whole document, any other limits the search to itself and what lies inside it.
    // A negative or non-finite tolerance counts as a miss, not an error.
    ai::Err HitTest(ai::ArtHandle art, const ai::RealPoint& point, ai::Real tolerance,
                    ai::int32 request, ai::HitRef* hit) const override;
    // Releasing a reference twice does nothing the second time, since erasing an absent key has no
    // effect.
    void ReleaseHitRef(ai::HitRef hit) const override;
    bool IsHit(ai::HitRef hit) const override;
    ai::int32 GetHitType(ai::HitRef hit) const override;
    // For a compound path this is the subpath that was found, not the compound. The art may have
    // been deleted since the test, so check it before use.
    ai::ArtHandle GetHitArt(ai::HitRef hit) const override;
    // The anchor's own position for an anchor hit and the nearest point of the curve for a segment
    // hit; for fills, text and misses, the point that was asked about.
    ai::RealPoint GetHitPoint(ai::HitRef hit) const override;
    // For an anchor hit, the anchor's index. For a segment hit, the index of the anchor where the
    // curve ends: in a closed path of four segments, 2 is the curve from anchor 1 to anchor 2, and
    // 0 is the closing curve from anchor 3 to anchor 0. Fill and text hits give 0, so read the
    // type first.
    ai::int16 GetHitSegment(ai::HitRef hit) const override;
    // The position along the curve for a segment hit; 0 for anchors, fills and text.
    ai::Real GetHitParameter(ai::HitRef hit) const override;

private:
    // Returns a copy because an unknown reference has no stored entry to refer to; the empty
    // result is made on the spot.
    HitResult result(ai::HitRef hit) const;
};

class DocumentViewSuiteImpl final : public ai::DocumentViewSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err GetDocumentViewBounds(ai::DocumentView view, ai::RealRect* bounds) const override;
    ai::Err ArtworkPointToViewPoint(ai::DocumentView view, const ai::RealPoint& artwork,
                                    ai::Point* viewPoint) const override;
    ai::Err ViewPointToArtworkPoint(ai::DocumentView view, const ai::Point& viewPoint,
                                    ai::RealPoint* artwork) const override;
    ai::Err ArtworkRectToViewRect(ai::DocumentView view, const ai::RealRect& artwork,
                                  ai::Rect* viewRect) const override;
    ai::Err ViewRectToArtworkRect(ai::DocumentView view, const ai::Rect& viewRect,
                                  ai::RealRect* artwork) const override;
    ai::Err GetDocumentViewZoom(ai::DocumentView view, ai::Real* zoom) const override;
    ai::Err SetDocumentViewZoom(ai::DocumentView view, ai::Real zoom) const override;
    ai::Err GetDocumentViewCenter(ai::DocumentView view, ai::RealPoint* center) const override;
    ai::Err SetDocumentViewCenter(ai::DocumentView view,
                                  const ai::RealPoint& center) const override;

private:
    // Returns a non-const reference so that const methods can change the view through it.
    View& viewOf(ai::DocumentView view) const;
};

class TextFrameSuiteImpl final : public ai::TextFrameSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err NewPointText(ai::PaintOrder order, ai::ArtHandle prep, ai::TextOrientation orientation,
                         const ai::RealPoint& anchor, ai::ArtHandle* text) const override;
    // The range stays in the shared state until it is released through the text range suite, so
    // each one obtained needs its own Release.
    ai::Err GetTextRange(ai::ArtHandle text, ai::TextRangeRef* range) const override;
    ai::Err GetPointTextAnchor(ai::ArtHandle text, ai::RealPoint* anchor) const override;
};

class TextRangeSuiteImpl final : public ai::TextRangeSuite, private UsesState {
public:
    using UsesState::UsesState;
    // Returns nothing, so a caller can't learn from it whether the range was still known.
    void Release(ai::TextRangeRef range) const override;
    ai::Err GetContents(ai::TextRangeRef range, std::string* utf8) const override;
    ai::Err Remove(ai::TextRangeRef range) const override;
    ai::Err InsertAfter(ai::TextRangeRef range, const std::string& utf8) const override;
    ai::Err SetLocalCharFeatures(ai::TextRangeRef range,
                                 const ai::CharFeatures& features) const override;
    ai::Err SetLocalParaFeatures(ai::TextRangeRef range,
                                 const ai::ParaFeatures& features) const override;
    ai::Err GetCharFeatures(ai::TextRangeRef range, ai::CharFeatures* features) const override;
    ai::Err GetParaFeatures(ai::TextRangeRef range, ai::ParaFeatures* features) const override;

private:
    // The text art of the range; kNoSuchObjectErr for a released range or one
    // whose text is gone.
    ArtId textOf(ai::TextRangeRef range) const;
};

class TextPaintSuiteImpl final : public ai::TextPaintSuite, private UsesState {
public:
    using UsesState::UsesState;
    ai::Err ColorToTextPaint(const ai::Color& color, ai::TextPaint* paint) const override;
};

// The arithmetic suites need no document.
class RealMathSuiteImpl final : public ai::RealMathSuite {
public:
    ai::Real DegreeToRadian(ai::Real degree) const override;
    ai::Real RadianToDegree(ai::Real radian) const override;
    // Angles are in radians here and in the calls below; DegreeToRadian converts first where a
    // caller has degrees.
    ai::Real RealSin(ai::Real a) const override;
    ai::Real RealCos(ai::Real a) const override;
    ai::Real RealAtan(ai::Real y, ai::Real x) const override;
    ai::Real AlignToMultiple(ai::Real value, ai::Real multiple, bool ceiling) const override;
    ai::Real PointLength(const ai::RealPoint& a, const ai::RealPoint& b) const override;
    ai::Real PointAngle(const ai::RealPoint& a, const ai::RealPoint& b) const override;
    // This and the other void calls of the class have no result code to give, so a null output
    // pointer makes them do nothing.
    void PointPolar(ai::Real length, ai::Real angle, ai::RealPoint* result) const override;
    void AddPoints(const ai::RealPoint& a, const ai::RealPoint& b,
                   ai::RealPoint* result) const override;
    void SubtractPoints(const ai::RealPoint& a, const ai::RealPoint& b,
                        ai::RealPoint* result) const override;
    void SetMatrixIdentity(ai::RealMatrix* m) const override;
    void SetMatrixTranslate(ai::RealMatrix* m, ai::Real tx, ai::Real ty) const override;
    void SetMatrixScale(ai::RealMatrix* m, ai::Real sh, ai::Real sv) const override;
    void SetMatrixRotate(ai::RealMatrix* m, ai::Real angle) const override;
    void ConcatMatrixTranslate(ai::RealMatrix* m, ai::Real tx, ai::Real ty) const override;
    void ConcatMatrixScale(ai::RealMatrix* m, ai::Real sh, ai::Real sv) const override;
    void ConcatMatrixRotate(ai::RealMatrix* m, ai::Real angle) const override;
    void ConcatMatrix(const ai::RealMatrix& a, const ai::RealMatrix& b,
                      ai::RealMatrix* result) const override;
    void TransformPoint(const ai::RealMatrix& m, const ai::RealPoint& p,
                        ai::RealPoint* result) const override;
};

// Forwards to the bezier helpers, which the document's hit test uses too, and keeps no state.
class RealBezierSuiteImpl final : public ai::RealBezierSuite {
public:
    void Evaluate(const ai::RealBezier& b, ai::Real t, ai::RealPoint* p) const override;
    void Divide(const ai::RealBezier& b, ai::Real t, ai::RealBezier* before,
                ai::RealBezier* after) const override;
    ai::Real Length(const ai::RealBezier& b) const override;
};

// The suites refer to the state beside them. A memberwise copy would have its suites still bound
// to the original's state, so share a SuiteSet by reference or pointer.
struct SuiteSet {
    // Has to stay ahead of the suites: members are built in the order declared and destroyed in
    // reverse, so the state exists for as long as anything refers to it. Its document starts out
    // null, and until one is set, calls that need it fail with kNoSuchObjectErr.
    SuiteState state;
    ArtSuiteImpl art{state};
    PathSuiteImpl path{state};
    PathStyleSuiteImpl pathStyle{state};
    LayerSuiteImpl layer{state};
    TagSuiteImpl tag{state};
    TransformArtSuiteImpl transformArt{state};
    HitTestSuiteImpl hitTest{state};
    DocumentViewSuiteImpl documentView{state};
    TextFrameSuiteImpl textFrame{state};
    TextRangeSuiteImpl textRange{state};
    TextPaintSuiteImpl textPaint{state};
    // These last two take no state and work with no document open.
    RealMathSuiteImpl realMath;
    RealBezierSuiteImpl realBezier;
};

} // namespace platform
