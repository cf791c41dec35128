// What the host sees of the plug-in's startup, of the messages it does not
// handle, and of its shutdown.

#include "Source/OvrettesSuites.h"
#include "host/DataFilterSuite.h"
#include "platform/core/Journal.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Notifiers.h"
#include "platform/shell/Plugins.h"
#include "tests/plugin/entree_banc.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loads the plug-in into a new host for each test and compares what that host recorded with
// literal expectations. Charge runs only the plug-in's entry, while Demarre goes on to start the
// host, so a test picks how far the startup goes. Failure cases change the host before Charge,
// since the entry reads that state as it runs. Suite ownership is followed through the registry's
// outstanding count: above zero while the plug-in is loaded, back to zero after a failed start or
// a shutdown.
class Demarrage : public BancEntree {
protected:
    // (type, owner name) of every registration of the plug-in.
    std::vector<std::pair<std::string, std::string>> Notifiers() {
        std::vector<std::pair<std::string, std::string>> out;
        // The types are visited in this fixed order, and the ElementsAre check below relies on it.
        // A registration under a type left out of the list would not be seen.
        for (const char* type :
             {ai::kAIApplicationStartedNotifier, ai::kAIApplicationShutdownNotifier,
              ai::kAIArtSelectionChangedNotifier, ai::kAIArtCustomColorChangedNotifier,
              ai::kAIUIBrightnessChangedNotifier, ai::kAIDocumentWritingNotifier})
            for (ai::NotifierHandle n : hote.notifiers().registrations(type))
                out.emplace_back(type, hote.notifiers().notifier(n)->name);
        return out;
    }
};

// The host is not started here, so what is checked comes from the entry alone, before any started
// notification.
TEST_F(Demarrage, EnregistreOutilAnnotateurMenusEtNotifiers) {
    ASSERT_EQ(Charge(), ai::kNoErr);

    Suites liste;
    // The list serves for its names and versions; the counts come from the host's registry. A
    // suite acquired more than once still passes.
    for (const ai::SuiteEntry& e : liste.Liste())
        EXPECT_GE(hote.registry().outstanding(e.name, e.version), 1) << e.name;
    // The icon's suite is taken only while the icon is read.
    EXPECT_EQ(
        hote.registry().outstanding(ai::DataFilterSuite::kName, ai::DataFilterSuite::kVersion), 0);

    ASSERT_NE(Outil(), nullptr);
    const platform::Tool& outil = *hote.tools().tool(Outil());
    EXPECT_EQ(outil.record.tooltip, "Outil Ovrettes 6.3");
    EXPECT_EQ(outil.record.icon, 16051);
    EXPECT_EQ(outil.record.secondIcon, 16052);
    EXPECT_EQ(outil.record.options, ai::kToolWantsToTrackCursorOption);
    EXPECT_THAT(outil.infoVars, ElementsAre(15, 16, 23));

    const platform::PluginInfo* infos = hote.plugins().find(Ref());
    ASSERT_NE(infos, nullptr);
    // Masked, so other option bits may be set beside this one.
    EXPECT_NE(infos->options & ai::kPluginStaysLoadedOption, 0);

    // Stops the test before the [0] below could index an empty list.
    ASSERT_EQ(hote.annotators().annotators().size(), 1u);
    const platform::Annotator& anno =
        *hote.annotators().annotator(hote.annotators().annotators()[0]);
    EXPECT_EQ(anno.name, "BrenxAnno");
    EXPECT_FALSE(anno.active);

    EXPECT_THAT(Items("About"), ElementsAre("À propos des Brenx-Outils…"));
    // The same text names two things: the item seen in "About" just above, and the group that this
    // item opens.
    EXPECT_THAT(Items("À propos des Brenx-Outils…"), ElementsAre("Brenx-Ovrettes…"));
    EXPECT_THAT(Items("Tool Palettes"), ElementsAre("Brenx-Outils"));
    EXPECT_THAT(Items("Brenx-Outils"), ElementsAre("Masquer Brenx-Ovrettes"));
    EXPECT_TRUE(hote.menus().item(hote.menus().findItem("Masquer Brenx-Ovrettes"))->wantsUpdate);

    // ElementsAre fixes the count as well as the order: a second registration under one of the six
    // types would fail.
    EXPECT_THAT(
        Notifiers(),
        ElementsAre(
            std::pair{std::string(ai::kAIApplicationStartedNotifier),
                      std::string("Ovrettes App Started Notifier")},
            std::pair{std::string(ai::kAIApplicationShutdownNotifier),
                      std::string("OvrettesPlugIn")},
            std::pair{std::string(ai::kAIArtSelectionChangedNotifier),
                      std::string("OvrettesPlugIn")},
            std::pair{std::string(ai::kAIArtCustomColorChangedNotifier), std::string("CouleurOvr")},
            std::pair{std::string(ai::kAIUIBrightnessChangedNotifier),
                      std::string("OvrettesPlugIn")},
            std::pair{std::string(ai::kAIDocumentWritingNotifier), std::string("OvrettesPlugIn")}));
    EXPECT_THAT(hote.journal().lines(), IsEmpty());
}

