#pragma once
// The whole plug-in in a stand-in host, driven by gesture scripts as a user
// drives it, and the labels read from the document dump as a user would see
// them in the saved file.

#include "Source/OvrettesPlugin.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/host/Host.h"
#include "platform/script/ScriptPlayer.h"
#include "tests/support/LabelsDuDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class BancScenario : public ::testing::Test {
protected:
    // Starts the plug-in over a preference file holding `prefs` (JSON text;
    // empty: none, a first run).
    void Demarre(const std::string& prefs = "") {
        if (!prefs.empty())
            std::ofstream(dossier_ / "preferences.json") << prefs;
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        o.resources = OVRETTES_RESOURCES;
        o.preferences = dossier_ / "preferences.json";
        o.errors = &erreurs_;
        hote_ = std::make_unique<platform::Host>(o);
        ASSERT_EQ(hote_->addPlugin(PluginMain, "Ovrettes"), ai::kNoErr);
        hote_->start();
    }

    // Ends the session (the preference file is written), lets `change` edit
    // that file, and starts again over it.
    void Redemarre(const std::function<void(nlohmann::json&)>& change) {
        hote_.reset();
        nlohmann::json prefs;
        std::ifstream(dossier_ / "preferences.json") >> prefs;
        change(prefs);
        Demarre(prefs.dump());
    }

    // Plays `texte` as a script of the test's folder; each line must succeed.
    void Joue(const std::string& texte) {
        platform::ScriptPlayer joueur(
            *hote_, platform::scriptFromText("scenario.ovr", texte, dossier_.path()));
        EXPECT_TRUE(joueur.play()) << joueur.failureText();
    }

    // The labels of every layer, front to back, as the document dump shows them.
    nlohmann::json Labels() const { return LabelsDuDocument(hote_->document()); }

    // The part of a label named `nom` ("Hampes", "Pointes", "Ovrette"); null when none.
    static nlohmann::json Partie(const nlohmann::json& label, const std::string& nom) {
        for (const nlohmann::json& enfant : label["children"])
            if (enfant["name"] == nom)
                return enfant;
        return nullptr;
    }
    static nlohmann::json Texte(const nlohmann::json& label) {
        for (const nlohmann::json& enfant : label["children"])
            if (enfant["type"] == "text")
                return enfant;
        return nullptr;
    }
    // The anchors of a path.
    static std::vector<ai::RealPoint> Ancres(const nlohmann::json& chemin) {
        std::vector<ai::RealPoint> ancres;
        for (const nlohmann::json& s : chemin["segments"])
            ancres.push_back({s["p"][0].get<float>(), s["p"][1].get<float>()});
        return ancres;
    }

    platform::Host& Hote() { return *hote_; }
    const std::filesystem::path& Dossier() const { return dossier_.path(); }
    std::string Erreurs() const { return erreurs_.str(); }

private:
    platform::TemporaryFolder dossier_{"ovr-scenario"}; // declared first: outlives the host
    std::ostringstream erreurs_;
    std::unique_ptr<platform::Host> hote_;
};

// Script lines of a label: a quick click at each tip but the last, a press
// there, a drag to `fin` 0.2 s later and the release, the mouse hovering
// first where it arrives, as a real one does.
inline std::string Ovrette(const std::vector<ai::RealPoint>& pointes, ai::RealPoint fin) {
    std::ostringstream s;
    for (std::size_t i = 0; i < pointes.size(); ++i) {
        const ai::RealPoint p = pointes[i];
        s << "survoler " << p.h << ' ' << p.v << "\nappuyer " << p.h << ' ' << p.v << '\n';
        if (i + 1 < pointes.size())
            s << "relacher " << p.h << ' ' << p.v << "\nattendre 0.3\n";
    }
    s << "attendre 0.2\nglisser " << fin.h << ' ' << fin.v << "\nrelacher " << fin.h << ' ' << fin.v
      << "\nattendre 0.5\n";
    return s.str();
}

inline float Distance(ai::RealPoint a, ai::RealPoint b) {
    return std::hypot(a.h - b.h, a.v - b.v);
}

MATCHER_P(Pres, p, "") {
    return Distance(arg, p) < 1e-2f;
}
