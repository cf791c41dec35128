#pragma once
// A fresh plug-in context over a stand-in host, as the plug-in object holds
// it after startup: the suites, the toolkit, the settings of a first run and
// the panel's controls, with the host's virtual clock to time the gestures.

#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesOutil.h"
#include "Source/OvrettesPlugin.h"
#include "platform/document/Document.h"
#include "platform/document/HandleIds.h"
#include "platform/host/Host.h"
#include "platform/shell/Plugins.h"
#include "platform/toolkit/ToolkitModel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// A controller that only publishes each control under its "G" name, without
// the panel's behaviour: for loading the interface file around a bare context.
class ControleurPanneau final : public ui::Controller {
public:
    explicit ControleurPanneau(Controles& controles) : controles_(controles) {}
    void bindOutlet(const std::string& name, const ui::Outlet& outlet) override {
        PublieControle(controles_, name, outlet);
    }
    void action(const std::string&, ui::Control&) override {}

private:
    Controles& controles_;
};

class BancGestes : public ::testing::Test {
protected:
    BancGestes() : hote(Options(&erreurs)) {}

    void SetUp() override {
        ASSERT_EQ(c.s.Acquerir(&hote.registry()), ai::kNoErr);
        c.coque.Plugin = hote.plugins().add({"Ovrettes", "", OVRETTES_RESOURCES, 0});
        LitPrefs(c);
        std::string erreur;
        ASSERT_NE(hote.toolkit().loadInterface("OvrettesDialogue", controleur, &erreur), nullptr)
            << erreur;
    }

    ai::ToolMessage Message(ai::RealPoint p, ai::int32 touches) {
        ai::ToolMessage m;
        m.cursor = p;
        m.modifiers = touches;
        m.time = hote.clock().now();
        return m;
    }
    ai::Err Appui(ai::RealPoint p, ai::int32 touches = 0) {
        return OutilAppui(c, Message(p, touches));
    }
    ai::Err Glisse(ai::RealPoint p, ai::int32 touches = 0) {
        return OutilGlisse(c, Message(p, touches));
    }
    ai::Err Relache(ai::RealPoint p, ai::int32 touches = 0) {
        return OutilRelache(c, Message(p, touches));
    }
    // A quick press and release, then the time before the next one.
    void Clic(ai::RealPoint p) {
        ASSERT_EQ(Appui(p), ai::kNoErr);
        ASSERT_EQ(Relache(p), ai::kNoErr);
        Attend(0.3);
    }
    void Attend(double secondes) { hote.virtualClock()->advance(secondes); }

    const platform::Document& Doc() { return hote.document(); }
    const platform::Art& Art(ai::ArtHandle h) { return Doc().art(platform::toArtId(h)); }
    bool Existe(ai::ArtHandle h) { return h && Doc().exists(platform::toArtId(h)); }
    std::vector<platform::ArtId> Enfants(ai::ArtHandle h) {
        return Doc().children(platform::toArtId(h));
    }
    std::vector<ai::RealPoint> Sommets(ai::ArtHandle h) {
        std::vector<ai::RealPoint> out;
        for (const ai::PathSegment& s : Doc().path(platform::toArtId(h)).segments)
            out.push_back(s.p);
        return out;
    }
    // The labels on the front layer, front to back.
    std::vector<platform::ArtId> Labels(std::size_t calque = 0) {
        return Doc().children(Doc().layerAt(calque).group);
    }
    const std::vector<std::string>& Journal() { return hote.journal().lines(); }
    platform::Widget& Vue(const std::string& outlet) { return hote.toolkit().view(outlet); }

    std::ostringstream erreurs;
    platform::Host hote;
    Contexte c;
    ControleurPanneau controleur{c.c};

private:
    static platform::HostOptions Options(std::ostream* erreurs) {
        platform::HostOptions o;
        o.fonts = OVRETTES_TEST_FONTS;
        o.resources = OVRETTES_RESOURCES;
        o.errors = erreurs;
        return o;
    }
};
