/*
 * Answers the card rules' questions about the battlefield, the weather and the run by looking up
 * the combat controller afresh on each call. Nothing is cached, so an answer follows the
 * controller as it comes and goes. Without a controller the lists are empty, the counts are 0 and
 * the weather is absent.
 */
#include "rules/cards/Situation.h"

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Entity.h"
#include "run/GameplayCoordinator.h"

namespace Vesk::Situation {

CombatManager* Controller() { return CombatManager::Exists() ? CombatManager::Instance().Get() : nullptr; }

// Stricter than Controller(): the controller must exist and also be in combat. The questions below
// use the looser one, so they are still answered between fights.
CombatManager* Fight() {
    CombatManager* controller = Controller();
    return controller && controller->IsInCombat ? controller : nullptr;
}

bool HasWeather(WeatherType weather) { return Controller() && Controller()->HasWeather(weather); }

std::vector<EntityPtr> Everyone() {
    if (!Controller()) return {};
    return Controller()->BattlefieldPositions->IterateAll().Entities();
}

std::vector<EntityPtr> Side(Faction faction) {
    if (!Controller()) return {};
    return Controller()->BattlefieldPositions->IterateFaction(faction).Entities();
}

std::vector<EntityPtr> EnemiesOf(const Entity& combatant) {
    // Everyone() returns a fresh list, so erasing allies from it leaves the battlefield alone and
    // keeps the order of the rest.
    auto enemies = Everyone();
    std::erase_if(enemies, [&](const EntityPtr& other) { return IsAllied(combatant.Faction(), other->Faction()); });
    return enemies;
}

int MonsterCount() { return Controller() ? Controller()->GetEnemyCount() : 0; }

int AllyCount() { return Controller() ? Controller()->GetAllyCount() : 0; }

bool HoldsOrAwaits(const Entity& combatant, AppliedEffectType status) {
    return combatant.HasEffect(status) || (status == AppliedEffectType::Shocked && combatant.ShouldShock);
}

// The saved RushMode flag counts only while a run exists.
bool IsRushRun() { return GameplayCoordinator::Exists() && SaveLoad::Data().RushMode; }

} // namespace Vesk::Situation
