/*
 * Connects the host to the label tool: registers the plug-in's notifiers, menus and annotator,
 * builds its panel and passes host messages on to the functions that do the work. Startup runs in
 * two stages, first the registrations, then the panel with its fly-out menu, icon and controls.
 * Later messages enter through Message, the fly-out menu through its own callback, and both turn
 * exceptions into result codes. The handlers share the context c_, which holds the suites, panel
 * references, control pointers and theme colours. Control pointers are valid only while the
 * interface resource is loaded, so code using them tests for null.
 */
#include "Source/OvrettesPlugin.h"

#include "Source/Couleurs.h"
#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesAnnotations.h"
#include "Source/OvrettesMenu.h"
#include "Source/OvrettesOutil.h"
#include "Source/Survol.h"
#include "host/DataFilterSuite.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// Null on either side compares as different, so strcmp never receives a null pointer.
bool Est(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// Runs a handler, turning what it throws into a result code.
template <class F> ai::Err Protege(F&& handler) {
    try {
        return handler();
    } catch (const ai::Error& e) {
        // A host error keeps its own code; anything else thrown, such as std::bad_alloc, becomes
        // kCantHappenErr.
        return e.code();
    } catch (...) {
        return ai::kCantHappenErr;
    }
}

ui::Color Couleur(float r, float g, float b, float a) {
    return {r, g, b, a};
}

// The four outputs are written only after the host call succeeds; on failure they keep their
// previous values.
ai::Err CouleurTheme(const Contexte& c, ai::int32 sorte, float* r, float* g, float* b, float* a) {
    ai::ThemeColor t;
    if (ai::Err e = c.s.sAIUserInterfaceTheme->GetThemeColor(ai::kThemePanel, sorte, &t))
        return e;
    *r = t.red;
    *g = t.green;
    *b = t.blue;
    *a = t.alpha;
    return ai::kNoErr;
}

} // namespace

OvrettesPlugIn::OvrettesPlugIn(ai::PluginRef ref) : ai::Plugin(ref, kNomPlugin) {}

// The first step that fails ends the startup with its code, and the steps after it are not run.
// The base class goes first, before this class stores its reference and uses the suites.
ai::Err OvrettesPlugIn::StartupPlugin(ai::InterfaceMessage* message) {
    if (ai::Err e = Plugin::StartupPlugin(message))
        return e;
    c_.coque.Plugin = GetPluginRef();
    ai::int32 options = 0;
    if (ai::Err e = c_.s.sAIPlugin->GetPluginOptions(GetPluginRef(), &options))
        return e;
    // The option is OR-ed into the bits just read, so options already set for the plug-in are
    // kept.
    if (ai::Err e = c_.s.sAIPlugin->SetPluginOptions(GetPluginRef(),
                                                     options | ai::kPluginStaysLoadedOption))
        return e;
    if (ai::Err e = AddTools(message))
        return e;
    if (ai::Err e = AddAnnotator(message))
        return e;
    if (ai::Err e = AddMenus(message))
        return e;
    return AddNotifier(message);
}

ai::Err OvrettesPlugIn::AddNotifier(ai::InterfaceMessage*) {
    // Each check throws on failure, so the first refused registration skips the later ones and
    // Protege returns its code. Notify recognises events by comparing against the handles stored
    // here.
    return Protege([this] {
        const ai::NotifierSuite& n = *c_.s.sAINotifier;
        const ai::PluginRef ref = GetPluginRef();
        ai::check(n.AddNotifier(ref, "OvrettesPlugIn", ai::kAIApplicationShutdownNotifier,
                                &notifierFermeture_));
        ai::check(n.AddNotifier(ref, "OvrettesPlugIn", ai::kAIArtSelectionChangedNotifier,
                                &notifierSelection_));
        ai::check(n.AddNotifier(ref, "CouleurOvr", ai::kAIArtCustomColorChangedNotifier,
                                &notifierCouleur_));
        ai::check(n.AddNotifier(ref, "OvrettesPlugIn", ai::kAIUIBrightnessChangedNotifier,
                                &notifierLuminosite_));
        ai::check(n.AddNotifier(ref, "OvrettesPlugIn", ai::kAIDocumentWritingNotifier,
                                &notifierEcriture_));
        return ai::kNoErr;
    });
}

ai::Err OvrettesPlugIn::AddMenus(ai::InterfaceMessage*) {
    return AjouteMenus(c_, &itemAPropos_, &itemFenetre_);
}

ai::Err OvrettesPlugIn::AddAnnotator(ai::InterfaceMessage*) {
    if (ai::Err e = c_.s.sAIAnnotator->AddAnnotator(GetPluginRef(), kNomAnnotateur, &annotateur_))
        return e;
    // The annotator starts inactive: registering it must not by itself make the host ask for
    // annotations.
    return c_.s.sAIAnnotator->SetAnnotatorActive(annotateur_, false);
}

