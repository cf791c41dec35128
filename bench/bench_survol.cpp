// One cursor-tracking message of the label tool (two hit tests, the view
// invalidation, the Info panel and the cursor) on documents of growing size.
// Every cursor lies on a straight segment, so both hit tests run; the art
// near the cursor stays the same however large the drawing, so the cost
// should barely grow.

#include "bench/BancOutil.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_SuiviCurseur(benchmark::State& state) {
    banc::BancOutil banc;
    const int cote = banc.Remplir(static_cast<int>(state.range(0)));
    // The middles of the segments of the 4 × 4 cells at the drawing's centre.
    std::vector<ai::RealPoint> curseurs;
    const int milieu = cote / 2;
    for (int y = milieu - 2; y < milieu + 2; ++y)
        for (int x = milieu - 2; x < milieu + 2; ++x)
            curseurs.push_back({float(x) * banc::kCellule + 10, float(y) * banc::kCellule + 4});
    std::size_t suivant = 0;
    int segments = 0;
    for (auto _ : state) {
        banc.Survole(curseurs[suivant++ % curseurs.size()]);
        segments += banc.c.survol.SurSegment;
    }
    state.counters["segment%"] = 100.0 * segments / double(state.iterations());
}

BENCHMARK(BM_SuiviCurseur)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
