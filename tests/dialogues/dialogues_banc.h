#pragma once
// The panel's dialogs of a started plug-in, opened as a user opens them
// (menus, the fly-out menu, the free-text combo) and driven through their
// controls, their keys and their windows.

#include "platform/prefs/PreferenceStore.h"
#include "tests/panel/panneau_banc.h"

#include <gmock/gmock.h>

#include <string>

class BancDialogues : public BancPanneau {
protected:
    platform::ToolkitWindow& Fenetre(const std::string& outlet) { return Tk().window(outlet); }
    bool Montree(const std::string& outlet) { return Fenetre(outlet).isVisible(); }

    // The free-texts dialog, from item 10 of the panel's free-text combo.
    void OuvreTextesLibres() {
        Selectionne();
        if (!Vue("PANzoneTexteLibre").isShown())
            Choisit("PANlisteTypeTexte", 1);
        Choisit("PANzoneTexteLibre", 10);
    }
    // From the fly-out menu; without an event source the modal run ends at
    // once and the window stays shown.
    void OuvrePreferences() {
        Selectionne();
        ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), kItemPreferences), ai::kNoErr);
    }
    void OuvreAPropos() { ASSERT_EQ(hote.chooseMenu("Brenx-Ovrettes…"), ai::kNoErr); }
    // A dialog by its window's outlet, from where a user opens it.
    void Ouvre(const std::string& fenetre) {
        if (fenetre == "MODdialogue")
            OuvreTextesLibres();
        else if (fenetre == "ABOdialogue")
            OuvreAPropos();
        else if (fenetre == "PREdialogue")
            OuvrePreferences();
        else if (fenetre == "COUdialogue")
            ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), kItemCouleurs), ai::kNoErr);
        else if (fenetre == "EDIdialogue")
            ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), kItemEditeurPointe), ai::kNoErr);
        else if (fenetre == "FORdialogue")
            ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), kItemEditeurForme), ai::kNoErr);
        else
            FAIL() << "no way to open " << fenetre;
    }

    // A key in the dialog, which must answer it.
    void Touche(const std::string& fenetre, const std::string& touche, int modificateurs = 0) {
        ASSERT_TRUE(Tk().pressKey(Fenetre(fenetre), touche, modificateurs)) << fenetre;
    }
    void Deplace(const std::string& fenetre, double x, double y) {
        ASSERT_TRUE(Tk().moveWindow(Fenetre(fenetre), {x, y})) << fenetre;
    }

    std::string Pref(const char* cle) {
        std::string valeur;
        EXPECT_EQ(hote.preferences().suite()->GetStringPreference("BrenxOvr", cle, &valeur),
                  ai::kNoErr)
            << cle;
        return valeur;
    }
};

namespace ui {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " × " << r.size.height
        << ")";
}
} // namespace ui
