// Odds and ends that several parts of the game share: the kind of device, colours and icons in text.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/enums/EffectEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {
namespace Utils {

// A point of a rectangle, numbered like a keypad.
NAMED_ENUM(NumpadPosition, BottomLeft = 1, BottomCenter = 2, BottomRight = 3, MiddleLeft = 4, MiddleCenter = 5,
           MiddleRight = 6, TopLeft = 7, TopCenter = 8, TopRight = 9);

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
