// One drag event on a label of 30 oblique leaders with an automatic text
// and a frame: the drawing pass once per leader, as the tool runs it. Each
// pass rebuilds the text, so the text step must find its measure in the
// host's cache when nothing changed; the second case changes the text at
// every event to show what a fresh shaping costs.
//
// The host brings its hit index up to date only when asked, so a drag alone
// would not show what the edits cost it: BM_GlisserPuisSurvol adds the
// cursor-tracking message that follows, whose hit tests catch up with the
// whole event's changes, over drawings of growing size.

#include "Source/OvrettesPointes.h"
#include "Source/OvrettesTraces.h"
#include "bench/BancOutil.h"
#include "platform/toolkit/Widget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kHampes = 30;

std::unique_ptr<platform::Widget> Champ(platform::Host& host, const std::string& texte) {
    auto champ = std::make_unique<platform::Widget>(host.toolkit(), "", ui::ControlKind::TextField,
                                                    ui::Rect{});
    champ->setStringValue(texte);
    return champ;
}

struct Etiquette : banc::BancOutil {
    explicit Etiquette(int autresChemins = 0) {
        Remplir(autresChemins);
        c.p.Epaisseur = 1;
        c.p.Zoom = 150;
        c.p.FlechesPoints = true;
        PointesParDefaut(c, 0);
        c.p.Corps = 12;
        c.p.MargeHoriz = 8;
        c.p.MargeVerti = 8;
        c.p.NumeroOvr = 1;
        c.p.Radius = 5;
        c.p.FlagAuto = true;
        c.p.LongueurAttache = 28.346457;
        c.c.GzoneTexteAvant = avant.get();
        c.c.GzoneTexteAuto = numero.get();
        c.c.GzoneTexteApres = apres.get();

        const ai::ArtSuite& art = *c.s.sAIArt;
        c.s.sAITextFrame->NewPointText(ai::PaintOrder::AboveAll, nullptr,
                                       ai::TextOrientation::Horizontal, {}, &c.t.AHTexte);
        art.NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &c.t.AHOvrette);
        c.g.NombrePointesMultiples = kHampes;
        for (int i = 0; i < kHampes; ++i) {
            c.g.Clic[i] = {static_cast<ai::Real>(20 * i), static_cast<ai::Real>(10 * (i % 5))};
            art.NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &c.t.AHHampe[i]);
            art.NewArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, nullptr, &c.t.AHBout[i]);
        }
        // A first event draws the label, so that each measured one redraws it.
        Glisse(Curseur(0));
        Survole(Curseur(0));
    }

    // The tool's drag: each leader aims at the cursor, then every pass runs.
    void Glisse(ai::RealPoint curseur) {
        c.g.PositionCurseur = curseur;
        for (int i = 0; i < kHampes; ++i) {
            const ai::RealPoint clic = c.g.Clic[i];
            double a = std::atan2(curseur.v - clic.v, curseur.h - clic.h);
            if (a < 0)
                a += 2 * ai::kPi;
            c.p.AngleHampe[i] = static_cast<ai::Real>(a * 180 / ai::kPi);
            c.p.LongueurHampe[i] =
                static_cast<ai::Real>(std::hypot(curseur.h - clic.h, curseur.v - clic.v));
        }
        for (int i = 0; i < kHampes; ++i)
            TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], 1);
    }

    static ai::RealPoint Curseur(std::size_t n) {
        return {static_cast<ai::Real>(400 + n % 64), static_cast<ai::Real>(300 + (n / 64) % 64)};
    }

    std::unique_ptr<platform::Widget> avant = Champ(host, "Fig. ");
    std::unique_ptr<platform::Widget> numero = Champ(host, "12");
    std::unique_ptr<platform::Widget> apres = Champ(host, " (détail)");
};

void BM_GlisserTexteInchange(benchmark::State& state) {
    Etiquette e;
    std::size_t n = 0;
    for (auto _ : state)
        e.Glisse(Etiquette::Curseur(n++));
    state.SetLabel("30 passes per event");
}
BENCHMARK(BM_GlisserTexteInchange)->Unit(benchmark::kMicrosecond);

void BM_GlisserTexteNouveau(benchmark::State& state) {
    Etiquette e;
    std::size_t n = 0;
    for (auto _ : state) {
        e.numero->setStringValue(std::to_string(1000000 + n));
        e.Glisse(Etiquette::Curseur(n++));
    }
    state.SetLabel("30 passes per event");
}
BENCHMARK(BM_GlisserTexteNouveau)->Unit(benchmark::kMicrosecond);

void BM_GlisserPuisSurvol(benchmark::State& state) {
    Etiquette e(static_cast<int>(state.range(0)));
    std::size_t n = 0;
    for (auto _ : state) {
        const ai::RealPoint curseur = Etiquette::Curseur(n++);
        e.Glisse(curseur);
        e.Survole(curseur);
    }
    state.SetLabel("30 passes and one hover per event");
}
BENCHMARK(BM_GlisserPuisSurvol)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
