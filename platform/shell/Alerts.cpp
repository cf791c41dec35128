/*
 * Turns warnings and alerts raised through the two suites into journal entries, and formats error
 * codes as French text for the error alert. Both suite objects write to the journal of the Alerts
 * they refer back to.
 */
#include "platform/shell/Alerts.h"

#include <cstdio>

namespace platform {

void Alerts::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::DebugSuite>(&debug_);
    registry.add<ai::UserSuite>(&user_);
}

std::string Alerts::errorText(ai::Err error) {
    const auto code = static_cast<ai::uint32>(error);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    std::string text = "L'opération n'a pas pu aboutir (erreur ";
    text += hex;
    // Most codes are four printable characters ("CANT"): show them too.
    std::string chars;
    // Takes the highest byte first: 0x43414E54 reads as `CANT`.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        // One unprintable byte drops the character form altogether: error 2 gives only `(erreur
        // 0x00000002).`
        if (c < 0x20 || c > 0x7E)
            return text + ").";
        chars += c;
    }
    return text + " « " + chars + " »).";
}

void Alerts::Debug::Warning(const char* text) const {
    std::string line = text ? text : "";
    // Takes off a single final newline; others stay in the text.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    a.journal_.warning(line);
}

void Alerts::User::MessageAlert(const char* message) const {
    a.journal_.alert(message ? message : "");
}

void Alerts::User::ErrorAlert(ai::Err error) const {
    a.journal_.alert(errorText(error));
}

} // namespace platform
