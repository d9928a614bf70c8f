// An animated bar that follows one value, such as a combatant's health or the run's energy. The part that changed
// jumps, and a second fill glides after it. `Make<UIHealthBar>(parent, HealthBarMode::Energy).Size(500, 40)`; a mana
// bar is a round orb.
#pragma once

#include "core/Prelude.h"
#include "core/enums/StatusEnums.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class UIDamageNumber;

enum class HealthBarMode { Health, Mana, Frost, Shock, Arcane, Energy, Shield, Experience };

class UIHealthBar : public TouchElement {
public:
    explicit UIHealthBar(HealthBarMode mode) : _Mode(mode) { IsPassiveInput = true; }

    EntityPtr Entity() const { return _Entity; }
    void SetEntity(EntityPtr entity);

    int MaxValue() const;
    void SetCurrentValue(int value, bool immediate);
    // Empties the bar, which then catches up with its source.
    void ResetValue();
    void SetPreviewValue(int value);
    void ResetPreviewValue();
    void StartMoveTimer();

    bool ModelOn() const { return _Model->IsActive(); }
    void ForceShow();
    void TryHide();
    void OnShieldAnimationPop();

    TouchStatus GetTouchStatus() const override;
    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;

    bool ShouldShow = false; // keeps a status bar visible while it is empty

protected:
    void BuildLayout() override;
    void Update() override;
    void OnDisable() override;

private:
    void BuildTrack();
    void BuildOrb();
    void BuildShield();

    StatusType Status() const;
    int RecoverableMax() const;
    float RatioOf(int value) const;
    float RecoverableRatio() const;
    std::string ValueText() const;
    void AnnounceGain(int gain);
    void Glide();
    void FollowEnergy();
    void FollowFight();
    void FollowShield();
    void PlaceTriggerMarker();

    HealthBarMode _Mode;
    Wired<Engine::Node> _Model;
    Wired<Image> _MainFillImage;
    Wired<Image> _SubFillImage;
    Wired<Text> _HealthValue;
    Ref<UIDamageNumber> _DamageNumber; // of the mana orb

    // Only a health bar has these.
    Ref<Image> _BackFillImage; // how far healing can still go
    Ref<Engine::Node> _SpecialEventIndicator;
    Ref<Image> _ShieldIcon;
    Ref<Text> _ShieldValue;
    Ref<Text> _BaseShieldValue;
    Ref<ClipPlayer> _Animation;

    EntityPtr _Entity;
    int _CurrentValue = 0;
    int _PreviousMaxValue = -1;
    int _PreviousRecoverableMaxValue = -1;
    int _PreviousBaseShield = -1;
    int _CurrentShield = -1;
    float _CurrentHealthRatioTrigger = -1;

    Ref<Image> _GlidingFill;
    float _StartRatio = 0;
    float _TargetRatio = 0;
    float _BackFillStartRatio = 0;
    float _DelayTimer = 0;
    float _MoveTimer = 0;
};

} // namespace Vesk
