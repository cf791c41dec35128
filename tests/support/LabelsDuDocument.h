#pragma once
// The labels of a document as its dump shows them: the groups at the top of
// every layer, front to back.

#include "platform/document/Dump.h"

#include <nlohmann/json.hpp>

inline nlohmann::json LabelsDuDocument(const platform::Document& document) {
    const nlohmann::json dump = platform::dumpDocument(document);
    nlohmann::json labels = nlohmann::json::array();
    for (const nlohmann::json& calque : dump["layers"])
        for (const nlohmann::json& art : calque["art"])
            if (art["type"] == "group")
                labels.push_back(art);
    return labels;
}
