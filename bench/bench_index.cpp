// The split rule of the hit index's trees, chosen by measuring the three
// that Boost.Geometry offers on the index's own work: folding a few hundred
// changed boxes into a large tree one by one, searching it at the cursor,
// and packing a whole document's boxes at once (which needs no split rule,
// but whose trees the others are then updated from).

#include "platform/document/HitIndex.h"

#include <benchmark/benchmark.h>
#include <boost/iterator/function_output_iterator.hpp>

#include <cmath>

#include <random>
#include <vector>

namespace {

namespace bgi = boost::geometry::index;
using platform::HitIndex;

// The boxes of `count` small curved figures, one per 40-point cell.
std::vector<HitIndex::CurveEntry> Figures(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-8, 8);
    const int side = static_cast<int>(std::ceil(std::sqrt(double(count))));
    std::vector<HitIndex::CurveEntry> boxes;
    for (int i = 0; i < count; ++i) {
        const double h = (i % side) * 40.0 + 20, v = (i / side) * 40.0 + 20;
        for (int k = 1; k <= 4; ++k) {
            const double a = h + jitter(random), b = v + jitter(random);
            const double c = h + jitter(random), d = v + jitter(random);
            boxes.push_back(
                {HitIndex::Box({std::min(a, c), std::min(b, d)}, {std::max(a, c), std::max(b, d)}),
                 {platform::ArtId{std::uint64_t(i + 1)}, k}});
        }
    }
    return boxes;
}

constexpr int kFigures = 100000;

template <class Params> void BM_IndexFold(benchmark::State& state) {
    const std::vector<HitIndex::CurveEntry> all = Figures(kFigures, 3);
    const std::vector<HitIndex::CurveEntry> changed = Figures(75, 5); // 300 boxes
    bgi::rtree<HitIndex::CurveEntry, Params> tree(all);
    for (auto _ : state) {
        tree.insert(changed.begin(), changed.end());
        for (const HitIndex::CurveEntry& e : changed)
            tree.remove(e);
    }
    state.SetLabel("300 boxes in and out of 400 000");
}

template <class Params> void BM_IndexQuery(benchmark::State& state) {
    const std::vector<HitIndex::CurveEntry> all = Figures(kFigures, 3);
    // Built box by box, as a tree that folds changes in ends up.
    bgi::rtree<HitIndex::CurveEntry, Params> tree;
    for (const HitIndex::CurveEntry& e : all)
        tree.insert(e);
    std::mt19937 random(9);
    std::uniform_real_distribution<double> across(0, 12000);
    std::size_t found = 0;
    for (auto _ : state) {
        const double h = across(random), v = across(random);
        tree.query(bgi::intersects(HitIndex::Box({h - 4, v - 4}, {h + 4, v + 4})),
                   boost::make_function_output_iterator([&](const auto&) { ++found; }));
    }
    benchmark::DoNotOptimize(found);
}

void BM_IndexPack(benchmark::State& state) {
    const std::vector<HitIndex::CurveEntry> all = Figures(kFigures, 3);
    for (auto _ : state) {
        bgi::rtree<HitIndex::CurveEntry, HitIndex::Params> tree(all);
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetLabel("400 000 boxes");
}

BENCHMARK(BM_IndexFold<bgi::linear<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexFold<bgi::quadratic<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexFold<bgi::rstar<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexQuery<bgi::linear<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexQuery<bgi::quadratic<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexQuery<bgi::rstar<16>>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexPack)->Unit(benchmark::kMillisecond);

} // namespace
