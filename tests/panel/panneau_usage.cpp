// The panel as a user sees it: the values it starts from, its buttons and
// lists, and the labels drawn after using them; a change made after a label
// is drawn redraws that label.

#include "Source/ChampsPanneau.h"
#include "Source/OvrettesDialogue.h"
#include "Source/OvrettesGroupes.h"
#include "tests/panel/panneau_banc.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The horizontal extent of a path's anchors.
double Largeur(const nlohmann::json& chemin) {
    double gauche = 1e9, droite = -1e9;
    for (const nlohmann::json& s : chemin["segments"]) {
        gauche = std::min(gauche, s["p"][0].get<double>());
        droite = std::max(droite, s["p"][0].get<double>());
    }
    return droite - gauche;
}

TEST_F(BancPanneau, PartDesValeursParDefaut) {
    Selectionne();
    const Parametres& p = Ctx().p;
    // The factory defaults of a first run, copied into the current values.
    EXPECT_EQ(p.Epaisseur, 1);
    EXPECT_EQ(p.Corps, 12);
    EXPECT_EQ(p.Zoom, 150);
    EXPECT_EQ(p.MargeHoriz, 8);
    EXPECT_EQ(p.NumeroOvr, 1);
    EXPECT_EQ(p.IncrementNbr, 1);
    EXPECT_EQ(p.AngleHampe[0], 30);
    EXPECT_EQ(Texte("PANzoneEpaisseur"), "1 pt");
    EXPECT_EQ(Texte("PANzoneCorps"), "12 pt");
    EXPECT_EQ(Texte("PANzoneZoom"), "150%");
    EXPECT_EQ(Texte("PANzoneAttache"), "10 mm");
    EXPECT_EQ(Texte("PANzoneLongueurHampe"), "40 mm");
    EXPECT_EQ(Texte("PANzoneAngleHampe"), "30 °");
    EXPECT_EQ(Texte("PANzoneMargeVerti"), "8 pt");
    EXPECT_EQ(Texte("PANzoneDecalageX"), "0 pt");
    EXPECT_EQ(Texte("PANzoneTexteAuto"), "1");
    EXPECT_EQ(Texte("PANzoneIncrement"), "1");
    EXPECT_EQ(Decrit("PANOvrRectPlus"), "PANOvrRectPlus texte=\"\" etat=0 actif=1 cache=0 "
                                        "infobulle=\"Ovrette rectangulaire à coins convexes.\"");
    EXPECT_EQ(Decrit("PANOvrRect"), "PANOvrRect texte=\"\" etat=1 actif=1 cache=1 "
                                    "infobulle=\"Ovrette rectangulaire.\"");
    EXPECT_EQ(Decrit("FlElegant"),
              "FlElegant texte=\"\" etat=0 actif=1 cache=0 infobulle=\"Flèche élégante.\"");
    EXPECT_EQ(Decrit("PANhampesClassiques"),
              "PANhampesClassiques texte=\"\" etat=0 actif=1 cache=0 "
              "infobulle=\"Hampes obliques.\"");
    EXPECT_EQ(Vue("PANzoneZoom").toolTip(),
              "Taille des pointes des flèches (Clic+Commande->taille par défaut).");
    EXPECT_EQ(Vue("PANzoneAttache").toolTip(), "Longueur de la ligne d'attache (+ ou -).");
    // Before the first label: the styles are built from the colours.
    EXPECT_TRUE(Ctx().t.StyleHampe.strokePaint);
    EXPECT_FALSE(Ctx().t.StyleHampe.fillPaint);
}

