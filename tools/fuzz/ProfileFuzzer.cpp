// Whatever a profile file holds, reading it gives a profile or a ParseError, soon and in little memory.
#include <cstdint>

#include "core/profile/ProfileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Vesk::ProfileFormat::Decode({reinterpret_cast<const char*>(data), size}).VerifyInitialization();
    } catch (const Platform::ParseError&) {
        // Most inputs are damaged, and are meant to end here.
    }
    return 0;
}
