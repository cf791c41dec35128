/*
 * Serves a plug-in's resource files as byte streams. Opening a filter builds the path from the
 * resource name and type and loads the file whole into a table entry; each read then copies the
 * next block from memory, until the caller unlinks the handle and the entry goes.
 */
#include "platform/shell/DataFilters.h"

#include "platform/core/SuiteCall.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// The file extension of each resource type.
const char* extension(ai::int32 type) {
    // Null marks a type that cannot be served, and the open call refuses it.
    return type == ai::kPNGImageResourceType ? ".png" : nullptr;
}

} // namespace

void DataFilterService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::DataFilterSuite>(&suite_);
}

ai::Err DataFilterService::Suite::NewResourceDataFilter(ai::PluginRef plugin, ai::int32 type,
                                                        ai::int32, const char* name,
                                                        ai::DataFilterRef* filter) const {
    return guarded([&] {
        ai::DataFilterRef& made = out(filter);
        made = nullptr;
        const char* ext = extension(type);
        // The result is dropped: this lookup only makes an unknown plug-in fail before the other
        // checks.
        existing(d.plugins_.find(plugin));
        require(ext && name);
        std::string path;
        if (ai::Err e = d.plugins_.resourcePath(plugin, std::string(name) + ext, &path))
            throw ai::Error(e);
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw ai::Error(ai::kNotFoundErr);
        Filter f;
        f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        made = d.filters_.add(std::move(f));
    });
}

ai::Err DataFilterService::Suite::ReadDataFilter(ai::DataFilterRef filter, ai::uint8* buffer,
                                                 ai::int32* count) const {
    return guarded([&] {
        Filter& f = existing(d.filters_.find(filter));
        require(count && *count >= 0 && buffer);
        // A 10-byte resource read with a count of 4 gives 4, 4, 2 and then 0 bytes, so a count of
        // 0 marks the end. next never passes the size, so the subtraction cannot wrap.
        const std::size_t n = std::min(static_cast<std::size_t>(*count), f.bytes.size() - f.next);
        std::copy_n(f.bytes.begin() + static_cast<std::ptrdiff_t>(f.next), n, buffer);
        f.next += n;
        *count = static_cast<ai::int32>(n);
    });
}

ai::Err DataFilterService::Suite::UnlinkDataFilter(ai::DataFilterRef filter) const {
    return d.filters_.remove(filter) ? ai::kNoErr : ai::kNoSuchObjectErr;
}

} // namespace platform
