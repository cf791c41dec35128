#pragma once
// The fuzz targets' bodies, one per reader of outside input. libFuzzer
// programs (fuzz_*.cpp, built with clang) and the corpus replay test (built
// with the project's compiler) call the same functions.
//
// Each takes any bytes; a reader that refuses them with a message is a
// success. A crash, a sanitizer report, a hang, or a broken round trip (the
// std::logic_error these throw) is a finding.

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The SVG reader; a document opened is saved and read back to the same dump.
void svg(const std::uint8_t* data, std::size_t size);
// The gesture-script reader: lines and their words; each word quoted as the
// journal quotes it reads back as the same word.
void script(const std::uint8_t* data, std::size_t size);
// The preference file reader; entries taken are written and read back alike.
void preferences(const std::uint8_t* data, std::size_t size);
// The interface file reader.
void interfaceFile(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
