// The order in which combatants are visited, and whom each kind of targeting reaches.
#include "combat/CombatManager.h"
#include "core/RandomPicks.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

using Views = std::vector<Ref<UIEntity>>;

constexpr int CleaveTargets = 2;

// Gives null when nothing matches. The views are dereferenced, so the list must not contain empty
// references.
Ref<UIEntity> FirstThat(const Views& views, bool (*matches)(const UIEntity&)) {
    const auto found = std::ranges::find_if(views, [matches](const auto& view) { return matches(*view); });
    return found == views.end() ? nullptr : *found;
}

// Needs a view that shows an entity.
bool Taunts(const UIEntity& view) { return view.Entity->HasEffect(AppliedEffectType::Taunt); }

bool IsUnderPointer(const UIEntity& view) {
    return view.Node().ContainsScreenPoint(NativeTouchReader::Instance()->NativeTouchPosition);
}

// Some of the views may be none.
Views ViewsInReach(const BattlefieldPositions& field, EffectTargeting targeting, bool byMonster) {
    using enum EffectTargeting;
    switch (targeting) {
        // A monster's blow goes to a taunting ally or else the hero, the hero's to the first
        // monster.
        case Melee: return {byMonster ? field.FindTauntingAllyOrPlayer() : field.FindFirstTarget(Faction::Monster)};
        case Cleave:
            // A monster's cleave reaches the hero's slot alone, the other side's the first two
            // monsters.
            return byMonster ? Views{field.UIPlayerEntity()} : field.FindFirstTargets(Faction::Monster, CleaveTargets);
        case Random:
            // For a monster this is already a single target. Otherwise it falls through to the
            // whole list of monsters, from which GetAffectedEntities draws one.
            if (byMonster) return {field.FindTauntingAllyOrPlayer()};
            [[fallthrough]];
        case Monsters:
        case MonstersDivide: return field.IterateFaction(Faction::Monster).ToList();
        case Ranged: return {field.FindRangedTarget(Faction::Monster, false)};
        case All: return field.IterateAll().ToList();
        case Player: return {field.UIPlayerEntity()};
        case Allies:
            // Includes the hero's slot, which OnlyAllies and AlliesDivide leave out.
            return BattlefieldWalk(field, {.PlayerSlot = true, .Others = true, .Faction = Faction::Ally}).ToList();
        case OnlyAllies:
        case AlliesDivide: return field.IterateFaction(Faction::Ally).ToList();
        case FirstAlly: return {field.FindFirstTarget(Faction::Ally)};
        case AnyAlly: return {field.FindRangedTarget(Faction::Ally, true)};
        // Self ends up here as well, because GetAffectedEntities adds the caster itself.
        default: return {};
    }
}

} // namespace

BattlefieldWalk BattlefieldPositions::IterateAll() const { return {*this, {.PlayerSlot = true, .Others = true}}; }
BattlefieldWalk BattlefieldPositions::IterateNotPlayer() const { return {*this, {.Others = true}}; }

BattlefieldWalk BattlefieldPositions::IterateFaction(Faction faction) const {
    // The hero is reached through the slot, without visiting the ally slot or the row.
    if (faction == Faction::Player) return {*this, {.PlayerSlot = true}};
    return {*this, {.Others = true, .Faction = faction}};
}

Views BattlefieldPositions::IterateAllEvenInactive() const {
    // These views may show no entity or a dead one, so callers have to check before they use it.
    Views views{UIPlayerEntity(), UIAllyEntity()};
    views.insert(views.end(), _DynamicEntities.begin(), _DynamicEntities.end());
    views.insert(views.end(), _InactiveEntities.begin(), _InactiveEntities.end());
    return views;
}

bool BattlefieldPositions::IsMirrored() { return Arena::Combat().HasWeather(WeatherType::MirrorMist); }

