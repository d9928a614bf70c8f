// Particles and a sound, played on a combatant when an effect lands. A template belongs to no scene: the combat
// controller pools copies of it.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/assets/AudioClip.h"

namespace Vesk {

struct CardVFXData;

class UICardVFX : public Component {
public:
    explicit UICardVFX(const CardVFXData& data) : _Data(&data) {}

    // The authored template of that id, or none. It lasts as long as the content.
    static const UICardVFX* FindTemplate(int id);
    // A hidden copy, ready to play.
    Ref<UICardVFX> CopyInto(Engine::Node& parent) const;

    int ID() const;
    // How long the rules wait before they apply what the effect shows.
    float EffectDelay() const;
    // One card shows at most one copy at a time.
    bool PlayOnce() const;
    bool IsPlaying() const { return _HideTimer > 0; }

    void Play(AudioClip overrideAudioClip = {});
    void Hide();

    CardPtr OriginalCard;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    const CardVFXData* _Data;
    std::vector<Ref<ParticleSystem>> _Particles;
    Ref<AudioSource> _Audio;
    float _HideTimer = 0;
};

} // namespace Vesk
