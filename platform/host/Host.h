#pragma once
// The stand-in host: owns every service (document, text, preferences,
// toolkit, shell) and the suite registry through which the plug-in reaches
// them. Scripts, tests and the desktop application each build one.

#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/core/SuiteRegistry.h"

#include <filesystem>
#include <iosfwd>
#include <memory>

namespace platform {

class Document;

struct HostOptions {
    // The preference file; empty: a fresh file in a new temporary folder.
    std::filesystem::path preferences;
    // Only the fonts of this folder; empty: every font fontconfig finds.
    std::filesystem::path fonts;
    // The plug-in's resources folder (interface file, images, sounds).
    std::filesystem::path resources;
    // Where the host reports what it could not do (unreadable preferences…).
    std::ostream* errors = nullptr;
    // The clock; null: a virtual clock the host owns.
    Clock* clock = nullptr;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    SuiteRegistry& registry();
    Journal& journal();
    const Clock& clock() const;
    // The virtual clock, when the host owns one (null otherwise).
    VirtualClock* virtualClock();
    Document& document();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
