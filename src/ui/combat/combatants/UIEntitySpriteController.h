// The layered, breathing picture of a hero or a monster. Every layer is as large as fits the node's rectangle and
// stands on its bottom edge, so a screen only has to size it: `Make<UIEntitySpriteController>(parent).Size(400, 440)`.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Prelude.h"
#include "rules/combatants/PlayerSpriteSet.h"

namespace Vesk {

class EnemyStatBlock;
class PlayerStatBlock;
class SkewedImage;

class UIEntitySpriteController : public Component {
public:
    static constexpr Color BaseOutlineColor{0, 0, 0, 0.8f};
    static constexpr int SavedSkin = -1;

    void Initialize(const PlayerStatBlock* statBlock, bool spawnParticles = true, int stance = 0,
                    int forceSkin = SavedSkin, bool unloadSprites = true);
    // `position` is the monster's place in its encounter, and `layer` how far along the map the run is.
    void Initialize(const EnemyStatBlock* enemyStatBlock, bool silhouettesOnly = false, int position = 0,
                    int layer = 0);
    void UnloadSpriteSet();

    void SetColors(Color color1, Color color2, Color color3);
    void ResetColors(int skinIndex);
    void ResetColors(const PlayerStatBlock* stats, int skinIndex);
    void OpenColorPicker();

    void RefreshSpritesWithHealthRatio(float ratio);
    void RefreshSpritesWithPhase(int phase);

    int StanceCount() const { return int(_SpriteSet.BaseLayers.size()); }
    int CurrentStance() const { return _CurrentStance; }
    // Wraps at both ends, and shows at the next RefreshStance.
    void SetCurrentStance(int stance);
    void SetStance(int stanceIndex, bool playParticles);
    void RefreshStance(bool playParticles);

    void SetFrozen(bool frozen);
    void SetBerserk(bool berserk);
    void HorizontallyFlip(bool flipped);
    bool IsFlipped() const { return _MirroredModelTransform->Scale.X < 0; }
    Color OutlineColor() const;
    void SetOutlineColor(Color color);

    // The size that the figure is drawn at.
    Vec2 FigureSize() const;
    Image& Base() const { return *_Base; }
    Image& Shadow() const { return *_Shadow; }
    Engine::Node& BouncyRectTransform() const { return *_BouncingTransform; }

    bool ShouldBounce = true;
    float BounceFrequency = 1.25f;
    float BounceAmplitude = 0.027f;

protected:
    void BuildLayout() override;
    void Start() override;
    void Update() override;

private:
    struct Pictures {
        Sprite Base;
        std::array<Sprite, 3> Colorable;
        Sprite Outline;
        Sprite Shadow;
    };

    void SetSprites(const Pictures& pictures);
    void SetSwayingSprites(std::span<const Sprite> pictures);
    void ShowStance();
    void ShowVariant(int spriteIndex, int outlineIndex);
    void WearHeroColors();
    void PutBaseOnTop(bool onTop);
    void SetTint(Color tint);
    void SetLook(bool isOn, Color tint);
    void ColorHalos();
    void FitLayers();
    void Breathe();

    Wired<Engine::Node> _MirroredModelTransform;
    Wired<Engine::Node> _BouncingTransform;
    Wired<Engine::Node> _ParticlesParentTransform;
    Wired<Image> _Shadow;
    Wired<Image> _Outline;
    std::array<Wired<Image>, 4> _Halos; // trace the layers of a figure that has no outline drawn for it
    Wired<Image> _Base;
    std::array<Wired<Image>, 3> _ColorLayers;
    std::vector<Ref<SkewedImage>> _SkewedImages;
    Wired<AudioSource> _Audio;
    Ref<ParticleSystem> _Particles;

    const PlayerStatBlock* _Stats = nullptr; // at most one of these two is set
    const EnemyStatBlock* _EnemyStats = nullptr;
    PlayerSpriteSet _SpriteSet;
    SkinColors _Colors;
    int _CurrentStance = 0;
    int _SpriteIndex = 0;
    int _CurrentDetailIndex = 0;
    bool _SilhouettesOnly = false;

    float _BounceOffset = 0;
    float _Time = 0;
    float _PreviousSin = 0;
};

} // namespace Vesk
