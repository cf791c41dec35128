#pragma once
// The host's log and alerts, written to its journal: a warning becomes an
// `avertissement "…"` line, an alert an `alerte "…"` line. Serves the
// "Host Debug" and "AI User" suites.

#include "host/DebugSuite.h"
#include "host/UserSuite.h"
#include "platform/core/Journal.h"
#include "platform/core/SuiteRegistry.h"

#include <string>

namespace platform {

class Alerts {
public:
    explicit Alerts(Journal& journal) : journal_(journal) {}
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // The text of the host's alert for a failed operation.
    static std::string errorText(ai::Err error);

private:
    struct Debug final : ai::DebugSuite {
        explicit Debug(Alerts& a) : a(a) {}
        void Warning(const char* text) const override;
        Alerts& a;
    };
    struct User final : ai::UserSuite {
        explicit User(Alerts& a) : a(a) {}
        void MessageAlert(const char* message) const override;
        void ErrorAlert(ai::Err error) const override;
        Alerts& a;
    };

    Journal& journal_;
    Debug debug_{*this};
    User user_{*this};
};

} // namespace platform