// A failing step stops the startup with its code: what comes after it is
// never registered, and every suite taken so far is given back.
struct CasEchec {
    const char* nom;
    // A plain function pointer, so the lambdas below cannot capture; they get the host as their
    // argument.
    void (*prepare)(platform::Host&);
    ai::Err attendu;
    // What the host must hold after the failed load. A tool is looked up by title, whoever owns
    // it.
    bool outil, annotateur, menus;
};

// The first two cases fail while suites are being taken, before anything is registered. The third
// gets as far as the tool and stops there, so the annotator and menus are still absent.
const CasEchec kEchecs[] = {
    {"SuiteManquante",
     [](platform::Host& h) { h.registry().remove(ai::MenuSuite::kName, ai::MenuSuite::kVersion); },
     ai::kSuiteNotFoundErr, false, false, false},
    {"ToolkitManquant",
     [](platform::Host& h) {
         h.registry().remove(ui::WindowSuite::kName, ui::WindowSuite::kVersion);
     },
     ai::kSuiteNotFoundErr, false, false, false},
    {"TitreOutilPris",
     [](platform::Host& h) {
         const ai::ToolSuite* outils = nullptr;
         // A fatal assertion returns from the lambda only: the test body would carry on with the
         // load.
         ASSERT_EQ(ai::AcquireSuite(&h.registry(), &outils), ai::kNoErr);
         ai::ToolRecord r;
         r.title = "Outil Ovrettes";
         ai::ToolHandle t = nullptr;
         // Registered for another plug-in, "Autre", but under the title Ovrettes will ask for,
         // which makes its own request fail with kBadParameterErr.
         ASSERT_EQ(outils->AddTool(h.plugins().add({"Autre", "", "", 0}), "x", r, &t), ai::kNoErr);
         // Given back at once: the test ends by expecting no suite outstanding in the whole
         // registry, and this one would be counted too.
         ai::ReleaseSuite<ai::ToolSuite>(&h.registry());
     },
     ai::kBadParameterErr, true, false, false},
};

class Echec : public BancEntree, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(Echec, ArreteEtRendLesSuites) {
    const CasEchec& cas = GetParam();
    cas.prepare(hote);
    EXPECT_EQ(Charge(), cas.attendu);
    EXPECT_THAT(erreurs.str(), ::testing::HasSubstr("the plug-in Ovrettes failed to start"));
    EXPECT_EQ(Outil() != nullptr, cas.outil); // the test's own tool, when it made one
    EXPECT_EQ(!hote.annotators().annotators().empty(), cas.annotateur);
    EXPECT_EQ(hote.menus().findItem("Brenx-Ovrettes…") != nullptr, cas.menus);
    EXPECT_EQ(hote.registry().outstanding(), 0);
}

// The case name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Entree, Echec, ::testing::ValuesIn(kEchecs),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Demarrage, MessageNonTraiteDonneLAvertissement) {
    ASSERT_EQ(Charge(), ai::kNoErr);
    // An unknown message is not an error for the host: the call succeeds and the only trace is one
    // warning line.
    EXPECT_EQ(Envoie("AI Quelconque", "AI Rien"), ai::kNoErr);
    EXPECT_THAT(hote.journal().lines(),
                ElementsAre("avertissement " +
                            platform::Journal::quote("Warning: Unhandled plugin message: caller "
                                                     "\"AI Quelconque\" selector \"AI Rien\"")));
}

TEST_F(Demarrage, LesDemandesDeLAnnotateurSontPrises) {
    ASSERT_EQ(Charge(), ai::kNoErr);
    EXPECT_EQ(Envoie(ai::kCallerAIAnnotation, ai::kSelectorAIDrawAnnotation), ai::kNoErr);
    EXPECT_EQ(Envoie(ai::kCallerAIAnnotation, ai::kSelectorAIInvalAnnotation), ai::kNoErr);
    EXPECT_THAT(hote.journal().lines(), IsEmpty());
    // Any other annotation request is still one the plug-in does not handle.
    EXPECT_EQ(Envoie(ai::kCallerAIAnnotation, "AI Autre"), ai::kNoErr);
    // One line in all: the two requests sent earlier added nothing, so it belongs to "AI Autre".
    EXPECT_EQ(hote.journal().lines().size(), 1u);
}

TEST_F(Demarrage, LaFermetureRendToutesLesSuites) {
    Demarre();
    ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
    hote.toolEvent(ai::kSelectorAIToolMouseDown, {100, 100}, 0);
    hote.toolEvent(ai::kSelectorAIToolMouseUp, {100, 100}, 0);
    // Without this check, the zero after the shutdown could come from a plug-in that never held a
    // suite.
    EXPECT_GT(hote.registry().outstanding(), 0);
    hote.shutdown();
    EXPECT_EQ(hote.registry().outstanding(), 0);
}

} // namespace