TEST_F(BancPanneau, PublieSesControles) {
    const Controles& k = Ctx().c;
    const std::pair<const char*, const ui::View*> publies[] = {
        {"PANdialogue", k.GdialoguePAN},
        {"PANzoneIncrement", k.GzoneIncrement},
        {"PANlistePolices", k.GlistePolices},
        {"PANlisteTypeTexte", k.GlisteTypeTexte},
        {"PANHampesVerticales", k.GhampesVerticales},
        {"PANzoneDecalageX", k.GzoneDecalageXSeg},
        {"PANstepperMoinsZoom", k.GstepperMoinsZoom},
        {"PANaidePageApres", k.GaidePageApres},
        {"PANbrenxBT", k.GbrenxBT},
        {"PANurlBT", k.GurlBT},
        {"PANnumeroPage", k.GnumeroPage},
        {"PANAttacheNSView", k.GAttacheNSView},
        {"PANmotZoomNSView", k.GmotZoomNSView},
        {"BoutonReveilOvrNSView", k.GboutonReveilOvrNSView},
        {"BidonActiveOutilOvr", k.GbidonActiveOutilOvr},
        {"PtCroix", k.GPtCroix},
    };
    for (const auto& [outlet, handle] : publies)
        EXPECT_EQ(handle, static_cast<const ui::View*>(&Vue(outlet))) << outlet;
    // The dialogs' windows and OK buttons.
    EXPECT_EQ(k.GdialoguePRE, &Tk().window("PREdialogue"));
    EXPECT_EQ(k.GdialogueMOD, &Tk().window("MODdialogue"));
    EXPECT_EQ(k.GdialogueABO, &Tk().window("ABOdialogue"));
    EXPECT_EQ(k.GpreOKbouton, static_cast<const ui::View*>(&Vue("PREokBT")));
    // The drawn views and the fields' delegate are the plug-in's own.
    for (const char* vue :
         {"PANmotMargeX", "PANdessinT", "PANAttacheNSView", "BoutonReveilOvrNSView"})
        EXPECT_NE(Vue(vue).drawnView(), nullptr) << vue;
    for (const char* champ : {"PANzoneZoom", "PANzoneIncrement", "PANzoneTexteLibre"})
        EXPECT_NE(Vue(champ).delegate(), nullptr) << champ;
}

// Each row of the panel's table of fields names the field its handle holds.
TEST_F(BancPanneau, LaTableDesChampsNommeSesChamps) {
    ASSERT_FALSE(ChampsPanneau().champs.empty());
    for (const ChampTable& ligne : ChampsPanneau().champs)
        EXPECT_EQ(Ctx().c.*ligne.champ, static_cast<ui::Control*>(&Vue(ligne.outlet)))
            << ligne.outlet;
}

TEST_F(BancPanneau, LesReglagesDuPanneauFontLOvrette) {
    Selectionne();
    Clique("PANOvrCercle");
    Saisit("PANzoneEpaisseur", "2,5");
    Saisit("PANzoneCorps", "9");
    Saisit("PANzoneTexteAvant", "Vis ");
    Saisit("PANzoneTexteAuto", "7");
    Trace({100, 100}, {200, 160});

    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]["name"], NomGroupe(2, Ctx().p.Radius));
    const nlohmann::json cadre = Nomme(labels[0], kNomOvrette);
    ASSERT_FALSE(cadre.is_null());
    EXPECT_EQ(cadre["style"]["width"], 2.5);
    EXPECT_EQ(Hampe(labels[0])["style"]["width"], 2.5);
    const nlohmann::json texte = TexteDe(labels[0]);
    EXPECT_EQ(texte["contents"], "Vis 7");
    EXPECT_EQ(texte["size"], 9);
    // The automatic text moved on.
    EXPECT_EQ(Texte("PANzoneTexteAuto"), "8");
    EXPECT_THAT(Decrit("PANOvrCercle"), HasSubstr("etat=0"));
    EXPECT_THAT(Decrit("PANOvrRectPlus"), HasSubstr("etat=1"));
}

// A finished label changes only when the user presses on its leader: the
// panel's changes are for the next one.
TEST_F(BancPanneau, UnChangementApresLeTraceEstPourLOvretteSuivante) {
    Selectionne();
    Trace({100, 100}, {200, 160});
    ASSERT_EQ(Labels().size(), 1u);
    const nlohmann::json premier = Labels()[0];
    ASSERT_EQ(Hampe(premier)["style"]["width"], 1);

    Saisit("PANzoneEpaisseur", "4");
    EXPECT_FALSE(Ctx().g.DoitRedessiner); // the posted key press was answered
    Saisit("PANzoneMargeHoriz", "20");
    EXPECT_EQ(Labels()[0], premier);

    Trace({300, 100}, {400, 160});
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(Labels()[1], premier);
    EXPECT_EQ(Hampe(Labels()[0])["style"]["width"], 4);
    EXPECT_EQ(Nomme(Labels()[0], kNomOvrette)["style"]["width"], 4);
    // Wider margins, a wider frame around a text as wide.
    EXPECT_NEAR(Largeur(Nomme(Labels()[0], kNomOvrette)),
                Largeur(Nomme(premier, kNomOvrette)) + 2 * (20 - 8), 1e-3);
}

