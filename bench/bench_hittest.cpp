// Hit testing at the cursor (kind 11, as hover detection asks) on documents
// of growing size. The drawing grows with its paths, one small figure per
// 40-point cell, so the art near the cursor stays the same and the cost
// should barely grow.

#include "platform/document/Document.h"
#include "tests/document/FakeMeasurer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using platform::ArtId;

void BM_HitTestAtCursor(benchmark::State& state) {
    const int paths = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(double(paths))));
    platform::testing::FakeMeasurer measurer;
    platform::Document doc(measurer);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-8, 8);
    for (int i = 0; i < paths; ++i) {
        float h = float(i % side) * 40 + 20, v = float(i / side) * 40 + 20;
        std::vector<ai::PathSegment> segments;
        for (int k = 0; k < 4; ++k) {
            ai::RealPoint p{h + jitter(random), v + jitter(random)};
            segments.push_back(
                {p, {p.h + jitter(random), p.v}, {p.h, p.v + jitter(random)}, false});
        }
        ArtId id = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
        doc.setSegments(id, std::move(segments));
        doc.setClosed(id, i % 2 == 0);
    }
    // Cursor positions over the 4 × 4 cells in the middle of the drawing.
    const float middle = float(side / 2) * 40;
    std::uniform_real_distribution<float> across(-80, 80);
    std::vector<ai::RealPoint> cursors;
    for (int i = 0; i < 1024; ++i)
        cursors.push_back({middle + across(random), middle + across(random)});
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        platform::HitResult r =
            doc.hitTest(ArtId::None, cursors[next++ % cursors.size()], 4, ai::kSegmentHitRequest);
        hits += r.type != ai::kNothingHit;
        benchmark::DoNotOptimize(r);
    }
    state.counters["hit%"] = 100.0 * hits / double(state.iterations());
}

BENCHMARK(BM_HitTestAtCursor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
