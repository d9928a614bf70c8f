// How each building looks from the street and from inside, and the pieces that the town's layouts share.
#pragma once

#include "town/hub/UITownBuildingButton.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

Sprite PictureOf(Building building);

// A Dialog with the building's own frame, wall and light.
DialogParts Interior(Parent parent, Building building, Action onClose);
// What the player has to spend, in the top left corner.
Widget<Image> Wallet(Parent parent);
// A Button whose words are a price. `amount` is set to its number.
Widget<NativeTouchButton> PriceButton(Parent parent, std::string name, Ref<Text>& amount, Action onClick);

// A lit lantern that swings from its top.
Widget<Node> Lantern(Parent parent);
// Stars that twinkle over an area, once played.
Widget<ParticleSystem> Sparkles(Parent parent, Vec2 area);
// A burst of stars, each time that it is played.
Widget<ParticleSystem> StarBurst(Parent parent, Color color = Colors::Gold);
// Sparks that rise from a fire, once played.
Widget<ParticleSystem> Embers(Parent parent, float width);
// A glow that breathes.
Widget<Image> PulsingGlow(Parent parent, Color color, float size, float frequency = 1.5f);

} // namespace Vesk
