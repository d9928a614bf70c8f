// A hero on show: the figure, the companion if the hero has one, and a light in the hero's first colour.
#pragma once

#include "core/Prelude.h"
#include "rules/combatants/PlayerSpriteSet.h"

namespace Vesk {

class PlayerStatBlock;
class UIEntitySpriteController;

class HeroFigure : public Component {
public:
    // In the first stance, and in the colours that the profile has for that skin.
    void Show(const PlayerStatBlock& hero, int skin);
    void SetColors(const SkinColors& colors);
    // A flash and a shower of sparks, for a figure that has just been chosen.
    void Appear();

    UIEntitySpriteController& EntitySprite() const { return *_EntitySprite; }

protected:
    void BuildLayout() override;

private:
    Wired<UIEntitySpriteController> _EntitySprite, _SummonSprite;
    Wired<Image> _Light, _Rays;
    Wired<ParticleSystem> _Sparks;
    Wired<ClipPlayer> _Animation;
};

} // namespace Vesk
