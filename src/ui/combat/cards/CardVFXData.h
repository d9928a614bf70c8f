// The authored look and sound of a card effect: a [[vfx]] of content/vfx.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/Enum.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

namespace Engine {
struct ParticleStyle;
}

namespace Vesk {

class UICardVFX;

// The first six show one large picture, the others a crowd of small ones.
NAMED_ENUM(VFXMotion, Flash, Expand, Collapse, Whirl, Cut, Emblem, Burst, Spray, Billow, Rise, Fall, Twinkle);

struct VFXLayer {
    VFXMotion Motion = VFXMotion::Flash;
    Engine::Sprite Sprite; // without one, a soft dot
    float Size = 1;        // both are factors of the motion's own
    float Count = 1;

    RECORD_FIELDS(VFXLayer, Motion, Sprite, Size, Count);
};

struct CardVFXData : Asset {
    CardVFXData();
    ~CardVFXData() override;

    ParticleStyle StyleOf(const VFXLayer& layer) const;

    int ID = -1;
    std::array<Color, 2> Colors; // particles are born in the first and die in the second
    std::vector<VFXLayer> Layers;
    std::vector<AudioClip> Clips; // each play picks one
    float Delay = 0;              // before the sound
    float EffectDelay = 0;
    bool PlayOnce = false;
    const std::unique_ptr<const UICardVFX> Template;

    RECORD_FIELDS(CardVFXData, ID, Colors, Layers, Clips, Delay, EffectDelay, PlayOnce);
};

} // namespace Vesk
