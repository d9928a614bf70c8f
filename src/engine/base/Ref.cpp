/*
 * Turns type information into readable names for the error that an empty handle raises.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling yields null when it fails, and the raw name then has to do.
    return readable ? readable.get() : type.name();
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty " + TypeName(pointerType));
}

} // namespace Engine
