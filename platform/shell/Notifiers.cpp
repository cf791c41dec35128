/*
 * Registers plug-ins for named event types and sends each event to those registered. A record
 * lives in the handle table, and its handle is also listed under its type, so announcing an event
 * reads one list instead of searching every record.
 */
#include "platform/shell/Notifiers.h"

#include "host/Messages.h"

namespace platform {

void NotifierService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::NotifierSuite>(&suite_);
}

std::vector<ai::NotifierHandle> NotifierService::registrations(const std::string& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? std::vector<ai::NotifierHandle>{} : it->second;
}

ai::Err NotifierService::notify(const std::string& type, void* data) {
    ai::Err result = ai::kNoErr;
    // A plug-in may register while it is notified: walk a copy.
    for (ai::NotifierHandle h : registrations(type)) {
        // Registrations are never removed, so each listed handle finds its record.
        const Notifier* n = notifiers_.find(h);
        ai::NotifierMessage message;
        message.notifier = h;
        // The message borrows the record's own string; map entries do not move when a handler
        // registers more notifiers.
        message.type = n->type.c_str();
        message.notifyData = data;
        ai::Err e = sink_.send(n->plugin, ai::kCallerAINotify, ai::kSelectorAINotify, &message);
        if (result == ai::kNoErr)
            result = e;
    }
    return result;
}

ai::Err NotifierService::Suite::AddNotifier(ai::PluginRef plugin, const char* name,
                                            const char* type, ai::NotifierHandle* notifier) const {
    if (!notifier)
        return ai::kBadParameterErr;
    *notifier = nullptr;
    if (!plugin || !name || !*name || !type || !*type)
        return ai::kBadParameterErr;
    *notifier = n.notifiers_.add({plugin, name, type});
    // Appending keeps registration order, and registering twice means being notified twice.
    n.byType_[type].push_back(*notifier);
    return ai::kNoErr;
}

} // namespace platform
