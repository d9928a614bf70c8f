/*
 * Gives the rules one place to reach the managers around a fight, looking each up again on every
 * call and keeping no state. Combat, Field, HandView and Tuning return references and need their
 * manager to exist. The questions about the battlefield go through Controller() instead and fall
 * back to empty, 0 or false without one. The hero and the area level come from the run, not the
 * fight, so they have answers between fights too.
 */
#include "rules/combatants/Arena.h"

#include "app/tutorials/TutorialManager.h"
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/cards/CardDragger.h"

namespace Vesk::Arena {

// Call this only where a controller is known to exist; elsewhere use Controller() or Fight() and
// check for null. Field() has the same need, as it goes through here.
CombatManager& Combat() { return *CombatManager::Instance(); }
BattlefieldPositions& Field() { return *Combat().BattlefieldPositions; }
CardDragger& HandView() { return *CardDragger::Instance(); }

const GameplaySettings& Tuning() { return *GameplaySettings::Instance(); }

CombatManager* Controller() { return CombatManager::Exists() ? CombatManager::Instance().Get() : nullptr; }

CombatManager* Fight() {
    CombatManager* controller = Controller();
    return controller && controller->IsInCombat ? controller : nullptr;
}

bool IsShowing() { return Fight() != nullptr; }
// This reads a different flag from IsShowing(), so neither answer can stand in for the other: a
// fight may be over while it is still showing.
bool IsUndecided() { return Controller() && !Controller()->IsCombatOver; }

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
    auto enemies = Everyone();
    // The list is a copy, so removing the allies does not touch the battlefield, and the enemies
    // keep its order.
    std::erase_if(enemies, [&](const EntityPtr& other) { return IsAllied(combatant.Faction(), other->Faction()); });
    return enemies;
}

int MonsterCount() { return Controller() ? Controller()->GetEnemyCount() : 0; }

int AllyCount() { return Controller() ? Controller()->GetAllyCount() : 0; }

// Null without an inventory, so callers check the result as HeroStat does.
EntityPtr Hero() {
    const auto& inventory = RunInventory::Instance();
    return inventory ? EntityPtr(inventory->CurrentPlayer) : nullptr;
}

int HeroStat(AttributeType type) {
    const auto hero = Hero();
    return hero ? hero->GetAttributeValue(type) : 0;
}

int AreaLevel() {
    const auto& run = GameplayCoordinator::Instance();
    return run ? run->CurrentDepthIncludingRush() : 1;
}

bool IsIdolActivated(IdolType idol) { return SaveLoad::Data().IsIdolActivated(idol); }

bool IsRushRun() { return GameplayCoordinator::Exists() && SaveLoad::Data().RushMode; }

int StrengthOf(AppliedEffectType type, Faction faction, int rank) {
    return AppliedEffectSettings::GetEffectValue(type, faction, rank);
}

CardData* CatalogueCard(int id) { return ResourcesManager::Instance()->FindCard(id); }

// Needs a running controller, since it goes through Combat(). The routine it returns is the
// caller's to run.
Routine CreateInHand(int cardId, int count, Entity& owner, bool upgraded) {
    return Combat().CreateCards(CatalogueCard(cardId), count, owner.Self(), EffectMode::CreateAndDraw,
                                {.ForceUpgrade = upgraded});
}

void PlayOn(const Entity& entity, const UICardVFX* vfx) {
    // The view is checked before Combat() is reached, so a combatant without one is skipped even
    // where there is no controller.
    if (entity.UIEntity) Combat().PlayVFX(vfx, entity.UIEntity);
}

void RefreshHandGlows() {
    // Without a hand on screen there is nothing to refresh, so rules may call this at any time.
    if (const auto& hand = CardDragger::Instance()) hand->RefreshCardGlows();
}

void ReportQuest(QuestType type, int value, Faction faction) {
    if (const auto& quests = QuestManager::Instance()) quests->ProgressQuest(type, value, faction);
}

void StartTutorial(TutorialType tutorial) {
    if (const auto& tutorials = TutorialManager::Instance()) tutorials->StartTutorial(tutorial);
}

} // namespace Vesk::Arena