ai::Err OvrettesPlugIn::PostStartupPlugin() {
    const ai::PanelSuite& panneaux = *c_.s.sAIPanel;
    const ai::PanelSize taille{kLargeurPanneau, kHauteurPanneau};
    // The fly-out menu must exist before the panel, because Create takes MenuLocal as an argument.
    ai::check(CreationMenuPanneau(c_));
    ai::check(panneaux.Create(GetPluginRef(), kIdPanneau, kTitrePanneau, taille, c_.coque.MenuLocal,
                              this, &c_.coque.PanneauRef));
    ai::check(panneaux.SetSize(c_.coque.PanneauRef, taille));
    ai::check(panneaux.Show(c_.coque.PanneauRef, true));
    // Where the floating panel first stands.
    ai::check(panneaux.SetFloatingPosition(c_.coque.PanneauRef, {300, 300}));
    // The object itself is passed as the callback's data; MenuCBP casts it back to reach the
    // context.
    ai::check(c_.s.sAIPanelFlyoutMenu->SetFlyoutMenuDataProc(c_.coque.MenuLocal, &MenuCBP, this));
    // Needs PanneauRef from Create. Its failures are not returned, so a missing icon does not stop
    // the panel from being filled.
    SetIconePanneauReduit();
    ai::check(AddWidgets());
    return c_.s.sAITool->SetSelectedToolByName("Adobe Select Tool");
}

// Reads the whole PNG resource into memory and gives it to the panel as its icon. Leaves the icon
// unset if the suite or the resource is unavailable, a read fails or the resource is empty.
void OvrettesPlugIn::SetIconePanneauReduit() {
    const ai::DataFilterSuite* filtres = nullptr;
    if (ai::AcquireSuite(Basic(), &filtres) != ai::kNoErr)
        return;
    ai::DataFilterRef filtre = nullptr;
    if (filtres->NewResourceDataFilter(GetPluginRef(), ai::kPNGImageResourceType, 0,
                                       kIconePanneauReduit, &filtre) == ai::kNoErr) {
        constexpr ai::int32 kBloc = 1024;
        std::vector<ai::uint8> octets;
        ai::uint8 bloc[kBloc];
        ai::Err e = ai::kNoErr;
        // lus carries the requested size into each read and the obtained size out; a short block
        // ends the loop. A 2500-byte resource is read as 1024, 1024 and 452 bytes; one of exactly
        // 2048 bytes needs a third read that yields 0.
        for (ai::int32 lus = kBloc; lus == kBloc;) {
            lus = kBloc;
            if ((e = filtres->ReadDataFilter(filtre, bloc, &lus)))
                break;
            octets.insert(octets.end(), bloc, bloc + lus);
        }
        filtres->UnlinkDataFilter(filtre);
        // After a failed read the bytes gathered so far are only part of the image, so they are
        // dropped.
        if (e == ai::kNoErr && !octets.empty())
            c_.s.sAIPanel->SetIcon(c_.coque.PanneauRef, octets.data(),
                                   static_cast<ai::int32>(octets.size()));
    }
    // Balances the AcquireSuite above, and is reached whether or not the resource could be opened.
    ai::ReleaseSuite<ai::DataFilterSuite>(Basic());
}

// Loads the interface resource and hangs its root view in the panel's platform view. The resource
// is kept in ressourceInterface_ so that LibereInterface can unload it.
ai::Err OvrettesPlugIn::AddWidgets() {
    ai::PanelPlatformView vue = nullptr;
    if (ai::Err e = c_.s.sAIPanel->GetPlatformView(c_.coque.PanneauRef, &vue))
        return e;
    std::string erreur;
    ressourceInterface_ = c_.s.sUIWindow->loadInterface(kFichierInterface, controleur_, &erreur);
    if (!ressourceInterface_)
        return ai::kNotFoundErr;
    if (ui::View* racine = ressourceInterface_->rootView()) {
        auto* panneau = static_cast<ui::View*>(vue);
        // The panel's view takes the root view's frame before receiving it, so the container
        // matches the loaded layout.
        panneau->setFrame(racine->frame());
        panneau->addSubview(*racine);
    }
    return ai::kNoErr;
}

// Does nothing when no interface is loaded, so a second call is harmless.
void OvrettesPlugIn::LibereInterface() {
    if (!ressourceInterface_)
        return;
    // The control pointers are cleared before the resource that owns the controls is unloaded;
    // otherwise code that tests them for null would go on to use destroyed controls.
    c_.c = Controles{};
    c_.s.sUIWindow->unloadInterface(ressourceInterface_);
    ressourceInterface_ = nullptr;
}

