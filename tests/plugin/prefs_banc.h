#pragma once
// A fixture for the settings: a real preference file in a fresh folder, the
// host's text services over the DejaVu fonts, and a plug-in context started
// over them as the host would start it.

#include "Source/Contexte.h"
#include "Source/EcritLitPrefs.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/TextServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One preference value, of one of the four types the host stores.
using Valeur = std::variant<bool, ai::int32, double, std::string>;

inline void PrintTo(const Valeur& v, std::ostream* os) {
    std::visit([os](const auto& x) { *os << ::testing::PrintToString(x); }, v);
}

using Entree = std::pair<std::string, Valeur>;

inline ai::Err Met(const ai::PreferenceSuite& s, const std::string& cle, const Valeur& v) {
    const char* c = cle.c_str();
    return std::visit(
        [&](const auto& x) -> ai::Err {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                return s.PutBooleanPreference(kPrefixePrefs, c, x);
            else if constexpr (std::is_same_v<T, ai::int32>)
                return s.PutIntegerPreference(kPrefixePrefs, c, x);
            else if constexpr (std::is_same_v<T, double>)
                return s.PutRealPreference(kPrefixePrefs, c, x);
            else
                return s.PutStringPreference(kPrefixePrefs, c, x);
        },
        v);
}

// The entry of the plug-in's prefix under `cle`, read as the type of
// `modele`; nullopt when there is none of that type.
inline std::optional<Valeur> Lu(const ai::PreferenceSuite& s, const std::string& cle,
                                const Valeur& modele) {
    const char* c = cle.c_str();
    return std::visit(
        [&](auto x) -> std::optional<Valeur> {
            using T = std::decay_t<decltype(x)>;
            ai::Err err;
            if constexpr (std::is_same_v<T, bool>)
                err = s.GetBooleanPreference(kPrefixePrefs, c, &x);
            else if constexpr (std::is_same_v<T, ai::int32>)
                err = s.GetIntegerPreference(kPrefixePrefs, c, &x);
            else if constexpr (std::is_same_v<T, double>)
                err = s.GetRealPreference(kPrefixePrefs, c, &x);
            else
                err = s.GetStringPreference(kPrefixePrefs, c, &x);
            if (err != ai::kNoErr)
                return std::nullopt;
            return Valeur(x);
        },
        modele);
}

// Whether the plug-in's prefix holds `cle`, of any type.
inline bool Present(const ai::PreferenceSuite& s, const std::string& cle) {
    for (const Valeur& modele : {Valeur(false), Valeur(ai::int32{0}), Valeur(0.0), Valeur("")})
        if (Lu(s, cle, modele))
            return true;
    return false;
}

class BancPrefs : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = temporaire_.path();
        ASSERT_FALSE(dossier_.empty());
    }

    void TearDown() override { store_.reset(); }

    // A new run of the host over the same preference file: the store is
    // written and read back, and the plug-in gets a fresh context.
    void NouvelleSession() {
        if (store_) {
            ASSERT_TRUE(store_->flush()) << erreurs_.str();
        }
        store_ = std::make_unique<platform::PreferenceStore>(fichier(), erreurs_);
        ctx_ = std::make_unique<Contexte>();
        ctx_->s.sAIPreference = store_->suite();
        ctx_->s.sAIFont = texte_->fontSuite();
        ctx_->s.sAIUnicodeString = texte_->unicodeStringSuite();
    }

    // A file as an earlier run left it, holding exactly these entries.
    void Stocke(const std::vector<Entree>& entrees) {
        store_.reset();
        std::filesystem::remove(fichier());
        NouvelleSession();
        for (const auto& [cle, valeur] : entrees)
            ASSERT_EQ(Met(store(), cle, valeur), ai::kNoErr) << cle;
    }

    // Reads the settings in the current session; `prefs` stands in for the
    // host's suite when given.
    Parametres& Lance(const ai::PreferenceSuite* prefs = nullptr) {
        if (prefs)
            ctx_->s.sAIPreference = prefs;
        LitPrefs(*ctx_);
        return ctx_->p;
    }

    // Starts the plug-in's settings over the file, in a new session.
    Parametres& Demarre() {
        NouvelleSession();
        return Lance();
    }

    // Replaces the host's fonts by those of `dossier` (an empty folder: none).
    void Polices(const std::filesystem::path& dossier) {
        texte_ = std::make_unique<platform::TextServices>(dossier);
    }

    const ai::PreferenceSuite& store() const { return *store_->suite(); }
    Contexte& ctx() { return *ctx_; }
    const std::filesystem::path& dossier() const { return dossier_; }
    std::filesystem::path fichier() const { return dossier_ / "preferences.json"; }

private:
    platform::TemporaryFolder temporaire_{"ovr-prefs"};
    std::filesystem::path dossier_;
    std::ostringstream erreurs_;
    std::unique_ptr<platform::TextServices> texte_ =
        std::make_unique<platform::TextServices>(OVRETTES_TEST_FONTS);
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<Contexte> ctx_;
};

// The host's first font in the DejaVu folder, by full name.
inline const std::string kPremierePolice = "DejaVu Sans";
