#include "platform/svg/Gzip.h"

#include <zlib.h>

#include <algorithm>

namespace platform::svg {

namespace {

// zlib takes its input in pieces whose size fits its 32-bit counters.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// Gives zlib the next piece of `bytes` once it has taken the last one
// (`fed` counts what it was given so far), and the whole buffer to write into.
void feed(z_stream& z, std::string_view bytes, std::size_t& fed, char* buffer, std::size_t size) {
    if (z.avail_in == 0 && fed < bytes.size()) {
        const std::size_t piece = std::min(kPiece, bytes.size() - fed);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + fed));
        z.avail_in = static_cast<uInt>(piece);
        fed += piece;
    }
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = static_cast<uInt>(size);
}

} // namespace

bool isGzip(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::optional<std::string> gunzip(std::string_view bytes, std::size_t limit, std::string& error) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        error = "cannot be uncompressed";
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    std::size_t fed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        feed(z, bytes, fed, buffer, sizeof buffer);
        status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && z.avail_in == 0 && fed == bytes.size()) {
            error = "is a gzip file cut short";
            break;
        }
        if (status != Z_OK && status != Z_STREAM_END) {
            error = "is a damaged gzip file";
            break;
        }
        out.append(buffer, sizeof buffer - z.avail_out);
        if (out.size() > limit) {
            error = "uncompresses to more than " + std::to_string(limit >> 20) + " MiB";
            break;
        }
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}

std::string gzip(std::string_view bytes) {
    z_stream z{};
    // The default level, and the gzip header (window bits + 16).
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out;
    char buffer[65536];
    std::size_t fed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        feed(z, bytes, fed, buffer, sizeof buffer);
        status = deflate(&z, fed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    deflateEnd(&z);
    return out;
}

} // namespace platform::svg
