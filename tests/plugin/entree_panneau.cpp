// What the plug-in does once the host has started (the panel, its fly-out
// menu, its icon and content) and what its notifications do.

#include "Source/OvrettesGroupes.h"
#include "host/DataFilterSuite.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentSuites.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Notifiers.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/plugin/entree_banc.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts the plug-in with Demarre, then acts on it only through the host, with notifications, tool
// selection and tool events. Results are read in three places: the host's own records, the
// plug-in's context reached through Ctx, and the journal, where sounds and alerts appear as lines.
// Expected icon bytes are read whole from disk, an absent file giving an empty vector. Tests with
// their own resources must put the files in place before Demarre, because the icon is loaded
// during startup.
std::vector<ai::uint8> Octets(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ApresDemarrage = BancEntree;

TEST_F(ApresDemarrage, CreeLePanneauEtSonMenu) {
    Demarre();
    const platform::Panel& p = InfosPanneau();
    EXPECT_EQ(p.title, "Ovrettes 6.3");
    EXPECT_EQ(p.size, (ai::PanelSize{240, 175}));
    EXPECT_TRUE(p.shown);
    EXPECT_EQ(p.position, (ai::Point{300, 300}));
    EXPECT_EQ(p.icon,
              Octets(std::filesystem::path(OVRETTES_RESOURCES) / "OvrettePanneauReduitIcone.png"));

    const platform::FlyoutMenu& menu = *hote.panels().flyout(p.menu);
    std::vector<std::string> textes;
    for (const platform::FlyoutItem& i : menu.items) {
        // Identifiers are positions counted from 1, separators included. Hence ItemVolet(1) is
        // "Masquer les options" and ItemVolet(3) is "Flèches/Points", not the second text item.
        EXPECT_EQ(i.id, static_cast<ai::int32>(textes.size()) + 1);
        // No item is available until the tool is selected; UnGesteComplet shows two of them
        // becoming enabled.
        EXPECT_FALSE(i.enabled) << i.id;
        textes.push_back(i.separator ? "-" : i.text);
    }
    EXPECT_THAT(textes, ElementsAre("Masquer les options", "-", "Flèches/Points", "-", "Couleurs…",
                                    "Éditeur de pointe de flèche…", "Éditeur de forme d'ovrette…",
                                    "-", "Préférences…", "-", "Afficher l'aide"));

    // The interface file's content stands in the panel's view.
    platform::Widget* racine = hote.toolkit().findView("PANdialogue");
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(racine->superview(), static_cast<ui::View*>(p.view));
    // Compares addresses: the context must point at the very widget the toolkit finds by name.
    EXPECT_EQ(Ctx().c.GzoneAttache, hote.toolkit().findView("PANzoneAttache"));

    EXPECT_EQ(hote.tools().current(), hote.tools().findByTitle("Adobe Select Tool"));
    EXPECT_EQ(
        hote.registry().outstanding(ai::DataFilterSuite::kName, ai::DataFilterSuite::kVersion), 0);
    EXPECT_THAT(hote.journal().lines(), IsEmpty());
}

// A resources folder of its own, holding the interface file and no icon.
struct DossierRessources {
    // Runs after the member initialisers below, so the folder already exists when the file is
    // copied into it.
    DossierRessources() {
        std::filesystem::copy_file(std::filesystem::path(OVRETTES_RESOURCES) /
                                       "OvrettesDialogue.json",
                                   dossier / "OvrettesDialogue.json");
    }
    // Must stay declared before the path, which is initialised from it.
    platform::TemporaryFolder temporaire{"ovr-icone"};
    std::filesystem::path dossier = temporaire.path();
};

// The icon is read block by block to its end, whatever its length.
class Icone : public DossierRessources,
              public BancEntree,
              public ::testing::WithParamInterface<int> {
protected:
    // DossierRessources comes first among the bases, so the path is built before the host receives
    // it, and the host is destroyed before the folder object.
    Icone() : BancEntree(dossier) {}
};

TEST_P(Icone, LuParBlocs) {
    const int taille = GetParam();
    std::vector<ai::uint8> octets;
    if (taille >= 0) {
        // The bytes wrap at 256: index 37 gives 259, stored as 3.
        for (int i = 0; i < taille; ++i)
            octets.push_back(static_cast<ai::uint8>(i * 7));
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before Demarre. A size of 0 still creates an empty file, unlike −1.
        std::ofstream(dossier / "OvrettePanneauReduitIcone.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(octets.data()), taille);
    }
    Demarre();
    EXPECT_EQ(InfosPanneau().icon, octets);
    EXPECT_THAT(hote.journal().lines(), IsEmpty()); // a missing icon is not reported
}

// −1: no icon file at all.
INSTANTIATE_TEST_SUITE_P(Entree, Icone, ::testing::Values(-1, 0, 700, 1024, 2048, 2500));

TEST_F(ApresDemarrage, LaFermetureDeLApplicationLibereLInterface) {
    Demarre();
    // Only the notification is sent. The plug-in stays loaded, which is why its context can still
    // be read below.
    hote.notifiers().notify(ai::kAIApplicationShutdownNotifier);
    EXPECT_EQ(hote.toolkit().findView("PANzoneAttache"), nullptr);
    EXPECT_EQ(Ctx().c.GzoneAttache, nullptr);
    // The tool still works without the panel's controls.
    ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
    EXPECT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, {10, 10}, 0), ai::kNoErr);
    // Long enough for the drag to be acted on; one that follows its press too closely is ignored.
    hote.virtualClock()->advance(0.5);
    EXPECT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDrag, {60, 40}, 0), ai::kNoErr);
}

