/*
 * Maps a name and version pair to a suite pointer and a count of acquisitions, which acquiring
 * raises and releasing lowers.
 */
#include "platform/core/SuiteRegistry.h"

namespace platform {

void SuiteRegistry::add(const char* name, ai::int32 version, const void* suite) {
    // Adding a pair again replaces its pointer but keeps its count.
    suites_[{name, version}].suite = suite;
}

void SuiteRegistry::remove(const char* name, ai::int32 version) {
    suites_.erase({name, version});
}

ai::Err SuiteRegistry::AcquireSuite(const char* name, ai::int32 version, const void** suite) {
    // Checked first, since every later outcome writes through it: a failed lookup leaves null
    // there.
    if (!suite)
        return ai::kBadParameterErr;
    *suite = nullptr;
    if (!name)
        return ai::kBadParameterErr;
    auto it = suites_.find({name, version});
    if (it == suites_.end() || !it->second.suite)
        return ai::kSuiteNotFoundErr;
    ++it->second.acquired;
    *suite = it->second.suite;
    return ai::kNoErr;
}

ai::Err SuiteRegistry::ReleaseSuite(const char* name, ai::int32 version) {
    if (!name)
        return ai::kBadParameterErr;
    auto it = suites_.find({name, version});
    // A release without a matching acquisition is refused, so the count does not go below zero.
    if (it == suites_.end() || it->second.acquired == 0)
        return ai::kSuiteNotFoundErr;
    --it->second.acquired;
    return ai::kNoErr;
}

int SuiteRegistry::outstanding() const {
    int n = 0;
    for (const auto& [key, e] : suites_)
        n += e.acquired;
    return n;
}

int SuiteRegistry::outstanding(const char* name, ai::int32 version) const {
    auto it = suites_.find({name, version});
    return it == suites_.end() ? 0 : it->second.acquired;
}

} // namespace platform