TEST_F(BancPanneau, LesBoutonsDePointes) {
    Selectionne();
    const ai::int32 defaut = Ctx().p.NumeroFlecheDefaut;
    Clique("FlVecteur");
    EXPECT_EQ(Ctx().p.NumeroFleche, 1);
    EXPECT_EQ(Ctx().p.NbPtsFleche, 3);
    EXPECT_FALSE(Ctx().p.FlagFlecheFermee);
    EXPECT_EQ(Ctx().p.NumeroFlecheDefaut, defaut);
    EXPECT_THAT(Decrit("FlVecteur"), HasSubstr("etat=0"));
    EXPECT_THAT(Decrit("FlElegant"), HasSubstr("etat=1"));

    Clique("FlEditable");
    EXPECT_EQ(Ctx().p.NbPtsFleche, Ctx().p.NbPtsFlecheEditDefaut);
    EXPECT_EQ(Ctx().p.PtsFlecheX[1], Ctx().p.PtsFlecheEditXDefaut[1]);
    EXPECT_EQ(Ctx().p.NumeroFlecheDefaut, defaut);

    // Points instead of arrowheads: the point buttons serve the same kinds.
    ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), 3), ai::kNoErr);
    EXPECT_TRUE(Vue("FlElegant").isHidden());
    Clique("PtTrait");
    EXPECT_EQ(Ctx().p.NumeroFleche, 2);
    EXPECT_TRUE(Ctx().p.FlagFlecheFermee);
    EXPECT_FALSE(Ctx().p.FlagFlecheCreuse); // a filled square
    EXPECT_THAT(Decrit("PtTrait"), HasSubstr("etat=0"));
    EXPECT_THAT(Decrit("PtCroix"), HasSubstr("etat=1"));
}

struct CasHampes {
    const char* bouton;
    ai::int32 type;
    const char* angle;
    bool obliques;
    const char* bulle;
};

const CasHampes kHampes[] = {
    {"PANhampesHorizontales", 1, "0 °", false,
     "Longueur de la ligne d'attache verticale (toujours positive)."},
    {"PANHampesVerticales", 2, "90 °", false,
     "Longueur de la ligne d'attache horizontale (toujours positive)."},
    {"PANhampesClassiques", 0, "30 °", true, "Longueur de la ligne d'attache (+ ou -)."},
};

TEST_F(BancPanneau, LesBoutonsDeHampes) {
    Selectionne();
    Clique("PANhampesHorizontales"); // so that the oblique button has a change to undo
    for (const CasHampes& cas : kHampes) {
        SCOPED_TRACE(cas.bouton);
        Clique(cas.bouton);
        EXPECT_EQ(Ctx().p.TypeHampes, cas.type);
        EXPECT_EQ(Texte("PANzoneAngleHampe"), cas.angle);
        EXPECT_EQ(Vue("PANzoneAngleHampe").isEnabled(), cas.obliques);
        EXPECT_EQ(Vue("PANzoneAttache").isEnabled(), cas.obliques);
        EXPECT_EQ(Vue("PANzoneAttache").toolTip(), cas.bulle);
        EXPECT_EQ(Vue("PANAttacheNSView").toolTip(), cas.bulle);
        EXPECT_THAT(Decrit(cas.bouton), HasSubstr("etat=0"));
    }
}

