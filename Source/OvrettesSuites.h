#pragma once
// The host suites the plug-in uses, acquired at startup by the plug-in base
// into one record that the context owns.

#include "host/ArtSuite.h"
#include "host/DocumentViewSuite.h"
#include "host/FontSuite.h"
#include "host/HitTestSuite.h"
#include "host/LayerSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/Plugin.h"
#include "host/PreferenceSuite.h"
#include "host/RealBezierSuite.h"
#include "host/RealMathSuite.h"
#include "host/TagSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TextFrameSuite.h"
#include "host/TransformArtSuite.h"
#include "host/UnicodeStringSuite.h"
#include "host/UserSuite.h"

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

    // The table the plug-in base acquires at startup, in this order.
    std::vector<ai::SuiteEntry> Liste();

    // Acquires every suite of the table from `basic`; stops at the first
    // missing one and returns its code.
    ai::Err Acquerir(ai::BasicSuite* basic);
};
