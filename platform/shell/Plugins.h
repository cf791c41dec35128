#pragma once
// The loaded plug-ins: the host gives each one its reference here and keeps
// its name, module file, resource folder and option bits. Serves the
// "SP Access", "SP Plug-ins" and "AI Plugin" suites.

#include "host/PluginSuite.h"
#include "host/SPAccessSuite.h"
#include "host/SPPluginsSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"

#include <string>

namespace platform {

struct PluginInfo {
    std::string name;           // e.g. "Ovrettes"
    std::string modulePath;     // the loaded .so
    std::string resourceFolder; // the module's bundle, without a trailing slash
    ai::int32 options = 0;
};

class PluginTable {
public:
    PluginTable() = default;
    PluginTable(const PluginTable&) = delete;
    PluginTable& operator=(const PluginTable&) = delete;

    // The reference the host passes to the plug-in in every message.
    ai::PluginRef add(PluginInfo info) { return plugins_.add(std::move(info)); }
    const PluginInfo* find(ai::PluginRef plugin) const { return plugins_.find(plugin); }
    // The path of `name` in the plug-in's resource folder, when that file exists.
    ai::Err resourcePath(ai::PluginRef plugin, const std::string& name, std::string* path) const;

    void registerInto(SuiteRegistry& registry) const;

private:
    struct Access final : ai::SPAccessSuite {
        explicit Access(PluginTable& t) : t(t) {}
        ai::Err GetPluginResourceFolder(ai::PluginRef plugin, std::string* folder) const override;
        ai::Err GetPluginResourcePath(ai::PluginRef plugin, const char* name,
                                      std::string* path) const override;
        PluginTable& t;
    };
    struct Plugins final : ai::SPPluginsSuite {
        explicit Plugins(PluginTable& t) : t(t) {}
        ai::Err GetPluginFilePath(ai::PluginRef plugin, std::string* path) const override;
        PluginTable& t;
    };
    struct Options final : ai::PluginSuite {
        explicit Options(PluginTable& t) : t(t) {}
        ai::Err GetPluginOptions(ai::PluginRef plugin, ai::int32* options) const override;
        ai::Err SetPluginOptions(ai::PluginRef plugin, ai::int32 options) const override;
        ai::Err GetPluginName(ai::PluginRef plugin, std::string* name) const override;
        PluginTable& t;
    };

    HandleTable<ai::PluginRef, PluginInfo> plugins_;
    Access access_{*this};
    Plugins pluginsSuite_{*this};
    Options options_{*this};
};

} // namespace platform
