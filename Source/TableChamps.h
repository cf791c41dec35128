#pragma once
// The machinery behind a window's text fields: one table per window (the
// panel, the colour dialog, the preferences dialog) describes each field
// once — its published handle, the parameter copies it shows, how its text
// is read, how a value is written into it, how the arrow keys step it and
// where it stands in the Tab ring — and the routines below are all the
// display routines, field actions and keyboard delegates need.
//
// A window adds its fields by writing one array of ChampTable rows in Tab
// order and one TableChamps naming the copy the window edits (the panel the
// current values, a dialog its provisional copies); its `MiseAjourZone…`
// routines call MiseAJourChamp, its field actions SaisieChamp and its
// keyboard delegate CommandeChamp, each with its table and row.

#include "Source/Contexte.h"
#include "host/ui/Control.h"

#include <limits>
#include <span>
#include <string>
#include <type_traits>

// How a field's text is read into a value.
enum class Lecture {
    Texte,          // not a number: the table only places it in the Tab ring
    EnDebut,        // the number at the start (a comma ends it)
    Decimale,       // comma or point; the integer part plus the fraction
    DecimaleSignee, // the same, the fraction subtracted when the text holds '-'
    Entier,         // the number at the start, truncated, within 32 bits
};

// How a value is written into the field, before its unit.
enum class Format {
    DeuxDecimales, // "%.2f" without trailing zeros, nor a trailing separator
    G,             // "%g"
    Entier,        // a whole number
};

// How an arrow key computes the new value w from v, the number at the start
// of the field's text (round() rounds halves away from zero).
enum class FormePas {
    Aucun,    // the arrows do nothing
    Multiple, // ↑ to the next multiple of the step; ↓ to the previous one
    Dixieme,  // ↑↓ s·round(d/s ± 1) with d the decimal reading; Shift round(v ± 1)
    Arrondi,  // s·round(v/s ± 1)
};

// One direction of the arrow keys: the form, the step (s) and the step with
// Shift.
struct PasFleche {
    FormePas forme = FormePas::Aucun;
    double pas = 1;
    double grandPas = 1;
};

inline constexpr double kSansBorne = std::numeric_limits<double>::infinity();

// A copy of a parameter as the field shows it (in the field's unit: the
// panel's lengths are millimetres, their parameters points).
struct AccesParametre {
    double (*lit)(const Contexte& c) = nullptr;
    void (*ecrit)(Contexte& c, double valeur) = nullptr;
    explicit operator bool() const { return lit && ecrit; }
};

// A float or a 32-bit integer from a double, kept within the type's range
// (NaN gives 0), so that no conversion leaves it.
ai::Real EnReel(double valeur);
ai::int32 EnEntier(double valeur);

template <class T> T VersType(double valeur) {
    if constexpr (std::is_same_v<T, ai::Real>)
        return EnReel(valeur);
    else if constexpr (std::is_same_v<T, ai::int32>)
        return EnEntier(valeur);
    else
        return static_cast<T>(valeur);
}

// The parameter-set member M as a copy a field shows, in its own unit.
template <auto M>
inline constexpr AccesParametre Copie = {
    [](const Contexte& c) { return static_cast<double>(c.p.*M); },
    [](Contexte& c, double valeur) {
        c.p.*M = VersType<std::remove_cvref_t<decltype(c.p.*M)>>(valeur);
    }};

struct ChampTable {
    const char* outlet;             // the field's name in the interface file
    ui::Control* Controles::*champ; // its published handle
    // In the Tab ring only while this holds (null: always); a hidden or
    // disabled field is passed over too.
    bool (*dansAnneau)(const Contexte& c) = nullptr;

    Lecture lecture = Lecture::Texte;
    Format format = Format::DeuxDecimales;
    const char* unite = "";
    bool gardePoint = false;    // shown with a point whatever VirguleOuPoint says
    bool saisieLaissee = false; // a typed value is stored; the text stays as typed

    AccesParametre courant = {}, provisoire = {}, defaut = {};

    // The arrow keys; the new value is written as "%g" and the unit. ↓ never
    // goes below `plancher`; with `bornesPartout` every step stays within
    // [plancher, plafond]. With `tour`, past ±360 the value starts again at
    // ± the step.
    PasFleche haut = {}, bas = {};
    double plancher = -kSansBorne;
    double plafond = kSansBorne;
    bool bornesPartout = false;
    bool tour = false;

    // After a value was typed or stepped (the panel's key-press nudge); null
    // for nothing.
    void (*apres)(Contexte& c) = nullptr;
};

// One window's fields, in Tab order, and the copy of the parameters that
// window edits (&ChampTable::courant or &ChampTable::provisoire).
struct TableChamps {
    std::span<const ChampTable> champs;
    AccesParametre ChampTable::*copie;
};

// The row of a published control; null when the table has none.
const ChampTable* LigneDuChamp(const TableChamps& table, const Controles& k,
                               const ui::Control& champ);

// The row of a published handle; std::invalid_argument when the table has
// none (a programming error: every caller names a handle of its table).
const ChampTable& LigneDeHandle(const TableChamps& table, ui::Control* Controles::*champ);

// A field's text read by its row's rule (0 for a text without a number).
double LitChamp(const ChampTable& ligne, const std::string& texte);
// `valeur` as the row shows it: its format, its unit, and the decimal
// separator `separateur` unless the row keeps the point.
std::string TexteChamp(const ChampTable& ligne, double valeur, char separateur);

// Writes `valeur` into the row's field as TexteChamp does (nothing when the
// field is not published).
void AfficheChamp(Contexte& c, const ChampTable& ligne, double valeur);
// The display routine: the window's copy of the row's parameter, shown.
void MiseAJourChamp(Contexte& c, const TableChamps& table, const ChampTable& ligne);
// The default copy into the window's copy, shown; nothing without a default.
void RestaureDefaut(Contexte& c, const TableChamps& table, const ChampTable& ligne);
// The field action (Return): the text read, stored into the window's copy,
// shown again in the row's format (unless it stays as typed), then `apres`.
void SaisieChamp(Contexte& c, const TableChamps& table, const ChampTable& ligne,
                 const ui::Control& champ);

// The new value of an arrow step: `v` the number at the start of the text,
// `d` its decimal reading (for the tenths).
double ValeurPas(const ChampTable& ligne, double v, double d, bool versLeHaut, bool maj);

// The keyboard delegate of a window's fields. Tab and Shift-Tab move the
// focus along the ring, the arrows step the field's value, write it back,
// store it into the window's copy and run `apres`. These six commands are
// always taken (also from a field outside the ring, or without steps, where
// they do nothing); every other command is left to the field (false).
bool CommandeChamp(Contexte& c, const TableChamps& table, ui::Control& champ,
                   ui::TextCommand commande);

// When the field that has the keyboard focus has just been hidden, the
// focus moves to the next field of the ring that is shown.
void QuitteChampCache(Contexte& c, const TableChamps& table);
