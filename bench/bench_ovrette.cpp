// One drag event on a label of 30 oblique leaders with an automatic text
// and a frame: the drawing pass once per leader, as the tool runs it. Each
// pass rebuilds the text, so the text step must find its measure in the
// host's cache when nothing changed; the second case changes the text at
// every event to show what a fresh shaping costs.

#include "Source/OvrettesPointes.h"
#include "Source/OvrettesTraces.h"
#include "platform/host/Host.h"
#include "platform/toolkit/Widget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kHampes = 30;

platform::HostOptions Options() {
    platform::HostOptions o;
    o.fonts = OVRETTES_TEST_FONTS;
    return o;
}

std::unique_ptr<platform::Widget> Champ(platform::Host& host, const std::string& texte) {
    auto champ = std::make_unique<platform::Widget>(host.toolkit(), "", ui::ControlKind::TextField,
                                                    ui::Rect{});
    champ->setStringValue(texte);
    return champ;
}

struct Etiquette {
    Etiquette() {
        if (c.s.Acquerir(&host.registry()) != ai::kNoErr)
            throw std::runtime_error("suites");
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

    platform::Host host{Options()};
    Contexte c;
    std::unique_ptr<platform::Widget> avant = Champ(host, "Fig. ");
    std::unique_ptr<platform::Widget> numero = Champ(host, "12");
    std::unique_ptr<platform::Widget> apres = Champ(host, " (détail)");
};

ai::RealPoint Curseur(std::size_t n) {
    return {static_cast<ai::Real>(400 + n % 64), static_cast<ai::Real>(300 + (n / 64) % 64)};
}

void BM_GlisserTexteInchange(benchmark::State& state) {
    Etiquette e;
    std::size_t n = 0;
    for (auto _ : state)
        e.Glisse(Curseur(n++));
    state.SetLabel("30 passes per event");
}
BENCHMARK(BM_GlisserTexteInchange)->Unit(benchmark::kMicrosecond);

void BM_GlisserTexteNouveau(benchmark::State& state) {
    Etiquette e;
    std::size_t n = 0;
    for (auto _ : state) {
        e.numero->setStringValue(std::to_string(1000000 + n));
        e.Glisse(Curseur(n++));
    }
    state.SetLabel("30 passes per event");
}
BENCHMARK(BM_GlisserTexteNouveau)->Unit(benchmark::kMicrosecond);

} // namespace