TEST_F(ApresDemarrage, LaSelectionInvalideLaVue) {
    Demarre();
    // Drops what the startup invalidated, so the single entry expected below comes from the
    // selection change.
    hote.annotators().clearInvalidations();
    hote.selectionChanged();
    ASSERT_EQ(hote.annotators().invalidations().size(), 1u);
    const platform::View& vue = hote.document().view();
    EXPECT_EQ(hote.annotators().invalidations()[0].rect,
              (ai::Rect{0, 0, vue.width(), vue.height()}));
}

TEST_F(ApresDemarrage, UneErreurDeLHoteEstSignalee) {
    Demarre();
    // With no document, the work done on a selection change meets a host error. The alert gives
    // its code twice: the bytes 21 4F 42 4A are the characters "!OBJ".
    hote.documentSuites().setDocument(nullptr);
    hote.selectionChanged();
    EXPECT_THAT(
        hote.journal().lines(),
        ElementsAre("alerte \"L'opération n'a pas pu aboutir (erreur 0x214F424A « !OBJ »).\""));
}

TEST_F(ApresDemarrage, UnGesteComplet) {
    Demarre();
    ASSERT_EQ(hote.selectTool("Outil Ovrettes"), ai::kNoErr);
    EXPECT_TRUE(hote.annotators().annotator(hote.annotators().annotators()[0])->active);
    EXPECT_TRUE(ItemVolet(3)->enabled);
    EXPECT_TRUE(ItemVolet(1)->enabled); // the active panel offers its options

    EXPECT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, {100, 100}, 0), ai::kNoErr);
    hote.virtualClock()->advance(0.2);
    EXPECT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDrag, {200, 150}, 0), ai::kNoErr);
    EXPECT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseUp, {200, 150}, 0), ai::kNoErr);

    // A first run puts the labels on their own layer.
    const platform::Layer& calque = hote.document().layerAt(0);
    EXPECT_EQ(calque.title, "Ovrettes");
    const std::vector<platform::ArtId> labels = hote.document().children(calque.group);
    ASSERT_EQ(labels.size(), 1u);
    // The expected name is computed from the current settings, so it follows the defaults for
    // shape and radius.
    EXPECT_EQ(hote.document().art(labels[0]).name, NomGroupe(Ctx().p.NumeroOvr, Ctx().p.Radius));
    // The press makes the one sound; a release this soon after it adds none.
    EXPECT_THAT(hote.journal().lines(), ElementsAre("son Pop.aiff"));
    // From (100,100) to (200,150) is 111.80 points; divided by 2.8346457 points per millimetre,
    // that gives 39.44.
    EXPECT_EQ(Ctx().c.GzoneLongueurHampe->stringValue(), "39,44 mm");

    // Leaving the tool must undo what selecting it did, for both the annotator and the menu item.
    ASSERT_EQ(hote.selectTool("Adobe Select Tool"), ai::kNoErr);
    EXPECT_FALSE(hote.annotators().annotator(hote.annotators().annotators()[0])->active);
    EXPECT_FALSE(ItemVolet(3)->enabled);
}

} // namespace
