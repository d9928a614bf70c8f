// What the fight's rules reach for all the time, under short names. For the source files of this folder only.
// Weather and shrine cards have no caster and often no target, so a combatant may be none throughout.
#pragma once

#include "combat/CombatManager.h"
#include "core/Percent.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/cards/CardData.h"
#include "rules/cards/CardEffect.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {

using namespace Arena;

constexpr float BannerTime = 1;
constexpr float QueuePollInterval = 0.25f;
constexpr float CreationPollInterval = 0.15f;

// ---- Combatants ----

inline int StatOf(const EntityPtr& entity, AttributeType type) { return entity ? entity->GetAttributeValue(type) : 0; }
inline bool Has(const EntityPtr& entity, AppliedEffectType type) { return entity && entity->HasEffect(type); }
inline bool IsLiving(const EntityPtr& entity) { return entity && !entity->IsDead(); }
inline Faction FactionOf(const EntityPtr& entity) { return entity ? entity->Faction() : Faction::Unaligned; }
inline Ref<UIEntity> ViewOf(const EntityPtr& entity) { return entity ? entity->UIEntity : Ref<UIEntity>(); }
inline int FreeHandPlaces(const EntityPtr& entity) { return entity->MaxHandSize() - std::ssize(entity->Hand); }

void RefreshIntent(const EntityPtr& entity);
// Takes one stack off a status, if it is active.
void LoseCharge(const EntityPtr& entity, AppliedEffectType type);
void TradeStance(const EntityPtr& entity, AppliedEffectType from, AppliedEffectType to);
// A monster plays its intent, whether in its turn or because it is forced to.
Routine PlayNextCard(EntityPtr monster);
void DropNextCardIfRemoved(const EntityPtr& monster);
Routine PlayOpportunityAttack(EntityPtr monster);

// ---- Cards ----

void Cheapen(const CardPtr& card, int amount);
// Flies a card into the hero's hand from a world position. It is no draw: nothing reacts to it.
Routine PutInHand(CardPtr card, Vec2 from);

struct HandLine {
    CardPtr Card;
    CardEffect* Effect;
};

// The effect lines in a combatant's hand that carry the modifier, in hand order.
std::vector<HandLine> LinesInHand(const EntityPtr& holder, EffectModifiers modifier);
// Runs those lines one after the other.
Routine TriggerLinesInHand(EntityPtr holder, EffectModifiers modifier);

// ---- Everything else ----

const UICardVFX* BarParticles(StatusType status);
// Unseeded, from 0 to 99.
int RollPercent();
// Polls until the condition has ended, or the fight has.
Routine WaitWhile(std::function<bool()> condition, float pollInterval);
Routine WaitForCreatedCards(float pollInterval = CreationPollInterval);

} // namespace Vesk
