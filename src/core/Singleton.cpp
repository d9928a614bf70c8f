/*
 * Logs a duplicated service by its type name; Singleton's Find then keeps the first instance it
 * found.
 */
#include "core/Singleton.h"

namespace Vesk {

void ReportDuplicateService(const std::type_info& type) {
    Log::Error(
        "[Singleton] Something went really wrong. An instance of type {} already exists. - there should never be more "
        "than 1 singleton! Reopenning the scene might fix it.",
        TypeName(type));
}

} // namespace Vesk
