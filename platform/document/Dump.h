#pragma once
// The document dump: the whole document as JSON, layers and art front to
// back, for tests, scripts and bug reports. Every number reads back as the
// same single-precision value.

#include "platform/document/Document.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The full name of the host font at a font list index.
using FontNamer = std::function<std::string(int fontIndex)>;

// Without a namer, a text's "font" is its font list index, in decimal.
// The name of a line join, as the dump and SVG both write it.
const char* lineJoinName(ai::LineJoin join);

nlohmann::json dumpDocument(const Document& doc, const FontNamer& fontName = {});
// A dump as indented text, bytes that are not UTF-8 in names or text shown
// as U+FFFD (two dumps that differ only there are compared as values).
std::string dumpText(const nlohmann::json& dump, int indent);
// Writes the dump's text; throws std::runtime_error when the file cannot be
// written.
void writeDocumentDump(const Document& doc, const std::filesystem::path& file,
                       const FontNamer& fontName = {});

} // namespace platform
