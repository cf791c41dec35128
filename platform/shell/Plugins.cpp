/*
 * Answers plug-ins' questions about the loaded plug-ins from one table of records, looked up by
 * plug-in reference. The nested suite objects each hold a reference back to that table, so option
 * bits written through one call are what the next read returns. Lookups copy the result into the
 * caller's output, and failures come back as error codes.
 */
#include "platform/shell/Plugins.h"

#include "platform/core/SuiteCall.h"

#include <filesystem>

namespace platform {

ai::Err PluginTable::resourcePath(ai::PluginRef plugin, const std::string& name,
                                  std::string* path) const {
    // Cleared before any check, so a failure leaves an empty path, not the caller's old text.
    path->clear();
    const PluginInfo* p = find(plugin);
    if (!p)
        return ai::kNoSuchObjectErr;
    std::filesystem::path file = std::filesystem::path(p->resourceFolder) / name;
    std::error_code ec;
    // With the error_code overload a failed file query gives false instead of throwing; a
    // directory is refused like a missing file.
    if (name.empty() || !std::filesystem::is_regular_file(file, ec))
        return ai::kNotFoundErr;
    *path = file.string();
    return ai::kNoErr;
}

void PluginTable::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::SPAccessSuite>(&access_);
    registry.add<ai::SPPluginsSuite>(&pluginsSuite_);
    registry.add<ai::PluginSuite>(&options_);
}

ai::Err PluginTable::Access::GetPluginResourceFolder(ai::PluginRef plugin,
                                                     std::string* folder) const {
    return guarded([&] {
        std::string& result = out(folder);
        result = existing(t.find(plugin)).resourceFolder;
    });
}

ai::Err PluginTable::Access::GetPluginResourcePath(ai::PluginRef plugin, const char* name,
                                                   std::string* path) const {
    // Checked here because building a std::string from a null name is undefined and resourcePath
    // writes through path at once.
    if (!name || !path)
        return ai::kBadParameterErr;
    return t.resourcePath(plugin, name, path);
}

ai::Err PluginTable::Plugins::GetPluginFilePath(ai::PluginRef plugin, std::string* path) const {
    return guarded([&] {
        std::string& result = out(path);
        result = existing(t.find(plugin)).modulePath;
    });
}

ai::Err PluginTable::Options::GetPluginOptions(ai::PluginRef plugin, ai::int32* options) const {
    return guarded([&] {
        ai::int32& result = out(options);
        result = existing(t.find(plugin)).options;
    });
}

ai::Err PluginTable::Options::SetPluginOptions(ai::PluginRef plugin, ai::int32 options) const {
    // Replaces the whole value without merging bits: setting 1 and then 2 leaves 2.
    return guarded([&] { existing(t.plugins_.find(plugin)).options = options; });
}

ai::Err PluginTable::Options::GetPluginName(ai::PluginRef plugin, std::string* name) const {
    return guarded([&] {
        std::string& result = out(name);
        result = existing(t.find(plugin)).name;
    });
}

} // namespace platform
