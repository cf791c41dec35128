#pragma once
// The ink of each painting operation a drawn view recorded, in order: the
// stroke colour of a stroke, the fill colour of a fill.

#include "platform/toolkit/RecordingDrawing.h"

#include <vector>

inline std::vector<ui::Color> EncresDuDessin(const platform::RecordingDrawing& d) {
    std::vector<ui::Color> encres;
    for (const platform::DrawOp& op : d.ops()) {
        if (op.kind == platform::DrawOp::Kind::Stroke)
            encres.push_back(op.state.stroke);
        if (op.kind == platform::DrawOp::Kind::Fill)
            encres.push_back(op.state.fill);
    }
    return encres;
}
