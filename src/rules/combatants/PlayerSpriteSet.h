// One skin of a hero: six layers of pictures, each with one picture for every stance.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

// The tints of the three layers that the player may recolour.
using SkinColors = std::array<Color, 3>;

struct PlayerSpriteSet {
    Sprite Portrait;
    bool PlayVFX = true; // Whether the hero's alternate-art particles suit this skin.
    SkinColors BaseColors{Color::White(), Color::White(), Color::White()};

    std::vector<std::string> BaseLayersLocation;
    std::vector<std::string> ColorableSprites1Location;
    std::vector<std::string> ColorableSprites2Location;
    std::vector<std::string> ColorableSprites3Location;
    std::vector<std::string> OutlinesLocation;
    std::vector<std::string> ShadowsLocation;

    // Filled by `PlayerStatBlock::LoadSpriteSet`, all to the same length.
    std::vector<Sprite> BaseLayers;
    std::vector<Sprite> ColorableSprites1;
    std::vector<Sprite> ColorableSprites2;
    std::vector<Sprite> ColorableSprites3;
    std::vector<Sprite> Outlines;
    std::vector<Sprite> Shadows;
};

} // namespace Vesk
