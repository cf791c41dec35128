/*
 * Turns mouse gestures into selection changes and moves in a Document, and wraps the selection
 * commands so that a listener hears when the selection changed. A gesture runs press, drag,
 * release: press picks the Gesture and records the start, drag measures from it, and release
 * finishes a band and resets the state. Moves reach the document during the drag, while a band
 * selects only at release.
 */
#include "platform/edit/Editing.h"

#include "host/Messages.h"
#include "platform/edit/Selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

bool shift(ai::int32 modifiers) {
    return (modifiers & ai::kModifierShift) != 0;
}

// The drag from the press, along the nearest multiple of 45° with Shift.
ai::RealPoint constrained(ai::RealPoint d, bool shift) {
    if (!shift || (d.h == 0 && d.v == 0))
        return d;
    const double step = std::numbers::pi / 4;
    const double angle = std::round(std::atan2(double(d.v), double(d.h)) / step) * step;
    // Projects the drag onto the snapped direction: (10, 6) lies at about 31°, snaps to 45°, and
    // gives along = 11.3 and the result (8, 8).
    const double along = std::cos(angle) * d.h + std::sin(angle) * d.v;
    return {static_cast<ai::Real>(along * std::cos(angle)),
            static_cast<ai::Real>(along * std::sin(angle))};
}

} // namespace

Editing::Editing(Document& document, const FontCatalog& fonts,
                 std::function<void()> selectionChanged)
    : doc_(document), fonts_(fonts), selectionChanged_(std::move(selectionChanged)) {}

template <typename Action> bool Editing::tellingSelection(Action action) {
    // The revision is compared around the whole action, not per object, so an action that selects
    // several objects calls the listener at most once, after it is done.
    const std::uint64_t before = doc_.selectionRevision();
    const bool acted = action();
    if (doc_.selectionRevision() != before && selectionChanged_)
        selectionChanged_();
    return acted;
}

void Editing::press(ai::RealPoint at, ai::int32 modifiers, double tolerance) {
    start_ = cursor_ = at;
    moved_ = {0, 0};
    pressed_ = true;
    extend_ = shift(modifiers);
    tellingSelection([&] {
        const ArtId hit = artAt(doc_, at, tolerance);
        std::vector<ArtId> chosen = selection(doc_);
        const bool wasSelected = std::find(chosen.begin(), chosen.end(), hit) != chosen.end();
        if (hit == ArtId::None) {
            gesture_ = Gesture::Band;
            if (!extend_)
                chosen.clear();
        } else if (extend_ && wasSelected) {
            chosen.erase(std::find(chosen.begin(), chosen.end(), hit));
            // Art just taken out of the selection must not be dragged, so no gesture follows,
            // although pressed() stays true until the release.
            gesture_ = Gesture::None;
        } else {
            // A plain press on art already selected keeps the rest selected, so that a drag can
            // move it all together.
            if (!extend_ && !wasSelected)
                chosen.clear();
            if (!wasSelected)
                chosen.push_back(hit);
            gesture_ = Gesture::Move;
        }
        return setSelection(doc_, chosen);
    });
}

void Editing::drag(ai::RealPoint at, ai::int32 modifiers) {
    cursor_ = at;
    if (gesture_ != Gesture::Move)
        return;
    const ai::RealPoint to = constrained({at.h - start_.h, at.v - start_.v}, shift(modifiers));
    // moved_ is the total already applied, so only the difference is moved: with (8, 8) applied
    // and Shift now giving (10, 0), the step is (2, -8).
    const ai::RealPoint step{to.h - moved_.h, to.v - moved_.v};
    if (step.h == 0 && step.v == 0)
        return;
    if (moveSelection(doc_, step.h, step.v))
        moved_ = to;
}

void Editing::release(ai::RealPoint at, ai::int32 modifiers) {
    drag(at, modifiers);
    if (gesture_ == Gesture::Band) {
        const std::optional<ai::RealRect> rect = band();
        tellingSelection([&] {
            std::vector<ArtId> chosen = extend_ ? selection(doc_) : std::vector<ArtId>{};
            for (ArtId id : artIn(doc_, *rect))
                if (std::find(chosen.begin(), chosen.end(), id) == chosen.end())
                    chosen.push_back(id);
            return setSelection(doc_, chosen);
        });
    }
    gesture_ = Gesture::None;
    pressed_ = false;
}

std::optional<ai::RealRect> Editing::band() const {
    if (gesture_ != Gesture::Band)
        return std::nullopt;
    // Orders the two corners, whichever way the drag went; v grows upwards, so top takes the
    // larger value.
    return ai::RealRect{std::min(start_.h, cursor_.h), std::max(start_.v, cursor_.v),
                        std::max(start_.h, cursor_.h), std::min(start_.v, cursor_.v)};
}

bool Editing::selectAll() {
    return tellingSelection([&] { return setSelection(doc_, allSelectable(doc_)); });
}

bool Editing::deselectAll() {
    return tellingSelection([&] { return setSelection(doc_, {}); });
}

bool Editing::deleteSelection() {
    // Qualified because the bare name would find this member instead of the free function.
    return tellingSelection([&] { return platform::deleteSelection(doc_); });
}

bool Editing::duplicate() {
    return tellingSelection([&] { return duplicateSelection(doc_, kCopyOffset); });
}

bool Editing::nudge(ai::Real dh, ai::Real dv) {
    return moveSelection(doc_, dh, dv);
}

std::string Editing::copy() const {
    return selectionSvg(doc_, fonts_);
}

std::string Editing::cut() {
    // Copied while the art still exists; an empty result deletes nothing.
    std::string svg = copy();
    if (!svg.empty())
        deleteSelection();
    return svg;
}

Pasted Editing::paste(std::string_view svg) {
    Pasted pasted;
    tellingSelection([&] {
        pasted = pasteSvg(doc_, svg, fonts_, kCopyOffset);
        return pasted.refusal == PasteRefusal::None;
    });
    return pasted;
}

} // namespace platform
