// The text on a card view.
#pragma once

#include <string>

#include "core/Prelude.h"

namespace Vesk {

// The card's own description, then what the hero's stats and statuses add to it, then its odds.
std::string RulesTextOf(const CardPtr& card);

} // namespace Vesk
