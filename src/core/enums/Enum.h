// Brings the helpers for named enumerations into the game's namespace.
#pragma once

#include "platform/records/Enum.h"

namespace Vesk {

using Platform::CountOf;
using Platform::HasAnyFlag;
using Platform::HasFlag;
using Platform::Index;
using Platform::IsAnyOf;
using Platform::MembersOf;
using Platform::NameOf;
using Platform::ParseEnum;

} // namespace Vesk
