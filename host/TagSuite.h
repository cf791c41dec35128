#pragma once
// "AI Tag Suite" 1003: named string values attached to art.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

struct TagSuite {
    static constexpr const char* kName = "AI Tag Suite";
    static constexpr int32 kVersion = 1003;

    // Only the type "string" is kept; any other type fails with kBadParameterErr.
    virtual Err SetTag(ArtHandle art, const char* name, const char* type,
                       const std::string& value) const = 0;
    // kNotFoundErr when the art has no tag of that name; *value unchanged.
    virtual Err GetTag(ArtHandle art, const char* name, const char* type,
                       std::string* value) const = 0;
    virtual Err RemoveTag(ArtHandle art, const char* name) const = 0;
    virtual Err CountTags(ArtHandle art, int32* count) const = 0;
    virtual Err GetNthTag(ArtHandle art, int32 index, std::string* name) const = 0;

protected:
    ~TagSuite() = default;
};

inline constexpr const char* kTagString = "string";

} // namespace ai
