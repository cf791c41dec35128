#pragma once
// A label in progress on the test host: leader paths, the point text, the
// frame path and the panel's three text fields, drawn by whole passes.

#include "Source/OvrettesTraces.h"
#include "tests/support/HoteDeTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class BancEtiquette : public ::testing::Test {
protected:
    void SetUp() override {
        hote.Demarrer(c);
        // The parameters as the settings leave them, without arrowheads.
        c.p.Epaisseur = 1;
        c.p.Corps = 12;
        c.p.MargeHoriz = 8;
        c.p.MargeVerti = 6;
        c.p.NumeroOvr = 1;
        c.p.FlagAuto = true;
        c.p.LongueurAttache = 10;
        c.c.GzoneTexteAvant = avant.get();
        c.c.GzoneTexteAuto = numero.get();
        c.c.GzoneTexteApres = apres.get();
        c.t.AHTexte = hote.NouveauTexte();
        c.t.AHOvrette = hote.NouveauChemin();
    }

    // One leader path per tip; the cursor is the leaders' common end.
    void Label(std::vector<ai::RealPoint> clics, ai::RealPoint curseur) {
        c.g.NombrePointesMultiples = static_cast<ai::int8>(clics.size());
        for (size_t i = 0; i < clics.size(); ++i) {
            c.g.Clic[i] = clics[i];
            c.t.AHHampe[i] = hote.NouveauChemin();
        }
        c.g.PositionCurseur = curseur;
    }

    // One oblique leader from (100, 100) at `angle` degrees, 50 points long.
    void Oblique(ai::Real angle, double attache) {
        c.p.TypeHampes = 0;
        c.g.FlagOrientation = false;
        c.p.AngleHampe[0] = angle;
        c.p.LongueurHampe[0] = 50;
        c.p.LongueurAttache = attache;
        Label({{100, 100}}, {0, 0});
    }

    void Passe() {
        for (int i = 0; i < c.g.NombrePointesMultiples; ++i)
            TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], 1);
    }

    // The last point of the leader that carries the label, and the one before.
    ai::RealPoint Bout() { return hote.Sommets(c.t.AHHampe[Reference()]).back(); }
    ai::RealPoint AvantBout() {
        const std::vector<ai::RealPoint> p = hote.Sommets(c.t.AHHampe[Reference()]);
        return p[p.size() - 2];
    }

    // The frame's size, from the text's measured bounds and the margins.
    double L() {
        const ai::RealRect b = hote.Bornes(c.t.AHTexte);
        return double(b.right) - b.left + 2 * c.p.MargeHoriz;
    }
    double H() {
        const ai::RealRect b = hote.Bornes(c.t.AHTexte);
        return double(b.top) - b.bottom + 2 * c.p.MargeVerti;
    }

    HoteDeTest hote;
    Contexte c;
    std::unique_ptr<platform::Widget> avant = hote.ChampTexte("Fig. ");
    std::unique_ptr<platform::Widget> numero = hote.ChampTexte("12");
    std::unique_ptr<platform::Widget> apres = hote.ChampTexte(" b");

private:
    int Reference() const { return c.g.FlagOrientation ? c.g.NombrePointesMultiples - 1 : 0; }
};
