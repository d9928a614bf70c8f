// The definition of one layer of scenery for fights: `[[backdrop]]` in the content. Areas list theirs by name.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"

namespace Vesk {

struct BackdropPiece {
    Ref<Node> Build(Node& parent) const;

    Sprite Picture;
    Vec2 At; // its middle, from the middle of the screen
    float Scale = 1;
    bool Flipped = false;
    bool Sways = false;    // hangs from its top edge, like a vine or a banner
    float Drift = 0;       // travels across the screen, by so many units a frame
    bool Optional = false; // each fight shows only some of these

    RECORD_FIELDS(BackdropPiece, Picture, At, Scale, Flipped, Sways, Drift, Optional);
};

struct BackdropData : Asset {
    // What backdrops are drawn to cover. A window that shows more enlarges them.
    static constexpr Vec2 Canvas{2560, 1440};

    std::vector<BackdropPiece> Pieces; // from back to front
    int MinOptional = 1;
    int MaxOptional = 1;
    int Motes = 0;
    Color MoteColor;
    std::vector<BackdropPiece> Fog; // thickens along the map
    BackdropPiece FogCreature;
    std::vector<Sprite> SmallIslands; // for combatants to stand on, in the vortex's first backdrop
    std::vector<Sprite> BigIslands;

    RECORD_FIELDS(BackdropData, Pieces, MinOptional, MaxOptional, Motes, MoteColor, Fog, FogCreature, SmallIslands,
                  BigIslands);
};

} // namespace Vesk