void OvrettesPlugIn::MenuCBP(ai::PanelRef panel, ai::int32 item, void* plugin) {
    // The host calls this directly, not through the entry: nothing may escape.
    auto* soi = static_cast<OvrettesPlugIn*>(plugin);
    const ai::Err e = Protege([&] {
        MenuPanneau(soi->c_, panel, item);
        return ai::kNoErr;
    });
    if (e)
        soi->ReportError(e, "AI Panel", "MenuCBP", nullptr);
}

// Dispatch has the first try at each message. Only if it answers kUnhandledMsgErr and the caller
// is the annotator are the draw and invalidate selectors routed here, and their result then
// replaces the first one.
ai::Err OvrettesPlugIn::Message(const char* caller, const char* selector, void* message) {
    ai::Err e = Protege([&] { return Dispatch(caller, selector, message); });
    if (e == ai::kUnhandledMsgErr && Est(caller, ai::kCallerAIAnnotation)) {
        auto* m = static_cast<ai::AnnotatorMessage*>(message);
        if (Est(selector, ai::kSelectorAIDrawAnnotation))
            e = Protege([&] { return toolAnnotate(m); });
        else if (Est(selector, ai::kSelectorAIInvalAnnotation))
            e = Protege([&] { return InvalAnnotator(m); });
    }
    // kUnhandledMsgErr only says that no handler took the message, so it is returned to the host
    // without being reported as an error.
    if (e != ai::kNoErr && e != ai::kUnhandledMsgErr)
        ReportError(e, caller, selector, message);
    return e;
}

ai::Err OvrettesPlugIn::Notify(ai::NotifierMessage* message) {
    const ai::NotifierHandle n = message->notifier;
    // A null handle identifies no notifier, and would compare equal to any stored handle that is
    // still null.
    if (!n)
        return ai::kNoErr;
    // The label still collecting tips is given up before the interface is released.
    if (n == notifierFermeture_) {
        AbandonneOvrette(c_);
        LibereInterface();
    } else if (n == notifierEcriture_) {
        // The file must not keep the empty parts of a label never drawn.
        AbandonneOvrette(c_);
    } else if (n == notifierSelection_) {
        // A selection change redraws the annotations over the whole visible part of the document,
        // not just around the art concerned.
        ai::RealRect bornes;
        ai::check(c_.s.sAIDocumentView->GetDocumentViewBounds(nullptr, &bornes));
        ai::check(InvalidateRect(c_, bornes));
    } else if (n == notifierLuminosite_) {
        return ChangementLuminosite(c_);
    }
    return ai::kNoErr;
}

// Items other than the two created by AddMenus are answered with kUnhandledMsgErr, which Message
// passes on without reporting.
ai::Err OvrettesPlugIn::GoMenuItem(ai::MenuMessage* message) {
    if (message->menuItem == itemAPropos_) {
        OuvreDialogue(c_, Dialogue::APropos);
        return ai::kNoErr;
    }
    if (message->menuItem == itemFenetre_)
        return MontreCachePanneau(c_);
    return ai::kUnhandledMsgErr;
}

ai::Err OvrettesPlugIn::UpdateMenuItem(ai::MenuMessage* message) {
    if (message->menuItem != itemFenetre_)
        return ai::kUnhandledMsgErr;
    return MetAJourItemFenetre(c_, itemFenetre_);
}

ai::Err OvrettesPlugIn::EditTool(ai::ToolMessage*) {
    OuvreDialogue(c_, Dialogue::Preferences);
    return ai::kNoErr;
}

ai::Err OvrettesPlugIn::TrackToolCursor(ai::ToolMessage* message) {
    return SuiviCurseur(c_, *message);
}

ai::Err OvrettesPlugIn::ToolMouseDown(ai::ToolMessage* message) {
    return OutilAppui(c_, *message);
}

ai::Err OvrettesPlugIn::ToolMouseDrag(ai::ToolMessage* message) {
    return OutilGlisse(c_, *message);
}

ai::Err OvrettesPlugIn::ToolMouseUp(ai::ToolMessage* message) {
    return OutilRelache(c_, *message);
}

ai::Err OvrettesPlugIn::toolAnnotate(ai::AnnotatorMessage* message) {
    return DessineAnnotations(c_, *message);
}

ai::Err OvrettesPlugIn::InvalAnnotator(ai::AnnotatorMessage* message) {
    return InvalideAnnotations(c_, *message);
}

