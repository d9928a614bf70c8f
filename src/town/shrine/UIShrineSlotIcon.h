// One niche of the shrine: sealed, or holding an idol that can be woken.
#pragma once

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {

class UIShrineSlotIcon : public Component {
public:
    static constexpr Vec2 Size{340, 560};

    explicit UIShrineSlotIcon(int index) : _Index(index) {}

    // NONE while the niche is sealed.
    Vesk::IdolType IdolType() const;
    void Refresh();
    void ToggleActive();

protected:
    void BuildLayout() override;

private:
    void ShowGlow(bool isActive);

    int _Index;
    Wired<Engine::Node> _Idol;
    Wired<Text> _IdolNameText;
    Wired<Text> _IdolDescriptionText;
    Wired<Text> _IdolDescriptionTextBottom;
    Wired<Image> _IdolImage;
    Wired<Image> _Halo;
    Wired<Engine::Node> _EnableButton;
    Wired<Engine::Node> _DisableButton;
    Wired<Engine::Node> _LockedPanel;
    Wired<ParticleSystem> _GlowParticles;
    Wired<ParticleSystem> _GlowParticlesEmptiness;
};

} // namespace Vesk
