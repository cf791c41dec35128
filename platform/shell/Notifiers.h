#pragma once
// The plug-ins' notifier registrations, by notification type. Serves the
// "AI Notifier" suite; the host's drivers announce events through notify.

#include "host/NotifierSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageSink.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct Notifier {
    ai::PluginRef plugin = nullptr;
    std::string name; // the owner name given at registration
    std::string type;
};

class NotifierService {
public:
    explicit NotifierService(MessageSink& sink) : sink_(sink) {}
    NotifierService(const NotifierService&) = delete;
    NotifierService& operator=(const NotifierService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // The registrations for `type`, in registration order.
    std::vector<ai::NotifierHandle> registrations(const std::string& type) const;
    const Notifier* notifier(ai::NotifierHandle notifier) const {
        return notifiers_.find(notifier);
    }

    // Sends "AI Notify" with `type` and `data` to every registration of that
    // type made before the call, in registration order, all of them even when
    // one fails. Returns the first failing plug-in's result.
    ai::Err notify(const std::string& type, void* data = nullptr);

private:
    struct Suite final : ai::NotifierSuite {
        explicit Suite(NotifierService& n) : n(n) {}
        ai::Err AddNotifier(ai::PluginRef plugin, const char* name, const char* type,
                            ai::NotifierHandle* notifier) const override;
        NotifierService& n;
    };

    MessageSink& sink_;
    HandleTable<ai::NotifierHandle, Notifier> notifiers_;
    std::map<std::string, std::vector<ai::NotifierHandle>> byType_;
    Suite suite_{*this};
};

} // namespace platform
