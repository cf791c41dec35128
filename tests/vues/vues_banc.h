#pragma once
// The panel's fields, end buttons and hidden tool button built straight in
// the stand-in host's toolkit model and published into a fresh context, as
// the panel publishes them once it is created; the panel's drawn views and
// field delegate made by their class names.

#include "Source/Contexte.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/support/HoteDeTest.h"
#include "views/Vues.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct ChampPanneau {
    const char* nom;
    ui::Control* Controles::*handle;
    ui::ControlKind sorte = ui::ControlKind::TextField;
};

inline constexpr ChampPanneau kChampsPanneau[] = {
    {"PANzoneZoom", &Controles::GzoneZoom},
    {"PANzoneEpaisseur", &Controles::GzoneEpaisseur},
    {"PANzoneCorps", &Controles::GzoneCorps},
    {"PANzoneLongueurHampe", &Controles::GzoneLongueurHampe},
    {"PANzoneAngleHampe", &Controles::GzoneAngleHampe},
    {"PANzoneAttache", &Controles::GzoneAttache},
    {"PANzoneMargeHoriz", &Controles::GzoneMargeHoriz},
    {"PANzoneMargeVerti", &Controles::GzoneMargeVerti},
    {"PANzoneDecalageX", &Controles::GzoneDecalageXSeg},
    {"PANzoneDecalageY", &Controles::GzoneDecalageYSeg},
    {"PANzoneTexteAuto", &Controles::GzoneTexteAuto},
    {"PANzoneIncrement", &Controles::GzoneIncrement},
    {"PANzoneTexteLibre", &Controles::GzoneTexteLibre, ui::ControlKind::ComboBox},
    {"FlElegant", &Controles::GFlElegant, ui::ControlKind::ImageButton},
    {"FlVecteur", &Controles::GFlVecteur, ui::ControlKind::ImageButton},
    {"FlPleine", &Controles::GFlPleine, ui::ControlKind::ImageButton},
    {"FlCreuse", &Controles::GFlCreuse, ui::ControlKind::ImageButton},
    {"FlEditable", &Controles::GFlEditable, ui::ControlKind::ImageButton},
    {"PtRondPlein", &Controles::GPtRondPlein, ui::ControlKind::ImageButton},
    {"PtRondVide", &Controles::GPtRondVide, ui::ControlKind::ImageButton},
    {"PtTrait", &Controles::GPtTrait, ui::ControlKind::ImageButton},
    {"PtCroix", &Controles::GPtCroix, ui::ControlKind::ImageButton},
};

class BancVues : public ::testing::Test {
protected:
    BancVues() : racine_(Toolkit(), "PANdialogue", std::nullopt, ui::makeRect(0, 0, 480, 175)) {
        c.p.VirguleOuPoint = ',';
        c.p.FlagAuto = true;
        c.p.FlechesPoints = true;
        delegue_ = CreeDelegue("DelegateTouchesOvr", c);
        for (const ChampPanneau& f : kChampsPanneau) {
            auto& w = *widgets_.emplace_back(std::make_unique<platform::Widget>(
                Toolkit(), f.nom, f.sorte, ui::makeRect(0, 0, 60, 20)));
            racine_.addSubview(w);
            c.c.*f.handle = &w;
            if (w.isEditableText())
                w.setDelegate(delegue_.get());
        }
    }

    // The model keeps the focus by widget; these widgets go before it does.
    ~BancVues() override { Toolkit().clearFocusWithin(racine_); }

    void SetUp() override { hote.Demarrer(c); }

    platform::ToolkitModel& Toolkit() { return hote.host().toolkit(); }

    platform::Widget& Champ(ui::Control* Controles::*handle) {
        return static_cast<platform::Widget&>(*(c.c.*handle));
    }

    platform::Widget& ParNom(const std::string& nom) {
        for (const auto& w : widgets_)
            if (w->name() == nom)
                return *w;
        throw std::invalid_argument(nom);
    }

    // The field that has the keyboard focus, by name; "" for none.
    std::string Focus() const {
        for (const auto& w : widgets_)
            if (w->isEditableText() && w->hasFocus())
                return w->name();
        return "";
    }

    // A drawn view of this class in the panel, 21 × 21 unless told otherwise.
    platform::Widget& Vue(const std::string& classe, ui::Rect cadre = ui::makeRect(0, 0, 21, 21)) {
        auto& w = *widgets_.emplace_back(
            std::make_unique<platform::Widget>(Toolkit(), classe, std::nullopt, cadre));
        racine_.addSubview(w);
        ui::DrawnView* vue = vues_.keep(CreeVue(classe, c));
        EXPECT_NE(vue, nullptr) << classe;
        w.setDrawnView(vue);
        return w;
    }

    bool Souris(platform::Widget& vue, platform::MouseKind sorte, ui::Point ou, int mods = 0) {
        return Toolkit().mouse(vue, sorte, ou, mods);
    }

    HoteDeTest hote;
    Contexte c;

private:
    platform::Widget racine_;
    std::unique_ptr<ui::TextCommandDelegate> delegue_;
    ui::CallbackObjects vues_;
    std::vector<std::unique_ptr<platform::Widget>> widgets_;
};
