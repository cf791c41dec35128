// One cursor-tracking message of the label tool (two hit tests, the view
// invalidation, the Info panel and the cursor) on documents of growing size.
// Every cursor lies on a straight segment, so both hit tests run; the art
// near the cursor stays the same however large the drawing, so the cost
// should barely grow.

#include "Source/Survol.h"
#include "platform/document/Document.h"
#include "platform/host/Host.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Plugins.h"
#include "platform/shell/Tools.h"
#include "platform/toolkit/ToolkitModel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using platform::ArtId;

constexpr float kCellule = 40; // one path per cell, points

struct BancSurvol {
    platform::Host host{[] {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        return o;
    }()};
    Contexte c;
    std::vector<ai::RealPoint> curseurs;

    explicit BancSurvol(int chemins) {
        c.s.Acquerir(&host.registry());
        c.coque.Plugin = host.plugins().add({"Ovrettes", "", "", 0});
        c.p.DistanceMagnetisme = 4;
        ai::ToolRecord outil;
        outil.title = "Outil Ovrettes";
        outil.options = ai::kToolWantsToTrackCursorOption;
        c.s.sAITool->AddTool(c.coque.Plugin, "Outil Ovrettes", outil, &c.coque.Outil);
        c.s.sAITool->SetToolInfoVars(c.coque.Outil, kVariablesInfos);
        host.tools().select(c.coque.Outil);

        // A short slanted segment in each cell of a square grid.
        platform::Document& doc = host.document();
        const int cote = static_cast<int>(std::ceil(std::sqrt(double(chemins))));
        for (int i = 0; i < chemins; ++i) {
            const ai::RealPoint a{float(i % cote) * kCellule, float(i / cote) * kCellule};
            const ai::RealPoint b{a.h + 20, a.v + 8};
            const ArtId id = doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, ArtId::None);
            doc.setSegments(id, {{a, a, a, true}, {b, b, b, true}});
        }
        // The middles of the segments of the 4 × 4 cells at the drawing's centre.
        const int milieu = cote / 2;
        for (int y = milieu - 2; y < milieu + 2; ++y)
            for (int x = milieu - 2; x < milieu + 2; ++x)
                curseurs.push_back({float(x) * kCellule + 10, float(y) * kCellule + 4});
    }
};

void BM_SuiviCurseur(benchmark::State& state) {
    BancSurvol banc(static_cast<int>(state.range(0)));
    ai::ToolMessage message;
    std::size_t suivant = 0;
    int segments = 0;
    for (auto _ : state) {
        message.cursor = banc.curseurs[suivant++ % banc.curseurs.size()];
        benchmark::DoNotOptimize(SuiviCurseur(banc.c, message));
        segments += banc.c.survol.SurSegment;
        // The host keeps every invalidation; a painter would consume them.
        banc.host.annotators().clearInvalidations();
    }
    state.counters["segment%"] = 100.0 * segments / double(state.iterations());
}

BENCHMARK(BM_SuiviCurseur)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
