/*
 * Builds the table that ties each suite's name and version to the member receiving its pointer,
 * then walks it to fill those members. Adding a suite takes both a member and a line in Liste.
 */
#include "Source/OvrettesSuites.h"

namespace {

// Name and version come from the suite type itself, so they cannot disagree with the member. The
// entry holds that member's address: the Suites object must outlive the table and not move.
template <class S> ai::SuiteEntry entree(const S*& slot) {
    return {S::kName, S::kVersion, reinterpret_cast<const void**>(&slot)};
}

} // namespace

std::vector<ai::SuiteEntry> Suites::Liste() {
    return {
        entree(sAIArt),
        entree(sAIPath),
        entree(sAIPathStyle),
        entree(sAILayer),
        entree(sAITag),
        entree(sAITextFrame),
        entree(sAITransformArt),
        entree(sAIHitTest),
        entree(sAIRealBezier),
        entree(sAIRealMath),
        entree(sAIDocumentView),
        entree(sAIUser),
        entree(sAIPreference),
        entree(sAIUnicodeString),
        entree(sAIFont),
        entree(sATEPaint),
        entree(sTextRange),
        entree(sSPAccess),
        entree(sAIPlugin),
        entree(sAINotifier),
        entree(sAIMenu),
        entree(sAITool),
        entree(sAIAnnotator),
        entree(sAIAnnotatorDrawer),
        entree(sAICursorSnap),
        entree(sAIPanel),
        entree(sAIPanelFlyoutMenu),
        entree(sAIUserInterfaceTheme),
        entree(sUIWindow),
        entree(sUIDrawing),
        entree(sUICursor),
        entree(sUIDesktop),
    };
}

ai::Err Suites::Acquerir(ai::BasicSuite* basic) {
    // Slots after a failing entry keep their previous value, null by default.
    for (const ai::SuiteEntry& e : Liste())
        if (ai::Err err = basic->AcquireSuite(e.name, e.version, e.slot))
            return err;
    return ai::kNoErr;
}
