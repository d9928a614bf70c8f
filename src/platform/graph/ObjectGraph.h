// Reads and writes object graphs in the MS-NRBF format. In the Value tree a class is a table, an enumeration is a
// number, and an array, a list or a set is a list; each keeps the name of its type.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/records/Value.h"

namespace Platform {

// Builds nothing but the tree, and spends time and memory in proportion to the input. Throws ParseError for damaged
// data, a cycle, or a class that is neither the format's own nor one of `knownClasses`.
Value DecodeGraph(std::string_view bytes, const std::set<std::string>& knownClasses);

// `library` is recorded as the home of every class that is not the format's own.
std::string EncodeGraph(const Value& root, std::string_view library);

} // namespace Platform
