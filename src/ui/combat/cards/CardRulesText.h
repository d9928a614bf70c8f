// The text on a card view.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Vesk {

// The card's own description, then what the hero's stats and statuses add to it, then its odds.
std::string RulesTextOf(const CardPtr& card);

// Makes numbers and game terms stand out. A term is a capitalised word inside a sentence, or a sentence of one word.
// Whatever already has a colour keeps it.
std::string WithEmphasis(std::string_view text);

} // namespace Vesk
