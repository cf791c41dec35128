#pragma once
// The running application as the plug-ins see it, and its (empty) set of
// custom colours. Serves the "AI Runtime" and "AI Custom Color" suites.

#include "host/CustomColorSuite.h"
#include "host/RuntimeSuite.h"
#include "platform/core/SuiteRegistry.h"

#include <string>

namespace platform {

class Runtime {
public:
    explicit Runtime(std::string appName = "Ovrettes Host", std::string appVersion = "1.0")
        : name_(std::move(appName)), version_(std::move(appVersion)) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void registerInto(SuiteRegistry& registry) const;

private:
    struct Suite final : ai::RuntimeSuite {
        explicit Suite(Runtime& r) : r(r) {}
        ai::Err GetAppName(std::string* name) const override;
        ai::Err GetAppVersion(std::string* version) const override;
        Runtime& r;
    };
    // The stand-in's documents hold no named colours.
    struct CustomColors final : ai::CustomColorSuite {
        ai::Err CountCustomColors(ai::int32* count) const override;
    };

    std::string name_;
    std::string version_;
    Suite suite_{*this};
    CustomColors customColors_;
};

} // namespace platform
