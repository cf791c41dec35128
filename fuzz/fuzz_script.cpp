// libFuzzer entry of the gesture-script reader (see FuzzTargets.h).

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::script(data, size);
    return 0;
}