TEST_F(BancPanneau, LeTexteLibre) {
    Selectionne();
    Choisit("PANlisteTypeTexte", 1);
    EXPECT_FALSE(Ctx().p.FlagAuto);
    EXPECT_FALSE(Vue("PANzoneTexteLibre").isHidden());
    EXPECT_TRUE(Vue("PANzoneTexteLibre").isEnabled());
    for (const char* champ : {"PANzoneTexteAvant", "PANzoneTexteAuto", "PANzoneTexteApres",
                              "PANzoneIncrement", "PANsignePlus", "PANsignePlusSombre"})
        EXPECT_TRUE(Vue(champ).isHidden()) << champ;
    ASSERT_TRUE(Ctx().p.PtrTexteLibre);
    EXPECT_EQ(*Ctx().p.PtrTexteLibre, "Texte perso 1");
    EXPECT_EQ(Vue("PANlisteTypeTexte").toolTip(), "Ovrette avec texte libre.");

    // Choosing it again changes nothing.
    Ctx().p.PtrTexteLibre = "autre";
    Choisit("PANlisteTypeTexte", 1);
    EXPECT_EQ(*Ctx().p.PtrTexteLibre, "autre");

    Choisit("PANzoneTexteLibre", 3);
    EXPECT_EQ(*Ctx().p.PtrTexteLibre, "Texte perso 4");
    Saisit("PANzoneTexteLibre", "Vanne d'arrêt");
    Trace({100, 100}, {200, 160});
    EXPECT_EQ(TexteDe(Labels()[0])["contents"], "Vanne d'arrêt");
    EXPECT_EQ(Texte("PANzoneTexteAuto"), "1"); // a free text does not advance

    // The last item opens the free-texts dialog and leaves the text in use.
    Choisit("PANzoneTexteLibre", 10);
    EXPECT_EQ(Texte("PANzoneTexteLibre"), "Vanne d'arrêt");
    EXPECT_EQ(hote.toolkit().toMacRoman("Vanne d'arrêt"), *Ctx().p.PtrTexteLibre);

    Choisit("PANlisteTypeTexte", 0);
    EXPECT_TRUE(Ctx().p.FlagAuto);
    EXPECT_TRUE(Vue("PANzoneTexteLibre").isHidden());
    EXPECT_FALSE(Vue("PANzoneTexteAuto").isHidden());
    EXPECT_FALSE(Vue("PANsignePlus").isHidden());
    EXPECT_TRUE(Vue("PANsignePlusSombre").isHidden());
    EXPECT_EQ(Vue("PANlisteTypeTexte").toolTip(), "Ovrette avec nombre ou texte automatique.");
}

// The combo's last item leaves the free text in use as it was typed, also
// with characters the labels' Mac OS Roman cannot hold.
TEST_F(BancPanneau, LeTexteLibreResteOctetPourOctet) {
    Selectionne();
    Choisit("PANlisteTypeTexte", 1);
    for (const char* texte : {"Pompe 日本", "Vanne d'arrêt ✓", "€ 3 — œ"}) {
        SCOPED_TRACE(texte);
        Saisit("PANzoneTexteLibre", texte);
        Choisit("PANzoneTexteLibre", 10);
        EXPECT_EQ(Texte("PANzoneTexteLibre"), texte);
        ASSERT_TRUE(Ctx().p.PtrTexteLibre);
        EXPECT_EQ(*Ctx().p.PtrTexteLibre, hote.toolkit().toMacRoman(texte));
    }
    // A preset chosen from the list is the text in use, shown as it is.
    Choisit("PANzoneTexteLibre", 2);
    Choisit("PANzoneTexteLibre", 10);
    EXPECT_EQ(Texte("PANzoneTexteLibre"), "Texte perso 3");
}

// The text kind hides the field being typed into: the keyboard goes on to
// the next field of the Tab ring that is shown.
TEST_F(BancPanneau, LeFocusQuitteLeChampDuTexteQuOnCache) {
    Selectionne();
    Choisit("PANlisteTypeTexte", 1);
    Saisit("PANzoneTexteLibre", "Vanne");
    ASSERT_THAT(Decrit("PANzoneTexteLibre"), HasSubstr("focus=1"));
    Choisit("PANlisteTypeTexte", 0);
    EXPECT_THAT(Decrit("PANzoneTexteLibre"), HasSubstr("focus=0"));
    EXPECT_THAT(Decrit("PANzoneCorps"), HasSubstr("focus=1"));

    Saisit("PANzoneTexteAuto", "7");
    Choisit("PANlisteTypeTexte", 1);
    EXPECT_THAT(Decrit("PANzoneTexteAuto"), HasSubstr("focus=0"));
    EXPECT_THAT(Decrit("PANzoneTexteLibre"), HasSubstr("focus=1"));

    // The reset button shows the text kind too.
    Ctx().p.FlagAuto = true;
    Clique("PANbrenxBT");
    EXPECT_THAT(Decrit("PANzoneTexteLibre"), HasSubstr("focus=0"));
    EXPECT_THAT(Decrit("PANzoneCorps"), HasSubstr("focus=1"));
    // A field still shown keeps the keyboard.
    Saisit("PANzoneMargeVerti", "3");
    Choisit("PANlisteTypeTexte", 1);
    EXPECT_THAT(Decrit("PANzoneMargeVerti"), HasSubstr("focus=1"));
}

