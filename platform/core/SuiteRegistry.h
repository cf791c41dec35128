#pragma once
// The host's table of suites by name and version, handed to the plug-in as
// its BasicSuite. Each service of the stand-in host registers the suites it
// implements; the registry owns none of them.

#include "host/BasicSuite.h"

#include <map>
#include <string>
#include <utility>

namespace platform {

class SuiteRegistry final : public ai::BasicSuite {
public:
    void add(const char* name, ai::int32 version, const void* suite);
    template <class S> void add(const S* suite) { add(S::kName, S::kVersion, suite); }
    void remove(const char* name, ai::int32 version);

    ai::Err AcquireSuite(const char* name, ai::int32 version, const void** suite) override;
    ai::Err ReleaseSuite(const char* name, ai::int32 version) override;

    // Acquisitions not yet released, over all suites (tests check it falls to 0).
    int outstanding() const;
    int outstanding(const char* name, ai::int32 version) const;

private:
    struct Entry {
        const void* suite = nullptr;
        int acquired = 0;
    };
    std::map<std::pair<std::string, ai::int32>, Entry> suites_;
};

} // namespace platform
