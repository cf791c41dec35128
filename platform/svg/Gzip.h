#pragma once
// Compressed SVG (.svgz): gzip streams in and out, through zlib.

#include <optional>
#include <string>
#include <string_view>

namespace platform::svg {

// Whether the bytes start as a gzip stream does.
bool isGzip(std::string_view bytes);

// The uncompressed bytes; nullopt with `error` set when the stream is damaged
// or would grow past `limit` bytes.
std::optional<std::string> gunzip(std::string_view bytes, std::size_t limit, std::string& error);

std::string gzip(std::string_view bytes);

} // namespace platform::svg
