// Odds and ends that several parts of the game share: the kind of device, colours and icons in text.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/enums/EffectEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {
namespace Utils {

bool IsMobile();
bool IsAndroid();
bool IsIOS();

bool FlipCoin();

// True for the modes that let the player choose the card that is created.
bool GetIsChoosingMode(EffectMode mode);

std::string ColorizeString(Color color, std::string_view value);

} // namespace Utils

namespace EnumToTexts {

// The tag that draws the icon inside a text; empty for None.
std::string ToRichText(NCEChoiceIcon nceIconEnum);

} // namespace EnumToTexts
} // namespace Vesk
