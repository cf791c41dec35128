#include "platform/host/PressMarks.h"

#include <algorithm>

namespace platform {

namespace {

// More than any label's tips: presses beyond it are long forgotten.
constexpr std::size_t kMaxPresses = 64;

} // namespace

PressMarks::State PressMarks::state(const Document& doc, const Press& press) {
    State s = State::Gone;
    for (ArtId id : press.paths) {
        const Art* art = doc.findArt(id);
        if (!art)
            continue;
        if (!art->path.segments.empty())
            return State::Drawn;
        s = State::Pending;
    }
    return s;
}

void PressMarks::pressEnded(const Document& doc, ai::RealPoint at) {
    // A drawn press stays drawn for the tool (an undo back to its empty
    // paths does not make it collect them again); a gone one may come back
    // with a redo.
    std::erase_if(presses_, [&](const Press& p) { return state(doc, p) == State::Drawn; });
    Press press{at, {}};
    for (std::uint64_t id = firstNew_; id < doc.data().nextId; ++id)
        if (const Art* art = doc.findArt(static_cast<ArtId>(id));
            art && art->type == ai::ArtType::Path && art->path.segments.empty())
            press.paths.push_back(static_cast<ArtId>(id));
    if (press.paths.empty())
        return;
    presses_.push_back(std::move(press));
    if (presses_.size() > kMaxPresses)
        presses_.erase(presses_.begin());
}

std::vector<PressMark> PressMarks::marks(const Document& doc) const {
    std::vector<PressMark> out;
    for (const Press& p : presses_) {
        if (state(doc, p) != State::Pending)
            continue;
        const auto shown =
            std::find_if(p.paths.begin(), p.paths.end(), [&](ArtId id) { return doc.exists(id); });
        const Layer* layer = doc.findLayer(doc.layerOf(*shown));
        out.push_back({p.at, layer ? layer->color : Rgb{}});
    }
    return out;
}

} // namespace platform
