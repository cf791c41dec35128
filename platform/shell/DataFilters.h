#pragma once
// Reading a plug-in's resources from its resource folder, block by block.
// Serves the "AI Data Filter" suite.

#include "host/DataFilterSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/Plugins.h"

#include <cstddef>
#include <vector>

namespace platform {

class DataFilterService {
public:
    explicit DataFilterService(const PluginTable& plugins) : plugins_(plugins) {}
    DataFilterService(const DataFilterService&) = delete;
    DataFilterService& operator=(const DataFilterService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // Filters opened and not yet unlinked.
    std::size_t openCount() const { return filters_.size(); }

private:
    struct Filter {
        std::vector<ai::uint8> bytes; // the whole resource: resources are small
        std::size_t next = 0;
    };
    struct Suite final : ai::DataFilterSuite {
        explicit Suite(DataFilterService& d) : d(d) {}
        ai::Err NewResourceDataFilter(ai::PluginRef plugin, ai::int32 type, ai::int32 id,
                                      const char* name, ai::DataFilterRef* filter) const override;
        ai::Err ReadDataFilter(ai::DataFilterRef filter, ai::uint8* buffer,
                               ai::int32* count) const override;
        ai::Err UnlinkDataFilter(ai::DataFilterRef filter) const override;
        DataFilterService& d;
    };

    const PluginTable& plugins_;
    HandleTable<ai::DataFilterRef, Filter> filters_;
    Suite suite_{*this};
};

} // namespace platform
