/*
 * Looks a key up by scanning the table from the front, so the first of equal keys wins.
 */
#include "platform/records/Value.h"

#include <algorithm>

namespace Platform {

const Value* Value::Find(std::string_view key) const {
    const Table* table = As<Table>();
    if (!table) return nullptr;
    const auto entry = std::ranges::find(*table, key, &Entry::Key);
    return entry != table->end() ? &entry->Value : nullptr;
}

} // namespace Platform
