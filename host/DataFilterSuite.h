#pragma once
// "AI Data Filter Suite" 1007: reading the plug-in's resources as a byte
// stream, block by block.
//
// A resource of type T, identifier I and name N is the file N.EXT in the
// plug-in's resource folder (SPAccessSuite), EXT given by the type (PNGI:
// "png"); resources are found by name and type, the identifier is not used.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

inline constexpr int32 kPNGImageResourceType = fourCC("PNGI"); // 0x504E4749, a PNG image

struct DataFilterSuite {
    static constexpr const char* kName = "AI Data Filter Suite";
    static constexpr int32 kVersion = 1007;

    // Opens the resource at its first byte. kNoSuchObjectErr for a plug-in the
    // host did not load, kBadParameterErr for a type other than those above or
    // a null name, kNotFoundErr when there is no such resource or it cannot be read.
    virtual Err NewResourceDataFilter(PluginRef plugin, int32 type, int32 id, const char* name,
                                      DataFilterRef* filter) const = 0;
    // Reads up to *count bytes into `buffer` and sets *count to the number
    // read: fewer than asked at the end of the resource, 0 after it.
    // kBadParameterErr for a negative count or a null buffer.
    virtual Err ReadDataFilter(DataFilterRef filter, uint8* buffer, int32* count) const = 0;
    // Closes the filter; its handle is then unknown.
    virtual Err UnlinkDataFilter(DataFilterRef filter) const = 0;

protected:
    ~DataFilterSuite() = default;
};

} // namespace ai
