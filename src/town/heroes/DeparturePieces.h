// The pieces that hero select and the portal, the two screens before a run, have in common.
#pragma once

#include "ui/toolkit/Theme.h"

namespace Vesk {

// The way back, and the player's purse.
void TopBar(Parent screen, std::string backName, Action onBack);
// A message that shows while its node is active. It begins inactive.
Widget<Node> Notice(Parent screen, std::string_view titleTerm, std::string_view messageTerm);

// Lines up the buttons that lead to the town's buildings, in the bottom left corner.
Widget<Node> SideButtonRow(Parent screen);
Widget<NativeTouchButton> MarketButton(Parent row, Action onClick);
Widget<NativeTouchButton> QuestsButton(Parent row);

// Sparks around a button, which say that something waits behind it. They begin stopped.
Widget<ParticleSystem> ButtonSparks(Parent button);
void SetSparking(ParticleSystem& sparks, bool isSparking);

} // namespace Vesk