// Converts the top-left and bottom-right corners separately. vue is written only once both
// conversions succeed, so a failure leaves the caller's rectangle untouched.
ai::Err ArtworkBoundsToViewBounds(const Contexte& c, const ai::RealRect& document, ai::Rect* vue) {
    ai::Point hautGauche, basDroite;
    if (ai::Err e = c.s.sAIDocumentView->ArtworkPointToViewPoint(
            nullptr, {document.left, document.top}, &hautGauche))
        return e;
    if (ai::Err e = c.s.sAIDocumentView->ArtworkPointToViewPoint(
            nullptr, {document.right, document.bottom}, &basDroite))
        return e;
    *vue = {hautGauche.h, hautGauche.v, basDroite.h, basDroite.v};
    return ai::kNoErr;
}

ai::Err InvalidateRect(const Contexte& c, const ai::RealRect& document) {
    ai::Rect vue;
    if (ai::Err e = ArtworkBoundsToViewBounds(c, document, &vue))
        return e;
    return c.s.sAIAnnotator->InvalAnnotationRect(nullptr, vue);
}

// Reads the whole theme into the context before touching a control. If a colour cannot be read,
// the function returns with the controls still in their old colours, though the theme fields read
// before the failure are already new.
ai::Err ChangementLuminosite(Contexte& c) {
    CouleursTheme& t = c.theme;
    if (ai::Err e = c.s.sAIUserInterfaceTheme->IsDarkInterface(&t.InterfaceSombre))
        return e;
    if (ai::Err e = CouleurTheme(c, ai::kThemeBackground, &t.RougeTheme, &t.VertTheme, &t.BleuTheme,
                                 &t.AlphaTheme))
        return e;
    if (ai::Err e = CouleurTheme(c, ai::kThemeText, &t.RougeTexteTheme, &t.VertTexteTheme,
                                 &t.BleuTexteTheme, &t.AlphaTexteTheme))
        return e;
    if (ai::Err e = CouleurTheme(c, ai::kThemeEditBackground, &t.RougeFondTheme, &t.VertFondTheme,
                                 &t.BleuFondTheme, &t.AlphaFondTheme))
        return e;
    if (ai::Err e =
            CouleurTheme(c, ai::kThemeEditText, &t.RougeTexteEditTheme, &t.VertTexteEditTheme,
                         &t.BleuTexteEditTheme, &t.AlphaTexteEditTheme))
        return e;

    const Controles& k = c.c;
    if (k.GnumeroPage)
        k.GnumeroPage->setTextColor(
            Couleur(t.RougeTexteTheme, t.VertTexteTheme, t.BleuTexteTheme, t.AlphaTexteTheme));
    ui::Control* const champs[] = {
        k.GzoneZoom,         k.GzoneEpaisseur,    k.GzoneTexteLibre,    k.GzoneCorps,
        k.GzoneDecalageXSeg, k.GzoneDecalageYSeg, k.GzoneLongueurHampe, k.GzoneMargeHoriz,
        k.GzoneMargeVerti,   k.GzoneAngleHampe,   k.GzoneTexteAuto,     k.GzoneAttache,
    };
    // A control may be null, for instance after LibereInterface has cleared the pointers, and is
    // then skipped.
    for (ui::Control* champ : champs)
        if (champ)
            champ->setBackgroundColor(
                Couleur(t.RougeFondTheme, t.VertFondTheme, t.BleuFondTheme, t.AlphaFondTheme));
    for (ui::Control* champ : champs)
        if (champ)
            champ->setTextColor(Couleur(t.RougeTexteEditTheme, t.VertTexteEditTheme,
                                        t.BleuTexteEditTheme, t.AlphaTexteEditTheme));
    // Must follow the reading of InterfaceSombre, which decides which of the two plus signs is
    // used.
    MontreSignesPlus(c);
    return ai::kNoErr;
}

// Of the two plus signs, the one for the current theme is visible only while FlagAuto is set, and
// the other is always hidden. With a dark interface and FlagAuto on, GsignePlusSombre shows and
// GsignePlus is hidden; with FlagAuto off, both are hidden.
void MontreSignesPlus(Contexte& c) {
    ui::Control* montre = c.theme.InterfaceSombre ? c.c.GsignePlusSombre : c.c.GsignePlus;
    ui::Control* cache = c.theme.InterfaceSombre ? c.c.GsignePlus : c.c.GsignePlusSombre;
    if (montre)
        montre->setHidden(!c.p.FlagAuto);
    if (cache)
        cache->setHidden(true);
}

// The nothrow form gives a null pointer when memory runs out, which becomes kOutOfMemoryErr
// instead of an exception crossing into the caller.
ai::Err AllocatePlugin(ai::PluginRef ref, ai::Plugin** plugin) {
    *plugin = new (std::nothrow) OvrettesPlugIn(ref);
    return *plugin ? ai::kNoErr : ai::kOutOfMemoryErr;
}

// The module stays loaded for the whole session (plug-in option bit 2), so
// the object's code never moves and its dispatch table needs no repair.
void FixupReload(ai::Plugin*) {}
