// One effect line of a card, aimed at one target on behalf of one caster, and its state while it is carried out.
#pragma once

#include "combat/CombatTools.h"

namespace Vesk {

struct EffectUse {
    CardEffect* Effect = nullptr;
    EntityPtr Target; // none for a weather or shrine line that reaches nobody
    EntityPtr Caster; // none for weather and shrine cards
    CardPtr Card;
    std::shared_ptr<std::vector<EntityPtr>> DamagedEntities; // of the whole play, if it keeps track
    bool IgnoreFrozen = false;
    bool IgnoreDead = false;
    bool ShorterDelay = false; // more targets of the same line follow
    int EnemyCount = 1;        // how many targets the line has
};

// What an effect mode works on. It belongs to CombatManager::PlayEffect, which waits for the mode, so a mode may keep
// its reference across waits.
struct EffectLine : EffectUse {
    explicit EffectLine(EffectUse use);

    EffectMode Mode() const { return Effect->Mode; }
    bool IsEvaded() const { return Roll.Result == HitResult::Evade; }
    int NamedCardId() const { return Effect->PrefabCard ? Effect->PrefabCard->CardID : CardData::NoCard; }
    void CountAsDamage(int amount) const {
        Card->DamageDealtThisTurn = SaturatingAdd(Card->DamageDealtThisTurn, amount);
    }
    // Plays the line's visual effect ahead of its result, and waits for the moment of impact.
    Routine LeadWithVFX(EntityPtr on);

    EffectTargeting Targeting;
    float ExactValue;
    int Value;
    bool FxPlayed = false;
    Entity::ShieldBlockingStatus Block = Entity::ShieldBlockingStatus::None; // of the latest hit that was not evaded

    // Of the current repeat.
    HitRoll Roll;
    int DamageDealt = 0;
    bool ShouldApplyOnHit = false;
};

} // namespace Vesk
