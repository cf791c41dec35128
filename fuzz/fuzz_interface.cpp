// libFuzzer entry of the interface file reader (see FuzzTargets.h).

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::interfaceFile(data, size);
    return 0;
}
