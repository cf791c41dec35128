#pragma once
// What the tool's benchmarks share: a host with the test fonts, a plug-in
// context with its suites and the label tool registered and current (so that
// hover runs as the host sends it), and a drawing of many small slanted
// segments, one per 40-point cell of a square grid.

#include "Source/Contexte.h"
#include "Source/Survol.h"
#include "platform/document/Document.h"
#include "platform/host/Host.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Plugins.h"
#include "platform/shell/Tools.h"
#include "platform/toolkit/ToolkitModel.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace banc {

inline constexpr float kCellule = 40; // points

struct BancOutil {
    platform::Host host{[] {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        return o;
    }()};
    Contexte c;

    BancOutil() {
        if (c.s.Acquerir(&host.registry()) != ai::kNoErr)
            throw std::runtime_error("suites");
        c.coque.Plugin = host.plugins().add({"Ovrettes", "", "", 0});
        c.p.DistanceMagnetisme = 4;
        ai::ToolRecord outil;
        outil.title = "Outil Ovrettes";
        outil.options = ai::kToolWantsToTrackCursorOption;
        c.s.sAITool->AddTool(c.coque.Plugin, "Outil Ovrettes", outil, &c.coque.Outil);
        c.s.sAITool->SetToolInfoVars(c.coque.Outil, kVariablesInfos);
        host.tools().select(c.coque.Outil);
    }

    // `chemins` segments over a square grid; returns the grid's side in cells.
    int Remplir(int chemins) {
        platform::Document& doc = host.document();
        const int cote = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(chemins)))));
        for (int i = 0; i < chemins; ++i) {
            const ai::RealPoint a{float(i % cote) * kCellule, float(i / cote) * kCellule};
            const ai::RealPoint b{a.h + 20, a.v + 8};
            const platform::ArtId id =
                doc.newArt(ai::ArtType::Path, ai::PaintOrder::AboveAll, platform::ArtId::None);
            doc.setSegments(id, {{a, a, a, true}, {b, b, b, true}});
        }
        // The host settles its index once the drawing is made, as after opening it.
        doc.settleIndex();
        return cote;
    }

    // One cursor-tracking message, with the invalidations a painter would take.
    void Survole(ai::RealPoint curseur) {
        ai::ToolMessage message;
        message.cursor = curseur;
        SuiviCurseur(c, message);
        host.annotators().clearInvalidations();
    }
};

} // namespace banc
