// libFuzzer entry of the preference file reader (see FuzzTargets.h).

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preferences(data, size);
    return 0;
}
