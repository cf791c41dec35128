#pragma once
// The whole plug-in in a stand-in host: its entry linked into the test
// program, loaded as a module would be, with the project's resources and
// fonts and a throw-away preference file.

#include "Source/OvrettesPlugin.h"
#include "host/Messages.h"
#include "platform/host/Host.h"
#include "platform/shell/Menus.h"
#include "platform/shell/Panels.h"
#include "platform/shell/Plugins.h"
#include "platform/shell/Tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

inline platform::HostOptions OptionsHote(const std::filesystem::path& ressources,
                                         std::ostream* erreurs) {
    platform::HostOptions o;
    o.fonts = OVRETTES_TEST_FONTS;
    o.resources = ressources;
    o.errors = erreurs;
    return o;
}

class BancEntree : public ::testing::Test {
protected:
    explicit BancEntree(const std::filesystem::path& ressources = OVRETTES_RESOURCES)
        : hote(OptionsHote(ressources, &erreurs)) {}

    ai::Err Charge() { return hote.addPlugin(PluginMain, "Ovrettes"); }

    // Loaded and told that the host has started: the panel exists.
    void Demarre() {
        ASSERT_EQ(Charge(), ai::kNoErr);
        hote.start();
        ASSERT_NE(Panneau(), nullptr);
    }

    ai::ToolHandle Outil() { return hote.tools().findByTitle("Outil Ovrettes"); }
    ai::PluginRef Ref() { return hote.tools().tool(Outil())->plugin; }
    ai::PanelRef Panneau() { return hote.panels().find("PanneauOvrettes"); }
    const platform::Panel& InfosPanneau() { return *hote.panels().panel(Panneau()); }
    // The panel carries the plug-in object as its user data.
    Contexte& Ctx() { return static_cast<OvrettesPlugIn*>(InfosPanneau().userData)->contexte(); }

    const platform::FlyoutItem* ItemVolet(ai::int32 id) {
        return hote.panels().flyoutItem(Panneau(), id);
    }

    // The items of a host menu group, by text.
    std::vector<std::string> Items(const std::string& groupe) {
        std::vector<std::string> textes;
        const platform::MenuGroupInfo* g = hote.menus().group(hote.menus().findGroup(groupe));
        if (g)
            for (ai::MenuItemHandle i : g->items)
                textes.push_back(hote.menus().item(i)->text);
        return textes;
    }

    // A message of the annotator's record, the largest one a caller below can expect.
    ai::Err Envoie(const char* caller, const char* selector) {
        ai::AnnotatorMessage m;
        return hote.send(Ref(), caller, selector, &m);
    }

    std::ostringstream erreurs; // what the host reports on its error stream
    platform::Host hote;
};
