// The profile's two stored forms: the object graph of the local files, and JSON. Readers throw Platform::ParseError
// for what is no profile, and return the profile as it was stored, before any repair.
#pragma once

#include <string>
#include <string_view>

#include "core/profile/SaveData.h"
#include "platform/records/Value.h"

namespace Vesk::ProfileFormat {

std::string Encode(const SaveData& profile);
// Takes each stored member that matches a field by name and type; every other field keeps its fresh value.
SaveData Decode(std::string_view bytes);
// Everything that a file holds, matching or not.
Platform::Value DecodeTree(std::string_view bytes);

// The cloud copy, which leaves out the sets of old versions and ignores them when it reads.
std::string ToJson(const SaveData& profile);
SaveData FromJson(std::string_view json);

} // namespace Vesk::ProfileFormat