TEST_F(BancPanneau, LeBoutonBrenxRevientAuxPreferences) {
    Selectionne();
    Saisit("PANzoneEpaisseur", "3");
    Saisit("PANzoneMargeVerti", "1");
    Saisit("PANzoneAttache", "4");
    Clique("PANOvrSans");
    Clique("FlVecteur");
    Choisit("PANlisteTypeTexte", 1);
    Ctx().p.NumeroFlecheDefaut = 3; // the user's own arrowhead by default

    Clique("PANbrenxBT");
    const Parametres& p = Ctx().p;
    EXPECT_EQ(p.Epaisseur, 1);
    EXPECT_EQ(Texte("PANzoneEpaisseur"), "1 pt");
    EXPECT_EQ(Texte("PANzoneMargeVerti"), "8 pt");
    EXPECT_EQ(Texte("PANzoneAttache"), "10 mm");
    EXPECT_EQ(Texte("PANzoneAngleHampe"), "45 °");
    EXPECT_EQ(p.AngleHampe[0], 45);
    EXPECT_EQ(p.NumeroOvr, 1);
    EXPECT_EQ(p.NumeroFleche, 3);
    EXPECT_EQ(p.NbPtsFleche, p.NbPtsFlecheEditDefaut);
    EXPECT_THAT(Decrit("FlEditable"), HasSubstr("etat=0"));
    // The text kind stays free, and shows so.
    EXPECT_FALSE(p.FlagAuto);
    EXPECT_EQ(Vue("PANlisteTypeTexte").selectedIndex(), 1);
    EXPECT_FALSE(Vue("PANzoneTexteLibre").isHidden());
}

TEST_F(BancPanneau, LaListeDesPolices) {
    Selectionne();
    ai::int32 nombre = 0;
    ASSERT_EQ(Ctx().s.sAIFont->CountFonts(&nombre), ai::kNoErr);
    ASSERT_GE(nombre, 2);
    const platform::Widget& liste = Vue("PANlistePolices");
    ASSERT_EQ(liste.numberOfItems(), nombre);
    char nom[1024] = {};
    ai::FontKey police = nullptr;
    ASSERT_EQ(Ctx().s.sAIFont->IndexFontList(1, &police), ai::kNoErr);
    ASSERT_EQ(Ctx().s.sAIFont->GetFullFontName(police, nom, sizeof nom), ai::kNoErr);
    EXPECT_EQ(liste.itemTitle(1), nom);
    EXPECT_EQ(liste.selectedIndex(), Ctx().p.NumeroPoliceDefaut + Ctx().p.KPOLICE);

    Choisit("PANlistePolices", 1);
    EXPECT_EQ(Ctx().p.NumeroPolice, 1);
    Trace({100, 100}, {200, 160});
    EXPECT_EQ(TexteDe(Labels()[0])["font"], "1");
}

TEST_F(BancPanneau, LeLienOuvreLaPageDuFabricant) {
    Selectionne();
    Clique("PANurlBT");
    EXPECT_EQ(hote.journal().lines().back(), std::string("url \"") + kAdresseFabricant + "\"");
    EXPECT_EQ(Vue("PANurlBT").toolTip(), kBulleUrl);
    EXPECT_EQ(Vue("PANbrenxBT").toolTip(), kBulleBrenx);
}

TEST_F(BancPanneau, PrendLesCouleursDuTheme) {
    ai::ThemeColor fond, texte;
    ASSERT_EQ(Ctx().s.sAIUserInterfaceTheme->GetThemeColor(ai::kThemePanel,
                                                           ai::kThemeEditBackground, &fond),
              ai::kNoErr);
    ASSERT_EQ(Ctx().s.sAIUserInterfaceTheme->GetThemeColor(ai::kThemePanel, ai::kThemeText, &texte),
              ai::kNoErr);
    const ui::Color c = Vue("PANzoneCorps").backgroundColor();
    EXPECT_FLOAT_EQ(c.red, fond.red);
    EXPECT_FLOAT_EQ(c.alpha, fond.alpha);
    EXPECT_FLOAT_EQ(Vue("PANnumeroPage").textColor().green, texte.green);
}

} // namespace
