// One drawing pass over the leaders of a label, on an empty document and on
// a document of many paths, where each rewritten leader updates a large
// hit-test index.

#include "Source/OvrettesTraces.h"
#include "bench/BancOutil.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Builds its document in the constructor: first the unrelated paths, then one path per leader, so
// AboveAll puts the leaders in front of those paths.
struct Banc : banc::BancOutil {
    Banc(int autresChemins, int hampes) {
        for (int i = 0; i < autresChemins; ++i) {
            ai::ArtHandle art = nullptr;
            c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &art);
            // Lays the paths on a grid 300 wide, 10 apart: i = 301 lands at (10, 10), and 10000
            // paths fill rows 0 to 33.
            const ai::Real x = static_cast<ai::Real>((i % 300) * 10);
            const ai::Real y = static_cast<ai::Real>((i / 300) * 10);
            ai::PathSegment segs[2] = {{{x, y}, {x, y}, {x, y}, true},
                                       {{x + 8, y + 3}, {x + 8, y + 3}, {x + 8, y + 3}, true}};
            c.s.sAIPath->SetPathSegmentCount(art, 2);
            c.s.sAIPath->SetPathSegments(art, 0, 2, segs);
        }
        c.p.Zoom = 150;
        c.p.DebutTraitSegment = {2, 0};
        c.p.Epaisseur = 1;
        c.p.LongueurAttache = 28;
        c.g.NombrePointesMultiples = static_cast<ai::int8>(hampes);
        c.g.PositionCurseur = {500, 500};
        for (int i = 0; i < hampes; ++i) {
            // Leader 0 starts at (100, 80) and leader 29 at (477, 283), all left of and below the
            // cursor, so no length is zero.
            c.g.Clic[i] = {static_cast<ai::Real>(100 + 13 * i), static_cast<ai::Real>(80 + 7 * i)};
            const double dh = 500 - c.g.Clic[i].h, dv = 500 - c.g.Clic[i].v;
            // For leader 0, dh = 400 and dv = 420 give about 46.4 degrees and a length of 580.
            c.p.AngleHampe[i] = static_cast<ai::Real>(std::atan2(dv, dh) * 180 / ai::kPi);
            c.p.LongueurHampe[i] = static_cast<ai::Real>(std::hypot(dh, dv));
            c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr,
                               &c.t.AHHampe[i]);
        }
    }

    void Passe() {
        for (int i = 0; i < c.g.NombrePointesMultiples; ++i)
            TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], 1);
    }
};

void BM_PasseTrenteHampes(benchmark::State& state) {
    // Built outside the timed loop, so filling the document is not measured.
    Banc banc(static_cast<int>(state.range(0)), 30);
    for (auto _ : state) {
        // The angles and lengths computed in the constructor stay as they were; only the cursor
        // moves.
        banc.c.g.PositionCurseur.h += 0.25f; // each pass draws something new
        banc.Passe();
    }
}
BENCHMARK(BM_PasseTrenteHampes)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
