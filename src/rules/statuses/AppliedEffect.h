// One status slot of a combatant: its stacks, how they are added, ticked down and removed, and what the status does
// when it begins, triggers and ends.
#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

struct AppliedEffectData;

class AppliedEffect {
public:
    AppliedEffect() = default;
    AppliedEffect(Entity& affectedEntity, AppliedEffectType type) : _AffectedEntity(&affectedEntity), _Type(type) {}

    const AppliedEffectData& Data() const;
    AppliedEffectType EffectType() const { return _Type; }
    AppliedEffectTag EffectTag() const;

    // The stack count, as shown.
    int Duration() const;
    int TemporaryDuration() const;
    int BaseDuration() const { return _BaseValue; }
    bool IsActive() const { return Duration() > 0; }
    bool HasTemporaryValue() const { return _TemporaryValue > 0 || _SemiTemporaryValue > 0; }
    bool ShowIcon() const { return IsActive() || _BaseValue > 0; }
    bool ShowDuration() const;

    // Everyone who applied the status, in the order of their first application.
    std::vector<EntityPtr> ApplyingEntities() const;
    EntityPtr FirstApplier() const;

    // Adds stacks past Purity and Nullify. Card rules go through Entity::ApplyEffect instead.
    void Apply(EntityPtr applyingEntity, int duration, EffectMode mode);
    // Raises or lowers a status that is active or has a permanent level.
    void ModifyDuration(int value, bool triggerRemoved);
    // Ticks only if `timing` is the status's own, or Both.
    void TickTurn(AppliedEffectTickDownTiming timing, int forceTickLength = 0, bool forceTick = false);
    void TickTurn(int forceTickLength, bool forceTick);
    void RemoveEffect(bool triggerRemoved);
    // Empties the slot without any reaction.
    void ResetEffect();

    // What the status does each time it triggers (AppliedEffectTriggers.cpp).
    Routine TriggerEffects(float forcedWaitTime = 0, bool isForcedTrigger = false);

private:
    void AddStacks(int stacks, EffectMode mode);
    void LoseStacks(int stacks);
    int StacksLostToTick() const;
    void NoteActivity(bool triggerRemoved);
    void OnEffectAdded();
    void OnEffectRemoved(bool triggerRemoved);
    void NotifyChanged() const;
    void VerifySupercharged() const;

    Entity* _AffectedEntity = nullptr; // owns this slot
    AppliedEffectType _Type = AppliedEffectType::NONE;
    bool _CountedAsActive = false; // what the holder's buff count and barrier bonus reckon with
    int _BaseValue = 0;            // the permanent level: ticking never goes below it, and climbs back to it
    int _TemporaryValue = 0;       // gone at the next tick
    int _SemiTemporaryValue = 0;   // gone at the tick after that
    int _Duration = 0;
    std::vector<std::weak_ptr<Entity>> _ApplyingEntities;
};

} // namespace Vesk
