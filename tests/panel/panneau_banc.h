#pragma once
// The plug-in started in a stand-in host with its panel, driven as a user
// drives it: the tool chosen, fields typed into, buttons clicked, labels
// drawn with the mouse; and what the panel and the document then show.

#include "platform/toolkit/ToolkitModel.h"
#include "tests/plugin/entree_banc.h"
#include "tests/support/LabelsDuDocument.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class BancPanneau : public BancEntree {
protected:
    void SetUp() override { Demarre(); }

    platform::ToolkitModel& Tk() { return hote.toolkit(); }
    platform::Widget& Vue(const std::string& outlet) { return Tk().view(outlet); }
    std::string Texte(const std::string& outlet) { return Vue(outlet).stringValue(); }
    std::string Decrit(const std::string& outlet) { return Tk().describe(Vue(outlet)); }

    // Each gesture must reach its control (shown and enabled).
    void Saisit(const std::string& outlet, const std::string& texte) {
        ASSERT_TRUE(Tk().enterText(Vue(outlet), texte)) << outlet;
    }
    void Clique(const std::string& outlet, int touches = 0) {
        ASSERT_TRUE(Tk().click(Vue(outlet), touches)) << outlet;
    }
    void Choisit(const std::string& outlet, int index) {
        ASSERT_TRUE(Tk().choose(Vue(outlet), index)) << outlet;
    }
    void Selectionne(const std::string& outil = "Outil Ovrettes") {
        ASSERT_EQ(hote.selectTool(outil), ai::kNoErr);
    }

    // A label of one leader: a press at `pointe`, a drag 0.2 s later to
    // `fin`, the release there, as a mouse does (hovering first).
    void Trace(ai::RealPoint pointe, ai::RealPoint fin) {
        ASSERT_EQ(hote.toolEvent(ai::kSelectorAITrackToolCursor, pointe, 0), ai::kNoErr);
        ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, pointe, 0), ai::kNoErr);
        hote.virtualClock()->advance(0.2);
        ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDrag, fin, 0), ai::kNoErr);
        ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseUp, fin, 0), ai::kNoErr);
        hote.virtualClock()->advance(0.5);
    }

    // The labels in the document, front to back, as the document dump shows them.
    nlohmann::json Labels() { return LabelsDuDocument(hote.document()); }

    // The first art under `racine` (itself included) that `choisi` accepts; null when none.
    static nlohmann::json Cherche(const nlohmann::json& racine,
                                  const std::function<bool(const nlohmann::json&)>& choisi) {
        if (choisi(racine))
            return racine;
        if (racine.contains("children"))
            for (const nlohmann::json& enfant : racine["children"])
                if (nlohmann::json trouve = Cherche(enfant, choisi); !trouve.is_null())
                    return trouve;
        return nullptr;
    }
    static nlohmann::json Nomme(const nlohmann::json& label, const std::string& nom) {
        return Cherche(label, [&](const nlohmann::json& a) { return a.value("name", "") == nom; });
    }
    static nlohmann::json TexteDe(const nlohmann::json& label) {
        return Cherche(label, [](const nlohmann::json& a) { return a["type"] == "text"; });
    }
    // The first leader of a label.
    static nlohmann::json Hampe(const nlohmann::json& label) {
        const nlohmann::json hampes = Nomme(label, "Hampes");
        return hampes.is_null() || hampes["children"].empty() ? nlohmann::json()
                                                              : hampes["children"][0];
    }
};