Views BattlefieldPositions::RowInOrder() const {
    return IsMirrored() ? Views(_DynamicEntities.rbegin(), _DynamicEntities.rend()) : _DynamicEntities;
}

// The first allies are those nearest to the monsters.
Views BattlefieldPositions::FindFirstTargets(Faction targetFaction, int count) const {
    auto views = IterateFaction(targetFaction).ToList();
    // The walk begins at the ally slot, which is farthest from the monsters, so the order is
    // turned round before the list is cut.
    if (targetFaction == Faction::Ally) std::ranges::reverse(views);
    // The clamp lets the list shrink but not grow: asking for 3 of 2 views gives 2, and a negative
    // count gives none. Growing would append empty references.
    views.resize(std::clamp(count, 0, int(views.size())));
    return views;
}

Ref<UIEntity> BattlefieldPositions::FindFirstTarget(Faction targetFaction) const {
    const auto views = FindFirstTargets(targetFaction, 1);
    return views.empty() ? nullptr : views.front();
}

Ref<UIEntity> BattlefieldPositions::FindTauntingAllyOrPlayer() const {
    const auto taunting = FirstThat(IterateFaction(Faction::Ally).ToList(), Taunts);
    // The hero's slot is the fallback, so the result is a view even when there are no allies.
    return taunting ? taunting : UIPlayerEntity();
}

Ref<UIEntity> BattlefieldPositions::FindRangedTarget(Faction targetFaction, bool bypassTaunt) const {
    const auto candidates = IterateFaction(targetFaction).ToList();
    // A lone candidate needs neither taunt nor pointer.
    if (candidates.size() == 1) return candidates.front();

    // A reference into the combat manager: this const search also records there who taunts, or
    // clears it when nobody does or taunts are bypassed.
    auto& taunting = Arena::Combat().TauntingEntity;
    taunting = bypassTaunt ? nullptr : FirstThat(candidates, Taunts);
    // Null when the pointer is over none of the candidates, or when there are none.
    return taunting ? taunting : FirstThat(candidates, IsUnderPointer);
}

void BattlefieldPositions::GetAffectedEntities(EffectTargeting targeting, EntityPtr castingEntity,
                                               std::vector<EntityPtr>& affectedEntities) const {
    if (targeting == EffectTargeting::Self && castingEntity) affectedEntities.push_back(castingEntity);

    const bool byMonster = castingEntity && castingEntity->IsMonster();
    for (const auto& view : ViewsInReach(*this, targeting, byMonster)) {
        // Drops the empty references that the searches return when they find nobody, and a slot
        // without an entity.
        if (view && view->Entity) affectedEntities.push_back(view->Entity);
    }
    // A monster's random target was settled in ViewsInReach. The test for empty comes first
    // because there must be something to draw from.
    if (targeting == EffectTargeting::Random && !byMonster && !affectedEntities.empty()) {
        affectedEntities = {PickAtRandom(affectedEntities)};
    }
}

std::vector<EntityPtr> BattlefieldPositions::GetAffectedEntities(EffectTargeting targeting,
                                                                 EntityPtr castingEntity) const {
    std::vector<EntityPtr> entities;
    GetAffectedEntities(targeting, castingEntity, entities);
    return entities;
}

// The hero does not count as an ally here, since the Ally faction is walked without the hero's
// slot.
bool BattlefieldPositions::HasAllies() const { return FindFirstTarget(Faction::Ally) != nullptr; }

bool BattlefieldPositions::FindMonsterWithRebirth() const {
    // Searches the row itself and not a walk, because a walk visits the living and a monster that
    // awaits its rebirth is dead. The raw row may hold emptied views, hence the check for an
    // entity.
    return FirstThat(_DynamicEntities, [](const UIEntity& view) {
               const auto& entity = view.Entity;
               return entity && entity->IsMonster() &&
                      (entity->HasSummonDeathTrigger || entity->HasEffect(AppliedEffectType::Rebirth));
           }) != nullptr;
}

} // namespace Vesk
