#include "platform/shell/Plugins.h"

#include <filesystem>

namespace platform {

ai::Err PluginTable::resourcePath(ai::PluginRef plugin, const std::string& name,
                                  std::string* path) const {
    path->clear();
    const PluginInfo* p = find(plugin);
    if (!p)
        return ai::kNoSuchObjectErr;
    std::filesystem::path file = std::filesystem::path(p->resourceFolder) / name;
    std::error_code ec;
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
    const PluginInfo* p = t.find(plugin);
    if (!folder)
        return ai::kBadParameterErr;
    if (!p)
        return ai::kNoSuchObjectErr;
    *folder = p->resourceFolder;
    return ai::kNoErr;
}

ai::Err PluginTable::Access::GetPluginResourcePath(ai::PluginRef plugin, const char* name,
                                                   std::string* path) const {
    if (!name || !path)
        return ai::kBadParameterErr;
    return t.resourcePath(plugin, name, path);
}

ai::Err PluginTable::Plugins::GetPluginFilePath(ai::PluginRef plugin, std::string* path) const {
    const PluginInfo* p = t.find(plugin);
    if (!path)
        return ai::kBadParameterErr;
    if (!p)
        return ai::kNoSuchObjectErr;
    *path = p->modulePath;
    return ai::kNoErr;
}

ai::Err PluginTable::Options::GetPluginOptions(ai::PluginRef plugin, ai::int32* options) const {
    const PluginInfo* p = t.find(plugin);
    if (!options)
        return ai::kBadParameterErr;
    if (!p)
        return ai::kNoSuchObjectErr;
    *options = p->options;
    return ai::kNoErr;
}

ai::Err PluginTable::Options::SetPluginOptions(ai::PluginRef plugin, ai::int32 options) const {
    PluginInfo* p = t.plugins_.find(plugin);
    if (!p)
        return ai::kNoSuchObjectErr;
    p->options = options;
    return ai::kNoErr;
}

ai::Err PluginTable::Options::GetPluginName(ai::PluginRef plugin, std::string* name) const {
    const PluginInfo* p = t.find(plugin);
    if (!name)
        return ai::kBadParameterErr;
    if (!p)
        return ai::kNoSuchObjectErr;
    *name = p->name;
    return ai::kNoErr;
}

} // namespace platform
