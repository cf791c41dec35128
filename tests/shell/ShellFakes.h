#pragma once
// What the shell tests share: a message sink that records every message and
// lets a test answer it, and suite acquisition from a registry.

#include "host/BasicSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/MessageSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct SentMessage {
    ai::PluginRef plugin = nullptr;
    std::string caller;
    std::string selector;
};

class FakeSink final : public platform::MessageSink {
public:
    ai::Err send(ai::PluginRef plugin, const char* caller, const char* selector,
                 void* message) override {
        sent.push_back({plugin, caller, selector});
        return answer ? answer(sent.back(), message) : ai::kNoErr;
    }

    std::vector<std::string> selectors() const {
        std::vector<std::string> out;
        for (const SentMessage& m : sent)
            out.push_back(m.selector);
        return out;
    }

    std::vector<SentMessage> sent;
    // Plays the plug-in: sees the record while it is live and gives the result.
    std::function<ai::Err(const SentMessage&, void*)> answer;
};

template <class S> const S* acquire(platform::SuiteRegistry& registry) {
    const S* suite = nullptr;
    EXPECT_EQ(ai::AcquireSuite(&registry, &suite), ai::kNoErr) << S::kName;
    return suite;
}

// Distinct plug-in references for tests that need no plug-in table.
inline ai::PluginRef fakePlugin(std::uintptr_t n) {
    return reinterpret_cast<ai::PluginRef>(n);
}
