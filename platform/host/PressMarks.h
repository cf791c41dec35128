#pragma once
// The host's marks where a plug-in tool's presses took hold while what they
// made still has no shape: a label tool that collects several tips before
// drawing shows nothing of them, so the host shows each press point. The
// host reads only its own records and the document: the paths a press
// added, and the point of the last hit test it answered during the press
// (the tool's snapped point), else the cursor. A mark lasts while at least
// one of its press's paths exists and none of them has a segment: drawing
// the label, disposing of its art (giving it up) or undoing the press ends
// it. Nothing here is art: marks are neither saved nor exported.

#include "host/Types.h"
#include "platform/document/Document.h"

#include <cstdint>
#include <vector>

namespace platform {

struct PressMark {
    ai::RealPoint at; // document points
    Rgb color;        // the colour of the layer its paths are on
    friend bool operator==(const PressMark&, const PressMark&) = default;
};

class PressMarks {
public:
    // Before a plug-in tool's press: the ids given from here on are its art.
    void pressStarting(const Document& doc) { firstNew_ = doc.data().nextId; }
    // After it, taking hold at `at`: records the paths it added that have no
    // segment; a press that added none leaves no mark.
    void pressEnded(const Document& doc, ai::RealPoint at);
    // The marks shown now, oldest press first.
    std::vector<PressMark> marks(const Document& doc) const;
    // Another tool, another document.
    void clear() { presses_.clear(); }

private:
    struct Press {
        ai::RealPoint at;
        std::vector<ArtId> paths;
    };
    // A press's paths as the document has them now.
    enum class State { Gone, Pending, Drawn };
    static State state(const Document& doc, const Press& press);

    std::vector<Press> presses_;
    std::uint64_t firstNew_ = 0;
};

} // namespace platform
