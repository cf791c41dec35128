/*
 * Gives plug-ins the application name and version that the Runtime object was constructed with,
 * and a custom colour count that is zero; each getter refuses a null output pointer before writing
 * through it.
 */
#include "platform/shell/Runtime.h"

namespace platform {

void Runtime::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::RuntimeSuite>(&suite_);
    registry.add<ai::CustomColorSuite>(&customColors_);
}

ai::Err Runtime::Suite::GetAppName(std::string* name) const {
    if (!name)
        return ai::kBadParameterErr;
    *name = r.name_;
    return ai::kNoErr;
}

ai::Err Runtime::Suite::GetAppVersion(std::string* version) const {
    if (!version)
        return ai::kBadParameterErr;
    *version = r.version_;
    return ai::kNoErr;
}

ai::Err Runtime::CustomColors::CountCustomColors(ai::int32* count) const {
    if (!count)
        return ai::kBadParameterErr;
    *count = 0;
    return ai::kNoErr;
}

} // namespace platform
