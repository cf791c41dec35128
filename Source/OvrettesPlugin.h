#pragma once
// The plug-in object the host creates at startup: the registrations that
// make the tool reachable (tool, annotator, menus, notifiers), the panel
// made once the host has started, and the routing of every host message to
// the code that handles it. All label state lives in its context.

#include "Source/Contexte.h"
#include "Source/OvrettesDialogue.h"
#include "host/Plugin.h"
#include "host/ui/Interface.h"
#include "ovrettes/Version.h"

#include <string>
#include <vector>

inline constexpr const char* kNomPlugin = "Ovrettes";
inline constexpr const char* kIdPanneau = "PanneauOvrettes";
inline constexpr const char* kTitrePanneau = "Ovrettes " OVRETTES_VERSION;
inline constexpr const char* kFichierInterface = "OvrettesDialogue";
inline constexpr const char* kIconePanneauReduit = "OvrettePanneauReduitIcone";
inline constexpr const char* kNomAnnotateur = "BrenxAnno";

class OvrettesPlugIn final : public ai::Plugin {
public:
    explicit OvrettesPlugIn(ai::PluginRef ref);

    ai::Err StartupPlugin(ai::InterfaceMessage* message) override;
    ai::Err PostStartupPlugin() override;
    ai::Err Message(const char* caller, const char* selector, void* message) override;
    ai::Err Notify(ai::NotifierMessage* message) override;
    ai::Err GoMenuItem(ai::MenuMessage* message) override;
    ai::Err UpdateMenuItem(ai::MenuMessage* message) override;
    ai::Err EditTool(ai::ToolMessage* message) override;
    ai::Err TrackToolCursor(ai::ToolMessage* message) override;
    ai::Err ToolMouseDown(ai::ToolMessage* message) override;
    ai::Err ToolMouseDrag(ai::ToolMessage* message) override;
    ai::Err ToolMouseUp(ai::ToolMessage* message) override;
    ai::Err SelectTool(ai::ToolMessage* message) override;
    ai::Err DeselectTool(ai::ToolMessage* message) override;

    // The four notifiers: application shutdown, art selection changed and
    // interface brightness changed under "OvrettesPlugIn", custom colour
    // changed under "CouleurOvr".
    ai::Err AddNotifier(ai::InterfaceMessage* message);
    ai::Err AddMenus(ai::InterfaceMessage* message);
    // Reads the settings, then registers the tool "Outil Ovrettes" in the
    // palette group of the eyedropper (OutilsGroupe) or of the first sibling
    // tool installed, and its information variables.
    ai::Err AddTools(ai::InterfaceMessage* message);
    // The annotator "BrenxAnno", inactive until the tool is selected.
    ai::Err AddAnnotator(ai::InterfaceMessage* message);
    // Loads the interface file into the panel's view.
    ai::Err AddWidgets();
    // The collapsed panel's icon from the resource PNGI "OvrettePanneauReduitIcone";
    // none, silently, when the resource or its suite is missing.
    void SetIconePanneauReduit();
    // The annotator's "AI Draw" and "AI Invalidate" requests.
    ai::Err toolAnnotate(ai::AnnotatorMessage* message);
    ai::Err InvalAnnotator(ai::AnnotatorMessage* message);

    // The fly-out menu's callback, installed with the plug-in object as data.
    static void MenuCBP(ai::PanelRef panel, ai::int32 item, void* plugin);

    Contexte& contexte() { return c_; }

protected:
    std::vector<ai::SuiteEntry> Suites() override { return c_.s.Liste(); }

private:
    // Unloads the panel's interface, whose controls then are gone.
    void LibereInterface();

    Contexte c_;
    OvrettesDialogue controleur_{c_};
    ai::MenuItemHandle itemAPropos_ = nullptr;
    ai::MenuItemHandle itemFenetre_ = nullptr;
    ai::AnnotatorHandle annotateur_ = nullptr;
    ai::NotifierHandle notifierFermeture_ = nullptr;
    ai::NotifierHandle notifierSelection_ = nullptr;
    ai::NotifierHandle notifierCouleur_ = nullptr;
    ai::NotifierHandle notifierLuminosite_ = nullptr;
    ai::NotifierHandle notifierEcriture_ = nullptr;
    // The interface resource: the loaded interface file, from the host's
    // start to its shutdown.
    ui::Interface* ressourceInterface_ = nullptr;
};

// Both corners of a document rectangle in view pixels.
ai::Err ArtworkBoundsToViewBounds(const Contexte& c, const ai::RealRect& document, ai::Rect* vue);

// Asks the host to redraw the annotations over a document rectangle.
ai::Err InvalidateRect(const Contexte& c, const ai::RealRect& document);

// The interface became dark or light: InterfaceSombre and the theme colours
// are read again, the panel's fields and page number take them, and the
// plus sign of the theme is shown.
ai::Err ChangementLuminosite(Contexte& c);

// Of the two plus signs before the increment, the one of the theme is shown
// while the automatic text is on; the other is hidden.
void MontreSignesPlus(Contexte& c);
