#pragma once
// The host suites the plug-in uses, acquired at startup by the plug-in base
// into one record that the context owns.

#include "host/AnnotatorDrawerSuite.h"
#include "host/AnnotatorSuite.h"
#include "host/ArtSuite.h"
#include "host/CursorSnapSuite.h"
#include "host/DocumentViewSuite.h"
#include "host/FontSuite.h"
#include "host/HitTestSuite.h"
#include "host/LayerSuite.h"
#include "host/MenuSuite.h"
#include "host/NotifierSuite.h"
#include "host/PanelFlyoutMenuSuite.h"
#include "host/PanelSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/Plugin.h"
#include "host/PluginSuite.h"
#include "host/PreferenceSuite.h"
#include "host/RealBezierSuite.h"
#include "host/RealMathSuite.h"
#include "host/SPAccessSuite.h"
#include "host/TagSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TextFrameSuite.h"
#include "host/ToolSuite.h"
#include "host/TransformArtSuite.h"
#include "host/UnicodeStringSuite.h"
#include "host/UserInterfaceThemeSuite.h"
#include "host/UserSuite.h"
#include "host/ui/CursorSuite.h"
#include "host/ui/DesktopSuite.h"
#include "host/ui/DrawingSuite.h"
#include "host/ui/WindowSuite.h"

#include <vector>

struct Suites {
    const ai::ArtSuite* sAIArt = nullptr;
    const ai::PathSuite* sAIPath = nullptr;
    const ai::PathStyleSuite* sAIPathStyle = nullptr;
    const ai::LayerSuite* sAILayer = nullptr;
    const ai::TagSuite* sAITag = nullptr;
    const ai::TextFrameSuite* sAITextFrame = nullptr;
    const ai::TransformArtSuite* sAITransformArt = nullptr;
    const ai::HitTestSuite* sAIHitTest = nullptr;
    const ai::RealBezierSuite* sAIRealBezier = nullptr;
    const ai::RealMathSuite* sAIRealMath = nullptr;
    const ai::DocumentViewSuite* sAIDocumentView = nullptr;
    const ai::UserSuite* sAIUser = nullptr;
    const ai::PreferenceSuite* sAIPreference = nullptr;
    const ai::UnicodeStringSuite* sAIUnicodeString = nullptr;
    const ai::FontSuite* sAIFont = nullptr;
    const ai::TextPaintSuite* sATEPaint = nullptr;
    const ai::TextRangeSuite* sTextRange = nullptr;

    // The shell: registrations, the panel, the plug-in's files, the toolkit.
    const ai::SPAccessSuite* sSPAccess = nullptr;
    const ai::PluginSuite* sAIPlugin = nullptr;
    const ai::NotifierSuite* sAINotifier = nullptr;
    const ai::MenuSuite* sAIMenu = nullptr;
    const ai::ToolSuite* sAITool = nullptr;
    const ai::AnnotatorSuite* sAIAnnotator = nullptr;
    const ai::AnnotatorDrawerSuite* sAIAnnotatorDrawer = nullptr;
    const ai::CursorSnapSuite* sAICursorSnap = nullptr;
    const ai::PanelSuite* sAIPanel = nullptr;
    const ai::PanelFlyoutMenuSuite* sAIPanelFlyoutMenu = nullptr;
    const ai::UserInterfaceThemeSuite* sAIUserInterfaceTheme = nullptr;
    // The interface toolkit: interface files and windows, images, cursors,
    // the desktop's services.
    const ui::WindowSuite* sUIWindow = nullptr;
    const ui::DrawingSuite* sUIDrawing = nullptr;
    const ui::CursorSuite* sUICursor = nullptr;
    const ui::DesktopSuite* sUIDesktop = nullptr;

    // The table the plug-in base acquires at startup, in this order.
    std::vector<ai::SuiteEntry> Liste();

    // Acquires every suite of the table from `basic`; stops at the first
    // missing one and returns its code.
    ai::Err Acquerir(ai::BasicSuite* basic);
};
