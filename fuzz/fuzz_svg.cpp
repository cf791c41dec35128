// libFuzzer entry of the SVG reader (see FuzzTargets.h).

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::svg(data, size);
    return 0;
}
