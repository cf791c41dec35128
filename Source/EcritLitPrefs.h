#pragma once
// The settings in the host's preference file, under the prefix "BrenxOvr":
// the startup reader, the first-run writer of the factory defaults, and the
// writers of the user-drawn shapes' defaults.

struct Contexte;

inline constexpr const char* kPrefixePrefs = "BrenxOvr";

// Reads the whole store into the parameter set; a store without
// "PanneauVisible" is a first run and gets the factory defaults instead.
// Absent keys leave the values listed for them; nothing fails as a whole.
void LitPrefs(Contexte& ctx);

// First run: sets the factory defaults in memory and stores them, stopping
// at the first failed put of the entries whose result matters.
void EcritPrefs(Contexte& ctx);

// What the colour dialog's OK stores: "TypeCouC", "TypeCouF", "TypeCouT"
// (integers), "AnglePointe1", "AnglePointe2" (reals), "FlecheCreuse",
// "CadenasCouleurs", "Fond" (booleans), and for each target the channels of
// its own kind only ("GrisC"; "RougeC", "VertC", "BleuC"; "CyanC",
// "MagentaC", "JauneC", "NoirCMJNC"; the F and T forms alike), as reals.
// Puts are not checked.
void EcritPrefsCouleurs(Contexte& ctx);

// Factory defaults of the user-drawn arrowhead, set and stored.
void EcritFlecheEditDefaut(Contexte& ctx);

// Factory defaults of the user-drawn frame corner, set and stored.
void EcritArrondiDefaut(Contexte& ctx);

// The point keys of the user-drawn arrowhead or frame from their default
// copies, each coordinate stored plus 6: points 0 … 9 always, 10 … 19 when
// the count is 10 or more. Puts are not checked.
void EcritPointsFlecheEdit(Contexte& ctx);
void EcritPointsArrondi(Contexte& ctx);

// What the editors' OK stores, from the default copies, in this order: the
// arrowhead's count, closed and hollow flags, symmetric editing and start
// point; the corner's count, symmetric editing and the flags of the
// top-left, bottom-left, bottom-right and top-right corners; then the points.
void EcritFlecheEdit(Contexte& ctx);
void EcritArrondi(Contexte& ctx);

// What the free-texts dialog's OK stores: "TexteLibre1" … "TexteLibre10"
// from the presets, UTF-8. Puts are not checked.
void EcritTextesLibres(Contexte& ctx);

// What the preferences dialog's OK stores, from the committed values, in
// this order: "NomCalque", "Epaisseur", "Zoom", "FouP", "RadioFleche",
// "Police", "NumPolice", "Corps", "Son", "Calque", "LibreOuAuto",
// "OutilsGroupe", "Attache", "Magnetisme", "DecalageX", "DecalageY",
// "MargeHorizTexte", "MargeVertiTexte", "RayonArrondi", "Ovrette",
// "TexteAvant", "TexteApres", "VariablePolice". Puts are not checked.
void EcritPreferences(Contexte& ctx);
