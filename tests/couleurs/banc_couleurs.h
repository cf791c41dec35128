#pragma once
// The whole plug-in in a stand-in host with a preference file of its own,
// driven by gesture scripts as a user drives the colour dialog; what the
// dialog, the preference file and the document then hold.

#include "platform/document/Dump.h"
#include "platform/script/ScriptPlayer.h"
#include "tests/plugin/entree_banc.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class DossierTemporaire {
public:
    DossierTemporaire() {
        char modele[] = "/tmp/ovrettes-couleurs-XXXXXX";
        chemin_ = mkdtemp(modele);
    }
    ~DossierTemporaire() {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

private:
    std::filesystem::path chemin_;
};

// The preference file before the host starts: `prefs` under "BrenxOvr", and
// "PanneauVisible" so that it is no first run.
inline void EcritPrefsInitiales(const std::filesystem::path& fichier, nlohmann::json prefs) {
    prefs["PanneauVisible"] = true;
    std::ofstream(fichier) << nlohmann::json{{"BrenxOvr", prefs}}.dump();
}

class BancCouleurs : public ::testing::Test {
protected:
    // `prefs`: the file's entries; null for a first run (the factory
    // defaults: the three targets in RGB, unlocked, frames filled).
    explicit BancCouleurs(const nlohmann::json& prefs = nullptr)
        : fichier_(Prepare(dossier_ / "preferences.json", prefs)),
          hote(Options(fichier_, &erreurs)) {}

    void SetUp() override {
        ASSERT_EQ(hote.addPlugin(PluginMain, "Ovrettes"), ai::kNoErr);
        hote.start();
        ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
        hote.journal().clear();
    }

    // The dialog shown without a modal run (the panel's colour command), so
    // that the scripts that follow find it open and its state can be read
    // between them.
    void Ouvre() {
        platform::Widget& quelconque = Vue("PANzoneEpaisseur");
        Ctx().coque.Controleur->PANappelDialCouleurCBP(quelconque);
    }

    // Plays the script's lines; every line must play.
    std::vector<std::string> Joue(const std::string& texte) {
        hote.journal().clear();
        platform::ScriptPlayer joueur(hote, platform::scriptFromText("essai.ovr", texte));
        EXPECT_TRUE(joueur.play()) << joueur.failureText();
        return hote.journal().lines();
    }
    // The one line a `montrer` prints.
    std::string Montre(const std::string& quoi) {
        const std::vector<std::string> lignes = Joue("montrer " + quoi);
        return lignes.empty() ? "" : lignes.back();
    }

    // The plug-in's entries of the preference file as it is on disk now.
    nlohmann::json Prefs() {
        hote.flushPreferences();
        std::ifstream entree(fichier_);
        return nlohmann::json::parse(entree)["BrenxOvr"];
    }

    Contexte& Ctx() {
        const ai::PanelRef panneau = hote.panels().find("PanneauOvrettes");
        return static_cast<OvrettesPlugIn*>(hote.panels().panel(panneau)->userData)->contexte();
    }
    platform::ToolkitModel& Tk() { return hote.toolkit(); }
    platform::Widget& Vue(const std::string& outlet) { return Tk().view(outlet); }

    // A label of one leader drawn with the mouse, and the document then.
    nlohmann::json TraceLabel() {
        Joue("outil \"Outil Ovrettes\"\nsurvoler 100 100\nappuyer 100 100\nattendre 0.2\n"
             "glisser 200 160\nrelacher 200 160\nattendre 0.5");
        return platform::dumpDocument(hote.document());
    }

    std::ostringstream erreurs;

private:
    static std::filesystem::path Prepare(const std::filesystem::path& fichier,
                                         const nlohmann::json& prefs) {
        if (!prefs.is_null())
            EcritPrefsInitiales(fichier, prefs);
        return fichier;
    }
    static platform::HostOptions Options(const std::filesystem::path& fichier,
                                         std::ostream* erreurs) {
        platform::HostOptions o = OptionsHote(OVRETTES_RESOURCES, erreurs);
        o.preferences = fichier;
        return o;
    }

    DossierTemporaire dossier_;
    std::filesystem::path fichier_;

protected:
    platform::Host hote;
};

// The colour of every path of the document's labels, as the dump writes it.
inline std::vector<nlohmann::json> CouleursDesTraits(const nlohmann::json& art) {
    std::vector<nlohmann::json> couleurs;
    if (art.contains("style") && art["style"].value("stroke", false))
        couleurs.push_back(art["style"]["strokeColor"]);
    for (const char* cle : {"layers", "art", "children"})
        if (art.contains(cle))
            for (const nlohmann::json& enfant : art[cle]) {
                const std::vector<nlohmann::json> sous = CouleursDesTraits(enfant);
                couleurs.insert(couleurs.end(), sous.begin(), sous.end());
            }
    return couleurs;
}
