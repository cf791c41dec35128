#pragma once
// Labels drawn by the tool's gestures on a fresh context, then pressed on a
// leader and dragged to modify them. The current values are those a panel
// would hold; hover detection's verdict is set by hand where a test says so.

#include "Source/OvrettesGroupes.h"
#include "Source/OvrettesPointes.h"
#include "tests/plugin/gestes_banc.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

MATCHER_P(Pres, p, "") {
    return std::abs(arg.h - p.h) < 1e-2f && std::abs(arg.v - p.v) < 1e-2f;
}

// The point at fraction `t` of the way from a to b.
inline ai::RealPoint Entre(ai::RealPoint a, ai::RealPoint b, float t) {
    return {a.h + t * (b.h - a.h), a.v + t * (b.v - a.v)};
}

class BancModif : public BancGestes {
protected:
    void SetUp() override {
        BancGestes::SetUp();
        c.p.CalqueSepareDefaut = false;
        c.p.SonDefaut = false;
        c.p.TypeHampes = 0;
        c.p.NumeroOvr = 1;
        c.p.Epaisseur = 1;
        c.p.Corps = 12;
        c.p.MargeHoriz = 6;
        c.p.MargeVerti = 4;
        c.p.FlagAuto = true;
        c.p.IncrementNbr = 1;
        c.p.DistanceMagnetisme = 4;
        c.p.Zoom = 100;
        Marques(true, 0);
        Vue("PANzoneAttache").setStringValue("5 mm");
        Vue("PANzoneTexteAuto").setStringValue("1");
    }

    // The end marks the panel would load: arrowheads or points of a kind.
    void Marques(bool fleches, ai::int32 numero) {
        c.p.FlechesPoints = fleches;
        c.p.NumeroFleche = numero;
        PointesParDefaut(c, numero);
    }

    // A label of one leader per tip, dragged to `fin` and released.
    void Dessine(const std::vector<ai::RealPoint>& pointes, ai::RealPoint fin) {
        for (std::size_t i = 0; i + 1 < pointes.size(); ++i)
            Clic(pointes[i]);
        ASSERT_EQ(Appui(pointes.back()), ai::kNoErr);
        Attend(0.2);
        ASSERT_EQ(Glisse(fin), ai::kNoErr);
        c.g.CalculerFuturTexte = true; // as cursor tracking leaves it
        ASSERT_EQ(Relache(fin), ai::kNoErr);
        Attend(0.5);
    }

    // A press on a leader where hover detection saw one.
    void AppuiSurHampe(ai::RealPoint p) {
        c.survol.SurModif = true;
        c.g.CalculerFuturTexte = true;
        ASSERT_EQ(Appui(p), ai::kNoErr);
        c.survol.SurModif = false;
    }
    // ... then a drag to `vers` and the release.
    void Modifie(ai::RealPoint p, ai::RealPoint vers) {
        AppuiSurHampe(p);
        Attend(0.2);
        ASSERT_EQ(Glisse(vers), ai::kNoErr);
        ASSERT_EQ(Relache(vers), ai::kNoErr);
        Attend(0.5);
    }

    // The plug-in forgets the label, as after a restart: only the document
    // tells the read-back about it.
    void Oublie() {
        c.g = EtatGeste{};
        c.t = Traces{};
        std::fill(std::begin(c.p.AngleHampe), std::end(c.p.AngleHampe), 0.f);
        std::fill(std::begin(c.p.LongueurHampe), std::end(c.p.LongueurHampe), 0.f);
    }

    std::map<std::string, std::string> Tags(ai::ArtHandle h) { return Art(h).tags; }
    std::string Nom(platform::ArtId id) { return Doc().art(id).name; }
    ai::RealRect Bornes(ai::ArtHandle h) {
        ai::RealRect b;
        EXPECT_EQ(c.s.sAIArt->GetArtBounds(h, &b), ai::kNoErr);
        return b;
    }
    std::string Texte() { return Doc().text(platform::toArtId(c.t.AHTexte)).contents; }
};
